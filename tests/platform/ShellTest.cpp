/*
 * With recording on, ShellOpen succeeds and notes each path in call order, blanks included;
 * recording is shared state, so the test switches it off again.
 */
#include "platform/Shell.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(Shell, RecordingNotesEachRequestInOrderAndSucceeds)
{
    ShellSeam::setRecording(true);
    ShellSeam::clear();
    EXPECT_TRUE(ShellOpen(QStringLiteral("/tmp/Invoice 1.eml")));
    EXPECT_TRUE(ShellOpen(QStringLiteral("/tmp/b.eml")));
    EXPECT_EQ(ShellSeam::opened(), QStringList({QStringLiteral("/tmp/Invoice 1.eml"), QStringLiteral("/tmp/b.eml")}));
    ShellSeam::clear();
    EXPECT_TRUE(ShellSeam::opened().isEmpty());
    ShellSeam::setRecording(false);
}
