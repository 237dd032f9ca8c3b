/*
 * Puts together Book values for tests, either through a chained builder or through free functions
 * that work on a Book directly. The builder keeps its own Book and two positions: the last slot
 * filled, and the whole account that later sub-accounts hang from. Chart calls go through one slot
 * writer that moves the first position on, so their order decides where details, addresses and
 * sub-accounts land. Journal entries from both routes end in the same append function, and the
 * ready-made ledger book is a fixed chart with such entries added.
 */
#include "support/JournalBuilder.h"

#include "core/ChartSlots.h"

#include <gtest/gtest.h>

DateValue Day(int year, int month, int day)
{
    return QDateToDate(QDate(year, month, day));
}

BookBuilder::BookBuilder()
{
    m_book.resizeChart(-1);
}

BookBuilder::BookBuilder(Book start) : m_book(std::move(start))
{
    // The shape is put right first, because the scan below reads each slot up to AccountTop.
    if (!ChartShapeProblem(m_book).isEmpty())
        m_book.resizeChart(m_book.AccountTop);
    // Blank slots between accounts are passed over and kept; only those after the last account get
    // filled. m_control stays -1, so a sub-account needs a new account() call first, even if the
    // book already has accounts.
    for (int i = 0; i <= m_book.AccountTop; ++i) {
        if (!IsBlankSlot(m_book, i))
            m_last = i;
    }
}

BookBuilder& BookBuilder::addSlot(Currency folio, const QString& name, std::uint8_t type)
{
    ChartSlot slot{.folio = folio, .name = name, .type = type};
    const int next = m_last + 1;
    // Blank slots up to AccountTop are reused, and the chart is extended only past them. m_last
    // moves only on success, so a refused slot is never taken for the last one.
    const bool added = next <= m_book.AccountTop ? WriteChartSlot(m_book, next, std::move(slot))
                                                 : InsertChartSlot(m_book, next, std::move(slot));
    EXPECT_TRUE(added) << "the chart takes no more accounts";
    if (added)
        m_last = next;
    return *this;
}

BookBuilder& BookBuilder::account(double folio, const QString& name, AccountType type)
{
    addSlot(Currency::fromDouble(folio), name, std::uint8_t(type));
    m_book.AccountList.append(name);
    m_control = m_last;
    return *this;
}

BookBuilder& BookBuilder::sub(int number, const QString& name)
{
    const std::uint8_t type = m_control >= 0 ? m_book.AccType[std::size_t(m_control)] : 0;
    return sub(number, name, AccountType(type));
}

BookBuilder& BookBuilder::sub(int number, const QString& name, AccountType type)
{
    EXPECT_GE(m_control, 0) << "a sub-account comes after its control account";
    EXPECT_TRUE(number >= 1 && number <= 9999) << "a folio has four decimal places";
    if (m_control < 0 || number < 1 || number > 9999)
        return *this;
    // Moves the digits up to the first decimal place, in ten-thousandths: 1 becomes 1000 (.1) and
    // 25 becomes 2500 (.25). Trailing zeros make no difference, so 1 and 10 give the same folio.
    std::int64_t fraction = number;
    while (fraction * 10 < 10000)
        fraction *= 10;
    const Currency control = m_book.AccFolio[std::size_t(m_control)];
    addSlot(Currency::fromRaw(control.raw() + fraction), name, std::uint8_t(type));
    m_book.AccountList.append(name);
    return *this;
}

BookBuilder& BookBuilder::details(const QString& text)
{
    EXPECT_GE(m_last, 0) << "details of no account";
    if (m_last >= 0)
        m_book.AccDetails[std::size_t(m_last)] = text;
    return *this;
}

BookBuilder& BookBuilder::address(const QString& text)
{
    EXPECT_GE(m_last, 0) << "the address of no account";
    if (m_last >= 0)
        m_book.AccAddress[std::size_t(m_last)] = text;
    return *this;
}

BookBuilder& BookBuilder::emptySlot()
{
    // The blank counts as the last slot, so the next account goes after it, while sub() still
    // refers to the earlier whole account.
    return addSlot(Currency(), QString(), 0);
}

BookBuilder& BookBuilder::emptySlot(AccountType leftover)
{
    return addSlot(Currency(), QString(), std::uint8_t(leftover));
}

BookBuilder& BookBuilder::entry(const QString& number, DateValue date, const std::vector<LineShape>& lines,
                                const QString& note)
{
    AppendEntry(m_book, number, lines, note, date);
    return *this;
}

std::int32_t AppendEntry(Book& book, const QString& number, const std::vector<LineShape>& lines, const QString& note,
                         DateValue date)
{
    // Taken before the resize, which moves LastLine to the new entry's end. `lines` must not be
    // empty, as the note is written to whatever line is last.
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
    // Folios 101 and 102 are the first two accounts of ChartOnlyBook.
    return AppendEntry(book, number, {Dr(101, amount), Cr(102, amount)});
}

std::int32_t AppendTallEntry(Book& book, const QString& number, int debitLines)
{
    // With debitLines 3 this gives three debits of 1 and a credit of 3, four lines in all.
    std::vector<LineShape> lines(std::size_t(debitLines), Dr(101, 1));
    lines.push_back(Cr(102, double(debitLines)));
    return AppendEntry(book, number, lines);
}

Book ChartOnlyBook(int accounts)
{
    Book book;
    // The chart is sized by its highest index, so 3 accounts give a top of 2 and folios 101 to
    // 103. AccountList is not filled here.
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

Book AcmeLedgerBook(const std::vector<LedgerEntry>& entries)
{
    Book book = LedgerChartBook();
    book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
    book.Settings.BusinessName = QStringLiteral("Acme");
    for (const LedgerEntry& entry : entries)
        AppendEntry(book, entry.number, entry.lines, entry.note, entry.date);
    return book;
}

DateValue Jan(int day)
{
    // Plain day arithmetic without a range check, so 0 gives 31 December 2023.
    return QDateToDate(QDate(2024, 1, 1)) + day - 1;
}
