/*
 * Checks the sheet writer through the files it leaves on disk, byte by byte, and through the error
 * numbers and counts it returns. A sheet goes through CreateFile, then any number of writing
 * calls, then CloseFile, and only a successful close puts the new file in place of an old one.
 * Refused arguments and rows past the end cost only themselves, whereas a write refused by the
 * system spoils the whole sheet. The tests share a fixture with a folder of its own, in which they
 * also look for leftover temporary files.
 */
#include "core/FileErrors.h"
#include "files/ExcelFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// BOF, the code page, then what the test wrote, then EOF.
const QByteArray SheetStart = QByteArray::fromHex("0900040002001000" "420002000180");
const QByteArray SheetEnd = QByteArray::fromHex("0a000000");

// The framework builds a new fixture for each test, so the tests start with an empty folder and
// cannot see each other's files.
class ExcelFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("sheet.xls")) const { return m_dir.filePath(name); }

    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        // The marker text keeps a file that cannot be opened from passing for an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void writeOldFile(const QByteArray& bytes) const
    {
        QFile f(path());
        // ASSERT_TRUE may only stand in a function returning void, and a failure leaves this
        // helper, not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The names in the folder: no temporary file may stay behind.
    QStringList folderEntries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ExcelFileTest, GridLinesAloneMakeTheSmallestSheet)
{
    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(path()), 0);
    sheet.PrintGridLines(false);
    ASSERT_EQ(sheet.CloseFile(), 0);
    EXPECT_EQ(contents(path()).toHex(), (SheetStart + QByteArray::fromHex("2b0002000000") + SheetEnd).toHex());
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("sheet.xls")});
}

TEST_F(ExcelFileTest, RecordsFollowInTheOrderOfTheCalls)
{
    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(path()), 0);
    ASSERT_EQ(sheet.SetColumnWidth(1, 1, 127), 0);
    // Rows and columns count from 1 in this call and from 0 in the file, so cell 1, 1 is stored as
    // 0000 0000. The attribute bytes are stored as locking, font, alignment, an order unlike that
    // of the arguments: 40 40 5a.
    ASSERT_EQ(sheet.WriteValue(ExcelText, 64, 90, 64, 1, 1, CellText(QStringLiteral("abc"))), 0);
    sheet.ProtectSpreadsheet(true);
    ASSERT_EQ(sheet.CloseFile(), 0);
    EXPECT_EQ(contents(path()).toHex(),
              (SheetStart + QByteArray::fromHex("240004000000007f") + QByteArray::fromHex("04000b000000000040405a03616263")
               + QByteArray::fromHex("120002000100") + SheetEnd)
                  .toHex());
}

TEST_F(ExcelFileTest, CreatingOverAFileReplacesItWhole)
{
    // Far longer than the 18 bytes of the new sheet, so any remainder of the old content would
    // show.
    writeOldFile(QByteArray(100000, 'o'));
    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(path()), 0);
    EXPECT_EQ(contents(path()).size(), 100000) << "the old file stays until the new one is complete";
    ASSERT_EQ(sheet.CloseFile(), 0);
    EXPECT_EQ(contents(path()).toHex(), (SheetStart + SheetEnd).toHex());
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("sheet.xls")});
}

