#include "controls/FieldKeys.h"

#include "platform/KeyCodes.h"

#include <QKeyEvent>

namespace {

bool IsDigit(std::int16_t keyAscii)
{
    return keyAscii >= '0' && keyAscii <= '9';
}

bool IsCharacter(std::int16_t keyAscii, QChar c)
{
    return keyAscii > 0 && QChar(char16_t(keyAscii)) == c;
}

constexpr std::int16_t Backspace = 8;

} // namespace

bool IsEntryNavigationKey(std::int16_t keyCode)
{
    return keyCode == FieldKey::Up || keyCode == FieldKey::Down || keyCode == FieldKey::PageUp
        || keyCode == FieldKey::PageDown;
}

bool DateKeyPasses(std::int16_t keyAscii)
{
    return keyAscii == Backspace || keyAscii == '-' || keyAscii == '/' || IsDigit(keyAscii);
}

bool FolioKeyPasses(std::int16_t keyAscii, QChar decimalChar)
{
    return keyAscii == Backspace || (keyAscii >= '-' && keyAscii <= '9') || IsCharacter(keyAscii, decimalChar);
}

bool AmountKeyPasses(std::int16_t keyAscii, QChar groupChar, QChar decimalChar)
{
    if (keyAscii == 3 || keyAscii == Backspace || keyAscii == 22 || IsDigit(keyAscii))
        return true;
    return IsCharacter(keyAscii, groupChar) || IsCharacter(keyAscii, decimalChar);
}
