#include "files/ExportText.h"

#include "platform/CodePage.h"

#include <algorithm>

namespace {

const QChar NoBreakSpace(0x00A0);

// A space of Unicode's space separators that the code page has no byte for.
bool isSpaceOutsideCodePage(QChar c)
{
    return c.unicode() > 0xFF && c.category() == QChar::Separator_Space
        && CodePage::charCode(c) == CodePage::charCode(QLatin1Char('?'));
}

} // namespace

QString WithCodePageSpaces(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), isSpaceOutsideCodePage))
        return text;
    QString out = text;
    std::replace_if(out.begin(), out.end(), isSpaceOutsideCodePage, NoBreakSpace);
    return out;
}

QByteArray EncodeExportText(const QString& text)
{
    return CodePage::encode(WithCodePageSpaces(text));
}
