#include "core/Book.h"
#include "core/Lookups.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QMap>
#include <cmath>

namespace {

Currency folio(double value)
{
    return Currency::fromDouble(value);
}

// Slots 0..7 in use, 8..13 empty but for a stale slot above AccountTop.
Book chartFixture()
{
    Book book;
    book.resizeChart(7);
    const struct {
        const char* name;
        double folio;
    } chart[] = {
        {"Balance b/f", 1}, {"", 0},        {"Cash", 110},  {"Bank", 110.1},
        {"Cash", 120},      {"Ghost", 0},   {"Again", 110}, {"Minus", -5},
    };
    for (int i = 0; i < 8; ++i) {
        book.AccName[i] = QString::fromLatin1(chart[i].name);
        book.AccFolio[i] = folio(chart[i].folio);
    }
    book.AccName[9] = QStringLiteral("Stale");
    book.AccFolio[9] = folio(900);
    return book;
}

} // namespace

TEST(Lookups, ByFolioTakeTheLowestSlotWithThatPositiveFolio)
{
    const Book book = chartFixture();
    struct Case {
        double folio;
        QString name;
        QString index;
    };
    const Case cases[] = {
        {1, "Balance b/f", "0"}, // slot 0 and "no slot" share the index "0"
        {110, "Cash", "2"},      // slot 6 holds 110 too
        {110.1, "Bank", "3"},
        {120, "Cash", "4"},
        {0, "", "0"},            // never found, not even the empty slot
        {-5, "", "0"},
        {999, "", "0"},
        {900, "", "0"},          // above AccountTop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folio);
        EXPECT_EQ(AccountNameByFolio(book, folio(c.folio)), c.name);
        EXPECT_EQ(AccountIndexByFolio(book, folio(c.folio)), c.index);
    }
}

TEST(Lookups, FolioByAccountNameMatchesExactlyAndNeverForEmpty)
{
    const Book book = chartFixture();
    struct Case {
        QString name;
        double folio;
    };
    const Case cases[] = {
        {"", 0},         // slot 1 has the empty name
        {"Cash", 110},   // the lower of two slots
        {"cash", 0},     // letter case counts
        {"Cash ", 0},
        {"Bank", 110.1},
        {"Ghost", 0},    // a match whose folio is 0
        {"Stale", 0},    // above AccountTop
        {"Nobody", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        EXPECT_EQ(FolioByAccountName(book, c.name), folio(c.folio));
    }
}

TEST(Lookups, LongestAccountNameKeepsTheFirstOfEqualRoundedWidths)
{
    struct Case {
        QMap<QString, double> widths; // names in chart order by their first letter
        QString longest;
    };
    const Case cases[] = {
        {{{"A", 3.4}, {"B", 3.6}}, "B"},
        {{{"A", 3.6}, {"B", 4.4}}, "A"}, // both round to 4
        {{{"A", 5}, {"B", 5}, {"C", 2}}, "A"},
        {{{"A", 0}, {"B", 0.4}}, ""},   // every rounded width is 0
        {{}, ""},
    };
    for (const Case& c : cases) {
        Book book;
        book.resizeChart(13);
        int slot = 0;
        for (auto it = c.widths.cbegin(); it != c.widths.cend(); ++it)
            book.AccName[slot++] = it.key();
        SCOPED_TRACE(qPrintable(book.AccName.front()));
        const auto width = [&](const QString& name) { return c.widths.value(name, 0); };
        EXPECT_EQ(LongestAccountName(book, width), c.longest);
    }
}

// The remembered answer holds while the context and the chart's names are
// the same; a renamed account, another context or no context measures again.
TEST(Lookups, LongestAccountNameIsRememberedPerContextAndChart)
{
    Book book;
    book.resizeChart(13);
    book.AccName[0] = "Cash";
    book.AccName[1] = "Debtors";
    int measured = 0;
    double direction = 1; // -1: the shortest name measures widest
    const auto width = [&](const QString& name) {
        ++measured;
        return name.isEmpty() ? 0 : 100 + direction * double(name.size());
    };
    struct Step {
        const char* what;
        QString context;
        double direction;
        QString rename; // a new name for slot 0 first, when not empty
        QString longest;
        bool measures;
    };
    const QString wide = QStringLiteral("LookupsTest wide");
    const QString narrow = QStringLiteral("LookupsTest narrow");
    const Step steps[] = {
        {"first measure", wide, 1, "", "Debtors", true},
        {"remembered", wide, 1, "", "Debtors", false},
        {"an account renamed", wide, 1, "Bank account", "Bank account", true},
        {"another context", narrow, -1, "", "Debtors", true},
        {"the first context again", wide, 1, "", "Bank account", false},
        {"no context", "", 1, "", "Bank account", true},
        {"no context again", "", 1, "", "Bank account", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.rename.isEmpty())
            book.AccName[0] = step.rename;
        direction = step.direction;
        measured = 0;
        EXPECT_EQ(LongestAccountName(book, step.context, width), step.longest);
        EXPECT_EQ(measured > 0, step.measures);
    }
}

TEST(Lookups, TruncateCurrencyFloorsTheExactValue)
{
    struct Case {
        std::int64_t raw;
        double places;
        std::int64_t truncated;
    };
    const Case cases[] = {
        {1101000, 0, 1100000},  // 110.1 -> 110
        {-1101000, 0, -1110000}, // -110.1 -> -111
        {1101000, 4, 1101000},
        {11300, 4, 11300},      // 1.13 and 4.02 are not 1.1299 and 4.0199
        {40200, 4, 40200},
        {11300, 2, 11300},
        {40200, 1, 40000},
        {-40200, 1, -41000},
        {1234567, 2, 1234500},
        {1234567, -1, 1200000},
        {1101000, 6, 1101000},
        {1101000, -1e300, 0},
        {1101000, NAN, 1101000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raw << " to " << c.places << " places");
        EXPECT_EQ(TruncateCurrency(Currency::fromRaw(c.raw), c.places).raw(), c.truncated);
    }
}
