// Every writer that puts a date into a document, an export, a sheet, a
// print or an e-mail: each date it writes reads back as the date it stands
// for the way a spreadsheet reads it, which takes a two-digit year as
// 1930..2029 whatever the program's own window (so "31.12.46" is 1946); and
// under systems whose marks, digits or month names the Windows code page
// lacks (ar_EG, fa_IR, ja_JP), no file writes "?" where the book has none.
// The table names each writer's source file, and a check over the sources
// finds every file that calls the document date writer, so that a writer
// added later without a line here fails.

#include "core/Book.h"
#include "core/DateStyle.h"
#include "files/ExcelFile.h"
#include "files/InvoiceContent.h"
#include "files/InvoiceEmail.h"
#include "files/JournalExcelExport.h"
#include "ledger/BalanceSheet.h"
#include "ledger/ComparativeStatement.h"
#include "ledger/TAccountLedger.h"
#include "ledger/TrialBalance.h"
#include "platform/CodePage.h"
#include "platform/RecordingCanvas.h"
#include "reports/BalanceSheetExport.h"
#include "reports/CashFlowDocuments.h"
#include "reports/GeneralJournalPrint.h"
#include "reports/GeneralJournalSheet.h"
#include "reports/IncomeExport.h"
#include "reports/RunningBalanceExport.h"
#include "reports/Statement.h"
#include "reports/StatementPrint.h"
#include "reports/TAccountPrint.h"
#include "reports/TrialBalanceFiles.h"
#include "reports/TrialBalanceSheet.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "support/XlrdReadBack.h"
#include "support/SourceFiles.h"
#include "support/WriterDocuments.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

DateValue DayOf(int year, int month, int day)
{
    return QDateToDate(QDate(year, month, day));
}

QByteArray WrittenFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Month 1..12 of a written month name (long or short, a closing full stop
// ignored) in the locale's language or English; 0 for another word.
int MonthOfName(QString word, const QLocale& names)
{
    if (word.endsWith(QLatin1Char('.')))
        word.chop(1);
    for (const QLocale& l : {names, QLocale(QLocale::English)}) {
        for (int m = 1; m <= 12; ++m) {
            for (const QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat}) {
                QString name = l.monthName(m, f);
                if (name.endsWith(QLatin1Char('.')))
                    name.chop(1);
                if (word.compare(name, Qt::CaseInsensitive) == 0)
                    return m;
            }
        }
    }
    return 0;
}

// The year of a year field as a spreadsheet reads it: two digits are
// 1930..2029, four digits the year itself.
std::optional<int> SpreadsheetYear(const QString& digits)
{
    if (digits.size() == 4)
        return digits.toInt();
    if (digits.size() == 2 || digits.size() == 1) {
        const int y = digits.toInt();
        return y < 30 ? 2000 + y : 1900 + y;
    }
    return std::nullopt;
}

