#pragma once
// An amount box shows when its text is not an amount by the one reading of
// amounts (the system's decimal character, grouping only between groups of
// digits), and a folio box when its text is not a folio: the text turns
// red, and the box stores nothing from it. The mark follows the text,
// whoever writes it.

class BookSession;
class QLineEdit;
class QWidget;

// Marks the box now and after every change of its text, with the number
// characters of the session in force at that moment.
void MarkUnreadableAmounts(QLineEdit* box, const BookSession& session);

// The same for a folio box, by the one reading of folios (ReadFolioBox).
void MarkUnreadableFolios(QLineEdit* box, const BookSession& session);

// Whether the box is marked as holding no amount (no folio).
bool AmountBoxMarked(const QLineEdit* box);

// Whether the box is one whose text the mark watches.
bool AmountBoxWatched(const QLineEdit* box);

// The first box under `root` that is shown and marked (nullptr for none), in
// the order the boxes were made: what a window's Save or close refuses on,
// since a marked box stored nothing from its text.
QLineEdit* FirstMarkedBox(const QWidget* root);
