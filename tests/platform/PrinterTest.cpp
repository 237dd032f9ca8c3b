#include "platform/FileWrites.h"
#include "platform/Printer.h"
#include "platform/PrinterDriver.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { PrinterSeam::clearJobs(); }
    void TearDown() override
    {
        PrinterSeam::useStandIns({StandInPrinter{.name = "Stand-in"}});
        PrinterSeam::clearJobs();
    }
};

} // namespace

TEST_F(PrinterTest, PrintersAreListedAndChosenByExactName)
{
    StandInPrinter office{.name = "Office", .papers = {1, 9}, .defaultPaper = 1};
    office.colour = false;
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}, office});
    EXPECT_EQ(Printer::InstalledPrinters(), QStringList({"Laser", "Office"}));
    EXPECT_EQ(Printer::Settings().DeviceName, QStringLiteral("Laser"));

    ASSERT_TRUE(Printer::SetOrientation(PrinterCode::Landscape));
    EXPECT_FALSE(Printer::SelectPrinter(QStringLiteral("office")));
    EXPECT_EQ(Printer::Settings().DeviceName, QStringLiteral("Laser"));
    EXPECT_EQ(Printer::Settings().Orientation, PrinterCode::Landscape);

    // A chosen printer starts from its own defaults.
    ASSERT_TRUE(Printer::SelectPrinter(QStringLiteral("Office")));
    EXPECT_EQ(Printer::Settings().DeviceName, QStringLiteral("Office"));
    EXPECT_EQ(Printer::Settings().PaperSize, 1);
    EXPECT_EQ(Printer::Settings().Orientation, PrinterCode::Portrait);
    EXPECT_EQ(Printer::Settings().ColorMode, PrinterCode::BlackAndWhite);
}

TEST_F(PrinterTest, ARefusedSettingLeavesTheOneBefore)
{
    StandInPrinter p{.name = "Basic", .papers = {9, 11}};
    p.colour = false;
    p.twoSided = false;
    p.qualities = {-1, -4};
    p.keepsOrientation = true;
    PrinterSeam::useStandIns({p});

    struct Case {
        const char* what;
        bool (*set)(int);
        int PrinterSettings::*setting;
        int refused;
        int accepted;
    };
    const Case cases[] = {
        {"paper not listed", Printer::SetPaperSize, &PrinterSettings::PaperSize, 1, 11},
        {"paper outside 1..41", Printer::SetPaperSize, &PrinterSettings::PaperSize, 42, 9},
        {"colour", Printer::SetColorMode, &PrinterSettings::ColorMode, PrinterCode::Colour, PrinterCode::BlackAndWhite},
        {"quality", Printer::SetPrintQuality, &PrinterSettings::PrintQuality, PrinterCode::MediumQuality, PrinterCode::DraftQuality},
        {"quality code", Printer::SetPrintQuality, &PrinterSettings::PrintQuality, 0, PrinterCode::HighQuality},
        {"two-sided", Printer::SetDuplex, &PrinterSettings::Duplex, PrinterCode::TwoSidedLongEdge, PrinterCode::OneSided},
        {"duplex 0", Printer::SetDuplex, &PrinterSettings::Duplex, 0, PrinterCode::OneSided},
        {"orientation", Printer::SetOrientation, &PrinterSettings::Orientation, PrinterCode::Landscape, PrinterCode::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Printer::Settings().*c.setting;
        EXPECT_FALSE(c.set(c.refused));
        EXPECT_EQ(Printer::Settings().*c.setting, before);
        if (c.setting != &PrinterSettings::Orientation) {
            EXPECT_TRUE(c.set(c.accepted));
            EXPECT_EQ(Printer::Settings().*c.setting, c.accepted);
        }
    }
}

TEST_F(PrinterTest, JobsAreRecordedWithTheirSettingsAndWhetherTheyWereSent)
{
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    ASSERT_TRUE(Printer::SetDuplex(PrinterCode::TwoSidedLongEdge));
    ASSERT_TRUE(Printer::SetOrientation(PrinterCode::Landscape));
    {
        std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Trial Balance"));
        ASSERT_TRUE(job);
        EXPECT_GT(job->ScaleWidth(), job->ScaleHeight()); // landscape
        EXPECT_TRUE(job->AutoPageBreak) << "a printer starts the next page itself";
        job->Print(QStringLiteral("page one"));
        EXPECT_TRUE(job->EndDoc());
        EXPECT_FALSE(job->EndDoc()); // a document ends once
    }
    {
        std::unique_ptr<Canvas> dropped = Printer::StartJob(QStringLiteral("Dropped"));
        ASSERT_TRUE(dropped);
        dropped->Print(QStringLiteral("half a page"));
    }
    const QList<RecordedJob>& jobs = PrinterSeam::jobs();
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0].document, QStringLiteral("Trial Balance"));
    EXPECT_TRUE(jobs[0].sent);
    EXPECT_EQ(jobs[0].settings.Duplex, PrinterCode::TwoSidedLongEdge);
    EXPECT_EQ(jobs[0].settings.Orientation, PrinterCode::Landscape);
    EXPECT_EQ(jobs[0].recording.textsInOrder(), QStringList({"page one"}));
    EXPECT_FALSE(jobs[1].sent);
}

