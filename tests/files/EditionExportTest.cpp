// The export for the other edition: the bytes of its header, entry and group
// files, the charts it refuses, the files it replaces and removes, and the
// failures it reports.

#include "core/FileErrors.h"
#include "core/NewBook.h"
#include "files/CheckedSaveFile.h"
#include "files/EditionExport.h"
#include "files/EditionExportRecords.h"
#include "files/WholeFile.h"
#include "files/EditionExport.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <limits>

namespace {

// Little-endian fields as the tests expect them in a file.
class Bytes {
public:
    // Each call appends to the bytes and returns the object, so an expected record is one chain in
    // file order.
    Bytes& u8(int v) { return raw(QByteArray(1, char(v))); }
    Bytes& i16(int v) { return little(std::int16_t(v)); }
    Bytes& i32(std::int32_t v) { return little(v); }
    // Takes the raw value, in ten-thousandths, and writes eight bytes.
    Bytes& currency(std::int64_t raw) { return little(raw); }
    Bytes& zeros(int n) { return raw(QByteArray(n, '\0')); }
    Bytes& text(const char* latin1) { return raw(QByteArray(latin1)); }
    // A text with its length before it as 16 bits and no end mark, so an empty text is two zero
    // bytes. The tests use this when they write runs of empty texts as zeros.
    Bytes& counted(const char* latin1) { return i16(int(qstrlen(latin1))).text(latin1); }
    Bytes& raw(const QByteArray& b)
    {
        m_bytes += b;
        return *this;
    }
    // With blanks between the bytes, a failed comparison shows where two records part.
    QByteArray hex() const { return m_bytes.toHex(' '); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    // The type of the value sets the number of bytes, which is why i16 casts its argument first.
    template <typename T> Bytes& little(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        return raw(QByteArray(b, sizeof(T)));
    }
    QByteArray m_bytes;
};

// Goes through the same conversion as the line helper, so 110.5 is 1105000 in both the book and
// the expected bytes.
std::int64_t rawOf(double value)
{
    return Currency::fromDouble(value).raw();
}

// Folio and amount are doubles, so that a test can give values such as 400.25 directly. The
// defaults are day 45000 and not reconciled.
EntryLine line(std::uint8_t kind, double folio, double amount, const QString& note, DateValue date = 45000,
               std::uint8_t reconciled = 0)
{
    return EntryLine{date, kind, Currency::fromDouble(folio), Currency::fromDouble(amount), note, reconciled};
}

// The day is fixed, so the exported bytes do not depend on when the tests run. The book has 14
// account slots and two journal lines.
Book newBook()
{
    return MakeNewBook(DayFirstLocale(), 45000);
}

// A chart of `slotCount` slots, every one with a folio.
Book bookWithSlots(int slotCount)
{
    Book book = newBook();
    // The chart is sized by the index of its last slot, one less than the count.
    book.resizeChart(std::int16_t(slotCount - 1));
    for (int i = 0; i < slotCount; ++i) {
        book.AccFolio[std::size_t(i)] = Currency::fromInt(100 + i);
        book.AccName[std::size_t(i)] = QStringLiteral("Account %1").arg(i);
    }
    return book;
}

class EditionExportTest : public ::testing::Test {
protected:
    void SetUp() override { MessageSeam::clear(); }
    // The seam's settings are shared by the whole program and would reach the next test. They are
    // put back here because this also runs when an assertion ends a test early.
    void TearDown() override
    {
        SaveFileSeam::refuseHardLinks(false);
        SaveFileSeam::useUnnamedFiles(true);
    }

