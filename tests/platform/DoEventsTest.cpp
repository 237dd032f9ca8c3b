/*
 * Checks that DoEvents runs a call already queued on the event loop before it returns.
 */
#include "platform/DoEvents.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <gtest/gtest.h>

TEST(DoEvents, RunsWorkWaitingInTheEventLoop)
{
    bool ran = false;
    QMetaObject::invokeMethod(qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(ran);
    DoEvents();
    EXPECT_TRUE(ran);
}
