#include "InvoiceBooks.h"
#include "files/InvoiceContent.h"
#include "files/InvoicePrint.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"
#include "platform/RecordingCanvas.h"
#include "platform/StringTable.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Drawn {
    QString text;
    double x;
    double y;
    bool bold;
    double size;
};

std::vector<Drawn> drawnTexts(const CanvasRecording& recording)
{
    std::vector<Drawn> drawn;
    for (const RecordedText& t : recording.texts)
        drawn.push_back({t.text, t.x, t.y, t.font.Bold, t.font.Size});
    return drawn;
}

// The sizes are compared with ASSERT because the loop indexes drawn by the expected count. That
// ASSERT leaves only this function, so the calling test goes on with its own checks. Order counts:
// the i-th text drawn must be the i-th expected.
void expectTexts(const CanvasRecording& recording, const std::vector<Drawn>& expected)
{
    const std::vector<Drawn> drawn = drawnTexts(recording);
    ASSERT_EQ(drawn.size(), expected.size()) << recording.textsInOrder().join(QLatin1Char('|')).toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(drawn[i].text, expected[i].text);
        EXPECT_DOUBLE_EQ(drawn[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(drawn[i].y, expected[i].y);
        EXPECT_EQ(drawn[i].bold, expected[i].bold);
        EXPECT_DOUBLE_EQ(drawn[i].size, expected[i].size);
    }
}

CanvasRecording drawInvoice(const Book& book)
{
    RecordingCanvas canvas;
    DrawInvoice(canvas, book, 0, book.LastLine, DayFirstLocale());
    return canvas.recording();
}

} // namespace

// The recording canvas's page: printable width 11340 of 11906 twips; text
// 10 twips a character per point (11 bold), lines 24 twips per point.
TEST(InvoicePrint, ASimpleSaleIsDrawnAtItsDesignedPlaces)
{
    const ScopedLocale locale(DayFirstLocale());
    const CanvasRecording r = drawInvoice(SimpleSaleBook());
    // The list is in drawing order, not down the page: the client's address comes first although
    // the letterhead stands above it. A right-aligned text starts at its right edge less its
    // width: the name takes 15 * 121 = 1815 and starts at 8795. A centred one halves the rest:
    // (11340 - 2090) / 2 = 4625 for the title. The total stands two lines, 480, below the last
    // amount.
    expectTexts(r, {
        // The client's address from 2835 down at 2268, in the printer's own font.
        {"12 High St", 2268, 2835, false, 10},
        {"Town", 2268, 3075, false, 10},
        // The letterhead from the top: an empty line, then the name bold at
        // 11 pt ending at 11340 - 730 = 10610, then the address lines.
        {"Norvale Traders", 10610 - 15 * 121, 240, true, 11},
        {"1 Main Road", 10610 - 1100, 504, false, 10},
        {"City", 10610 - 400, 744, false, 10},
        {"Z1 2AB", 10610 - 600, 984, false, 10},
        // The letterhead ends at 1464, above 2835: the date line starts at
        // 2835, its label ending at 11340 - 1565 = 9775.
        {" Date of Issue :", 9775 - 1600, 2835, false, 10},
        {"15/03/2024", 9775, 2835, false, 10},
        {" Reference No :", 9775 - 15 * 110, 3315, true, 10},
        {"INV-17        ", 9775, 3315, true, 10},
        // Five empty lines, then the title centred.
        {"Acme Stores   (110)", (11340 - 19 * 110) / 2.0, 4755, true, 10},
        // The rule at 5095; the lines from 5195, folios ending at
        // 900 + (11906 - 11340) / 2 = 1183, amounts at 10610.
        {"400", 1183 - 300, 5195, false, 10},
        {"      Sales", 1183, 5195, false, 10},
        {"100.00", 10610 - 600, 5195, false, 10},
        {"210", 1183 - 300, 5435, false, 10},
        {"      VAT", 1183, 5435, false, 10},
        {"17.50", 10610 - 500, 5435, false, 10},
        {"Total - 117.50", 10610 - 14 * 110, 5915, true, 10},
        {"Thank you", (11340 - 9 * 110) / 2.0, 6395, true, 10},
    });
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_DOUBLE_EQ(r.lines[0].x1, 0);
    EXPECT_DOUBLE_EQ(r.lines[0].x2, 11340);
    EXPECT_DOUBLE_EQ(r.lines[0].y1, 5095);
    EXPECT_DOUBLE_EQ(r.lines[0].y2, 5095);
    EXPECT_EQ(r.lines[0].colour, QColor(Qt::black));
    EXPECT_EQ(r.texts[2].font.Name, QStringLiteral("Arial"));
    EXPECT_FALSE(r.ended); // the caller ends the document
}

