// The documents read back the way their clients read them (read_documents.py
// beside the test binary: Python's csv, html.parser and email, and RTF as a
// word processor shows its text): columns kept apart at any amount, book
// text that keeps every row and column in place, no cell a spreadsheet
// evaluates, and every document of one hostile book carrying every value.

#include "core/Book.h"
#include "core/Lookups.h"
#include "files/InvoiceEmail.h"
#include "shell/EmailDraft.h"
#include "core/MarkupEscapes.h"
#include "core/SpreadsheetCells.h"
#include "ledger/ChartText.h"
#include "ledger/RunningBalanceLedger.h"
#include "ledger/TrialBalance.h"
#include "platform/RecordingCanvas.h"
#include "reports/BalanceSheetDocuments.h"
#include "reports/CashFlowDocuments.h"
#include "reports/ChartCopy.h"
#include "reports/GeneralJournalPrint.h"
#include "reports/IncomeDocuments.h"
#include "reports/RunningBalanceExport.h"
#include "reports/Statement.h"
#include "reports/TAccountPrint.h"
#include "reports/TrialBalanceCopy.h"
#include "reports/TrialBalancePage.h"
#include "statements/BalanceSheetFixtures.h"
#include "statements/CashFlowDrawing.h"
#include "statements/CashFlowFixtures.h"
#include "statements/IncomeDrawing.h"
#include "statements/IncomeFixtures.h"
#include "statements/TrialBalanceDrawing.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// What the client found in the document.
QJsonObject ReadBackAs(const char* kind, const QByteArray& bytes)
{
    // Writes the document to a temporary file, lets the Python reader parse it as the given kind
    // and returns the JSON object it prints. On a failure the test is marked failed and an empty
    // object comes back, so a later check that expects an empty list cannot hide the failure.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return {};
    }
    // Closing flushes the bytes to disk before the other process reads them.
    file.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QCoreApplication::applicationDirPath() + QStringLiteral("/read_documents.py"),
                  QString::fromLatin1(kind), path});
    // Three things count as a failed reading: the interpreter does not start, it does not finish
    // within 60 seconds, or it ends with a nonzero exit code. Its error output goes into the
    // failure text.
    if (!python.waitForStarted() || !python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "the read-back needs Debian's python3: " << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QJsonObject ReadBackText(const char* kind, const QString& text)
{
    // The reader is handed bytes, so text documents are passed as UTF-8; e-mail drafts are already
    // bytes and go to ReadBackAs directly.
    return ReadBackAs(kind, text.toUtf8());
}

QList<QStringList> RowsOf(const QJsonObject& read)
{
    // Rows may differ in length; cells are kept as read, empty ones included, so a test can tell
    // in which column a value stands.
    QList<QStringList> rows;
    for (const QJsonValue& row : read[QStringLiteral("rows")].toArray())
        rows.append(row.toVariant().toStringList());
    return rows;
}

QStringList ListOf(const QJsonObject& read, const char* key)
{
    // A key that is absent gives an empty list, the same as a key with nothing in it.
    return read[QLatin1String(key)].toVariant().toStringList();
}

// A character a spreadsheet may pass over before the formula.
bool SheetBlankChar(QChar c)
{
    // isSpace covers the no-break space and the usual line breaks, and the control category takes
    // in the other unprintable characters.
    return c.isSpace() || c.category() == QChar::Other_Control;
}

// A text cell as a spreadsheet shows it: without the apostrophe that kept it
// text (before a formula, or before the white space in front of one).
QString Shown(const QString& cell)
{
    // An apostrophe standing alone marks nothing and is kept as text.
    if (cell.size() < 2 || cell.front() != QLatin1Char('\''))
        return cell;
    qsizetype shown = 1;
    // The scan stops at a TAB or carriage return even though both are blank, because either of
    // them counts as the start of a formula in the test below.
    while (shown < cell.size() && SheetBlankChar(cell.at(shown)) && cell.at(shown) != QLatin1Char('\t')
           && cell.at(shown) != QLatin1Char('\r'))
        ++shown;
    // The apostrophe goes only if a formula character follows it directly or after blanks: '=1+1
    // becomes =1+1, while 'tis stays whole. An apostrophe before a long number stays too, so tests
    // on such figures expect it in the cell.
    return shown < cell.size() && QStringLiteral("=+-@\t\r").contains(cell.at(shown)) ? cell.mid(1) : cell;
}

// Book text as a line-based document holds it: on one line, TABs as blanks.
QString OneLineCell(const QString& text)
{
    // A line break or TAB inside a name would start a new row or column, so Tab\there is expected
    // as Tab here.
    QString line = OnOneLine(text);
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return line;
}

// The start of an RTF line that a name begins, cut to its column: the name
// on one line, marked as text where a spreadsheet that pastes the line
// would evaluate it or read it as another number.
QString RtfColumn(const QString& name, int width)
{
    const QString cell = OneLineCell(name);
    const bool marked = ReadAsFormula(cell) || ReadAsInexactNumber(cell);
    // The mark is added before the cut and uses up one place of the width. For a width of 32, a
    // marked name keeps at most 31 of its own characters.
    return ((marked ? QStringLiteral("'") : QString()) + cell).left(width);
}

// Names that break documents which take book text as it is.
const QStringList& HostileNames()
{
    // The order matters: a name's position gives its folio, 400 and up in the book and 100 and up
    // in the trial balance. The 17 names end at folio 416, well below the 900 used for the huge
    // amounts.
    static const QStringList names = {
        QStringLiteral("Quote \"q\", comma"),
        QStringLiteral("Tab\there"),
        QStringLiteral("Drawings\r\nwith CRLF"),
        QStringLiteral("<b>bold</b> & <i>"),
        QStringLiteral("{\\rtf1 braces} \\par"),
        QStringLiteral("=1+1"),
        QStringLiteral("+SUM(A1:A2)"),
        QStringLiteral("-2+3"),
        QStringLiteral("@cmd"),
        QStringLiteral("=HYPERLINK(\"http://example.invalid\",\"x\")"),
        // White space a page collapses before the formula.
        QStringLiteral("\n=1+1"),
        QStringLiteral("\f=HYPERLINK(\"http://example.invalid\",\"ff\")"),
        QStringLiteral("\v+SUM(A1:A2)"),
        QStringLiteral("\r\n\u00A0@cmd"),
        QString::fromUtf8("Caf\u00e9 \u20ac \u4e2d\u6587 \U0001F600"),
        QString(255, QLatin1Char('N')),
        QString(300, QLatin1Char('M')),
    };
    return names;
}

// A business name behind a line feed, a form feed and a vertical tab, as a
// received book file may hold it.
const QString HostileBusinessName = QStringLiteral("\n\f\v=HYPERLINK(\"http://example.invalid\",\"Acme\")");

// The limit is 922,337,203,685,477.5807. This figure is long but has a single significant digit,
// so a number cell keeps it exactly and the tests expect it without an apostrophe.
constexpr double HugeAmount = 900000000000000.0; // 900 trillion: near the largest amount a book holds
const QString HugeText = QStringLiteral("900,000,000,000,000.00");

TrialBalanceDocument TrialBalanceOf(std::vector<TrialBalanceRow> rows)
{
    TrialBalanceDocument d;
    d.businessName = QStringLiteral("Acme");
    d.fontName = QStringLiteral("Arial");
    d.asAtDate = Day(2024, 3, 5);
    d.decimals = 2;
    d.rows = std::move(rows);
    // The totals are summed from d.rows, since the parameter has been moved from by now. They
    // therefore agree with the rows whatever a test passes in.
    const TrialBalanceTotals totals = SumTrialBalance(d.rows);
    d.debitTotal = totals.debit;
    d.creditTotal = totals.credit;
    return d;
}

// Every hostile name, debit and credit in turn, and a huge balance on each side.
TrialBalanceDocument HostileTrialBalance()
{
    std::vector<TrialBalanceRow> rows;
    int folio = 100;
    for (const QString& name : HostileNames()) {
        // Even folios become debits and odd ones credits, so the names from 100 to 116 give nine
        // debits and eight credits. The sign is taken before folio is advanced in the next
        // statement.
        const double sign = folio % 2 == 0 ? 1 : -1;
        rows.push_back({Currency::fromInt(folio++), name, Currency::fromDouble(sign * 1234.5)});
    }
    rows.push_back({Currency::fromInt(900), QStringLiteral("Huge debit"), Currency::fromDouble(HugeAmount)});
    rows.push_back({Currency::fromInt(901), QStringLiteral("Huge credit"), Currency::fromDouble(-HugeAmount)});
    TrialBalanceDocument d = TrialBalanceOf(std::move(rows));
    d.businessName = HostileBusinessName;
    return d;
}

// Cash against a revenue account for every hostile name, and a huge sale.
Book HostileBook()
{
    // Each hostile name is a revenue account that earned 1,234.50 on 10 January 2024, and the
    // account Huge earned 900 trillion on the 20th. Cash takes the other side of it all,
    // 900,000,000,020,986.50, which is still within the range of an amount.
    BookBuilder builder;
    builder.account(110, QStringLiteral("Cash"));
    for (int i = 0; i < HostileNames().size(); ++i)
        builder.account(400 + i, HostileNames()[i], AccountType::Revenue);
    builder.account(900, QStringLiteral("Huge"), AccountType::Revenue);
    for (int i = 0; i < HostileNames().size(); ++i)
        builder.entry(QString::number(i + 1), Day(2024, 1, 10), {Dr(110, 1234.5), Cr(400 + i, 1234.5)});
    builder.entry(QStringLiteral("99"), Day(2024, 1, 20), {Dr(110, HugeAmount), Cr(900, HugeAmount)});
    Book book = builder.build();
    // The business name is hostile as well, so headings are put to the same test as account rows.
    book.Settings.BusinessName = HostileBusinessName;
    book.Settings.AppFontName = QStringLiteral("Arial");
    book.Settings.TrialDecimals = 2;
    book.Settings.IncomeDecimals = 2;
    book.Settings.TAccountDecimals = 2;
    book.Settings.JournalDecimals = 2;
    return book;
}

// Texts of one printed line that run into each other, as "left | right".
QStringList Overlapping(const CanvasRecording& recording)
{
    // This canvas is never drawn on; it measures each text in the font it was recorded with, as
    // the width depends on that font.
    RecordingCanvas measure;
    struct Placed {
        int page;
        double y, left, right;
        QString text;
    };
    QList<Placed> placed;
    for (const RecordedText& t : recording.texts) {
        // Blank texts show nothing on paper, so running into one is no overlap.
        if (t.text.trimmed().isEmpty())
            continue;
        measure.Font = t.font;
        placed.append({t.page, t.y, t.x, t.x + measure.TextWidth(t.text), t.text});
    }
    QStringList overlaps;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            // Two texts share a line when their heights differ by less than 1. The comparisons are
            // strict, so texts that merely touch, one ending at 100 and the next starting there,
            // do not count.
            if (a.page == b.page && std::abs(a.y - b.y) < 1 && a.left < b.right && b.left < a.right)
                overlaps << a.text.left(30) + QStringLiteral(" | ") + b.text.left(30);
        }
    }
    return overlaps;
}

} // namespace

