// Every writer that puts a date into a document, an export, a sheet or an
// e-mail, on systems whose short date has two-digit years: each date it
// writes reads back, by the program's own rule, as the date it stands for,
// also where two digits would read back in another century.

#include "core/Book.h"
#include "core/DateStyle.h"
#include "files/ExcelFile.h"
#include "files/InvoiceContent.h"
#include "files/InvoiceEmail.h"
#include "files/JournalExcelExport.h"
#include "reports/GeneralJournalSheet.h"
#include "reports/RunningBalanceExport.h"
#include "reports/Statement.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "support/XlrdReadBack.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

DateValue DayOf(int year, int month, int day)
{
    return QDateToDate(QDate(year, month, day));
}

QString IsoOf(DateValue d)
{
    return d == 0 ? QStringLiteral("not a date") : DateToQDate(d).toString(Qt::ISODate);
}

// Each text a writer wrote where a date belongs, with the date it was written for.
struct WrittenDate {
    QString text;
    DateValue date = 0;
};

// A book of one entry a date, Cash 110 against Sales 400, in the book's
// style of two-digit years "dd/mm/yy" (style 1); the writers that follow
// the system write its short date (style 0).
class DocumentDates : public ::testing::Test {
public:
    static constexpr int BookStyle = 1;

    void SetUp() override
    {
        book = LedgerChartBook();
        book.Settings.DateStyleIndex = BookStyle;
        book.Settings.TAccountDecimals = 2;
        book.Settings.AppFontName = QStringLiteral("Arial");
        for (std::size_t i = 0; i < dates.size(); ++i) {
            const auto amount = double(10 * (i + 1));
            firstLines.push_back(AppendEntry(book, QString::number(i + 1), {{DebitLine, 110, amount}, {CreditLine, 400, amount}},
                                             "_", dates[i]));
        }
        ledger = BuildRunningBalance(book, {"Cash", dates.front(), dates.back()});
        s = {&ledger.rows, ledger.LedgerAccount, "Cash", "110", "", "", NumberChars{}};
    }

    // The writers of the table below reach the book and its ledger.

