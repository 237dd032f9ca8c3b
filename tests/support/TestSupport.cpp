#include "support/TestSupport.h"

namespace {
SystemLocale withPattern(const QString& pattern)
{
    SystemLocale locale;
    locale.shortDatePattern = pattern;
    return locale;
}
} // namespace

SystemLocale DayFirstLocale(QChar separator)
{
    return withPattern(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

SystemLocale MonthFirstLocale(QChar separator)
{
    return withPattern(QStringLiteral("M%1d%1yyyy").arg(separator));
}

SystemLocale YearFirstLocale(QChar separator)
{
    return withPattern(QStringLiteral("yyyy%1MM%1dd").arg(separator));
}
