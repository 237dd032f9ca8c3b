#pragma once
// Hands the events of an entry field to its handlers in the form they take:
// key down, key press and key up with the key as an in/out argument (set to
// 0, a key down or key press is discarded), got and lost focus, and a click.
// A handler left empty is not called. No handler is called once the window
// that held the field when it was hooked is being destroyed (its fields
// still lose the focus then, but the window's own parts are gone).

#include <cstdint>
#include <functional>

class QWidget;

struct FieldHandlers {
    std::function<void(std::int16_t& keyCode, std::int16_t shift)> keyDown{};
    std::function<void(std::int16_t& keyAscii)> keyPress{};
    std::function<void(std::int16_t& keyCode, std::int16_t shift)> keyUp{};
    std::function<void()> gotFocus{};
    // Not raised when a pop-up opens or the application loses activation.
    std::function<void()> lostFocus{};
    // A left-button release over the field.
    std::function<void()> click{};
};

void HookFieldEvents(QWidget* field, FieldHandlers handlers);