    // The running balance's rows, each with its own date.
    std::vector<WrittenDate> rowDates(const QStringList& texts) const
    {
        std::vector<WrittenDate> written;
        for (std::int32_t r = 0; r < ledger.rows.RowCount; ++r)
            written.push_back({r < texts.size() ? texts[r] : QStringLiteral("(none)"), ledger.rows.RowDate[std::size_t(r)]});
        return written;
    }
    // One text for each entry of the book, in order.
    std::vector<WrittenDate> entryDates(const QStringList& texts) const
    {
        std::vector<WrittenDate> written;
        for (std::size_t i = 0; i < dates.size(); ++i)
            written.push_back({qsizetype(i) < texts.size() ? texts[qsizetype(i)] : QStringLiteral("(none)"), dates[i]});
        return written;
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The years around the edges of the window of two-digit years (this year
    // 79 back to 20 ahead), and a year within it.
    const std::vector<DateValue> dates = {DayOf(1946, 1, 15), DayOf(1947, 1, 15), DayOf(2027, 3, 1),
                                          DayOf(2046, 12, 31), DayOf(2050, 6, 30)};
    Book book;
    std::vector<std::int32_t> firstLines;
    RunningBalanceLedger ledger;
    StatementOf s;
    QTemporaryDir dir;
};

// The non-empty texts of a sheet's first column from `firstRow` down, as a
// spreadsheet program reads them.
QStringList FirstColumnTexts(const QString& file, int firstRow)
{
    const XlrdSheet sheet = ReadSheetWithXlrd(file);
    EXPECT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
    static const QRegularExpression cell(QStringLiteral("^R(\\d+)C1 text \\[(.*)\\] font "));
    QStringList texts;
    for (const QString& line : sheet.cells) {
        const QRegularExpressionMatch m = cell.match(line);
        if (m.hasMatch() && m.captured(1).toInt() >= firstRow && !m.captured(2).isEmpty())
            texts << m.captured(2);
    }
    return texts;
}

struct DateWriter {
    const char* name;
    int style; // the style its dates are read back in: 0 the system's, else the book's
    std::function<std::vector<WrittenDate>(DocumentDates&)> write;
};

const std::vector<DateWriter>& Writers()
{
    static const std::vector<DateWriter> all = {
        {"running balance .csv", 0,
         [](DocumentDates& t) {
             const QString file = t.path("ledger.csv");
             EXPECT_EQ(WriteRunningBalanceCsv(file, t.book, t.s, SystemLocale::current()), 0);
             QFile in(file);
             EXPECT_TRUE(in.open(QIODevice::ReadOnly));
             QStringList lines = QString::fromLatin1(in.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
             lines.removeFirst(); // the header
             QStringList texts;
             for (const QString& line : lines)
                 texts << line.section(QLatin1Char(','), 0, 0);
             return t.rowDates(texts);
         }},
        {"running balance .xls", 0,
         [](DocumentDates& t) {
             const QString file = t.path("ledger.xls");
             EXPECT_EQ(WriteRunningBalanceSheet(file, t.book, t.s, SystemLocale::current()).error, 0);
             return t.rowDates(FirstColumnTexts(file, 7));
         }},
        {"statement of account rows", DocumentDates::BookStyle,
         [](DocumentDates& t) {
             const QString html = StatementHtml(t.book, t.s, SystemLocale::current(), TodayDate());
             static const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td>"));
             QStringList texts;
             for (auto it = row.globalMatch(html); it.hasNext();)
                 texts << it.next().captured(1);
             return t.rowDates(texts);
         }},
        {"statement of account date of issue", 0,
         [](DocumentDates& t) {
             static const QRegularExpression issued(QStringLiteral("Date of Issue : </b>([^<]*)<br>"));
             QStringList texts;
             for (DateValue d : t.dates)
                 texts << issued.match(StatementHtml(t.book, t.s, SystemLocale::current(), d)).captured(1);
             return t.entryDates(texts);
         }},
        {"invoice date of issue, printed and e-mailed", 0,
         [](DocumentDates& t) {
             QStringList texts;
             for (std::int32_t first : t.firstLines) {
                 const InvoiceContent invoice = BuildInvoice(t.book, first, first + 1, SystemLocale::current());
                 texts << invoice.dateText;
                 EXPECT_TRUE(InvoiceHtml(t.book, first, first + 1, SystemLocale::current()).contains(invoice.dateText));
             }
             return t.entryDates(texts);
         }},
        {"sheet writer's date cells", 0,
         [](DocumentDates& t) {
             const QString file = t.path("dates.xls");
             ExcelFile sheet;
             EXPECT_EQ(sheet.CreateFile(file), 0);
             for (std::size_t i = 0; i < t.dates.size(); ++i)
                 EXPECT_EQ(sheet.WriteValue(ExcelText, 0, 0, 0, std::int32_t(i) + 1, 1,
                                            TaggedValue{TaggedType::Date, {}, t.dates[i], 0}),
                           0);
             EXPECT_EQ(sheet.CloseFile(), 0);
             return t.entryDates(FirstColumnTexts(file, 1));
         }},
        {"journal sheet", DocumentDates::BookStyle,
         [](DocumentDates& t) {
             const QString file = t.path("journal.xls");
             EXPECT_EQ(WriteJournalSheet(t.book, file, JournalSheetLook{}).error, 0);
             return t.entryDates(FirstColumnTexts(file, 2));
         }},
        {"general journal sheet", DocumentDates::BookStyle,
         [](DocumentDates& t) {
             const QString file = t.path("general.xls");
             std::vector<std::int32_t> lines;
             for (std::int32_t i = 0; i <= t.book.LastLine; ++i)
                 lines.push_back(i);
             EXPECT_EQ(WriteGeneralJournalSheet(t.book, lines, file, NumberChars{}).error, 0);
             return t.entryDates(FirstColumnTexts(file, 3));
         }},
    };
    return all;
}

} // namespace

TEST_F(DocumentDates, EveryWriterWritesDatesThatReadBackAsThemselves)
{
    ASSERT_TRUE(dir.isValid());
    for (const char* system : {"de_DE", "en_US"}) {
        const SystemLocale locale = NamedLocale(system);
        const ScopedLocale installed(locale);
        for (const DateWriter& writer : Writers()) {
            SCOPED_TRACE(testing::Message() << writer.name << " under " << system);
            const std::vector<WrittenDate> written = writer.write(*this);
            ASSERT_FALSE(written.empty());
            for (const WrittenDate& w : written) {
                SCOPED_TRACE(testing::Message() << "written " << w.text.toStdString());
                EXPECT_EQ(IsoOf(ParseEntryDate(w.text, writer.style, locale)), IsoOf(w.date));
            }
        }
    }
}
