// The menu shortcuts of a window act from its fields, also from a field
// that claims the key for an editing binding of its own (as a line edit
// claims Ctrl+E on X11).
#include "controls/MenuShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A line edit with the X11 key bindings: it claims Ctrl+E (end of line).
class ClaimingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E)) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
};

struct Window {
    QMainWindow main;
    QAction* paste = nullptr;
    ClaimingEdit* field = nullptr;
    int pastes = 0;

    Window()
    {
        paste = main.menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Paste Entry"));
        paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
        QObject::connect(paste, &QAction::triggered, [this] { ++pastes; });
        field = new ClaimingEdit(&main);
        main.setCentralWidget(field);
        main.show();
        QApplication::setActiveWindow(&main);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        field->setFocus();
    }
};

} // namespace

TEST(MenuShortcuts, AFieldThatClaimsTheKeyKeepsItWithoutThePriority)
{
    Window w;
    QTest::keyClick(w.main.windowHandle(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(w.pastes, 0);
}

TEST(MenuShortcuts, WithThePriorityTheMenuItemActsAndOtherKeysStayWithTheField)
{
    Window w;
    GiveMenuShortcutsPriority(&w.main);
    QTest::keyClick(w.main.windowHandle(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(w.pastes, 1);

    // A key that is no menu shortcut still reaches the field.
    QTest::keyClick(w.main.windowHandle(), 'a');
    EXPECT_EQ(w.field->text(), QStringLiteral("a"));
    QKeyEvent ask(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(w.field, &ask);
    EXPECT_TRUE(ask.isAccepted()) << "Ctrl+A (select all) is the field's own";

    // Another window's fields are left alone.
    Window other;
    QTest::keyClick(other.main.windowHandle(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(other.pastes, 0);
}

// Alt with a letter is for the menus: with access keys the letter of a
// title opens its menu, and any other letter types nothing into a field.
TEST(MenuShortcuts, AltWithALetterOpensItsMenuAndTypesNothing)
{
    Window w;
    w.main.menuBar()->actions().first()->setText(QStringLiteral("Edit"));
    MakeMenusKeyboardReady(&w.main);
    EXPECT_EQ(w.main.menuBar()->actions().first()->text(), QStringLiteral("&Edit"));
    QTest::keyClick(w.main.windowHandle(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(w.field->text(), QString()) << "Alt+Q typed into the field";
    QTest::keyClick(w.main.windowHandle(), Qt::Key_E, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_NE(popup, nullptr) << "Alt+E opened no menu";
    if (popup)
        popup->close();
}
