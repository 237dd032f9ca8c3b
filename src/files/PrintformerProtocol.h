#pragma once
// How a print command uses the print-setup dialog: ask for the copies and
// the text size, then print the document once per copy, each copy a job of
// its own, with the session's PrintTextScale set to the text size while
// drawing and back at 1 on every way out, errors included.

#include <QString>
#include <functional>

class BookSession;
class Canvas;
class QWidget;

// The dialog's answer: the copies (0 or less prints nothing) and the text
// scale (1.0 for 100%).
struct PrintSetupAnswer {
    int copies = 0;
    double textScale = 1.0;
};

// The name a print job goes by, which also names the PDF file a print
// without a printer lands in: a window caption made a sound file name, on
// one line, without control characters or the characters a file name
// cannot hold (/ \ : * ? " < > | as "_"), and cut to
// MaxPrintNameCharacters characters and MaxPrintNameBytes bytes of UTF-8
// (ended by "..." when cut), so that a caption of any length prints.
constexpr int MaxPrintNameCharacters = 100;
constexpr int MaxPrintNameBytes = 180;
QString PrintFileName(const QString& documentName);

// The text size of the session's print under way, for the drawing of a
// document (1.0 when none is under way).
double PrintingTextScale(const BookSession& session);

// Shows the print-setup dialog of the session modally over the owner and
// reads its answer.
PrintSetupAnswer AskPrintSetup(BookSession& session, QWidget* owner);

// Prints the document the answer's number of times on the printer in use:
// for each copy the hourglass shows, a job starts, drawDocument draws the
// whole document and the job ends. A job the printer refuses, a drawing
// that throws or a document the printer does not take shows "Printer
// Error, Please Check the Printer...", sends nothing of that copy and
// prints no further copy. The job is named PrintFileName(documentName).
// Returns the number of copies sent. The session's PrintTextScale is the
// answer's text scale meanwhile.
int PrintDocumentCopies(BookSession& session, const PrintSetupAnswer& answer, const QString& documentName,
                        const std::function<void(Canvas&)>& drawDocument);
// The same at the full text size, for a document printed without the
// dialog whose drawing does not read the text scale (an invoice, the chart).
int PrintFullSizeCopies(int copies, const QString& documentName, const std::function<void(Canvas&)>& drawDocument);

// The whole protocol: AskPrintSetup, then PrintDocumentCopies. Returns the
// number of copies sent (0 after Cancel).
int PrintWithSetup(BookSession& session, QWidget* owner, const QString& documentName,
                   const std::function<void(Canvas&)>& drawDocument);
