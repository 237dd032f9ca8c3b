#pragma once
// The keys of the entry fields: which typed characters each field accepts
// and the keys that move between entries.

#include <QChar>
#include <QString>
#include <cstdint>

class BookSession;

// Virtual-key codes of the keys that move between entries.
namespace FieldKey {
constexpr std::int16_t PageUp = 33;
constexpr std::int16_t PageDown = 34;
constexpr std::int16_t Left = 37;
constexpr std::int16_t Up = 38;
constexpr std::int16_t Right = 39;
constexpr std::int16_t Down = 40;
} // namespace FieldKey

// Up, Down, Page Up and Page Down.
bool IsEntryNavigationKey(std::int16_t keyCode);

// The date boxes: Backspace, "-", "/" and the digits, and what the shown
// form of a date writes besides digits (its separators, and letters where
// it writes the month by name: "13 Dec 2026"), so that a box accepts the
// form it shows. `shownDate` is a date as the boxes show it.
bool DateKeyPasses(std::int16_t keyAscii, const QString& shownDate);
// The same for the date style of `session`'s book and the system's date form.
bool DateKeyPasses(std::int16_t keyAscii, const BookSession& session);
// The folio boxes: Backspace and ",", "-", ".", "/" and the digits, and
// the system's decimal character, which the boxes read as a decimal point.
// Whether the text is a folio is for the reading to say.
bool FolioKeyPasses(std::int16_t keyAscii, QChar decimalChar);
// The amount boxes: Ctrl+C, Ctrl+V, Backspace, the digits, "." and ",",
// the system's decimal character and what stands for its grouping
// character (a space for a space, the apostrophe for an apostrophe); never
// a minus sign. Whether the text is an amount is for the reading to say.
bool AmountKeyPasses(std::int16_t keyAscii, QChar groupChar, QChar decimalChar);
