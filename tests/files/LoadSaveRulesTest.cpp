/*
 * Checks the rules behind the file dialog without opening one: matching, cleaning and completing
 * names, choosing captions, joining paths and building the drive list. The functions get plain
 * strings or VolumeInfo values, so the paths in the tables need not exist on the machine. There is
 * no fixture and no shared state, and the tests may run in any order. Most tables run through a
 * loop of EXPECT checks that stream the row's input, so one failing row is named and the rest
 * still run.
 */
#include "files/LoadSaveDrives.h"
#include "files/LoadSaveRules.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(LoadSaveRulesTest, PatternsMatchFileNamesWithWildcardsAndWithoutCase)
{
    // A pattern must cover the whole name, which is why "book.acc.bak" fails "*.acc". The dot is
    // an ordinary character: "*.*" refuses "noext". An empty pattern matches no file, while "*"
    // matches even the empty name.
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"book.acc", "*.acc", true},
        {"BOOK.ACC", "*.acc", true},     // types are written either way
        {"book.acc.bak", "*.acc", false},
        {"book.acc", "*.NVX", false},
        {"export.nvx", "*.NVX", true},
        {".acc", "*.acc", true},
        {"bookacc", "*.acc", false},
        {"b1.acc", "b?.acc", true},
        {"b12.acc", "b?.acc", false},
        {"a.b.c", "*.*", true},
        {"noext", "*.*", false},
        {"anything", "*", true},
        {"", "*", true},
        {"", "*.acc", false},
        {"report.csv", "*.acc;*.csv", true},  // several patterns
        {"report.csv", "*.acc; *.csv", true},
        {"report.txt", "*.acc;*.csv", false},
        {"book.acc", "", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false}, // back-tracking stays bounded
        {"Übersicht.acc", "übersicht.*", true},
    };
    for (const auto& c : cases) {
        // The tables hold UTF-8 text; reading them as Latin-1 would break the row with the umlaut,
        // which also checks case folding beyond ASCII.
        EXPECT_EQ(MatchesFilePattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
            << c.name << " against " << c.pattern;
    }
}

