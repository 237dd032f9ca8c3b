#include "platform/SystemLocale.h"
#include "platform/DigitGrouping.h"

namespace {

std::optional<SystemLocale>& installedLocale()
{
    static std::optional<SystemLocale> installed;
    return installed;
}

bool isPatternLetter(QChar c)
{
    return c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y');
}

// Whether a word names the month, ignoring letter case and the full stop
// that ends some abbreviations ("janv."): the date is split at it.
bool isMonthName(const QString& word, QString name)
{
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return word.compare(name, Qt::CaseInsensitive) == 0;
}

// Month number 1..12 of a written month name (long or short, any letter
// case) in the given locale or in English; 0 when the word is no month.
int monthByName(const QString& word, const QLocale& names)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const QLocale* locale : {&names, &english}) {
        for (int m = 1; m <= 12; ++m) {
            for (QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
                if (isMonthName(word, locale->monthName(m, format)))
                    return m;
            }
        }
    }
    return 0;
}

struct DateToken {
    QString text;
    bool digits = false;
};

// Splits a date text into alternating fields and separators; fails on text
// that starts with a separator or whose separators are long runs.
std::optional<QList<DateToken>> splitDateFields(const QString& text)
{
    QList<DateToken> fields;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isDigit() || c.isLetter()) {
            const bool digits = c.isDigit();
            int j = i;
            while (j < n && (digits ? text.at(j).isDigit() : text.at(j).isLetter()))
                ++j;
            fields.append({text.mid(i, j - i), digits});
            i = j;
            // A letter run followed directly by digits ("Jan5") counts as two fields.
        } else {
            if (fields.isEmpty())
                return std::nullopt;
            int j = i;
            while (j < n && !text.at(j).isDigit() && !text.at(j).isLetter())
                ++j;
            // Some systems end a date with its separator ("2026. 1. 5.").
            if (j - i > 2)
                return std::nullopt;
            i = j;
        }
    }
    return fields;
}

// The value of a run of decimal digits in any script (the system may write
// its own digits).
int fieldValue(const QString& digits)
{
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + c.digitValue();
    return value;
}

} // namespace

DateOrder SystemLocale::dateOrder() const
{
    const int d = shortDatePattern.indexOf(QLatin1Char('d'));
    const int m = shortDatePattern.indexOf(QLatin1Char('M'));
    const int y = shortDatePattern.indexOf(QLatin1Char('y'));
    auto before = [](int a, int b) { return a >= 0 && (b < 0 || a < b); };
    if (before(y, d) && before(y, m))
        return DateOrder::YearFirst;
    if (before(d, m))
        return DateOrder::DayFirst;
    return DateOrder::MonthFirst;
}

QChar SystemLocale::dateSeparator() const
{
    for (QChar c : shortDatePattern) {
        // Direction marks around the separator are no separators.
        if (!isPatternLetter(c) && c != QLatin1Char('\'') && c.category() != QChar::Other_Format)
            return c;
    }
    return QLatin1Char('/');
}

QString SystemLocale::formatShortDate(QDate date) const
{
    // Dates go into files in a single-byte code page, so the fields are
    // written with ASCII digits whatever digits the locale itself uses.
    const QString native = names.toString(date, shortDatePattern);
    QString text;
    text.reserve(native.size());
    for (const char32_t c : native.toUcs4()) {
        const int digit = QChar::digitValue(c);
        if (digit >= 0)
            text += QChar(u'0' + digit);
        else
            text += QString::fromUcs4(&c, 1);
    }
    return text;
}

