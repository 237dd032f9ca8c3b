#include "core/DateStyle.h"

#include "core/BookSession.h"
#include "platform/CodePage.h"
#include "platform/SystemLocale.h"

#include <optional>

namespace {

bool dayFirstStyle(int style)
{
    return style >= 1 && style <= 4;
}

bool fourDigitYear(int style)
{
    return style % 2 == 0;
}

bool slashStyle(int style)
{
    return style == 1 || style == 2 || style == 5 || style == 6;
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Whether the year written with two digits reads back as itself: a year
// outside the window of two-digit years would come back in another century.
bool twoDigitsReadBack(int year)
{
    return completeTwoDigitYear(year % 100, QDate::currentDate().year()) == year;
}

// The calendar day of d when it has a text in the style: only dates of
// years 100 to 9999, the range of the date type, have one (every text
// written must read back, and reading takes four-digit years from 100 up).
std::optional<QDate> writableDate(DateValue d, int style)
{
    if (style < 0 || style >= DateStyleCount)
        return std::nullopt;
    const QDate date = DateToQDate(d);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return std::nullopt;
    return date;
}

// The date in a style of two-digit day and month (1 to 8), the fields
// parted by `sep`, with the year's text given.
QString numericStyleDate(QDate date, int style, QChar sep, const QString& year)
{
    const QString day = twoDigits(date.day());
    const QString month = twoDigits(date.month());
    return dayFirstStyle(style) ? day + sep + month + sep + year : month + sep + day + sep + year;
}

QString fourDigits(int year)
{
    return QString::number(year).rightJustified(4, QLatin1Char('0'));
}

} // namespace

QString FormatEntryDate(DateValue d, int style, const SystemLocale& locale)
{
    const std::optional<QDate> written = writableDate(d, style);
    if (!written)
        return {};
    const QDate date = *written;
    // A date that two digits of its year would move to another century is
    // written with all four, so that every box and page shows the date kept.
    const bool shortYearReadsBack = twoDigitsReadBack(date.year());
    if (style == 0) {
        if (shortYearReadsBack)
            return locale.formatShortDate(date);
        SystemLocale fullYear = locale;
        fullYear.shortDatePattern = WithFourDigitYear(locale.shortDatePattern);
        return fullYear.formatShortDate(date);
    }

    const QChar sep = slashStyle(style) ? locale.dateSeparator() : QLatin1Char('-');
    const QString year = fourDigitYear(style) || !shortYearReadsBack ? fourDigits(date.year()) : twoDigits(date.year() % 100);
    return numericStyleDate(date, style, sep, year);
}

namespace {

// The separator a document writes between date fields for `sep`.
QChar documentSeparator(QChar sep)
{
    return CodePage::holds(sep) ? sep : QLatin1Char('/');
}

// The short-date pattern as a document writes `date` by it: every year
// field of four digits, no direction marks, separators the code page lacks
// as "/", a written month the code page lacks as its number, and quoted
// words the code page lacks (the word for "year" that ends a date of bg_BG)
// left out with the marks that end them.
QString documentPattern(const SystemLocale& locale, QDate date)
{
    const QString pattern = WithFourDigitYear(locale.shortDatePattern);
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype close = end < 0 ? pattern.size() : end;
            const QStringView word = QStringView(pattern).mid(i + 1, close - i - 1);
            if (CodePage::holdsAll(word)) {
                out += QStringView(pattern).mid(i, close - i + 1);
                i = close + 1;
                continue;
            }
            // The word is left out with the marks after it; between two
            // fields (the year word of ja_JP's long form) a "/" parts them.
            i = close + 1;
            while (i < pattern.size() && !pattern.at(i).isLetter())
                ++i;
            if (i < pattern.size() && !out.isEmpty() && out.back().isLetter())
                out += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('M')) {
            qsizetype run = 0;
            while (i + run < pattern.size() && pattern.at(i + run) == QLatin1Char('M'))
                ++run;
            const bool named = run >= 3;
            const QString name =
                named ? locale.names.monthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat) : QString();
            out += named && !CodePage::holdsAll(name) ? QStringLiteral("MM") : pattern.mid(i, run);
            i += run;
            continue;
        }
        if (!c.isLetter() && !CodePage::isDirectionMark(c))
            out += documentSeparator(c);
        else if (c.isLetter())
            out += c;
        ++i;
    }
    // A pattern ended by a dropped word keeps no blank at its end.
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

} // namespace

QString FormatDocumentDate(DateValue d, int style, const SystemLocale& locale)
{
    const std::optional<QDate> written = writableDate(d, style);
    if (!written)
        return {};
    if (style == 0) {
        SystemLocale document = locale;
        document.shortDatePattern = documentPattern(locale, *written);
        return document.formatShortDate(*written);
    }
    const QChar sep = slashStyle(style) ? documentSeparator(locale.dateSeparator()) : QLatin1Char('-');
    return numericStyleDate(*written, style, sep, fourDigits(written->year()));
}

QString FormatDocumentDate(DateValue d, const BookSession& session)
{
    return FormatDocumentDate(d, session.book().Settings.DateStyleIndex, SystemLocale::current());
}

QString FormatSystemShortDate(DateValue d, const SystemLocale& locale)
{
    return FormatDocumentDate(d, 0, locale);
}

QString FormatDocumentLongDate(DateValue d, LongDateForm form, const SystemLocale& locale)
{
    const QString shown = FormatLongDate(d, form, locale);
    if (CodePage::holdsAll(shown))
        return shown;
    const QDate date = DateToQDate(d);
    if (form == LongDateForm::MonthYear) {
        const QString year = fourDigits(date.year());
        const QChar sep = documentSeparator(locale.dateSeparator());
        return locale.dateOrder() == DateOrder::YearFirst ? year + sep + twoDigits(date.month())
                                                           : twoDigits(date.month()) + sep + year;
    }
    return FormatSystemShortDate(d, locale);
}

QString FormatLongDateFor(DateValue d, LongDateForm form, DateUse use)
{
    const SystemLocale& locale = SystemLocale::current();
    return use == DateUse::Document ? FormatDocumentLongDate(d, form, locale) : FormatLongDate(d, form, locale);
}

DateValue ParseEntryDate(const QString& text, int style, const SystemLocale& locale)
{
    std::optional<QDate> date;
    if (style >= 1 && style < DateStyleCount) {
        QString t = text;
        const QChar sep = locale.dateSeparator();
        if (!sep.isLetterOrNumber() && sep != QLatin1Char(' '))
            t.replace(sep, QLatin1Char('/'));
        // Only the separators a style can be written with divide its fields.
        for (QChar c : t) {
            if (!c.isDigit() && c != QLatin1Char('/') && c != QLatin1Char('-') && c != QLatin1Char('.')
                && c != QLatin1Char(' '))
                return 0;
        }
        date = locale.parseDate(t, dayFirstStyle(style) ? DateOrder::DayFirst : DateOrder::MonthFirst);
    } else {
        date = locale.parseShortDate(text);
    }
    return date ? QDateToDate(*date) : 0;
}

QString FormatEntryDate(DateValue d, const BookSession& session)
{
    return FormatEntryDate(d, session.book().Settings.DateStyleIndex, SystemLocale::current());
}

DateValue ParseEntryDate(const QString& text, BookSession& session)
{
    const SystemLocale& locale = SystemLocale::current();
    session.state().DateSep = QString(locale.dateSeparator());
    return ParseEntryDate(text, session.book().Settings.DateStyleIndex, locale);
}
