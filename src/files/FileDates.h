#pragma once
// Dates as the text and CSV account files hold them: year-month-day with a
// four-digit year ("2027-01-15"), which reads the same under every regional
// setting and date style. Files of older versions hold dates in the date
// style of the book that wrote them; those are read only where the file
// itself tells the century and the order of day and month.

#include "core/DateValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// "yyyy-mm-dd"; nothing for a date outside the years 100 to 9999.
void AppendFileDate(QByteArray& out, DateValue date);

// The order of day and month in the day-month-year dates of a file.
enum class FileDayMonth { Unknown, DayFirst, MonthFirst };

// Reads the dates of one file in file order. A date with the year first is
// year-month-day. A date with the year last ("15/01/2027", "01-15-2027")
// comes from an older version: it is read in the order of day and month
// that the file's own dates show (a day above 12), the same order for
// every such date of the file; one that could be read either way while no
// date of the file tells the order cannot be read, nor can a two-digit year.
class FileDateReader {
public:
    // `order`: the order the file's year-last dates are known to have.
    explicit FileDateReader(FileDayMonth order = FileDayMonth::Unknown) : m_order(order) {}

    // The date of a field on line `line` of the file; nothing, with the
    // reason in `why`, for a field that is no date or can only be guessed.
    std::optional<DateValue> read(QByteArrayView text, int line, QString& why);

    // After the last line: the line whose date could only be guessed (0
    // when every date was read) and the reason.
    int guessedLine() const { return m_order == FileDayMonth::Unknown ? m_firstTwoWayLine : 0; }
    QString guessedReason() const;
    // Whether dates read day first, before the file showed its order,
    // must be read again month first: then read the file again with a
    // reader made for MonthFirst.
    bool readAgainMonthFirst() const { return m_readBeforeOrder && m_order == FileDayMonth::MonthFirst; }

private:
    std::optional<DateValue> readYearLast(int first, int second, int year, QByteArrayView text, int line,
                                          QString& why);

    FileDayMonth m_order;
    bool m_readBeforeOrder = false; // a two-way date was read day first while the order was unknown
    int m_firstTwoWayLine = 0;
    QByteArray m_firstTwoWayText;
    QByteArray m_lastText;
    DateValue m_lastValue = 0;
    bool m_hasLast = false;
};
