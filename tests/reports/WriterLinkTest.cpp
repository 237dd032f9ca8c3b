// A link at the name a file is written under is followed only as the
// system follows protected links: the user's own link, so that it stays and
// its file takes the new contents; never another user's link in a shared
// (sticky, writable by everyone) folder, and never a link to a file that is
// not there, which would make a file elsewhere. Such a link is refused with
// a message that names it, and nothing is written. Every writer of the
// program, one line each: the forms Save and Save As write (from the
// program's own table), the exports of the documents, the PDF print and the
// kept e-mail draft (those two choose their names themselves and pass over
// any name a link holds).

#include "core/FileErrors.h"
#include "files/AccountFileForms.h"
#include "files/CheckedSaveFile.h"
#include "files/StatementExport.h"
#include "ledger/RunningBalanceLedger.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "reports/GeneralJournalSheet.h"
#include "reports/RunningBalanceExport.h"
#include "shell/EmailDraft.h"
#include "shell/EmailDraftSessions.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray VictimBytes("the other user's own file\n");
constexpr uid_t OtherUser = 4242;

enum class PlantedLink { OtherUsers, Dangling, UsersOwn };

const char* nameOf(PlantedLink link)
{
    switch (link) {
    case PlantedLink::OtherUsers: return "another user's link to a file elsewhere";
    case PlantedLink::Dangling: return "a dangling link";
    case PlantedLink::UsersOwn: return "the user's own link";
    }
    return "";
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

class WriterLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "another user's link is made by giving it to another user, which needs root";
        ASSERT_TRUE(m_dir.isValid());
        m_shared = m_dir.filePath(QStringLiteral("shared"));
        m_elsewhere = m_dir.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(m_elsewhere));
        ASSERT_TRUE(freshSharedFolder());
        MessageSeam::clear();
        ShellSeam::setRecording(true);
    }
    void TearDown() override
    {
        ShellSeam::setRefusing(false);
        ShellSeam::setRecording(false);
        ShellSeam::clear();
        MessageSeam::clear();
        PrinterSeam::useSystem();
    }

    // The shared folder, empty: sticky and writable by everyone, as /tmp is.
    bool freshSharedFolder() const
    {
        QDir(m_shared).removeRecursively();
        return QDir().mkpath(m_shared) && ::chmod(QFile::encodeName(m_shared).constData(), 01777) == 0;
    }

    // Plants the link at `path` and returns the file it leads to.
    QString plant(PlantedLink kind, const QString& path)
    {
        const QString victim = QDir(m_elsewhere).filePath(QStringLiteral(".bash_login"));
        QFile::remove(victim);
        if (kind != PlantedLink::Dangling) {
            QFile file(victim);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(VictimBytes);
        }
        EXPECT_TRUE(QFile::link(victim, path));
        if (kind == PlantedLink::OtherUsers) {
            EXPECT_EQ(::lchown(QFile::encodeName(path).constData(), OtherUser, OtherUser), 0);
        }
        return victim;
    }

    QTemporaryDir m_dir;
    QString m_shared;
    QString m_elsewhere;
};

} // namespace

