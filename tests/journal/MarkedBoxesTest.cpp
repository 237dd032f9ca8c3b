// A box whose text the book cannot keep (a folio that is no folio, an
// amount with a fifth decimal) is marked red and stores nothing: Save,
// Include and the editors' closing refuse while one shows, naming the entry,
// group line or account, and nothing is written as something else. A
// pasted amount is taken whole, never cut to the box's length.

#include "FileCommandFixture.h"

#include "chart/ConfigAccounts.h"
#include "chart/Group_Entries.h"
#include "chart/RecurringEntries.h"
#include "controls/AmountBoxMark.h"
#include "controls/New_Menu.h"
#include "controls/User_Button.h"
#include "shell/OpenWindows.h"
#include "support/GroupChooserClicks.h"
#include "support/JournalBuilder.h"
#include "journal/MainActions.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "shell/MainWindowLink.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <string>

namespace {

class MarkedBoxes : public TAcountFiles {
protected:
    void TearDown() override
    {
        // Whatever a case left red goes, so that the windows close.
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QLineEdit* box : top->findChildren<QLineEdit*>())
                if (AmountBoxMarked(box))
                    box->clear();
        RecurringEntries::CloseIfOpen();
        ConfigAccounts::CloseForBookChange();
        SingleWindows().unload(QStringLiteral("Group_Entries"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAcountFiles::TearDown();
    }
};

// Every shown box under `root` whose text the mark watches, from the widget tree.
std::vector<QLineEdit*> WatchedBoxes(const QWidget* root)
{
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        if (AmountBoxWatched(box) && box->isVisibleTo(root))
            boxes.push_back(box);
    return boxes;
}

// What the book cannot keep, typed key by key: a fifth decimal, and the
// other locale's mark.
const QString Refused[] = {QStringLiteral("12.34567"), QStringLiteral("777,1")};

void TypeOver(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// What the refusal says of the box's text.
QString RefusedText(const QString& text, bool folio)
{
    return QStringLiteral("\"%1\" is %2")
        .arg(text, folio ? QStringLiteral("not a folio")
                         : QStringLiteral("not an amount the book can keep (at most four decimals)"));
}

} // namespace

// The main window's boxes: Save and Include refuse, naming the entry, and
// neither the file nor the journal changes.
TEST_F(MarkedBoxes, SaveAndIncludeRefuseWhileABoxOfTheShownEntryIsRed)
{
    ScopedLocale locale(NamedLocale("en_US"));
    const QString file = writeBook(QStringLiteral("marked.acc"), TypedBook());
    TAcount& w = open(QStringLiteral("\"") + file + QStringLiteral("\""));
    const std::vector<QLineEdit*> boxes = WatchedBoxes(&w.editor());
    ASSERT_GE(boxes.size(), 4u) << "the shown entry's folio and amount boxes";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (const QString& refused : Refused) {
            SCOPED_TRACE("box " + std::to_string(i) + " " + refused.toStdString());
            w.showJournalLine(2); // entry 2
            QLineEdit* box = WatchedBoxes(&w.editor())[i];
            bool folio = false;
            for (std::size_t k = 0; k < 3; ++k)
                folio = folio || box == Probe(w).DebitFolio.made(k) || box == Probe(w).CreditFolio.made(k);
            TypeOver(box, refused);
            ASSERT_TRUE(AmountBoxMarked(box));
            const QString expected = QStringLiteral("Entry 2: %1. Mend the box first.").arg(RefusedText(refused, folio));
            const QByteArray before = contents(file);

            MessageSeam::clear();
            w.action(MainAction::Save)->trigger();
            EXPECT_EQ(ShownPrompts(), QStringList{expected});
            EXPECT_EQ(contents(file), before) << "nothing written";
            EXPECT_EQ(box->text(), refused) << "the box keeps what was typed";
            EXPECT_EQ(box->window()->focusWidget(), box) << "the cursor is in the box to mend";

            const std::int32_t lastLine = w.session().book().LastLine;
            Group_Entries::Toggle(w.session(), &w);
            MessageSeam::clear();
            ClickInclude(Group_Entries::Find()->Edit_Group);
            EXPECT_EQ(ShownPrompts(), QStringList{expected});
            EXPECT_EQ(w.session().book().LastLine, lastLine) << "nothing included";
            SingleWindows().unload(QStringLiteral("Group_Entries"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(w.editor().shownEntry().first, 2) << "the entry stays shown";
            box->clear();
        }
    }
}

// The entry-group editor's boxes and the chart editor's folio boxes: the
// editor does not close, and Save does not write, while one is red.
TEST_F(MarkedBoxes, TheEditorsStayOpenAndSaveRefusesWhileOneOfTheirBoxesIsRed)
{
    ScopedLocale locale(NamedLocale("en_US"));
    const QString file = writeBook(QStringLiteral("marked.acc"), TypedBook());
    TAcount& w = open(QStringLiteral("\"") + file + QStringLiteral("\""));
    const QByteArray before = contents(file);

    ArrangedBook(w.session()).GroupLines = w.session().book().GroupNLines[0];
    RecurringEntries* group = RecurringEntries::OpenGroup(w.session(), 0, nullptr);
    const std::vector<QLineEdit*> groupBoxes = WatchedBoxes(group);
    ASSERT_GE(groupBoxes.size(), 4u) << "the group's folio and amount boxes";
    for (std::size_t i = 0; i < groupBoxes.size(); ++i) {
        for (const QString& refused : Refused) {
            SCOPED_TRACE("group box " + std::to_string(i) + " " + refused.toStdString());
            QLineEdit* box = groupBoxes[i];
            const auto folioRow = int(std::find(group->Folio.begin(), group->Folio.end(), box) - group->Folio.begin());
            const auto amountRow =
                int(std::find(group->AmountText.begin(), group->AmountText.end(), box) - group->AmountText.begin());
            const bool folio = folioRow < RecurringEntries::Rows;
            TypeOver(box, refused);
            ASSERT_TRUE(AmountBoxMarked(box));
            const QString expected = QStringLiteral("Line %1 of the group: %2. Mend the folio or choose the account.")
                                         .arg(std::min(folioRow, amountRow) + 1)
                                         .arg(RefusedText(refused, folio));
            MessageSeam::clear();
            EXPECT_FALSE(group->close());
            EXPECT_EQ(ShownPrompts(), QStringList{expected});
            ASSERT_EQ(RecurringEntries::Find(), group) << "the editor stays open";
            MessageSeam::clear();
            w.action(MainAction::Save)->trigger();
            EXPECT_EQ(ShownPrompts(), QStringList{expected});
            EXPECT_EQ(contents(file), before) << "nothing written";
            box->clear();
        }
    }
    RecurringEntries::CloseIfOpen();

    ConfigAccounts* chart = ConfigAccounts::Open(w.session(), &w);
    const std::vector<QLineEdit*> chartBoxes = WatchedBoxes(chart);
    ASSERT_EQ(chartBoxes.size(), std::size_t(ConfigAccounts::Rows)) << "one folio box a row";
    for (std::size_t i = 0; i < chartBoxes.size(); i += ConfigAccounts::Rows - 1) {
        for (const QString& refused : Refused) {
            SCOPED_TRACE("chart row " + std::to_string(i) + " " + refused.toStdString());
            QLineEdit* box = chartBoxes[i];
            const QString name = w.session().book().AccName[i].trimmed();
            const QString shown = box->text();
            TypeOver(box, refused);
            ASSERT_TRUE(AmountBoxMarked(box));
            const QString account = name.isEmpty() ? QStringLiteral("The account without a name in row %1").arg(i + 1)
                                                   : QStringLiteral("Account \"%1\"").arg(name);
            MessageSeam::clear();
            EXPECT_FALSE(chart->close());
            EXPECT_EQ(ShownPrompts(), QStringList{QStringLiteral("%1: %2. Mend the folio, then close.")
                                                 .arg(account, RefusedText(refused, true))});
            ASSERT_EQ(ConfigAccounts::Find(), chart) << "the editor stays open";
            TypeOver(box, shown);
        }
    }
    EXPECT_TRUE(chart->close()) << "mended, the editor closes";
}

// A paste the box holds whole is stored whole; one the book cannot keep is
// red. Nothing is cut to the box's length.
TEST_F(MarkedBoxes, APastedAmountIsTakenWholeNeverCut)
{
    const struct {
        const char* locale;
        const char* pasted;
        double stored; // -1: red, nothing stored
    } cases[] = {
        {"en_US", "98765432101.995", 98765432101.995}, // was 98765432101.99
        {"de_DE", "1.234.567.890,12", 1234567890.12},  // was 1234567890.00
        {"en_US", "1234567890123456789", -1},          // beyond the book's range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.pasted);
        ScopedLocale locale(NamedLocale(c.locale));
        TAcount& w = openActive();
        showBook(TypedBook(), 2);
        const QString pasted = QString::fromLatin1(c.pasted);
        Clipboard::setText(pasted);
        QLineEdit* box = Probe(w).DebitAmountText[0];
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), pasted);
        EXPECT_EQ(AmountBoxMarked(box), c.stored < 0);
        const std::int32_t line = w.editor().debitRowLine(0);
        EXPECT_EQ(w.session().book().Lines[std::size_t(line)].LineAmount,
                  c.stored < 0 ? Currency() : Currency::fromDouble(c.stored));

        ArrangedBook(w.session()).GroupLines = w.session().book().GroupNLines[0];
        RecurringEntries* group = RecurringEntries::OpenGroup(w.session(), 0, nullptr);
        group->activateWindow();
        QLineEdit* groupBox = group->AmountText[0];
        groupBox->setFocus(Qt::MouseFocusReason);
        groupBox->selectAll();
        QTest::keyClick(groupBox, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(groupBox->text(), pasted);
        EXPECT_EQ(AmountBoxMarked(groupBox), c.stored < 0);
        groupBox->clear();
        QTest::keyClicks(groupBox, QStringLiteral("1"));
        RecurringEntries::CloseIfOpen();
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1"));
    }
}

namespace {

// The commands of the main window's menus, from its menu bar.
std::vector<QAction*> MenuCommands(const TAcount& w)
{
    std::vector<QAction*> commands;
    std::vector<const QMenu*> menus;
    for (QAction* title : w.menuBar()->actions())
        if (title->menu())
            menus.push_back(title->menu());
    while (!menus.empty()) {
        const QMenu* menu = menus.back();
        menus.pop_back();
        for (QAction* item : menu->actions()) {
            if (item->menu())
                menus.push_back(item->menu());
            else if (!item->isSeparator())
                commands.push_back(item);
        }
    }
    return commands;
}

// What the journal holds, to see that nothing of it changed.
QStringList JournalText(const Book& book)
{
    QStringList lines;
    for (std::int32_t k = 0; k <= book.LastLine; ++k) {
        const EntryLine& line = book.Lines[std::size_t(k)];
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(book.LineId[std::size_t(k)].trimmed())
                     .arg(line.LineFolio.raw())
                     .arg(line.LineAmount.raw())
                     .arg(line.LineKind);
    }
    return lines;
}

void WheelOver(QWidget* widget, int notches)
{
    const QPointF at(2, 2);
    QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &turn);
}

} // namespace

// Every way of showing another entry, with a box of the shown entry red:
// none moves, the box keeps its text and the cursor, the journal keeps what
// it held, the refusal names the entry, and Save still refuses. The menu
// commands are those that, with no red box, show another entry or another
// journal; the other ways are the scroller, the keys, the wheel, the
// toolbar's arrows, the Go To box and a ledger's jump.
TEST_F(MarkedBoxes, NoWayOfShowingAnotherEntryLeavesARedBox)
{
    ScopedLocale locale(NamedLocale("en_US"));
    TAcount& w = openActive();
    showBook(TypedBook(), 2);
    w.action(MainAction::CopyEntry)->trigger();
    const QString copiedEntry = Clipboard::text();
    ASSERT_FALSE(copiedEntry.isEmpty());

    struct Way {
        QString name;
        std::function<void()> take;
    };
    std::vector<Way> ways;
    // The menu commands that show another entry, found by trying each on a
    // book with no red box (all but the one that ends the program).
    for (QAction* command : MenuCommands(w)) {
        if (command == w.action(MainAction::Exit) || !command->isEnabled())
            continue;
        showBook(TypedBook(), 2);
        const QStringList before = JournalText(w.session().book());
        Clipboard::setText(copiedEntry);
        MessageSeam::clear();
        command->trigger();
        QCoreApplication::processEvents();
        if (w.editor().shownEntry().first != 2 || JournalText(w.session().book()) != before)
            ways.push_back({command->objectName() + QLatin1Char(' ') + command->text(), [command] { command->trigger(); }});
    }
    QStringList found;
    for (const Way& way : ways)
        found << way.name;
    SCOPED_TRACE(found.join(QStringLiteral(", ")).toStdString());
    EXPECT_GE(ways.size(), 3u) << "New Entry, Paste Entry and Delete Entry at least";

    EntryEditorProbe e = Probe(w);
    ways.push_back({QStringLiteral("scroller"), [&] { w.ScrollAcc->setValue(0); }});
    ways.push_back({QStringLiteral("scroller Down"), [&] { PressKey(w.ScrollAcc, Qt::Key_Down); }});
    ways.push_back({QStringLiteral("Up in a folio box"), [&] { PressKey(e.CreditFolio[0], Qt::Key_Up); }});
    ways.push_back({QStringLiteral("Down in the date box"), [&] {
                        e.Datetext->setFocus(Qt::MouseFocusReason);
                        PressKey(QApplication::focusWidget(), Qt::Key_Down);
                    }});
    ways.push_back({QStringLiteral("wheel over the journal"), [&] { WheelOver(w.ScrollAcc, -1); }});
    ways.push_back({QStringLiteral("wheel beside the scroller"), [&] { WheelOver(w.ScrollAcc->parentWidget(), 1); }});
    ways.push_back({QStringLiteral("toolbar arrow"), [&] { w.PNPag_Grey_MouseDown(0); }});
    ways.push_back({QStringLiteral("Go To box"), [&] {
                        w.Text1->setText(QStringLiteral("1"));
                        PressKey(w.Text1, Qt::Key_Return);
                    }});
    ways.push_back({QStringLiteral("a ledger's jump"), [&] { static_cast<MainWindowLink&>(w).showJournalLine(0); }});

    for (const Way& way : ways) {
        SCOPED_TRACE(way.name.toStdString());
        showBook(TypedBook(), 2);
        QLineEdit* box = e.DebitAmountText[1];
        TypeOver(box, Refused[0]);
        ASSERT_TRUE(AmountBoxMarked(box));
        const QStringList before = JournalText(w.session().book());
        const QString expected =
            QStringLiteral("Entry 2: %1. Mend the box first.").arg(RefusedText(Refused[0], false));
        Clipboard::setText(copiedEntry);
        MessageSeam::clear();
        way.take();
        QCoreApplication::processEvents();
        EXPECT_EQ(ShownPrompts(), QStringList{expected});
        EXPECT_EQ(w.editor().shownEntry().first, 2) << "the entry stays shown";
        EXPECT_EQ(w.ScrollAcc->Value(), 2) << "the scroller stays on it";
        EXPECT_EQ(box->text(), Refused[0]) << "the box keeps what was typed";
        EXPECT_TRUE(AmountBoxMarked(box));
        EXPECT_EQ(box->window()->focusWidget(), box) << "the cursor is in the box to mend";
        EXPECT_EQ(JournalText(w.session().book()), before) << "nothing of the journal changed";
        MessageSeam::clear();
        w.action(MainAction::Save)->trigger();
        EXPECT_EQ(ShownPrompts().value(0), expected) << "Save still refuses";
        box->clear();
    }
}

namespace {

// What the chart editor's rows show.
QStringList RowTexts(const QWidget* chart)
{
    QStringList texts;
    for (const QLineEdit* box : chart->findChildren<QLineEdit*>())
        if (box->isVisibleTo(chart))
            texts << box->text();
    return texts;
}

} // namespace

// The chart editor's rows are filled afresh by a scroll and by the commands
// that change them: with a red folio box none of them runs, the box keeps
// its text and the chart keeps its folios. The commands are those of the
// editor's menus that change what the rows show on a chart with no red box.
TEST_F(MarkedBoxes, TheChartRowsDoNotMoveUnderARedFolio)
{
    ScopedLocale locale(NamedLocale("en_US"));
    TAcount& w = openActive();
    showBook(TypedBook(), 2);
    ConfigAccounts* chart = ConfigAccounts::Open(w.session(), &w);
    for (int k = 0; k < ConfigAccounts::Rows; ++k)
        chart->Insert_Account->trigger(); // more accounts than rows: the rows scroll
    ASSERT_GT(chart->ScrollAcc->maximum(), 0);
    const Book start = w.session().book();

    struct Way {
        QString name;
        std::function<void()> take;
    };
    std::vector<Way> ways;
    for (QAction* command : chart->findChildren<QAction*>()) {
        if (command->menu() || command->isSeparator() || !command->isEnabled() || command->text().isEmpty())
            continue;
        ArrangedBook(w.session()) = start;
        chart->ScrollAcc_Change();
        const QStringList before = RowTexts(chart);
        MessageSeam::clear();
        command->trigger();
        if (RowTexts(chart) != before)
            ways.push_back({command->text(), [command] { command->trigger(); }});
    }
    QStringList found;
    for (const Way& way : ways)
        found << way.name;
    SCOPED_TRACE(found.join(QStringLiteral(", ")).toStdString());
    EXPECT_GE(ways.size(), 2u) << "Insert and Delete at least";
    QScrollBar* scroller = chart->ScrollAcc;
    ways.push_back({QStringLiteral("scroller"), [scroller] { scroller->setValue(scroller->value() + 1); }});
    ways.push_back({QStringLiteral("wheel over the rows"), [scroller] { WheelOver(scroller->parentWidget(), -1); }});
    ways.push_back({QStringLiteral("dash box"), [chart] { chart->Dsh->click(); }});

    for (const Way& way : ways) {
        SCOPED_TRACE(way.name.toStdString());
        ArrangedBook(w.session()) = start;
        chart->ScrollAcc_Change();
        QLineEdit* box = chart->Folio[0];
        TypeOver(box, Refused[1]);
        ASSERT_TRUE(AmountBoxMarked(box));
        const Book typed = w.session().book(); // "777" was a folio on the way
        const int top = scroller->value();
        const QString name = start.AccName[std::size_t(top)].trimmed();
        const QString account = name.isEmpty() ? QStringLiteral("The account without a name in row 1")
                                               : QStringLiteral("Account \"%1\"").arg(name);
        MessageSeam::clear();
        way.take();
        QCoreApplication::processEvents();
        EXPECT_EQ(ShownPrompts(), QStringList{QStringLiteral("%1: %2. Mend the folio first.")
                                                 .arg(account, RefusedText(Refused[1], true))});
        EXPECT_EQ(scroller->value(), top) << "the rows stay";
        EXPECT_EQ(box->text(), Refused[1]) << "the box keeps what was typed";
        EXPECT_EQ(chart->focusWidget(), box);
        EXPECT_EQ(w.session().book().AccFolio, typed.AccFolio);
        EXPECT_EQ(w.session().book().AccName, start.AccName);
        EXPECT_EQ(w.session().book().Settings.FolioDash, start.Settings.FolioDash);
        EXPECT_EQ(chart->Dsh->isChecked(), start.Settings.FolioDash == -1);
        MessageSeam::clear();
        EXPECT_FALSE(chart->close()) << "closing still refuses";
        box->clear();
    }
    ArrangedBook(w.session()) = start;
}

// Every folio and amount box of the main window, the entry-group editor and
// the chart editor, found from the widget tree, takes a paste whole: a long
// number it reads is kept as pasted, and one the book cannot keep is red,
// never cut to nine characters. (The folio boxes take no Ctrl+V key.)
TEST_F(MarkedBoxes, EveryValueBoxTakesAPasteWholeNeverCut)
{
    ScopedLocale locale(NamedLocale("en_US"));
    const struct {
        const char* pasted;
        bool red;
    } cases[] = {
        {"1234567890123", false},           // was cut to 123456789
        {"12345678901234567890123", true}, // beyond the book's range: was 123456789
    };
    TAcount& w = openActive();
    showBook(TypedBook(), 2);
    ArrangedBook(w.session()).GroupLines = w.session().book().GroupNLines[0];
    RecurringEntries* group = RecurringEntries::OpenGroup(w.session(), 0, nullptr);
    ConfigAccounts* chart = ConfigAccounts::Open(w.session(), &w);
    std::size_t folios = 0;
    for (QWidget* root : {static_cast<QWidget*>(&w.editor()), static_cast<QWidget*>(group), static_cast<QWidget*>(chart)}) {
        const std::vector<QLineEdit*> boxes = WatchedBoxes(root);
        ASSERT_FALSE(boxes.empty()) << root->metaObject()->className();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QLineEdit* box = boxes[i];
            // A folio box refuses a grouped number, which an amount box takes.
            const QString held = box->text();
            box->setText(QStringLiteral("1,000"));
            const bool folio = AmountBoxMarked(box);
            box->setText(held);
            folios += folio ? 1 : 0;
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(root->metaObject()->className()) + " box " + std::to_string(i) + " "
                             + c.pasted);
                const QString shown = box->text();
                const QString pasted = QString::fromLatin1(c.pasted);
                Clipboard::setText(pasted);
                box->window()->activateWindow();
                box->setFocus(Qt::MouseFocusReason);
                box->selectAll();
                box->paste(); // the box's own Paste, as its context menu gives it
                EXPECT_EQ(box->text(), pasted) << "kept whole";
                EXPECT_EQ(AmountBoxMarked(box), c.red);
                box->selectAll();
                QTest::keyClick(box, Qt::Key_Backspace);
                QTest::keyClicks(box, shown);
                ASSERT_FALSE(AmountBoxMarked(box));
            }
        }
    }
    EXPECT_EQ(folios, 3u + 2u + std::size_t(ConfigAccounts::Rows)) << "entry 2's lines, the group's and the chart's rows";
}

