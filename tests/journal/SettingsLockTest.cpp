// A settings store whose lock cannot be had (a folder or a dangling link in
// the lock file's place): Exit ends the program, or asks the unsaved-work
// question, at once, and the group editor closes; the window's place simply
// is not stored. The toolkit's own store would wait for the lock for good.

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "support/HangWatch.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using SettingsLockTest = MainWindowTest;

} // namespace

TEST_F(SettingsLockTest, ExitAndTheGroupEditorGoOnWhenTheSettingsLockCannotBeTaken)
{
    const QString lock = SettingsSeam::storeFile(QStringLiteral("NV")) + QStringLiteral(".lock");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const struct {
        const char* what;
        std::function<bool()> make;
    } places[] = {
        {"a folder", [&] { return QDir().mkdir(lock); }},
        {"a dangling link",
         [&] { return QFile::link(elsewhere.filePath(QStringLiteral("gone")), lock); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        ASSERT_TRUE(place.make());
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(changed ? "book changed" : "book unchanged");
            const HangWatch watch(std::chrono::seconds(10), std::string("Exit with the settings lock ") + place.what);
            MessageSeam::clear();
            programEnds = 0;
            TAcount& w = open();
            w.show();
            if (changed) {
                w.session().markChanged(BookSession::Part::Entries);
                MessageSeam::answerNext(vbYes);
            }
            w.action(MainAction::Exit)->trigger();
            EXPECT_EQ(programEnds, 1);
            EXPECT_FALSE(w.isVisible());
            ASSERT_EQ(MessageSeam::shown().size(), changed ? 1 : 0);
            if (changed) {
                EXPECT_EQ(MessageSeam::shown()[0].prompt, LoadResString(StringId::ExitWithoutSavingQuestion));
            }
        }
        {
            const HangWatch watch(std::chrono::seconds(10),
                                  std::string("closing the group editor with the settings lock ") + place.what);
            TAcount& w = open();
            QWidget* editor = RecurringEntries::OpenGroup(session(), 0, &w);
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(editor->close());
            EXPECT_FALSE(RecurringEntries::IsVisible());
        }
        // Stored again once the lock can be had.
        ASSERT_TRUE(QDir().rmdir(lock) || QFile::remove(lock));
        EXPECT_TRUE(SaveSettings(QStringLiteral("NV"), QStringLiteral("Settings"),
                                 {{QStringLiteral("Width"), QStringLiteral("10500")}}));
        EXPECT_EQ(GetSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("Width")),
                  QStringLiteral("10500"));
    }
}