// A date text as a spreadsheet reads it: three numbers in the system's
// order; a day, a month name and a year; or a month and a year alone (the
// first of that month). Nothing when the text is no date.
std::optional<QDate> SpreadsheetDate(const QString& text, DateOrder order, const QLocale& names)
{
    static const QRegularExpression field(QStringLiteral("\\d+|[^\\d\\s/.,-]+\\.?"));
    QStringList numbers;
    int month = 0;
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const QString f = it.next().captured(0);
        if (f.at(0).isDigit())
            numbers << f;
        else if (!(month = MonthOfName(f, names)))
            return std::nullopt;
    }
    QString dayText = QStringLiteral("1"), monthText, yearText;
    if (month != 0 && numbers.size() == 2) {
        (order == DateOrder::YearFirst ? yearText : dayText) = numbers[0];
        (order == DateOrder::YearFirst ? dayText : yearText) = numbers[1];
    } else if (month != 0 && numbers.size() == 1) {
        yearText = numbers[0];
    } else if (month == 0 && numbers.size() == 2) {
        // A month and a year: the year is the four-digit field.
        const bool yearFirst = numbers[0].size() == 4;
        yearText = numbers[yearFirst ? 0 : 1];
        monthText = numbers[yearFirst ? 1 : 0];
    } else if (month == 0 && numbers.size() == 3) {
        // A four-digit first field is a year whatever the order.
        if (numbers[0].size() == 4)
            order = DateOrder::YearFirst;
        const int y = order == DateOrder::YearFirst ? 0 : 2;
        const int m = order == DateOrder::MonthFirst ? 0 : 1;
        const int d = order == DateOrder::DayFirst ? 0 : order == DateOrder::MonthFirst ? 1 : 2;
        yearText = numbers[y], monthText = numbers[m], dayText = numbers[d];
    } else if (month == 0 && numbers.size() == 1 && numbers[0].size() == 4) {
        yearText = numbers[0], monthText = QStringLiteral("1");
    } else {
        return std::nullopt;
    }
    if (month == 0)
        month = monthText.toInt();
    const std::optional<int> year = SpreadsheetYear(yearText);
    const QDate date = year ? QDate(*year, month, dayText.toInt()) : QDate();
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// What a writer wrote: the texts where it wrote dates, the dates it wrote
// them for, and the text of the files it wrote in the code page as a reader
// finds it (none for a print, which draws any character).
struct Written {
    QStringList dateTexts;
    QList<QDate> dates;
    QStringList files;
};

// The dates written in a text: runs of three numbers parted by one of
// ". / -" (the same twice), a month and a four-digit year parted by "/",
// and a day or none, a month name and a year.
QStringList DateTextsIn(const QString& text, const QLocale& names)
{
    QStringList months;
    for (const QLocale& l : {names, QLocale(QLocale::English)})
        for (int m = 1; m <= 12; ++m)
            for (const QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat})
                months << QRegularExpression::escape(l.monthName(m, f));
    const QRegularExpression date(QStringLiteral("(?<![\\d.,/-])\\d{1,4}([./-])\\d{1,2}\\1\\d{1,4}(?![\\d])"
                                                 "|(?<![\\d.,/-])(\\d{1,2}/\\d{4}|\\d{4}/\\d{1,2})(?![\\d./-])"
                                                 "|(?<![\\w])(\\d{1,2} )?(%1) \\d{2,4}(?![\\d])")
                                      .arg(months.join(QLatin1Char('|'))));
    QStringList texts;
    for (auto it = date.globalMatch(text); it.hasNext();)
        texts << it.next().captured(0);
    return texts;
}

// A book of one entry a date, Cash 110 against Sales 400 with fractional
// amounts, in the book's style of two-digit years "dd/mm/yy" (style 1).
class DocumentDates : public ::testing::Test {
public:
    static constexpr int BookStyle = 1;

    void SetUp() override
    {
        book = LedgerChartBook();
        book.Settings.DateStyleIndex = BookStyle;
        book.Settings.TAccountDecimals = 2;
        book.Settings.IncomeDecimals = 2;
        book.Settings.BalanceDecimals = 2;
        book.Settings.AppFontName = QStringLiteral("Arial");
        book.Settings.BusinessName = QStringLiteral("Acme");
        for (std::size_t i = 0; i < dates.size(); ++i) {
            const double amount = 10.0 * double(i + 1) + 0.5;
            firstLines.push_back(AppendEntry(book, QString::number(i + 1), {{DebitLine, 110, amount}, {CreditLine, 400, amount}},
                                             "_", dates[i]));
        }
        ledger = BuildRunningBalance(book, {"Cash", dates.front(), dates.back()});
        tAccount = BuildTAccount(book, {QStringLiteral("Cash"), dates.front(), dates.back()});
        for (std::int32_t i = 0; i <= book.LastLine; ++i)
            allLines.push_back(i);
    }

