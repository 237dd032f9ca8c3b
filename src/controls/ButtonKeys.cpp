/*
 * Lets Return and the keypad's Enter press buttons through one event filter on the application.
 * The filter checks the key and the focus, then asks ButtonForReturn for the button: the focused
 * one, or the main button kept as a property on the box's window. Without an answer the key goes
 * on to the widget as usual.
 */
#include "controls/ButtonKeys.h"

#include "platform/ComboDropList.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr char MainButtonProperty[] = "nvMainButton";

bool Pressable(const QAbstractButton* button)
{
    return button && button->isEnabled() && button->isVisible();
}

bool IsBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QAbstractSpinBox*>(widget);
}

class ReturnOnButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that one is masked out; Return with Ctrl,
        // Shift or Alt is left to the widget.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != 0)
            return false;
        // Once, for the widget with the focus; not again as the key travels
        // to its parents.
        auto* focused = qobject_cast<QWidget*>(watched);
        if (!focused || focused != QApplication::focusWidget())
            return false;
        QAbstractButton* button = ButtonForReturn(focused);
        if (!button)
            return false;
        button->click();
        return true;
    }
};

} // namespace

void AnswerReturnOnButtons(QApplication& app)
{
    // The QPointer clears itself when the application deletes the filter, so a later application
    // object gets its own.
    static QPointer<ReturnOnButtons> filter;
    if (filter)
        return;
    filter = new ReturnOnButtons(&app);
    app.installEventFilter(filter);
}

void SetMainButton(QWidget* window, QAbstractButton* button)
{
    // Stored as a QObject pointer because ButtonForReturn asks the variant for that type.
    window->setProperty(MainButtonProperty, QVariant::fromValue(static_cast<QObject*>(button)));
}

QAbstractButton* ButtonForReturn(QWidget* focused)
{
    if (!focused)
        return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(focused);
    // Other buttons, such as check boxes, fall through to the box test and get none.
    if (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))
        return Pressable(button) ? button : nullptr;
    if (!IsBox(focused))
        return nullptr;
    // Return with a box's type-ahead list open picks the list's item, as the
    // box would without a main button; the next Return presses the button.
    auto* combo = qobject_cast<QComboBox*>(focused);
    // A line edit inside a combo box counts as that combo box.
    if (!combo)
        combo = qobject_cast<QComboBox*>(focused->parentWidget());
    if (combo && ComboDropList::IsOpen(combo))
        return nullptr;
    auto* main = qobject_cast<QAbstractButton*>(focused->window()->property(MainButtonProperty).value<QObject*>());
    return Pressable(main) ? main : nullptr;
}
