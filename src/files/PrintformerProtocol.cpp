/*
 * Carries a print command from the dialog's answer to finished jobs. PrintWithSetup asks,
 * PrintDocumentCopies puts the text scale into the session's shared state, and PrintFullSizeCopies
 * loops over the copies, calling the drawing callback afresh for each job. A drawing can read the
 * scale back through PrintingTextScale, so it has to be set before the first job starts and to
 * last until the loop returns. Two scope objects undo the scale and the pointer on return or
 * exception, and the first copy that fails ends the loop.
 */
#include "files/PrintformerProtocol.h"

#include "core/BookSession.h"
#include "files/Printformer.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QStringList>

#include <algorithm>
#include <exception>

namespace {

// Puts the pointer back to the default when the print ends, however it
// ends.
class PrintScope {
public:
    PrintScope() = default;
    ~PrintScope() { SetScreenPointer(PointerShape::Default); }
    PrintScope(const PrintScope&) = delete;
    PrintScope& operator=(const PrintScope&) = delete;
};

// Puts the session's text scale back to 1 when the print ends, however it
// ends.
class TextScaleScope {
public:
    TextScaleScope(SharedState& shared, double textScale) : m_shared(shared)
    {
        m_shared.PrintTextScale = float(textScale);
    }
    // Resets to 1 rather than to the earlier value, so one scaled print must not run inside
    // another.
    ~TextScaleScope() { m_shared.PrintTextScale = 1.0f; }
    TextScaleScope(const TextScaleScope&) = delete;
    TextScaleScope& operator=(const TextScaleScope&) = delete;

private:
    SharedState& m_shared;
};

// Tells the user where prints went that were written to files (no printer
// being installed) rather than printed.
void tellPrintedFiles(const QStringList& files)
{
    if (files.isEmpty())
        return;
    const QString lead = files.size() == 1 ? QStringLiteral("The print was saved as a PDF file:")
                                           : QStringLiteral("The prints were saved as PDF files:");
    MsgBox(lead + QStringLiteral("\r\n") + files.join(QStringLiteral("\r\n")),
           MsgBoxStyle::OKOnly | MsgBoxStyle::Information);
}

// One copy: true when the printer took the whole document; a file it was
// written to instead is added to `files`.
bool printOneCopy(const QString& documentName, const std::function<void(Canvas&)>& drawDocument, QStringList& files)
{
    SetScreenPointer(PointerShape::Hourglass);
    std::unique_ptr<Canvas> job = Printer::StartJob(PrintFileName(documentName));
    if (!job)
        return false;
    try {
        drawDocument(*job);
    } catch (const std::exception&) {
        return false; // the job is dropped unsent
    }
    const bool sent = job->EndDoc();
    SetScreenPointer(PointerShape::Default);
    // The file name is taken only after EndDoc has succeeded, so a failed copy is not listed as
    // saved.
    if (sent && !job->WrittenFile().isEmpty())
        files.append(job->WrittenFile());
    return sent;
}

} // namespace

QString PrintFileName(const QString& documentName)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(documentName.size());
    for (const QChar c : documentName) {
        // Tested before the control category, to which these three belong too; otherwise they
        // would be dropped and the words on either side would run together.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            name += QLatin1Char(' ');
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        else if (unsafe.contains(c))
            name += QLatin1Char('_');
        else
            name += c;
    }
    const auto fits = [](const QString& text) {
        return text.size() <= MaxPrintNameCharacters && text.toUtf8().size() <= MaxPrintNameBytes;
    };
    if (fits(name))
        return name;
    static const QString more = QStringLiteral("...");
    // Room is left for the dots. Ninety characters of three UTF-8 bytes each pass the character
    // limit but not the byte limit, so keep falls from 90 to 59: 59 * 3 + 3 = 180.
    qsizetype keep = std::min<qsizetype>(name.size(), MaxPrintNameCharacters - more.size());
    while (keep > 0 && !fits(name.left(keep) + more))
        --keep;
    if (keep > 0 && name.at(keep - 1).isHighSurrogate())
        --keep; // never half a character
    return name.left(keep).trimmed() + more;
}

double PrintingTextScale(const BookSession& session)
{
    return session.state().PrintTextScale;
}

PrintSetupAnswer AskPrintSetup(BookSession& session, QWidget* owner)
{
    return Printformer::Ask(session, owner);
}

int PrintDocumentCopies(BookSession& session, const PrintSetupAnswer& answer, const QString& documentName,
                        const std::function<void(Canvas&)>& drawDocument)
{
    // A cancelled dialog ends here, before the session's scale is touched.
    if (answer.copies <= 0)
        return 0;
    const TextScaleScope textScale(session.state(), answer.textScale);
    return PrintFullSizeCopies(answer.copies, documentName, drawDocument);
}

int PrintFullSizeCopies(int copies, const QString& documentName, const std::function<void(Canvas&)>& drawDocument)
{
    if (copies <= 0)
        return 0;
    const PrintScope scope;
    QStringList files;
    for (int copy = 1; copy <= copies; ++copy) {
        if (!printOneCopy(documentName, drawDocument, files)) {
            // printOneCopy can fail with the hourglass still showing, and PrintScope resets it
            // only on return, so the pointer is put back here before the messages.
            SetScreenPointer(PointerShape::Default);
            tellPrintedFiles(files);
            MsgBox(LoadResString(StringId::PrinterError), MsgBoxStyle::OKOnly);
            // A failure on the third copy returns 2, the copies already sent.
            return copy - 1;
        }
    }
    tellPrintedFiles(files);
    return copies;
}

int PrintWithSetup(BookSession& session, QWidget* owner, const QString& documentName,
                   const std::function<void(Canvas&)>& drawDocument)
{
    return PrintDocumentCopies(session, AskPrintSetup(session, owner), documentName, drawDocument);
}
