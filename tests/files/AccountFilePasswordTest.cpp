#include "files/PasswordScramble.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(AccountFilePassword, HalvesEachCodeAndEndsEachWithAColon)
{
    struct Case {
        QString password;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("48.5:49:49.5:")},
        {QStringLiteral("`b"), QStringLiteral("48:49:")},            // even codes only: no decimal point
        {QString(), QString()},                                      // no password
        {QString(QChar(u'\0')) + QChar(u'\u00FF'), QStringLiteral("0:127.5:")}, // the ends of the code page
        {QStringLiteral("\u20AC"), QStringLiteral("64:")},           // the euro sign is code 128
        {QStringLiteral("\u03A9"), QStringLiteral("31.5:")},         // not in the code page: "?"
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScramblePassword(c.password), c.stored) << c.password.toStdString();
}

TEST(AccountFilePassword, ReadsEachPieceAsItsLeadingNumberDoubled)
{
    struct Case {
        const char* stored;
        QString password;
    };
    const Case cases[] = {
        {"48.5:49:49.5:", QStringLiteral("abc")},
        {"", QString()},
        {"48.5", QString()},                 // the piece after the last ":" is dropped
        {"48.5:49", QStringLiteral("a")},
        {" 4 8 . 5 :", QStringLiteral("a")}, // spaces are skipped
        {"48.5xyz:", QStringLiteral("a")},   // only the leading number counts
        {"::", QString(2, QChar(u'\0'))},    // a piece without digits reads 0
        {"48.25:", QStringLiteral("`")},     // 96.5 rounds half to even
        {"48.75:", QStringLiteral("b")},     // 97.5 rounds half to even: 98
        {"64:", QStringLiteral("\u20AC")},
    };
    for (const Case& c : cases) {
        const std::optional<QString> password = UnscramblePassword(QString::fromLatin1(c.stored));
        ASSERT_TRUE(password.has_value()) << c.stored;
        EXPECT_EQ(*password, c.password) << c.stored;
    }
}

TEST(AccountFilePassword, RefusesPiecesOutsideTheCodePage)
{
    for (const char* stored : {"128:", "-1:", "48.5:1000:", "99999999999999999999999999:"})
        EXPECT_FALSE(UnscramblePassword(QString::fromLatin1(stored)).has_value()) << stored;
}
