/*
 * Equips a ledger window with its selector bar, its client area and its fonts, which are read from
 * the book's settings when the selectors are created.
 */
#include "views/LedgerViewParts.h"

#include "controls/CalanderForm.h"
#include "core/BookSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

void LedgerSelectorControls::createSelectors(BookSession& session, QWidget* client, LedgerSelectorHost& host,
                                             const LedgerSelectorPolicy& policy)
{
    Selectors = new LedgerSelectorBar(session, client, host, policy);
    // Copies the bar's control pointers into the window's own members, so both name the same
    // widgets. It must precede the font code below, which reads these members while they would
    // otherwise still be null.
    LedgerSelectorWidgets::operator=(*Selectors);

    const Book& book = session.book();
    for (CalanderForm* date : DateSearch) {
        date->setFontName(LedgerFontName(book));
        date->setFontCharset(book.Settings.AppFontCharset);
    }
    ToLable->setFont(LedgerFont(book, 9, true));
    FolioChoiceTx->setFont(LedgerFont(book, 9, true));
}

QWidget* CreateLedgerClient(QMainWindow* window)
{
    auto* client = new QWidget(window);
    // Without tracking, Qt sends move events only while a button is held, so hovering would go
    // unnoticed.
    client->setMouseTracking(true);
    client->installEventFilter(window);
    window->setCentralWidget(client);
    return client;
}

QString LedgerFontName(const Book& book)
{
    const QString name = book.Settings.AppFontName.text();
    return name.isEmpty() ? QStringLiteral("Arial") : name;
}

QFont LedgerFont(const Book& book, double points, bool bold, bool italic)
{
    QFont font(LedgerFontName(book));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
