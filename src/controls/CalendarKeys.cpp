#include "controls/CalendarKeys.h"

#include "controls/ScrollModel.h"

std::int16_t DateBoxKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if ((event.modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::int16_t>(96 + (key - Qt::Key_0));
    switch (key) {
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
    default: return ScrollKeyCode(key);
    }
}

std::int16_t DateBoxShiftState(const QKeyEvent& event)
{
    return ScrollShiftState(static_cast<int>(event.modifiers()));
}

std::int16_t DateBoxKeyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    const bool controlLetter = c >= 1 && c <= 26;
    if (!controlLetter && (c < 32 || c == 127))
        return 0;
    return static_cast<std::int16_t>(c);
}

QKeyEvent KeyEventForAscii(std::int16_t keyAscii, Qt::KeyboardModifiers modifiers)
{
    const char16_t c = static_cast<char16_t>(keyAscii);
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