TEST(InvoicePrint, SeveralDebitLinesMakeTheLastLineTheClientAndListTheDebits)
{
    const ScopedLocale locale(DayFirstLocale());
    // Two debits against one credit: the credit at index 2 becomes the client and the debits
    // become the listed lines, 60 + 40.25 = 100.25.
    const Book book = InvoiceBook({{DebitLine, 400, 60}, {DebitLine, 210, 40.25}, {CreditLine, 110, 100.25, "_"}});
    const InvoiceContent invoice = BuildInvoice(book, 0, 2, DayFirstLocale());
    EXPECT_EQ(invoice.clientLine, 2);
    EXPECT_EQ(invoice.listedSide, DebitLine);
    EXPECT_EQ(invoice.clientAddress, QStringList({"12 High St", "Town"}));
    EXPECT_EQ(invoice.title(), QStringLiteral("Acme Stores   (110)"));
    ASSERT_EQ(invoice.lines.size(), 2u);
    EXPECT_EQ(invoice.lines[0].accountName, QStringLiteral("Sales"));
    EXPECT_EQ(invoice.lines[1].amountText, QStringLiteral("40.25"));
    EXPECT_EQ(invoice.totalText, QStringLiteral("100.25"));
    EXPECT_EQ(invoice.note, QString()); // "_" is no note

    const QStringList texts = drawInvoice(book).textsInOrder();
    EXPECT_TRUE(texts.contains(QStringLiteral("      Sales")));
    // contains() matches whole strings: the client's name after six spaces would be a listed line,
    // while the title, with its folio, does not match.
    EXPECT_FALSE(texts.contains(QStringLiteral("      Acme Stores")));
    EXPECT_EQ(texts.last(), QStringLiteral("Total - 100.25")); // no note: an empty last line
}

TEST(InvoicePrint, AClientOutsideTheChartGetsNoAddressAndAnEmptyName)
{
    const ScopedLocale locale(DayFirstLocale());
    // Folio 999 has no account, so no address lines are drawn first and the letterhead's name
    // moves from index 2 to index 0. The title keeps its three spaces and the folio.
    const CanvasRecording r = drawInvoice(InvoiceBook({{DebitLine, 999, 5}, {CreditLine, 400, 5, "x"}}));
    // Never the address of slot 0 ("Nowhere").
    EXPECT_FALSE(r.textsInOrder().contains(QStringLiteral("Nowhere")));
    EXPECT_EQ(r.texts[0].text, QStringLiteral("Norvale Traders"));
    EXPECT_TRUE(r.textsInOrder().contains(QStringLiteral("   (999)")));
}

TEST(InvoicePrint, ATallLetterheadPushesTheDateLineBelowIt)
{
    const ScopedLocale locale(DayFirstLocale());
    Book book = SimpleSaleBook();
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    book.Settings.BusinessAddress = lines.join(QStringLiteral("\r\n"));
    const CanvasRecording r = drawInvoice(book);
    // 240 + 264 for the name, 12 address lines of 240, one empty line.
    const double below = 240 + 264 + 12 * 240 + 240;
    for (const RecordedText& t : r.texts) {
        if (t.text == QStringLiteral(" Date of Issue :")) {
            EXPECT_DOUBLE_EQ(t.y, below);
        }
    }
    // Makes sure the case is a tall one: 240 + 264 + 2880 + 240 = 3624 lies below 2835, where the
    // date line stands under a short letterhead.
    EXPECT_GT(below, 2835);
}

TEST(InvoicePrint, AmountsAreRoundedHalfToEvenAndWrittenTheInvoiceWay)
{
    const SystemLocale dotted = MonthFirstLocale();
    SystemLocale comma = DayFirstLocale();
    comma.decimalChar = QLatin1Char(',');
    comma.groupChar = QLatin1Char('.');
    struct Case {
        double value;
        int places;
        const SystemLocale* locale;
        QString text;
    };
    // Ties go to the even digit: -0.25 at one place gives .2 and 0.35 gives .4. Negative amounts
    // stand in brackets. A whole part of zero is left out, so 0 at two places is ".00" and 0.4 at
    // none is an empty text. 999.9999 carries into 1,000.000 and so gains a group character.
    const Case cases[] = {
        {0.5, 2, &dotted, ".50"},
        {-12, 2, &dotted, "(12.00)"},
        {1234567.891, 2, &dotted, "1,234,567.89"},
        {1234567.891, 2, &comma, "1.234.567,89"},
        {-0.25, 1, &dotted, "(.2)"},
        {0.35, 1, &dotted, ".4"},
        {2.5, 0, &dotted, "2"},
        {3.5, 0, &dotted, "4"},
        {0.4, 0, &dotted, ""},
        {0, 2, &dotted, ".00"},
        {999.9999, 3, &dotted, "1,000.000"},
        {12.3456, 4, &dotted, "12.3456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatAmount(Currency::fromDouble(c.value), InvoiceAmountStyle(c.places), LocaleNumberChars(*c.locale)),
                  c.text);
    }
    // One of these ties goes towards zero and the other away from it, so neither cutting off nor
    // rounding away from zero passes both.
    EXPECT_EQ(RoundHalfEven(Currency::fromDouble(-2.5), 0), Currency::fromInt(-2));
    EXPECT_EQ(RoundHalfEven(Currency::fromDouble(-3.5), 0), Currency::fromInt(-4));
}

