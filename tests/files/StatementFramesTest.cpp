// The file frames every statement shares: column widths of the sheets, the
// sheet's checked calls, text files in the Windows code page and the export
// dialog.

#include "core/Tmain.h"
#include "files/LoadSave.h"
#include "files/StatementExport.h"
#include "files/StatementSheet.h"
#include "support/XlrdReadBack.h"
#include "platform/Messages.h"
#include "support/ExportDialogAnswer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a comparison with the non-empty older text fails
// for a lost file just as for a changed one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file closes when the helper returns, so the bytes are written out before the test goes on. A
// failed ASSERT ends only this helper and not the test that called it, though the test still
// counts as failed.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(StatementSheet, PixelsBecomeCharactersHalvesToEven)
{
    // Eight pixels make one character, and the exact half goes to the even neighbour: 500 / 8 =
    // 62.5 gives 62, 4 / 8 = 0.5 gives 0, but 12 / 8 = 1.5 gives 2. The result stops at 127: 1016
    // pixels reach it exactly, and 2000 pixels, which would be 250, stay there.
    const struct {
        int pixels, characters;
    } cases[] = {{500, 62}, {100, 12}, {0, 0}, {8, 1}, {4, 0}, {12, 2}, {24, 3}, {1016, 127}, {2000, 127}};
    for (const auto& c : cases)
        EXPECT_EQ(SheetColumnCharacters(c.pixels), c.characters) << c.pixels << " pixels";
}

TEST(StatementSheet, AFailingTargetIsReportedAndLeavesAnOlderFileWhole)
{
    QTemporaryDir dir;
    // A folder in place of the file: nothing can be created there.
    const QString folder = dir.filePath(QStringLiteral("taken.xls"));
    QDir().mkpath(folder);
    // Neither the constructor nor text() reports anything here; a failure on the way shows up in
    // the result of close(), which is why each part of this test looks there.
    StatementSheet intoFolder(folder, QStringLiteral("Arial"), QStringLiteral("Acme"), {500});
    intoFolder.text(1, 1, SheetBold, SheetLeft, true, QStringLiteral("x"));
    EXPECT_NE(intoFolder.close(), 0);

    // A drive that fills up: the older sheet stays as it was.
    const QString older = dir.filePath(QStringLiteral("older.xls"));
    WriteFile(older, "older sheet");
    {
        // The limit holds for this block only. It has to be gone before the older file is read
        // back and the next sheet is written.
        ScopedFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        StatementSheet sheet(older, QStringLiteral("Arial"), QStringLiteral("Acme"), {500, 100});
        // 2000 rows need far more than the 4096 bytes allowed, so the write breaks off after the
        // sheet has begun and not at its creation.
        for (int row = 1; row <= 2000; ++row)
            sheet.text(row, 1, SheetPlain, SheetLeft, false, QStringLiteral("a row of some length"));
        EXPECT_EQ(sheet.close(), 61);
    }
    EXPECT_EQ(ReadFile(older), QByteArray("older sheet"));

    // A refused call is a failure as well: the column number does not fit.
    const QString refused = dir.filePath(QStringLiteral("refused.xls"));
    // An .xls sheet has room for 256 columns, so the width of the 257th is what gets refused. No
    // cell is written: the failed width call alone must make close() fail and leave no file
    // behind.
    StatementSheet tooWide(refused, QStringLiteral("Arial"), QStringLiteral("Acme"), std::vector<int>(257, 100));
    EXPECT_NE(tooWide.close(), 0);
    EXPECT_FALSE(QFile::exists(refused));
}

TEST(StatementSheet, WritesTheFrameAndCutsLongTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.xls"));
    // 250 + 9 = 259 characters, four more than the 255 that are kept. The letters after the run of
    // a's show where the cut falls: the cell ends in "bcdef".
    const QString longText = QString(250, QLatin1Char('a')) + QStringLiteral("bcdefghij");
    StatementSheet sheet(path, QStringLiteral("Tahoma"), QStringLiteral("Acme"), {500, 100});
    sheet.text(1, 1, SheetBold, SheetLeft, true, QStringLiteral("locked"));
    sheet.text(2, 2, SheetPlain, SheetRight, false, longText);
    // The sheet must be closed before it is read back, and without a good file the checks below
    // would say nothing, hence the ASSERT.
    ASSERT_EQ(sheet.close(), 0);
    const XlrdSheet read = ReadSheetWithXlrd(path);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // Widths in an .xls file count 256ths of a character, so 500 pixels become 62 * 256 and 100
    // pixels 12 * 256.
    EXPECT_EQ(read.widths, QStringList({XlrdWidth(1, 62 * 256), XlrdWidth(2, 12 * 256)}));
    EXPECT_EQ(read.fonts, QStringList({XlrdFont(0, "Tahoma", 180, false, false, false, false),
                                       XlrdFont(1, "Tahoma", 180, true, false, false, false),
                                       XlrdFont(2, "Tahoma", 180, false, false, true, false),
                                       XlrdFont(3, "Tahoma", 180, true, true, false, false)}));
    EXPECT_TRUE(read.cells.contains(XlrdCell(1, 1, "text", "locked", 1, 1, QString(), true)))
        << read.cells.join('\n').toStdString();
    EXPECT_TRUE(read.cells.contains(XlrdCell(2, 2, "text", longText.left(255), 0, 3, QString(), false)));
}