    // The system installed, and what the windows take from it.
    const SystemLocale& locale() const { return SystemLocale::current(); }
    NumberChars chars() const { return LocaleNumberChars(locale()); }
    StatementOf statement() const { return CashStatement(ledger, chars()); }
    QList<QDate> bookDates() const
    {
        QList<QDate> all;
        for (DateValue d : dates)
            all << DateToQDate(d);
        return all;
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A file written, its dates found in its text.
    // A sheet's text is its cells as a spreadsheet program reads them (its
    // other records hold binary numbers); a text file's is its bytes.
    void file(Written& w, const QString& name) const
    {
        QString text;
        if (name.endsWith(QLatin1String(".xls"))) {
            const XlrdSheet sheet = ReadSheetWithXlrd(name);
            EXPECT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
            text = sheet.cells.join(QLatin1Char('\n'));
        } else {
            text = CodePage::decode(WrittenFileBytes(name));
        }
        EXPECT_FALSE(text.isEmpty()) << name.toStdString();
        w.files << text;
        w.dateTexts << DateTextsIn(text, locale().names);
    }
    void printed(Written& w, const CanvasRecording& r) const
    {
        for (const RecordedText& t : r.texts)
            w.dateTexts << DateTextsIn(t.text, locale().names);
    }
    TrialBalanceDocument trialBalance(DateValue asAt) const
    {
        return TwoRowTrialBalance(QStringLiteral("Acme"), QStringLiteral("Cash"), asAt, chars());
    }

    // 1930 and 2029 end the window a spreadsheet reads two-digit years in;
    // 2030 to 2046 lie inside the program's own window (this year 79 back
    // to 20 ahead) but outside the spreadsheet's.
    const std::vector<DateValue> dates = {DayOf(1930, 1, 1),   DayOf(1946, 1, 15), DayOf(2029, 12, 31),
                                          DayOf(2030, 1, 1),   DayOf(2046, 12, 31), DayOf(2050, 6, 30)};
    Book book;
    std::vector<std::int32_t> firstLines;
    std::vector<std::int32_t> allLines;
    RunningBalanceLedger ledger;
    TAccountLedger tAccount;
    QTemporaryDir dir;
};

struct DateWriter {
    const char* source; // the files under src/ that write the dates, parted by blanks
    const char* name;
    int style;          // the style its dates are read in: 0 the system's order, else the book's
    std::function<Written(DocumentDates&)> write;
};

// Each writer with dates, one line each; a writer of a written-out date
// (a title "as at ...", a period's heading) writes it for each date in turn.
const std::vector<DateWriter>& Writers()
{
    using T = DocumentDates;
    static const std::vector<DateWriter> all = {
        {"reports/RunningBalanceExport.cpp", "running balance .csv", 0, [](T& t) { Written w{{}, t.bookDates(), {}}; EXPECT_EQ(WriteRunningBalanceCsv(t.path("l.csv"), t.book, t.statement(), t.locale()), 0); t.file(w, t.path("l.csv")); return w; }},
        {"reports/RunningBalanceExport.cpp", "running balance .xls", 0, [](T& t) { Written w{{}, t.bookDates(), {}}; EXPECT_EQ(WriteRunningBalanceSheet(t.path("l.xls"), t.book, t.statement(), t.locale()).error, 0); t.file(w, t.path("l.xls")); return w; }},
        {"reports/Statement.cpp", "statement of account page, rows and date of issue", T::BookStyle, [](T& t) { Written w{DateTextsIn(StatementHtml(t.book, t.statement(), t.locale(), t.dates[0]), t.locale().names), t.bookDates(), {}}; return w; }},
        {"reports/StatementPrint.cpp", "statement of account print", T::BookStyle, [](T& t) { Written w{{}, t.bookDates(), {}}; RecordingCanvas c; c.AutoPageBreak = true; DrawStatementDocument(c, t.book, t.statement(), 1.0); t.printed(w, c.recording()); return w; }},
        {"files/InvoiceContent.cpp", "invoice date of issue, printed and e-mailed", 0, [](T& t) { Written w{{}, t.bookDates(), {}}; for (std::int32_t f : t.firstLines) w.dateTexts << DateTextsIn(InvoiceHtml(t.book, f, f + 1, t.locale()), t.locale().names); return w; }},
        {"files/ExcelFileChecks.cpp", "sheet writer's date cells", 0, [](T& t) { Written w{{}, t.bookDates(), {}}; ExcelFile s; EXPECT_EQ(s.CreateFile(t.path("d.xls")), 0); for (std::size_t i = 0; i < t.dates.size(); ++i) EXPECT_EQ(s.WriteValue(ExcelText, 0, 0, 0, std::int32_t(i) + 1, 1, TaggedValue{TaggedType::Date, {}, t.dates[i], 0}), 0); EXPECT_EQ(s.CloseFile(), 0); t.file(w, t.path("d.xls")); return w; }},
        {"files/JournalExcelExport.cpp", "journal sheet", T::BookStyle, [](T& t) { Written w{{}, t.bookDates(), {}}; EXPECT_EQ(WriteJournalSheet(t.book, t.path("j.xls"), JournalSheetLook{}).error, 0); t.file(w, t.path("j.xls")); return w; }},
        {"reports/GeneralJournalSheet.cpp", "general journal sheet", T::BookStyle, [](T& t) { Written w{{}, t.bookDates(), {}}; EXPECT_EQ(WriteGeneralJournalSheet(t.book, t.allLines, t.path("g.xls"), t.chars()).error, 0); t.file(w, t.path("g.xls")); return w; }},
        {"reports/GeneralJournalPrint.cpp", "general journal print", T::BookStyle, [](T& t) { Written w{{}, t.bookDates(), {}}; JournalPrintout p; p.book = &t.book; p.lines = &t.allLines; p.fontName = QStringLiteral("Arial"); p.chars = t.chars(); RecordingCanvas c; DrawJournalDocument(c, p); t.printed(w, c.recording()); return w; }},
        {"reports/TAccountPrint.cpp", "T-account print", T::BookStyle, [](T& t) { Written w{{}, t.bookDates(), {}}; TAccountPrintout p; p.ledger = &t.tAccount; p.fontName = QStringLiteral("Arial"); p.dateStyle = T::BookStyle; p.chars = t.chars(); RecordingCanvas c(CanvasPage{12240, 15840, 11000, 15000}); DrawTAccountDocument(c, p); t.printed(w, c.recording()); return w; }},
        {"reports/TrialBalanceDocument.cpp reports/TrialBalancePage.cpp reports/TrialBalanceSheet.cpp", "trial balance title in .csv .rtf .htm .xls", 0, [](T& t) { Written w{{}, t.bookDates(), {}}; for (DateValue d : t.dates) { StatementCopy last; for (const char* type : {"csv", "rtf", "htm", "xls"}) { const QString p = t.path("t.") + QLatin1String(type); EXPECT_EQ(WriteTrialBalanceFile(p, QLatin1String(type), t.trialBalance(d), last), 0); t.file(w, p); } } return w; }},
        {"reports/IncomeLines.cpp reports/IncomeDocuments.cpp", "income statement period in .rtf .htm .xls", 0, [](T& t) { Written w{{}, t.bookDates(), {}}; const IncomeLines lines = BuildIncomeLines({}); for (DateValue d : t.dates) { QString rtf; for (const char* type : {"rtf", "htm", "xls"}) { const QString p = t.path("i.") + QLatin1String(type); EXPECT_EQ(WriteIncomeFile(p, QLatin1String(type), {t.book, lines, d, d}, rtf), 0); t.file(w, p); } } return w; }},
        {"reports/BalanceSheetLines.cpp reports/BalanceSheetDocuments.cpp", "balance sheet title in .rtf .htm .xls", 0, [](T& t) { Written w{{}, t.bookDates(), {}}; for (DateValue d : t.dates) { const BalanceSheetResult sheet = ComputeBalanceSheet(t.book, {d, false}); QString rtf; for (const char* type : {"rtf", "htm", "xls"}) { const QString p = t.path("b.") + QLatin1String(type); EXPECT_EQ(WriteBalanceSheetFile(p, QLatin1String(type), {&sheet, BalanceLayout::WorkingCapitalLayout, "Acme", 2}, "Arial", rtf), 0); t.file(w, p); } } return w; }},
        {"reports/CashFlowGrid.cpp reports/CashFlowDocuments.cpp", "comparative statement's headings in .csv .htm .xls", 0, [](T& t) {
             // The years of the whole book, and the months from its last but one entry on.
             Written w;
             Book recent = LedgerChartBook();
             for (DateValue d : {t.dates[4], t.dates[5]})
                 AppendEntry(recent, "1", {{DebitLine, 110, 1.5}, {CreditLine, 400, 1.5}}, "_", d);
             for (const PeriodType type : {PeriodType::Yearly, PeriodType::Monthly}) {
                 const CashFlowGrid grid = MakeCashFlowGrid(FormCashFlow(type == PeriodType::Yearly ? t.book : recent, type, Currency::fromInt(-1)),
                                                            type, 2, t.chars(), t.locale().names);
                 // A year heads a column as a four-digit number, which no reader takes for a date.
                 for (int k = grid.firstShown(); k < grid.BoundaryCount() && type == PeriodType::Monthly; ++k) {
                     const QDate heading = PeriodHeadingMonth(grid.statement, k, type);
                     w.dates << QDate(heading.year(), heading.month(), 1);
                 }
                 EXPECT_EQ(WriteCashFlowCsv(t.path("c.csv"), grid), 0);
                 EXPECT_EQ(WriteCashFlowHtml(t.path("c.htm"), CashFlowWebTable(grid, 600)), 0);
                 EXPECT_EQ(WriteCashFlowSheet(t.path("c.xls"), grid, "Arial", "Acme"), 0);
                 for (const char* name : {"c.csv", "c.htm", "c.xls"})
                     t.file(w, t.path(name));
             }
             return w;
         }},
    };
    return all;
}

// The files under src/ that call the document date writer.
QSet<QString> FilesCallingTheDocumentDateWriter()
{
    static const QRegularExpression call(
        QStringLiteral("\\b(FormatDocumentDate|FormatSystemShortDate|FormatDocumentLongDate|documentHeading)\\(|DateUse::Document"));
    QSet<QString> files = SourceFilesMatching(call);
    files.remove(QStringLiteral("core/DateStyle.cpp"));
    return files;
}

} // namespace

