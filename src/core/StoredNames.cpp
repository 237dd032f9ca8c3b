#include "core/StoredNames.h"

#include "platform/CodePage.h"

QString StoredName(const QString& name)
{
    return CodePage::decode(CodePage::encode(name));
}

QString StoredAlikeNote(const QString& first, const QString& second)
{
    if (first == second)
        return {};
    return QStringLiteral("Both are stored as \"%1\": the account file has no place for some of their characters.")
        .arg(StoredName(first));
}

QString AccountNameClashMessage(Currency firstFolio, Currency secondFolio, const QString& name)
{
    return QStringLiteral("The accounts %1 and %2 have the same name \"%3\" as the account file stores it: each "
                          "account needs a name of its own.")
        .arg(firstFolio.toPlainText(), secondFolio.toPlainText(), StoredName(name));
}