TEST(StatementExport, TextFilesAreWindows1252AndAFailureKeepsTheOlderFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    ASSERT_EQ(WriteCodePageTextFile(path, QStringLiteral("Caf\u00E9 \u20AC \u4E00\r\n")), 0);
    EXPECT_EQ(ReadFile(path), QByteArray("Caf\xE9 \x80 ?\r\n"));

    EXPECT_NE(WriteCodePageTextFile(dir.path(), QStringLiteral("into a folder")), 0);

    WriteFile(path, "older page");
    {
        // 10000 characters against 1024 bytes: the write fails part way, with the same 61 the
        // sheet gives, and must not have touched the older page by then.
        ScopedFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(WriteCodePageTextFile(path, QString(10000, QLatin1Char('x'))), 61);
    }
    EXPECT_EQ(ReadFile(path), QByteArray("older page"));

    MessageSeam::clear();
    // 0 counts as success and stays silent; another result shows one message and answers false, so
    // a caller can pass the writer's result straight on.
    EXPECT_TRUE(ReportExportResult(0));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
    EXPECT_FALSE(ReportExportResult(61));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    MessageSeam::clear();
}

TEST(StatementExport, TheDialogOffersTheTypesAndAnswersTheCompletedTarget)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The target is expected in the current folder, so the test moves into its own one. The former
    // folder is set again at the end, before the temporary one is deleted.
    QDir::setCurrent(dir.path());
    const QStringList patterns = {"*.xls", "*.csv", "*.rtf", "*.htm"};
    QStringList offered;
    // The answer must be in place before AskExportTarget is called, because that call does not
    // return until the dialog is answered. The checks inside therefore run while the dialog is
    // open.
    MessageSeam::answerNextModal([&offered](QWidget* window) {
        auto* dialog = qobject_cast<LoadSave*>(window);
        EXPECT_NE(dialog, nullptr);
        // ASSERT cannot be used in a lambda that returns a value, so a wrong window is reported by
        // EXPECT and left here before the pointer is used.
        if (!dialog)
            return 0;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save As..."));
        EXPECT_EQ(dialog->Command1[1]->text(), QStringLiteral("Save"));
        EXPECT_EQ(dialog->Combo1->currentText(), QStringLiteral("*.xls"));
        for (int i = 0; i < dialog->Combo1->count(); ++i)
            offered << dialog->Combo1->itemText(i);
        const int csv = dialog->Combo1->findText(QStringLiteral("*.csv"));
        dialog->Combo1->setCurrentIndex(csv);
        // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the test sends it itself.
        emit dialog->Combo1->activated(csv);
        // The name carries another type than the one chosen. The chosen type wins: "trial.txt"
        // with *.csv comes back as trial.csv.
        dialog->txtSearchSpec->setText(QStringLiteral("trial.txt"));
        dialog->Command1[1]->click();
        return dialog->result();
    });
    const std::optional<ExportTarget> target = AskExportTarget(ProgramSession(), nullptr, patterns, "*.xls", "xls");
    EXPECT_EQ(offered, patterns);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->type, QStringLiteral("csv"));
    EXPECT_EQ(target->path, QDir(dir.path()).filePath(QStringLiteral("trial.csv")));

    // The next use proposes the name the dialog holds; Cancel gives nothing.
    MessageSeam::answerNextModal([](QWidget* window) {
        auto* dialog = qobject_cast<LoadSave*>(window);
        // The box still has the name as it was typed, not the completed trial.csv.
        EXPECT_EQ(dialog->txtSearchSpec->text(), QStringLiteral("trial.txt"));
        dialog->Command1[2]->click();
        return dialog->result();
    });
    EXPECT_FALSE(AskExportTarget(ProgramSession(), nullptr, patterns, "*.xls", "xls").has_value());
    // The dialog keeps its name from one use to the next, so it is unloaded to keep this one out
    // of later tests.
    LoadSave::Unload();
    MessageSeam::clear();
    QDir::setCurrent(before);
}

// Every statement export asks before it replaces a file, as Save As does:
// No (the default) keeps the dialog open and gives no target.
TEST(StatementExportDialog, AnExistingFileIsTheTargetOnlyAfterYes)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    WriteFile(dir.filePath(QStringLiteral("rt.csv")), "the book");
    // "rt" has no type and is completed to rt.csv before the check for an existing file, so it
    // raises the question too. "new" becomes new.csv, which is not there, and is accepted without
    // one.
    const struct {
        const char* name;
        std::optional<int> answer; // none: no question expected
        bool target;
    } cases[] = {{"rt", vbNo, false}, {"rt.csv", vbYes, true}, {"new", std::nullopt, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages are counted per case, so those of the case before must go first.
        MessageSeam::clear();
        if (c.answer)
            MessageSeam::answerNext(*c.answer);
        AnswerExportDialog(QStringLiteral("*.csv"), QString::fromUtf8(c.name));
        const std::optional<ExportTarget> target =
            AskExportTarget(ProgramSession(), nullptr, {"*.xls", "*.csv"}, "*.xls", "xls");
        EXPECT_EQ(target.has_value(), c.target);
        // An ASSERT, because the lines below read the first message and need it to exist.
        ASSERT_EQ(MessageSeam::shown().size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("\"rt.csv\" already exists.\r\nDo you want to replace it?"));
            EXPECT_EQ(MessageSeam::shown()[0].style,
                      MsgBoxStyle::YesNo | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2);
        }
    }
    LoadSave::Unload();
    MessageSeam::clear();
    QDir::setCurrent(before);
}
