#pragma once
// A chart editor for widget tests: a fresh book, a stand-in main window that
// records what the editor asks of it, no message shown and no help mode.

#include "chart/ConfigAccounts.h"
#include "core/Book.h"
#include "shell/MainWindowLink.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

// What the editor asks of the main window.
class RecordingMainWindow : public MainWindowLink {
public:
    QWidget* mainWidget() override { return &widget; }
    void showJournalLine(std::int32_t line) override { shownLines.push_back(line); }
    std::int32_t shownJournalLine() const override { return shownLines.empty() ? 0 : shownLines.back(); }
    void refillAccountLists() override;
    void markBookChanged() override { ++changeMarks; }
    void showJournalBalance() override {}
    QImage toolbarPicture() const override { return {}; }
    QRect groupButtonPlace() const override { return {}; }

    QWidget widget;
    QStringList listShown; // the account list at the last refill
    int refills = 0;
    int changeMarks = 0;
    std::vector<std::int32_t> shownLines;
};

class ChartEditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts `book` in place and opens the editor on it, shown and active.
    ConfigAccounts& open(const Book& book);
    // A key pressed and released in a box, as the event loop delivers it.
    static void Press(QWidget* box, Qt::Key key);

    RecordingMainWindow main;
    ConfigAccounts* editor = nullptr;
};

// A new book's chart with `accounts` more named slots "Account 1".. at
// folios 101.., and a journal line on each of them.
Book ChartBook(int accounts = 0);