std::optional<QDate> SystemLocale::parseDate(const QString& text, DateOrder order) const
{
    const auto split = splitDateFields(text.trimmed());
    if (!split || split->size() != 3)
        return std::nullopt;

    int month = 0;
    QList<QString> numbers;
    for (const DateToken& token : *split) {
        if (token.digits) {
            numbers.append(token.text);
        } else {
            if (month != 0)
                return std::nullopt;
            month = monthByName(token.text, names);
            if (month == 0)
                return std::nullopt;
        }
    }

    QString dayText, monthText, yearText;
    if (month != 0) {
        // A written month: the two numbers are day and year, year first only
        // on a year-first system.
        if (order == DateOrder::YearFirst) {
            yearText = numbers[0];
            dayText = numbers[1];
        } else {
            dayText = numbers[0];
            yearText = numbers[1];
        }
    } else {
        switch (order) {
        case DateOrder::DayFirst:
            dayText = numbers[0], monthText = numbers[1], yearText = numbers[2];
            break;
        case DateOrder::MonthFirst:
            monthText = numbers[0], dayText = numbers[1], yearText = numbers[2];
            break;
        case DateOrder::YearFirst:
            yearText = numbers[0], monthText = numbers[1], dayText = numbers[2];
            break;
        }
        if (monthText.size() > 2)
            return std::nullopt;
        month = fieldValue(monthText);
    }
    // Years are written with two digits or four: three are a four-digit
    // year short of a digit ("15.01.202"), never the year 202.
    if (dayText.size() > 2 || yearText.size() > 4 || yearText.size() == 3)
        return std::nullopt;

    int year = fieldValue(yearText);
    if (yearText.size() <= 2)
        year = completeTwoDigitYear(year, QDate::currentDate().year());
    else if (year < 100)
        return std::nullopt;

    const QDate date(year, month, fieldValue(dayText));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> SystemLocale::parseShortDate(const QString& text) const
{
    // Words the pattern writes in quotes ("d.MM.yy 'г'.") are no date fields.
    QString t = text;
    const QStringList parts = shortDatePattern.split(QLatin1Char('\''));
    for (int i = 1; i < parts.size(); i += 2) {
        if (!parts[i].isEmpty())
            t.remove(parts[i]);
    }
    return parseDate(t, dateOrder());
}

std::optional<double> SystemLocale::parseNumber(const QString& text) const
{
    const QString t = text.trimmed();
    QString plain;
    // The whole part's groups of digits, split at grouping characters.
    QList<qsizetype> groups{0};
    bool sawDigit = false;
    bool sawPoint = false;
    bool leadingZero = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            plain += c;
        } else if (c.isDigit()) {
            leadingZero = leadingZero || (!sawDigit && !sawPoint && c == QLatin1Char('0'));
            plain += c;
            sawDigit = true;
            if (!sawPoint)
                ++groups.back();
        } else if (c == decimalChar && !sawPoint) {
            plain += QLatin1Char('.');
            sawPoint = true;
        } else if (!sawPoint && groupChar != decimalChar && IsGroupingMark(c, groupChar)) {
            groups.append(0);
        } else {
            return std::nullopt;
        }
    }
    if (!sawDigit || !WellGrouped(groups, leadingZero))
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

SystemLocale SystemLocale::fromQLocale(const QLocale& locale)
{
    SystemLocale s;
    s.shortDatePattern = locale.dateFormat(QLocale::ShortFormat);
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    s.decimalChar = point.isEmpty() ? QLatin1Char('.') : point.at(0);
    s.groupChar = group.isEmpty() ? QLatin1Char(',') : group.at(0);
    s.currencySymbol = locale.currencySymbol();
    s.uiLanguage = windowsLanguageId(locale);
    s.names = locale;
    return s;
}

const SystemLocale& SystemLocale::current()
{
    if (installedLocale())
        return *installedLocale();
    static const SystemLocale fromSystem = fromQLocale(QLocale::system());
    return fromSystem;
}

void SystemLocale::install(const SystemLocale& locale)
{
    installedLocale() = locale;
}

void SystemLocale::reset()
{
    installedLocale().reset();
}

int completeTwoDigitYear(int twoDigitYear, int currentYear)
{
    const int lowest = currentYear - 79;
    int year = (lowest / 100) * 100 + twoDigitYear;
    if (year < lowest)
        year += 100;
    return year;
}

QString WithFourDigitYear(const QString& pattern)
{
    QString widened;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('y')) {
            qsizetype run = 0;
            while (i + run < pattern.size() && pattern.at(i + run) == QLatin1Char('y'))
                ++run;
            widened += run < 4 ? QStringLiteral("yyyy") : pattern.mid(i, run);
            i += run;
            continue;
        }
        widened += c;
        ++i;
    }
    return widened;
}

int windowsLanguageId(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return (locale.script() == QLocale::TraditionalHanScript || locale.territory() == QLocale::Taiwan
                || locale.territory() == QLocale::HongKong)
            ? 1028
            : 2052;
    case QLocale::Danish: return 1030;
    case QLocale::German: return 1031;
    case QLocale::Greek: return 1032;
    case QLocale::English: return 1033;
    case QLocale::Finnish: return 1035;
    case QLocale::French: return 1036;
    case QLocale::Italian: return 1040;
    case QLocale::Japanese: return 1041;
    case QLocale::Dutch: return 1043;
    case QLocale::Polish: return 1045;
    case QLocale::Russian: return 1049;
    case QLocale::Swedish: return 1053;
    case QLocale::Estonian: return 1061;
    case QLocale::NorwegianNynorsk: return 2068;
    case QLocale::Portuguese: return 2070;
    case QLocale::Spanish: return 3082;
    default: return 0;
    }
}
