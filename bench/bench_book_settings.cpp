// The book settings window with the generated book open in the main window
// (1,000 and 1,000,000 lines, 500 accounts): opening it (font list, load and
// first paint), choosing a font (the script probe, the main window's 125
// fields and the window's two boxes), and the other settings. Nothing here
// reads the journal, so the figures and the memory the window takes stay
// the same for both books.

#include "WindowBench.h"
#include "BookGenerator.h"
#include "ResidentMemory.h"

#include "chart/BookScripts.h"
#include "chart/NVMainsettings.h"
#include "core/BookSession.h"
#include "journal/TAcount.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main window showing the last entry of a generated book.
void OpenBook(std::int32_t lines)
{
    Book& book = BenchBook(BenchMainWindow().session());
    book = CachedBook(lines);
    book.Settings.AppFontName = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    BenchMainWindow().showJournalLine(book.LastLine);
}

struct OpenSettings {
    explicit OpenSettings(std::int32_t lines)
    {
        OpenBook(lines);
        window = std::make_unique<NVMainsettings>(BenchMainWindow().session());
        window->show();
        window->grab();
    }
    std::unique_ptr<NVMainsettings> window;
};

void BM_OpenSettingsWindow(benchmark::State& state)
{
    OpenBook(std::int32_t(state.range(0)));
    const double before = ResidentBytes();
    double grown = 0;
    for (auto _ : state) {
        NVMainsettings window(BenchMainWindow().session());
        window.show();
        benchmark::DoNotOptimize(window.grab()); // the first paint
        state.PauseTiming();
        grown = ResidentBytes() - before;
        state.ResumeTiming();
    }
    state.counters["font_families"] = double(QFontDatabase::families().size());
    state.counters["fonts_listed"] = double(ShownFontFamilies(SystemFontProbe()).size());
    state.counters["resident_kib_while_open"] = grown / 1024.0;
}
BENCHMARK(BM_OpenSettingsWindow)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Two faces in turn, each choice a change of the book's font.
void BM_ChooseFont(benchmark::State& state)
{
    OpenSettings open(std::int32_t(state.range(0)));
    QComboBox* fonts = open.window->Combo2;
    if (fonts->count() < 2) {
        state.SkipWithError("the system lists fewer than two faces");
        return;
    }
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        fonts->setCurrentIndex(index);
        emit fonts->activated(index);
    }
}
BENCHMARK(BM_ChooseFont)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Date styles 1 and 2 in turn; each shows the main window's entry again.
void BM_ChooseDateStyle(benchmark::State& state)
{
    OpenSettings open(std::int32_t(state.range(0)));
    QComboBox* styles = open.window->DateStyle;
    int style = 1;
    for (auto _ : state) {
        style = 3 - style;
        styles->setCurrentIndex(style);
        emit styles->activated(style);
    }
}
BENCHMARK(BM_ChooseDateStyle)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ChooseDecimals(benchmark::State& state)
{
    OpenSettings open(std::int32_t(state.range(0)));
    int places = 0;
    for (auto _ : state) {
        places = 3 - places;
        open.window->DecimalPlacing3[std::size_t(places)]->click();
    }
}
BENCHMARK(BM_ChooseDecimals)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_ChooseScript(benchmark::State& state)
{
    OpenSettings open(std::int32_t(state.range(0)));
    // A face with more than one script, so that each choice changes the book.
    QComboBox* fonts = open.window->Combo2;
    QComboBox* scripts = open.window->Combo1;
    for (int face = 0; face < fonts->count() && scripts->count() < 2; ++face) {
        fonts->setCurrentIndex(face);
        emit fonts->activated(face);
    }
    if (scripts->count() < 2) {
        state.SkipWithError("no face lists two scripts");
        return;
    }
    state.counters["scripts_listed"] = scripts->count();
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        scripts->setCurrentIndex(index);
        emit scripts->activated(index);
    }
}
BENCHMARK(BM_ChooseScript)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_TypeBusinessName(benchmark::State& state)
{
    OpenSettings open(std::int32_t(state.range(0)));
    QLineEdit* name = open.window->Bname;
    for (auto _ : state) {
        name->insert(QStringLiteral("x"));
        if (name->text().size() > 60)
            name->clear();
    }
}
BENCHMARK(BM_TypeBusinessName)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    BookSession session;
    return RunMainWindowBenchmarks(argc, argv, session, true);
}
