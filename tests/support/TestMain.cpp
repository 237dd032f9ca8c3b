// Shared main of the test binaries: a QApplication (offscreen under CTest)
// exists for every test, so widgets, fonts and the clipboard work headless.
#include "platform/Messages.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessageSeam::setTestMode(true); // no test ever waits for a person
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
