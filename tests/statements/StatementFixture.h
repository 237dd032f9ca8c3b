#pragma once
// The state every statement window test starts from and leaves behind:
// fresh shared state, no message shown, the only copy of the program; the
// book saved before and put back after, with every window of the book
// unloaded. A fixture releases its own windows before TearDown runs.

#include "core/Book.h"
#include "shell/MainWindowLink.h"
#include "core/SharedState.h"
#include "core/Tmain.h"
#include "shell/OpenWindows.h"
#include "platform/Instance.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

class StatementFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shared() = SharedState();
        MessageSeam::clear();
        InstanceSeam::forceAnswer(false);
        saved = TheBook();
    }
    void TearDown() override
    {
        SingleWindows().unloadBookWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterMainWindow(nullptr);
        TheBook() = saved;
    }

    Book saved;
};
