// The depreciation and payroll calculators (Release, one core, offscreen):
// Calculate for 99 years with the rows created and painted, one scroll
// step; opening a payroll window with its seven periods computed, and a
// percentage change recomputing the seven periods.

#include "calculators/Depreciation.h"
#include "calculators/PayRoll.h"
#include "core/BookSession.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// Drives the Depreciation and PayRoll windows by filling their fields and calling their handlers
// directly, as a user's input would. Where painting belongs to the measurement, grab() forces it
// by rendering the window into a pixmap. Three benchmarks prepare one window and time repeated
// actions on it, while the payroll opening builds a new window in each pass, so its construction,
// Form_Load, first paint and destruction are all counted.
void BM_Calculate99Years(benchmark::State& state)
{
    BookSession session;
    Depreciation window(session);
    window.show();
    window.Cost->setText(QStringLiteral("100000"));
    window.TheYears->setText(QStringLiteral("99"));
    for (auto _ : state) {
        window.Command1_Click();
        benchmark::DoNotOptimize(window.grab()); // the first paint of the new rows
    }
}
BENCHMARK(BM_Calculate99Years)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state)
{
    BookSession session;
    Depreciation window(session);
    window.show();
    window.Cost->setText(QStringLiteral("100000"));
    window.TheYears->setText(QStringLiteral("99"));
    // The rows are calculated once, untimed, so that the loop has something to scroll.
    window.Command1_Click();
    int step = 0;
    for (auto _ : state) {
        // Step 1 asks for 10, step 2 for 0, step 3 for 10 again. Asking twice for the same
        // position would not move the bar.
        window.VScroll1->setValue((++step % 2) * 10);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

void BM_OpenPayrollWindow(benchmark::State& state)
{
    BookSession session;
    for (auto _ : state) {
        PayRoll window(session);
        window.Form_Load(QStringLiteral("$ :"));
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_OpenPayrollWindow)->Unit(benchmark::kMillisecond);

void BM_PercentageChange(benchmark::State& state)
{
    BookSession session;
    PayRoll window(session);
    window.Form_Load(QStringLiteral("$ :"));
    window.show();
    // The pay rates are filled in before timing, which leaves the percentage as the one field that
    // changes in the loop.
    for (QLineEdit* rate : window.PayRate)
        rate->setText(QStringLiteral("25"));
    int step = 0;
    // Odd steps type 10 and even steps 12.5, because a line edit does not signal a text change
    // when it is given the text it already holds. No grab follows, so no forced paint is included.
    for (auto _ : state)
        window.PayP[0]->setText(QString::number(++step % 2 ? 10 : 12.5));
}
BENCHMARK(BM_PercentageChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen while QApplication is constructed, so the variable must be set
    // before that. A value already given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessageSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv; whatever is left over ends the run with
    // code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
