/*
 * Translates Qt key events into the numbers Windows uses: a key code, a bit mask of modifiers and
 * a character code. Key codes come from arithmetic where Qt's values run in step with the Windows
 * ones, and from a table otherwise. Character codes are decided by the key first and by the
 * event's text last. No state is kept, so the functions may be called in any order.
 */
#include "platform/KeyCodes.h"

std::int16_t WindowsKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Qt's digit keys already have the values 48 to 57; with the keypad modifier, 5 gives 96 + 5 =
    // 101.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::int16_t>((modifiers & Qt::KeypadModifier) ? 96 + (qtKey - Qt::Key_0) : qtKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::int16_t>(qtKey); // 65 .. 90
    // F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    // Qt reports Shift+Tab as a key of its own, while Windows has one Tab code and tells the two
    // apart by the Shift state.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
    }
}

std::int16_t WindowsKeyCode(const QKeyEvent& event)
{
    return WindowsKeyCode(event.key(), event.modifiers());
}

std::int16_t WindowsShiftState(Qt::KeyboardModifiers modifiers)
{
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

bool MovesFocus(const QKeyEvent& event)
{
    // Shift is left out of the mask because Shift+Tab moves the focus too, backwards; Ctrl+Tab
    // does not count.
    const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return plain && (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab);
}

std::int16_t WindowsKeyAscii(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        return 0;
    // These codes are fixed by the key, so neither the modifiers nor the event's text can change
    // them.
    switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // Ctrl with a letter types its control character, whatever text the
    // keyboard layer put into the event.
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<std::int16_t>(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    // Text may itself carry a control character, so 1 to 26 pass even without the Ctrl modifier;
    // 0, 27 to 31 and 127 do not.
    const bool controlLetter = c >= 1 && c <= 26;
    if (!controlLetter && (c < 32 || c == 127))
        return 0;
    return static_cast<std::int16_t>(c);
}
