#include "shell/EmailDraft.h"
#include "shell/EmailDraftSessions.h"
#include "shell/MainWindowLink.h"

#include "shell/FileErrorBox.h"
#include "shell/HelpMode.h"
#include "core/MemoryGuard.h"
#include "platform/CodePage.h"
#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// Encoded words (RFC 2047): UTF-8 in the Q encoding, on header lines of at
// most 76 characters.
const QByteArray WordStart = QByteArrayLiteral("=?UTF-8?Q?");
const QByteArray WordEnd = QByteArrayLiteral("?=");
constexpr qsizetype MostEncodedLineLength = 76;

// Whether header text must go as encoded words: it holds a character
// beyond printable ASCII (a tab aside), or "=?", which a mail reader would
// take for the start of one.
bool needsEncodedWords(const QString& text)
{
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('\t') || (c.unicode() >= 0x20 && c.unicode() < 0x7F);
    });
    return !plain || text.contains(QLatin1String("=?"));
}

// One character in the Q encoding: letters, digits and ! * + - / as they
// are, the blank as "_", every other byte of its UTF-8 as "=XX".
QByteArray qEncoded(char32_t character)
{
    QByteArray out;
    for (const char byte : QString::fromUcs4(&character, 1).toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == ' ')
            out += '_';
        else if ((c < 0x80 && std::isalnum(c)) || std::strchr("!*+-/", c) != nullptr)
            out += char(c);
        else
            out += '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    }
    return out;
}

// The longest a header line is folded to where it can be.
constexpr qsizetype FoldedLineLength = 78;

// Plain header text folded before blanks, so that no line passes 78
// characters where a blank allows it; unfolded (each CR LF taken out) it is
// the text again. Empty when a run without blanks would leave a line
// longer than a message may hold (998 octets).
QByteArray foldedPlain(const QByteArray& head, const QByteArray& value)
{
    QByteArray out;
    QByteArray line = head;
    qsizetype at = 0;
    while (at < value.size()) {
        // The next piece: the blanks before a word, and the word.
        qsizetype end = at;
        while (end < value.size() && (value[end] == ' ' || value[end] == '\t'))
            ++end;
        while (end < value.size() && value[end] != ' ' && value[end] != '\t')
            ++end;
        const QByteArray piece = value.mid(at, end - at);
        const bool startsWithBlank = piece.front() == ' ' || piece.front() == '\t';
        if (line.size() + piece.size() > FoldedLineLength && line.size() > head.size() && startsWithBlank) {
            out += line + LineEnd;
            line.clear();
        }
        line += piece;
        if (line.size() > MaxBodyLineOctets)
            return {};
        at = end;
    }
    return out + line;
}

// "Field: value", the value as encoded words where it needs them (also
// plain text that cannot be folded within 998 octets a line).
QByteArray headerLine(const char* field, const QString& value)
{
    const QByteArray head = QByteArray(field) + ": ";
    if (!needsEncodedWords(value)) {
        const QByteArray folded = foldedPlain(head, CodePage::encode(value));
        if (!folded.isEmpty())
            return folded;
    }
    QByteArray out;
    QByteArray line = head;
    QByteArray word;
    for (const char32_t character : value.toUcs4()) {
        const QByteArray piece = qEncoded(character);
        const qsizetype room = MostEncodedLineLength - line.size() - WordStart.size() - WordEnd.size();
        if (!word.isEmpty() && word.size() + piece.size() > room) {
            out += line + WordStart + word + WordEnd + LineEnd;
            line = " "; // a folded line goes on the header
            word.clear();
        }
        word += piece;
    }
    return out + line + WordStart + word + WordEnd;
}

