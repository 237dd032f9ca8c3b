#include "ChartEditorFixture.h"

#include "chart/ChartPrint.h"
#include "core/Tmain.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/RecordingCanvas.h"
#include "support/TestSupport.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// Slot 1 gets a type code that prints as "Other", and slot 2 a fractional folio, which brings out
// the decimal separator handed to the drawing.
Book PrintBook(int accounts)
{
    Book book = ChartBook(accounts);
    book.Settings.BusinessName = QStringLiteral("Corner Shop");
    book.Settings.AppFontName = QStringLiteral("Courier");
    book.AccType[1] = 12; // a code no type box has
    book.AccFolio[2] = Currency::fromDouble(102.5);
    return book;
}

} // namespace

// The recording holds 4 heading texts and 14 rows of three columns, less the names of the 10 blank
// slots 4..13, which draw no text: 4 + 42 - 10 = 36.
TEST(ChartPrint, TheListPrintsHeadingAndRowsInThreeColumnsLineAfterLine)
{
    RecordingCanvas canvas;
    DrawChartOfAccounts(canvas, PrintBook(3), LoadAccountTypeCaptions(), QLatin1Char(','));
    const CanvasRecording& r = canvas.recording();
    struct Expected {
        double x;
        double y;
        const char* text;
        bool bold;
    };
    // Rows start at 960 and are 240 apart, so slot i is at 960 + 240 * i: slot 2 is at 1440.
    const Expected expected[] = {
        {0, 0, "Corner Shop", true},
        {0, 480, "Folio", true},        {1100, 480, "Account Name", true}, {6200, 480, "Account Type", true},
        {0, 960, " 1 ", false},         {1100, 960, "Balance b/f", false},  {6200, 960, "Other", false},
        {0, 1200, " 101 ", false},      {1100, 1200, "Account 1", false},   {6200, 1200, "Other", false},
        {0, 1440, " 102,5 ", false},    {1100, 1440, "Account 2", false},   {6200, 1440, "Current Asset", false},
    };
    ASSERT_GE(r.texts.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const RecordedText& t = r.texts[qsizetype(i)];
        EXPECT_EQ(t.text, QString::fromLatin1(expected[i].text)) << i;
        EXPECT_DOUBLE_EQ(t.x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(t.y, expected[i].y) << i;
        EXPECT_EQ(t.font.Bold, expected[i].bold) << i;
        EXPECT_EQ(t.font.Name, QStringLiteral("Courier")) << i;
    }
    // Every slot 0..13 is listed, blank ones as folio 0 without a name.
    EXPECT_EQ(r.texts.size(), 4 + 14 * 3 - 10);
    EXPECT_EQ(r.texts.last().text, QStringLiteral("Current Asset"));
    EXPECT_FALSE(r.ended) << "the printer command ends the document";
}

TEST(ChartPrint, PrintingGoesStraightToThePrinterPagesBreakAndAPrinterErrorIsReported)
{
    MessageSeam::clear();
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    EXPECT_TRUE(PrintChartOfAccounts(PrintBook(500), QLatin1Char('.')));
    EXPECT_EQ(MessageSeam::modalsShown(), 0) << "no print-setup dialog";
    ASSERT_EQ(PrinterSeam::jobs().size(), 1);
    const RecordedJob& job = PrinterSeam::jobs()[0];
    EXPECT_TRUE(job.sent);
    EXPECT_EQ(job.document, QStringLiteral("Chart of Accounts"));
    // Slots 0..500 make 501 rows. At 240 a row, 16272 holds at most 67 of them, so seven pages
    // take no more than 469.
    EXPECT_GT(job.recording.pages, 7);
    for (const RecordedText& t : job.recording.texts)
        ASSERT_LE(t.y + 240, 16272) << t.text.toStdString() << " on page " << t.page;
    EXPECT_EQ(job.recording.texts.last().page, job.recording.pages);

    // The printer can fail before anything is drawn or once all of it is; both must end in one
    // message and no job marked as sent.
    for (const StandInPrinter::Failure failure : {StandInPrinter::Failure::AtStart, StandInPrinter::Failure::AtEnd}) {
        MessageSeam::clear();
        PrinterSeam::clearJobs();
        PrinterSeam::useStandIns({StandInPrinter{.name = "Laser", .failure = failure}});
        EXPECT_FALSE(PrintChartOfAccounts(PrintBook(3), QLatin1Char('.')));
        for (const RecordedJob& failed : PrinterSeam::jobs())
            EXPECT_FALSE(failed.sent);
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Printer Error, Please Check the Printer..."));
    }
    MessageSeam::clear();
    PrinterSeam::clearJobs();
    // Leaves a printer that does not fail for the tests that run after this one.
    PrinterSeam::useStandIns({StandInPrinter{.name = QStringLiteral("Stand-in")}});
}

TEST_F(ChartEditorTest, PrintFromTheMenuPrintsTheOpenBooksChart)
{
    PrinterSeam::clearJobs();
    ConfigAccounts& w = open(PrintBook(2));
    w.PrintAccounts->trigger();
    ASSERT_EQ(PrinterSeam::jobs().size(), 1);
    EXPECT_TRUE(PrinterSeam::jobs()[0].recording.textsInOrder().contains(QStringLiteral("Account 2")));
    PrinterSeam::clearJobs();
}

// A name longer than its column is cut with "..." before the type column,
// and a name holding a line break keeps its row on one line.
TEST(ChartPrint, NamesStayOnTheirRowInsideTheirColumn)
{
    Book book = PrintBook(3);
    book.AccName[1] = QString(300, QLatin1Char('N'));
    book.AccName[2] = QStringLiteral("Two\r\nlines");
    RecordingCanvas canvas;
    DrawChartOfAccounts(canvas, book, LoadAccountTypeCaptions(), QLatin1Char('.'));
    const CanvasRecording& r = canvas.recording();
    // Gathers the texts of one row in drawing order, so index 0 is the folio, 1 the name and 2 the
    // type when the slot has a name.
    const auto at = [&r](double y) {
        QStringList texts;
        for (const RecordedText& t : r.texts)
            if (t.y == y)
                texts << t.text;
        return texts;
    };
    const QStringList longRow = at(1200), breakRow = at(1440);
    ASSERT_EQ(longRow.size(), 3);
    EXPECT_TRUE(longRow[1].endsWith(QStringLiteral("..."))) << longRow[1].toStdString();
    for (const RecordedText& t : r.texts)
        if (t.y == 1200 && t.x == 1100) {
            // The cut name, dots included, has to end at least 100 before the type column at 6200.
            EXPECT_LE(t.x + RecordingCanvas::FixedTextWidth(t.text, t.font), 6200 - 100);
        }
    EXPECT_EQ(breakRow, QStringList({QStringLiteral(" 102.5 "), QStringLiteral("Two lines"), QStringLiteral("Current Asset")}));
    // value(1) gives an empty string when the row has no second text, so the test fails there
    // instead of reading past the list.
    EXPECT_EQ(at(1680).value(1), QStringLiteral("Account 3"));
}
