#include "support/JournalBuilder.h"

std::int32_t AppendEntry(Book& book, const QString& number, const std::vector<LineSpec>& lines, const QString& note,
                         DateValue date)
{
    const std::int32_t first = book.LastLine + 1;
    book.resizeJournal(book.LastLine + std::int32_t(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EntryLine& line = book.Lines[std::size_t(first) + i];
        line.LineKind = lines[i].kind;
        line.LineFolio = Currency::fromDouble(lines[i].folio);
        line.LineAmount = Currency::fromDouble(lines[i].amount);
        line.LineDate = date;
        book.LineId[std::size_t(first) + i] = number;
    }
    book.Lines[std::size_t(book.LastLine)].LineNote = note;
    return first;
}

std::int32_t AppendSimpleEntry(Book& book, const QString& number, double amount)
{
    return AppendEntry(book, number, {{DebitLine, 101, amount}, {CreditLine, 102, amount}});
}

std::int32_t AppendTallEntry(Book& book, const QString& number, int debitLines)
{
    std::vector<LineSpec> lines(std::size_t(debitLines), {DebitLine, 101, 1});
    lines.push_back({CreditLine, 102, double(debitLines)});
    return AppendEntry(book, number, lines);
}

Book ChartOnlyBook(int accounts)
{
    Book book;
    book.resizeChart(std::int16_t(accounts - 1));
    for (int i = 0; i < accounts; ++i) {
        book.AccName[std::size_t(i)] = QStringLiteral("Account %1").arg(i + 1);
        book.AccFolio[std::size_t(i)] = Currency::fromInt(101 + i);
    }
    return book;
}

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
    book.resizeChart(std::int16_t(std::size(chart) - 1));
    for (std::size_t i = 0; i < std::size(chart); ++i) {
        book.AccName[i] = QString::fromLatin1(chart[i].name);
        book.AccFolio[i] = Currency::fromDouble(chart[i].folio);
        book.AccountList.append(book.AccName[i]);
    }
    return book;
}

DateValue Jan(int day)
{
    return QDateToDate(QDate(2024, 1, 1)) + day - 1;
}
