/*
 * Builds the dropped-down calendar once and afterwards only changes its texts, colours, states and
 * geometry. User actions leave as signals, most with an index, and nothing here reacts to them by
 * changing the month shown. A caller shows a month with showMonth and then showGrid, in that
 * order, because the cell tool tips are put together from the pickers' current texts. One event
 * filter serves both pickers and the day cells.
 */
#include "controls/CalendarDropDown.h"
#include "shell/CommandGuard.h"

#include "platform/SystemLocale.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr double DesignFontPoints = 8.0;

// Changes a copy of the widget's current font, so family and weight stay as they are.
void setFontPoints(QWidget* widget, double points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

} // namespace

CalendarDropDown::CalendarDropDown(int currentYear, QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Set before the parts are made, which take it as they are made.
    setFontPoints(this, DesignFontPoints);

    for (int i = 0; i < 2; ++i) {
        Mchange[i] = new QToolButton(this);
        Mchange[i]->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        Mchange[i]->setToolTip(i == 0 ? QStringLiteral("Previous Month") : QStringLiteral("Next Month"));
        ConnectCommand(Mchange[i], this, [this, i] { emit arrowClicked(i); });
    }

    CMonth = new QComboBox(this);
    CMonth->setToolTip(QStringLiteral("Select Month..."));
    // The names are the long month names in the system's language.
    const QLocale& names = SystemLocale::current().names;
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months.append(names.monthName(m, QLocale::LongFormat));
    CMonth->addItems(months); // in one insertion, not one per item
    // activated is raised by a user's choice only, so the setCurrentIndex calls in showMonth do
    // not come back as a picked month.
    connect(CMonth, &QComboBox::activated, this, [this] { emit monthPicked(); });

    Cyear = new QComboBox(this);
    // For a currentYear of 2024 the list runs from 1824 to 2224, 401 entries. The ascending order
    // matters: showMonth relies on it to find the place of a missing year.
    QStringList years;
    for (int y = currentYear - 200; y <= currentYear + 200; ++y)
        years.append(QString::number(y));
    Cyear->addItems(years);
    connect(Cyear, &QComboBox::activated, this, [this] { emit yearPicked(); });

    // The pickers choose from their lists only: typed characters go nowhere.
    CMonth->installEventFilter(this);
    Cyear->installEventFilter(this);

    // Sunday comes first to match WeekdayColumn, which gives 0 for Sunday.
    static const char* const headings[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int k = 0; k < 7; ++k) {
        Calander[k] = new QLabel(QString::fromLatin1(headings[k]), this);
        Calander[k]->setAlignment(Qt::AlignCenter);
    }

    for (int n = 0; n < CalendarCellCount; ++n) {
        QToolButton* cell = new QToolButton(this);
        // Clicking a day must not pull the keyboard focus away from the widget that has it.
        cell->setFocusPolicy(Qt::NoFocus);
        cell->installEventFilter(this);
        ConnectCommand(cell, this, [this, n] { emit dayClicked(n); });
        Calandera[n] = cell;
    }
    layoutParts(1.0);
}

void CalendarDropDown::layoutParts(double scale)
{
    Mchange[0]->setGeometry(TwipsRect(0, 0, 600, 330, scale));
    CMonth->setGeometry(TwipsRect(580, 0, 1395, 330, scale));
    Cyear->setGeometry(TwipsRect(1920, 0, 865, 330, scale));
    Mchange[1]->setGeometry(TwipsRect(2770, 0, 600, 330, scale));
    for (int k = 0; k < 7; ++k)
        Calander[k]->setGeometry(TwipsRect(480 * k, 340, 465, 225, scale));
    // Row by row, seven to a row: cell 9 is column 2 of row 1, at x 960 and y 800. Cells are 15
    // twips larger than their spacing, so neighbours overlap slightly.
    for (int n = 0; n < CalendarCellCount; ++n)
        Calandera[n]->setGeometry(TwipsRect(480 * (n % 7), 560 + 240 * (n / 7), 495, 255, scale));
    // The parts take the size from the frame: one font change, not one per
    // part (each costs a font resolution), and none when the size stays.
    if (font().pointSizeF() != DesignFontPoints * scale)
        setFontPoints(this, DesignFontPoints * scale);
}

int CalendarDropDown::monthOf(const QString& text) const
{
    bool number = false;
    const int m = text.trimmed().toInt(&number);
    // Text that is a number is never looked up as a name: "3" gives 3, "13" gives 0.
    if (number)
        return m >= 1 && m <= 12 ? m : 0;
    for (int i = 0; i < CMonth->count(); ++i) {
        if (CMonth->itemText(i).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

QString CalendarDropDown::monthName(int month) const
{
    return CMonth->itemText(month - 1);
}

void CalendarDropDown::showMonth(int year, int month)
{
    CMonth->setCurrentIndex(month - 1);
    const QString yearText = QString::number(year);
    int at = Cyear->findText(yearText);
    // Stops at the first later year, or at the end. With 1824 to 2224 listed, 1700 goes in at 0
    // and 2300 at 401. The added year stays in the list.
    if (at < 0) {
        at = 0;
        while (at < Cyear->count() && Cyear->itemText(at).toInt() < year)
            ++at;
        Cyear->insertItem(at, yearText);
    }
    Cyear->setCurrentIndex(at);
}

void CalendarDropDown::showGrid(const CalendarGrid& grid)
{
    const QString monthAndYear = QLatin1Char(' ') + CMonth->currentText() + QLatin1Char(' ') + Cyear->currentText();
    for (int n = 0; n < CalendarCellCount; ++n) {
        const CalendarCell& cell = grid[n];
        QToolButton* button = Calandera[n];
        button->setText(cell.day ? QString::number(cell.day) : QString());
        button->setToolTip(cell.day ? QString::number(cell.day) + monthAndYear : QString());
        button->setEnabled(cell.enabled);
        // Selected wins over today, so today's cell turns red when it is the selected day.
        const QColor& colour = cell.selected ? CalendarColours::SelectedText
            : cell.today                     ? CalendarColours::TodayText
                                             : CalendarColours::DayText;
        setCellColour(n, colour);
    }
}

void CalendarDropDown::setCellColour(int cell, const QColor& colour)
{
    QToolButton* button = Calandera[cell];
    // Only the active and inactive groups are changed; a disabled cell keeps its own greyed text
    // colour.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, colour);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
    button->setPalette(palette);
}

QColor CalendarDropDown::cellColour(int cell) const
{
    return Calandera[cell]->palette().color(QPalette::Active, QPalette::ButtonText);
}

void CalendarDropDown::greyHeadings()
{
    for (QLabel* heading : Calander)
        heading->setEnabled(false);
}

// Leaves other lit headings alone, so call greyHeadings first when moving the light. A column
// outside 0 to 6 is ignored.
void CalendarDropDown::lightHeading(int column)
{
    if (column >= 0 && column < 7)
        Calander[column]->setEnabled(true);
}

bool CalendarDropDown::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == CMonth || watched == Cyear) && event->type() == QEvent::KeyPress) {
        // Arrow keys carry no text and Enter's is not printable, so both still reach the picker;
        // letters, digits and the space are swallowed.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty() && typed.at(0).isPrint())
            return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int n = 0; n < CalendarCellCount; ++n) {
            if (watched == Calandera[n]) {
                emit dayDoubleClicked(n);
                // Consumed here, so the button does not take the double-click as another press.
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}
