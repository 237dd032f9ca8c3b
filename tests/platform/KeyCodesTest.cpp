// The Windows key arguments of Qt key events.
#include "platform/KeyCodes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// Letters and digits take the ASCII number of the capital or digit, whatever the Shift state.
// Function keys count on from 112, so F12 is 112 + 11 = 123 and F24 is 112 + 23 = 135. Keypad
// digits count from 96, which makes keypad 9 the code 105. Qt reports Shift+Tab as a key of its
// own, Backtab, which has to give Tab's 9. A key without a code gives 0.
TEST(KeyCodes, QtKeysTakeTheirWindowsVirtualKeyCodes)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96}, // keypad digits have their own codes
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_F24, Qt::NoModifier, 135},
        {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_PageUp, Qt::NoModifier, 33},
        {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_End, Qt::NoModifier, 35},
        {Qt::Key_Home, Qt::NoModifier, 36},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::KeypadModifier, 38}, // the keypad flag changes only the digits
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Insert, Qt::NoModifier, 45},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Semicolon, Qt::NoModifier, 186},
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Period, Qt::NoModifier, 190},
        {Qt::Key_Slash, Qt::NoModifier, 191},
        {Qt::Key_Apostrophe, Qt::NoModifier, 222},
        {Qt::Key_Eacute, Qt::NoModifier, 0}, // no code of its own
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowsKeyCode(c.key, c.modifiers), c.code) << "Qt key " << std::hex << c.key;
        // The overload that takes an event has to agree with the one that takes key and modifiers.
        // The event carries no text, so the code can't depend on it.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(WindowsKeyCode(event), c.code) << "Qt key " << std::hex << c.key;
    }
}

// Shift counts 1, Ctrl 2 and Alt 4, and the sum tells which are held: all three give 1 + 2 + 4 =
// 7. Other modifiers must add nothing, or they would be mistaken for one of these.
TEST(KeyCodes, ShiftStateAddsShiftCtrlAndAlt)
{
    const struct {
        Qt::KeyboardModifiers modifiers;
        int shift;
    } cases[] = {
        {Qt::NoModifier, 0},
        {Qt::ShiftModifier, 1},
        {Qt::ControlModifier, 2},
        {Qt::AltModifier, 4},
        {Qt::ShiftModifier | Qt::ControlModifier, 3},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
        {Qt::KeypadModifier | Qt::MetaModifier, 0}, // neither counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowsShiftState(c.modifiers), c.shift) << int(c.modifiers);
}

TEST(KeyCodes, TheCharacterCodeOfATypedKey)
{
    // Some keys are decided by the key and others by the text. Backspace, Return and Escape give
    // their codes even with empty text, while Tab and Delete give 0 although they carry text. For
    // other keys a single character counts: Ctrl+C arrives as character 3 and stays 3, but
    // character 28 is dropped. Text of two characters gives 0, as there is no single code for it.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char16_t* text;
        int ascii;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, u"a", 'a'},
        {Qt::Key_A, Qt::ShiftModifier, u"A", 'A'},
        {Qt::Key_Slash, Qt::NoModifier, u"/", '/'},
        {Qt::Key_Space, Qt::NoModifier, u" ", 32},
        {Qt::Key_Backspace, Qt::NoModifier, u"", 8}, // whatever text the platform gives
        {Qt::Key_Return, Qt::NoModifier, u"", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, u"\r", 13},
        {Qt::Key_Escape, Qt::NoModifier, u"", 27},
        {Qt::Key_C, Qt::ControlModifier, u"\x03", 3}, // Ctrl+C
        {Qt::Key_Tab, Qt::NoModifier, u"\t", 0},       // moves the focus, types nothing
        {Qt::Key_Backtab, Qt::ShiftModifier, u"\t", 0},
        {Qt::Key_Delete, Qt::NoModifier, u"\x7f", 0}, // types nothing
        {Qt::Key_Left, Qt::NoModifier, u"", 0},
        {Qt::Key_F1, Qt::NoModifier, u"", 0},
        {Qt::Key_unknown, Qt::NoModifier, u"\x1c", 0}, // a control character that is no letter
        {Qt::Key_unknown, Qt::NoModifier, u"ab", 0},   // composed text is not one key's character
        {Qt::Key_Eacute, Qt::NoModifier, u"\u00e9", 0xE9},
    };
    for (const auto& c : cases) {
        // fromUtf16 reads up to the terminating zero, so the empty literals in the table become
        // events with empty text.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf16(c.text));
        EXPECT_EQ(WindowsKeyAscii(event), c.ascii) << "Qt key " << std::hex << c.key;
    }
}

// Tab moves the focus forward and Backtab back, so Shift is allowed. With Ctrl or Alt held, the
// key is not a focus move.
TEST(KeyCodes, TabAndShiftTabMoveTheFocus)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool moves;
    } cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, true},
        {Qt::Key_Backtab, Qt::ShiftModifier, true},
        {Qt::Key_Tab, Qt::ControlModifier, false}, // Ctrl+Tab is left to the control
        {Qt::Key_Tab, Qt::AltModifier, false},
        {Qt::Key_Return, Qt::NoModifier, false},
        {Qt::Key_A, Qt::NoModifier, false},
    };
    for (const auto& c : cases) {
        // Each event carries a tab as its text, even Return and A. Those two still have to give
        // false, which shows that the key decides and not the text.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QStringLiteral("\t"));
        EXPECT_EQ(MovesFocus(event), c.moves) << "Qt key " << std::hex << c.key << " modifiers " << int(c.modifiers);
    }
}
