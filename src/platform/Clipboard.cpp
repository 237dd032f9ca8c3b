#include "platform/Clipboard.h"

#include "platform/CodePage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString RtfMime = QStringLiteral("text/rtf");

QClipboard* board()
{
    return QGuiApplication::clipboard();
}

} // namespace

namespace Clipboard {

void clear()
{
    board()->clear();
}

void setText(const QString& text)
{
    board()->setText(text);
}

void setTextAndRtf(const QString& text, const QString& rtf)
{
    clear();
    auto* data = new QMimeData; // the clipboard owns it
    data->setText(text);
    data->setData(RtfMime, CodePage::encode(rtf));
    board()->setMimeData(data);
}

QString text()
{
    return board()->text();
}

QString rtf()
{
    const QMimeData* data = board()->mimeData();
    if (!data || !data->hasFormat(RtfMime))
        return QString();
    return CodePage::decode(data->data(RtfMime));
}

} // namespace Clipboard
