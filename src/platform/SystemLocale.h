#pragma once
// The user's regional settings as the program sees them: the short-date
// pattern and its order, the separators, the currency symbol and the
// user-interface language. Defaults come from the process locale; tests
// install a day-first, month-first or year-first system explicitly.

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

enum class DateOrder { DayFirst, MonthFirst, YearFirst };

struct SystemLocale {
    QString shortDatePattern = QStringLiteral("M/d/yyyy"); // Qt date pattern (d, dd, M, MM, MMM, yy, yyyy)
    QChar decimalChar = QLatin1Char('.');
    QChar groupChar = QLatin1Char(',');
    QString currencySymbol = QStringLiteral("$");
    int uiLanguage = 1033; // Windows language identifier of the user-interface language
    QLocale names = QLocale::c(); // month names for patterns that write them

    // Order of day, month and year in the short-date pattern.
    DateOrder dateOrder() const;
    // The first character of the short-date pattern that separates its fields.
    QChar dateSeparator() const;

    QString formatShortDate(QDate date) const;

    // Reads a date whose numeric fields stand in the given order, separated
    // by any run of characters that are neither letters nor digits. A month
    // may also be written by name. Two-digit years are completed by
    // completeTwoDigitYear; a year of three digits is refused. Returns
    // nothing for text that is not a date.
    std::optional<QDate> parseDate(const QString& text, DateOrder order) const;
    // A date in the system's short-date form.
    std::optional<QDate> parseShortDate(const QString& text) const;

    // Reads a number written by the system's rules: the system's decimal
    // character, and grouping characters only between groups of digits of
    // the whole part (WellGrouped; any space where the grouping is a space,
    // either apostrophe where it is one). Nothing when the text is not a
    // number: "12.5" where "." groups is refused, never read as 125.
    std::optional<double> parseNumber(const QString& text) const;

    static SystemLocale fromQLocale(const QLocale& locale);

    // The settings in force: the process locale unless a test installed its own.
    static const SystemLocale& current();
    static void install(const SystemLocale& locale);
    static void reset();
};

// Two-digit years are read into the hundred years that run from 79 years
// before the current year to 20 years after it: in 2026, 00..46 are
// 2000..2046 and 47..99 are 1947..1999.
int completeTwoDigitYear(int twoDigitYear, int currentYear);

// The Qt date pattern with each year field of fewer than four letters
// ("yy") widened to "yyyy"; quoted text is left as it is.
QString WithFourDigitYear(const QString& pattern);

// Windows language identifier (1033 for English, United States) of a Qt locale.
int windowsLanguageId(const QLocale& locale);