// An open folder or file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The private draft folder, opened without following a link, and only when
// it is the user's own; a mode that lets others in is closed to them. With
// `make`, a folder that is not there is made first.
Descriptor openPrivateFolder(bool make)
{
    const QByteArray path = QFile::encodeName(PrivateDraftFolder());
    if (make && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return Descriptor(-1);
    Descriptor folder(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!folder.ok() || ::fstat(folder.fd(), &status) != 0 || status.st_uid != ::geteuid()
        || ((status.st_mode & 077) != 0 && ::fchmod(folder.fd(), 0700) != 0))
        return Descriptor(-1);
    return folder;
}

// The value of an environment variable whose name matches in any letter case.
QString environmentValue(const QString& name)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.value(name).isEmpty())
        return environment.value(name);
    for (const QString& key : environment.keys()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0 && !environment.value(key).isEmpty())
            return environment.value(key);
    }
    return {};
}

// The body as ASCII: NULs dropped, other characters beyond ASCII as "&#n;",
// and every line break (LF, CR or CR LF) as CR LF, which alone ends a line
// of a message.
QByteArray asciiBody(const QString& htmlBody)
{
    QByteArray bytes;
    bytes.reserve(htmlBody.size());
    const QList<uint> characters = htmlBody.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == 0)
            continue;
        if (c == '\r' || c == '\n') {
            bytes.append(LineEnd);
            if (c == '\r' && i + 1 < characters.size() && characters[i + 1] == '\n')
                ++i;
            continue;
        }
        if (c < 0x80)
            bytes.append(char(c));
        else
            bytes.append("&#" + QByteArray::number(uint(c)) + ';');
    }
    return bytes;
}

// Whether a line of the body (between CR LFs) passes the 998 octets a
// line of a message may hold.
bool HasOverlongLine(const QByteArray& body)
{
    qsizetype start = 0;
    while (start <= body.size()) {
        qsizetype end = body.indexOf("\r\n", start);
        if (end < 0)
            end = body.size();
        if (end - start > MaxBodyLineOctets)
            return true;
        start = end + 2;
    }
    return false;
}

// The producer as a draft names it to its recipients: the program's caption
// names the book by its full path ("Norvale V7.5 : /home/a/books/a.acc"),
// which is nobody else's business; the draft names the file alone.
QString ProducerWithoutFolders(const QString& producedBy)
{
    static const QString separator = QStringLiteral(" : ");
    const qsizetype at = producedBy.indexOf(separator);
    const qsizetype start = at >= 0 ? at + separator.size() : 0;
    const qsizetype slash = std::max(producedBy.lastIndexOf(QLatin1Char('/')), producedBy.lastIndexOf(QLatin1Char('\\')));
    if (slash < start)
        return producedBy;
    return producedBy.left(start) + producedBy.mid(slash + 1);
}

} // namespace

QByteArray QuotedPrintable(const QByteArray& body)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(body.size() + body.size() / 16);
    int lineLength = 0;
    // A soft line break before a piece that would pass 76 characters with it.
    const auto put = [&](const char* piece, int length) {
        if (lineLength + length > 75) {
            out += "=\r\n";
            lineLength = 0;
        }
        out.append(piece, length);
        lineLength += length;
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        const auto c = static_cast<unsigned char>(body.at(i));
        const bool lineBreak = c == '\r' && i + 1 < body.size() && body.at(i + 1) == '\n';
        if (lineBreak) {
            out += "\r\n";
            lineLength = 0;
            ++i;
            continue;
        }
        const bool blank = c == ' ' || c == '\t';
        const bool atLineEnd =
            i + 1 == body.size() || (body.at(i + 1) == '\r' && i + 2 < body.size() && body.at(i + 2) == '\n');
        if ((c >= 33 && c <= 126 && c != '=') || (blank && !atLineEnd)) {
            const char plain = char(c);
            put(&plain, 1);
        } else {
            const char encoded[3] = {'=', hex[c >> 4], hex[c & 15]};
            put(encoded, 3);
        }
    }
    return out;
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
    const QByteArray header[] = {
        "Reply-To: ",
        "To: ",
        "From: ",
        headerLine("Subject", HeaderText(subject)),
        "Date: ",
        "X-Mailer: ",
        "MIME-Version: 1.0",
        "X-Unsent: 1",
        headerLine("X-MimeOLE", QStringLiteral("Produced By ") + HeaderText(ProducerWithoutFolders(producedBy))),
        "Content-Type: text/html",
    };
    QByteArray content;
    for (const QByteArray& line : header)
        content += line + LineEnd;
    // A page is mostly one long line: past what a line of a message may
    // hold, the body goes quoted-printable, which folds it without changing
    // a character of it.
    QByteArray body = asciiBody(htmlBody);
    if (HasOverlongLine(body)) {
        content += "Content-Transfer-Encoding: quoted-printable" + LineEnd;
        body = QuotedPrintable(body);
    }
    content += LineEnd + body + LineEnd;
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

