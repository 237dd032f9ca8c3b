// The rolling calculator on long tapes (Release, one core, offscreen): a key
// pressed and released in the last row of a 10,000-line tape with the result
// recomputed, in each of the four modes; Enter growing that tape; paste,
// sort and copy of 32,000 lines; a 5 MB clipboard pasted, of which the tape
// keeps its first 32,000 lines or so; the total of 32,000 28-digit values.

#include "calculators/RollingClipboard.h"
#include "calculators/RollingResult.h"
#include "calculators/Rolling_Caculator.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Lines of varied values with up to 28 digits, some equal, some negative.
QString TapeText(int lines, bool longDigits)
{
    QStringList text;
    text.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        const int v = (i * 7919) % 5003 - 50;
        text << (longDigits ? QStringLiteral("%1.%2").arg(v % 997).arg(1234567890123456789LL + i, 25, 10, QLatin1Char('0'))
                            : QStringLiteral("%1.%2").arg(v).arg(i % 100, 2, 10, QLatin1Char('0')));
    }
    return text.join(QStringLiteral("\r\n"));
}

std::unique_ptr<Rolling_Caculator> CalculatorWith(int lines, int mode)
{
    auto window = std::make_unique<Rolling_Caculator>();
    window->resize(250, 510);
    Clipboard::setText(TapeText(lines, false));
    window->P_m_Click();
    window->CalcFuntions_Click(mode);
    return window;
}

void Key(QWidget* box, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

// One key cycle is a press and a release; each iteration types a digit and
// takes it back with Backspace, two cycles that each recompute the result.
void BM_KeyInTheLastRow(benchmark::State& state)
{
    auto window = CalculatorWith(10'000, int(state.range(0)));
    const int last = window->tape().VisibleRows;
    QLineEdit* box = window->CalAmount[std::size_t(last)];
    for (auto _ : state) {
        Key(box, Qt::Key_5, QStringLiteral("5"));
        Key(box, Qt::Key_Backspace, QStringLiteral("\b"));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeyInTheLastRow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Enter at the end of the tape: one line more, the view moved, the result recomputed.
void BM_EnterGrowsTheTape(benchmark::State& state)
{
    auto window = CalculatorWith(10'000, int(state.range(0)));
    QLineEdit* box = window->CalAmount[std::size_t(window->tape().VisibleRows)];
    for (auto _ : state)
        Key(box, Qt::Key_Return, QStringLiteral("\r"));
}
BENCHMARK(BM_EnterGrowsTheTape)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Paste32000Lines(benchmark::State& state)
{
    auto window = CalculatorWith(10, 0);
    Clipboard::setText(TapeText(32'000, false));
    for (auto _ : state)
        window->P_m_Click();
}
BENCHMARK(BM_Paste32000Lines)->Unit(benchmark::kMillisecond);

// About 5 MB of clipboard: 700,000 short lines, far beyond what the tape holds.
void BM_Paste5MegabyteClipboard(benchmark::State& state)
{
    auto window = CalculatorWith(10, 0);
    QString text;
    text.reserve(5'600'000);
    for (int i = 0; i < 700'000; ++i)
        text += QLatin1String(i % 2 ? "-1234.5\r\n" : "67.125\r\n");
    Clipboard::setText(text);
    for (auto _ : state)
        window->P_m_Click();
    state.counters["clipboard_MB"] = double(text.size()) / 1e6;
    state.counters["lines_kept"] = double(window->tape().U() + 1);
}
BENCHMARK(BM_Paste5MegabyteClipboard)->Unit(benchmark::kMillisecond);

void BM_Sort32000Lines(benchmark::State& state)
{
    auto window = CalculatorWith(32'000, 0);
    for (auto _ : state)
        window->SortNm_Click();
}
BENCHMARK(BM_Sort32000Lines)->Unit(benchmark::kMillisecond);

void BM_Copy32000Lines(benchmark::State& state)
{
    auto window = CalculatorWith(32'000, 0);
    for (auto _ : state)
        window->C_m_Click();
}
BENCHMARK(BM_Copy32000Lines)->Unit(benchmark::kMillisecond);

void BM_TotalOf32000LongValues(benchmark::State& state)
{
    RollingTape tape;
    tape.VisibleRows = 20;
    PasteIntoTape(tape, TapeText(32'000, true), 20, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(MailCalc(tape, {}));
}
BENCHMARK(BM_TotalOf32000LongValues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessageSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
