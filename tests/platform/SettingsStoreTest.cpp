/*
 * Exercises saving and reading settings by application, section and key against a throwaway INI
 * file instead of the user's own store. The fixture points SettingsSeam at a file in a fresh
 * folder before each test and back at the user store afterwards. That choice of store is shared
 * state which GetSetting and SaveSetting pick up without being told, so a test that switches files
 * changes where every later call goes.
 */
#include "platform/SettingsStore.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keeps the store in an INI file of a fresh folder for one test.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        SettingsSeam::useIniFile(folder.filePath(QStringLiteral("settings.ini")));
    }
    // Runs even when an assertion ended the test early, so later tests in the process do not go on
    // using a file whose folder is deleted with the fixture.
    void TearDown() override { SettingsSeam::useUserStore(); }

    QTemporaryDir folder;
};

const QString App = QStringLiteral("NV");
const QString Section = QStringLiteral("Settings");

} // namespace

TEST_F(SettingsStoreTest, MissingKeyGivesTheDefault)
{
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Width"), QStringLiteral("9000")), QStringLiteral("9000"));
    // QString compares a null and an empty text as equal, so this accepts either.
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Width")), QString());
}

TEST_F(SettingsStoreTest, StoredTextsComeBackUnchanged)
{
    // Texts that an INI file can easily spoil: separators, a leading marker sign, outer blanks, a
    // line break and characters beyond Latin-1.
    const QString values[] = {
        QStringLiteral("12345.5"),
        QString(), // stored, so no longer the default
        QStringLiteral("a,b"),
        QStringLiteral("@Variant(x)"),
        QStringLiteral(" spaced "),
        QStringLiteral("line 1\nline 2"),
        QStringLiteral("Caf\u00E9 \u20AC \u4E2D"),
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        SaveSetting(App, Section, QStringLiteral("Key"), value);
        // The default is not empty, so an empty text that was lost rather than stored would come
        // back as "default" and fail.
        EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Key"), QStringLiteral("default")), value);
    }
}

TEST_F(SettingsStoreTest, ApplicationsSectionsAndKeysAreKeptApart)
{
    // Each of the four places differs from the first in just one part and gets its own number, so
    // two that shared storage would show the later value.
    SaveSetting(App, Section, QStringLiteral("Width"), QStringLiteral("1"));
    SaveSetting(App, Section, QStringLiteral("Height"), QStringLiteral("2"));
    SaveSetting(App, QStringLiteral("Other"), QStringLiteral("Width"), QStringLiteral("3"));
    SaveSetting(QStringLiteral("XX"), Section, QStringLiteral("Width"), QStringLiteral("4"));
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Width")), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Height")), QStringLiteral("2"));
    EXPECT_EQ(GetSetting(App, QStringLiteral("Other"), QStringLiteral("Width")), QStringLiteral("3"));
    EXPECT_EQ(GetSetting(QStringLiteral("XX"), Section, QStringLiteral("Width")), QStringLiteral("4"));
}

TEST_F(SettingsStoreTest, EachStoreIsItsOwnFile)
{
    SaveSetting(App, Section, QStringLiteral("Width"), QStringLiteral("1"));
    SettingsSeam::useIniFile(folder.filePath(QStringLiteral("other.ini")));
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Width"), QStringLiteral("none")), QStringLiteral("none"));
    SettingsSeam::useIniFile(folder.filePath(QStringLiteral("settings.ini")));
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Width")), QStringLiteral("1"));
}

// A lock that cannot be had (a folder in its place) leaves the store as it
// was, and says so, after a short try rather than a wait without end.
TEST_F(SettingsStoreTest, AStoreWhoseLockCannotBeHadChangesNothingAndSaysSo)
{
    ASSERT_TRUE(SaveSetting(App, Section, QStringLiteral("Width"), QStringLiteral("1")));
    // The lock's name is the store file's name with ".lock" added; a folder of that name keeps a
    // lock file from being created there.
    const QString lock = SettingsSeam::storeFile(App) + QStringLiteral(".lock");
    ASSERT_TRUE(QDir().mkdir(lock));
    // Both settings go in one call, and neither may be stored when it fails: Width stays 1 and
    // Height stays missing.
    EXPECT_FALSE(SaveSettings(App, Section, {{QStringLiteral("Width"), QStringLiteral("2")},
                                             {QStringLiteral("Height"), QStringLiteral("3")}}));
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Width")), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Height"), QStringLiteral("none")), QStringLiteral("none"));
    // With the folder gone the same call must succeed, so a failed try may leave nothing behind
    // that blocks the next.
    ASSERT_TRUE(QDir().rmdir(lock));
    EXPECT_TRUE(SaveSettings(App, Section, {{QStringLiteral("Width"), QStringLiteral("2")},
                                            {QStringLiteral("Height"), QStringLiteral("3")}}));
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Width")), QStringLiteral("2"));
    EXPECT_EQ(GetSetting(App, Section, QStringLiteral("Height")), QStringLiteral("3"));
}
