/*
 * Turns the journal lines of one entry into the texts and rounded amounts that both the printed
 * and the e-mailed invoice show. BuildInvoice first forces the line range into the journal, then
 * counts debit lines to settle which line is the client and which side is listed. The client's
 * fields are filled from that choice, and a second pass lists and totals the chosen side. Rounding
 * happens here, once per line, so both outputs carry the same figures.
 */
#include "files/InvoiceContent.h"

#include "core/DateStyle.h"
#include "core/Lookups.h"
#include "platform/SystemLocale.h"

#include <algorithm>

namespace {

std::int64_t powerOfTen(int exponent)
{
    std::int64_t p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

QString trimmedNote(const QString& note)
{
    const QString trimmed = note.trimmed();
    return trimmed == QLatin1String("_") ? QString() : trimmed;
}

} // namespace

QString InvoiceContent::title() const
{
    return clientName + QStringLiteral("   (") + clientFolioText + QLatin1Char(')');
}

Currency RoundHalfEven(Currency value, int places)
{
    // Raw values carry four decimals, so two places give a unit of 100: 12.3450 is raw 123450,
    // quotient 1234 with rest 50, an exact half that stays at the even 12.34, while 12.3550 goes
    // up to 12.36.
    const std::int64_t unit = powerOfTen(4 - std::clamp(places, 0, 4));
    std::int64_t quotient = value.raw() / unit;
    const std::int64_t twiceRest = 2 * (value.raw() % unit);
    // The rest takes the sign of the value, so halves are compared by magnitude and negative
    // amounts round like positive ones.
    const std::int64_t magnitude = twiceRest < 0 ? -twiceRest : twiceRest;
    if (magnitude > unit || (magnitude == unit && quotient % 2 != 0))
        quotient += value.raw() < 0 ? -1 : 1;
    std::int64_t raw = 0;
    // Rounding up near the limit of the range can push the product past 64 bits.
    if (__builtin_mul_overflow(quotient, unit, &raw))
        throw CurrencyOverflow();
    return Currency::fromRaw(raw);
}

AmountStyle InvoiceAmountStyle(int places)
{
    return {.places = std::clamp(places, 0, 4),
            .leadingZero = false,
            .parentheses = true,
            .rounding = AmountRounding::HalfToEven};
}

QStringList AddressLines(const QString& address)
{
    // Splitting "" would give one empty piece, which would show as a blank address line.
    return address.isEmpty() ? QStringList() : address.split(QStringLiteral("\r\n"));
}

InvoiceContent BuildInvoice(const Book& book, std::int32_t first, std::int32_t last, const SystemLocale& locale)
{
    InvoiceContent invoice;
    // Must come before the clamps, whose upper bound may not lie below the lower one.
    if (book.LastLine < 0)
        return invoice;
    first = std::clamp(first, 0, book.LastLine);
    last = std::clamp(last, first, book.LastLine);
    const auto lineAt = [&book](std::int32_t i) -> const EntryLine& { return book.Lines[std::size_t(i)]; };

    int debitLines = 0;
    for (std::int32_t i = first; i <= last; ++i)
        debitLines += lineAt(i).LineKind == DebitLine ? 1 : 0;
    const bool severalDebits = debitLines >= 2;
    invoice.clientLine = severalDebits ? last : first;
    invoice.listedSide = severalDebits ? DebitLine : CreditLine;

    const Currency clientFolio = lineAt(invoice.clientLine).LineFolio;
    const int slot = AccountSlotByFolio(book, clientFolio);
    if (slot >= 0)
        invoice.clientAddress = AddressLines(book.AccAddress[std::size_t(slot)]);
    invoice.clientName = AccountNameByFolio(book, clientFolio);
    invoice.clientFolioText = clientFolio.toPlainText(locale.decimalChar);
    invoice.dateText = FormatSystemShortDate(lineAt(first).LineDate, locale);
    // The number stays empty when LineId is shorter than the journal; NUL characters become
    // spaces, which keeps the length.
    if (std::size_t(first) < book.LineId.size())
        invoice.entryNumber = book.LineId[std::size_t(first)].text().replace(QChar(0), QLatin1Char(' '));
    invoice.note = trimmedNote(lineAt(last).LineNote);

    const int places = book.Settings.JournalDecimals;
    const AmountStyle style = InvoiceAmountStyle(places);
    const NumberChars chars = LocaleNumberChars(locale);
    for (std::int32_t i = first; i <= last; ++i) {
        const EntryLine& line = lineAt(i);
        if (line.LineKind != invoice.listedSide)
            continue;
        const Currency amount = RoundHalfEven(line.LineAmount, places);
        // The total adds the rounded amounts, so it matches the listed column: 0.125 twice at two
        // places gives 0.12 + 0.12 = 0.24, not 0.25.
        invoice.total += amount;
        invoice.lines.push_back({line.LineFolio.toPlainText(locale.decimalChar), AccountNameByFolio(book, line.LineFolio),
                                 amount, FormatAmount(amount, style, chars)});
    }
    invoice.totalText = FormatAmount(invoice.total, style, chars);
    return invoice;
}
