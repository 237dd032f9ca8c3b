#include "core/Tmain.h"
#include "files/Printformer.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/PaperSizes.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each test loads the dialog afresh over stand-in printers: "Laser" takes
// Letter, Legal and A4 and has A4 in; "Photo" takes A3, A4 and A5.
class PrintformerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unload();
        // Laser's default paper stands last in its list, so a dialog that simply chose the first
        // row would be caught. Photo shares only size 9 with Laser, which lets a test tell a size
        // carried over from Photo's own default, 11.
        PrinterSeam::useStandIns({StandInPrinter{.name = "Laser", .papers = {1, 5, 9}, .defaultPaper = 9},
                                  StandInPrinter{.name = "Photo", .papers = {8, 9, 11}, .defaultPaper = 11}});
        PrinterSeam::clearJobs();
        MessageSeam::clear();
        ProgramSession().state().PrintCopies = 1;
        ProgramSession().state().PrintTextScale = 1.0f;
    }

    void TearDown() override
    {
        unload();
        MessageSeam::clear();
        PrinterSeam::clearJobs();
        // A test may end with another scale, as the cancel test does with 0.5, and the session
        // outlives the fixture.
        ProgramSession().state().PrintTextScale = 1.0f;
    }

    static void unload()
    {
        Printformer::Unload();
        // Qt holds back a deletion requested with deleteLater until an event loop runs, and these
        // tests run none of their own. Sending the DeferredDelete events here, for every receiver,
        // destroys such widgets before the next load.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the next showing of the dialog as the user would.
    static void userWill(const std::function<void(Printformer&)>& act)
    {
        // Call this before the function that shows the dialog. The action is copied into the
        // handler, but whatever it captures by reference must still exist when the dialog is
        // shown. The cast is unchecked, so the next modal window has to be a Printformer. Print
        // and Cancel both return 0 here, so the copies a test sees come from what the action did
        // to the dialog.
        MessageSeam::answerNextModal([act](QWidget* window) {
            act(*static_cast<Printformer*>(window));
            return 0;
        });
    }

    static QStringList listed(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    static QStringList prompts()
    {
        QStringList all;
        for (const ShownMessage& m : MessageSeam::shown())
            all << m.prompt;
        return all;
    }
};

} // namespace

