// The mouse wheel in every window with a scroll bar: a turn over the rows
// moves the window's bar, as a turn over the bar itself does.

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "controls/DrawnScrollBar.h"
#include "controls/KelVerticalScroll.h"
#include "journal/EntryEditor.h"
#include "journal/EntryLayout.h"
#include "platform/Twips.h"
#include "shell/OpenWindows.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Report.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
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

namespace {

// Entries of two, five, three, two and two lines: lines 0-1, 2-6, 7-9,
// 10-11 and 12-13.
Book UnevenEntriesBook()
{
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(3));
    AppendEntry(book, "2",
                {{DebitLine, 110, 10}, {DebitLine, 120, 10}, {DebitLine, 110, 10}, {DebitLine, 120, 10},
                 {CreditLine, 400, 40}},
                "_", Jan(3));
    AppendEntry(book, "3", {{DebitLine, 110, 10}, {DebitLine, 120, 10}, {CreditLine, 400, 20}}, "_", Jan(3));
    AppendEntry(book, "4", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(3));
    AppendEntry(book, "5", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(3));
    return book;
}

} // namespace

TEST_F(WheelReach, ANotchOverTheJournalShowsTheNextOrPreviousEntryWhateverItsLength)
{
    TAcount& w = openActive();
    showBook(UnevenEntriesBook(), 0);
    const std::vector<std::int32_t> firsts{0, 2, 7, 10, 12};
    // Over the journal's scroller and over the window around the entry.
    for (QWidget* over : {static_cast<QWidget*>(w.ScrollAcc), static_cast<QWidget*>(w.StatusLabel)}) {
        SCOPED_TRACE(over->metaObject()->className());
        w.ScrollAcc->setValue(0);
        std::vector<std::int32_t> down{w.editor().shownEntry().first};
        for (std::size_t k = 1; k < firsts.size() + 1; ++k) {
            WheelNotchOver(over, -120);
            down.push_back(w.editor().shownEntry().first);
        }
        // Down to the last entry, which stays; then up entry by entry.
        EXPECT_EQ(down, (std::vector<std::int32_t>{0, 2, 7, 10, 12, 12}));
        std::vector<std::int32_t> up;
        for (std::size_t k = 0; k < firsts.size(); ++k) {
            WheelNotchOver(over, 120);
            up.push_back(w.editor().shownEntry().first);
        }
        EXPECT_EQ(up, (std::vector<std::int32_t>{10, 7, 2, 0, 0}));
    }
}

TEST_F(WheelReach, WhatIsTypedGoesIntoItsEntryBeforeTheWheelShowsAnother)
{
    TAcount& w = openActive();
    showBook(UnevenEntriesBook(), 0);
    EntryEditorProbe probe = Probe(w.editor());
    QLineEdit* amount = probe.DebitAmountText[0];
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("25"));
    WheelNotchOver(w.ScrollAcc, -120);
    EXPECT_EQ(w.editor().shownEntry().first, 2);
    EXPECT_EQ(session().book().Lines[0].LineAmount, Currency::fromInt(25));
}

TEST_F(WheelReach, TheCompoundRowsMoveByWholeRows)
{
    TAcount& w = openActive();
    Book book = LedgerChartBook();
    std::vector<LineShape> tall;
    for (int k = 0; k < 9; ++k)
        tall.push_back({DebitLine, k % 2 == 0 ? 110.0 : 120.0, 10});
    tall.push_back({CreditLine, 400, 90});
    AppendEntry(book, "1", tall, "_", Jan(3));
    showBook(book, 0);
    EntryEditorProbe probe = Probe(w.editor());
    KelVerticalScroll* rows = probe.EScroll;
    ASSERT_TRUE(rows->isVisibleTo(&w)) << "the entry fits its box";
    const int rowStep = TwipsToPixels(RowStepTwips);
    const int top = probe.DebitFolio[0]->y();

    // A notch over the rows (here over a box in them) moves them by whole
    // rows, keeping one of those shown in sight.
    WheelNotchOver(probe.DebitAmountText[1], -120);
    const int moved = top - probe.DebitFolio[0]->y();
    EXPECT_GE(moved, rowStep) << "a notch moved the rows " << moved << " pixels";
    EXPECT_EQ(rows->Value() % RowStepTwips, 0);
    EXPECT_LT(moved, probe.eBox->height());
    WheelNotchOver(probe.DebitAmountText[1], 120);
    EXPECT_EQ(probe.DebitFolio[0]->y(), top);

    // A click on the lower arrow moves them by one row.
    const QPoint arrow(rows->width() / 2, rows->height() - 4);
    MouseDownAt(rows, arrow);
    MouseUpAt(rows, arrow);
    EXPECT_EQ(top - probe.DebitFolio[0]->y(), rowStep);
}