TEST(DocumentReadBack, TrialBalanceRtfKeepsABlankBetweenItsColumnsAtAnyAmount)
{
    // The name is 40 characters long and its first 32 end exactly with Services. The column is
    // thus full to its last place, the case in which a name and its amount would run together.
    const QString name40 = QStringLiteral("Consulting and Advisory Services Revenue");
    const TrialBalanceDocument d = TrialBalanceOf({{Currency::fromInt(110), QStringLiteral("Cash"), Currency::fromDouble(35802467.91)},
                                                   {Currency::fromInt(120), name40, Currency::fromDouble(1000000)},
                                                   {Currency::fromInt(300), QStringLiteral("Capital"), Currency::fromDouble(-36802467.91)}});
    const QStringList lines = ListOf(ReadBackText("rtf", TrialBalanceCopy(d).rtf), "lines");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
        // simplified() shrinks the padding to one blank, so the match succeeds only if at least
        // one blank separates the cut name from the amount.
        return l.startsWith(name40.left(32)) && l.simplified() == name40.left(32) + QStringLiteral(" 1,000,000.00");
    })) << lines.join('\n').toStdString();
    const auto totals = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("TOTALS"); });
    ASSERT_NE(totals, lines.end());
    // 35,802,467.91 + 1,000,000.00 = 36,802,467.91 in debit, equal to the one credit, so the same
    // figure stands twice and must read as two words.
    EXPECT_EQ(totals->simplified(), QStringLiteral("TOTALS 36,802,467.91 36,802,467.91"));

    // The largest figures a book holds: each amount still its own word.
    const TrialBalanceDocument hostile = HostileTrialBalance();
    const QStringList hostileLines = ListOf(ReadBackText("rtf", TrialBalanceCopy(hostile).rtf), "lines");
    for (const TrialBalanceRow& row : hostile.rows) {
        const QString amount = TrialBalanceAmountText(row.balance, 2, NumberChars{});
        const QString start = RtfColumn(row.name, 32);
        // A line is found by its name column at the start and its amount at the end, which holds
        // for debits and credits alike. The check that follows looks at the one character before
        // the amount.
        const auto line = std::find_if(hostileLines.begin(), hostileLines.end(),
                                       [&](const QString& l) { return l.startsWith(start) && l.endsWith(amount); });
        ASSERT_NE(line, hostileLines.end()) << row.name.left(40).toStdString();
        EXPECT_EQ(line->at(line->size() - amount.size() - 1), QLatin1Char(' ')) << line->toStdString();
    }
}