    // The export adds its endings to this path: ".NVX", ".ENT" and "02.Grp" for a group.
    QString base() const { return m_dir.filePath(QStringLiteral("book")); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // A file that cannot be opened gives "<missing>", which keeps it apart from an empty one.
    QByteArray contents(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Hidden files are listed so that a temporary file left behind shows up. Folders are not,
    // which the test with a folder named book.ENT relies on.
    QStringList folder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The cases of a failing entry file, run once with hard links and once without. It is a member
    // so that it can use the folder helpers.
    void anEntryFileThatFails();

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(EditionExportTest, TheHeaderFileHoldsSettingsFolioTableAndChartAtTheirPlaces)
{
    Book book = newBook();
    book.Settings.AutoIncrementId = 7;
    book.Settings.HeaderFlag = 0x01020304;
    book.Settings.FolioDash = -1;
    book.Settings.BusinessName = QStringLiteral("Caf\u00E9 No\u00EBl");
    book.AccFolio[1] = Currency::fromDouble(110.5);
    book.AccName[1] = QStringLiteral("Cash");
    book.AccType[1] = 2;
    book.AccDetails[1] = QStringLiteral("d");
    book.AccAddress[1] = QStringLiteral("a");
    // Has no counterpart in the expected bytes below, and would break the comparison if it were
    // written.
    book.AccReserved[1] = QStringLiteral("not exported");

    ASSERT_TRUE(ExportForOtherEdition(book, base()).ok());
    const QByteArray header = contents(QStringLiteral("book.NVX"));

    // The settings take 1 + 2 + 4 + 2 + 2 + 2 + 2 = 15 bytes, and the first record follows
    // directly.
    EXPECT_EQ(header.left(15).toHex(' '),
              Bytes().u8(0).i16(7).i32(0x01020304).i16(-1).i16(0).i16(0).i16(5).hex());
    // A folio record is 33 bytes and then 154 folios of 8 bytes: 33 + 1232 = 1265. The table has
    // its full 154 places whatever the chart holds, and those beyond it are zero.
    Bytes record;
    record.zeros(23).i16(1).i32(154).i32(0).currency(rawOf(1)).currency(rawOf(110.5));
    for (int j = 2; j < 154; ++j)
        record.currency(0);
    // Checks the test's own record, as the offsets below are multiples of this size.
    ASSERT_EQ(record.bytes().size(), 1265);
    // The same record is there six times, up to offset 15 + 6 * 1265 = 7605, where the names
    // begin.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(header.mid(15 + r * 1265, 1265).toHex(' '), record.hex()) << "record " << r;
    // The business name (position 7,606), an address never given, then zeros up to position 10,000,004.
    const Bytes names = Bytes().i16(8).counted("Caf\xE9 No\xEBl").i16(0);
    EXPECT_EQ(header.mid(7605, names.bytes().size()).toHex(' '), names.hex());
    const qsizetype namesEnd = 7605 + names.bytes().size();
    // Counting the zeros and comparing with the length of the gap proves each byte zero, without a
    // failure message of ten million bytes.
    EXPECT_EQ(header.mid(namesEnd, 10'000'003 - namesEnd).count('\0'), 10'000'003 - namesEnd);

    // The chart is written column by column for all 14 slots: the index of the last slot, folios,
    // names, types, details and addresses. In the last two only slot 1 has a text, so 2 zero bytes
    // stand before it and 12 * 2 = 24 after it.
    Bytes chart;
    chart.i16(13).currency(rawOf(1)).currency(rawOf(110.5));
    for (int i = 2; i < 14; ++i)
        chart.currency(0);
    chart.counted("Balance b/f").counted("Cash");
    for (int i = 2; i < 14; ++i)
        chart.i16(0);
    chart.u8(8).u8(2).zeros(12);
    chart.i16(0).counted("d").zeros(24).i16(0).counted("a").zeros(24);
    // Compared to the end of the file, so that bytes after the chart would fail too.
    EXPECT_EQ(header.mid(10'000'003).toHex(' '), chart.hex());
}

TEST_F(EditionExportTest, EntryRecordsFollowEachOtherWithTheirPositions)
{
    Book book = newBook();
    // The dates at noon and the one after it show the rounding to a whole day: 45000.5 gives
    // 45000, 45001.5 gives 45002 and 45000.75 gives 45001. The amount 0.0001 is the smallest a
    // currency holds, raw 1.
    book.Lines = {line(DebitLine, 110, 12.5, QString(), 45000.5, 1),
                  line(CreditLine, 400.25, 12.5, QStringLiteral("_"), 45000.75, 2),
                  line(DebitLine, 1, 0.0001, QStringLiteral("No\u00EBl"), 45001.5, 0)};
    book.LineId = {EntryNumber(QStringLiteral("1")), EntryNumber(QStringLiteral("1")),
                   EntryNumber(QStringLiteral("ABCDEFGHIJKLMNOP"))};
    book.LastLine = 2;

    ASSERT_TRUE(ExportForOtherEdition(book, base()).ok());
    // A record is 46 bytes and its note, and starts with its own position counted from 1. The
    // empty note puts the second at 1 + 46 = 47, and the one-character note puts the third at 47 +
    // 47 = 94.
    const Bytes expected = Bytes()
                               // position 1; a date at noon rounds to the even day; reconciled 1 kept
                               .i32(1).text("1             ").u8(1).zeros(4).i32(45000).u8(1)
                               .currency(rawOf(110)).currency(rawOf(12.5)).counted("")
                               // position 1 + 46; after noon is the next day; reconciled 2 written as 0
                               .i32(47).text("1             ").u8(0).zeros(4).i32(45001).u8(2)
                               .currency(rawOf(400.25)).currency(rawOf(12.5)).counted("_")
                               // position 47 + 47; the entry number cut to 14 characters
                               .i32(94).text("ABCDEFGHIJKLMN").u8(0).zeros(4).i32(45002).u8(1)
                               .currency(rawOf(1)).currency(1).counted("No\xEBl");
    EXPECT_EQ(contents(QStringLiteral("book.ENT")).toHex(' '), expected.hex());
    EXPECT_EQ(book.Lines[1].LineReconciled, 2) << "the journal keeps its marks";
}

TEST_F(EditionExportTest, GroupsOfThreeLinesOrMoreGetTwoDigitNumberedFiles)
{
    Book book = newBook();
    // Groups count from 0 in the book and from 1 in file names, so index 1 becomes "02" and index
    // 9 becomes "10". Index 1 has exactly three lines, the fewest that give a file.
    book.GroupNLines[1] = {line(DebitLine, 110, 5, QString(), 0, 2), line(DebitLine, 120, 5, QString()),
                           line(CreditLine, 400, 10, QStringLiteral("Rent"), 0, 1)};
    book.GroupNLines[9] = {line(DebitLine, 1, 1, QString()), line(DebitLine, 1, 1, QString()),
                           line(DebitLine, 1, 1, QString()), line(CreditLine, 1, 3, QStringLiteral("_"))};
    book.GroupNames[9] = QStringLiteral("Payroll");
    // Kept to show at the end that the export leaves the group lines being worked on as they were.
    const std::vector<EntryLine> workingCopy = book.GroupLines;

    const EditionExportResult result = ExportForOtherEdition(book, base());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.written, (QStringList{base() + QStringLiteral(".NVX"), base() + QStringLiteral(".ENT"),
                                           base() + QStringLiteral("02.Grp"), base() + QStringLiteral("10.Grp")}));
    EXPECT_EQ(folder(), (QStringList{QStringLiteral("book.ENT"), QStringLiteral("book.NVX"),
                                     QStringLiteral("book02.Grp"), QStringLiteral("book10.Grp")}));

    // The head is 1 + 2 + 120 + 4 = 127 bytes, with the name padded by blanks and the index of the
    // last line, 2 for three lines. Each line then takes 24 bytes and its note. Unlike in the
    // entry file, a reconciled mark of 2 is written as it is.
    const Bytes group2 = Bytes()
                             .u8(0).i16(0).raw(QByteArray("Group 2").leftJustified(120, ' ')).i32(2)
                             // reconciled as held, four zeros, kind, folio, amount, note
                             .u8(2).zeros(4).u8(1).currency(rawOf(110)).currency(rawOf(5)).counted("")
                             .u8(0).zeros(4).u8(1).currency(rawOf(120)).currency(rawOf(5)).counted("")
                             .u8(1).zeros(4).u8(2).currency(rawOf(400)).currency(rawOf(10)).counted("Rent");
    EXPECT_EQ(contents(QStringLiteral("book02.Grp")).toHex(' '), group2.hex());
    const QByteArray group10 = contents(QStringLiteral("book10.Grp"));
    EXPECT_EQ(group10.mid(3, 120), QByteArray("Payroll").leftJustified(120, ' '));
    // The index of the last line is at offset 123, after the 120 characters of the name: 3 for
    // four lines.
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(group10.constData() + 123), 3);
    EXPECT_EQ(group10.size(), 127 + 4 * 24 + 1);
    EXPECT_EQ(book.GroupLines, workingCopy);
}

TEST_F(EditionExportTest, ANewBookGivesAFullHeaderTwoEntryRecordsAndNoGroupFile)
{
    int steps = 0;
    const EditionExportResult result = ExportForOtherEdition(newBook(), base(), [&steps] { ++steps; });
    ASSERT_TRUE(result.ok());
    EXPECT_GT(steps, 1) << "the wait window's bar moves while the files are written";
    // The chart starts at offset 10,000,003 and opens with a two-byte slot index, so no header
    // file can be shorter than this.
    EXPECT_GE(contents(QStringLiteral("book.NVX")).size(), 10'000'005);
    // Two records of 46 bytes, and one byte more for the one-character note that ends the entry.
    EXPECT_EQ(contents(QStringLiteral("book.ENT")).size(), 2 * 46 + 1);
    EXPECT_EQ(folder(), (QStringList{QStringLiteral("book.ENT"), QStringLiteral("book.NVX")}));
    EXPECT_TRUE(result.removed.isEmpty());
}

TEST_F(EditionExportTest, AChartOfMoreThan154SlotsIsRefusedBeforeAnythingIsWritten)
{
    // 154 and 155 are the two sides of the limit; 500 is well past it.
    const struct {
        int slotCount;
        bool exported;
    } cases[] = {{154, true}, {155, false}, {500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slotCount);
        // Older files are there beforehand, so a refused export can be seen to have neither
        // replaced nor removed them.
        put(QStringLiteral("book.NVX"), "old header");
        put(QStringLiteral("book03.Grp"), "old group");
        const EditionExportResult result = ExportForOtherEdition(bookWithSlots(c.slotCount), base());
        EXPECT_EQ(result.ok(), c.exported);
        if (c.exported) {
            EXPECT_TRUE(result.refusal.isEmpty());
            const QByteArray header = contents(QStringLiteral("book.NVX"));
            // The last element of the folio table holds the last slot's folio.
            EXPECT_EQ(qFromLittleEndian<std::int64_t>(header.constData() + 15 + 33 + 153 * 8), rawOf(253));
            // The chart begins with the index of its last slot, 153 for 154 slots.
            EXPECT_EQ(qFromLittleEndian<std::int16_t>(header.constData() + 10'000'003), 153);
        } else {
            EXPECT_EQ(result.error, 0) << "a refusal is no file error";
            EXPECT_EQ(result.refusal, QStringLiteral("The chart of accounts has %1 account slots, and the other "
                                                     "edition's files hold at most 154. Nothing was exported.")
                                          .arg(c.slotCount));
            EXPECT_EQ(contents(QStringLiteral("book.NVX")), "old header");
            EXPECT_EQ(contents(QStringLiteral("book03.Grp")), "old group");
            EXPECT_EQ(folder(), (QStringList{QStringLiteral("book.NVX"), QStringLiteral("book03.Grp")}));
        }
        // Empties the folder, so that the next case does not find the files of this one.
        for (const QString& name : folder())
            QFile::remove(file(name));
    }
}

TEST_F(EditionExportTest, OldFilesAreReplacedWholeAndStaleGroupFilesOfTheBaseRemoved)
{
    for (int g = 1; g <= 10; ++g)
        put(QStringLiteral("book%1.Grp").arg(g, 2, 10, QLatin1Char('0')), "old group");
    // Much longer than the new entry file of 93 bytes, so a file written over in place without
    // being cut would show by its size.
    put(QStringLiteral("book.ENT"), QByteArray(100000, 'x'));
    // Files of other names stay: another base, a one-digit number, other letter case.
    const QStringList others{QStringLiteral("book1.Grp"), QStringLiteral("book01.grp"), QStringLiteral("other01.Grp"),
                             QStringLiteral("book11.Grp")};
    for (const QString& name : others)
        put(name, "keep");
    Book book = newBook();
    // Group 2 has enough lines for a file, so its old file is replaced and is the one number not
    // among those removed.
    book.GroupNLines[1] = {line(DebitLine, 1, 1, QString()), line(DebitLine, 1, 1, QString()),
                           line(CreditLine, 1, 2, QStringLiteral("_"))};

    const EditionExportResult result = ExportForOtherEdition(book, base());
    ASSERT_TRUE(result.ok());
    QStringList removed;
    // The removed files are expected in the order of their group numbers.
    for (int g : {1, 3, 4, 5, 6, 7, 8, 9, 10})
        removed << EditionGroupPath(base(), g);
    EXPECT_EQ(result.removed, removed);
    EXPECT_EQ(contents(QStringLiteral("book.ENT")).size(), 2 * 46 + 1);
    // The 127 bytes of the head, three lines of 24 and a note of one character: 200 bytes in place
    // of the old text.
    EXPECT_EQ(contents(QStringLiteral("book02.Grp")).size(), 127 + 3 * 24 + 1);
    QStringList expected = others;
    expected << QStringLiteral("book.ENT") << QStringLiteral("book.NVX") << QStringLiteral("book02.Grp");
    // Both lists are sorted the same way, so the order in which the folder lists upper and lower
    // case does not matter.
    expected.sort();
    QStringList present = folder();
    present.sort();
    EXPECT_EQ(present, expected);
    for (const QString& name : others)
        EXPECT_EQ(contents(name), "keep") << name.toStdString();
}

TEST_F(EditionExportTest, ABookTheFilesCannotHoldIsRefusedWithItsReason)
{
    const auto withLine = [](EntryLine changed) {
        Book book = newBook();
        book.Lines[1] = changed;
        return book;
    };
    Book longName = newBook();
    // Texts are written after a 16-bit count, which cannot express 70000 characters.
    longName.Settings.BusinessAddress = QString(70000, QLatin1Char('a'));
    Book longGroupNote = newBook();
    // Index 4 is the fifth group. It is given no name here, so the message uses "Group 5".
    longGroupNote.GroupNLines[4] = {line(DebitLine, 1, 1, QString()), line(DebitLine, 1, 1, QString()),
                                    line(CreditLine, 1, 2, QString(70000, QLatin1Char('n')))};
    const struct {
        const char* what;
        Book book;
        QString refusal;
    } cases[] = {
        {"a note longer than its count", withLine(line(CreditLine, 1, 1, QString(70000, QLatin1Char('n')))),
         QStringLiteral("The note of journal line 2 is too long for the other edition's files. Nothing was "
                        "exported.")},
        {"a date that is no day number", withLine(line(CreditLine, 1, 1, QStringLiteral("_"), 1e12)),
         QStringLiteral("The date of journal line 2 cannot be written in the other edition's files. Nothing was "
                        "exported.")},
        {"a date that is not a number",
         withLine(line(CreditLine, 1, 1, QStringLiteral("_"), std::numeric_limits<double>::quiet_NaN())),
         QStringLiteral("The date of journal line 2 cannot be written in the other edition's files. Nothing was "
                        "exported.")},
        {"a business address longer than its count", longName,
         QStringLiteral("The business name or address is too long for the other edition's files. Nothing was "
                        "exported.")},
        {"a group note longer than its count", longGroupNote,
         QStringLiteral("A note of the entry group \"Group 5\" is too long for the other edition's files. Nothing "
                        "was exported.")},
    };
    // Each case expects an empty folder afterwards: the book is refused before a file is put in
    // place, even where the fault is in a group, whose file comes after the header and entry
    // files.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EditionExportResult result = ExportForOtherEdition(c.book, base());
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_TRUE(result.written.isEmpty());
        EXPECT_EQ(folder(), QStringList{});
    }
}

// The entry file fails after the header file was written or put in place:
// every file of the base stays as it was, old or absent, and no temporary
// file is left; on a file system without hard links (nor unnamed files) too.
TEST_F(EditionExportTest, AnEntryFileThatFailsLeavesTheHeaderFileAsItWas)
{
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "with hard links" : "without hard links");
        // Both settings change together, so the second pass has neither hard links nor unnamed
        // files to work with.
        SaveFileSeam::refuseHardLinks(!hardLinks);
        SaveFileSeam::useUnnamedFiles(hardLinks);
        anEntryFileThatFails();
    }
}

