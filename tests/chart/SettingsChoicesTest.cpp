// What the settings window offers without its widgets: the decimal
// samples, the date styles, the password rule, the lists' keys and the
// scripts a face supports.

#include "SettingsWindowFixture.h"

#include "chart/SettingsChoices.h"
#include "core/DateStyle.h"
#include "support/TestSupport.h"

// The list index is the number of decimals, so the first sample carries no separator whatever
// character is passed in.
TEST(SettingsChoices, DecimalSamplesUseTheSystemDecimalCharacter)
{
    EXPECT_EQ(DecimalSampleCaptions(QLatin1Char('.')), (QStringList{"0", "0.0", "0.00", "0.000"}));
    EXPECT_EQ(DecimalSampleCaptions(QLatin1Char(',')), (QStringList{"0", "0,0", "0,00", "0,000"}));
}

TEST(SettingsChoices, DateStyleItemsAreTheDateInStylesOneToEight)
{
    // Day 4 and month 3 differ, so a swapped order shows in the text. "Default" fills index 0,
    // which makes the list index equal to the style number. Styles 1, 2, 5 and 6 take the locale's
    // separator, here a dot, while 3, 4, 7 and 8 keep the hyphen.
    const DateValue date = QDateToDate(QDate(2026, 3, 4));
    EXPECT_EQ(DateStyleItems(date, DayFirstLocale(QLatin1Char('.'))),
              (QStringList{"Default", "04.03.26", "04.03.2026", "04-03-26", "04-03-2026", "03.04.26", "03.04.2026",
                           "03-04-26", "03-04-2026"}));
}

TEST(SettingsChoices, APasswordCharacterOutsideTheCodePageIsFound)
{
    // No value means that the whole text fits. The plain question mark must pass too, although it
    // is also the usual replacement for a character a code page cannot hold.
    EXPECT_EQ(CharacterOutsideCodePage(QStringLiteral(u"Caf\u00E9 \u20AC? ok")), std::nullopt);
    // Two characters are outside here, U+0142 and U+4E2D, and the first one in the text is
    // returned.
    EXPECT_EQ(CharacterOutsideCodePage(QStringLiteral(u"ab\u0142c\u4E2D")), QChar(0x142));
}

// Neither the key's text nor its absence decides the result: Delete and Down both come without
// text, yet under ArrowsOnly Down passes and Delete does not. Under None even the arrows are held
// back, but Backtab and Escape still pass, so the user can leave the list.
TEST(SettingsChoices, ListKeys)
{
    struct Case {
        int key;
        const char* text;
        ComboKeys rule;
        bool passes;
    };
    for (const Case& c : {Case{Qt::Key_A, "a", ComboKeys::ArrowsOnly, false},
                          Case{Qt::Key_3, "3", ComboKeys::ArrowsOnly, false},
                          Case{Qt::Key_Backspace, "\b", ComboKeys::ArrowsOnly, false},
                          Case{Qt::Key_Delete, "", ComboKeys::ArrowsOnly, false},
                          Case{Qt::Key_Down, "", ComboKeys::ArrowsOnly, true},
                          Case{Qt::Key_PageUp, "", ComboKeys::ArrowsOnly, true},
                          Case{Qt::Key_Tab, "\t", ComboKeys::ArrowsOnly, true},
                          Case{Qt::Key_Down, "", ComboKeys::None, false},
                          Case{Qt::Key_A, "a", ComboKeys::None, false},
                          Case{Qt::Key_Backtab, "", ComboKeys::None, true},
                          Case{Qt::Key_Escape, "\x1b", ComboKeys::None, true}})
        EXPECT_EQ(ComboKeyPasses(c.key, QString::fromLatin1(c.text), c.rule), c.passes) << c.key;
}

TEST(BookScripts, TheTableAndItsNames)
{
    ASSERT_EQ(BookScriptsInProbeOrder().size(), 14);
    QList<int> order;
    for (const BookScript& script : BookScriptsInProbeOrder())
        order.append(script.charset);
    // The sequence itself is checked, not just the members, so inserting or moving a script in the
    // table fails here.
    EXPECT_EQ(order, (QList<int>{178, 186, 238, 204, 134, 136, 161, 177, 128, 162, 129, 163, 222, 0}));
    EXPECT_EQ(ScriptName(136), QStringLiteral("Big-5 Chinese"));
    // The names are checked as the table spells them. A lookup needs the whole name: "Korea" is
    // found and "Korean" is not.
    EXPECT_EQ(ScriptName(178), QStringLiteral("Aribic"));
    // An unknown charset gives no value rather than 0, because 0 is itself a charset in the table.
    EXPECT_EQ(ScriptName(2), std::nullopt);
    EXPECT_EQ(ScriptCharset(QStringLiteral("Korea")), 129);
    EXPECT_EQ(ScriptCharset(QStringLiteral("Korean")), std::nullopt);
}

TEST(BookScripts, AFacesScriptsComeFromItsWritingSystemsAndLetters)
{
    const StandInFontProbe probe = StandInFaces();
    // "Symbol Face" is among the probe's families but shows no text, so it is dropped; the others
    // keep the order in which they were added.
    EXPECT_EQ(ShownFontFamilies(probe), (QStringList{"Latin Face", "Cyrillic Face", "Wide Face"}));
    // The face reports just the Latin writing system. Its Turkish and Central European letters add
    // those two scripts to Western, and the missing Baltic letters keep 186 out.
    EXPECT_EQ(ScriptsOfFace(probe, QStringLiteral("Latin Face")),
              (QStringList{"Central European", "Turkish", "Western"}));
    EXPECT_FALSE(FaceSupportsScript(probe, QStringLiteral("Latin Face"), 186)) << "no Baltic letters, no Baltic";
    EXPECT_FALSE(FaceSupportsScript(probe, QStringLiteral("Cyrillic Face"), 162)) << "Turkish needs Latin too";
    // "Wide Face" supports many scripts, yet its own one is 0, although 0 comes last in the probe
    // order.
    EXPECT_EQ(OwnScriptOfFace(probe, QStringLiteral("Wide Face")), 0);
    EXPECT_EQ(OwnScriptOfFace(probe, QStringLiteral("Cyrillic Face")), 204);
    EXPECT_EQ(OwnScriptOfFace(probe, QStringLiteral("Not Installed")), std::nullopt);
    EXPECT_EQ(ScriptsOfFace(probe, QStringLiteral("Not Installed")), QStringList());
}

// The installed fonts differ between machines, so no family is named; the test checks a property
// of whatever is listed, and an empty list passes.
TEST(BookScripts, TheSystemProbeListsOnlyFacesThatShowText)
{
    const FontProbe& system = SystemFontProbe();
    const QStringList shown = ShownFontFamilies(system);
    for (const QString& family : shown)
        EXPECT_TRUE(system.showsText(family)) << family.toStdString();
    // A face the system does not have holds none of the letters.
    EXPECT_FALSE(system.hasLetters(QStringLiteral("No Such Face 7f3a"), QStringLiteral("a")));
}