TEST_F(ExcelFileTest, AFileThatCannotBeCreatedIsReportedAndLaterCallsFail)
{
    // Gives the third case a name that exists but belongs to a folder.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.xls")));
    const struct {
        const char* what;
        QString name;
        int error;
    } cases[] = {
        {"empty name", QString(), ErrBadFileNameOrNumber},
        {"missing folder", path(QStringLiteral("missing/sheet.xls")), ErrPathNotFound},
        {"name of a folder", path(QStringLiteral("folder.xls")), ErrPathFileAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExcelFile sheet;
        EXPECT_EQ(sheet.CreateFile(c.name), c.error);
        EXPECT_FALSE(sheet.isOpen());
        // After a failed CreateFile the object counts as having no file, so later calls return
        // this number and not the error that CreateFile gave.
        EXPECT_EQ(sheet.SetMargin(TopMargin, 0.5), ErrBadFileNameOrNumber);
        EXPECT_EQ(sheet.WriteValue(ExcelNumber, 0, 0, 0, 1, 1, CellNumber(1)), ErrBadFileNameOrNumber);
        EXPECT_EQ(sheet.CloseFile(), ErrBadFileNameOrNumber);
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
}

TEST_F(ExcelFileTest, CallsOutsideAnOpenFileFail)
{
    ExcelFile sheet;
    EXPECT_EQ(sheet.SetHeader(QStringLiteral("h")), ErrBadFileNameOrNumber) << "before CreateFile";
    EXPECT_EQ(sheet.CloseFile(), ErrBadFileNameOrNumber);

    ASSERT_EQ(sheet.CreateFile(path()), 0);
    // Refusing a second file must leave the first one open and must not create the other, which
    // the end of the test checks.
    EXPECT_EQ(sheet.CreateFile(path(QStringLiteral("other.xls"))), ErrFileAlreadyOpen);
    EXPECT_EQ(sheet.SetFooter(QStringLiteral("f")), 0) << "the open file goes on";
    ASSERT_EQ(sheet.CloseFile(), 0);

    EXPECT_EQ(sheet.SetFont(QStringLiteral("Arial"), 9, 0), ErrBadFileNameOrNumber) << "after CloseFile";
    EXPECT_EQ(sheet.CloseFile(), ErrBadFileNameOrNumber);
    EXPECT_EQ(contents(path()).toHex(), (SheetStart + QByteArray::fromHex("150002000166") + SheetEnd).toHex());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("other.xls"))));
}

// A call refused for its arguments writes nothing and costs the sheet
// nothing else: the rest is written, and the refusals are counted so that
// the export can say a value was left out.
TEST_F(ExcelFileTest, ARefusedCallWritesNothingAndTheRestOfTheSheetIsWritten)
{
    writeOldFile("old sheet");
    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(path()), 0);
    // The locking argument is stored in one byte, so 300 is beyond its largest value, 255.
    EXPECT_EQ(sheet.WriteValue(ExcelText, 0, 0, 300, 1, 1, CellText(QStringLiteral("x"))), ExcelError::Overflow);
    // One more than the widest column accepted, 127 characters.
    EXPECT_EQ(sheet.SetColumnWidth(1, 1, 128), ExcelError::Overflow);
    EXPECT_EQ(sheet.WriteValue(ExcelText, 0, 0, 0, 1, 1, CellText(QStringLiteral("y"))), 0) << "still usable";
    EXPECT_EQ(sheet.refusedCalls(), 2);
    // Refused arguments are counted apart from write errors, so CloseFile still succeeds and puts
    // the sheet in place.
    EXPECT_EQ(sheet.writeError(), 0);
    EXPECT_EQ(sheet.CloseFile(), 0);
    EXPECT_EQ(contents(path()).toHex(),
              (SheetStart + QByteArray::fromHex("04000900" "00000000" "000000" "0179") + SheetEnd).toHex());
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("sheet.xls")});

    ASSERT_EQ(sheet.CreateFile(path()), 0);
    EXPECT_EQ(sheet.refusedCalls(), 0) << "counted per file";
    ASSERT_EQ(sheet.CloseFile(), 0);
}

TEST_F(ExcelFileTest, AnObjectEndingWithItsFileOpenLeavesTheOldFile)
{
    writeOldFile("old sheet");
    {
        ExcelFile sheet;
        ASSERT_EQ(sheet.CreateFile(path()), 0);
        // Each number record takes 4 + 15 = 19 bytes, so about 380,000 bytes are written before
        // the object ends. The old file has to stay whole even after that much output.
        for (int row = 1; row <= 20000; ++row)
            ASSERT_EQ(sheet.WriteValue(ExcelNumber, 0, 0, 0, row, 1, CellNumber(row)), 0);
    }
    EXPECT_EQ(contents(path()), "old sheet");
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("sheet.xls")});

    {
        ExcelFile never;
        ExcelFile failed;
        EXPECT_NE(failed.CreateFile(path(QStringLiteral("missing/x.xls"))), 0);
    }
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("sheet.xls")}) << "objects without a file write nothing";
}

