#pragma once
// The way later windows reach the main window without depending on it: the
// main window implements this interface and registers itself at start-up;
// the chart, group, ledger, statement and calculator windows call it.

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The main window itself (parent of message boxes, owner of the caption).
    virtual QWidget* mainWidget() = 0;
    // Shows the entry that holds journal line `line` (the journal scroller's value).
    virtual void showJournalLine(std::int32_t line) = 0;
    // The journal line the main window shows now.
    virtual std::int32_t shownJournalLine() const = 0;
    // Fills the account-name lists again after the chart changed.
    virtual void refillAccountLists() = 0;
    // Shows the whole journal's balance in the status line.
    virtual void showJournalBalance() = 0;
    // The toolbar band's picture, for windows that show the same band.
    virtual QImage toolbarPicture() const = 0;
    // Where the entry-group button sits, in global screen coordinates.
    virtual QRect groupButtonPlace() const = 0;
    // Sets the book's font name on the entry fields (folios, account names, note).
    virtual void applyBookFont() {}
    // Whether no box of the shown entry is marked as holding no folio or no
    // amount; else says which and keeps it shown (a command that would show
    // another entry stops).
    virtual bool shownEntryBoxesPass() { return true; }
};

// The registered main window, or nullptr when none is open (headless
// computations and most tests run without one).
MainWindowLink* MainWindow();

// Registers `link` as the main window; nullptr clears it. The main window
// clears itself when it is destroyed.
void RegisterMainWindow(MainWindowLink* link);

// The main window's caption, or the program's title when none is open.
QString MainWindowCaption();
