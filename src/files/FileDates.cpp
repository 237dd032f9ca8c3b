/*
 * Writes dates in one fixed form and reads them back, along with older forms whose day and month
 * order must be worked out. A reader splits a field into three digit runs, picks the order by
 * their lengths and builds the date through one shared validity check. It carries the order it
 * learned from line to line, so fields must be passed in file order, and the caller must ask after
 * the last one whether early readings were guesses.
 */
#include "files/FileDates.h"

#include "files/TextAccountFileFormat.h"

namespace {

void appendDigits(QByteArray& out, int value, int width)
{
    // Filled from the right, so 7 in two places gives 07; the buffer limits width to 4, and higher
    // digits that do not fit are dropped.
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

bool isDateSeparator(char c)
{
    return c == '/' || c == '-' || c == '.' || c == ' ';
}

// The three runs of digits of a date, separated by "/", "-", "." or
// blanks (a trailing "." or blank allowed): each run's value and length.
struct DateParts {
    int value[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
};

std::optional<DateParts> splitDate(QByteArrayView text)
{
    text = TrimBlanks(text);
    DateParts parts;
    // -1 means no digit yet, which refuses a leading separator; several separators in a row end
    // one run, so 1 / 2 / 2027 still gives three.
    int part = -1;
    bool inDigits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (!inDigits) {
                if (++part == 3)
                    return std::nullopt;
                inDigits = true;
            }
            // Four digits at most keep the value under 10000, so the sum below cannot overflow.
            if (++parts.digits[part] > 4)
                return std::nullopt;
            parts.value[part] = parts.value[part] * 10 + (c - '0');
        } else if (isDateSeparator(c) && part >= 0) {
            inDigits = false;
        } else {
            return std::nullopt;
        }
    }
    if (part != 2)
        return std::nullopt;
    return parts;
}

std::optional<DateValue> dateOf(int year, int month, int day)
{
    // The same range AppendFileDate writes, so a date read can be written again.
    if (year < 100 || year > 9999)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return QDateToDate(date);
}

QString notADate(QByteArrayView text)
{
    return QStringLiteral("The date %1 is not a date: dates are written year-month-day (yyyy-mm-dd).")
        .arg(QuotedExcerpt(text));
}

} // namespace

void AppendFileDate(QByteArray& out, DateValue date)
{
    const QDate day = DateToQDate(date);
    // A five-digit year would lose its first digit in the four places.
    if (!day.isValid() || day.year() < 100 || day.year() > 9999)
        return;
    appendDigits(out, day.year(), 4);
    out.append('-');
    appendDigits(out, day.month(), 2);
    out.append('-');
    appendDigits(out, day.day(), 2);
}

std::optional<DateValue> FileDateReader::read(QByteArrayView text, int line, QString& why)
{
    // Only a successful read is remembered, so a bad field repeated is parsed again and gets its
    // reason each time.
    if (m_hasLast && text == QByteArrayView(m_lastText))
        return m_lastValue;
    const std::optional<DateParts> parts = splitDate(text);
    std::optional<DateValue> value;
    if (!parts) {
        why = notADate(text);
    } else if (parts->digits[0] == 4 && parts->digits[1] <= 2 && parts->digits[2] <= 2) {
        value = dateOf(parts->value[0], parts->value[1], parts->value[2]);
        if (!value)
            why = notADate(text);
    } else if (parts->digits[2] == 4 && parts->digits[0] <= 2 && parts->digits[1] <= 2) {
        value = readYearLast(parts->value[0], parts->value[1], parts->value[2], text, line, why);
    } else if (parts->digits[0] <= 2 && parts->digits[1] <= 2 && parts->digits[2] <= 2) {
        why = QStringLiteral("The date %1 has a two-digit year, so its century cannot be told. Dates are read "
                             "year-month-day with a four-digit year (yyyy-mm-dd).")
                  .arg(QuotedExcerpt(text));
    } else {
        why = notADate(text);
    }
    if (!value)
        return std::nullopt;
    // Stored after readYearLast, which may just have cleared m_hasLast: this value already follows
    // the order now known.
    m_lastText = text.toByteArray();
    m_lastValue = *value;
    m_hasLast = true;
    return value;
}

std::optional<DateValue> FileDateReader::readYearLast(int first, int second, int year, QByteArrayView text,
                                                      int line, QString& why)
{
    // 15/01/2027 is valid only day first and 01-15-2027 only month first, while 05/03/2027 gives
    // both 5 March and 3 May.
    const std::optional<DateValue> dayFirst = dateOf(year, second, first);
    const std::optional<DateValue> monthFirst = dateOf(year, first, second);
    if (!dayFirst && !monthFirst) {
        why = notADate(text);
        return std::nullopt;
    }
    if (dayFirst && monthFirst && *dayFirst != *monthFirst) {
        // Either order gives a date: the file's order decides, once known.
        if (m_order == FileDayMonth::MonthFirst)
            return monthFirst;
        if (m_order == FileDayMonth::Unknown) {
            // 0 stands for none yet, so lines must be counted from 1.
            if (m_firstTwoWayLine == 0) {
                m_firstTwoWayLine = line;
                m_firstTwoWayText = text.toByteArray();
            }
            // Day first is provisional: if a later date shows MonthFirst, readAgainMonthFirst
            // tells the caller to read again.
            m_readBeforeOrder = true;
        }
        return dayFirst;
    }
    if (dayFirst && monthFirst)
        return dayFirst; // day and month are the same number
    const FileDayMonth shown = dayFirst ? FileDayMonth::DayFirst : FileDayMonth::MonthFirst;
    // After 15/01/2027 has fixed day first, 01/15/2027 is refused rather than read in the other
    // order.
    if (m_order != FileDayMonth::Unknown && m_order != shown) {
        why = QStringLiteral("The date %1 can only be read with the %2 first, but other dates of the file have "
                             "the %3 first: the order of day and month cannot be told.")
                  .arg(QuotedExcerpt(text),
                       shown == FileDayMonth::DayFirst ? QStringLiteral("day") : QStringLiteral("month"),
                       shown == FileDayMonth::DayFirst ? QStringLiteral("month") : QStringLiteral("day"));
        return std::nullopt;
    }
    if (m_order != shown) {
        m_order = shown;
        m_hasLast = false; // a two-way date remembered was read before the order was known
    }
    return dayFirst ? dayFirst : monthFirst;
}

QString FileDateReader::guessedReason() const
{
    return QStringLiteral("The date %1 can be read with the day first or with the month first, and no date of "
                          "the file tells which. Dates are read without doubt when written year-month-day "
                          "(yyyy-mm-dd).")
        .arg(QuotedExcerpt(m_firstTwoWayText));
}
