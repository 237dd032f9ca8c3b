#pragma once
// What the program's printer needs of a printing system: its printers, what
// each accepts, and print jobs. The machine's own printers and the tests'
// stand-ins are the two implementations.

#include "platform/Printer.h"

#include <functional>

class PrinterDriver {
public:
    virtual ~PrinterDriver() = default;

    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinter() const = 0;
    // The settings a printer starts with when it is chosen.
    virtual PrinterSettings defaultsOf(const QString& name) const = 0;

    virtual bool acceptsPaper(const QString& name, int paperCode) const = 0;
    virtual bool acceptsOrientation(const QString& name, int orientation) const = 0;
    virtual bool acceptsColorMode(const QString& name, int colorMode) const = 0;
    virtual bool acceptsQuality(const QString& name, int quality) const = 0;
    virtual bool acceptsDuplex(const QString& name, int duplex) const = 0;

    virtual std::unique_ptr<Canvas> startJob(const PrinterSettings& settings, const QString& documentName) = 0;
};

// The machine's printers through Qt's print support, with the PDF printer
// when none is installed (or always alone, when installed printers are
// left out); PDF files go into pdfFolder.
std::unique_ptr<PrinterDriver> MakeSystemPrinters(bool includeInstalled, const QString& pdfFolder);

// Stand-ins that hand each ended job to the sink.
std::unique_ptr<PrinterDriver> MakeStandInPrinters(const QList<StandInPrinter>& printers,
                                                   std::function<void(RecordedJob)> sink);

// The PDF printer's name and the default folder of its files.
QString PdfPrinterDeviceName();
QString DefaultPdfFolder();
// Where the last PDF job wrote its file.
QString& LastPdfFilePath();
