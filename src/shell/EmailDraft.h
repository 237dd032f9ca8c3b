#pragma once
// Unsent e-mail messages: an .eml file with an HTML body, written into the
// user's own folder in the temporary folder and handed to the desktop,
// which opens it in the user's mail program as a draft to address and
// send (kept with the prints when no mail program takes it). The invoice and the reports build the subject and the page; this
// writes and opens the draft.

#include <QByteArray>
#include <QString>

#include <functional>

// Text made safe for one header line: line breaks and NULs removed.
QString HeaderText(const QString& text);

// The whole draft file: the header lines (Reply-To, To, From, Subject,
// Date, X-Mailer, MIME-Version, X-Unsent, X-MimeOLE, Content-Type), an
// empty line and the body, each line ending in CR LF. Header text that is
// plain ASCII goes as it is, folded before blanks so that no line passes
// 78 characters where a blank allows it; text holding any other character
// (or "=?", which would read as the start of one), and plain text with a
// run of 998 characters or more without a blank, goes as encoded words of
// UTF-8 (RFC 2047), folded so that no line passes 76 characters. The body
// loses its NULs, has each line break (LF, CR, CR LF) as CR LF, and
// carries every character beyond ASCII as an HTML character
// reference, so that no character is lost on the way. A body with a line
// longer than MaxBodyLineOctets goes quoted-printable (declared by a
// Content-Transfer-Encoding line after Content-Type), so that no line of
// the file passes 998 octets. A path in `producedBy` (the main window's
// caption names the book by it) goes as the file's name alone.
QByteArray EmailDraftContent(const QString& subject, const QString& htmlBody, const QString& producedBy);

// The longest line a message may carry, without its CR LF.
constexpr qsizetype MaxBodyLineOctets = 998;

// Bytes as quoted-printable (RFC 2045): CR LF stays the line break, other
// bytes outside "!" to "~" (and "=", and a blank ending a line) as =XX, and
// soft line breaks ("=" CR LF) keep every line within 76 characters.
QByteArray QuotedPrintable(const QByteArray& body);

// The temporary folder: the TMP variable, else TEMP (either name in any
// letter case), else the system's temporary folder.
QString EmailDraftFolder();

// The folder of the user's drafts inside the temporary folder, which no
// one else may enter: made for the user (mode 0700) when it is not there.
QString PrivateDraftFolder();

// How many names prefix0.eml, prefix1.eml, ... are tried before giving up.
constexpr int MaxDraftAttempts = 1000;

// A draft's subject and its page.
struct DraftText {
    QString subject;
    QString htmlBody;
};

// Writes the draft of the subject and page `text` builds as prefix<n>.eml in this
// copy's own folder inside the private draft folder
// (shell/EmailDraftSessions.h), n being the lowest number not taken: the
// file is made anew (never an existing file or link written through),
// readable by the user alone, and handed to the desktop, which opens it in
// the mail program; that copy goes once this copy of the program has
// ended. When the desktop cannot open it, or finds no mail program that
// takes it (then only later, from the event loop), the draft is kept
// instead as prefix<n>.eml in the folder of the prints (platform/Printer.h,
// in the user's documents), which nothing removes, and the user is told
// that path, or the folder that could not be made. Returns the draft's path; "" when no draft could be written, after
// telling the user through the file-error message, or naming the private
// folder when it is a link or belongs to someone else; also when the memory runs
// out building or writing it (out of memory, nothing half written).
// producedBy goes into the X-MimeOLE line after "Produced By ".
QString WriteEmailDraft(const QString& prefix, const std::function<DraftText()>& text, const QString& producedBy);
QString WriteEmailDraft(const QString& prefix, const QString& htmlBody, const QString& subject,
                        const QString& producedBy);
// The same, produced by the main window under its present caption.
QString WriteEmailDraft(const QString& prefix, const std::function<DraftText()>& text);

// Removes the drafts handed to the mail program by copies of the program
// that have ended (their folders in the private draft folder); a running
// copy's drafts stay, and so do the drafts kept in the folder of the prints.
void RemoveOldEmailDrafts();
