/*
 * Runs a command under the memory guard and reports afterwards, first a lack of memory and then
 * the characters lost in encoding. A count of the commands running on the thread tells which one
 * is outermost. That one alone gathers the lost characters, for itself and for the commands run
 * inside it.
 */
#include "shell/CommandGuard.h"

#include "core/MemoryGuard.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "shell/FileErrorBox.h"

#include <QStringList>

#include <optional>

namespace {

// How many commands are running on this thread, one inside another.
thread_local int runningCommands = 0;

struct CommandRunning {
    CommandRunning() { ++runningCommands; }
    ~CommandRunning() { --runningCommands; }
    CommandRunning(const CommandRunning&) = delete;
    CommandRunning& operator=(const CommandRunning&) = delete;
};

} // namespace

QString LostTextNotice(const QString& characters)
{
    if (characters.isEmpty())
        return {};
    QStringList each;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // A surrogate pair stays together as one character: a plain letter followed by a pair is
        // three units but two parts, with i going 0, 1, 3.
        const qsizetype size = characters.at(i).isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        each << characters.mid(i, size);
        i += size - 1;
    }
    return QStringLiteral("The file was written in the Windows-1252 code page, which has no place for these "
                          "characters of the book; the file has \"?\" in their place: %1")
        .arg(each.join(QLatin1Char(' ')));
}

bool RunCommand(const std::function<void()>& command)
{
    // The outermost command notes what all of it writes as "?".
    std::optional<CodePage::LostCharacters> lost;
    // Tested before CommandRunning raises the count, or no command would be seen as the outermost.
    if (runningCommands == 0)
        lost.emplace();
    bool completed = false;
    {
        const CommandRunning running;
        completed = RunWithinMemory(command);
    }
    // What the command took has gone back by now.
    if (!completed)
        ShowFileError(ErrOutOfMemory);
    // Comes after the file-error message, which forgets what a failed write had noted.
    if (lost && !lost->characters().isEmpty())
        MsgBox(LostTextNotice(lost->characters()), MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    return completed;
}
