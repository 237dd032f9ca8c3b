// The machine's printers through Qt's print support, and the PDF printer
// that stands in when none is installed.
#include "platform/PaperSizes.h"
#include "platform/PrintJobCanvas.h"
#include "platform/PrinterDriver.h"
#include "platform/SystemPrinters.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPrinterInfo>
#include <QStandardPaths>


namespace {

// Printer resolution of each print quality, in dots per inch.
int resolutionOf(int quality)
{
    switch (quality) {
    case PrinterCode::DraftQuality: return 150;
    case PrinterCode::LowQuality: return 300;
    case PrinterCode::MediumQuality: return 600;
    // HighQuality lands here, and so does any value outside the named four, so an unknown quality
    // prints at 1200 rather than failing.
    default: return 1200;
    }
}

QPrinter::DuplexMode duplexModeOf(int duplex)
{
    switch (duplex) {
    case PrinterCode::TwoSidedLongEdge: return QPrinter::DuplexLongSide;
    case PrinterCode::TwoSidedShortEdge: return QPrinter::DuplexShortSide;
    // Any unlisted value prints one-sided, so this function cannot report a bad setting;
    // acceptsDuplex checks the value before it asks for the mode.
    default: return QPrinter::DuplexNone;
    }
}

bool isOneOf(int value, std::initializer_list<int> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// A document name made safe as a file name.
QString fileStem(const QString& documentName)
{
    QString stem = documentName.trimmed();
    // Path separators and colons are replaced one for one, so the name cannot point into another
    // folder: "a/b:c" becomes "a_b_c".
    for (QChar& c : stem) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Only an empty or all-blank name gets the stock stem; a name of just "/" has already become
    // "_" and is kept.
    return stem.isEmpty() ? QStringLiteral("Document") : stem;
}

// Answers every query from the list of installed names taken at construction. While that list is
// empty, the PDF printer is the only one offered. The accepts methods refuse a name outside
// printerNames() and ask Qt about a real device only where its abilities matter. startJob turns
// the settings into a configured QPrinter and hands it to the canvas.
class SystemPrinters : public PrinterDriver {
public:
    SystemPrinters(bool includeInstalled, const QString& pdfFolder)
        : m_installed(includeInstalled ? QPrinterInfo::availablePrinterNames() : QStringList()), m_pdfFolder(pdfFolder)
    {
    }

    QStringList printerNames() const override
    {
        // Never empty, which is what lets defaultPrinter call first() without a check.
        return m_installed.isEmpty() ? QStringList{PdfPrinterDeviceName()} : m_installed;
    }

    QString defaultPrinter() const override
    {
        const QString name = m_installed.isEmpty() ? QString() : QPrinterInfo::defaultPrinterName();
        // The first name steps in when the system reports no default, or one that is not in the
        // list taken at construction.
        return printerNames().contains(name) ? name : printerNames().first();
    }

    PrinterSettings defaultsOf(const QString& name) const override
    {
        PrinterSettings s;
        s.DeviceName = name;
        // Set before the printer is asked, so it holds for the PDF printer and for a device whose
        // default page size has no paper code (0).
        s.PaperSize = DefaultPaperCode(QLocale::system().measurementSystem());
        if (isPdf(name))
            return s;
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (const int code = PaperCodeOfPageSize(info.defaultPageSize()))
            s.PaperSize = code;
        s.ColorMode = info.defaultColorMode() == QPrinter::GrayScale ? PrinterCode::BlackAndWhite : PrinterCode::Colour;
        // Any other mode, DuplexAuto included, is taken as one-sided.
        s.Duplex = info.defaultDuplexMode() == QPrinter::DuplexShortSide ? PrinterCode::TwoSidedShortEdge
            : info.defaultDuplexMode() == QPrinter::DuplexLongSide       ? PrinterCode::TwoSidedLongEdge
                                                                         : PrinterCode::OneSided;
        return s;
    }

    bool acceptsPaper(const QString& name, int code) const override
    {
        // A code without a valid page size is refused for the PDF printer too.
        const QPageSize size = PageSizeOfPaperCode(code);
        if (!size.isValid() || !printerNames().contains(name))
            return false;
        if (isPdf(name))
            return true;
        const QList<QPageSize> supported = QPrinterInfo::printerInfo(name).supportedPageSizes();
        // An empty list is taken as "not reported", not as "nothing supported", so the paper is
        // accepted. isEquivalentTo compares dimensions and ignores the size's name.
        return supported.isEmpty()
            || std::any_of(supported.begin(), supported.end(), [&](const QPageSize& s) { return s.isEquivalentTo(size); });
    }

    bool acceptsOrientation(const QString& name, int orientation) const override
    {
        return printerNames().contains(name) && isOneOf(orientation, {PrinterCode::Portrait, PrinterCode::Landscape});
    }

    bool acceptsColorMode(const QString& name, int mode) const override
    {
        if (!printerNames().contains(name) || !isOneOf(mode, {PrinterCode::BlackAndWhite, PrinterCode::Colour}))
            return false;
        if (isPdf(name))
            return true;
        const QList<QPrinter::ColorMode> supported = QPrinterInfo::printerInfo(name).supportedColorModes();
        // As with paper, an empty list accepts the mode; a device that lists only GrayScale
        // refuses Colour.
        return supported.isEmpty()
            || supported.contains(mode == PrinterCode::Colour ? QPrinter::Color : QPrinter::GrayScale);
    }

    bool acceptsQuality(const QString& name, int quality) const override
    {
        return printerNames().contains(name)
            && isOneOf(quality, {PrinterCode::DraftQuality, PrinterCode::LowQuality, PrinterCode::MediumQuality,
                                 PrinterCode::HighQuality});
    }

    bool acceptsDuplex(const QString& name, int duplex) const override
    {
        if (!printerNames().contains(name)
            || !isOneOf(duplex, {PrinterCode::OneSided, PrinterCode::TwoSidedLongEdge, PrinterCode::TwoSidedShortEdge}))
            return false;
        // One-sided needs no support from the device, so it passes even if the reported modes
        // leave it out.
        if (isPdf(name) || duplex == PrinterCode::OneSided)
            return true;
        const QList<QPrinter::DuplexMode> supported = QPrinterInfo::printerInfo(name).supportedDuplexModes();
        return supported.isEmpty() || supported.contains(duplexModeOf(duplex));
    }

    std::unique_ptr<Canvas> startJob(const PrinterSettings& s, const QString& documentName) override
    {
        if (!printerNames().contains(s.DeviceName))
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Declared outside the branch because it must last until the canvas takes it over; it
        // stays null for an installed printer.
        std::unique_ptr<PdfNameClaim> pdfName;
        if (isPdf(s.DeviceName)) {
            // Creates missing parent folders as well, and succeeds when the folder already exists.
            if (!QDir().mkpath(m_pdfFolder))
                return nullptr;
            pdfName = std::make_unique<PdfNameClaim>(m_pdfFolder, fileStem(documentName));
            if (!pdfName->held())
                return nullptr;
            // Set explicitly so that PDF output does not depend on the suffix of the partial
            // file's name.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfName->partial());
            printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        } else {
            printer->setPrinterName(s.DeviceName);
            // The list dates from construction, so a printer removed since then passes the name
            // check above and is caught here.
            if (!printer->isValid())
                return nullptr;
        }
        printer->setDocName(documentName);
        printer->setCreator(QStringLiteral("Norvale"));
        // Puts the painter's origin at the corner of the printable area, inside the margins, not
        // at the paper's edge.
        printer->setFullPage(false);
        printer->setPageSize(PageSizeOfPaperCode(s.PaperSize));
        // The settings are not checked again here: an orientation other than Landscape prints as
        // portrait, and a colour mode other than BlackAndWhite prints in colour.
        printer->setPageOrientation(s.Orientation == PrinterCode::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer->setColorMode(s.ColorMode == PrinterCode::BlackAndWhite ? QPrinter::GrayScale : QPrinter::Color);
        printer->setResolution(resolutionOf(s.PrintQuality));
        printer->setDuplex(duplexModeOf(s.Duplex));
        // The canvas takes ownership of both the printer and the name claim, so the claim lasts
        // beyond this call.
        return std::make_unique<PrintJobCanvas>(std::move(printer), std::move(pdfName));
    }

private:
    // The name alone is not enough: an installed printer that happens to bear the same name is
    // treated as a real device.
    bool isPdf(const QString& name) const { return m_installed.isEmpty() && name == PdfPrinterDeviceName(); }

    QStringList m_installed;
    QString m_pdfFolder;
};

} // namespace

QString PdfPrinterDeviceName()
{
    return QStringLiteral("PDF file (Norvale prints)");
}

QString DefaultPdfFolder()
{
    // The same folder whether or not the documents folder is there yet: a
    // print makes the folders it needs.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty path when it cannot determine the location.
    if (documents.isEmpty())
        documents = QDir(QDir::homePath()).filePath(QStringLiteral("Documents"));
    return QDir(documents).filePath(QStringLiteral("Norvale prints"));
}

int DefaultPaperCode(QLocale::MeasurementSystem system)
{
    constexpr int Letter = 1;
    constexpr int A4 = 9;
    return system == QLocale::ImperialUSSystem ? Letter : A4;
}

std::unique_ptr<PrinterDriver> MakeSystemPrinters(bool includeInstalled, const QString& pdfFolder)
{
    // The PDF folder is only remembered here; startJob creates it when a PDF is printed.
    return std::make_unique<SystemPrinters>(includeInstalled, pdfFolder);
}
