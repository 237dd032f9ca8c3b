// Every window fits the screen it is on: on a 1024x768 screen at scale 1.5
// (682x512 logical pixels) each window the main window's window commands
// open is made as small as the screen keeps it, and every control the Tab
// chain reaches still lies inside the window.

#include "MainWindowFixture.h"

#include "platform/ScreenPlacement.h"
#include "support/JournalBuilder.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

using ScreenFit = EveryWindowTest;

// The logical screen of 1024x768 pixels at scale 1.5.
const QRect SmallScreen(0, 0, 1024 * 2 / 3, 768 * 2 / 3);

// Sizes the window as the screen keeper does on the small screen.
void FitToSmallScreen(QWidget* window)
{
    const QRect fitted = FitFrameInside(window->geometry(), FrameAllowance, SmallScreen);
    window->setMinimumSize(window->minimumSize().boundedTo(fitted.size()));
    window->resize(fitted.size());
    QCoreApplication::processEvents();
}

// The controls of the window that Tab reaches and that show, with any part
// outside the window (or outside a parent that clips it) once each has the
// focus, as
// "Class.control (class) at x,y wxh".
QStringList ControlsOutside(QWidget* window)
{
    QStringList outside;
    QApplication::setActiveWindow(window);
    const QString name = QString::fromLatin1(window->metaObject()->className());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window) || !widget->isEnabled()
            || widget->window() != window)
            continue;
        // Tab brings it the focus (a surface that scrolls shows it then).
        widget->setFocus(Qt::TabFocusReason);
        // The part of the control its parents show, in the window's pixels.
        QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
        for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
            shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        if (window->rect().contains(shown) && shown.size() == widget->size())
            continue;
        const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
        outside << QStringLiteral("%1.%2 (%3) at %4,%5 %6x%7 in %8x%9")
                       .arg(name, widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height())
                       .arg(window->width())
                       .arg(window->height());
    }
    return outside;
}

} // namespace

TEST_F(ScreenFit, EveryControlTabReachesLiesInsideEveryWindowOnASmallScaledScreen)
{
    TAcount& w = openActive();
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(3));
    showBook(book, 0);

    QStringList outside, checked;
    const auto check = [&](QWidget* window) {
        FitToSmallScreen(window);
        checked << QString::fromLatin1(window->metaObject()->className());
        outside += ControlsOutside(window);
    };
    check(&w);
    RunEveryWindowCommand(
        w,
        [&](QWidget* modal) {
            modal->show();
            check(modal);
            modal->hide();
        },
        check);
    checked.removeDuplicates();
    // The walk reached the windows wider or taller than the small screen.
    for (const char* wide : {"Running_Balance", "GeneralJournal", "PayRoll", "ConfigAccounts"})
        EXPECT_TRUE(checked.contains(QString::fromLatin1(wide))) << wide << " not reached; reached: "
                                                                 << checked.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(outside, QStringList());
}
