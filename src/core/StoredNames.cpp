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
