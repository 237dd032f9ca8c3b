#pragma once
// What the three ledger views (T-account, running balance, general journal)
// build alike: the selector controls under their designed names, the client
// area whose mouse events the window filters, and the fonts in the book's
// application font.

#include "views/LedgerSelectorBar.h"

#include <QFont>
#include <QString>

class BookSession;
struct Book;
class QMainWindow;
class QWidget;

// The selector controls of a ledger view, as members of the window.
class LedgerSelectorControls : public LedgerSelectorWidgets {
public:
    LedgerSelectorBar* Selectors = nullptr;

protected:
    // Creates the selectors on the client area and names their controls; the
    // date boxes take the application font, ToLable and the folio box its
    // bold 9 points. The window places them.
    void createSelectors(BookSession& session, QWidget* client, LedgerSelectorHost& host,
                         const LedgerSelectorPolicy& policy);
};

// The client area of a ledger view: the window's central widget, tracking
// the mouse, its events going through the window's event filter.
QWidget* CreateLedgerClient(QMainWindow* window);

// The book's application font name ("Arial" when the book names none).
QString LedgerFontName(const Book& book);
// That font at the size and style given.
QFont LedgerFont(const Book& book, double points, bool bold = false, bool italic = false);
