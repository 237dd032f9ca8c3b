// The display's own check, that nothing but the program under test starts
// or shows a window during a scenario, fails when it should: a session on
// a display of its own is given each kind of intruder and must name it.

#include "EndToEndTest.h"
#include "Waits.h"
#include "XSession.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>

namespace {

// Waits until the session names an intruder with both texts.
bool NamesIntruder(XSession& session, const QString& what, const QString& which)
{
    QStringList named;
    const bool found = WaitUntil([&] {
        named = session.intruders();
        for (const QString& intruder : named) {
            if (intruder.startsWith(what) && intruder.contains(which))
                return true;
        }
        return false;
    });
    if (!found)
        ADD_FAILURE() << "not named: " << qPrintable(what) << " " << qPrintable(which) << "; named: " << qPrintable(named.join(QStringLiteral("; ")));
    return found;
}

} // namespace

// "background: none" makes the window manager run its wallpaper setter,
// which on a machine without one shows a message window taking the focus.
TEST(XSessionCheck, NamesTheWallpaperSetterTheWindowManagerRuns)
{
    XSession session(QStringLiteral("background: none\n"));
    ASSERT_TRUE(session.start()) << qPrintable(session.error());
    EXPECT_TRUE(NamesIntruder(session, QStringLiteral("the window manager ran"), QStringLiteral("fbsetbg")));
}

// A window of a program that this test process did not start (here the
// program under test, left by a shell that ended at once).
TEST(XSessionCheck, NamesAWindowOfAProgramNotStartedByTheTests)
{
    XSession session;
    ASSERT_TRUE(session.start()) << qPrintable(session.error());
    ASSERT_TRUE(session.intruders().isEmpty()) << qPrintable(session.intruders().join(QStringLiteral("; ")));

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(variable), home.path());
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(home.path());
    StartTiedToTest(shell, QStringLiteral("sh"),
                    {QStringLiteral("-c"), QStringLiteral("\"$0\" >/dev/null 2>&1 & echo $!"), ProgramUnderTest()});
    ASSERT_TRUE(shell.waitForFinished(ExpectationMs));
    const qint64 orphan = shell.readAllStandardOutput().trimmed().toLongLong();
    ASSERT_GT(orphan, 0);
    EXPECT_TRUE(NamesIntruder(session, QStringLiteral("a window of"), ProgramUnderTest()));
    ::kill(pid_t(orphan), SIGKILL);
}
