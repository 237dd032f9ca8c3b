/*
 * Builds a whole e-mail message in memory, finds a file name in the draft folder that can be
 * opened, writes the bytes and passes the path to the desktop. Subject and producer name pass
 * through HeaderText, so neither can spill out of its header line. The HTML page goes in with its
 * markup as given, so whoever builds the page has to run book text through HtmlEscape first.
 * Failures are shown to the user where they occur, and the caller just gets an empty path.
 */
#include "core/EmailDraft.h"
#include "core/MainWindowLink.h"

#include "core/FileErrors.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QWidget>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// The value of an environment variable whose name matches in any letter case.
QString environmentValue(const QString& name)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty value counts as unset here and in the loop, so the search goes on to another
    // spelling of the name, and the caller to its next choice.
    if (!environment.value(name).isEmpty())
        return environment.value(name);
    for (const QString& key : environment.keys()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0 && !environment.value(key).isEmpty())
            return environment.value(key);
    }
    return {};
}

// The body as ASCII: NULs dropped, other characters beyond ASCII as "&#n;".
QByteArray asciiBody(const QString& htmlBody)
{
    QByteArray bytes;
    bytes.reserve(htmlBody.size());
    // toUcs4 joins surrogate pairs, so U+1F600 gives the single reference "&#128512;". Going
    // through the QChars would give two references to surrogate halves, which HTML does not
    // accept.
    for (const char32_t c : htmlBody.toUcs4()) {
        if (c == 0)
            continue;
        if (c < 0x80)
            bytes.append(char(c));
        else
            bytes.append("&#" + QByteArray::number(uint(c)) + ';');
    }
    return bytes;
}

} // namespace

QString HtmlEscape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the source text, so the "&" of an entity just written is not escaped again.
    // Escaping the same text twice would turn "&lt;" into "&amp;lt;".
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString HeaderText(const QString& text)
{
    QString clean = text;
    clean.remove(QLatin1Char('\r'));
    clean.remove(QLatin1Char('\n'));
    clean.remove(QChar(0));
    return clean;
}

QByteArray EmailDraftContent(const QString& subject, const QString& htmlBody, const QString& producedBy)
{
    // The empty string has to stay last: it becomes the bare CR LF that divides header from body.
    const QStringList header{
        QStringLiteral("Reply-To: "),
        QStringLiteral("To: "),
        QStringLiteral("From: "),
        QStringLiteral("Subject: ") + HeaderText(subject),
        QStringLiteral("Date: "),
        QStringLiteral("X-Mailer: "),
        QStringLiteral("MIME-Version: 1.0"),
        QStringLiteral("X-Unsent: 1"),
        QStringLiteral("X-MimeOLE: Produced By ") + HeaderText(producedBy),
        QStringLiteral("Content-Type: text/html"),
        QString(),
    };
    QByteArray content;
    for (const QString& line : header)
        content += CodePage::encode(line) + LineEnd;
    content += asciiBody(htmlBody) + LineEnd;
    return content;
}

QString EmailDraftFolder()
{
    for (const char* name : {"TMP", "TEMP"}) {
        const QString value = environmentValue(QString::fromLatin1(name));
        if (!value.isEmpty())
            return value;
    }
    return QDir::tempPath();
}

QString WriteEmailDraft(const QString& prefix, const QString& htmlBody, const QString& subject,
                        const QString& producedBy)
{
    const QString folder = EmailDraftFolder();
    if (!QFileInfo(folder).isDir()) {
        ShowFileError(ErrDeviceUnavailable);
        return {};
    }
    const QByteArray content = EmailDraftContent(subject, htmlBody, producedBy);
    // Truncate replaces an earlier draft of the same name, so the number rises only past files
    // that cannot be opened.
    for (int n = 0; n < MaxDraftAttempts; ++n) {
        const QString path = QDir(folder).filePath(prefix + QString::number(n) + QStringLiteral(".eml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // When the file does not exist, the folder itself refuses new files and further
            // numbers would fare no better, so the loop ends at once.
            if (QFileInfo::exists(path))
                continue; // held by another program, or not a file: the next name
            ShowFileError(ErrPathFileAccess);
            return {};
        }
        // The flush brings out a full disk now, while the partial file can still be removed and
        // before the desktop is asked to open it.
        if (file.write(content) != content.size() || !file.flush()) {
            file.close();
            file.remove();
            ShowFileError(ErrDiskFull);
            return {};
        }
        file.close();
        ShellOpen(path);
        return path;
    }
    ShowFileError(ErrPermissionDenied);
    return {};
}

QString WriteEmailDraft(const QString& prefix, const QString& htmlBody, const QString& subject)
{
    return WriteEmailDraft(prefix, htmlBody, subject, MainWindowCaption());
}
