#pragma once
// The frame that a date field drops down: previous and next month buttons,
// month and year pickers, the weekday headings and the 6 x 7 day cells at
// their designed places. It shows a computed CalendarGrid and reports what
// the user does; what that means is the date field's business.

#include "controls/CalendarGrid.h"

#include <QColor>
#include <QFrame>

#include <array>

class QComboBox;
class QLabel;
class QToolButton;

// Colours of the calendar.
namespace CalendarColours {
inline const QColor DayText{0x00, 0x00, 0xC0};      // dark blue
inline const QColor TodayText{0xFF, 0x00, 0xFF};    // magenta
inline const QColor SelectedText{0xFF, 0x00, 0x00}; // red
inline const QColor OpenDateBox{0x00, 0x00, 0xFF};  // the date box while open
inline const QColor ClosedDateBox{0x00, 0x00, 0x00};
} // namespace CalendarColours

class CalendarDropDown : public QFrame {
    Q_OBJECT
public:
    // The year picker lists currentYear - 200 .. currentYear + 200.
    CalendarDropDown(int currentYear, QWidget* parent);

    std::array<QToolButton*, 2> Mchange{};
    QComboBox* CMonth = nullptr;
    QComboBox* Cyear = nullptr;
    std::array<QLabel*, 7> Calander{};
    std::array<QToolButton*, CalendarCellCount> Calandera{};

    // Places the parts at their designed twips times scale, font sizes too.
    void layoutParts(double scale);

    // Month 1..12 of a month picker text: its number or its name in the
    // picker's list (any letter case); 0 when it is neither.
    int monthOf(const QString& text) const;
    QString monthName(int month) const;
    // Shows the month and the year in the pickers; a year missing from the
    // year list is added in its place.
    void showMonth(int year, int month);

    // Captions, enabled states, colours and tool tips of every cell.
    void showGrid(const CalendarGrid& grid);
    void setCellColour(int cell, const QColor& colour);
    QColor cellColour(int cell) const;
    // All headings greyed; then one column lit.
    void greyHeadings();
    void lightHeading(int column);

signals:
    void arrowClicked(int index);
    void monthPicked();
    void yearPicked();
    void dayClicked(int index);
    void dayDoubleClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