TEST(DocumentReadBack, DrawnTrialBalanceKeepsNamesAndFiguresApart)
{
    // Cash carries the huge debit, and an account with 300 wide letters for a name carries 5.
    // Sales is credited with both, which makes 900,000,000,000,005.00.
    Book book = BookBuilder()
                    .account(110, "Cash")
                    .account(120, QString(300, QLatin1Char('W')))
                    .account(400, "Sales", AccountType::Revenue)
                    .entry("1", Day(2024, 1, 5), {Dr(110, HugeAmount), Cr(400, HugeAmount)})
                    .entry("2", Day(2024, 1, 5), {Dr(120, 5), Cr(400, 5)})
                    .build();
    book.Settings.BusinessName = QStringLiteral("Acme");
    book.Settings.TrialDecimals = 2;
    TrialBalanceQuery query;
    query.asAt = Day(2024, 1, 5);
    const TrialBalance statement = ComputeTrialBalance(book, query);
    // The window and the paper layout are drawn on separate canvases, so overlaps and counts of
    // one do not mix with the other.
    for (const bool window : {true, false}) {
        SCOPED_TRACE(window ? "window" : "paper");
        RecordingCanvas canvas;
        TrialBalanceLayout layout;
        layout.onWindow = window;
        PrintTrialBalance(canvas, book, statement, layout, NumberChars{QLatin1Char('.'), QLatin1Char(',')});
        const CanvasRecording& r = canvas.recording();
        EXPECT_EQ(Overlapping(r), QStringList());
        EXPECT_EQ(r.textsInOrder().count(HugeText), 1);                               // Cash
        EXPECT_EQ(r.textsInOrder().count(QStringLiteral("900,000,000,000,005.00")), 3); // Sales and the two totals
        // No single drawn text may hold all 300 letters; the name has to be shortened to stay off
        // the figures.
        for (const RecordedText& t : r.texts)
            EXPECT_FALSE(t.text.contains(QString(300, QLatin1Char('W')))) << "the long name clipped";
    }
}

