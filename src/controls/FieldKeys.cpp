#include "controls/FieldKeys.h"

#include "core/DateStyle.h"
#include "core/EntryFieldNumbers.h"
#include "platform/KeyCodes.h"

#include <QKeyEvent>

#include <algorithm>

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

bool DateKeyPasses(std::int16_t keyAscii, const QString& shownDate)
{
    if (keyAscii == Backspace || keyAscii == '-' || keyAscii == '/' || IsDigit(keyAscii))
        return true;
    if (keyAscii < 32)
        return false;
    const QChar typed{static_cast<char16_t>(static_cast<std::uint16_t>(keyAscii))};
    if (typed.isLetter())
        return std::any_of(shownDate.begin(), shownDate.end(), [](QChar c) { return c.isLetter(); });
    return shownDate.contains(typed);
}

// A day and month that no form writes alike, so that every field shows.
const DateValue DateKeySample = QDateToDate(QDate(2026, 12, 13));

bool DateKeyPasses(std::int16_t keyAscii, const BookSession& session)
{
    return DateKeyPasses(keyAscii, FormatEntryDate(DateKeySample, session));
}

bool FolioKeyPasses(std::int16_t keyAscii, QChar decimalChar)
{
    // "," passes whatever the system's decimal character: a folio written
    // with the other mark shows as refused, where a dropped key made 110,1
    // folio 1101 in silence.
    return keyAscii == Backspace || (keyAscii >= ',' && keyAscii <= '9') || IsCharacter(keyAscii, decimalChar);
}

bool AmountKeyPasses(std::int16_t keyAscii, QChar groupChar, QChar decimalChar)
{
    if (keyAscii == 3 || keyAscii == Backspace || keyAscii == 22 || IsDigit(keyAscii))
        return true;
    // Both marks pass whatever the system's are: the box shows at once an
    // amount written with the other mark as refused, where a dropped key
    // would change the figure in silence ("1234.56" read as 123456).
    if (keyAscii == '.' || keyAscii == ',' || IsCharacter(keyAscii, decimalChar))
        return true;
    return keyAscii >= 32 && IsGroupingMark(QChar(char16_t(keyAscii)), groupChar);
}