TEST_F(ExcelFileTest, RowsBelowTheLastAreLeftOutAndCounted)
{
    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(path()), 0);
    // Row 65536 is the last that fits, stored as ffff. The others return 0 too but write nothing,
    // and they come out of order on purpose for the count below.
    for (const std::int32_t row : {65536, 65537, 65540, 65538})
        EXPECT_EQ(sheet.WriteValue(ExcelNumber, 0, 0, 0, row, 2, CellNumber(1)), 0) << row;
    // The count is the distance of the lowest row asked for from the last one that fits, 65540 -
    // 65536 = 4, not the three calls left out. The later 65538 must not reduce it.
    EXPECT_EQ(sheet.rowsLeftOut(), 4);
    ASSERT_EQ(sheet.CloseFile(), 0);
    EXPECT_EQ(contents(path()).toHex(),
              (SheetStart + QByteArray::fromHex("03000f00ffff0100000000000000000000f03f") + SheetEnd).toHex());

    ASSERT_EQ(sheet.CreateFile(path()), 0);
    EXPECT_EQ(sheet.rowsLeftOut(), 0) << "counted per file";
    ASSERT_EQ(sheet.CloseFile(), 0);
}

// A file-size limit makes the system refuse the writes, as a full disk does.
TEST_F(ExcelFileTest, AWriteTheSystemRefusesIsReportedAndLeavesTheOldFile)
{
    writeOldFile("old sheet");
    int firstError = 0;
    {
        // Declared before the sheet, so it outlives it: the sheet's own cleanup still runs under
        // the limit, and the checks after the block run without it.
        const ScopedFileSizeLimit limit(16 * 1024);
        ASSERT_TRUE(limit.active());
        ExcelFile sheet;
        EXPECT_EQ(sheet.CreateFile(path()), 0);
        // Each row takes 26 bytes, so the 16 KB limit is passed at about row 630. Buffering may
        // delay the error, and 10,000 rows leave ample room for it to appear.
        for (int row = 1; row <= 10000 && firstError == 0; ++row)
            firstError = sheet.WriteValue(ExcelText, 0, 0, 0, row, 1, CellText(QStringLiteral("a line of text")));
        // The first error sticks: closing reports it again and does not replace the old file.
        EXPECT_EQ(sheet.CloseFile(), firstError);
    }

    EXPECT_EQ(firstError, ErrDiskFull);
    EXPECT_EQ(contents(path()), "old sheet");
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("sheet.xls")});
}

TEST_F(ExcelFileTest, NumberFormatsAreNumberedInTheOrderAddedAndNamedByTheirCells)
{
    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(path()), 0);
    ASSERT_EQ(sheet.AddNumberFormat(QStringLiteral("General")), 0);
    ASSERT_EQ(sheet.AddNumberFormat(QStringLiteral("#,##0.00;(#,##0.00)")), 0);
    // Formats the sheet cannot hold, and cells naming a format not added, are refused.
    EXPECT_EQ(sheet.AddNumberFormat(QString()), 5);
    // A format with a character the code page lacks is refused, unlike cell text, where such a
    // character becomes a question mark.
    EXPECT_EQ(sheet.AddNumberFormat(QStringLiteral("#,##0 \u4E2D")), 5);
    // Only formats 0 and 1 exist, as the two refused ones took no number.
    EXPECT_EQ(sheet.WriteValue(ExcelNumber, 0, 3, 0, 1, 1, CellNumber(1.5), 2), 5);
    // Font and format share one byte, the font in steps of 64 and the format below that. Format 64
    // would therefore read as font 1 with format 0.
    EXPECT_EQ(sheet.WriteValue(ExcelNumber, 0, 3, 0, 1, 1, CellNumber(1.5), 64), 5);
    EXPECT_EQ(sheet.refusedCalls(), 4);
    ASSERT_EQ(sheet.WriteValue(ExcelNumber, 64, 3, 0, 1, 1, CellNumber(-1234.5), 1), 0);
    ASSERT_EQ(sheet.CloseFile(), 0);

    // The length 8 is one byte for the text length plus the 7 letters; the next format has 1 + 19
    // = 20, written 1400.
    const QByteArray general = QByteArray::fromHex("1e000800") + QByteArray("\x07General");
    const QByteArray amounts = QByteArray::fromHex("1e001400") + QByteArray("\x13#,##0.00;(#,##0.00)");
    // The cell's second attribute byte holds the bold font (64) and format 1.
    QByteArray number = QByteArray::fromHex("03000f00" "0000" "0000" "00" "41" "03");
    const double value = -1234.5;
    // Copies the number as it lies in memory, which matches the file's low-byte-first order only
    // on a machine that stores numbers the same way.
    number.append(reinterpret_cast<const char*>(&value), sizeof value);
    // The four refused calls must have left no bytes between these records.
    EXPECT_EQ(contents(path()), SheetStart + general + amounts + number + SheetEnd);
}
