#pragma once
// The state every statement window test starts from and leaves behind: a
// book session of the test's own, no message shown, the only copy of the
// program; every window of the book unloaded after. A fixture releases its
// own windows before TearDown runs.

#include "core/Book.h"
#include "shell/MainWindowLink.h"
#include "core/SharedState.h"
#include "core/Tmain.h"
#include "shell/OpenWindows.h"
#include "support/TestSession.h"
#include "platform/Instance.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

class StatementFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageSeam::clear();
        InstanceSeam::forceAnswer(false);
    }
    void TearDown() override
    {
        SingleWindows().unloadBookWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterMainWindow(nullptr);
    }

    BookSession session;
};
