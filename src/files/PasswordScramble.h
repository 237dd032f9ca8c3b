#pragma once
// The file password as the account file keeps it: each character's code in
// the code page, halved, written as a decimal and followed by ":"
// ("abc" is "48.5:49:49.5:").

#include <QString>
#include <optional>

// The stored form of a password; "" for no password.
QString ScramblePassword(const QString& password);

// The password of a stored form: each piece before a ":" read as its leading
// number, doubled and rounded (halves to even). Nothing when a piece does
// not come to a character code 0..255.
std::optional<QString> UnscramblePassword(const QString& stored);
