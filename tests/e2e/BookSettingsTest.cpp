// The book settings as a user sets them: File Configurations behind the
// administrator password, every kind of setting changed from the keyboard,
// the book saved, and opened again behind its new file password, with the
// new administrator password guarding the settings.

#include "EndToEndTest.h"

namespace {

const QString SettingsTitle = QStringLiteral("^Account File Setting\\.\\.\\.$");
const QString PasswordTitle = QStringLiteral("^Password Required$");

// Settings > File Configurations...: the menu bar's first title is clicked
// and the keys walk to the fourth menu, whose first item is then active.
bool OpenFileConfigurations(const Xdo& x, const QString& window)
{
    if (!ClickMenuTitle(x, window, 0))
        return false;
    x.key(QStringLiteral("Right Right Right Down Return"));
    return true;
}

} // namespace

TEST_F(EndToEnd, FileConfigurationsSetsTheBookSettingsThatTheSavedFileKeeps)
{
    Book book = StartingBook();
    book.Settings.AdminPassword = QStringLiteral("boss");
    writeBook(BookName, book);
    const QString window = startProgram(BookName);
    ASSERT_FALSE(window.isEmpty());
    const QByteArray before = bytesOf(BookName);

    ASSERT_TRUE(OpenFileConfigurations(x, window)) << "no File menu shows";
    ASSERT_FALSE(x.waitForActiveWindow(PasswordTitle).isEmpty()) << "the administrator password was not asked";
    x.type(QStringLiteral("boss"));
    ASSERT_FALSE(x.waitForActiveWindow(SettingsTitle).isEmpty()) << "the settings window did not open";

    // The focus starts in the business name; Tab walks the controls in turn.
    x.type(QStringLiteral("Harbour Books"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("1 Quay Street"));
    x.key(QStringLiteral("Return"));
    x.type(QStringLiteral("Port Town"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("door")); // the file password
    x.key(QStringLiteral("Tab ctrl+a"));
    x.type(QStringLiteral("chief")); // the administrator password
    x.key(QStringLiteral("Tab space")); // no tracking numbers
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("9"));                      // the date styles take no typing ...
    x.key(QStringLiteral("Down Down Down Down"));     // ... but the arrows: style 2 -> 6
    x.key(QStringLiteral("Tab Down"));                // the next font face
    x.key(QStringLiteral("Tab Tab Down"));            // past the scripts to the journals' decimals: 2 -> 3
    x.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(x.waitForNoWindow(SettingsTitle));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    const AccountFileSettings& s = saved->Settings;
    EXPECT_EQ(s.BusinessName.text(), QStringLiteral("Harbour Books"));
    EXPECT_EQ(s.BusinessAddress.text(), QStringLiteral("1 Quay Street\r\nPort Town"));
    EXPECT_EQ(s.FilePassword.text(), QStringLiteral("door"));
    EXPECT_EQ(s.AdminPassword.text(), QStringLiteral("chief"));
    EXPECT_EQ(s.AutoIncrementId, 0);
    EXPECT_EQ(s.DateStyleIndex, 6);
    EXPECT_EQ(s.JournalDecimals, 3);
    EXPECT_NE(s.AppFontName.text(), book.Settings.AppFontName.text()) << "no other font was chosen";
    EXPECT_EQ(saved->Lines[0].LineDate, book.Lines[0].LineDate) << "a date was rewritten";

    // Opened again: the file password first, then the new administrator password.
    x.key(QStringLiteral("ctrl+o"));
    const QString dialog = x.waitForActiveWindow(QStringLiteral("^Open Project\\.\\.\\.$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
    ASSERT_TRUE(DoubleClickFirstFile(x, dialog)) << "the file list shows no file"; // book.acc
    ASSERT_FALSE(x.waitForActiveWindow(PasswordTitle).isEmpty()) << "the file password was not asked";
    x.type(QStringLiteral("door"));
    const QString reopened = x.waitForActiveWindow(MainWindowTitle + QStringLiteral("(.*/)?book\\.acc$"));
    ASSERT_FALSE(reopened.isEmpty()) << "the book did not open again";
    ASSERT_TRUE(OpenFileConfigurations(x, reopened)) << "no File menu shows";
    ASSERT_FALSE(x.waitForActiveWindow(PasswordTitle).isEmpty()) << "the new administrator password was not asked";
    x.type(QStringLiteral("chief"));
    EXPECT_FALSE(x.waitForActiveWindow(SettingsTitle).isEmpty());
}
