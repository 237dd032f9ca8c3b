#pragma once
// How the chart of accounts writes its folios and types: the editor's folio
// text, the plain folio text of messages, copies and printouts, and the
// captions of the nine account types in the user-interface language.

#include "core/Currency.h"

#include <QChar>
#include <QString>
#include <array>

// A folio as the editor's folio box shows it: its plain decimal text with
// the system's decimal character ("0" for 0), "-" in that character's place
// when the book uses folio dashes.
QString ChartFolioText(Currency folio, QChar decimalChar, bool folioDash);

// The caption of each account type code 0..8 (strings 240, 242, 241, 243,
// 239, 237, 238, 244, 245).
using AccountTypeCaptions = std::array<QString, 9>;
AccountTypeCaptions LoadAccountTypeCaptions();

// The caption of a stored type code; a code outside 0..8 is "Other".
inline const QString& TypeCaptionOf(const AccountTypeCaptions& captions, int code)
{
    return captions[std::size_t(code >= 0 && code <= 8 ? code : 8)];
}
