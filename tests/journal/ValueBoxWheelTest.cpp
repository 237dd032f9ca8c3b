// The mouse wheel never changes a value: a notch over any value box of any
// window the main window opens, focused or not, leaves every box and the
// book as they were (the window under it may scroll, and scrolls back).

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "controls/CalanderForm.h"
#include "controls/DrawnScrollBar.h"
#include "controls/KelVerticalScroll.h"
#include "controls/WheelRoute.h"
#include "core/BookSession.h"
#include "platform/Messages.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

namespace {

using ValueBoxWheel = EveryWindowTest;

// Whatever holds a value a person could change: the boxes, sliders, the
// date field and the check and option buttons.
bool HoldsValue(const QWidget* widget)
{
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const CalanderForm*>(widget))
        return true;
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isCheckable();
    return qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

QString ValueOf(const QWidget* widget)
{
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text();
    if (auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (auto* date = qobject_cast<const CalanderForm*>(widget))
        return date->Text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        return QString::number(slider->value());
    return QString();
}

// The value boxes of a window, found from its widget tree: each box that
// shows, but not the line box of a drop-down or spin box (the same box).
QList<QWidget*> ValueBoxesOf(QWidget* top)
{
    QList<QWidget*> boxes;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (!HoldsValue(widget) || !widget->isVisible())
            continue;
        QWidget* up = widget->parentWidget();
        if (!qobject_cast<QComboBox*>(up) && !qobject_cast<QAbstractSpinBox*>(up))
            boxes << widget;
    }
    return boxes;
}

// A modal window is handed to the test before it shows: it is shown while
// its boxes are turned.
QStringList TurnOverEveryBoxOfModal(QWidget* modal, BookSession& session);

// Everything of the book that a box could write.
struct BookFacts {
    explicit BookFacts(const BookSession& session)
        : book(session.book()), changed(session.isChanged())
    {
    }
    bool operator==(const BookFacts& o) const
    {
        return book.Lines == o.book.Lines && book.LineId == o.book.LineId && book.LastLine == o.book.LastLine
               && book.AccFolio == o.book.AccFolio && book.AccName == o.book.AccName
               && book.AccType == o.book.AccType && book.AccDetails == o.book.AccDetails
               && book.AccAddress == o.book.AccAddress && book.AccountList == o.book.AccountList
               && book.GroupNames == o.book.GroupNames && book.GroupNLines == o.book.GroupNLines
               && book.GroupLines == o.book.GroupLines && book.Settings == o.book.Settings && changed == o.changed;
    }
    Book book;
    bool changed;
};

// What a window shows: the value of each of its boxes and the place of each
// of its scroll bars.
struct WindowFacts {
    explicit WindowFacts(QWidget* top)
    {
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            if (HoldsValue(widget))
                values << ValueOf(widget);
            if (auto* drawn = qobject_cast<DrawnScrollBar*>(widget))
                bars << drawn->Value();
            else if (auto* bar = qobject_cast<QScrollBar*>(widget))
                bars << bar->value();
        }
    }
    QStringList values;
    QList<int> bars;
};

// A notch down and one up over every value box of the window, first with
// another widget focused, then with the box focused: no box and nothing of
// the book changes. Returns the boxes turned, as "Class.box".
QStringList TurnOverEveryBox(QWidget* top, BookSession& session)
{
    QStringList turned;
    const QString window = QString::fromLatin1(top->metaObject()->className());
    QApplication::setActiveWindow(top);
    QPointer<QWidget> guard(top);
    for (const QPointer<QWidget> box : ValueBoxesOf(top)) {
        for (const bool focused : {false, true}) {
            if (!guard || !box || !box->isVisible() || !box->isEnabled())
                continue;
            if (focused)
                box->setFocus(Qt::OtherFocusReason);
            else if (QWidget* focus = QApplication::focusWidget(); focus && (focus == box || box->isAncestorOf(focus)))
                focus->clearFocus();
            QCoreApplication::processEvents();
            const QString name = window + QLatin1Char('.') + QString::fromLatin1(box->metaObject()->className())
                                 + QLatin1Char(' ') + box->objectName() + (focused ? " (focused)" : "");
            // A notch down and one up: each changes nothing of the book, nor
            // any box while the window stays where it was; after both, a
            // window scrolled back shows what it showed.
            const WindowFacts atStart(top);
            for (const int delta : {-120, 120}) {
                const BookFacts bookBefore(session);
                const WindowFacts shownBefore(top);
                if (box)
                    WheelNotchOver(box, delta);
                EXPECT_TRUE(BookFacts(session) == bookBefore) << "the book changed: " << name.toStdString();
                if (!guard)
                    break;
                const WindowFacts shownAfter(top);
                if (shownAfter.bars == shownBefore.bars) {
                    EXPECT_EQ(shownAfter.values, shownBefore.values) << "a box changed: " << name.toStdString();
                }
            }
            if (!guard)
                break;
            const WindowFacts atEnd(top);
            if (atEnd.bars == atStart.bars) {
                EXPECT_EQ(atEnd.values, atStart.values) << "a box changed: " << name.toStdString();
            }
            turned << window + QLatin1Char('.') + QString::fromLatin1(box->metaObject()->className());
        }
    }
    turned.removeDuplicates();
    return turned;
}

