// Every export of the book's text into the Windows code page, with an
// account and a business named "Café Ωmega 東京" (é is in the code page,
// Ω and 東京 are not): each file either holds the name in a form its
// readers show as the characters (a web page's character references, an
// RTF document's "\uN"), or the user is told which characters the file has
// as "?" (the message after the export, from the dispatch its command runs
// in). None drops them without a word.
// The table names each writer's source file, and a check over the sources
// finds every file that encodes export text, so that a writer added later
// without a line here fails.

#include "core/Book.h"
#include "files/AccountFileForms.h"
#include "files/ExportText.h"
#include "files/StatementExport.h"
#include "ledger/BalanceSheet.h"
#include "ledger/ComparativeStatement.h"
#include "ledger/RunningBalanceLedger.h"
#include "ledger/TrialBalance.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "reports/BalanceSheetExport.h"
#include "reports/CashFlowDocuments.h"
#include "reports/GeneralJournalSheet.h"
#include "reports/IncomeExport.h"
#include "reports/RunningBalanceExport.h"
#include "reports/Statement.h"
#include "reports/TrialBalanceFiles.h"
#include "shell/CommandGuard.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "support/XlrdReadBack.h"
#include "support/SourceFiles.h"
#include "support/WriterDocuments.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString MixedName = QStringLiteral(u"Café Ωmega 東京");

// The text of the files of a folder as their readers show it: a sheet's
// cells, a web page's character references and an RTF document's "\uN?"
// and "\'hh" as the characters they stand for, a page that says it is
// UTF-8 as such, any other file's bytes in the code page.
QString ShownExportText(const QString& folder)
{
    static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
    static const QRegularExpression rtf(QStringLiteral("\\\\u(-?\\d+)\\?|\\\\'([0-9a-fA-F]{2})"));
    QString all;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        QString text;
        if (path.endsWith(QLatin1String(".xls"))) {
            const XlrdSheet sheet = ReadSheetWithXlrd(path);
            EXPECT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
            text = sheet.cells.join(QLatin1Char('\n'));
        } else {
            QFile in(path);
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            const QByteArray bytes = in.readAll();
            text = bytes.contains("charset=\"utf-8\"") ? QString::fromUtf8(bytes) : CodePage::decode(bytes);
        }
        QString shown;
        const QRegularExpression& form = path.endsWith(QLatin1String(".rtf")) ? rtf : reference;
        qsizetype at = 0;
        for (auto m = form.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            shown += text.mid(at, match.capturedStart() - at);
            if (!match.captured(2).isEmpty()) {
                shown += CodePage::charOfByte(static_cast<unsigned char>(match.captured(2).toUInt(nullptr, 16)));
            } else {
                const int code = match.captured(1).toInt();
                shown += QString::fromUcs4(std::array<char32_t, 1>{char32_t(code < 0 ? code + 65536 : code)}.data(), 1);
            }
            at = match.capturedEnd();
        }
        all += shown + text.mid(at) + QLatin1Char('\n');
    }
    return all;
}

class ExportLostText : public ::testing::Test {
public:
    void SetUp() override
    {
        MessageSeam::clear();
        book = LedgerChartBook();
        book.AccName[3] = MixedName; // Sales, 400
        book.AccountList[3] = MixedName;
        book.Settings.BusinessName = MixedName;
        book.Settings.AppFontName = QStringLiteral("Arial");
        for (int day = 1; day <= 3; ++day)
            AppendEntry(book, QString::number(day), {{DebitLine, 110, 10.5 * day}, {CreditLine, 400, 10.5 * day}}, "_",
                        Jan(day));
        for (std::int32_t i = 0; i <= book.LastLine; ++i)
            allLines.push_back(i);
        ledger = BuildRunningBalance(book, {QStringLiteral("Cash"), Jan(1), Jan(3)});
    }
    void TearDown() override { MessageSeam::clear(); }

    NumberChars chars() const { return LocaleNumberChars(SystemLocale::current()); }
    StatementOf statement() const { return CashStatement(ledger, chars()); }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    TrialBalanceDocument trialBalance() const { return TwoRowTrialBalance(MixedName, MixedName, Jan(3), chars()); }
    CashFlowGrid cashFlow() const
    {
        return MakeCashFlowGrid(FormCashFlow(book, PeriodType::Yearly, Currency::fromInt(110)), PeriodType::Yearly, 2,
                                chars(), SystemLocale::current().names);
    }
    // The save of the book in a form other than the account file, as the
    // book's Save As writes it: what the user is told after it.
    void saveForm(const char* type)
    {
        for (const BookSaveForm& form : BookSaveForms()) {
            if (form.type.compare(QLatin1String(type), Qt::CaseInsensitive) != 0)
                continue;
            const BookFileSaveResult saved = form.write(book, {path("b.") + form.type, {}}, {});
            EXPECT_TRUE(saved.ok());
            if (!saved.notice.isEmpty())
                MsgBox(saved.notice);
        }
    }