TEST(InvoicePrint, WithoutDecimalsTheTotalAddsEachAmountRoundedToEven)
{
    const ScopedLocale locale(MonthFirstLocale());
    // The single debit is the client and the credits are listed. Without decimals 2.5 becomes 2
    // and 3.5 becomes 4, together 6; rounding halves up would give 3 + 4 = 7.
    Book book = InvoiceBook({{DebitLine, 110, 6}, {CreditLine, 400, 2.5}, {CreditLine, 210, 3.5, "n"}});
    book.Settings.JournalDecimals = 0;
    const QStringList texts = drawInvoice(book).textsInOrder();
    EXPECT_TRUE(texts.contains(QStringLiteral("2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Total - 6")));
}

TEST(InvoicePrint, PrintInvoiceSendsOneDocumentOrReportsThePrinterError)
{
    const ScopedLocale locale(DayFirstLocale());
    const Book book = SimpleSaleBook();
    MessageSeam::clear();
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    EXPECT_TRUE(PrintInvoice(book, 0, 2));
    ASSERT_EQ(PrinterSeam::jobs().size(), 1);
    EXPECT_TRUE(PrinterSeam::jobs()[0].sent);
    EXPECT_EQ(PrinterSeam::jobs()[0].document, QStringLiteral("Invoice"));
    EXPECT_TRUE(PrinterSeam::jobs()[0].recording.textsInOrder().contains(QStringLiteral("Total - 117.50")));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());

    // A failure at the start and one at the end must look the same to the caller: false, exactly
    // one message, and the pointer at its default shape. The loop over the jobs accepts any number
    // of them, as long as none counts as sent.
    for (const StandInPrinter::Failure failure : {StandInPrinter::Failure::AtStart, StandInPrinter::Failure::AtEnd}) {
        MessageSeam::clear();
        PrinterSeam::clearJobs();
        PrinterSeam::useStandIns({StandInPrinter{.name = "Laser", .failure = failure}});
        EXPECT_FALSE(PrintInvoice(book, 0, 2));
        for (const RecordedJob& job : PrinterSeam::jobs())
            EXPECT_FALSE(job.sent);
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Printer Error, Please Check the Printer..."));
        EXPECT_EQ(ScreenPointer(), PointerShape::Default);
    }
    MessageSeam::clear();
    PrinterSeam::clearJobs();
}

// Printed to the PDF printer, the invoice's text reads back with pdftotext
// (Debian's poppler-utils).
TEST(InvoicePrint, ThePdfOfAnInvoiceHoldsItsWholeContent)
{
    const ScopedLocale locale(DayFirstLocale());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The PDF printer writes into dir and names the file after the document, "Invoice".
    PrinterSeam::usePdfPrinterOnly(dir.path());
    MessageSeam::clear();
    ASSERT_TRUE(PrintInvoice(SimpleSaleBook(), 0, 2));
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("Invoice.pdf"));
    EXPECT_EQ(Printer::LastPdfFile(), pdf);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForStarted()) << "the PDF check needs pdftotext from Debian's poppler-utils";
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected : {"Norvale Traders", "1 Main Road", "Z1 2AB", "12 High St", "Town", "Date of Issue :",
                                 "15/03/2024", "Reference No :", "INV-17", "Acme Stores (110)", "400", "Sales",
                                 "100.00", "210", "VAT", "17.50", "Total - 117.50", "Thank you"}) {
        SCOPED_TRACE(expected);
        // simplified() turns each run of white space into one space, so "Acme Stores (110)" is
        // found although the title is drawn with three spaces.
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(expected))) << text.toStdString();
    }
    // One page, its lines in the designed order.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
    const QString flat = text.simplified();
    EXPECT_LT(flat.indexOf(QStringLiteral("Norvale Traders")), flat.indexOf(QStringLiteral("Date of Issue")));
    EXPECT_LT(flat.indexOf(QStringLiteral("Sales")), flat.indexOf(QStringLiteral("VAT")));
    EXPECT_LT(flat.indexOf(QStringLiteral("VAT")), flat.indexOf(QStringLiteral("Total - 117.50")));
    // The PDF set-up would otherwise stay in force for later tests, while its folder is removed
    // with dir.
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
}
