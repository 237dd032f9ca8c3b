// Return on buttons in every kind of window: a focused push or tool
// button is pressed by Return and Enter, dialog or not; a box presses its
// window's main button when the window names one, and nothing otherwise.

#include "controls/ButtonKeys.h"
#include "platform/ComboDropList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window of one kind with a box, a push button (never a dialog's
// default), a tool button and a check box.
struct ButtonWindow {
    std::unique_ptr<QWidget> window;
    QLineEdit* box = nullptr;
    QPushButton* push = nullptr;
    QToolButton* tool = nullptr;
    QCheckBox* check = nullptr;
};

ButtonWindow MakeButtonWindow(const std::function<QWidget*()>& make)
{
    ButtonWindow w;
    w.window.reset(make());
    QWidget* area = w.window.get();
    if (auto* main = qobject_cast<QMainWindow*>(area)) {
        area = new QWidget(main);
        main->setCentralWidget(area);
    }
    w.box = new QLineEdit(area);
    w.push = new QPushButton(QStringLiteral("Go"), area);
    w.push->setAutoDefault(false);
    w.tool = new QToolButton(area);
    w.check = new QCheckBox(area);
    w.push->move(0, 30);
    w.tool->move(0, 60);
    w.check->move(0, 90);
    w.window->show();
    QApplication::setActiveWindow(w.window.get());
    return w;
}

} // namespace

TEST(ButtonKeys, ReturnPressesTheFocusedButtonAndTheMainButtonFromABoxInEveryWindow)
{
    AnswerReturnOnButtons(*qApp);
    AnswerReturnOnButtons(*qApp); // once is enough: no second press
    const struct {
        const char* kind;
        std::function<QWidget*()> make;
    } kinds[] = {
        {"dialog", [] { return new QDialog; }},
        {"main window", [] { return new QMainWindow; }},
        {"tool window", [] { return new QWidget(nullptr, Qt::Tool); }},
    };
    for (const auto& kind : kinds) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(kind.kind) + (key == Qt::Key_Return ? " Return" : " Enter"));
            ButtonWindow w = MakeButtonWindow(kind.make);
            QSignalSpy pushed(w.push, &QAbstractButton::clicked);
            QSignalSpy tooled(w.tool, &QAbstractButton::clicked);

            w.push->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.push, key);
            EXPECT_EQ(pushed.count(), 1) << "a focused button";
            w.tool->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.tool, key);
            EXPECT_EQ(tooled.count(), 1) << "a focused tool button";
            w.check->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.check, key);
            EXPECT_FALSE(w.check->isChecked()) << "a check box is ticked by Space only";

            w.box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.box, key);
            EXPECT_EQ(pushed.count(), 1) << "a box with no main button pressed one";
            SetMainButton(w.window.get(), w.push);
            QTest::keyClick(w.box, key);
            EXPECT_EQ(pushed.count(), 2) << "a box did not press the main button";
            w.push->setEnabled(false);
            QTest::keyClick(w.box, key);
            EXPECT_EQ(pushed.count(), 2) << "a disabled main button was pressed";
            QTest::keyClick(w.box, key, Qt::ControlModifier);
            EXPECT_EQ(pushed.count(), 2);
        }
    }
}

// Return in an account box whose type-ahead list is open picks the list's
// item and closes the list, pressing no button; the next Return presses the
// window's main button (Move, in Move Account).
TEST(ButtonKeys, ReturnWithATypeAheadListOpenPicksTheItemBeforeTheMainButton)
{
    AnswerReturnOnButtons(*qApp);
    QDialog dialog;
    auto* box = new QComboBox(&dialog);
    box->setEditable(true);
    box->addItems({QStringLiteral("Bank"), QStringLiteral("Cash")});
    auto* move = new QPushButton(QStringLiteral("Move"), &dialog);
    move->setAutoDefault(false);
    move->move(0, 40);
    SetMainButton(&dialog, move);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    box->setFocus(Qt::TabFocusReason);
    QSignalSpy pressed(move, &QAbstractButton::clicked);

    box->setCurrentIndex(1);
    ComboDropList::Open(box);
    ASSERT_TRUE(ComboDropList::IsOpen(box));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(ComboDropList::IsOpen(box)) << "the list stayed open";
    EXPECT_EQ(pressed.count(), 0) << "Return with the list open pressed the main button";
    EXPECT_EQ(box->currentText(), QStringLiteral("Cash"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1) << "Return with the list closed did not press the main button";
}