TEST(DocumentReadBack, PrintedStatementsKeepLongNamesOffTheirAmounts)
{
    // The income statement: a 300-character revenue name over the largest amount.
    const Book book = HostileBook();
    // Two revenue lines, the huge amount and 10, add up to the 900,000,000,000,010.00 looked for
    // below. A total that lost the small amount to rounding would fail.
    IncomeHeld held;
    held.revenue.names = {QString(300, QLatin1Char('R')), QStringLiteral("Sales")};
    held.revenue.amounts = {Currency::fromDouble(HugeAmount), Currency::fromDouble(10)};
    IncomeDrawn drawn;
    RecordingCanvas income;
    PrintIncomeSheet(income, book, held.lines(), QStringLiteral("1 January 2024 To 31 January 2024"), {false, 1.0}, drawn);
    EXPECT_EQ(Overlapping(income.recording()), QStringList());
    EXPECT_TRUE(income.recording().textsInOrder().contains(QStringLiteral("900,000,000,000,010.00")));
    for (const RecordedText& t : income.recording().texts) {
        RecordingCanvas measure;
        measure.Font = t.font;
        // The right edge of each text, measured in its own font, must lie on the page; the 1
        // allows for rounding in the measuring.
        EXPECT_LE(t.x + measure.TextWidth(t.text), income.ScaleWidth() + 1) << t.text.left(30).toStdString();
    }

    // The general journal and the T-account of the hostile book.
    std::vector<std::int32_t> lines;
    // The journal takes the numbers of the lines to print, counted from 1 up to and including
    // LastLine, so the whole book is printed.
    for (std::int32_t i = 1; i <= book.LastLine; ++i)
        lines.push_back(i);
    RecordingCanvas journal;
    DrawJournalDocument(
        journal, {&book, &lines, QStringLiteral("Acme"), "01/01/2024", "31/01/2024", "Arial", 0, 1.0, NumberChars{}});
    EXPECT_EQ(Overlapping(journal.recording()), QStringList());

    const TAccountLedger ledger = BuildTAccount(book, {QStringLiteral("Cash"), Day(2024, 1, 1), Day(2024, 1, 31)});
    TAccountPrintout t;
    // The printout holds a pointer to the ledger, which therefore has to live until the drawing is
    // done.
    t.ledger = &ledger;
    t.businessName = QStringLiteral("Acme");
    t.accountName = QStringLiteral("Cash");
    t.fontName = QStringLiteral("Arial");
    RecordingCanvas account;
    DrawTAccountDocument(account, t);
    EXPECT_EQ(Overlapping(account.recording()), QStringList());
}

TEST(DocumentReadBack, ComparativePrintoutWithALongNameCarriesItsAmountsOnEveryPage)
{
    const QString name100 = QString(100, QLatin1Char('L'));
    Book book = BookBuilder()
                    .account(110, "Cash")
                    .account(400, name100, AccountType::Revenue)
                    .entry("1", Day(2014, 3, 10), {Dr(110, 100), Cr(400, 100)})
                    .entry("2", Day(2014, 7, 10), {Dr(110, 50), Cr(400, 50)})
                    .build();
    const CashFlowGrid grid = GridOf(book);
    RecordingCanvas printer;
    CashFlowLayout layout;
    // The label width has to be measured in bold 9 point; another font would give a column that
    // does not fit the 100-letter name. The added 1650 is room beyond the text itself.
    printer.Font.Bold = true;
    printer.Font.Size = 9;
    layout.LabelWidth = printer.TextWidth(name100) + 1650; // as the window measures it
    ASSERT_TRUE(PrintCashFlowGrid(printer, grid, layout, 0));
    const CanvasRecording& r = printer.recording();
    // Pages are numbered from 1. The counts start afresh on each, so a page that carries labels
    // without amounts or headings is caught even when the other pages are complete.
    for (int page = 1; page <= r.pages; ++page) {
        SCOPED_TRACE(page);
        int amounts = 0, headings = 0;
        for (const RecordedText& t : r.texts) {
            if (t.page != page)
                continue;
            // March brings 100 and July 50, so 100.00, 50.00 and their sum 150.00 are the figures
            // that show a page has amounts. Each comparison adds 1 or 0 to the count.
            amounts += t.text == QStringLiteral("100.00") || t.text == QStringLiteral("50.00") || t.text == QStringLiteral("150.00");
            // Headings are recognised by their grey colour and not by their wording.
            headings += t.colour == QColor(0x80, 0x80, 0x80);
            RecordingCanvas measure;
            measure.Font = t.font;
            EXPECT_LE(t.x + measure.TextWidth(t.text), printer.ScaleWidth() + 1) << t.text.left(30).toStdString();
        }
        EXPECT_GT(amounts, 0);
        EXPECT_GT(headings, 0);
    }
    EXPECT_EQ(Overlapping(r), QStringList());
}

