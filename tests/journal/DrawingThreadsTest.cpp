// No drawing waits on a thread being started: with the system refusing to
// start any thread, every window the main window's menus, its Include
// button and the group chooser open (and every modal window they show) is
// opened and painted, and none waits. The toolkit hands the pieces of large
// images to threads of its pool; started only when needed, a thread that
// cannot start leaves the drawing waiting for good.

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "platform/Messages.h"
#include "support/HangWatch.h"
#include "support/JournalBuilder.h"
#include "support/ThreadStarts.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMenuBar>
#include <QPointer>

#include <set>

namespace {

using DrawingThreads = EveryWindowTest;

// Paints the window through its own paint path and once more into a picture.
void Paint(QWidget* window)
{
    window->repaint();
    QCoreApplication::processEvents();
    QImage picture(window->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    window->render(&picture);
}

} // namespace

TEST_F(DrawingThreads, EveryWindowOpensAndPaintsWithNoThreadStarting)
{
    HangWatch watch(std::chrono::seconds(60), "starting");
    std::set<QString> painted;
    const auto paintNew = [&] {
        const QWidgetList tops = QApplication::topLevelWidgets();
        QList<QPointer<QWidget>> shown;
        for (QWidget* top : tops)
            if (top->isVisible())
                shown << top;
        for (const QPointer<QWidget>& top : shown) {
            if (!top)
                continue;
            const QString name = QString::fromLatin1(top->metaObject()->className());
            watch.step("painting " + name.toStdString());
            Paint(top);
            painted.insert(name);
        }
    };

    const ScopedThreadStartFailure noThreads;
    watch.step("opening the main window");
    TAcount& w = openActive();
    BookBuilder chart(LedgerChartBook());
    Book book = chart.build();
    for (int i = 1; i <= 40; ++i)
        AppendEntry(book, QString::number(i).toLatin1().constData(), {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_",
                    Jan(3));
    showBook(book, 0);
    paintNew();

    // A modal window is painted where it shows, and answered with Cancel.
    for (int k = 0; k < 40; ++k) {
        MessageSeam::answerNextModal([&](QWidget* modal) {
            watch.step("painting the modal " + std::string(modal->metaObject()->className()));
            modal->show();
            QCoreApplication::processEvents();
            Paint(modal);
            painted.insert(QString::fromLatin1(modal->metaObject()->className()));
            modal->hide();
            return 0;
        });
    }
    for (QAction* command : MenuCommands(w.menuBar())) {
        if (!command->isEnabled())
            continue;
        watch.step("running " + command->objectName().toStdString());
        command->trigger();
        QCoreApplication::processEvents();
        paintNew();
    }
    // The Include button's chooser and a group's editor.
    watch.step("opening the group chooser");
    w.show();
    w.GroupBu_MouseDown();
    paintNew();
    watch.step("opening the group editor");
    ASSERT_NE(RecurringEntries::OpenGroup(session(), 0, &w), nullptr);
    paintNew();
    MessageSeam::clear();

    const QStringList all(painted.begin(), painted.end());
    for (const char* window : {"TAcount", "ConfigAccounts", "Group_Entries", "LoadSave", "RecurringEntries"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(window))) << window << " in " << all.join(u' ').toStdString();
    std::cerr << "painted: " << all.join(u' ').toStdString() << "\n";
}
