// The mouse wheel over the entry's boxes scrolls, it never changes what
// they hold: a notch over the first debit row's account name, amount and
// folio, each saved at once, leaves the journal as it was.

#include "EndToEndTest.h"

#include "Waits.h"
#include "WindowPlaces.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The file as the system holds it: a save writes a new file and renames it
// over the old, so it changes even when its bytes stay the same.
struct FileStamp {
    ino_t inode = 0;
    timespec modified{};
    bool operator==(const FileStamp& o) const
    {
        return inode == o.inode && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileStamp StampOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_ino, info.st_mtim};
}

// The first row of three boxes level with each other: the first debit
// row's folio, account name and amount, left to right.
std::vector<QRect> FirstDebitRow(const QImage& window)
{
    const std::vector<QRect> areas = WhiteAreas(window);
    for (const QRect& first : areas) {
        std::vector<QRect> row;
        for (const QRect& area : areas)
            if (area.height() < 40 && std::abs(area.center().y() - first.center().y()) <= 3)
                row.push_back(area);
        if (row.size() == 3) {
            std::sort(row.begin(), row.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
            return row;
        }
    }
    return {};
}

} // namespace

TEST_F(EndToEnd, AWheelNotchOverAnEntryBoxThenSaveLeavesTheJournalAsItWas)
{
    const QString window = startOnStartingBook();
    ASSERT_FALSE(window.isEmpty());
    const std::optional<Book> atStart = ReadBookFile(pathOf(BookName));
    ASSERT_TRUE(atStart.has_value());

    std::vector<QRect> row;
    ASSERT_TRUE(WaitUntil([&] {
        row = FirstDebitRow(WindowPicture(window));
        return !row.empty();
    })) << "the first debit row did not show";
    const struct {
        const char* name;
        QRect box;
    } boxes[] = {{"account name", row[1]}, {"amount", row[2]}, {"folio", row[0]}};

    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        const FileStamp before = StampOf(pathOf(BookName));
        const QPoint at = ClickPointOf(box.box);
        x.wheel(window, at.x(), at.y(), 1);
        x.key(QStringLiteral("ctrl+s"));
        ASSERT_TRUE(WaitUntil([&] { return !(StampOf(pathOf(BookName)) == before); })) << "the book was not saved";
        ASSERT_TRUE(x.waitForNoWindow(WaitWindowTitle));
        ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
        const std::optional<Book> saved = ReadBookFile(pathOf(BookName));
        ASSERT_TRUE(saved.has_value());
        ASSERT_EQ(saved->LastLine, atStart->LastLine);
        for (std::int32_t k = 0; k <= saved->LastLine; ++k) {
            EXPECT_EQ(saved->Lines[std::size_t(k)], atStart->Lines[std::size_t(k)]) << "line " << k;
            EXPECT_EQ(saved->LineId[std::size_t(k)], atStart->LineId[std::size_t(k)]) << "line " << k;
        }
    }
}
