// Shared main of the test binaries: a QApplication (offscreen under CTest)
// exists for every test, so widgets, fonts and the clipboard work headless.
#include "shell/GuardedApplication.h"
#include "shell/OpenWindows.h"
#include "platform/DrawingThreads.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// CTest runs each binary in shards chosen through GoogleTest's variables,
// read when the tests are chosen. A test that starts this binary again in a
// child process for one test of its own must not hand the child its shard.
class ShardVariables : public ::testing::Environment {
public:
    void SetUp() override
    {
        for (Saved& saved : m_saved) {
            saved.value = qgetenv(saved.name);
            qunsetenv(saved.name);
        }
    }
    void TearDown() override
    {
        for (const Saved& saved : m_saved)
            if (!saved.value.isNull())
                qputenv(saved.name, saved.value);
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
    };
    Saved m_saved[2] = {{"GTEST_TOTAL_SHARDS", {}}, {"GTEST_SHARD_INDEX", {}}};
};

// Each test ends with no window of the program left: the single windows and
// those of the window lists that it opened go with it. A window left alive
// would keep what it holds to the end of the process, where the leak
// checker could not tell it from a leak.
class WindowsEndWithTheTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { DestroyAllWindows(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    // Drawing hands its pieces to threads started now, as in the program.
    KeepDrawingThreadsStarted();
    // No test waits for a person, opens a program, sees another test
    // process's lock or touches the user's own settings.
    MessageSeam::setTestMode(true);
    ShellSeam::setRecording(true);
    InstanceSeam::forceAnswer(false);
    PrinterSeam::useStandIns({StandInPrinter{.name = QStringLiteral("Stand-in")}});
    QTemporaryDir settingsDir;
    SettingsSeam::useIniFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ShardVariables);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WindowsEndWithTheTest);
    const int result = RUN_ALL_TESTS();
    DestroyAllWindows();
    return result;
}
