// The dispatch of every command names, once after the command, the
// characters its output had to write as "?" in the files' code page, and
// none when what wrote them failed (the failure is said instead).

#include "shell/CommandGuard.h"

#include "core/FileErrors.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "shell/FileErrorBox.h"
#include "shell/FileFailureMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>

TEST(CommandGuard, NamesOnceAfterTheCommandWhatItsOutputWroteAsQuestionMarks)
{
    // The é is in the code page and is kept; only Ω, 東 and 京 are lost.
    const QString lost = QStringLiteral(u"Café Ωmega 東京");
    struct Case {
        const char* name;
        std::function<void()> command;
        QString named; // the characters named; "" for no notice
        // A failure's own message counts here too, so a case can expect one message and yet no
        // notice.
        int messages;  // every message shown, the notice included
    };
    const Case cases[] = {
        {"one write", [&] { (void)CodePage::encode(lost); }, QStringLiteral(u"Ω東京"), 1},
        {"two writes and a command run inside it",
         [&] {
             (void)CodePage::encode(QStringLiteral(u"京 Ω"));
             // The inner command shows no notice of its own: its characters join those of the
             // outer one, each named once in the order first met, so 京 and Ω come before 東. The €
             // is in the page and is not named.
             RunCommand([&] { (void)CodePage::encode(lost + QStringLiteral(u" €")); });
         },
         QStringLiteral(u"京Ω東"), 1},
        {"text compared as stored", [&] { (void)CodePage::encodeUnnoted(lost); }, QString(), 0},
        {"text the page holds", [&] { (void)CodePage::encode(QStringLiteral(u"Café €")); }, QString(), 0},
        {"a write that failed", [&] { (void)CodePage::encode(lost); ShowFileError(ErrDiskFull); }, QString(), 1},
        {"a write refused part way",
         [&] { (void)CodePage::encode(lost); ReportFileFailure(0, QStringLiteral("A line is unfit."), QStringLiteral("b.acc")); },
         QString(), 1},
        {"a failed write, then one that went through",
         [&] {
             (void)CodePage::encode(QStringLiteral(u"Ω"));
             // The failure drops the Ω noted before it, but not what is written afterwards: the
             // box and a notice for 東 alone make two messages.
             ShowFileError(ErrDiskFull);
             (void)CodePage::encode(QStringLiteral(u"東"));
         },
         QStringLiteral(u"東"), 2},
        {"out of memory after the write", [&] { (void)CodePage::encode(lost); throw std::bad_alloc(); }, QString(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageSeam::clear();
        // The bad_alloc case passes only if the exception stops inside RunCommand and is told to
        // the user as a message.
        RunCommand(c.command);
        EXPECT_EQ(MessageSeam::shown().size(), c.messages);
        const QString notice = c.named.isEmpty() ? QString() : LostTextNotice(c.named);
        int notices = 0;
        // The notice ends with the characters it names, so cutting the "x" off leaves the fixed
        // wording, which finds a notice whatever it names.
        for (const ShownMessage& m : MessageSeam::shown())
            notices += m.prompt.startsWith(LostTextNotice(QStringLiteral("x")).chopped(1)) ? 1 : 0;
        EXPECT_EQ(notices, c.named.isEmpty() ? 0 : 1);
        if (!c.named.isEmpty() && !MessageSeam::shown().isEmpty()) {
            // The notice comes after anything the command itself showed.
            EXPECT_EQ(MessageSeam::shown().constLast().prompt, notice);
        }
    }
    EXPECT_TRUE(LostTextNotice(QStringLiteral(u"Ω東")).endsWith(QStringLiteral(u": Ω 東")));
    MessageSeam::clear();
}
