// Writing a document that does not fit in the memory there is: every
// command that writes one (an export of a statement, of the running
// balance or of the general journal, an e-mail draft) fails with out of
// memory (7) instead of ending the program, an older file of that name
// stays as it was and nothing half written is left; with the memory back
// the same write works. The memory is cut short with an address-space limit
// for the process. (The statement sheets clip their cells' text and write
// a book of any size within the limit.)

#include "core/FileErrors.h"
#include "files/StatementExport.h"
#include "ledger/RunningBalanceLedger.h"
#include "ledger/TrialBalance.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "reports/BalanceSheetExport.h"
#include "reports/CashFlowDocuments.h"
#include "reports/GeneralJournalSheet.h"
#include "reports/IncomeExport.h"
#include "reports/RunningBalanceExport.h"
#include "reports/TrialBalanceFiles.h"
#include "shell/EmailDraft.h"
#include "shell/EmailDraftSessions.h"
#include "support/AddressSpaceTest.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

constexpr rlim_t MiB = 1024 * 1024;
const QByteArray OldFile("the file written before");

using DocumentMemoryTest = AddressSpaceTest;

// What a write command ended with: its error number, read from the
// message the user was shown for the commands that show their own.
int ShownError(bool failed)
{
    if (!failed)
        return 0;
    const QList<ShownMessage>& shown = MessageSeam::shown();
    if (shown.isEmpty())
        return -1;
    for (const int number : {int(ErrOutOfMemory), int(ErrDiskFull), int(ErrDeviceIO), int(ErrPathFileAccess)}) {
        if (shown.last().prompt == FileErrorMessage(number))
            return number;
    }
    return -1;
}

} // namespace