void EditionExportTest::anEntryFileThatFails()
{
    // Each row pairs the seam function that brings about a fault with the system error it reports
    // and the program's error expected for it: ENOSPC becomes ErrDiskFull and EIO becomes
    // ErrDeviceIO.
    const struct {
        const char* what;
        void (*fault)(int);
        int errnoValue;
        int error;
    } cases[] = {
        {"a full drive", SaveFileSeam::failWritesWith, ENOSPC, ErrDiskFull},
        {"a disk that fails the close", SaveFileSeam::failCloseWith, EIO, ErrDeviceIO},
        {"a disk that fails the rename", SaveFileSeam::failRenameWith, EIO, ErrDeviceIO},
    };
    for (const bool oldFiles : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (oldFiles ? " over older files" : ""));
            if (oldFiles) {
                put(QStringLiteral("book.NVX"), "old header");
                put(QStringLiteral("book.ENT"), "old entries");
            }
            // Either empty or the two older files. Comparing with it afterwards also catches a
            // temporary file left behind.
            const QStringList before = folder();
            // Lets one file through, the header, so that the fault meets the entry file.
            SaveFileSeam::spareFiles(1);
            c.fault(c.errnoValue);
            const EditionExportResult result = ExportForOtherEdition(newBook(), base());
            // The fault stays set until it is cleared, and would otherwise reach the next case.
            c.fault(0);
            SaveFileSeam::spareFiles(0);
            EXPECT_EQ(result.error, c.error);
            // The header file was already done when the fault came, yet it may not be reported as
            // written, since it was taken back.
            EXPECT_TRUE(result.written.isEmpty());
            EXPECT_EQ(folder(), before);
            if (oldFiles) {
                EXPECT_EQ(contents(QStringLiteral("book.NVX")), "old header");
                EXPECT_EQ(contents(QStringLiteral("book.ENT")), "old entries");
            }
            for (const QString& name : folder())
                QFile::remove(file(name));
        }
    }
}

