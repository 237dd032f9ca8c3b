#pragma once
// The chart of accounts handed to the outside by Copy All: a tab-separated
// table of every slot 0 .. AccountTop (folio, name, type caption), as plain
// text and as an RTF document holding the same table.

#include "core/Book.h"
#include "ledger/ChartText.h"

#include <QChar>
#include <QString>

// "Folio" TAB "Account Name" TAB "Account Type", a blank line, then one row
// per slot; every row ends in CR LF. Folios are plain text with the decimal
// character, never "-".
QString ChartCopyText(const Book& book, const AccountTypeCaptions& captions, QChar decimalChar);

// The same table as an RTF document: one paragraph per row, the columns
// separated by tabs, the book's text escaped.
QString ChartCopyRtf(const Book& book, const AccountTypeCaptions& captions, QChar decimalChar);
