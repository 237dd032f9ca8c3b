#include "controls/FieldKeys.h"
#include "core/BookSession.h"
#include "platform/KeyCodes.h"
#include "support/TestSession.h"
#include "support/TestSupport.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

TEST(FieldKeys, EachFieldLetsThroughOnlyItsCharacters)
{
    struct Case {
        char16_t c;
        bool date;
        bool folio;
        bool amount; // on a system with "," grouping and "." decimals
    };
    const Case cases[] = {
        {u'5', true, true, true},   {u'0', true, true, true},   {u'-', true, true, false},
        {u'/', true, true, false},  {u'.', false, true, true},  {u',', false, true, true}, 
        {u'a', false, false, false}, {u' ', false, false, false}, {8, true, true, true},  // Backspace
        {3, false, false, true},    {22, false, false, true},   {24, false, false, false}, // Ctrl+C, V, X
        {13, false, false, false},
    };
    for (const Case& c : cases) {
        const auto ascii = std::int16_t(c.c);
        EXPECT_EQ(DateKeyPasses(ascii, QStringLiteral("12/13/2026")), c.date) << ascii;
        EXPECT_EQ(FolioKeyPasses(ascii, QLatin1Char('.')), c.folio) << ascii;
        EXPECT_EQ(AmountKeyPasses(ascii, QLatin1Char(','), QLatin1Char('.')), c.amount) << ascii;
    }
    // On a comma system the same two characters pass, in their other roles.
    EXPECT_TRUE(AmountKeyPasses(std::int16_t(u','), QLatin1Char('.'), QLatin1Char(',')));
    EXPECT_TRUE(FolioKeyPasses(std::int16_t(u','), QLatin1Char(',')));
}

// Neither mark is dropped in silence on any system, so that an amount
// written with the other mark shows as refused instead of losing its
// point; a grouping that is a space or an apostrophe takes the typed one.
TEST(FieldKeys, AmountBoxesTakeBothMarksAndTheTypedGroupingOnEverySystem)
{
    const struct {
        const char* system;
        QChar group, decimal;
        char16_t key;
        bool passes;
    } cases[] = {
        {"de_CH", QChar(0x2019), QLatin1Char('.'), u',', true},   // was dropped: 1.234,56 stored 1.2346
        {"de_CH", QChar(0x2019), QLatin1Char('.'), u'\'', true},  // the apostrophe typed for its grouping
        {"de_CH", QChar(0x2019), QLatin1Char('.'), u' ', false},
        {"fr_FR", QChar(0x202F), QLatin1Char(','), u'.', true},   // was dropped: 1234.56 stored 123456
        {"fr_FR", QChar(0x202F), QLatin1Char(','), u' ', true},   // the space typed for its grouping
        {"de_DE", QLatin1Char('.'), QLatin1Char(','), u'.', true},
        {"en_US", QLatin1Char(','), QLatin1Char('.'), u' ', false},
        {"en_US", QLatin1Char(','), QLatin1Char('.'), u'\'', false},
        {"en_US", QLatin1Char(','), QLatin1Char('.'), u'-', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountKeyPasses(std::int16_t(c.key), c.group, c.decimal), c.passes) << c.system << " " << char(c.key);
}

// A date box accepts the characters of the form it shows: in the C locale
// the system's short date is "13 Dec 2026", which digits and "/" alone
// cannot type.
TEST(FieldKeys, ADateBoxAcceptsTheFormItShows)
{
    struct Case {
        const char* shown;
        char16_t c;
        bool passes;
    };
    const Case cases[] = {
        {"13 Dec 2026", u' ', true},  {"13 Dec 2026", u'D', true},  {"13 Dec 2026", u'j', true},
        {"13 Dec 2026", u'.', false}, {"13 Dec 2026", u'1', true},  {"13.12.26", u'.', true},
        {"13.12.26", u'a', false},    {"13.12.26", u' ', false},    {"2026-12-13", u'-', true},
        {"13 Dec 2026", 13, false},   {"13 Dec 2026", 1, false},    {"13 Dec 2026", 8, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateKeyPasses(std::int16_t(c.c), QString::fromLatin1(c.shown)), c.passes) << c.shown << " " << int(c.c);
}

// Under de_DE and de_CH the dates show as 15.01.27: every date box (they all
// ask DateKeyPasses) takes "." in each date style that writes it, and only
// there; "/" and "-" pass as ever.
TEST(FieldKeys, DateBoxesTakeTheLocalesOwnDateSeparator)
{
    BookSession session;
    for (const char* name : {"de_DE", "de_CH", "en_US"}) {
        ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(name))));
        const bool dotted = SystemLocale::current().dateSeparator() == QLatin1Char('.');
        for (int style = 0; style <= 8; ++style) {
            session.changeSettings()->Settings.DateStyleIndex = style;
            // Styles 3, 4, 7 and 8 write "-" whatever the locale.
            const bool dashed = style == 3 || style == 4 || style == 7 || style == 8;
            EXPECT_EQ(DateKeyPasses(std::int16_t(u'.'), session), dotted && !dashed) << name << " style " << style;
            EXPECT_TRUE(DateKeyPasses(std::int16_t(u'/'), session)) << name << " style " << style;
            EXPECT_TRUE(DateKeyPasses(std::int16_t(u'-'), session)) << name << " style " << style;
            EXPECT_FALSE(DateKeyPasses(std::int16_t(u','), session)) << name << " style " << style;
        }
    }
}

TEST(FieldKeys, CtrlWithALetterTypesItsControlCharacter)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::int16_t ascii;
    };
    const Case cases[] = {
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"), 3},      // whatever text the event carries
        {Qt::Key_V, Qt::ControlModifier, QString(QChar(22)), 22},
        {Qt::Key_X, Qt::ControlModifier, QString(), 24},
        {Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), 'c'},
        {Qt::Key_Backspace, Qt::NoModifier, QString(), 8},
        {Qt::Key_Left, Qt::NoModifier, QString(), 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(WindowsKeyAscii(event), c.ascii) << c.key;
    }
    for (std::int16_t code : {33, 34, 38, 40})
        EXPECT_TRUE(IsEntryNavigationKey(code));
    for (std::int16_t code : {0, 37, 39, 13})
        EXPECT_FALSE(IsEntryNavigationKey(code));
}