QString PrivateDraftFolder()
{
    return QDir(EmailDraftFolder()).filePath(QStringLiteral("norvale-drafts-%1").arg(::geteuid()));
}

namespace {

// A draft file made: its name in its folder, or the error number of the failure.
struct MadeDraft {
    int error = 0;
    QString name;
};

// The content written, synced and closed in a file that has no name yet, or
// the errno of the failure. The closing is checked on a second descriptor,
// so that the file stays open (and linkable) until it takes its name.
int writeSynced(int fd, const QByteArray& content)
{
    if (const int error = WriteAllBytes(fd, content.constData(), content.size()))
        return error;
    if (const int error = SyncReportingError(fd))
        return error;
    return CheckClosing(fd);
}

// Makes prefix<n>.eml anew in the open folder, n the lowest number free,
// readable by the user alone, holding the content. A name already taken, by
// a draft or anything else (a link included), is passed over. The content is
// on the disk before the file takes its name: an unnamed file, written and
// synced, is linked in under the first free name; where the file system
// makes no unnamed files, it is written under its name and removed again
// when the disk fails it.
MadeDraft makeDraftFile(int folder, const QString& prefix, const QByteArray& content)
{
    const auto nameOf = [&prefix](int n) { return QFile::encodeName(prefix + QString::number(n) + QStringLiteral(".eml")); };
    if (const int unnamed = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); unnamed >= 0) {
        const Descriptor file(unnamed);
        if (const int error = writeSynced(unnamed, content))
            return {WriteErrorNumber(error), {}};
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
        for (int n = 0; n < MaxDraftAttempts; ++n) {
            if (::linkat(AT_FDCWD, self.constData(), folder, nameOf(n).constData(), AT_SYMLINK_FOLLOW) == 0)
                return {0, QFile::decodeName(nameOf(n))};
            if (errno != EEXIST)
                return {ErrPathFileAccess, {}};
        }
        return {ErrPermissionDenied, {}};
    }
    for (int n = 0; n < MaxDraftAttempts; ++n) {
        const QByteArray fileName = nameOf(n);
        const int fd = ::openat(folder, fileName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return {ErrPathFileAccess, {}};
        // The disk's own reason: no room, or a disk that reported an error.
        const int writeError = writeSynced(fd, content);
        const int closeError = CloseReportingError(fd);
        if (writeError != 0 || closeError != 0) {
            ::unlinkat(folder, fileName.constData(), 0);
            return {WriteErrorNumber(writeError != 0 ? writeError : closeError), {}};
        }
        return {0, QFile::decodeName(fileName)};
    }
    return {ErrPermissionDenied, {}};
}

// A draft no mail program took, kept for the user where nothing removes
// it: in the folder of the prints, in the user's documents. Its path, or
// "" after telling the user why it could not be kept.
QString keepDraft(const QString& prefix, const QByteArray& content)
{
    const QString kept = Printer::PdfFolder();
    if (!QDir().mkpath(kept)) {
        ClearBusyScreenPointer();
        MsgBox(QStringLiteral("The e-mail draft could not be kept: the folder\n%1\ncould not be made.")
                   .arg(QDir::toNativeSeparators(kept)),
               MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return {};
    }
    const Descriptor folder(::open(QFile::encodeName(kept).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const MadeDraft made = folder.ok() ? makeDraftFile(folder.fd(), prefix, content) : MadeDraft{ErrPathFileAccess, {}};
    if (made.error != 0) {
        ShowFileError(made.error);
        return {};
    }
    return QDir(kept).filePath(made.name);
}

// The draft handed to the desktop that no mail program took: kept with
// the prints, the user told where, and the handed copy removed. The kept
// path, or "".
QString keepUntaken(const QString& prefix, const QByteArray& content, const QString& handed)
{
    const QString kept = keepDraft(prefix, content);
    QFile::remove(handed);
    if (!kept.isEmpty())
        MsgBox(QStringLiteral("The mail program could not be opened. The e-mail draft is saved as:\n%1").arg(kept),
               MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    return kept;
}

// Tells the user that the private draft folder is someone else's (or a
// link in its place), naming it: no draft can be written there.
void refusePrivateFolder()
{
    ClearBusyScreenPointer();
    MsgBox(QStringLiteral("The e-mail draft could not be written: the folder\n%1\nis not yours alone (it belongs to "
                          "another user, or is a link). Remove it, or set TMP to a folder of your own.")
               .arg(QDir::toNativeSeparators(PrivateDraftFolder())),
           MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
}

QString writeDraft(const QString& prefix, const std::function<DraftText()>& build, const QString& producedBy)
{
    const DraftText text = build();
    const QByteArray content = EmailDraftContent(text.subject, text.htmlBody, producedBy);
    if (!QFileInfo(EmailDraftFolder()).isDir()) {
        ShowFileError(ErrDeviceUnavailable);
        return {};
    }
    const Descriptor privateFolder = openPrivateFolder(true);
    if (!privateFolder.ok()) {
        struct stat status {};
        if (::lstat(QFile::encodeName(PrivateDraftFolder()).constData(), &status) == 0)
            refusePrivateFolder();
        else
            ShowFileError(ErrPathFileAccess);
        return {};
    }
    const Descriptor folder(OpenSessionDraftFolder(privateFolder.fd()));
    if (!folder.ok()) {
        ShowFileError(ErrPathFileAccess);
        return {};
    }
    const MadeDraft made = makeDraftFile(folder.fd(), prefix, content);
    if (made.error != 0) {
        ShowFileError(made.error);
        return {};
    }
    const QString handed = QDir(SessionDraftFolder()).filePath(made.name);
    // The mail program's copy goes once this copy of the program has ended;
    // when the desktop finds no mail program for it, it is kept after all.
    if (ShellOpen(handed, [prefix, content, handed] { keepUntaken(prefix, content, handed); }))
        return handed;
    return keepUntaken(prefix, content, handed);
}

} // namespace

QString WriteEmailDraft(const QString& prefix, const std::function<DraftText()>& text, const QString& producedBy)
{
    // Out of memory building or writing the draft: no draft, and the user is told.
    const std::optional<QString> written =
        WithinMemory(std::optional<QString>(), [&] { return std::optional(writeDraft(prefix, text, producedBy)); });
    if (!written)
        ShowFileError(ErrOutOfMemory);
    return written.value_or(QString());
}

QString WriteEmailDraft(const QString& prefix, const QString& htmlBody, const QString& subject,
                        const QString& producedBy)
{
    return WriteEmailDraft(prefix, [&] { return DraftText{subject, htmlBody}; }, producedBy);
}

void RemoveOldEmailDrafts()
{
    const Descriptor folder = openPrivateFolder(false);
    if (folder.ok())
        RemoveEndedSessionDrafts(folder.fd());
}

QString WriteEmailDraft(const QString& prefix, const std::function<DraftText()>& text)
{
    return WriteEmailDraft(prefix, text, MainWindowCaption());
}