TEST(DocumentReadBack, TabSeparatedDocumentsKeepEveryNameInItsRowAndColumn)
{
    const TrialBalanceDocument d = HostileTrialBalance();
    const QList<QStringList> rows = RowsOf(ReadBackText("tab", TrialBalanceCopy(d).text));
    // There are two rows more than accounts. Accounts are looked up from row 0 on, so the extra
    // rows stand after them; a line break left in a name would raise the count.
    ASSERT_EQ(rows.size(), qsizetype(d.rows.size()) + 2);
    for (std::size_t i = 0; i < d.rows.size(); ++i) {
        const TrialBalanceRow& row = d.rows[i];
        const QString amount = TrialBalanceAmountText(row.balance, 2, NumberChars{});
        // A debit stands in the second cell. A credit leaves that cell empty and stands in the
        // third, so an amount that slips by one column is noticed.
        const QStringList expected = row.balance > Currency() ? QStringList{OneLineCell(row.name), amount}
                                                              : QStringList{OneLineCell(row.name), QString(), amount};
        QStringList found = rows[qsizetype(i)];
        // The apostrophe is taken off the name cell alone; the amounts must match exactly as they
        // stand.
        if (!found.isEmpty())
            found[0] = Shown(found[0]);
        EXPECT_EQ(found, expected);
    }

    // The chart's Copy All, as text and as RTF: three cells a row.
    const Book book = HostileBook();
    const AccountTypeCaptions captions = LoadAccountTypeCaptions();
    const QList<QStringList> chartRows = RowsOf(ReadBackText("tab", ChartCopyText(book, captions, QLatin1Char('.'))));
    const QStringList chartRtf = ListOf(ReadBackText("rtf", ChartCopyRtf(book, captions, QLatin1Char('.'))), "lines");
    for (int i = 0; i < HostileNames().size(); ++i) {
        const QString folio = QString::number(400 + i);
        // value(0) yields an empty string for a row without cells, so the search passes over blank
        // rows.
        const auto row = std::find_if(chartRows.begin(), chartRows.end(), [&](const QStringList& r) { return r.value(0) == folio; });
        ASSERT_NE(row, chartRows.end());
        ASSERT_EQ(row->size(), 3);
        EXPECT_EQ(Shown(row->at(1)), OneLineCell(HostileNames()[i]));
        const auto line = std::find_if(chartRtf.begin(), chartRtf.end(), [&](const QString& l) { return l.startsWith(folio + '\t'); });
        ASSERT_NE(line, chartRtf.end());
        // Three cells mean two TABs on the line; the TAB inside one of the hostile names would
        // make it four if it were copied as it is.
        EXPECT_EQ(line->split('\t').size(), 3);
        EXPECT_EQ(Shown(line->split('\t').at(1)), OneLineCell(HostileNames()[i]));
    }
}

TEST(DocumentReadBack, SpreadsheetsFindNoFormulaInTheExports)
{
    const Book book = HostileBook();
    const TrialBalanceDocument d = HostileTrialBalance();
    EXPECT_EQ(ListOf(ReadBackText("tab", TrialBalanceCopy(d).text), "formulas"), QStringList());
    // The comparative statement is checked in both its text forms, as CSV and as tab-separated
    // text, since each has its own rules for separators and quotes.
    const CashFlowGrid grid = GridOf(book);
    EXPECT_EQ(ListOf(ReadBackText("csv", CashFlowCsv(grid)), "formulas"), QStringList());
    EXPECT_EQ(ListOf(ReadBackText("tab", CashFlowPtable(grid)), "formulas"), QStringList());
    const RunningBalanceLedger ledger = BuildRunningBalance(book, {QStringLiteral("Cash"), Day(2024, 1, 1), Day(2024, 1, 31)});
    const StatementOf s{&ledger.rows, Currency::fromInt(110), QStringLiteral("Cash"), "110",
                        "01/01/2024", "31/01/2024",           NumberChars{}};
    EXPECT_EQ(ListOf(ReadBackText("csv", RunningBalanceCsv(book, s, DayFirstLocale())), "formulas"), QStringList());

    // The pages: the cells that would read as formulas are marked as text.
    const QString pages[] = {WebTable(d), CashFlowWebTable(grid, 800),
                             StatementHtml(book, s, DayFirstLocale(), Day(2024, 2, 1))};
    for (const QString& page : pages) {
        const QJsonObject read = ReadBackText("html", page);
        EXPECT_EQ(ListOf(read, "formulas"), QStringList());
        // An empty formula list could also come from a page that lost its names, so marked cells
        // are required as well. Five names begin directly with =, +, - or @, and others have
        // blanks in front of such a character.
        EXPECT_GE(ListOf(read, "marked").size(), 5);
    }
}

