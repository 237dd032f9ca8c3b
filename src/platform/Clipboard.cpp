/*
 * Reads and writes the application's clipboard through free functions that keep no state of their
 * own. The setters for two formats put both into a single QMimeData, because a second call to set
 * the clipboard would replace the first format.
 */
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
    // Characters without a Windows-1252 byte go out as "?" and are noted in the LostCharacters
    // open on this thread, if there is one.
    data->setData(RtfMime, CodePage::encode(rtf));
    board()->setMimeData(data);
}

void setTextAndData(const QString& text, const QString& mimeType, const QByteArray& bytes)
{
    clear();
    auto* data = new QMimeData; // the clipboard owns it
    data->setText(text);
    data->setData(mimeType, bytes);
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

std::optional<QByteArray> data(const QString& mimeType)
{
    const QMimeData* held = board()->mimeData();
    // A missing format gives nullopt, so it stays distinct from a format that is present with no
    // bytes.
    if (!held || !held->hasFormat(mimeType))
        return std::nullopt;
    return held->data(mimeType);
}

} // namespace Clipboard
