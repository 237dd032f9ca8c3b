// Figures grouped by a space the Windows code page lacks (the narrow
// no-break space of fr_FR) keep a space in the exported files, the
// no-break space, instead of becoming "1?234?567,89"; the trial balance
// sheet holds numbers. The other marks of figures the code page lacks are
// written as its own, and a web page refers to any other character it
// lacks instead of writing "?".

#include "core/Tmain.h"
#include "files/ExportText.h"
#include "ledger/TrialBalance.h"
#include "reports/RunningBalanceExport.h"
#include "reports/TrialBalanceFiles.h"
#include "reports/TrialBalanceSheet.h"
#include "support/XlrdReadBack.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SystemLocale French()
{
    return SystemLocale::fromQLocale(QLocale(QLocale::French, QLocale::France));
}

// The system's settings as the program takes them at start-up: the locale
// and the separators of the program's session, which the trial balance
// files read them from, put back afterwards.
class ScopedSystem {
public:
    explicit ScopedSystem(const SystemLocale& system) : m_locale(system), m_saved(ProgramSession().state())
    {
        ProgramSession().state().DecimalSep = QString(system.decimalChar);
        ProgramSession().state().ThousandSep = QString(system.groupChar);
    }
    ~ScopedSystem() { ProgramSession().state() = m_saved; }

private:
    ScopedLocale m_locale;
    SharedState m_saved;
};

} // namespace

TEST(ExportGroupingSpaces, SpacesTheCodePageLacksBecomeNoBreakSpaces)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("1\u202F234\u202F567,89"), QByteArray("1\xA0" "234\xA0" "567,89")},
        {QStringLiteral("1\u2009234 5\u00A06"), QByteArray("1\xA0" "234 5\xA0" "6")},
        {QStringLiteral("caf\u00E9 \u20AC \u4E2D"), QByteArray("caf\xE9 \x80 ?")}, // other characters as before
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(EncodeExportText(text), bytes) << text.toStdString();
}

TEST(ExportGroupingSpaces, FrenchTrialBalanceTextAndRunningBalanceSheetKeepTheirGrouping)
{
    const SystemLocale french = French();
    ASSERT_EQ(french.groupChar, QChar(0x202F)) << "fr_FR groups with the narrow no-break space";
    const ScopedSystem system(french);
    const QByteArray grouped("1\xA0" "234\xA0" "567,89");
    QTemporaryDir dir;

    TrialBalanceDocument d;
    d.businessName = QStringLiteral("Acme");
    d.asAtDate = QDateToDate(QDate(2024, 3, 5));
    d.decimals = 2;
    d.chars = {french.decimalChar, french.groupChar};
    d.rows = {{Currency::fromInt(110), QStringLiteral("Cash"), Currency::fromRaw(12345678900)},
              {Currency::fromInt(300), QStringLiteral("Capital"), Currency::fromRaw(-12345678900)}};
    const TrialBalanceTotals totals = SumTrialBalance(d.rows);
    d.debitTotal = totals.debit;
    d.creditTotal = totals.credit;
    const QString csv = dir.filePath(QStringLiteral("trial.csv"));
    StatementCopy last;
    ASSERT_EQ(WriteTrialBalanceFile(csv, QStringLiteral("csv"), d, last), 0);
    EXPECT_TRUE(FileBytes(csv).contains(grouped)) << FileBytes(csv).toStdString();
    EXPECT_FALSE(FileBytes(csv).contains("1?234")) << FileBytes(csv).toStdString();
    // The sheet holds the amounts as numbers, which need no grouping at all.
    const QString trialSheet = dir.filePath(QStringLiteral("trial.xls"));
    ASSERT_EQ(WriteTrialBalanceSheet(trialSheet, d), 0);
    const XlrdSheet trial = ReadSheetWithXlrd(trialSheet);
    ASSERT_TRUE(trial.failure.isEmpty()) << trial.failure.toStdString();
    EXPECT_TRUE(trial.cells.contains(XlrdCell(7, 2, "number", XlrdNumber(1234567.89), 0, 3, "", false)))
        << trial.cells.join('\n').toStdString();
    EXPECT_FALSE(FileBytes(trialSheet).contains("1?234"));

    Book book = LedgerChartBook();
    book.Settings.TAccountDecimals = 2;
    AppendEntry(book, "1", {{DebitLine, 110, 1234567.89}, {CreditLine, 400, 1234567.89}}, "_", Jan(1));
    RunningBalanceLedger ledger = BuildRunningBalance(book, {"Cash", Jan(1), Jan(31)});
    const StatementOf s = {&ledger.rows,
                           ledger.LedgerAccount,
                           "Cash",
                           "110",
                           "01/01/2024",
                           "31/01/2024",
                           {french.decimalChar, french.groupChar}};
    const QString sheet = dir.filePath(QStringLiteral("ledger.xls"));
    const RunningSheetResult written = WriteRunningBalanceSheet(sheet, book, s, french);
    ASSERT_EQ(written.error, 0);
    EXPECT_TRUE(FileBytes(sheet).contains(grouped));
    EXPECT_FALSE(FileBytes(sheet).contains("1?234"));
}

TEST(ExportText, FiguresOfEverySystemKeepTheirMarksInTheCodePage)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("\u0661\u066C\u0662\u0663\u0664\u066B\u0665\u0660"), "1,234.50"},        // ar_EG
        {QStringLiteral("\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5\u06F0\u066A"), "1,234.50%"}, // fa_IR
        {QStringLiteral("\u0661\u0665\u200F/\u0661\u200F/\u0661\u0669\u0664\u0666"), "15/1/1946"}, // an ar_EG date
        {QStringLiteral("1\u202F234,5"), "1\xA0" "234,5"},
        {QStringLiteral("50,5 caf\u00E9 \u20AC"), "50,5 caf\xE9 \x80"},
        {QStringLiteral("\u0623\u062D\u0645\u062F"), "????"}, // other text the code page lacks
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(EncodeExportText(text), bytes) << text.toStdString();
}

TEST(ExportText, AWebPageRefersToCharactersTheCodePageLacks)
{
    EXPECT_EQ(EncodeExportHtml(QStringLiteral("<td>1\u6708 caf\u00E9 \U0001F600 \u0661\u066B\u0665</td>")),
              QByteArray("<td>1&#26376; caf\xE9 &#128512; 1.5</td>"));
    EXPECT_EQ(EncodeExportHtml(QStringLiteral("<p>plain</p>")), QByteArray("<p>plain</p>"));
}
