#pragma once
// The printed general journal: on each copy's first page the business name
// and the title, then on every page a header with the page number and the
// underlined period, and the selected lines with their dates where they
// change, account, folio and amount, each entry closed by its centred
// caption. One document is drawn per call.

#include "core/AmountFormat.h"
#include "core/Book.h"

#include <QString>

#include <cstdint>
#include <vector>

class Canvas;

struct JournalPrintout {
    const Book* book = nullptr;
    const std::vector<std::int32_t>* lines = nullptr; // SelectedLines
    QString businessName;
    QString startText; // DateSearch(0).Text
    QString endText;   // DateSearch(1).Text
    QString fontName;
    int fontCharset = 0;
    double textScale = 1.0; // PrintTextScale
    NumberChars chars;      // the characters the window writes numbers with
};

// Draws one copy from its first page on. A journal line or a caption line
// never splits across pages: each is tested for room once before it is
// printed, and a new page with its header starts when it would not fit.
void DrawJournalDocument(Canvas& canvas, const JournalPrintout& printout);

// "Dated from <start> to the <end>" and a line break.
QString JournalPeriodText(const QString& startText, const QString& endText);
