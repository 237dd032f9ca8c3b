/*
 * Cleans incoming account names, works out the form a name takes in the account file, and words
 * the two clash messages around that form.
 */
#include "core/StoredNames.h"

#include "platform/CodePage.h"

#include <algorithm>

QString AccountNameFrom(const QString& text)
{
    const auto lineBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return c.isNull() || lineBreak(c); }))
        return text;
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "A", CR, LF, "B" becomes "A B", while two CRs in a row give two spaces.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue; // CR LF is one line break: the LF gives the space
        if (lineBreak(c))
            name += QLatin1Char(' ');
        else if (!c.isNull())
            name += c;
    }
    return name;
}

QString StoredName(const QString& name)
{
    return CodePage::decode(CodePage::encodeUnnoted(name));
}

QString StoredAlikeNote(const QString& first, const QString& second)
{
    // Expects two names already found alike as stored, so only the first is converted for the
    // message.
    if (first == second)
        return {};
    return QStringLiteral("Both are stored as \"%1\": the account file has no place for some of their characters.")
        .arg(StoredName(first));
}

QString AccountNameClashMessage(Currency firstFolio, Currency secondFolio, const QString& name)
{
    // One arg call fills all three places at once, so a name that itself contains "%1" stays as
    // written.
    return QStringLiteral("The accounts %1 and %2 have the same name \"%3\" as the account file stores it: each "
                          "account needs a name of its own.")
        .arg(firstFolio.toPlainText(), secondFolio.toPlainText(), StoredName(name));
}
