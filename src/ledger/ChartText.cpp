/*
 * Turns folios and account type codes into the text shown to the user.
 */
#include "ledger/ChartText.h"

#include "core/Book.h"
#include "platform/StringTable.h"

QString ChartFolioText(Currency folio, QChar decimalChar, bool folioDash)
{
    QString text = folio.toPlainText(decimalChar);
    // With a decimal comma, 110,1 becomes 110-1.
    if (folioDash)
        text.replace(decimalChar, QLatin1Char('-'));
    return text;
}

AccountTypeCaptions LoadAccountTypeCaptions()
{
    AccountTypeCaptions captions;
    for (int code = 0; code <= 8; ++code)
        captions[std::size_t(code)] = LoadResString(AccountTypeStringId(code));
    return captions;
}