TEST(DocumentReadBack, EveryDocumentOfAHostileBookCarriesEveryValue)
{
    const Book book = HostileBook();
    const TrialBalanceDocument d = HostileTrialBalance();

    // The trial balance page and its e-mail draft: every name as typed.
    const QString page = WebTable(d);
    const QJsonObject pageRead = ReadBackText("html", page);
    // The rows are flattened into one list, because this part asks whether a value is on the page
    // and not where.
    QStringList cells;
    for (const QStringList& row : RowsOf(pageRead))
        cells += row;
    // Unlike the tab-separated text, the page has to give back line breaks and TABs of a name
    // unchanged.
    for (const QString& name : HostileNames())
        EXPECT_TRUE(cells.contains(name)) << name.left(40).toStdString();
    // The figure is accepted with or without bold tags around it.
    EXPECT_TRUE(cells.contains(QStringLiteral("<b>") + HugeText + QStringLiteral("</b>")) || cells.contains(HugeText));
    const QJsonObject mail = ReadBackAs("eml", EmailDraftContent(QStringLiteral("Acme, Trial Balance"), page, QStringLiteral("x")));
    // Mail standards allow at most 998 characters on a line without its line ending, so long page
    // lines have to be folded or encoded in the draft.
    EXPECT_LE(mail[QStringLiteral("longest")].toInt(), 998);
    // Carriage returns are removed on both sides, as line endings may change on the way through
    // the mail. The body is expected to end with one line feed more than the page.
    EXPECT_EQ(mail[QStringLiteral("body")].toString().remove('\r'), QString(page + QStringLiteral("\n")).remove('\r'));

    // The income statement's copy, text and page.
    IncomeHeld held;
    for (const QString& name : HostileNames()) {
        held.revenue.names.push_back(name);
        held.revenue.amounts.push_back(Currency::fromDouble(1234.5));
    }
    held.revenue.names.push_back(QStringLiteral("Huge"));
    held.revenue.amounts.push_back(Currency::fromDouble(HugeAmount));
    const IncomeLines incomeLines = held.lines();
    const QStringList incomeRtf = ListOf(ReadBackText("rtf", IncomeStatementRtf(book, incomeLines, Day(2024, 1, 31))), "lines");
    const QList<QStringList> incomeText = RowsOf(ReadBackText("tab", IncomeStatementText(incomeLines, 2)));
    QStringList incomeCells;
    for (const QStringList& row : RowsOf(ReadBackText("html", IncomeWebTable(book, incomeLines, Day(2024, 1, 1), Day(2024, 1, 31)))))
        incomeCells += row;
    for (const QString& name : HostileNames()) {
        SCOPED_TRACE(name.left(40).toStdString());
        EXPECT_TRUE(std::any_of(incomeRtf.begin(), incomeRtf.end(), [&](const QString& l) {
            // The whole line is compared: 32 places for the name, padded with blanks if it is
            // shorter, then the amount set to the right in 12 places. One character too many in
            // the name would shift the figure.
            return l == RtfColumn(name, 32).leftJustified(32) + QStringLiteral("    1,234.50");
        }));
        EXPECT_TRUE(std::any_of(incomeText.begin(), incomeText.end(), [&](const QStringList& r) {
            // The row must have exactly two cells, so a TAB surviving in a name fails here even if
            // the amount is right.
            return r.size() == 2 && Shown(r[0]) == OneLineCell(name) && r[1] == QStringLiteral("1,234.50");
        }));
        EXPECT_TRUE(incomeCells.contains(name));
    }

    // The balance sheet's copy and page.
    BalanceSheetResult sheet = MakeSheet({{{"Cash", 1}}, {}, {}, {}, {}});
    for (const QString& name : HostileNames())
        sheet.CurrentAssetItems.push_back({name, Currency::fromDouble(1234.5), {}});
    // The count is kept apart from the list and has to be brought up to date after the names are
    // added.
    sheet.CurrentAssetCount = std::int32_t(sheet.CurrentAssetItems.size());
    const BalanceDocumentInput input{&sheet, BalanceLayout::WorkingCapitalLayout, QStringLiteral("Acme"), 2};
    const StatementCopy balanceCopy = BalanceSheetCopy(input);
    const QList<QStringList> balanceText = RowsOf(ReadBackText("tab", balanceCopy.text));
    const QStringList balanceRtf = ListOf(ReadBackText("rtf", balanceCopy.rtf), "lines");
    QStringList balanceCells;
    for (const QStringList& row : RowsOf(ReadBackText("html", BalanceSheetPage(input))))
        balanceCells += row;
    for (const QString& name : HostileNames()) {
        SCOPED_TRACE(name.left(40).toStdString());
        EXPECT_TRUE(std::any_of(balanceText.begin(), balanceText.end(), [&](const QStringList& r) {
            return r.size() == 2 && Shown(r[0]) == OneLineCell(name) && r[1] == QStringLiteral("1,234.50");
        }));
        // The balance sheet gives names 30 places where the income statement gives 32, so the cut
        // and the padding use 30.
        EXPECT_TRUE(balanceRtf.contains(RtfColumn(name, 30).leftJustified(30) + QStringLiteral("    1,234.50")));
        EXPECT_TRUE(balanceCells.contains(name));
    }

    // The comparative statement's CSV (every name whole, quotes and line
    // breaks included), its grid text and its page.
    const CashFlowGrid grid = GridOf(book);
    const QList<QStringList> csv = RowsOf(ReadBackText("csv", CashFlowCsv(grid)));
    const QList<QStringList> ptable = RowsOf(ReadBackText("tab", CashFlowPtable(grid)));
    QStringList gridCells;
    for (const QStringList& row : RowsOf(ReadBackText("html", CashFlowWebTable(grid, 800))))
        gridCells += row;
    // Row 2 is the heading, after the title and an empty row. The book covers January 2024 alone,
    // so it has three cells: the empty label, the month and Total.
    const qsizetype columns = ptable.value(2).size(); // the heading row: a label cell, the periods and Total
    for (const QString& name : HostileNames()) {
        SCOPED_TRACE(name.left(40).toStdString());
        EXPECT_TRUE(std::any_of(csv.begin(), csv.end(), [&](const QStringList& r) {
            // Quoted CSV fields can hold line breaks, so the name is compared as typed and not in
            // its one-line form.
            return !r.isEmpty() && Shown(r[0]) == name && r.contains(QStringLiteral("1,234.50"));
        }));
        EXPECT_TRUE(std::any_of(ptable.begin(), ptable.end(), [&](const QStringList& r) {
            // Account rows end with a TAB after the total, which reads as one more empty cell:
            // four cells here against three in the heading. A TAB left in a name would make it
            // five.
            return !r.isEmpty() && Shown(r[0]) == OneLineCell(name) && r.size() == columns + 1;
        }));
        // The page indents account names by two no-break spaces, which become part of the cell
        // text.
        EXPECT_TRUE(gridCells.contains(QString(2, QChar(0xA0)) + name));
    }
    EXPECT_TRUE(std::any_of(csv.begin(), csv.end(), [](const QStringList& r) { return r.contains(HugeText); }));

    // The running balance's CSV and statement page.
    const RunningBalanceLedger ledger = BuildRunningBalance(book, {QStringLiteral("Cash"), Day(2024, 1, 1), Day(2024, 1, 31)});
    const StatementOf s{&ledger.rows, Currency::fromInt(110), QStringLiteral("Cash"), "110",
                        "01/01/2024", "31/01/2024",           NumberChars{}};
    const QList<QStringList> running = RowsOf(ReadBackText("csv", RunningBalanceCsv(book, s, DayFirstLocale())));
    QStringList statementCells;
    for (const QStringList& row : RowsOf(ReadBackText("html", StatementHtml(book, s, DayFirstLocale(), Day(2024, 2, 1)))))
        statementCells += row;
    for (const QString& name : HostileNames()) {
        SCOPED_TRACE(name.left(40).toStdString());
        EXPECT_TRUE(std::any_of(running.begin(), running.end(), [&](const QStringList& r) {
            // This CSV has six cells a row, with the name in the third and the amount in the
            // fourth. Amounts are written as bare numbers, 1234.5 with neither grouping nor a
            // padded second decimal.
            return r.size() == 6 && Shown(r[2]) == name && r[3] == QStringLiteral("1234.5");
        }));
        EXPECT_TRUE(statementCells.contains(name));
    }
    // value(3) gives an empty string for rows with fewer cells, so short rows do no harm to the
    // search.
    EXPECT_TRUE(std::any_of(running.begin(), running.end(), [](const QStringList& r) { return r.value(3) == QStringLiteral("900000000000000"); }));
}