TEST_F(WriterLinkTest, EveryWriterFollowsOnlyTheUsersOwnLinkToAFileThatIsThere)
{
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 5}, {CreditLine, 400, 5}}, "Sale", Jan(1));
    for (int line = 0; line < 3; ++line)
        book.GroupNLines[0].push_back(book.Lines[1]);
    RunningBalanceLedger ledger = BuildRunningBalance(book, {"Cash", Jan(1), Jan(31)});
    const StatementOf running = {&ledger.rows, ledger.LedgerAccount, QStringLiteral("Cash"), "110", "01/01/2024",
                                 "31/01/2024", {}};

    struct Writer {
        QString what;
        QString file;
        std::function<int(const QString& path)> write;
    };
    std::vector<Writer> writers;
    // Save and Save As: every form of the book the file dialog offers.
    for (const BookSaveForm& form : BookSaveForms()) {
        writers.push_back({QStringLiteral("Save As ") + form.type, QStringLiteral("book.") + form.type,
                           [&book, &form](const QString& path) {
                               const BookFileSaveResult saved = form.write(book, {path, {}}, {});
                               return saved.refusal.isEmpty() ? saved.errorNumber : -1;
                           }});
    }
    // The exports of the documents (every report's text, RTF and page goes
    // through the code-page text writer; the sheets through the Excel writer).
    writers.push_back({"a document's text, RTF or page", "book.htm",
                       [](const QString& path) { return WriteCodePageTextFile(path, QStringLiteral("<p>page</p>")); }});
    writers.push_back({"a statement page", "statement.htm",
                       [](const QString& path) { return WriteStatementHtmlFile(path, QStringLiteral("<p>page</p>")); }});
    writers.push_back({"the running balance's CSV", "ledger.csv", [&](const QString& path) {
                           return WriteRunningBalanceCsv(path, book, running, DayFirstLocale());
                       }});
    writers.push_back({"the running balance's sheet", "ledger.xls", [&](const QString& path) {
                           return WriteRunningBalanceSheet(path, book, running, DayFirstLocale()).error;
                       }});
    writers.push_back({"the general journal's sheet", "journal.xls", [&](const QString& path) {
                           return WriteGeneralJournalSheet(book, {1, 2}, path, {}).error;
                       }});

    for (const Writer& writer : writers) {
        for (const PlantedLink kind : {PlantedLink::OtherUsers, PlantedLink::Dangling, PlantedLink::UsersOwn}) {
            SCOPED_TRACE(writer.what.toStdString() + " over " + nameOf(kind));
            ASSERT_TRUE(freshSharedFolder());
            const QString path = QDir(m_shared).filePath(writer.file);
            const QString victim = plant(kind, path);

            const int error = writer.write(path);

            EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays a link";
            if (kind == PlantedLink::UsersOwn) {
                EXPECT_EQ(error, 0);
                EXPECT_NE(contentsOf(victim), VictimBytes) << "the user's own link saves through";
                continue;
            }
            EXPECT_EQ(error, int(ErrRefusedLink));
            EXPECT_TRUE(FileErrorMessage(error).contains(path)) << FileErrorMessage(error).toStdString();
            if (kind == PlantedLink::Dangling)
                EXPECT_FALSE(QFileInfo::exists(victim)) << "no file is made where the link leads";
            else
                EXPECT_EQ(contentsOf(victim), VictimBytes);
            EXPECT_EQ(QDir(m_elsewhere).entryList(QDir::Files | QDir::Hidden).size(), kind == PlantedLink::Dangling ? 0 : 1);
            EXPECT_EQ(QDir(m_shared).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList(writer.file))
                << "nothing is written beside the link";
        }
    }
}

// The PDF print and the kept e-mail draft choose their names themselves: a
// name any link holds is passed over, and the document takes the next.
TEST_F(WriterLinkTest, ThePrintAndTheKeptDraftPassOverANameALinkHolds)
{
    const struct {
        const char* what;
        QString taken;   // the name they would take
        QString written; // the name they take
        std::function<QString()> write;
    } writers[] = {
        {"the PDF print", "Invoice.pdf", "Invoice (2).pdf",
         [this] {
             PrinterSeam::usePdfPrinterOnly(m_shared);
             std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Invoice"));
             if (!job)
                 return QString();
             job->Print(QStringLiteral("page"));
             return job->EndDoc() ? Printer::LastPdfFile() : QString();
         }},
        {"the kept e-mail draft", "Invoice0.eml", "Invoice1.eml",
         [this] {
             PrinterSeam::usePdfPrinterOnly(m_shared);
             ShellSeam::setRefusing(true); // no mail program takes it: it is kept with the prints
             qputenv("TMP", QFile::encodeName(m_dir.filePath(QStringLiteral("temporary"))));
             QDir().mkpath(m_dir.filePath(QStringLiteral("temporary")));
             MessageSeam::answerNext(1);
             const QString kept = WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("<p>page</p>"),
                                                  QStringLiteral("Subject"), QStringLiteral("Norvale"));
             DraftSessionSeam::endSession();
             qunsetenv("TMP");
             return kept;
         }},
    };
    for (const auto& writer : writers) {
        for (const PlantedLink kind : {PlantedLink::OtherUsers, PlantedLink::Dangling, PlantedLink::UsersOwn}) {
            SCOPED_TRACE(std::string(writer.what) + " over " + nameOf(kind));
            ASSERT_TRUE(freshSharedFolder());
            const QString victim = plant(kind, QDir(m_shared).filePath(writer.taken));

            EXPECT_EQ(writer.write(), QDir(m_shared).filePath(writer.written));

            EXPECT_TRUE(QFileInfo(QDir(m_shared).filePath(writer.taken)).isSymLink());
            EXPECT_TRUE(QFileInfo(QDir(m_shared).filePath(writer.written)).isFile());
            if (kind == PlantedLink::Dangling)
                EXPECT_FALSE(QFileInfo::exists(victim));
            else
                EXPECT_EQ(contentsOf(victim), VictimBytes);
        }
    }
}