TEST_F(PrinterTest, APrinterThatFailsStartsNoJobOrSendsNothing)
{
    const StandInPrinter offline{.name = "Offline", .failure = StandInPrinter::Failure::AtStart};
    const StandInPrinter jammed{.name = "Jammed", .failure = StandInPrinter::Failure::AtEnd};
    PrinterSeam::useStandIns({offline, jammed});
    EXPECT_EQ(Printer::StartJob(QStringLiteral("Invoice")), nullptr);

    ASSERT_TRUE(Printer::SelectPrinter(QStringLiteral("Jammed")));
    std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Invoice"));
    ASSERT_TRUE(job);
    job->Print(QStringLiteral("x"));
    EXPECT_FALSE(job->EndDoc());
    ASSERT_EQ(PrinterSeam::jobs().size(), 1);
    EXPECT_FALSE(PrinterSeam::jobs()[0].sent);
}

// Without installed printers the PDF printer stands in: each document is a
// file of its own in its folder, written only when the document ends.
TEST_F(PrinterTest, ThePdfPrinterWritesEachFinishedDocumentAsAFileOfItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Norvale prints"));
    PrinterSeam::usePdfPrinterOnly(folder);
    EXPECT_EQ(Printer::InstalledPrinters(), QStringList({Printer::PdfPrinterName()}));
    EXPECT_EQ(Printer::PdfFolder(), folder);
    EXPECT_TRUE(Printer::SetPaperSize(35)); // every paper code
    EXPECT_TRUE(Printer::SetPaperSize(9));
    EXPECT_TRUE(Printer::SetDuplex(PrinterCode::TwoSidedShortEdge));

    for (int copy = 1; copy <= 2; ++copy) {
        std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Chart: accounts/2024"));
        ASSERT_TRUE(job);
        // A4 with 5 mm edges: 210 mm is 11906 twips, 5 mm 283 (Qt keeps whole points).
        EXPECT_NEAR(job->Width(), 11906, 10);
        EXPECT_NEAR(job->Width() - job->ScaleWidth(), 2 * 283, 10);
        job->Print(QStringLiteral("Copy %1").arg(copy));
        job->Line(0, 500, job->ScaleWidth(), 500);
        EXPECT_TRUE(job->NewPage());
        job->Print(QStringLiteral("second page"));
        ASSERT_TRUE(job->EndDoc());
    }
    {
        std::unique_ptr<Canvas> dropped = Printer::StartJob(QStringLiteral("Dropped"));
        ASSERT_TRUE(dropped);
        dropped->Print(QStringLiteral("never sent"));
    }
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"Chart_ accounts_2024 (2).pdf", "Chart_ accounts_2024.pdf"}));
    EXPECT_EQ(Printer::LastPdfFile(), QDir(folder).filePath(QStringLiteral("Chart_ accounts_2024 (2).pdf")));
    // pdftotext (Debian's poppler-utils) ends each page with a form feed.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {Printer::LastPdfFile(), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForStarted()) << "the PDF check needs pdftotext from Debian's poppler-utils";
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 3); // two pages and what follows the last form feed
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("Copy 2"));
    EXPECT_EQ(pages[1].trimmed(), QStringLiteral("second page"));
}