// The two tables run together, each writer once per system: its dates read
// back as a spreadsheet reads them, and its files hold no "?" (the book has
// none), also under the systems whose marks the code page lacks.
TEST_F(DocumentDates, EveryWriterWritesDatesASpreadsheetReadsAsThemselvesAndNoQuestionMark)
{
    ASSERT_TRUE(dir.isValid());
    for (const char* system : {"de_DE", "en_US", "ar_EG", "fa_IR", "ja_JP"}) {
        const SystemLocale installed = NamedLocale(system);
        const ScopedLocale scoped(installed);
        for (const DateWriter& writer : Writers()) {
            SCOPED_TRACE(testing::Message() << writer.name << " (" << writer.source << ") under " << system);
            const Written w = writer.write(*this);
            EXPECT_FALSE(w.dateTexts.isEmpty());
            const DateOrder order = writer.style == 0 ? installed.dateOrder() : DateOrder::DayFirst;
            QSet<QDate> read;
            for (const QString& text : w.dateTexts) {
                const std::optional<QDate> date = SpreadsheetDate(text, order, installed.names);
                EXPECT_TRUE(date && w.dates.contains(*date))
                    << "written " << text.toStdString() << ", read " << (date ? date->toString(Qt::ISODate).toStdString() : "no date");
                if (date)
                    read.insert(*date);
            }
            for (const QDate& d : w.dates)
                EXPECT_TRUE(read.contains(d)) << "not written: " << d.toString(Qt::ISODate).toStdString();
            // An RTF file writes a character the code page lacks as "\uN?",
            // the "?" only for readers that know no Unicode.
            static const QRegularExpression rtfUnicode(QStringLiteral("\\\\u-?\\d+\\?"));
            for (QString text : w.files) {
                text.remove(rtfUnicode);
                const qsizetype at = text.indexOf(QLatin1Char('?'));
                EXPECT_LT(at, 0)
                    << "a \"?\" in: " << text.mid(std::max<qsizetype>(0, at - 60), 120).toStdString();
            }
        }
    }
}

