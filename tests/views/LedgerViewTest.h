#pragma once
// The fixture of the ledger views' tests: a book session of the test's own
// on a test book, the message and instance seams reset, the stand-in main
// window registered, and the window under test made by make() on the
// session and destroyed after each test.

#include "shell/MainWindowLink.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "support/FakeMainWindow.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <memory>

template <class Window>
class LedgerViewTest : public ::testing::Test {
protected:
    // The book the tests of the window start from.
    virtual Book testBook() const = 0;

    void SetUp() override
    {
        MessageSeam::clear();
        InstanceSeam::forceAnswer(false);
        session.replaceBook(testBook());
        RegisterMainWindow(&main);
    }
    void TearDown() override
    {
        window.reset();
        SingleWindows().unloadBookWindows();
        RegisterMainWindow(nullptr);
        MessageSeam::clear();
        InstanceSeam::forceAnswer(false);
    }
    // A new window, shown.
    Window& make()
    {
        window = std::make_unique<Window>(session);
        window->show();
        return *window;
    }
    // Picks the account in the window's account list, as a click in the list does.
    void choose(const QString& name)
    {
        window->tReportAcc->setCurrentIndex(window->tReportAcc->findText(name));
        emit window->tReportAcc->activated(window->tReportAcc->currentIndex());
    }

    ScopedLocale locale{DayFirstLocale()};
    BookSession session;
    FakeMainWindow main;
    std::unique_ptr<Window> window;
};