// Two copies of the program print the same document at the same moment:
// each job holds its own name from its start, so both files are written.
TEST_F(PrinterTest, PdfJobsOfOneDocumentRunningTogetherWriteAFileEach)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterSeam::usePdfPrinterOnly(dir.path());
    std::unique_ptr<Canvas> first = Printer::StartJob(QStringLiteral("Trial Balance"));
    std::unique_ptr<Canvas> second = Printer::StartJob(QStringLiteral("Trial Balance"));
    ASSERT_TRUE(first && second);
    first->Print(QStringLiteral("first"));
    second->Print(QStringLiteral("second"));
    ASSERT_TRUE(second->EndDoc());
    ASSERT_TRUE(first->EndDoc());
    EXPECT_EQ(first->WrittenFile(), dir.filePath(QStringLiteral("Trial Balance.pdf")));
    EXPECT_EQ(second->WrittenFile(), dir.filePath(QStringLiteral("Trial Balance (2).pdf")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"Trial Balance (2).pdf", "Trial Balance.pdf"}));
    for (const Canvas* job : {first.get(), second.get()})
        EXPECT_GT(QFileInfo(job->WrittenFile()).size(), 0);
}

// A PDF the disk fails at its end (the sync of its data, or the closing,
// where a network drive reports a write it lost) is not a print: EndDoc
// says it failed, and no file stays, under the document's name or beside it.
TEST_F(PrinterTest, APdfTheDiskFailsAtItsEndIsReportedAndLeavesNoFile)
{
    const struct {
        const char* what;
        void (*fault)(int);
    } cases[] = {
        {"a sync that fails", FileWriteSeam::failSyncsWith},
        {"a close that fails", FileWriteSeam::failClosesWith},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        PrinterSeam::usePdfPrinterOnly(dir.path());
        std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Invoice"));
        ASSERT_TRUE(job);
        job->Print(QStringLiteral("page"));
        c.fault(EIO);
        const bool ended = job->EndDoc();
        c.fault(0);
        EXPECT_FALSE(ended);
        EXPECT_TRUE(job->WrittenFile().isEmpty());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

namespace {

// Another copy of the program, killed in the middle of a PDF print: a child
// process that starts the job, says so and waits until it is killed.
void KillAPrintHalfway(const QString& document)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::unique_ptr<Canvas> job = Printer::StartJob(document);
        const char started = job ? 'y' : 'n';
        (void)!::write(pipeEnds[1], &started, 1);
        for (;;)
            ::pause();
    }
    ::close(pipeEnds[1]);
    char started = 0;
    EXPECT_EQ(::read(pipeEnds[0], &started, 1), 1);
    ::close(pipeEnds[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(started, 'y');
}

} // namespace

// A print killed halfway leaves no file under the document's own name, only
// its claim, which the next print recognises as its program's ended and
// clears: that print takes the document's name, and nothing else stays.
// The empty file an older kind of claim left goes the same way.
TEST_F(PrinterTest, TheNextPrintClearsTheClaimOfAPrintKilledHalfway)
{
    const QString document = QStringLiteral("Trial Balance");
    const struct {
        const char* what;
        std::function<void(const QDir&)> leave;
        QStringList left; // what the killed print leaves
    } cases[] = {
        {"a print killed halfway", [&](const QDir&) { KillAPrintHalfway(document); }, {"Trial Balance.pdf.part"}},
        {"an older print killed halfway",
         [](const QDir& folder) {
             for (const char* name : {"Trial Balance.pdf", "Trial Balance.pdf.part"})
                 QFile(folder.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
         },
         {"Trial Balance.pdf", "Trial Balance.pdf.part"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QDir folder(dir.path());
        PrinterSeam::usePdfPrinterOnly(dir.path());
        c.leave(folder);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), c.left);

        std::unique_ptr<Canvas> next = Printer::StartJob(document);
        ASSERT_TRUE(next);
        next->Print(QStringLiteral("next"));
        ASSERT_TRUE(next->EndDoc());
        EXPECT_EQ(next->WrittenFile(), folder.filePath(QStringLiteral("Trial Balance.pdf")));
        EXPECT_GT(QFileInfo(next->WrittenFile()).size(), 0);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({"Trial Balance.pdf"}));
    }
}

// The PDF printer's folder is "Norvale prints" in the documents folder,
// whether or not that folder is there yet; the first print makes both.
TEST_F(PrinterTest, ThePdfFolderIsInTheDocumentsFolderEvenBeforeItIsThere)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString folder = DefaultPdfFolder();
    qputenv("HOME", savedHome);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", savedConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(folder, home.filePath(QStringLiteral("Documents/Norvale prints")));
    PrinterSeam::usePdfPrinterOnly(folder);
    std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Invoice"));
    ASSERT_TRUE(job);
    job->Print(QStringLiteral("x"));
    ASSERT_TRUE(job->EndDoc());
    EXPECT_EQ(job->WrittenFile(), QDir(folder).filePath(QStringLiteral("Invoice.pdf")));
    EXPECT_TRUE(QFileInfo::exists(job->WrittenFile()));
}
