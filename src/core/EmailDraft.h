#pragma once
// Unsent e-mail messages: an .eml file with an HTML body, written into the
// temporary folder and handed to the desktop, which opens it in the user's
// mail program as a draft to address and send. The invoice and the reports
// build the subject and the page; this writes and opens the draft.

#include <QByteArray>
#include <QString>

// Book text made safe inside an HTML page or attribute: & < > " as entities.
QString HtmlEscape(const QString& text);

// Text made safe for one header line: line breaks and NULs removed.
QString HeaderText(const QString& text);

// The whole draft file: the header lines (Reply-To, To, From, Subject,
// Date, X-Mailer, MIME-Version, X-Unsent, X-MimeOLE, Content-Type), an
// empty line and the body, each line ending in CR LF. Header text is in
// the Windows-1252 code page; the body loses its NULs and carries every
// character beyond ASCII as an HTML character reference, so that no
// character is lost to the code page.
QByteArray EmailDraftContent(const QString& subject, const QString& htmlBody, const QString& producedBy);

// The folder drafts go into: the TMP variable, else TEMP (either name in
// any letter case), else the system's temporary folder.
QString EmailDraftFolder();

// How many names prefix0.eml, prefix1.eml, ... are tried before giving up.
constexpr int MaxDraftAttempts = 100;

// Writes the draft as prefix<n>.eml in the draft folder, n being the lowest
// number whose file can be written (a file another program holds is passed
// over), and asks the desktop to open it. Returns the file's path; "" when
// no draft could be written, after telling the user through the file-error
// message. producedBy goes into the X-MimeOLE line after "Produced By ".
QString WriteEmailDraft(const QString& prefix, const QString& htmlBody, const QString& subject,
                        const QString& producedBy);
// The same, produced by the main window under its present caption.
QString WriteEmailDraft(const QString& prefix, const QString& htmlBody, const QString& subject);
