// The English (1033) user-interface texts: exact wording of representative
// ids, ids the table lacks, and the fallback of a language without a table.

#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    int id;
    const char* text; // UTF-8, exactly as the program shows it
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.id << " \"" << c.text << '"';
}

const TextCase kEnglishTexts[] = {
    {110, "File"},
    {111, "Open Project..."},
    {116, "Exit"},
    {122, "Are you sure ?"},
    {138, "Include Entries..."},
    {143, "&Contents..."},
    {147, "Reconcile"},
    {149, "No :"},
    {155, "Balance"},
    {163, "Credit"},
    {192, "List Files of Type:"},
    {194, "Cancel"},
    {211, "&Find"},
    {213, "Reducing Balance :"},
    {227, "Generate Tracking Numbers... "}, // the trailing blank belongs to the text
    {244, "Capital / Equity"},
    {270, "CAPITAL / EQUITY"},
    {279, "Do you want to exit without saving ?"},
    {282, "file not found"},
    {286, "Entry number ? not found..."},
    {291, "This account does not exists..."},
    {292, "Printer Error, Please Check the Printer..."},
    {309, "Out of Memory, (Time to Upgrade to 64bit)"},
    {310, "Drive Failed, Cannot read or write"},
    {311, "The current drive is full"},
    {312, "The device you are trying to access either is not online or does not exist"},
    {313, "File is already been used by another program"},
    {314, "No disk in selected drive"},
    {315, "Cannot write file to the current protected read-only file, drive or directory"},
    {330, "0"}, // the character-set number of the language's script, not a caption
    {331, "Include"},
};

class EnglishText : public ::testing::TestWithParam<TextCase> {};

TEST_P(EnglishText, IsExact)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(LoadResString(c.id, 1033), QString::fromUtf8(c.text));
}

TEST_P(EnglishText, LanguageWithoutTableFallsBackToEnglish)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(LoadResString(c.id, 1031), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(StringTableContent, EnglishText, ::testing::ValuesIn(kEnglishTexts),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return "Id" + std::to_string(info.param.id);
                         });

TEST(StringTableContent, IdsWithoutTextReadEmpty)
{
    for (int id : {109, 146, 171, 316, 329, 332, 0, -1}) {
        EXPECT_EQ(LoadResString(id, 1033), QString()) << "id " << id;
        EXPECT_EQ(LoadResString(id, 1031), QString()) << "id " << id;
    }
}

TEST(StringTableContent, CurrentLanguageWithoutTableFallsBackToEnglish)
{
    SystemLocale german;
    german.uiLanguage = 1031;
    ScopedLocale scoped(german);
    EXPECT_EQ(LoadResString(155), QStringLiteral("Balance"));
    EXPECT_EQ(LoadResString(279), QStringLiteral("Do you want to exit without saving ?"));
}

// A repeated id would silently replace the earlier text; an id outside
// 110..331 is never asked for; a text with a stray tab or carriage return
// would show it.
TEST(StringTableContent, EnglishFileHasAscendingUniqueIdsInRange)
{
    LoadResString(110, 1033); // registers the compiled-in resources
    QFile file(QStringLiteral(":/strings/1033.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QLatin1Char('#')));

    int previous = 0;
    int count = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        ASSERT_EQ(parts.size(), 2) << "line " << i + 1 << ": " << line.toStdString();
        bool ok = false;
        const int id = parts[0].toInt(&ok);
        ASSERT_TRUE(ok) << "line " << i + 1;
        EXPECT_GE(id, 110) << "line " << i + 1;
        EXPECT_LE(id, 331) << "line " << i + 1;
        EXPECT_GT(id, previous) << "line " << i + 1;
        EXPECT_FALSE(parts[1].isEmpty()) << "id " << id;
        EXPECT_FALSE(parts[1].contains(QLatin1Char('\r'))) << "id " << id;
        previous = id;
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