    Book book;
    std::vector<std::int32_t> allLines;
    RunningBalanceLedger ledger;
    QTemporaryDir dir;
    QDir folder;
};

struct ExportWriter {
    const char* source; // the files under src/ that encode its text, parted by blanks
    const char* name;
    std::function<void(ExportLostText&)> write; // writes into t.folder as the export command does
};

// Each export, one line each, written through the path its command takes
// (the test runs it as a command).
const std::vector<ExportWriter>& ExportWriters()
{
    using T = ExportLostText;
    static const std::vector<ExportWriter> all = {
        {"reports/RunningBalanceExport.cpp", "running balance .csv", [](T& t) { ExportRunningBalance(t.path("l.csv"), QStringLiteral("csv"), t.book, t.statement(), [&] { return StatementHtml(t.book, t.statement(), SystemLocale::current(), Jan(3)); }); }},
        {"reports/RunningBalanceExport.cpp", "running balance .xls", [](T& t) { ExportRunningBalance(t.path("l.xls"), QStringLiteral("xls"), t.book, t.statement(), [&] { return StatementHtml(t.book, t.statement(), SystemLocale::current(), Jan(3)); }); }},
        {"reports/RunningBalanceExport.cpp", "running balance .htm", [](T& t) { ExportRunningBalance(t.path("l.htm"), QStringLiteral("htm"), t.book, t.statement(), [&] { return StatementHtml(t.book, t.statement(), SystemLocale::current(), Jan(3)); }); }},
        {"reports/TrialBalanceFiles.cpp", "trial balance .csv", [](T& t) { StatementCopy last; ExportWithinMemory([&] { return WriteTrialBalanceFile(t.path("t.csv"), QStringLiteral("csv"), t.trialBalance(), last); }); }},
        {"reports/TrialBalanceFiles.cpp", "trial balance .rtf", [](T& t) { StatementCopy last; ExportWithinMemory([&] { return WriteTrialBalanceFile(t.path("t.rtf"), QStringLiteral("rtf"), t.trialBalance(), last); }); }},
        {"reports/TrialBalanceFiles.cpp", "trial balance .htm", [](T& t) { StatementCopy last; ExportWithinMemory([&] { return WriteTrialBalanceFile(t.path("t.htm"), QStringLiteral("htm"), t.trialBalance(), last); }); }},
        {"reports/TrialBalanceFiles.cpp", "trial balance .xls", [](T& t) { StatementCopy last; ExportWithinMemory([&] { return WriteTrialBalanceFile(t.path("t.xls"), QStringLiteral("xls"), t.trialBalance(), last); }); }},
        {"reports/IncomeExport.cpp", "income statement .rtf", [](T& t) { QString rtf; ExportWithinMemory([&] { return WriteIncomeFile(t.path("i.rtf"), QStringLiteral("rtf"), {t.book, BuildIncomeLines({}), Jan(1), Jan(3)}, rtf); }); }},
        {"reports/IncomeExport.cpp", "income statement .htm", [](T& t) { QString rtf; ExportWithinMemory([&] { return WriteIncomeFile(t.path("i.htm"), QStringLiteral("htm"), {t.book, BuildIncomeLines({}), Jan(1), Jan(3)}, rtf); }); }},
        {"reports/IncomeExport.cpp", "income statement .xls", [](T& t) { QString rtf; ExportWithinMemory([&] { return WriteIncomeFile(t.path("i.xls"), QStringLiteral("xls"), {t.book, BuildIncomeLines({}), Jan(1), Jan(3)}, rtf); }); }},
        {"reports/BalanceSheetExport.cpp", "balance sheet .rtf", [](T& t) { const BalanceSheetResult s = ComputeBalanceSheet(t.book, {Jan(3), false}); QString rtf; ExportWithinMemory([&] { return WriteBalanceSheetFile(t.path("b.rtf"), QStringLiteral("rtf"), {&s, BalanceLayout::WorkingCapitalLayout, MixedName, 2}, "Arial", rtf); }); }},
        {"reports/BalanceSheetExport.cpp", "balance sheet .htm", [](T& t) { const BalanceSheetResult s = ComputeBalanceSheet(t.book, {Jan(3), false}); QString rtf; ExportWithinMemory([&] { return WriteBalanceSheetFile(t.path("b.htm"), QStringLiteral("htm"), {&s, BalanceLayout::WorkingCapitalLayout, MixedName, 2}, "Arial", rtf); }); }},
        {"reports/BalanceSheetExport.cpp", "balance sheet .xls", [](T& t) { const BalanceSheetResult s = ComputeBalanceSheet(t.book, {Jan(3), false}); QString rtf; ExportWithinMemory([&] { return WriteBalanceSheetFile(t.path("b.xls"), QStringLiteral("xls"), {&s, BalanceLayout::WorkingCapitalLayout, MixedName, 2}, "Arial", rtf); }); }},
        {"reports/CashFlowDocuments.cpp", "comparative statement .csv", [](T& t) { const CashFlowGrid g = t.cashFlow(); ExportWithinMemory([&] { return WriteCashFlowCsv(t.path("c.csv"), g); }); }},
        {"reports/CashFlowDocuments.cpp", "comparative statement .htm", [](T& t) { const CashFlowGrid g = t.cashFlow(); ExportWithinMemory([&] { return WriteCashFlowHtml(t.path("c.htm"), CashFlowWebTable(g, 600)); }); }},
        {"reports/CashFlowDocuments.cpp", "comparative statement .xls", [](T& t) { const CashFlowGrid g = t.cashFlow(); ExportWithinMemory([&] { return WriteCashFlowSheet(t.path("c.xls"), g, "Arial", MixedName); }); }},
        {"reports/GeneralJournalSheet.cpp", "general journal sheet", [](T& t) { EXPECT_EQ(WriteGeneralJournalSheet(t.book, t.allLines, t.path("g.xls"), t.chars()).error, 0); }},
        {"files/CsvAccountFileWriter.cpp files/TextAccountFileFields.cpp", "book as .csv", [](T& t) { t.saveForm("csv"); }},
        {"files/TextAccountFileWriter.cpp files/TextAccountFileFields.cpp", "book as tab text .txt", [](T& t) { t.saveForm("txt"); }},
        {"files/JournalExcelExport.cpp", "book's journal as .xls", [](T& t) { t.saveForm("xls"); }},
        {"files/EditionExportRecords.cpp", "book for the other edition", [](T& t) { t.saveForm("NVX"); }},
    };
    return all;
}