namespace {

// Every text a spreadsheet imports from the page as a cell: the table cells
// and the lines outside the tables.
QStringList PageTexts(const QJsonObject& read)
{
    // The two sources are joined because some headings stand in a table and others above it, and
    // the tests need not know which.
    QStringList texts = ListOf(read, "lines");
    for (const QStringList& row : RowsOf(read))
        texts += row;
    return texts;
}

} // namespace

TEST(DocumentReadBack, EveryLineOfEveryPageIsTakenAsTextHeadingsIncluded)
{
    // The list mixes formulas, a 20-digit number that a number cell would round, and formulas
    // behind white space that a browser drops when it shows the page.
    const QString hostile[] = {
        QStringLiteral("=1+1"),       QStringLiteral("=HYPERLINK(\"http://evil.example/\";\"click\")&T"),
        QStringLiteral("+SUM(A1:A2)"), QStringLiteral("-2+3"),
        QStringLiteral("@cmd"),       QStringLiteral("12345678901234567890"),
        // Behind the white space a page collapses.
        QStringLiteral("\n=1+1"),     QStringLiteral("\f=HYPERLINK(\"http://evil.example/\";\"click\")"),
        QStringLiteral("\v@cmd"),     QStringLiteral("\n\u00A0-2+3"),
    };
    for (const QString& text : hostile) {
        SCOPED_TRACE(text.toStdString());
        // The business, its address, the client's account and address all named so.
        Book book = HostileBook();
        book.Settings.BusinessName = text;
        // The second address line is harmless, so the hostile text has to be dealt with as a line
        // of its own within a longer address.
        book.Settings.BusinessAddress = text + QStringLiteral("\r\nHigh Street");
        // Name and address of an account are found at the same slot of separate lists, so the slot
        // is looked up once by folio. The name is no use as a key here because it is about to
        // change.
        const auto cash = std::size_t(AccountSlotByFolio(book, Currency::fromInt(110)));
        book.AccName[cash] = text;
        book.AccAddress[cash] = text + QStringLiteral("\r\nTown");
        book.AccName[std::size_t(AccountSlotByFolio(book, Currency::fromInt(400)))] = text;
        // The ledger is asked for by the new name, so the accounts must have been renamed before
        // this call.
        const RunningBalanceLedger ledger = BuildRunningBalance(book, {text, Day(2024, 1, 1), Day(2024, 1, 31)});
        const StatementOf s{&ledger.rows, Currency::fromInt(110), text, "110", "01/01/2024", "31/01/2024", NumberChars{}};
        TrialBalanceDocument trial = HostileTrialBalance();
        trial.businessName = text;
        IncomeHeld held;
        held.revenue.names = {QStringLiteral("Sales")};
        held.revenue.amounts = {Currency::fromDouble(10)};
        const BalanceSheetResult sheet = MakeSheet({{{"Cash", 1}}, {}, {}, {}, {}});
        CashFlowGrid grid = GridOf(book);
        grid.title = text + QStringLiteral(" Comparative Statement...");
        const struct {
            const char* name;
            QString page;
            // A page that dropped the text would have no formulas either; finding the heading
            // shows that it is still there, whole and unaltered.
            QString heading; // a text the page shows as typed
        } pages[] = {
            {"statement of account", StatementHtml(book, s, DayFirstLocale(), Day(2024, 2, 1)), text + QStringLiteral(" (110)")},
            {"trial balance", WebTable(trial), text},
            {"income statement", IncomeWebTable(book, held.lines(), Day(2024, 1, 1), Day(2024, 1, 31)), text},
            {"balance sheet", BalanceSheetPage({&sheet, BalanceLayout::WorkingCapitalLayout, text, 2}), text},
            {"comparative", CashFlowWebTable(grid, 800), grid.title},
            {"invoice e-mail", InvoiceHtml(book, 0, 1, DayFirstLocale()), text + QStringLiteral("   (110)")},
        };
        for (const auto& page : pages) {
            SCOPED_TRACE(page.name);
            const QJsonObject read = ReadBackText("html", page.page);
            EXPECT_EQ(ListOf(read, "formulas"), QStringList());
            // Long numbers are reported apart from formulas. This list is what catches the
            // 20-digit name being taken as a number and losing its last digits.
            EXPECT_EQ(ListOf(read, "inexact"), QStringList());
            EXPECT_TRUE(PageTexts(read).contains(page.heading)) << PageTexts(read).join(" | ").toStdString();
        }
        const QStringList statement = PageTexts(ReadBackText("html", StatementHtml(book, s, DayFirstLocale(), Day(2024, 2, 1))));
        // The account's own heading carries the folio behind the name and so does not count
        // towards the three, as the comparison is with the bare text.
        EXPECT_GE(statement.count(text), 3) << "the business, its address and the client's address";
    }
}

