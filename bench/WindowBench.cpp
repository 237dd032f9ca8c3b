#include "WindowBench.h"

#include "core/BookSession.h"
#include "journal/TAcount.h"
#include "platform/FocusLinks.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/SharedPaletteStyle.h"
#include "platform/XlibRoundTrip.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<TAcount>& MainWindowSlot()
{
    static std::unique_ptr<TAcount> window;
    return window;
}

// The main of a benchmark program; `around` runs the benchmarks given to it.
template <class Around>
int RunBenchmarks(int argc, char** argv, Around around)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessageSeam::setTestMode(true);
    InstanceSeam::forceAnswer(false);
    // As in the program: windows of equal colours share the style's
    // drawings, a window that closes lets the X library forget it, and a
    // window shown again keeps one focus link.
    ShareStylePalettes();
    RoundTripWhenWindowsClose(app);
    KeepOneFocusLink(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    around([] { benchmark::RunSpecifiedBenchmarks(); });
    benchmark::Shutdown();
    return 0;
}

} // namespace

int RunWindowBenchmarks(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](auto run) { run(); });
}

int RunMainWindowBenchmarks(int argc, char** argv, BookSession& session, bool shown)
{
    return RunBenchmarks(argc, argv, [&session, shown](auto run) {
        // The user's own settings stay untouched.
        QTemporaryDir folder;
        SettingsSeam::useIniFile(folder.filePath(QStringLiteral("settings.ini")));
        MainWindowSlot() = std::make_unique<TAcount>(session);
        if (shown)
            MainWindowSlot()->show();
        run();
        MainWindowSlot().reset();
    });
}

TAcount& BenchMainWindow()
{
    return *MainWindowSlot();
}

Book& BenchBook(BookSession& session)
{
    auto change = session.changeEntries();
    change.keepUnmarked();
    return change.book();
}
