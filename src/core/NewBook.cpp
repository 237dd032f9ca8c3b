/*
 * Assembles a new book in memory: group templates, settings, a chart with one opening account and
 * a started journal. Texts and the date style follow the given locale.
 */
#include "core/NewBook.h"

#include "core/ChartSlots.h"
#include "core/LeadingNumber.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <cmath>

// The style is judged from how the locale writes 31 December 1899. Up to 10 characters, as in
// "12/31/1899", gives 0; a longer text gives 2 when it starts with the day's 3, else 6.
std::int16_t DefaultDateStyle(const SystemLocale& locale)
{
    const QString probe = locale.formatShortDate(QDate(1899, 12, 31));
    if (probe.size() <= 10)
        return 0;
    return probe.startsWith(QLatin1Char('3')) ? 2 : 6;
}

QString DefaultGroupName(int k)
{
    return QStringLiteral("Group %1").arg(k + 1);
}

Book MakeNewBook(const SystemLocale& locale, DateValue today, const QString& appFontName)
{
    Book book;
    for (int k = 0; k < GroupCount; ++k) {
        book.GroupNames[k] = DefaultGroupName(k);
        book.GroupNLines[k] = GroupTemplate();
    }
    book.GroupLines = GroupTemplate();

    book.Settings = AccountFileSettings{};
    book.Settings.AppFontName = appFontName;
    // The character set is stored as a string resource, so its number is read from text; a text
    // without one gives 0.
    book.Settings.AppFontCharset = static_cast<std::int16_t>(
        std::nearbyint(LeadingNumber(LoadResString(StringId::CharacterSetNumber, locale.uiLanguage))));
    book.Settings.DateStyleIndex = DefaultDateStyle(locale);

    // The chart gets its slots before slot 0 is written.
    book.resizeChart(MinChartTop);
    WriteChartSlot(book, 0,
                   {.folio = Currency::fromInt(1),
                    .name = LoadResString(StringId::Balance, locale.uiLanguage) + QStringLiteral(" b/f"),
                    .type = static_cast<std::uint8_t>(AccountType::Other)});

    NewStartJournal(book, today);
    return book;
}