// Where the folder refuses hard links the older files are kept aside until
// all the new ones are in place, and nothing of them is left after.
TEST_F(EditionExportTest, WithoutHardLinksTheOlderFilesAreReplacedAndNothingIsLeft)
{
    // The older files cannot be kept through a second link here, so this goes the other way, by
    // moving them aside. TearDown puts both settings back.
    SaveFileSeam::refuseHardLinks(true);
    SaveFileSeam::useUnnamedFiles(false);
    put(QStringLiteral("book.NVX"), "old header");
    put(QStringLiteral("book.ENT"), "old entries");
    // The new book has no fourth group, so this file has to go and not be replaced.
    put(QStringLiteral("book04.Grp"), "old group");
    const EditionExportResult result = ExportForOtherEdition(newBook(), base());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(folder(), (QStringList{QStringLiteral("book.ENT"), QStringLiteral("book.NVX")}));
    EXPECT_EQ(contents(QStringLiteral("book.ENT")).size(), 2 * 46 + 1);
    EXPECT_GE(contents(QStringLiteral("book.NVX")).size(), 10000005);
}

TEST_F(EditionExportTest, AFileThatCannotBeWrittenEndsTheExportAndIsReported)
{
    // A folder of that name cannot be replaced by a file, so the export fails at the entry file,
    // after the header.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("book.ENT")));
    put(QStringLiteral("book07.Grp"), "old group");
    Book book = newBook();
    // This group would give book01.Grp, whose absence below shows that no group file was left in
    // place.
    book.GroupNLines[0] = {line(DebitLine, 1, 1, QString()), line(DebitLine, 1, 1, QString()),
                           line(CreditLine, 1, 2, QStringLiteral("_"))};

    const EditionExportResult result = ExportForOtherEdition(book, base());
    EXPECT_EQ(result.error, ErrPathFileAccess);
    EXPECT_TRUE(result.refusal.isEmpty());
    // The files go together or not at all: no header file without its
    // entry file, no group file written, none removed.
    EXPECT_TRUE(result.written.isEmpty());
    // The folder book.ENT is not in this list, which holds files only. The stale group file is
    // still there because the set was not completed.
    EXPECT_EQ(folder(), QStringList{QStringLiteral("book07.Grp")});
    // A missing folder is reported with an error of its own, different from a name that cannot be
    // written.
    EXPECT_EQ(ExportForOtherEdition(book, file(QStringLiteral("missing/book"))).error, ErrPathNotFound);
}

