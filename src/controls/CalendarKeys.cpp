/*
 * Turns a character code into a key-press event that carries both a Qt key code and the character
 * as its text.
 */
#include "controls/CalendarKeys.h"

QKeyEvent KeyEventForAscii(std::int16_t keyAscii, Qt::KeyboardModifiers modifiers)
{
    const char16_t c = static_cast<char16_t>(keyAscii);
    // Stays for codes that match no branch below, such as 22; the event still carries their
    // character as text.
    int key = Qt::Key_unknown;
    if (keyAscii == 8)
        key = Qt::Key_Backspace;
    else if (keyAscii == 13)
        key = Qt::Key_Return;
    else if (keyAscii == 27)
        key = Qt::Key_Escape;
    else if (c >= u'a' && c <= u'z')
        key = Qt::Key_A + (c - u'a');
    else if (c >= 32 && c < 127)
        key = QChar(c).toUpper().unicode(); // Qt's key codes of ASCII keys are their upper-case characters
    return QKeyEvent(QEvent::KeyPress, key, modifiers, QString(QChar(c)));
}
