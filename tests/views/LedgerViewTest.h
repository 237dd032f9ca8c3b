#pragma once
// The fixture of the ledger views' tests: the program-wide state and the
// message and instance seams reset, a test book in place of the open book,
// the stand-in main window registered, and the window under test made by
// make() and destroyed after each test.

#include "shell/MainWindowLink.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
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
        Shared() = SharedState();
        MessageSeam::clear();
        InstanceSeam::forceAnswer(false);
        saved = TheBook();
        TheBook() = testBook();
        RegisterMainWindow(&main);
    }
    void TearDown() override
    {
        window.reset();
        SingleWindows().unloadBookWindows();
        RegisterMainWindow(nullptr);
        TheBook() = saved;
        MessageSeam::clear();
        InstanceSeam::forceAnswer(false);
    }
    // A new window, shown.
    Window& make()
    {
        window = std::make_unique<Window>();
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
    Book saved;
    FakeMainWindow main;
    std::unique_ptr<Window> window;
};
