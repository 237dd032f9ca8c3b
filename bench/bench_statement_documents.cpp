// The trial balance's documents for 500 accounts: the clipboard copy (RTF
// and text, onto the clipboard), the page, each exported file and a printed
// copy of its rows on the PDF printer.

#include "WindowBench.h"
#include "core/Currency.h"
#include "platform/Canvas.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "reports/TrialBalanceCopy.h"
#include "reports/TrialBalanceFiles.h"
#include "reports/TrialBalancePage.h"
#include "statements/TrialBalanceExport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Accounts = 500;

// Accounts 1000, 1001, ... with debit and credit balances in turn and
// every tenth balanced.
TrialBalanceDocument FiveHundredAccounts()
{
    TrialBalanceDocument d;
    d.businessName = QStringLiteral("Generated Business & Co");
    d.fontName = QStringLiteral("Arial");
    d.asAtDate = 45000;
    for (int i = 0; i < Accounts; ++i) {
        const std::int64_t cents = i % 10 == 0 ? 0 : (i % 2 ? 1 : -1) * (123456 + 977 * std::int64_t(i));
        d.rows.push_back({Currency::fromInt(1000 + i), QStringLiteral("Account number %1 of the chart").arg(i),
                          Currency::fromRaw(cents * 100)});
    }
    const TrialBalanceTotals totals = SumTrialBalance(d.rows);
    d.debitTotal = totals.debit;
    d.creditTotal = totals.credit;
    return d;
}

// 0 the copy onto the clipboard, 1 the page, 2 ".rtf", 3 ".csv", 4 ".htm", 5 ".xls".
void BM_TrialBalanceDocuments(benchmark::State& state)
{
    const TrialBalanceDocument d = FiveHundredAccounts();
    QTemporaryDir dir;
    const char* types[] = {"rtf", "csv", "htm", "xls"};
    for (auto _ : state) {
        const int which = int(state.range(0));
        if (which == 0) {
            benchmark::DoNotOptimize(CopyTrialBalance(d));
        } else if (which == 1) {
            benchmark::DoNotOptimize(WebTable(d));
        } else {
            const QString type = QLatin1String(types[which - 2]);
            StatementCopy last;
            if (WriteTrialBalanceFile(dir.filePath(QStringLiteral("trial.") + type), type, d, last))
                state.SkipWithError("the file was not written");
        }
    }
}
BENCHMARK(BM_TrialBalanceDocuments)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// One printed copy of the rows, a line each, on the PDF printer.
void BM_TrialBalancePrintToPdf(benchmark::State& state)
{
    const TrialBalanceDocument d = FiveHundredAccounts();
    QTemporaryDir dir;
    PrinterSeam::usePdfPrinterOnly(dir.path());
    for (auto _ : state) {
        std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Trial Balance -"));
        for (const TrialBalanceRow& row : d.rows) {
            if (row.balance.isZero())
                continue;
            job->Print(row.name);
            job->Print(TrialBalanceAmountText(row.balance, d.decimals, d.chars));
        }
        if (!job->EndDoc())
            state.SkipWithError("the PDF printer refused the document");
    }
}
BENCHMARK(BM_TrialBalancePrintToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