// The compound scroller moves the rows of a tall entry, and the rows are
// filled afresh from the book: a red box keeps its text wherever its row is
// moved, and Save still refuses on it.
TEST_F(MarkedBoxes, ARedBoxKeepsItsTextWhenTheCompoundRowsScroll)
{
    ScopedLocale locale(NamedLocale("en_US"));
    TAcount& w = openActive();
    Book book = ChartOnlyBook();
    AppendTallEntry(book, QStringLiteral("1"), 31);
    showBook(book, 0);
    EntryEditorProbe e = Probe(w);
    ASSERT_TRUE(e.EScroll->isVisibleTo(e.xFrame1));
    for (QLineEdit* box : {e.DebitAmountText[0], e.DebitFolio[1]}) {
        SCOPED_TRACE(box == e.DebitFolio[1] ? "folio" : "amount");
        const QString red = box == e.DebitFolio[1] ? Refused[1] : Refused[0];
        TypeOver(box, red);
        ASSERT_TRUE(AmountBoxMarked(box));
        e.EScroll->setValue(e.EScroll->ValueMax());
        e.DebitAmountText[20]->setFocus(Qt::TabFocusReason); // brings its row into view
        e.EScroll->setValue(0);
        EXPECT_EQ(box->text(), red);
        EXPECT_TRUE(AmountBoxMarked(box));
        MessageSeam::clear();
        w.action(MainAction::Save)->trigger();
        EXPECT_EQ(ShownPrompts().size(), 1);
        EXPECT_TRUE(ShownPrompts().value(0).contains(red)) << ShownPrompts().value(0).toStdString();
        box->clear();
    }
}