TEST_F(DocumentMemoryTest, EveryDocumentTooBigForTheMemoryIsOutOfMemoryAndTheOldFileStays)
{
    // Some 16 MB of text in one name: far beyond the room the limit leaves,
    // while the message that reports it fits.
    const QString huge(8 * 1024 * 1024, QLatin1Char('N'));

    TrialBalanceDocument trial;
    trial.businessName = huge;
    trial.asAtDate = Jan(31);
    trial.decimals = 2;
    trial.rows = {{Currency::fromInt(110), QStringLiteral("Cash"), Currency::fromInt(5)},
                  {Currency::fromInt(300), QStringLiteral("Capital"), Currency::fromInt(-5)}};
    StatementCopy lastCopy;

    const BalanceSheetResult balance;
    const BalanceDocumentInput balanceInput{&balance, BalanceLayout::WorkingCapitalLayout, huge, 2};
    QString balanceRtf;

    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 5}, {CreditLine, 400, 5}}, "_", Jan(1));
    book.Settings.BusinessName = huge;
    IncomeLines income;
    income.lines = {{IncomeLineKind::Heading, IncomeSection::Revenue, huge, {}, 0}};
    QString incomeRtf;
    RunningBalanceLedger ledger = BuildRunningBalance(book, {"Cash", Jan(1), Jan(31)});
    const StatementOf running = {&ledger.rows, ledger.LedgerAccount, huge, "110", "01/01/2024", "31/01/2024", {}};
    const auto page = [&huge] { return huge; };

    const struct {
        const char* what;
        const char* file; // "" for an e-mail draft
        std::function<int(const QString& path)> write;
    } cases[] = {
        {"a text in the code page", "text.txt", [&](const QString& path) { return WriteCodePageTextFile(path, huge); }},
        {"a statement page", "page.htm", [&](const QString& path) { return WriteStatementHtmlFile(path, huge); }},
        {"the trial balance's RTF", "trial.rtf",
         [&](const QString& path) { return WriteTrialBalanceFile(path, QStringLiteral("rtf"), trial, lastCopy); }},
        {"the trial balance's text", "trial.csv",
         [&](const QString& path) { return WriteTrialBalanceFile(path, QStringLiteral("csv"), trial, lastCopy); }},
        {"the trial balance's page", "trial.htm",
         [&](const QString& path) { return WriteTrialBalanceFile(path, QStringLiteral("htm"), trial, lastCopy); }},
        {"the general journal's sheet", "journal.xls",
         [&](const QString& path) { return WriteGeneralJournalSheet(book, {1, 2}, path, {}).error; }},
        {"the balance sheet's RTF", "balance.rtf",
         [&](const QString& path) {
             return WriteBalanceSheetFile(path, QStringLiteral("rtf"), balanceInput, QStringLiteral("Arial"), balanceRtf);
         }},
        {"the balance sheet's page", "balance.htm",
         [&](const QString& path) {
             return WriteBalanceSheetFile(path, QStringLiteral("htm"), balanceInput, QStringLiteral("Arial"), balanceRtf);
         }},
        {"the income statement's RTF", "income.rtf",
         [&](const QString& path) {
             return WriteIncomeFile(path, QStringLiteral("rtf"), {book, income, Jan(1), Jan(31)}, incomeRtf);
         }},
        {"the income statement's page", "income.htm",
         [&](const QString& path) {
             return WriteIncomeFile(path, QStringLiteral("htm"), {book, income, Jan(1), Jan(31)}, incomeRtf);
         }},
        {"the cash flow's page", "flow.htm", [&](const QString& path) { return WriteCashFlowHtml(path, huge); }},
        {"an export built by its command", "built.htm",
         [&](const QString& path) {
             return ShownError(!ExportWithinMemory([&] { return WriteCodePageTextFile(path, huge + huge); }));
         }},
        {"the running balance's CSV", "ledger.csv",
         [&](const QString& path) {
             return ShownError(!ExportRunningBalance(path, QStringLiteral("csv"), book, running, page));
         }},
        {"the running balance's page", "ledger.htm",
         [&](const QString& path) {
             return ShownError(!ExportRunningBalance(path, QStringLiteral("htm"), book, running, page));
         }},
        {"an e-mail draft", "",
         [&](const QString&) {
             return ShownError(WriteEmailDraft(QStringLiteral("TrialBalance"), huge, QStringLiteral("S"),
                                               QStringLiteral("P"))
                                   .isEmpty());
         }},
        {"the trial balance's e-mail draft", "",
         [&](const QString&) { return ShownError(EmailTrialBalance(trial).isEmpty()); }},
    };

    const std::optional<QByteArray> savedTmp =
        qEnvironmentVariableIsSet("TMP") ? std::optional(qgetenv("TMP")) : std::nullopt;
    qputenv("TMP", m_dir.filePath(QStringLiteral("drafts")).toUtf8());
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("drafts"))));
    const QString documents = m_dir.filePath(QStringLiteral("documents"));
    ASSERT_TRUE(QDir().mkpath(documents));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageSeam::clear();
        ShellSeam::clear();
        const bool draft = *c.file == 0;
        const QString path = QDir(documents).filePath(QString::fromLatin1(c.file));
        if (!draft) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(OldFile);
        }
        const auto drafts = [] {
            return SessionDraftFolder().isEmpty() ? QStringList() : QDir(SessionDraftFolder()).entryList(QDir::Files);
        };
        const QStringList draftsBefore = drafts();
        int error = -1;
        {
            const ScopedMemoryLimit limit(4 * MiB);
            ASSERT_TRUE(limit.active());
            error = c.write(path);
        }
        EXPECT_EQ(error, ErrOutOfMemory);
        if (draft) {
            EXPECT_TRUE(ShellSeam::opened().isEmpty());
            EXPECT_EQ(drafts(), draftsBefore) << "no draft is left half written";
            EXPECT_EQ(c.write(path), 0) << "with the memory back the draft is written";
            continue;
        }
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), OldFile);
        EXPECT_EQ(QDir(documents).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file stays";
        QFile::remove(path);

        // Nothing was lost on the way: with the memory back it is written.
        EXPECT_EQ(c.write(path), 0);
        EXPECT_GT(QFileInfo(path).size(), 0);
        EXPECT_NE(QFileInfo(path).size(), OldFile.size());
        QFile::remove(path);
    }
    DraftSessionSeam::endSession();
    if (savedTmp)
        qputenv("TMP", *savedTmp);
    else
        qunsetenv("TMP");
    MessageSeam::clear();
    ShellSeam::clear();
}
