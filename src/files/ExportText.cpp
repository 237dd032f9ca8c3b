/*
 * Encodes text for export by replacing marks first, so that only characters still lacking need a
 * reference or substitute.
 */
#include "files/ExportText.h"

#include "platform/CodePage.h"

QString WithCodePageMarks(const QString& text)
{
    return CodePage::withPageMarks(text);
}

QByteArray EncodeExportText(const QString& text)
{
    return CodePage::encode(WithCodePageMarks(text));
}

QByteArray EncodeExportHtml(const QString& page)
{
    const QString text = WithCodePageMarks(page);
    if (CodePage::holdsAll(text))
        return CodePage::encode(text);
    QString referenced;
    referenced.reserve(text.size() + 64);
    const QList<uint> characters = text.toUcs4();
    for (const uint c : characters) {
        // toUcs4 joins surrogate pairs, so a character above U+FFFF becomes one reference (number
        // 128512, say) and skips the 16-bit cast.
        if (c <= 0xFFFF && CodePage::holds(QChar(char16_t(c))))
            referenced += QChar(char16_t(c));
        else
            referenced += QStringLiteral("&#") + QString::number(c) + QLatin1Char(';');
    }
    return CodePage::encode(referenced);
}
