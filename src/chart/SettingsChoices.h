#pragma once
// What the book settings window offers and accepts, without its widgets:
// the decimal samples, the date-style items and the password rule.

#include "core/DateValue.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

struct SystemLocale;

// The most characters a password may have: what the password prompt takes.
constexpr int PasswordMaxLength = 80;

// The captions of the decimal choices 0..3: "0", "0.0", "0.00", "0.000"
// with the system's decimal character in place of ".".
QStringList DecimalSampleCaptions(QChar decimalChar);

// "Default", then the date written in the date styles 1 to 8: item n is
// date style n.
QStringList DateStyleItems(DateValue date, const SystemLocale& locale);

// The first character of a password that the account file's code page
// cannot hold (it would be stored as "?" and could never be typed back);
// nothing when every character fits.
std::optional<QChar> CharacterOutsideCodePage(const QString& password);

// The keys the settings window's lists take: the date-style and font lists
// move with the arrow and paging keys but take no typing; the script list
// takes no key at all. Tab and Shift+Tab always pass, so the focus can
// leave, and Escape, so an open list can be closed.
enum class ComboKeys { ArrowsOnly, None };
bool ComboKeyPasses(int key, const QString& text, ComboKeys rule);
