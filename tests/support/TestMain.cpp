// Shared main of the test binaries: a QApplication (offscreen under CTest)
// exists for every test, so widgets, fonts and the clipboard work headless.
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No test waits for a person, opens a program, sees another test
    // process's lock or touches the user's own settings.
    MessageSeam::setTestMode(true);
    ShellSeam::setRecording(true);
    InstanceSeam::forceAnswer(false);
    PrinterSeam::useStandIns({StandInPrinter{.name = QStringLiteral("Stand-in")}});
    QTemporaryDir settingsDir;
    SettingsSeam::useIniFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