TEST(DocumentDateWriters, EveryFileThatWritesDocumentDatesIsInTheTable)
{
    QSet<QString> listed;
    for (const DateWriter& writer : Writers()) {
        for (const QString& file : QString::fromLatin1(writer.source).split(QLatin1Char(' ')))
            listed.insert(file);
    }
    // Writers the table cannot reach from here: the windows' print headings
    // pass the period's dates on to the prints listed above.
    const QSet<QString> headings = {QStringLiteral("views/GeneralJournalCommands.cpp"),
                                    QStringLiteral("views/Running_BalanceCommands.cpp"),
                                    QStringLiteral("views/ReportBuild.cpp")};
    const QSet<QString> found = FilesCallingTheDocumentDateWriter();
    ASSERT_FALSE(found.isEmpty());
    for (const QString& file : found)
        EXPECT_TRUE(listed.contains(file) || headings.contains(file)) << file.toStdString() << " writes dates and has no writer in the table";
    // Documents and sheets never take the screen's date writers.
    static const QRegularExpression screenWriter(QStringLiteral("\\b(FormatEntryDate|FormatLongDate)\\("));
    for (const char* layer : {"reports", "files"}) {
        QDirIterator it(QStringLiteral(NV_SOURCE_DIR "/") + QLatin1String(layer), {QStringLiteral("*.cpp")}, QDir::Files);
        while (it.hasNext()) {
            QFile in(it.next());
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(in.readAll());
            EXPECT_FALSE(screenWriter.match(code).hasMatch() && !in.fileName().endsWith(QLatin1String("JournalPage.cpp"))
                         && !in.fileName().endsWith(QLatin1String("AccountFileFieldReader.cpp")))
                << in.fileName().toStdString() << " writes a date with the screen's writer";
        }
    }
}

