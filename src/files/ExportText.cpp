#include "files/ExportText.h"

#include "platform/CodePage.h"

#include <QStringList>

QString WithCodePageMarks(const QString& text)
{
    return CodePage::withPageMarks(text);
}

QByteArray EncodeExportText(const QString& text)
{
    return CodePage::encode(WithCodePageMarks(text));
}

QString LostTextNotice(const QString& characters)
{
    if (characters.isEmpty())
        return {};
    QStringList each;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const qsizetype size = characters.at(i).isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        each << characters.mid(i, size);
        i += size - 1;
    }
    return QStringLiteral("The file was written in the Windows-1252 code page, which has no place for these "
                          "characters of the book; the file has \"?\" in their place: %1")
        .arg(each.join(QLatin1Char(' ')));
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
        if (c <= 0xFFFF && CodePage::holds(QChar(char16_t(c))))
            referenced += QChar(char16_t(c));
        else
            referenced += QStringLiteral("&#") + QString::number(c) + QLatin1Char(';');
    }
    return CodePage::encode(referenced);
}