namespace {

// Kills the program just before the rename of the save `renames` saves on
// (0: the next one).
std::function<void()> killBeforeRename(int renames)
{
    if (renames == 0)
        return [] { ::raise(SIGKILL); };
    // The hook lets this rename go ahead and sets the next hook with a count one lower. With 2,
    // two renames are done and the program is killed before the third.
    return [renames] { SaveFileSeam::beforeRename(killBeforeRename(renames - 1)); };
}

} // namespace

// The program killed at any point between the renames of the set: the next
// save into the folder finds the set's record and completes it before it
// clears anything, so the set is the old one or the new one whole, with
// nothing of the export left beside it; the older file kept through a hard
// link is never removed while the set still needs it.
TEST_F(EditionExportTest, AnExportKilledBetweenItsRenamesLeavesTheSetAllOldOrAllNew)
{
    Book book = newBook();
    book.GroupNLines[1] = {line(DebitLine, 1, 1, QString()), line(DebitLine, 1, 1, QString()),
                           line(CreditLine, 1, 2, QStringLiteral("_"))};
    // An undisturbed export into another folder gives the exact bytes that a completed set must
    // have.
    QTemporaryDir fresh;
    ASSERT_TRUE(ExportForOtherEdition(book, QDir(fresh.path()).filePath(QStringLiteral("book"))).ok());
    const QStringList names{QStringLiteral("book.NVX"), QStringLiteral("book.ENT"), QStringLiteral("book02.Grp"),
                            QStringLiteral("book04.Grp")};
    // In the order of the names above, so that the sets can be compared as whole lists.
    QList<QByteArray> oldSet{"old header", "old entries", "old group 2", "old group 4"};
    QList<QByteArray> newSet;
    for (const QString& name : names) {
        QFile f(QDir(fresh.path()).filePath(name));
        newSet << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>"));
    }
    ASSERT_EQ(newSet.last(), "<missing>"); // the group that is no more goes

    for (const bool hardLinks : {true, false}) {
        // The set has three new files, header, entries and group 2, and so three points just
        // before a rename.
        for (int killAt = 0; killAt < 3; ++killAt) {
            SCOPED_TRACE(std::string(hardLinks ? "with" : "without") + " hard links, killed before rename "
                         + std::to_string(killAt + 1));
            for (const QString& name : folder())
                QFile::remove(file(name));
            for (qsizetype i = 0; i < names.size(); ++i)
                put(names[i], oldSet[i]);
            // The kill and the seam settings belong to the child process alone. The parent keeps
            // the normal settings for the save that follows.
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SaveFileSeam::refuseHardLinks(!hardLinks);
                SaveFileSeam::useUnnamedFiles(hardLinks);
                SaveFileSeam::beforeRename(killBeforeRename(killAt));
                ExportForOtherEdition(book, base());
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // A child that gets to the end of its export exits normally and fails here, so a hook
            // that never ran cannot pass as a kill.
            ASSERT_TRUE(WIFSIGNALED(status)) << "the export was killed";

            // The next save into the folder.
            ASSERT_EQ(WriteWholeFile(file(QStringLiteral("other.txt")), "other"), 0);

            QList<QByteArray> set;
            for (const QString& name : names)
                set << contents(name);
            // The lists are compared as wholes, so a mixture of old and new files matches neither.
            // The message is cut to 200 characters because the header alone has ten million bytes.
            EXPECT_TRUE(set == oldSet || set == newSet) << set.join(" | ").left(200).toStdString();
            QStringList expected = {QStringLiteral("book.ENT"), QStringLiteral("book.NVX"), QStringLiteral("book02.Grp"),
                                    QStringLiteral("other.txt")};
            // The old group 4 file belongs to the old set only. Place 3 puts it before other.txt,
            // in the sorted order that folder() gives.
            if (set == oldSet)
                expected.insert(3, QStringLiteral("book04.Grp"));
            EXPECT_EQ(folder(), expected);
        }
    }
}