TEST_F(DocumentDates, GermanRunningBalanceCsvReadsBackAsTheSameDates)
{
    const ScopedLocale german(NamedLocale("de_DE"));
    Book five = LedgerChartBook();
    const std::vector<QDate> days = {{1946, 1, 15}, {2030, 1, 1}, {2035, 6, 30}, {2046, 12, 31}, {2050, 6, 30}};
    for (std::size_t i = 0; i < days.size(); ++i)
        AppendEntry(five, QString::number(i + 1), {{DebitLine, 110, 1.5}, {CreditLine, 400, 1.5}}, "_", QDateToDate(days[i]));
    const RunningBalanceLedger rows = BuildRunningBalance(five, {"Cash", QDateToDate(days.front()), QDateToDate(days.back())});
    const QString file = path("five.csv");
    ASSERT_EQ(WriteRunningBalanceCsv(file, five, {&rows.rows, rows.LedgerAccount, "Cash", "110", "", "", chars()}, locale()), 0);
    QStringList lines = CodePage::decode(WrittenFileBytes(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    lines.removeFirst(); // the header
    for (std::size_t i = 0; i < days.size(); ++i) {
        const QString text = lines[qsizetype(i)].section(QLatin1Char(','), 0, 0);
        const std::optional<QDate> read = SpreadsheetDate(text, DateOrder::DayFirst, locale().names);
        EXPECT_EQ(read ? read->toString(Qt::ISODate) : QStringLiteral("no date"), days[i].toString(Qt::ISODate))
            << "written " << text.toStdString();
    }
}
