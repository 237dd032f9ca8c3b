#pragma once
// A chart editor for widget tests: a book session of the test's own, a
// stand-in main window that records what the editor asks of it, the changes
// the session signals counted, no message shown and no help mode.

#include "chart/ConfigAccounts.h"
#include "core/Book.h"
#include "shell/MainWindowLink.h"
#include "support/TestSession.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

// What the editor asks of the main window, and the changes the session
// signalled (changeMarks counts every part, chartChanges the chart's).
class RecordingMainWindow : public MainWindowLink {
public:
    QWidget* mainWidget() override { return &widget; }
    void showJournalLine(std::int32_t line) override { shownLines.push_back(line); }
    std::int32_t shownJournalLine() const override { return shownLines.empty() ? 0 : shownLines.back(); }
    void refillAccountLists() override;
    void showJournalBalance() override {}
    QImage toolbarPicture() const override { return {}; }
    QRect groupButtonPlace() const override { return {}; }

    QWidget widget;
    // Counts the changes `session` signals from now on; the refills read its book.
    void watch(BookSession& session);

    const BookSession* session = nullptr;
    QStringList listShown; // the account list at the last refill
    int refills = 0;
    int changeMarks = 0;
    int chartChanges = 0;
    std::vector<std::int32_t> shownLines;
};

class ChartEditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts `book` in the session and opens the editor on it, shown and active.
    ConfigAccounts& open(const Book& book);
    // The session's book, for the test to arrange without it counting as a change.
    Book& arranged() { return ArrangedBook(session); }
    // A key pressed and released in a box, as the event loop delivers it.
    static void Press(QWidget* box, Qt::Key key);

    BookSession session;
    RecordingMainWindow main;
    ConfigAccounts* editor = nullptr;
};

// A new book's chart with `accounts` more named slots "Account 1".. at
// folios 101.., and a journal line on each of them.
Book ChartBook(int accounts = 0);
