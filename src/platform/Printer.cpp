/*
 * Keeps the printer driver and the settings of the printer in use in one shared state, which the
 * public functions read and change. The driver is made on first use, and installing one also loads
 * the settings of its default printer. Setters ask the driver before they store a value, and a job
 * starts with the settings as they stand then. The seam functions swap the driver, which resets
 * the settings but leaves the recorded jobs.
 */
#include "platform/Printer.h"

#include "platform/PrinterDriver.h"

namespace {

struct PrinterState {
    std::unique_ptr<PrinterDriver> driver;
    PrinterSettings settings;
    // Empty means the default folder.
    QString pdfFolder;
    QList<RecordedJob> jobs;
};

PrinterState& printerState()
{
    static PrinterState s;
    return s;
}

void useDriver(std::unique_ptr<PrinterDriver> driver)
{
    PrinterState& s = printerState();
    s.driver = std::move(driver);
    // The settings name a printer of the driver, so they are replaced together with it.
    s.settings = s.driver->defaultsOf(s.driver->defaultPrinter());
}

PrinterDriver& driver()
{
    PrinterState& s = printerState();
    if (!s.driver)
        useDriver(MakeSystemPrinters(true, DefaultPdfFolder()));
    return *s.driver;
}

// Changes one setting when the printer in use accepts the value.
bool change(int PrinterSettings::*setting, int value, bool (PrinterDriver::*accepts)(const QString&, int) const)
{
    // Fetched before the settings are read, since the first call fills them in.
    PrinterDriver& d = driver();
    PrinterSettings& settings = printerState().settings;
    // Both the check and the field come from the caller: for paper code 9, acceptsPaper is asked
    // about the device in use, and 9 goes into PaperSize only if it agrees.
    if (!(d.*accepts)(settings.DeviceName, value))
        return false;
    settings.*setting = value;
    return true;
}

} // namespace

// Returns a reference so that a finished PDF job can store its path here; a failed job leaves the
// earlier one.
QString& LastPdfFilePath()
{
    static QString path;
    return path;
}

namespace Printer {

QStringList InstalledPrinters()
{
    return driver().printerNames();
}

bool SelectPrinter(const QString& deviceName)
{
    PrinterDriver& d = driver();
    if (!d.printerNames().contains(deviceName))
        return false;
    // Replaces every setting, so paper, orientation and other changes made earlier are lost, even
    // when the same printer is chosen again.
    printerState().settings = d.defaultsOf(deviceName);
    return true;
}

const PrinterSettings& Settings()
{
    // Called for its side effect: without it the first caller would see settings with no device
    // name.
    driver();
    return printerState().settings;
}

bool SetPaperSize(int paperCode)
{
    return change(&PrinterSettings::PaperSize, paperCode, &PrinterDriver::acceptsPaper);
}

bool SetOrientation(int orientation)
{
    return change(&PrinterSettings::Orientation, orientation, &PrinterDriver::acceptsOrientation);
}

bool SetColorMode(int colorMode)
{
    return change(&PrinterSettings::ColorMode, colorMode, &PrinterDriver::acceptsColorMode);
}

bool SetPrintQuality(int quality)
{
    return change(&PrinterSettings::PrintQuality, quality, &PrinterDriver::acceptsQuality);
}

bool SetDuplex(int duplex)
{
    return change(&PrinterSettings::Duplex, duplex, &PrinterDriver::acceptsDuplex);
}

std::unique_ptr<Canvas> StartJob(const QString& documentName)
{
    std::unique_ptr<Canvas> job = driver().startJob(printerState().settings, documentName);
    if (job)
        job->AutoPageBreak = true; // a printer starts the next page itself
    return job;
}

QString PdfPrinterName()
{
    return PdfPrinterDeviceName();
}

QString PdfFolder()
{
    const QString& folder = printerState().pdfFolder;
    return folder.isEmpty() ? DefaultPdfFolder() : folder;
}

QString LastPdfFile()
{
    return LastPdfFilePath();
}

} // namespace Printer

namespace PrinterSeam {

void useStandIns(const QList<StandInPrinter>& printers)
{
    printerState().pdfFolder.clear();
    useDriver(MakeStandInPrinters(printers, [](RecordedJob job) { printerState().jobs.append(std::move(job)); }));
}

void usePdfPrinterOnly(const QString& folder)
{
    // Stored as well as passed on, so that PdfFolder reports the folder the driver was given.
    printerState().pdfFolder = folder;
    useDriver(MakeSystemPrinters(false, folder));
}

void useSystem()
{
    printerState().pdfFolder.clear();
    useDriver(MakeSystemPrinters(true, DefaultPdfFolder()));
}

const QList<RecordedJob>& jobs()
{
    return printerState().jobs;
}

void clearJobs()
{
    printerState().jobs.clear();
}

} // namespace PrinterSeam