QStringList TurnOverEveryBoxOfModal(QWidget* modal, BookSession& session)
{
    modal->show();
    QCoreApplication::processEvents();
    const QStringList turned = TurnOverEveryBox(modal, session);
    modal->hide();
    return turned;
}

// A chart of several accounts and entries enough to scroll on from the
// middle, one of them compound beyond the entry box.
Book WalkedBook()
{
    Book book = LedgerChartBook();
    for (int i = 1; i <= 12; ++i)
        AppendEntry(book, QString::number(i).toLatin1().constData(), {{DebitLine, 110, 10}, {CreditLine, 400, 10}},
                    "_", Jan(3));
    AppendEntry(book, "13",
                {{DebitLine, 110, 10}, {DebitLine, 120, 10}, {DebitLine, 110, 10}, {DebitLine, 120, 10},
                 {DebitLine, 110, 10}, {CreditLine, 400, 50}},
                "_", Jan(4));
    for (int i = 14; i <= 20; ++i)
        AppendEntry(book, QString::number(i).toLatin1().constData(), {{DebitLine, 110, 10}, {CreditLine, 400, 10}},
                    "_", Jan(5));
    for (std::vector<EntryLine>& group : book.GroupNLines)
        group = GroupTemplate();
    book.GroupNLines[0][0].LineFolio = Currency::fromInt(110);
    book.GroupNLines[0][0].LineAmount = Currency::fromInt(5);
    book.GroupNLines[0][1].LineFolio = Currency::fromInt(400);
    book.GroupNLines[0][1].LineAmount = Currency::fromInt(5);
    book.GroupLines = book.GroupNLines[0];
    return book;
}

} // namespace

TEST_F(ValueBoxWheel, ANotchOverAnyValueBoxOfAnyWindowChangesNothing)
{
    KeepWheelOffValueBoxes(*qApp); // as the program's start does
    TAcount& w = openActive();
    const Book book = WalkedBook();
    showBook(book, 12); // an entry in the middle of the journal
    session().markSaved();

    QStringList turned = TurnOverEveryBox(&w, session());
    // The compound entry, whose rows scroll inside the entry box.
    w.ScrollAcc->setValue(26);
    turned += TurnOverEveryBox(&w, session());
    w.ScrollAcc->setValue(12);
    // The date field with its calendar open.
    auto* date = w.findChild<CalanderForm*>();
    ASSERT_NE(date, nullptr);
    date->CalanderButton_Click();
    ASSERT_TRUE(date->IsOpen());
    turned += TurnOverEveryBox(&w, session());
    if (date->IsOpen())
        date->CalanderButton_Click();

    // The file dialog, a modal window, is turned over while it waits.
    MessageSeam::answerNextModal([&](QWidget* modal) {
        turned += TurnOverEveryBoxOfModal(modal, session());
        return 0;
    });
    w.LoadFile_Click();
    MessageSeam::clear();

    // The entry-group chooser and the group editor it opens.
    w.GroupBu_MouseDown();
    QCoreApplication::processEvents();
    QWidget* editor = RecurringEntries::OpenGroup(session(), 0, &w);
    ASSERT_NE(editor, nullptr);
    turned += TurnOverEveryBox(editor, session());
    RecurringEntries::CloseIfOpen();

    // Every window of the main window's window commands, as its menu item
    // opens it (a modal one while it waits).
    RunEveryWindowCommand(
        w, [&](QWidget* modal) { turned += TurnOverEveryBoxOfModal(modal, session()); },
        [&](QWidget* top) { turned += TurnOverEveryBox(top, session()); });

    turned.removeDuplicates();
    turned.sort();
    // The walk reached the boxes of the windows that have them.
    for (const char* box : {"TAcount.QComboBox", "TAcount.QLineEdit", "TAcount.CalanderForm",
                            "RecurringEntries.QComboBox", "RecurringEntries.QLineEdit", "LoadSave.QComboBox",
                            "MoveAccounts.QComboBox", "NVMainsettings.QComboBox", "CashFlow.QComboBox",
                            "Report.QComboBox", "Running_Balance.QComboBox", "GeneralJournal.QComboBox"})
        EXPECT_TRUE(turned.contains(QString::fromLatin1(box))) << box << " not reached; reached: "
                                                               << turned.join(QStringLiteral(", ")).toStdString();
}
