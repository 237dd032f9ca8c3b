#pragma once
// What the invoice of one entry says, apart from how it is printed or
// mailed: the client line and its account and address, the lines of the
// other side with their amounts, the total, the date, the reference and
// the note. With two or more debit lines the client is the entry's last
// line and the debit lines are listed; otherwise the client is the first
// line and the credit lines are listed.

#include "core/AmountFormat.h"
#include "core/Book.h"

#include <QStringList>
#include <cstdint>
#include <vector>

struct SystemLocale;

struct InvoiceLine {
    QString folioText;
    QString accountName;
    Currency amount; // rounded to the journal's decimal places
    QString amountText;
};

struct InvoiceContent {
    std::int32_t clientLine = 0;
    std::uint8_t listedSide = CreditLine;
    QStringList clientAddress; // none when the client's folio is not in the chart
    QString clientName;
    QString clientFolioText;
    QString dateText;    // the first line's date in the system's short-date form
    QString entryNumber; // the first line's entry number as held (14 characters, padding included)
    std::vector<InvoiceLine> lines;
    Currency total;
    QString totalText;
    QString note; // the entry's note; "" for none

    // The title line: the client's account name and folio.
    QString title() const;
};

// The value rounded to 0..4 decimal places, halves to the even neighbour.
Currency RoundHalfEven(Currency value, int places);

// How invoices write amounts: the given decimal places (0..4), halves to
// even, the system's digit grouping, no zero before the decimal point
// (".50") and negative values in parentheses ("(12.00)"). A zero shown
// without decimals is "".
AmountStyle InvoiceAmountStyle(int places);

// The pieces of an address split at each CR LF; none for "".
QStringList AddressLines(const QString& address);

// The invoice of the entry on journal lines first..last (taken into the
// journal). Throws CurrencyOverflow when the total leaves the currency range.
InvoiceContent BuildInvoice(const Book& book, std::int32_t first, std::int32_t last, const SystemLocale& locale);
