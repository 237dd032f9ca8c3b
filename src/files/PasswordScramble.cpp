/*
 * Converts a password to and from text that holds one halved character code, closed by ":", for
 * each character.
 */
#include "files/PasswordScramble.h"

#include "core/LeadingNumber.h"
#include "platform/CodePage.h"

#include <QStringList>
#include <cmath>

QString ScramblePassword(const QString& password)
{
    QString stored;
    stored.reserve(password.size() * 5);
    for (QChar c : password) {
        const int code = CodePage::charCode(c);
        // Whole and half are written separately, without floating point: code 97 gives 48 and,
        // being odd, ".5".
        stored += QString::number(code / 2);
        if (code % 2 != 0)
            stored += QLatin1String(".5");
        stored += QLatin1Char(':');
    }
    return stored;
}

std::optional<QString> UnscramblePassword(const QString& stored)
{
    QStringList pieces = stored.split(QLatin1Char(':'));
    // Splitting an empty text still yields one empty piece, so there is one to remove and the
    // result is an empty password.
    pieces.removeLast(); // what follows the final ":" is not a character
    QString password;
    password.reserve(pieces.size());
    for (const QString& piece : pieces) {
        // More than three whole digits can never halve a code of 0..255.
        if (ReadLeadingDecimal(piece).wholeDigits.size() > 3)
            return std::nullopt;
        const double code = std::nearbyint(LeadingNumber(piece) * 2);
        const std::optional<QChar> c = CodePage::charOfCode(int(code));
        if (!c)
            return std::nullopt;
        password += *c;
    }
    return password;
}