TEST(LoadSaveRulesTest, TheNineForbiddenCharactersAreTheOnlyOnesRemoved)
{
    for (QChar c : QStringLiteral("*\"/:<>?\\|"))
        EXPECT_TRUE(IsForbiddenNameChar(c)) << QString(c).toStdString();
    // Dots, blanks, brackets and accented letters must stay, or names that are valid on disk could
    // not be typed.
    for (QChar c : QStringLiteral("aZ09 .-_~'()[]{}!@#$%^&+=,;é"))
        EXPECT_FALSE(IsForbiddenNameChar(c)) << QString(c).toStdString();

    // Characters are dropped, not replaced, and dots stay: "../up.acc" becomes "..up.acc".
    // Cleaning can therefore still leave "." or "..", which IsAnswerableName has to refuse.
    const struct {
        const char* text;
        const char* clean;
    } cases[] = {
        {"book.acc", "book.acc"},
        {"/etc/passwd", "etcpasswd"},
        {"../up.acc", "..up.acc"},
        {"C:\\Books\\old.acc", "CBooksold.acc"},
        {"a*b?c\"d<e>f|g", "abcdefg"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutForbiddenNameChars(QString::fromUtf8(c.text)), QString::fromUtf8(c.clean)) << c.text;
}

TEST(LoadSaveRulesTest, OnlyARealFileNameIsAnAnswer)
{
    // Only the empty name and the two folder names "." and ".." are refused here. ".csv" passes
    // this rule and is caught by HasEmptyBase instead.
    EXPECT_TRUE(IsAnswerableName(QStringLiteral("book.acc")));
    EXPECT_TRUE(IsAnswerableName(QStringLiteral(".csv")));
    EXPECT_TRUE(IsAnswerableName(QStringLiteral("...")));
    EXPECT_FALSE(IsAnswerableName(QString()));
    EXPECT_FALSE(IsAnswerableName(QStringLiteral(".")));
    EXPECT_FALSE(IsAnswerableName(QStringLiteral("..")));
}

TEST(LoadSaveRulesTest, APatternGivesItsLastThreeCharactersAsTheType)
{
    // The result has three characters whatever the pattern's length. Shorter patterns are padded
    // with blanks on the right, so "*" gives "*" and two blanks; longer types lose their start, so
    // "*.html" gives "tml".
    const struct {
        const char* pattern;
        const char* type;
    } cases[] = {
        {"*.acc", "acc"}, {"*.csv", "csv"}, {"*.NVX", "NVX"}, {"*.htm", "htm"},
        {"*.c", "*.c"},   {".c", ".c "},     {"*", "*  "},       {"", "   "},       {"*.html", "tml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveTypeOfPattern(QString::fromUtf8(c.pattern)), QString::fromUtf8(c.type)) << c.pattern;
}

TEST(LoadSaveRulesTest, TheCaptionFollowsTheFiveKnownTypesExactly)
{
    // An unknown type must give back this caption unchanged, so it is a text that none of the
    // known types produces.
    const QString current = QStringLiteral("Export Report...");
    // The comparison is exact in case and length: "NVX" has a caption, "nvx" has none, and "acc"
    // with a trailing blank is not "acc".
    const struct {
        const char* type;
        const char* caption;
    } cases[] = {
        {"acc", "Save Account As..."},
        {"csv", "Save CSV As..."},
        {"xls", "Save Excel 2.1 As..."},
        {"txt", "Save Account Text As..."},
        {"NVX", "Export to Norvale XR..."},
        {"nvx", "Export Report..."}, // compared with case
        {"ACC", "Export Report..."},
        {"rtf", "Export Report..."},
        {"acc ", "Export Report..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionForSaveType(QString::fromUtf8(c.type), current), QString::fromUtf8(c.caption)) << c.type;
}

// The written name is the typed one: only an extension of the program's
// own file types gives way to the chosen type.
TEST(LoadSaveRulesTest, CompletingANameReplacesItsOwnTypeAndKeepsAnyOtherText)
{
    // Whether the text after the last dot is replaced depends on its being one of the known types.
    // "book.txt" becomes "book.NVX", but 2024 is no type, so "Q1.2024" gets a second extension.
    // "book." already ends in a dot and gets no further one.
    const struct {
        const char* name;
        const char* type;
        const char* completed;
    } cases[] = {
        {"book.acc", "txt", "book.txt"},
        {"book.ACC", "acc", "book.acc"},
        {"book", "csv", "book.csv"},
        {"", "csv", ""}, // no name, nothing to complete
        {"my.book.acc", "xls", "my.book.xls"},
        {".hidden", "acc", ".hidden.acc"},
        {"book.acc", "c  ", "book.c"}, // padding of a short type is left off
        {"book.txt", "NVX", "book.NVX"},
        {"report.htm", "rtf", "report.rtf"},
        {"Q1.2024", "csv", "Q1.2024.csv"},
        {"notes.pdf", "txt", "notes.pdf.txt"},
        {"book.", "acc", "book.acc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompleteFileName(QString::fromUtf8(c.name), QString::fromUtf8(c.type)), QString::fromUtf8(c.completed))
            << c.name << " + " << c.type;
    }
}

TEST(LoadSaveRulesTest, ANameWithNothingBeforeItsLastDotHasNoBase)
{
    // What stands before the last dot counts as nothing when it is only dots or blanks: "..csv"
    // leaves "." and " .acc" leaves a blank. A name without a dot, the empty one included, is not
    // reported.
    const struct {
        const char* name;
        bool empty;
    } cases[] = {
        {".csv", true},      {".htmNAME", true}, {"..csv", true},  {" .acc", true},
        {"book", false},     {"book.csv", false}, {".hidden.acc", false}, {"a.", false},
        {"", false},         {"csv", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasEmptyBase(QString::fromUtf8(c.name)), c.empty) << c.name;
}

TEST(LoadSaveRulesTest, TypeEntriesArePatternsInOrderWithoutBlanksOrRepeats)
{
    // A bare type gets the "*." prefix, a ready pattern stays as it is, and blanks around an entry
    // are trimmed.
    EXPECT_EQ(FileTypeEntries({QStringLiteral("acc"), QStringLiteral("*.csv"), QStringLiteral(" txt ")}),
              QStringList({QStringLiteral("*.acc"), QStringLiteral("*.csv"), QStringLiteral("*.txt")}));
    // Repeats are found after the prefix is added: "xls" turns into "*.xls", which is already
    // there, and the first one keeps its place.
    EXPECT_EQ(FileTypeEntries({QStringLiteral("*.xls"), QString(), QStringLiteral("xls"), QStringLiteral("NVX")}),
              QStringList({QStringLiteral("*.xls"), QStringLiteral("*.NVX")}));
    EXPECT_EQ(FileTypeEntries({QStringLiteral("*.*")}), QStringList({QStringLiteral("*.*")}));
    EXPECT_TRUE(FileTypeEntries({}).isEmpty());
}

TEST(LoadSaveRulesTest, NamesJoinFoldersByThePlatformsRules)
{
    // Exactly one separator stands between folder and name, whether or not the folder ends in one;
    // the root is the case where doubling would show.
    EXPECT_EQ(JoinFolderAndName(QStringLiteral("/home/ann/books"), QStringLiteral("a.acc")),
              QStringLiteral("/home/ann/books/a.acc"));
    EXPECT_EQ(JoinFolderAndName(QStringLiteral("/home/ann/books/"), QStringLiteral("a.acc")),
              QStringLiteral("/home/ann/books/a.acc"));
    EXPECT_EQ(JoinFolderAndName(QStringLiteral("/"), QStringLiteral("a.acc")), QStringLiteral("/a.acc"));
    // An absolute name wins over the folder.
    EXPECT_EQ(JoinFolderAndName(QStringLiteral("/home/ann"), QStringLiteral("/tmp/a.acc")), QStringLiteral("/tmp/a.acc"));

    // Both kinds of slash end a folder part, also on a platform that uses just one of them. A path
    // that ends in a slash has no file name and gives an empty string.
    EXPECT_EQ(BareFileName(QStringLiteral("/home/ann/book.acc")), QStringLiteral("book.acc"));
    EXPECT_EQ(BareFileName(QStringLiteral("C:\\Books\\book.acc")), QStringLiteral("book.acc"));
    EXPECT_EQ(BareFileName(QStringLiteral("book.acc")), QStringLiteral("book.acc"));
    EXPECT_EQ(BareFileName(QStringLiteral("/home/ann/")), QString());
}

TEST(LoadSaveDrivesTest, OnlyRealReadyVolumesOfTheUserAreListed)
{
    // The helper fixes the fifth member at true and lets the caller vary just the last one. The
    // row for /mnt/bad needs false in the fifth, so it builds its VolumeInfo directly.
    const auto volume = [](const char* root, const char* type, const char* device, bool ready = true) {
        return VolumeInfo{QString::fromUtf8(root), QString(), QString::fromUtf8(type), QString::fromUtf8(device), true,
                          ready};
    };
    // The file system type alone does not decide: vfat is listed at /media/ann/STICK but not at
    // /boot/efi. Network volumes count although their device is no /dev path.
    const struct {
        VolumeInfo volume;
        bool listed;
    } cases[] = {
        {volume("/media/ann/STICK", "vfat", "/dev/sdb1"), true},
        {volume("/mnt/data", "ext4", "/dev/nvme0n1p3"), true},
        {volume("/mnt/share", "nfs4", "server:/export"), true},
        {volume("/mnt/office", "cifs", "//server/office"), true},
        {volume("/media/ann/CDROM", "iso9660", "/dev/sr0", false), false}, // no disk
        {volume("/boot/efi", "vfat", "/dev/sda1"), false},
        {volume("/snap/core/123", "squashfs", "/dev/loop3"), false},
        {volume("/run/user/1000", "tmpfs", "tmpfs"), false},
        {volume("/proc", "proc", "proc"), false},
        {volume("/dev/shm", "tmpfs", "tmpfs"), false},
        {volume("/sys/fs/cgroup", "cgroup2", "cgroup2"), false},
        {volume("/var/lib/docker/overlay2/x/merged", "overlay", "overlay"), false},
        {volume("/", "ext4", "/dev/sda2"), true},
        {VolumeInfo{QStringLiteral("/mnt/bad"), {}, QStringLiteral("ext4"), QStringLiteral("/dev/sdc1"), false, true},
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUserVolume(c.volume), c.listed) << c.volume.rootPath.toStdString();
}

TEST(LoadSaveDrivesTest, TheDriveListStartsWithTheRootAndHomeAndListsEachRootOnce)
{
    // Given out of order, with a trailing slash on one root and a /proc entry that must fall out,
    // so that sorting, cleaning and filtering are all needed to reach the expected list.
    const QList<VolumeInfo> volumes = {
        {QStringLiteral("/mnt/zeta"), QString(), QStringLiteral("ext4"), QStringLiteral("/dev/sdc1"), true, true},
        {QStringLiteral("/"), QString(), QStringLiteral("ext4"), QStringLiteral("/dev/sda2"), true, true},
        {QStringLiteral("/media/ann/STICK/"), QStringLiteral("STICK"), QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"),
         true, true},
        {QStringLiteral("/proc"), QString(), QStringLiteral("proc"), QStringLiteral("proc"), true, true},
    };
    // The home folder is listed though no volume has it as its root. A volume with a name shows
    // the name and then its path in brackets; one without shows the path alone.
    const QList<DriveEntry> expected = {
        {QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("/home/ann"), QStringLiteral("/home/ann")},
        {QStringLiteral("/media/ann/STICK"), QStringLiteral("STICK (/media/ann/STICK)")},
        {QStringLiteral("/mnt/zeta"), QStringLiteral("/mnt/zeta")},
    };
    // The trailing slash of the home folder has to go as well, or the entry would not equal the
    // path written without it.
    EXPECT_EQ(BuildDriveList(QStringLiteral("/home/ann/"), volumes), expected);
    // A user whose home is the root has the root once.
    EXPECT_EQ(BuildDriveList(QStringLiteral("/"), {}), (QList<DriveEntry>{{QStringLiteral("/"), QStringLiteral("/")}}));
}

TEST(LoadSaveDrivesTest, APathLiesOnTheLongestRootThatHoldsIt)
{
    // The second members stay empty because the answer is a root path, not a label.
    const QList<DriveEntry> drives = {
        {QStringLiteral("/"), {}},
        {QStringLiteral("/home/ann"), {}},
        {QStringLiteral("/home/ann/net"), {}},
    };
    // Paths are cleaned before they are compared: "/home/ann/books/../net" is "/home/ann/net" and
    // so lies on the deepest root. An empty or relative path lies on no drive, not even on the
    // root.
    const struct {
        const char* path;
        const char* drive;
    } cases[] = {
        {"/", "/"},
        {"/etc", "/"},
        {"/home", "/"},
        {"/home/ann", "/home/ann"},
        {"/home/ann/books", "/home/ann"},
        {"/home/anna", "/"}, // a prefix of letters is not a parent folder
        {"/home/ann/net/shared", "/home/ann/net"},
        {"/home/ann/books/../net", "/home/ann/net"},
        {"", ""},
        {"relative/path", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriveOfPath(drives, QString::fromUtf8(c.path)), QString::fromUtf8(c.drive)) << c.path;
}
