// Showing a window's picture over a paint region of several rectangles (a
// window partly covered by another, say) starts no thread: the toolkit
// would wait on threads the system cannot start when the memory is short,
// and the program would hang for good. Under an address-space limit too
// small for a thread's stack, the picture is shown whole and the program
// goes on.

#include "controls/MyFrame.h"
#include "core/BookSession.h"
#include "statements/StatementSurface.h"
#include "views/GeneralJournal.h"
#include "support/AddressSpaceTest.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QRegion>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr rlim_t MiB = 1024 * 1024;
const QSize Size(1200, 900);
const QRgb Untouched = qRgb(255, 0, 0);

using PicturePaintMemoryTest = AddressSpaceTest;

int ThreadsOfTheProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A paint region as an exposure leaves it: three rectangles, two of them
// side by side, each many rows high.
QRegion ExposedRegion()
{
    return QRegion(0, 0, 600, 900) + QRegion(700, 0, 300, 400) + QRegion(650, 500, 500, 300);
}

// The widget painted over the region onto a picture of its size filled
// with a colour the widget does not use.
void PaintOver(QWidget& widget, QImage& target, const QRegion& region)
{
    target.fill(Untouched);
    widget.render(&target, QPoint(), region);
}

// The pixels of the region are the widget's own, the others untouched.
void ExpectShownOver(const QImage& shown, const QImage& whole, const QRegion& region)
{
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected = region.contains(QPoint(x, y)) ? whole.pixel(x, y) : Untouched;
            wrong += shown.pixel(x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace

TEST_F(PicturePaintMemoryTest, APictureShownOverAnExposedRegionStartsNoThreadAndIsShownWithTheMemoryShort)
{
    BookSession session;
    session.replaceBook(LedgerChartBook());
    const struct {
        const char* what;
        std::function<std::unique_ptr<QWidget>()> make;
        bool threadsCounted = true;
    } cases[] = {
        {"a statement's surface",
         [] {
             auto surface = std::make_unique<StatementSurface>();
             surface->resize(Size);
             surface->show();
             Canvas& canvas = surface->canvas();
             canvas.ForeColor = QColor(0, 0, 128);
             canvas.Line(0, 0, canvas.ScaleWidth(), canvas.ScaleHeight());
             canvas.CurrentX = 300;
             canvas.CurrentY = 300;
             canvas.Print(QStringLiteral("Income Statement"));
             return surface;
         }},
        {"a frame", [] {
             auto frame = std::make_unique<MyFrame>();
             frame->resize(Size);
             frame->show();
             return frame;
         }},
        // (The journal's window runs its selection on threads of its own,
        // so there the count of threads shows nothing; its page is checked
        // whole under the limit.)
        {"the general journal's page", [&session] {
             auto journal = std::make_unique<GeneralJournal>(session);
             journal->resize(Size);
             journal->show();
             return journal;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QWidget> owner = c.make();
        // A main window's page is its central widget.
        auto* window = qobject_cast<QMainWindow*>(owner.get());
        QWidget* const widget = window ? window->centralWidget() : owner.get();
        ASSERT_GE(widget->height(), 600);
        ASSERT_GE(widget->width(), 1150);
        QImage whole(widget->size(), QImage::Format_RGB32);
        // The window settles first: shown, activated, its colours worked out.
        QCoreApplication::processEvents();
        PaintOver(*widget, whole, QRegion(widget->rect()));

        QImage shown(widget->size(), QImage::Format_RGB32);

        const int threads = ThreadsOfTheProcess();
        PaintOver(*widget, shown, ExposedRegion());
        if (c.threadsCounted) {
            EXPECT_EQ(ThreadsOfTheProcess(), threads) << "drawing started a thread";
        }
        ExpectShownOver(shown, whole, ExposedRegion());

        {
            // Room for a page's band picture, none for a thread's stack.
            const ScopedMemoryLimit limit(6 * MiB);
            ASSERT_TRUE(limit.active());
            PaintOver(*widget, shown, ExposedRegion());
        }
        ExpectShownOver(shown, whole, ExposedRegion());
    }
}
