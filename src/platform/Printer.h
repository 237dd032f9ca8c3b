#pragma once
// The program's printer: the installed printers (through Qt's print
// support, CUPS where the machine has it), the settings of the printer in
// use in the Windows codes the printing code works with, and print jobs of
// one document each. Where no printer is installed, a PDF printer stands in
// that writes each document as a PDF file into a folder the user can find,
// so that every print command works on any machine.

#include "platform/RecordingCanvas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The settings of the printer in use.
struct PrinterSettings {
    QString DeviceName;
    int PaperSize = 9;     // paper code 1..41 (PaperSizes.h)
    int Orientation = 1;   // 1 portrait, 2 landscape
    int ColorMode = 2;     // 1 black and white, 2 colour
    int PrintQuality = -4; // -1 draft, -2 low, -3 medium, -4 high
    int Duplex = 1;        // 1 one-sided, 2 two-sided turned on the long edge, 3 on the short edge

    friend bool operator==(const PrinterSettings&, const PrinterSettings&) = default;
};

namespace PrinterCode {
enum : int {
    Portrait = 1,
    Landscape = 2,
    BlackAndWhite = 1,
    Colour = 2,
    DraftQuality = -1,
    LowQuality = -2,
    MediumQuality = -3,
    HighQuality = -4,
    OneSided = 1,
    TwoSidedLongEdge = 2,
    TwoSidedShortEdge = 3,
};
}

namespace Printer {

// The device names of the installed printers, in the system's order; the
// PDF printer's name alone when none is installed.
QStringList InstalledPrinters();

// Makes the first installed printer of exactly that name the printer in
// use, with that printer's own defaults; false (nothing changed) when none
// has the name.
bool SelectPrinter(const QString& deviceName);

// The printer in use and its settings.
const PrinterSettings& Settings();

// Each setter changes one setting of the printer in use and returns true;
// a value the printer refuses leaves the setting as it was and returns false.
bool SetPaperSize(int paperCode);
bool SetOrientation(int orientation);
bool SetColorMode(int colorMode);
bool SetPrintQuality(int quality);
bool SetDuplex(int duplex);

// Starts a print job of one document on the printer in use and returns its
// canvas, or nothing when the printer cannot start one. Nothing reaches the
// printer before the canvas's EndDoc succeeds; a canvas destroyed before
// that discards the document.
std::unique_ptr<Canvas> StartJob(const QString& documentName);

// The name under which the PDF printer is listed, and the folder it writes
// into: "Norvale prints" in the user's documents folder (~/Documents), made
// with the documents folder when a print needs it.
QString PdfPrinterName();
QString PdfFolder();
// The file the last finished PDF job wrote ("" before any).
QString LastPdfFile();

} // namespace Printer

// The test seam: stand-in printers whose jobs are recorded instead of printed.
struct StandInPrinter {
    QString name{};
    QList<int> papers{};         // accepted paper codes; empty: all 41
    int defaultPaper = 9;
    QList<int> qualities{};      // accepted print qualities (-1..-4); empty: all four
    bool colour = true;          // accepts colour as well as black and white
    bool twoSided = true;        // accepts the two-sided settings
    bool keepsOrientation = false; // refuses to change its orientation
    enum class Failure { None, AtStart, AtEnd } failure = Failure::None;
};

struct RecordedJob {
    QString document;
    PrinterSettings settings;
    CanvasRecording recording;
    bool sent = false; // false: aborted or refused at the end, nothing printed
};

namespace PrinterSeam {
// The given printers replace the installed ones; the first becomes the printer in use.
void useStandIns(const QList<StandInPrinter>& printers);
// The PDF printer alone, writing into the folder.
void usePdfPrinterOnly(const QString& folder);
// The machine's own printers again.
void useSystem();
// The stand-in jobs that ended, sent or not, in order.
const QList<RecordedJob>& jobs();
void clearJobs();
} // namespace PrinterSeam
