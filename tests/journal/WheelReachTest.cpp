// The mouse wheel in every window with a scroll bar: a turn over the rows
// moves the window's bar, as a turn over the bar itself does.

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "controls/DrawnScrollBar.h"
#include "shell/OpenWindows.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Report.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

using WheelReach = EveryWindowTest;

// A bar's value and range, whichever kind of bar it is.
struct BarState {
    int value = 0;
    int minimum = 0;
    int maximum = 0;
};

BarState StateOf(QWidget* bar)
{
    if (auto* drawn = qobject_cast<DrawnScrollBar*>(bar))
        return {drawn->Value(), drawn->ValueMin(), drawn->ValueMax()};
    auto* qt = qobject_cast<QScrollBar*>(bar);
    return {qt->value(), qt->minimum(), qt->maximum()};
}

// Puts the bar at its top, so that a turn down has room to move it whatever
// an earlier turn of another window did.
void ToTop(QWidget* bar)
{
    if (auto* drawn = qobject_cast<DrawnScrollBar*>(bar))
        drawn->setValue(drawn->ValueMin());
    else
        qobject_cast<QScrollBar*>(bar)->setValue(qobject_cast<QScrollBar*>(bar)->minimum());
    QCoreApplication::processEvents();
}

// The window's own scroll bars that have something to scroll (not those a
// list or text box keeps inside itself).
QList<QWidget*> OwnBars(QWidget* top)
{
    QList<QWidget*> bars;
    for (QWidget* bar : top->findChildren<QWidget*>()) {
        const bool drawn = qobject_cast<DrawnScrollBar*>(bar) != nullptr;
        QWidget* holder = bar->parentWidget() ? bar->parentWidget()->parentWidget() : nullptr;
        const bool qt = qobject_cast<QScrollBar*>(bar) && !qobject_cast<QAbstractScrollArea*>(holder);
        if ((!drawn && !qt) || !bar->isVisibleTo(top))
            continue;
        const BarState s = StateOf(bar);
        if (s.maximum > s.minimum)
            bars << bar;
    }
    return bars;
}

} // namespace

TEST_F(WheelReach, ATurnOverTheRowsOfEveryWindowMovesItsBar)
{
    // Only the windows this test opens are turned (others may belong to a
    // session that is gone).
    const QWidgetList earlier = QApplication::topLevelWidgets();
    TAcount& w = openActive();
    // More accounts than the chart editor's rows, more entries than a page.
    BookBuilder chart(LedgerChartBook());
    for (int i = 0; i < 30; ++i)
        chart.account(600 + i, QStringLiteral("Extra %1").arg(i));
    Book book = chart.build();
    for (int i = 1; i <= 60; ++i)
        AppendEntry(book, QString::number(i).toLatin1().constData(), {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_",
                    Jan(3));
    showBook(book, 0);
    for (MainAction opener : {MainAction::JournalEntries, MainAction::TAccountLedger, MainAction::RunningBalanceLedger,
                              MainAction::TrialBalance, MainAction::IncomeStatement, MainAction::ComparativeStatement,
                              MainAction::BalanceSheet, MainAction::AccountSettings})
        w.action(opener)->trigger();
    // The group editor is one window kept between uses: it counts as opened here.
    QWidget* editor = RecurringEntries::OpenGroup(session(), 0, &w);
    ASSERT_NE(editor, nullptr);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* ledger = qobject_cast<Report*>(top)) {
            ledger->tReportAcc->setEditText(QStringLiteral("Cash"));
            ledger->tReportAcc_Click();
        }
    }

    // Turning a window's rows may close others (a window of an earlier test
    // going at last): each is held by a guard and passed over once gone.
    QList<QPointer<QWidget>> opened;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && (!earlier.contains(top) || top == editor))
            opened << top;
    }
    QStringList moved;
    for (const QPointer<QWidget>& top : opened) {
        if (!top)
            continue;
        for (QWidget* bar : OwnBars(top)) {
            SCOPED_TRACE(top->metaObject()->className());
            QWidget* rows = bar->parentWidget();
            ToTop(bar);
            const int before = StateOf(bar).value;
            const QPointF at(2, 2);
            QWheelEvent turn(at, rows->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            qt_sendSpontaneousEvent(rows, &turn);
            QCoreApplication::processEvents();
            EXPECT_GT(StateOf(bar).value, before) << bar->metaObject()->className();
            if (StateOf(bar).value > before)
                moved << QString::fromLatin1(top->metaObject()->className());
        }
    }
    moved.removeDuplicates();
    moved.sort();
    EXPECT_EQ(moved, (QStringList{"ConfigAccounts", "GeneralJournal", "RecurringEntries", "Report", "Running_Balance",
                                  "TAcount"}));
}
