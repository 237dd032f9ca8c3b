// The running balance names every row's other side as the T-account does,
// in every place it is written: on screen, in print, in the CSV, ".htm" and
// Excel exports and in the e-mailed statement of account (the ".htm" page):
// a contra outside the chart as "Not in the chart: 999", a contra line
// without an account as "No account", a line with no contra line, on
// folio 1 outside the chart, as "Balance b/f".

#include "core/Book.h"
#include "ledger/RunningBalanceLedger.h"
#include "platform/RecordingCanvas.h"
#include "reports/RunningBalanceExport.h"
#include "reports/Statement.h"
#include "reports/StatementPrint.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "support/XlrdReadBack.h"
#include "views/RunningPage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Cash against Sales, a line without an account, folio 999 and nothing;
// folio 1 is not in the chart.
Book ContraBook()
{
    Book book = BookBuilder()
                    .account(110, "Cash")
                    .account(400, "Sales", AccountType::Revenue)
                    .entry("1", Day(2024, 3, 1), {Dr(110, 10), Cr(400, 10)})
                    .entry("2", Day(2024, 3, 2), {Dr(110, 20), Cr(0, 20)})
                    .entry("3", Day(2024, 3, 3), {Dr(110, 30), Cr(999, 30)})
                    .entry("4", Day(2024, 3, 5), {Dr(110, 50)}, "one-sided")
                    .build();
    book.Settings.DateStyleIndex = 2;
    book.Settings.TAccountDecimals = 2;
    book.Settings.BusinessName = QStringLiteral("Acme");
    return book;
}

// Every text a written document holds, as one string to look in.
using Written = std::function<QString(const Book&, const StatementOf&)>;

QString Screen(const Book& book, const StatementOf& s)
{
    const RunningPage page = DrawRunningPage({904, 400, s.rows, 0, -1, 2, &book, NumberChars{}},
                                             [](const QString& text, bool) { return double(text.size()) * 6; });
    QStringList texts;
    for (const PageText& t : page.texts)
        texts << t.text;
    return texts.join(QLatin1Char('|'));
}

QString Print(const Book& book, const StatementOf& s)
{
    RecordingCanvas canvas(CanvasPage{12000, 15840, 11400, 15000});
    canvas.AutoPageBreak = true;
    DrawStatementDocument(canvas, book, s, 1.0);
    return canvas.recording().textsInOrder().join(QLatin1Char('|'));
}

QString Csv(const Book& book, const StatementOf& s)
{
    return RunningBalanceCsv(book, s, DayFirstLocale());
}

QString PageAndEmail(const Book& book, const StatementOf& s)
{
    return StatementHtml(book, s, DayFirstLocale(), Day(2024, 4, 1));
}

QString Sheet(const Book& book, const StatementOf& s)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ledger.xls"));
    if (WriteRunningBalanceSheet(path, book, s, DayFirstLocale()).error != 0)
        return QStringLiteral("not written");
    const XlrdSheet sheet = ReadSheetWithXlrd(path);
    return sheet.failure.isEmpty() ? sheet.cells.join(QLatin1Char('|')) : sheet.failure;
}

} // namespace

TEST(RunningContraNames, EveryPlaceTheRunningBalanceIsWrittenNamesTheContraAsTheTAccountDoes)
{
    ScopedLocale locale{DayFirstLocale()};
    const Book book = ContraBook();
    const RunningBalanceLedger ledger =
        BuildRunningBalance(book, {QStringLiteral("Cash"), Day(2024, 1, 1), Day(2024, 12, 31)});
    ASSERT_EQ(ledger.rows.RowCount, 4);
    const StatementOf s{&ledger.rows, ledger.LedgerAccount, "Cash", "110", "01/01/2024", "31/12/2024", NumberChars{}};
    const struct {
        const char* name;
        Written written;
    } places[] = {
        {"screen", Screen},
        {"print", Print},
        {"CSV export", Csv},
        {".htm export and e-mailed statement", PageAndEmail},
        {"Excel export", Sheet},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        const QString text = place.written(book, s);
        for (const char* name : {"Sales", "No account", "Not in the chart: 999", "Balance b/f"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name << " not in: " << text.toStdString();
    }
}
