/*
 * Puts one event hook on a field and translates its key, focus and mouse events into handler
 * calls. Key events go through two helpers whose result decides whether the widget still gets the
 * key; focus and mouse events go on to it regardless. Keys that MovesFocus accepts bypass the
 * handlers.
 */
#include "controls/FieldEvents.h"

#include "controls/EventHook.h"
#include "controls/FieldKeys.h"
#include "platform/KeyCodes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// True when the handlers discarded the key.
bool KeyPressed(const FieldHandlers& h, const QKeyEvent& key)
{
    if (MovesFocus(key))
        return false;
    if (h.keyDown) {
        // The handler may change this copy, but only a change to 0 has an effect; another code
        // does not replace the key.
        std::int16_t code = WindowsKeyCode(key);
        if (code != 0) {
            h.keyDown(code, WindowsShiftState(key.modifiers()));
            if (code == 0)
                return true;
        }
    }
    // Reached only when keyDown has let the key pass, so a key discarded there raises no keyPress.
    if (h.keyPress) {
        std::int16_t ascii = WindowsKeyAscii(key);
        if (ascii != 0) {
            h.keyPress(ascii);
            if (ascii == 0)
                return true;
        }
    }
    return false;
}

bool KeyReleased(const FieldHandlers& h, const QKeyEvent& key)
{
    if (!h.keyUp || key.isAutoRepeat() || MovesFocus(key))
        return false;
    // Kept for comparison, because a key without a code starts at 0 and must not count as
    // discarded.
    const std::int16_t typed = WindowsKeyCode(key);
    std::int16_t code = typed;
    h.keyUp(code, WindowsShiftState(key.modifiers()));
    return typed != 0 && code == 0;
}

} // namespace

void HookFieldEvents(QWidget* field, FieldHandlers handlers)
{
    // While a window is destroyed it is no longer of its own class.
    const QMetaObject* windowClass = field->window()->metaObject();
    EventHook::Install(field, [field, windowClass, h = std::move(handlers)](QEvent* event) {
        // Moving the field to a window of another class also fails this test, so hook it once it
        // sits in its window.
        if (field->window()->metaObject() != windowClass)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPressed(h, *static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return KeyReleased(h, *static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (h.gotFocus)
                h.gotFocus();
            return false;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (h.lostFocus && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                h.lostFocus();
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (h.click && mouse->button() == Qt::LeftButton && field->rect().contains(mouse->position().toPoint()))
                h.click();
            return false;
        }
        default:
            return false;
        }
    });
}
