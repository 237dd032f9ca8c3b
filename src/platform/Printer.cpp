#include "platform/Printer.h"

#include "platform/PrinterDriver.h"

namespace {

struct PrinterState {
    std::unique_ptr<PrinterDriver> driver;
    PrinterSettings settings;
    QString pdfFolder;
    QList<RecordedJob> jobs;
};

PrinterState& state()
{
    static PrinterState s;
    return s;
}

void useDriver(std::unique_ptr<PrinterDriver> driver)
{
    PrinterState& s = state();
    s.driver = std::move(driver);
    s.settings = s.driver->defaultsOf(s.driver->defaultPrinter());
}

PrinterDriver& driver()
{
    PrinterState& s = state();
    if (!s.driver)
        useDriver(MakeSystemPrinters(true, DefaultPdfFolder()));
    return *s.driver;
}

// Changes one setting when the printer in use accepts the value.
bool change(int PrinterSettings::*setting, int value, bool (PrinterDriver::*accepts)(const QString&, int) const)
{
    PrinterDriver& d = driver();
    PrinterSettings& settings = state().settings;
    if (!(d.*accepts)(settings.DeviceName, value))
        return false;
    settings.*setting = value;
    return true;
}

} // namespace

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
    state().settings = d.defaultsOf(deviceName);
    return true;
}

const PrinterSettings& Settings()
{
    driver();
    return state().settings;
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
    std::unique_ptr<Canvas> job = driver().startJob(state().settings, documentName);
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
    const QString& folder = state().pdfFolder;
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
    state().pdfFolder.clear();
    useDriver(MakeStandInPrinters(printers, [](RecordedJob job) { state().jobs.append(std::move(job)); }));
}

void usePdfPrinterOnly(const QString& folder)
{
    state().pdfFolder = folder;
    useDriver(MakeSystemPrinters(false, folder));
}

void useSystem()
{
    state().pdfFolder.clear();
    useDriver(MakeSystemPrinters(true, DefaultPdfFolder()));
}

const QList<RecordedJob>& jobs()
{
    return state().jobs;
}

void clearJobs()
{
    state().jobs.clear();
}

} // namespace PrinterSeam
