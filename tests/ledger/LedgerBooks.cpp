/*
 * Builds a small chart, giving each account its name, folio and place in the account list by slot,
 * and turns day numbers into January 2024 dates.
 */
#include "LedgerBooks.h"

#include "core/DateValue.h"

Book LedgerChartBook()
{
    Book book;
    const struct {
        const char* name;
        double folio;
    } chart[] = {
        {"Cash", 110}, {"Petty cash", 110.1}, {"Bank", 120}, {"Sales", 400}, {"Online sales", 400.2},
        {"Tax", 500},  {"A", 610},            {"B", 620},    {"C", 630},
    };
    // resizeChart takes the last slot, so nine accounts pass 8.
    book.resizeChart(std::int16_t(std::size(chart) - 1));
    for (std::size_t i = 0; i < std::size(chart); ++i) {
        book.AccName[i] = QString::fromLatin1(chart[i].name);
        book.AccFolio[i] = Currency::fromDouble(chart[i].folio);
        book.AccountList.append(book.AccName[i]);
    }
    return book;
}

double Jan(int day)
{
    return QDateToDate(QDate(2024, 1, 1)) + day - 1;
}
