#pragma once
// Fixtures shared by the test binaries.

#include "platform/SystemLocale.h"

#include <QString>
#include <ostream>

// Lets GoogleTest print texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// System locales of the three date orders, as the tests install them.
SystemLocale DayFirstLocale(QChar separator = QLatin1Char('/'));   // dd/MM/yyyy
SystemLocale MonthFirstLocale(QChar separator = QLatin1Char('/')); // M/d/yyyy
SystemLocale YearFirstLocale(QChar separator = QLatin1Char('-'));  // yyyy-MM-dd

// Installs a locale for the life of the object and restores the process
// locale afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const SystemLocale& locale) { SystemLocale::install(locale); }
    ~ScopedLocale() { SystemLocale::reset(); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};