// The files under src/ that encode text into the code page for a file, a
// sheet or a binary record.
QSet<QString> FilesEncodingExportText()
{
    static const QRegularExpression call(QStringLiteral(
        "\\b(WriteCodePageTextFile|WriteCodePageHtmlFile|EncodeExportText|EncodeExportHtml|CodePage::encode)\\(|\\bExcelFile [a-z]|\\bBinaryWriter [a-z]"));
    return SourceFilesMatching(call);
}

} // namespace

TEST_F(ExportLostText, EveryExportWritesTextThePageLacksInAnotherFormOrNamesIt)
{
    ASSERT_TRUE(dir.isValid());
    int row = 0;
    for (const ExportWriter& writer : ExportWriters()) {
        SCOPED_TRACE(testing::Message() << writer.name << " (" << writer.source << ")");
        folder = QDir(dir.filePath(QString::number(++row)));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        MessageSeam::clear();
        RunCommand([&] { writer.write(*this); });
        const QString shown = ShownExportText(folder.path());
        EXPECT_TRUE(shown.contains(QStringLiteral(u"Café"))) << shown.left(400).toStdString();
        QString told;
        for (const ShownMessage& m : MessageSeam::shown())
            told += m.prompt;
        if (shown.contains(MixedName)) {
            EXPECT_FALSE(told.contains(QStringLiteral(u"Ω"))) << "told of a loss the file does not have: " << told.toStdString();
            continue;
        }
        for (const QString& c : {QStringLiteral(u"Ω"), QStringLiteral(u"東"), QStringLiteral(u"京")})
            EXPECT_TRUE(told.contains(c)) << c.toStdString() << " written as \"?\" and not named; told: \"" << told.toStdString() << "\"";
        EXPECT_EQ(told.count(QStringLiteral(u"東")), 1) << "named more than once: " << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral(u"é"))) << "é is in the code page: " << told.toStdString();
    }
}

TEST(ExportLostTextWriters, EveryFileThatEncodesExportTextIsInTheTable)
{
    QSet<QString> listed;
    for (const ExportWriter& writer : ExportWriters()) {
        for (const QString& file : QString::fromLatin1(writer.source).split(QLatin1Char(' ')))
            listed.insert(file);
    }
    // The encoders themselves, and what is no export: the book's own file,
    // the clipboard and an e-mail draft.
    const QSet<QString> others = {
        QStringLiteral("platform/BinaryWriter.cpp"),  QStringLiteral("files/ExportText.cpp"),
        QStringLiteral("files/StatementExport.cpp"),  QStringLiteral("files/ExcelFileRecords.cpp"),
        QStringLiteral("files/AccountFileWriter.cpp"), QStringLiteral("platform/Clipboard.cpp"),
        QStringLiteral("shell/EmailDraft.cpp"),
    };
    const QSet<QString> found = FilesEncodingExportText();
    ASSERT_FALSE(found.isEmpty());
    for (const QString& file : found)
        EXPECT_TRUE(listed.contains(file) || others.contains(file)) << file.toStdString() << " encodes export text and has no writer in the table";
}
