#pragma once
// Look-ups between account names, folios and chart slots. Every look-up
// walks the chart from slot 0 up to AccountTop and takes the first match;
// the look-ups by folio never find a slot whose folio is 0 or less.

#include "core/Currency.h"

#include <QString>
#include <functional>

struct Book;

// Name of the account with that folio; "" when none.
QString AccountNameByFolio(const Book& book, Currency folio);
// Folio of the account with exactly that name (letter case counts); 0 when
// none, and for "".
Currency FolioByAccountName(const Book& book, const QString& name);
// Slot index, in decimal digits, of the account with that folio; "0" when none.
QString AccountIndexByFolio(const Book& book, Currency folio);
// The slot index itself; -1 when none.
int AccountSlotByFolio(const Book& book, Currency folio);

// The account name that is widest as measured by textWidth (the target's
// text width in its current font and scale, rounded); the first of equal
// widths wins, and "" when every width is 0.
QString LongestAccountName(const Book& book, const std::function<double(const QString&)>& textWidth);
// The same, remembered: measuring every name of a large chart through text
// shaping costs more than the rest of a statement's drawing, so the answer is
// kept for the last few measuring contexts (`context` names the font and
// device the widths are taken on, Canvas::MeasuringKey) together with the
// chart's names, and measured afresh when either differs. An empty context
// measures every time.
QString LongestAccountName(const Book& book, const QString& context,
                           const std::function<double(const QString&)>& textWidth);

// The folio cut to `places` decimals, flooring toward minus infinity, on
// the exact value: 0 places gives the main account (110.1 -> 110,
// -110.1 -> -111); 4 places leaves a folio unchanged.
Currency TruncateCurrency(Currency value, double places);
