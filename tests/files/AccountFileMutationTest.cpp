// Damaged files: every mutation of a small valid file of each version either
// reads into a book that saves and reads back equal, or is refused with a
// reason. Under the sanitizers this also shows that no mutation reads out of
// bounds or allocates for a count the bytes cannot hold.

#include "AccountFileBookDiff.h"
#include "AccountFileBuilder.h"
#include "AccountFileSampleBooks.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>
#include <random>

namespace {

constexpr DateValue Today = 46000;

QByteArray smallCurrentFile()
{
    Book book = MinimalBook();
    book.Settings.BusinessName = QStringLiteral("Shop");
    book.Settings.FilePassword = QStringLiteral("ab");
    book.Settings.AdminPassword = QString();
    book.AccountList = {QStringLiteral("Bank"), QStringLiteral("Sales")};
    book.AccName[1] = QStringLiteral("Bank");
    book.AccFolio[1] = Currency::fromInt(100);
    book.AccAddress[1] = QStringLiteral("1 Road\r\nTown");
    book.GroupNames[0] = QStringLiteral("Wages");
    book.GroupNLines[0] = GroupTemplate();
    book.GroupNLines[1] = {EntryLine{0, DebitLine, Currency::fromInt(100), {}, QStringLiteral("g"), 0}};
    book.resizeJournal(3);
    for (std::int32_t i = 0; i <= 3; ++i) {
        book.LineId[i] = QString::number(1 + i / 2);
        book.Lines[i] = {45000.0 + i, std::uint8_t(1 + i % 2), Currency::fromInt(100), Currency::fromInt(i),
                         i % 2 ? QStringLiteral("note") : QString(), std::uint8_t(i % 2)};
    }
    return WriteAccountFile(book, QStringLiteral("Norvale V7.5 : a.acc")).bytes;
}

QByteArray smallVersion6File()
{
    AccountFileParts parts;
    parts.formatVersion = 60000;
    parts.listItems = {TaggedTextBytes(QStringLiteral("Cash"))};
    parts.groups[2] = GroupTemplate();
    AddEntry(parts, QStringLiteral("1"), 45000, Currency::fromInt(1), Currency::fromInt(2), Currency::fromInt(5),
             QStringLiteral("_"));
    return BuildAccountFile(parts);
}

QByteArray smallVersion5File()
{
    AccountFileParts parts = AccountFileParts::version5();
    const OldEntryLine old = MakeOldLine(Currency::fromInt(1), Currency::fromInt(2), 3, QStringLiteral("old"));
    parts.oldGroups[0] = {old, old};
    parts.oldJournal = {{QStringLiteral("1"), old}, {QStringLiteral("2"), old}};
    return BuildAccountFile(parts);
}

struct Tally {
    int read = 0;
    int refused = 0;
};

// Checks one mutated file; false (with a failure reported) when the outcome is unsound.
bool checkOutcome(const QByteArray& file, const char* mutation, qsizetype offset, Tally& tally)
{
    const AccountFileResult first = ReadAccountFile(file, Today);
    if (!first.ok()) {
        ++tally.refused;
        EXPECT_FALSE(first.error.isEmpty()) << mutation << " at " << offset;
        return !first.error.isEmpty();
    }
    ++tally.read;
    const AccountFileWriteResult saved = WriteAccountFile(*first.book, QString());
    EXPECT_TRUE(saved.ok()) << mutation << " at " << offset << ": " << saved.error.toStdString();
    const AccountFileResult second = ReadAccountFile(saved.bytes, Today);
    EXPECT_TRUE(second.ok()) << mutation << " at " << offset << ": " << second.error.toStdString();
    if (!saved.ok() || !second.ok())
        return false;
    const QString difference = BookDifference(*first.book, *second.book);
    EXPECT_EQ(difference, QString()) << mutation << " at " << offset;
    EXPECT_EQ(WriteAccountFile(*second.book, QString()).bytes, saved.bytes) << mutation << " at " << offset;
    return difference.isEmpty();
}

// Inside the space padding of the fixed texts every offset behaves alike;
// a sample of them is enough and keeps the test fast under the sanitizers.
bool worthMutating(const QByteArray& valid, qsizetype at)
{
    const bool padding = at > 0 && at + 1 < valid.size() && valid[at - 1] == ' ' && valid[at] == ' '
        && valid[at + 1] == ' ';
    return !padding || at % 16 == 0;
}

void mutateEverywhere(const QByteArray& valid)
{
    ASSERT_TRUE(ReadAccountFile(valid, Today).ok());
    std::mt19937 random(7);
    Tally tally;
    using Mutation = std::function<QByteArray(QByteArray, qsizetype)>;
    auto overwrite = [](QByteArray bytes, qsizetype at, std::initializer_list<std::uint8_t> with) {
        for (std::uint8_t b : with) {
            if (at < bytes.size())
                bytes[at++] = char(b);
        }
        return bytes;
    };
    const std::pair<const char*, Mutation> mutations[] = {
        {"cut", [](QByteArray b, qsizetype at) { return b.left(at); }},
        {"flip",
         [&](QByteArray b, qsizetype at) {
             b[at] = char(b[at] ^ char(1 + random() % 255));
             return b;
         }},
        {"16-bit 32767", [&](QByteArray b, qsizetype at) { return overwrite(b, at, {0xFF, 0x7F}); }},
        {"16-bit 65535", [&](QByteArray b, qsizetype at) { return overwrite(b, at, {0xFF, 0xFF}); }},
        {"32-bit max", [&](QByteArray b, qsizetype at) { return overwrite(b, at, {0xFF, 0xFF, 0xFF, 0x7F}); }},
        {"one more", [&](QByteArray b, qsizetype at) { // a count or length one higher
             b[at] = char(b[at] + 1);
             return b;
         }},
    };
    for (const auto& [name, mutate] : mutations) {
        for (qsizetype at = 0; at < valid.size(); ++at) {
            if (!worthMutating(valid, at))
                continue;
            if (!checkOutcome(mutate(valid, at), name, at, tally))
                return; // the first unsound outcome is enough to read
        }
    }
    EXPECT_GT(tally.read, 0);
    EXPECT_GT(tally.refused, 0);
}

} // namespace

TEST(AccountFileMutation, CurrentLayoutFilesReadSoundlyOrAreRefused)
{
    mutateEverywhere(smallCurrentFile());
}

TEST(AccountFileMutation, Version6FilesReadSoundlyOrAreRefused)
{
    mutateEverywhere(smallVersion6File());
}

TEST(AccountFileMutation, Version5FilesReadSoundlyOrAreRefused)
{
    mutateEverywhere(smallVersion5File());
}