TEST_F(PrintformerTest, LoadingListsThePrintersAndThePapersTheCurrentOneAccepts)
{
    // Starting from landscape gives the portrait check below its meaning: without this step the
    // printer might have been in portrait all along.
    ASSERT_TRUE(Printer::SetOrientation(PrinterCode::Landscape));
    Printformer& d = Printformer::Instance(ProgramSession());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Print Page(s)..."));
    EXPECT_EQ(ProgramSession().state().PrintCopies, 1);
    EXPECT_EQ(listed(d.Combo1), QStringList({"Laser", "Photo"}));
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("Laser"));
    EXPECT_EQ(listed(d.Combo2), QStringList({PaperCodeName(1), PaperCodeName(5), PaperCodeName(9)}));
    // PaperCodes runs parallel to the rows of Combo2: row 0 holds code 1 and row 2 holds code 9.
    EXPECT_EQ(d.PaperCount, 3);
    EXPECT_EQ(d.PaperCodes[0], 1);
    EXPECT_EQ(d.PaperCodes[2], 9);
    EXPECT_EQ(d.Combo2->currentIndex(), 2); // the size the printer had
    EXPECT_EQ(Printer::Settings().PaperSize, 9);
    // Loading turns the printer to portrait and marks its settings.
    EXPECT_EQ(Printer::Settings().Orientation, PrinterCode::Portrait);
    // The marks are tested with isHidden because the dialog itself has not been shown: isVisible
    // would be false for every child, marked or not. ShapL[1] marks portrait and ShapL[2]
    // landscape.
    EXPECT_FALSE(d.ShapL[1]->isHidden());
    EXPECT_TRUE(d.ShapL[2]->isHidden());
    EXPECT_FALSE(d.DPIcolorFram[2]->isHidden());
    EXPECT_FALSE(d.DPIFram[4]->isHidden());
    EXPECT_EQ(d.PxSize->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(d.Copying->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Copying->maxLength(), 3);
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

TEST_F(PrintformerTest, APrinterWithoutItsOwnSizeAmongItsPapersGetsTheFirstEntry)
{
    // Size 9 is not among the papers 5 and 8, so the selection falls back to row 0 and the
    // printer's own setting changes to 5 to agree with it.
    PrinterSeam::useStandIns({StandInPrinter{.name = "Odd", .papers = {5, 8}, .defaultPaper = 9}});
    Printformer& d = Printformer::Instance(ProgramSession());
    EXPECT_EQ(d.Combo2->currentIndex(), 0);
    EXPECT_EQ(Printer::Settings().PaperSize, 5);
}

TEST_F(PrintformerTest, ChoosingAnotherPrinterListsOnlyItsPapers)
{
    Printformer& d = Printformer::Instance(ProgramSession());
    // Setting the index from code does not emit QComboBox's activated signal, which is kept for a
    // user's choice, so the test calls the handler itself.
    d.Combo1->setCurrentIndex(1);
    d.Combo1_Click();
    EXPECT_EQ(Printer::Settings().DeviceName, QStringLiteral("Photo"));
    EXPECT_EQ(listed(d.Combo2), QStringList({PaperCodeName(8), PaperCodeName(9), PaperCodeName(11)}));
    // Photo's own default, 11, would be row 2.
    EXPECT_EQ(d.Combo2->currentIndex(), 1); // A4, the size the first printer had at load
    EXPECT_EQ(Printer::Settings().PaperSize, 9);

    // Back on the first printer, each size is listed once.
    d.Combo1->setCurrentIndex(0);
    d.Combo1_Click();
    EXPECT_EQ(listed(d.Combo2), QStringList({PaperCodeName(1), PaperCodeName(5), PaperCodeName(9)}));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

TEST_F(PrintformerTest, ThePrinterListTakesNoTyping)
{
    Printformer& d = Printformer::Instance(ProgramSession());
    // A plain QComboBox jumps to the entry that begins with a typed letter, so P would select
    // Photo.
    QTest::keyClick(d.Combo1, Qt::Key_P);
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("Laser"));
}

TEST_F(PrintformerTest, PrintAnswersTheCopiesRoundedHalfToEven)
{
    // Halves go to the even neighbour: 2.5 gives 2, while 3.5 gives 4. A leading number counts
    // even with text after it, so "7 copies" gives 7, and text without a number gives 0.
    const struct {
        const char* typed;
        int copies;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"", 0}, {"abc", 0}, {"0", 0}, {"12", 12}, {"7 copies", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Capturing c by reference is sound because AskPrintSetup runs the action within the same
        // pass of the loop.
        userWill([&](Printformer& d) {
            d.Copying->setText(QString::fromUtf8(c.typed));
            d.Command1_Click();
        });
        const PrintSetupAnswer answer = AskPrintSetup(ProgramSession(), nullptr);
        EXPECT_EQ(answer.copies, c.copies);
        // The number is both returned and left in the session, and the two have to agree.
        EXPECT_EQ(ProgramSession().state().PrintCopies, c.copies);
        EXPECT_TRUE(Printformer::Instance(ProgramSession()).isHidden());
    }
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

TEST_F(PrintformerTest, CancelTheCloseBoxAndEscapeAnswerNoCopiesAndKeepTheChoices)
{
    // QDialog turns the Escape key into reject(), so the third way stands for that key.
    const std::function<void(Printformer&)> ways[] = {
        [](Printformer& d) { d.Command2_Click(); },
        [](Printformer& d) { d.close(); },
        [](Printformer& d) { d.reject(); },
    };
    for (const auto& way : ways) {
        userWill([&](Printformer& d) {
            d.Copying->setText(QStringLiteral("5"));
            d.PxSize->setEditText(QStringLiteral("70%"));
            way(d);
        });
        EXPECT_EQ(AskPrintSetup(ProgramSession(), nullptr).copies, 0);
        EXPECT_EQ(ProgramSession().state().PrintCopies, 0);
        // This has to come before the calls to Instance, which would load a fresh dialog if none
        // were there and so hide the loss of the old one.
        ASSERT_TRUE(Printformer::IsLoaded());
        EXPECT_EQ(Printformer::Instance(ProgramSession()).Copying->text(), QStringLiteral("5"));
        EXPECT_EQ(Printformer::Instance(ProgramSession()).PxSize->currentText(), QStringLiteral("70%"));
    }
}

TEST_F(PrintformerTest, TheScrollBarWritesTheCopiesBox)
{
    Printformer& d = Printformer::Instance(ProgramSession());
    d.VScroll1->setValue(999);
    EXPECT_EQ(d.Copying->text(), QStringLiteral("999"));
    // Qt bounds a slider's value to its range, so 1000 becomes 999 and the box keeps its text.
    d.VScroll1->setValue(1000); // beyond its range
    EXPECT_EQ(d.Copying->text(), QStringLiteral("999"));
    d.VScroll1->setValue(3);
    EXPECT_EQ(d.Copying->text(), QStringLiteral("3"));
}

TEST_F(PrintformerTest, TheTextSizeStaysWithin20And400Percent)
{
    Printformer& d = Printformer::Instance(ProgramSession());
    const struct {
        const char* typed;
        const char* afterLeaving;
        // The bounds act on both sides: 15 rises to 20 and 900 drops to 400. Text without a number
        // ends at the lower bound, and the percent sign is added when it was not typed.
        double scale;
    } cases[] = {{"15", "20%", 0.2}, {"150%", "150%", 1.5}, {"900%", "400%", 4.0}, {"big", "20%", 0.2}, {"80%", "80%", 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        d.PxSize->setEditText(QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(d.TextScale(), c.scale); // bounded before the box is left, too
        d.PxSize_LostFocus();
        EXPECT_EQ(d.PxSize->currentText(), QString::fromUtf8(c.afterLeaving));
    }
}

TEST_F(PrintformerTest, MarksShowWhatThePrinterTook)
{
    // This printer keeps its orientation, has no colour and takes just two qualities, so most
    // clicks below are refused. The marks must then follow the printer's settings and not the
    // click.
    StandInPrinter fixed{.name = "Fixed", .papers = {9}, .defaultPaper = 9};
    fixed.keepsOrientation = true;
    fixed.colour = false;
    fixed.qualities = {-1, -4};
    PrinterSeam::useStandIns({fixed});
    Printformer& d = Printformer::Instance(ProgramSession());

    d.PorL_MouseDown(2); // refused: portrait stays marked
    EXPECT_FALSE(d.ShapL[1]->isHidden());
    EXPECT_TRUE(d.ShapL[2]->isHidden());

    d.DPIColorIt_Click(2); // refused: black and white stays
    EXPECT_FALSE(d.DPIcolorFram[1]->isHidden());
    EXPECT_TRUE(d.DPIcolorFram[2]->isHidden());

    d.DPIBox_Click(2); // refused: best quality stays marked alone
    EXPECT_FALSE(d.DPIFram[4]->isHidden());
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(d.DPIFram[std::size_t(k)]->isHidden()) << k;
    d.DPIBox_Click(1);
    EXPECT_EQ(Printer::Settings().PrintQuality, PrinterCode::DraftQuality);
    EXPECT_FALSE(d.DPIFram[1]->isHidden());
    EXPECT_TRUE(d.DPIFram[4]->isHidden());

    // The dialog stays loaded while the printer beneath it changes. The same landscape click that
    // was refused above is now accepted, so the handler must ask the current printer each time.
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    d.PorL_MouseDown(2);
    EXPECT_EQ(Printer::Settings().Orientation, PrinterCode::Landscape);
    EXPECT_TRUE(d.ShapL[1]->isHidden());
    EXPECT_FALSE(d.ShapL[2]->isHidden());
}

TEST_F(PrintformerTest, PrintAppliesTheMarkedSettingsAndATickedDuplexPrintsTwoSided)
{
    userWill([](Printformer& d) {
        d.Combo2->setCurrentIndex(0);
        d.Combo2_Click();
        d.PorL_MouseDown(2);
        d.DPIBox_Click(3);
        d.Check1->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand, after the box has
        // its new state.
        d.Check1_Click();
        d.Command1_Click();
    });
    const int sent = PrintWithSetup(ProgramSession(), nullptr, QStringLiteral("Ledger"),
                                    [](Canvas& c) { c.Print(QStringLiteral("x")); });
    EXPECT_EQ(sent, 1);
    ASSERT_EQ(PrinterSeam::jobs().size(), 1);
    const PrinterSettings& s = PrinterSeam::jobs()[0].settings;
    EXPECT_EQ(s.PaperSize, 1);
    EXPECT_EQ(s.Orientation, PrinterCode::Landscape);
    EXPECT_EQ(s.PrintQuality, PrinterCode::MediumQuality);
    EXPECT_EQ(s.Duplex, PrinterCode::TwoSidedLongEdge);

    // The dialog is still loaded from the first print with its box ticked. Clearing it must write
    // one-sided back to the printer, or the second job would inherit the two-sided setting.
    userWill([](Printformer& d) {
        d.Check1->setChecked(false);
        d.Check1_Click();
        d.Command1_Click();
    });
    // A draw function that prints nothing still produces a job, as the count of 2 below shows.
    PrintWithSetup(ProgramSession(), nullptr, QStringLiteral("Ledger"), [](Canvas&) {});
    ASSERT_EQ(PrinterSeam::jobs().size(), 2);
    EXPECT_EQ(PrinterSeam::jobs()[1].settings.Duplex, PrinterCode::OneSided);
}

TEST_F(PrintformerTest, APrinterWithNoPapersReportsTheProblemAndStillAnswers)
{
    // The only paper offered, 99, gets no row in the list, so Combo2 stays empty. That is reported
    // once and does not stop Print from answering 2.
    PrinterSeam::useStandIns({StandInPrinter{.name = "Broken", .papers = {99}, .defaultPaper = 9}});
    userWill([](Printformer& d) {
        EXPECT_EQ(d.Combo2->count(), 0);
        d.Copying->setText(QStringLiteral("2"));
        d.Command1_Click();
    });
    EXPECT_EQ(AskPrintSetup(ProgramSession(), nullptr).copies, 2);
    EXPECT_EQ(prompts(), QStringList({"Printer Problem, check printer, paper and cables"}));
}

TEST_F(PrintformerTest, AnUnknownPrinterNameCannotBeSet)
{
    Printformer& d = Printformer::Instance(ProgramSession());
    // The new entry lands at row 2, after Laser and Photo, and names a printer that does not
    // exist. The failed choice must leave Laser as the current printer.
    d.Combo1->addItem(QStringLiteral("Gone"));
    d.Combo1->setCurrentIndex(2);
    d.Combo1_Click();
    EXPECT_EQ(prompts(), QStringList({"Can not set Gone"}));
    EXPECT_EQ(Printer::Settings().DeviceName, QStringLiteral("Laser"));
}

// The caller protocol: PrintTextScale is the text size while each copy is
// drawn and 1 again afterwards, however the print ends.
TEST_F(PrintformerTest, EachCopyIsAJobDrawnAtTheTextScale)
{
    userWill([](Printformer& d) {
        d.Copying->setText(QStringLiteral("3.5"));
        d.PxSize->setEditText(QStringLiteral("80%"));
        d.Command1_Click();
    });
    QList<float> scales;
    // The scale is sampled inside the draw function, once per copy: 3.5 rounds to 4 copies, so
    // four values of 0.8 are expected.
    const int sent = PrintWithSetup(ProgramSession(), nullptr, QStringLiteral("Trial Balance"), [&](Canvas& c) {
        scales << ProgramSession().state().PrintTextScale;
        c.Print(QStringLiteral("copy"));
    });
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(scales, QList<float>({0.8f, 0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(ProgramSession().state().PrintTextScale, 1.0f);
    ASSERT_EQ(PrinterSeam::jobs().size(), 4);
    for (const RecordedJob& job : PrinterSeam::jobs()) {
        EXPECT_TRUE(job.sent);
        EXPECT_EQ(job.document, QStringLiteral("Trial Balance"));
    }
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
}

TEST_F(PrintformerTest, CancellingPrintsNothingAndLeavesTheScaleAlone)
{
    // A print that ran would leave the scale at 1, so starting from 0.5 shows that cancelling
    // skips the restoring step as well as the drawing.
    ProgramSession().state().PrintTextScale = 0.5f;
    userWill([](Printformer& d) { d.Command2_Click(); });
    bool drawn = false;
    EXPECT_EQ(PrintWithSetup(ProgramSession(), nullptr, QStringLiteral("x"), [&](Canvas&) { drawn = true; }), 0);
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(PrinterSeam::jobs().isEmpty());
    EXPECT_EQ(ProgramSession().state().PrintTextScale, 0.5f);
}

TEST_F(PrintformerTest, APrinterErrorStopsThePrintSendsNothingAndRestoresTheScale)
{
    // Printing before throwing leaves a job already begun, which must be recorded but not sent.
    // The exception must not escape PrintDocumentCopies, or the test would fail.
    const std::function<void(Canvas&)> failingDraw = [](Canvas& c) {
        c.Print(QStringLiteral("half"));
        throw std::runtime_error("drawing failed");
    };
    const std::function<void(Canvas&)> goodDraw = [](Canvas& c) { c.Print(QStringLiteral("whole")); };
    const struct {
        const char* what;
        StandInPrinter::Failure failure;
        const std::function<void(Canvas&)>* draw;
        // A job refused at the start is never recorded, hence 0. The other two failures come after
        // the job has begun, hence 1, with sent false.
        int jobsRecorded;
    } cases[] = {
        {"drawing throws", StandInPrinter::Failure::None, &failingDraw, 1},
        {"printer refuses the job", StandInPrinter::Failure::AtStart, &goodDraw, 0},
        {"printer refuses the document", StandInPrinter::Failure::AtEnd, &goodDraw, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandInPrinter p{.name = "Laser"};
        p.failure = c.failure;
        PrinterSeam::useStandIns({p});
        PrinterSeam::clearJobs();
        MessageSeam::clear();
        // Three copies are asked for, yet one failure ends the whole run: the answer is 0 and the
        // message appears once, not once per copy.
        EXPECT_EQ(PrintDocumentCopies(ProgramSession(), {3, 1.25}, QStringLiteral("Balance Sheet"), *c.draw), 0);
        EXPECT_EQ(ProgramSession().state().PrintTextScale, 1.0f);
        EXPECT_EQ(ScreenPointer(), PointerShape::Default);
        EXPECT_EQ(prompts(), QStringList({"Printer Error, Please Check the Printer..."}));
        ASSERT_EQ(PrinterSeam::jobs().size(), c.jobsRecorded); // the first copy only
        for (const RecordedJob& job : PrinterSeam::jobs())
            EXPECT_FALSE(job.sent);
    }
}

TEST_F(PrintformerTest, WithoutPrintersTheDialogReportsTroubleAndAnswersNoCopies)
{
    PrinterSeam::useStandIns({});
    EXPECT_EQ(AskPrintSetup(ProgramSession(), nullptr).copies, 0);
    EXPECT_EQ(prompts(), QStringList({"Printer Trouble"}));
    // The trouble is found before the dialog is shown, so no modal window opens, and the dialog is
    // not left loaded.
    EXPECT_EQ(MessageSeam::modalsShown(), 0);
    EXPECT_FALSE(Printformer::IsLoaded());
}

// Without a printer each copy lands in a PDF file: the user is told where,
// in one message after the print.
TEST_F(PrintformerTest, PrintsWrittenToFilesAreNamedToTheUser)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // QTemporaryDir creates only its own root, so this nested folder does not exist when the print
    // starts.
    const QString folder = dir.filePath(QStringLiteral("Documents/Norvale prints"));
    PrinterSeam::usePdfPrinterOnly(folder);
    const auto draw = [](Canvas& c) { c.Print(QStringLiteral("page")); };
    EXPECT_EQ(PrintDocumentCopies(ProgramSession(), {1, 1.0}, QStringLiteral("Trial Balance"), draw), 1);
    EXPECT_EQ(prompts(), QStringList({QStringLiteral("The print was saved as a PDF file:\r\n") + folder
                                      + QStringLiteral("/Trial Balance.pdf")}));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].style, MsgBoxStyle::OKOnly | MsgBoxStyle::Information);

    MessageSeam::clear();
    // Trial Balance.pdf is already there from the first print, so the two copies take the numbers
    // 2 and 3 and nothing is overwritten. Both paths share one message, in the order they were
    // printed.
    EXPECT_EQ(PrintDocumentCopies(ProgramSession(), {2, 1.0}, QStringLiteral("Trial Balance"), draw), 2);
    EXPECT_EQ(prompts(), QStringList({QStringLiteral("The prints were saved as PDF files:\r\n") + folder
                                      + QStringLiteral("/Trial Balance (2).pdf\r\n") + folder
                                      + QStringLiteral("/Trial Balance (3).pdf")}));
    // A printer's own prints bring no such message.
    MessageSeam::clear();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    EXPECT_EQ(PrintDocumentCopies(ProgramSession(), {1, 1.0}, QStringLiteral("Trial Balance"), draw), 1);
    EXPECT_TRUE(prompts().isEmpty());
}