TEST(DocumentReadBack, AmountsOfMoreDigitsThanANumberCellKeepsStayAsTyped)
{
    // The largest amount is 922,337,203,685,477.5807, shown with two decimals as ...477.58.
    // Spreadsheets keep 15 significant digits, so as a number either form would lose its end.
    const Currency most = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    const QString figure = QStringLiteral("922,337,203,685,477.58"); // 17 digits
    // Cash debited and Sales credited with the largest amount.
    Book book = BookBuilder()
                    .account(110, "Cash")
                    .account(400, "Sales", AccountType::Revenue)
                    .entry("1", Day(2024, 1, 10), {Dr(110, 1), Cr(400, 1)})
                    .build();
    // The entry is made with 1 and the lines are then raised to the limit directly, because a
    // floating-point amount could not carry all the digits.
    for (EntryLine& line : book.Lines)
        line.LineAmount = most;
    book.Settings.TAccountDecimals = 2;
    book.Settings.IncomeDecimals = 2;
    // The credit side can be negated without overflow: the lowest amount lies one raw unit further
    // from zero than the highest.
    const TrialBalanceDocument trial = TrialBalanceOf({{Currency::fromInt(110), QStringLiteral("Cash"), most},
                                                       {Currency::fromInt(400), QStringLiteral("Sales"), -most}});
    IncomeHeld held;
    held.revenue.names = {QStringLiteral("Sales")};
    held.revenue.amounts = {most};
    BalanceSheetResult sheet = MakeSheet({{{"Cash", 1}}, {}, {}, {}, {}});
    sheet.CurrentAssetItems.push_back({QStringLiteral("Huge"), most, {}});
    // The sheet now has two current assets, Cash and Huge, and the count has to say so.
    sheet.CurrentAssetCount = 2;
    const BalanceDocumentInput balance{&sheet, BalanceLayout::WorkingCapitalLayout, QStringLiteral("Acme"), 2};
    const CashFlowGrid grid = GridOf(book);
    const RunningBalanceLedger ledger = BuildRunningBalance(book, {QStringLiteral("Cash"), Day(2024, 1, 1), Day(2024, 1, 31)});
    const StatementOf s{&ledger.rows, Currency::fromInt(110), QStringLiteral("Cash"), "110", "01/01/2024", "31/01/2024", NumberChars{}};

    // Text documents: the figure kept as text by the spreadsheet's own mark.
    const struct {
        const char* name;
        const char* kind;
        QString text;
        QString cell; // how the figure stands in its cell
    } texts[] = {
        {"trial balance copy", "tab", TrialBalanceCopy(trial).text, QLatin1Char('\'') + figure},
        {"income statement copy", "tab", IncomeStatementText(held.lines(), 2), QLatin1Char('\'') + figure},
        {"balance sheet copy", "tab", BalanceSheetCopy(balance).text, QLatin1Char('\'') + figure},
        {"comparative grid text", "tab", CashFlowPtable(grid), QLatin1Char('\'') + figure},
        {"comparative CSV", "csv", CashFlowCsv(grid), QLatin1Char('\'') + figure},
        {"running balance CSV", "csv", RunningBalanceCsv(book, s, DayFirstLocale()), QStringLiteral("'922337203685477.5807")},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        const QJsonObject read = ReadBackText(t.kind, t.text);
        // The reader must find no number it would round. The next check then asks for the exact
        // cell with its apostrophe, so a figure that was left out or shortened does not pass.
        EXPECT_EQ(ListOf(read, "inexact"), QStringList());
        QStringList cells;
        for (const QStringList& row : RowsOf(read))
            cells += row;
        EXPECT_TRUE(cells.contains(t.cell)) << t.text.toStdString();
    }

    // Pages: the figure's cell marked as text.
    const struct {
        const char* name;
        QString page;
    } pages[] = {
        {"trial balance", WebTable(trial)},
        {"income statement", IncomeWebTable(book, held.lines(), Day(2024, 1, 1), Day(2024, 1, 31))},
        {"balance sheet", BalanceSheetPage(balance)},
        {"comparative", CashFlowWebTable(grid, 800)},
        {"statement of account", StatementHtml(book, s, DayFirstLocale(), Day(2024, 2, 1))},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        const QJsonObject read = ReadBackText("html", p.page);
        EXPECT_EQ(ListOf(read, "inexact"), QStringList());
        const QStringList marked = ListOf(read, "marked");
        // A page shows the figure without an apostrophe, so the mark belongs to the cell and is
        // reported by the reader in a separate list. The figure is searched for within the cell
        // because other text may stand around it.
        EXPECT_TRUE(std::any_of(marked.begin(), marked.end(), [&](const QString& m) { return m.contains(figure); }))
            << marked.join(" | ").toStdString();
    }
}
