// The date field: its box, events and key cancels, and its drop-down
// calendar (opening, closing, picking, arrows, pickers), driven by offscreen
// mouse and key events.
#include "controls/CalanderForm.h"

#include "controls/CalendarDropDown.h"
#include "controls/CalendarToggle.h"
#include "core/DateStyle.h"
#include "support/TestSession.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>

namespace {

DateValue Day(int year, int month, int day)
{
    return QDateToDate(QDate(year, month, day));
}

// Counts of the control's events.
struct EventCounts {
    int change = 0;
    int click = 0;
    int dblClick = 0;
    int gotFocus = 0;
    int lostFocus = 0;
    std::int16_t pickAtClick = -1; // CalendarPick as the last Click saw it
};

// Puts the field and a second box for the focus to go to on one host. The locale and the date
// style are set before the field is built, because its box is sized for the style's longest date.
// The handlers write into the fixture's own counters and read its session, so both must outlive
// the field.
class CalanderFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useLocale(DayFirstLocale());
        ArrangedBook(session).Settings.DateStyleIndex = 2; // dd/mm/yyyy
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        other = new QLineEdit(host.get());
        other->setGeometry(300, 250, 80, 20);
        field = new CalanderForm(session, host.get());
        field->move(10, 10);
        QObject::connect(field, &CalanderForm::Change, [this] { ++counts.change; });
        QObject::connect(field, &CalanderForm::Click, [this] {
            ++counts.click;
            // Read inside the handler, because a host acts on the value at that moment; checking
            // the state after the event would not show whether it was set in time.
            counts.pickAtClick = session.state().CalendarPick;
        });
        QObject::connect(field, &CalanderForm::DblClick, [this] { ++counts.dblClick; });
        QObject::connect(field, &CalanderForm::GotFocus, [this] { ++counts.gotFocus; });
        QObject::connect(field, &CalanderForm::LostFocus, [this] { ++counts.lostFocus; });
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    void TearDown() override
    {
        // Deletes the field and the other box as children of the host while the counters still
        // exist. Left to the member destructors, the counters would go first, and a late focus
        // event would write to them.
        host.reset();
    }

    // emplace destroys the held ScopedLocale before it makes the next, so two of them do not
    // overlap when a test changes the locale halfway.
    void useLocale(const SystemLocale& locale) { scoped.emplace(locale); }

    // Writes a date in the book's style and opens the calendar on it.
    void openOn(DateValue date)
    {
        // The field must be closed on entry, so tests that loop call WLoss first. Writing the text
        // may raise Change, and the counters are therefore cleared last: what a test counts
        // afterwards comes from its own steps.
        field->setText(FormatEntryDate(date, session));
        QTest::mouseClick(field->CalanderButton[0], Qt::LeftButton, {}, QPoint(95, 10));
        ASSERT_TRUE(field->IsOpen());
        counts = {};
    }

    // Finds a day by the text of its cell, so the result follows the month on show. A day the
    // month does not have gives -1, which must not be used as an index; callers ask for days that
    // exist.
    int cellOfDay(int day) const
    {
        for (int n = 0; n < CalendarCellCount; ++n) {
            if (field->Calandera[n]->text() == QString::number(day))
                return n;
        }
        return -1;
    }

    QColor cellColour(int n) const { return field->Calender->cellColour(n); }
    QColor boxColour() const { return field->DateX->palette().color(QPalette::Text); }
    // Converts designed sizes at 15 twips to a pixel, rounding to the nearest: 1545 by 345 twips
    // gives 103 by 23 pixels.
    QSize twips(double width, double height) const { return {qRound(width / 15), qRound(height / 15)}; }
    // A designed size of the control, wider by what the frame had to grow
    // by to hold the date box (its first 1125 twips hold the box).
    QSize fitted(double width, double height) const
    {
        // 1125 twips are 75 pixels. A box that starts at 5 and is 80 wide ends at 85, so the
        // control is expected 10 pixels wider; a box ending at or before 75 adds nothing. The
        // height is not affected.
        const int beyond = std::max(0, field->DateX->x() + field->DateX->width() - 75);
        return twips(width, height) + QSize(beyond, 0);
    }

    // Declared first and so destroyed last, which keeps the test's locale in force until the
    // session and the widgets are gone.
    std::optional<ScopedLocale> scoped;
    BookSession session;
    std::unique_ptr<QWidget> host;
    QLineEdit* other = nullptr;
    CalanderForm* field = nullptr;
    EventCounts counts;
};

TEST_F(CalanderFormTest, StartsClosedOnTodaysMonthWithTodaySelected)
{
    const QDate today = QDate::currentDate();
    EXPECT_FALSE(field->IsOpen());
    EXPECT_EQ(field->size(), fitted(1545, 345));
    EXPECT_EQ(field->Text(), QString());
    EXPECT_EQ(field->SelectedDay(), QString::number(today.day()));
    EXPECT_EQ(field->CMonth->currentText(), QLocale::c().monthName(today.month()));
    EXPECT_EQ(field->Cyear->currentText(), QString::number(today.year()));
    // 200 years before this one, this year, and 200 after it make 401 entries.
    EXPECT_EQ(field->Cyear->count(), 401);
    EXPECT_EQ(field->Cyear->itemText(0), QString::number(today.year() - 200));
    // Today is also the selected day here, and the selection colour wins over the one for today.
    EXPECT_EQ(cellColour(cellOfDay(today.day())), CalendarColours::SelectedText);
    EXPECT_EQ(field->TheDate(), TodayDate());
}

TEST_F(CalanderFormTest, TodayIsMagentaUnlessSelected)
{
    const QDate today = QDate::currentDate();
    // Picks a selected day that is not today and exists in whatever month the test runs: the 1st,
    // or the 2nd when today is the 1st.
    const int other = today.day() == 1 ? 2 : 1;
    field->setTheDate(QDateToDate(QDate(today.year(), today.month(), other)));
    EXPECT_EQ(cellColour(cellOfDay(today.day())), CalendarColours::TodayText);
    EXPECT_EQ(cellColour(cellOfDay(other)), CalendarColours::SelectedText);
    // This day must be neither today nor the selected one. With today the 3rd, the selected day is
    // 1 and the plain one 10; with today the 20th they are 1 and 3.
    const int plain = today.day() <= 3 ? 10 : 3;
    EXPECT_EQ(cellColour(cellOfDay(plain)), CalendarColours::DayText);
}

// The grid's columns start on Sunday, so firstCell is the weekday of the 1st counted from Sunday
// as 0. QDate numbers Monday 1 to Sunday 7, and the modulo 7 in the heading check brings Sunday to
// 0 to match.
TEST_F(CalanderFormTest, WritingTheDateShowsItsMonthGrid)
{
    struct Case {
        DateValue date;
        const char* month;
        int firstCell;
        int lastDay;
    };
    // The months begin on a Sunday, a Saturday, a Monday and a Tuesday. August 2026 starts in the
    // last column and runs into a sixth row; February 2100 has 28 days and February 2000 has 29,
    // since a century year is a leap year just when 400 divides it.
    for (const Case c : {Case{Day(2015, 2, 10), "February", 0, 28}, Case{Day(2026, 8, 31), "August", 6, 31},
                         Case{Day(2100, 2, 3), "February", 1, 28}, Case{Day(2000, 2, 29), "February", 2, 29}}) {
        SCOPED_TRACE(c.month);
        field->setTheDate(c.date);
        const QDate date = DateToQDate(c.date);
        EXPECT_EQ(field->CMonth->currentText(), QString::fromLatin1(c.month));
        EXPECT_EQ(field->Cyear->currentText(), QString::number(date.year()));
        EXPECT_EQ(field->SelectedDay(), QString::number(date.day()));
        for (int n = 0; n < CalendarCellCount; ++n) {
            // For August 2026, with firstCell 6, cell 5 gives day 0 and is blank, cell 6 gives 1,
            // cell 36 gives 31, and cell 37 gives 32 and is blank again.
            const int day = n - c.firstCell + 1;
            const bool inMonth = day >= 1 && day <= c.lastDay;
            EXPECT_EQ(field->Calandera[n]->text(), inMonth ? QString::number(day) : QString()) << n;
            EXPECT_EQ(field->Calandera[n]->isEnabled(), inMonth) << n;
        }
        EXPECT_EQ(cellColour(c.firstCell + date.day() - 1), CalendarColours::SelectedText);
        EXPECT_EQ(field->Calandera[c.firstCell]->toolTip(),
                  QStringLiteral("1 %1 %2").arg(QString::fromLatin1(c.month)).arg(date.year()));
        EXPECT_EQ(field->TheDate(), c.date);
        // Only the weekday heading of the date is lit.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(field->Calander[k]->isEnabled(), k == date.dayOfWeek() % 7) << k;
    }
}

TEST_F(CalanderFormTest, WritingTextRaisesChangeOnlyWhenItDiffers)
{
    field->setText(QStringLiteral("05/01/2026"));
    EXPECT_EQ(counts.change, 1);
    // Writing the same text again must stay silent: closing the calendar rewrites the box, and
    // hosts would otherwise take that for an edit.
    field->setText(QStringLiteral("05/01/2026"));
    EXPECT_EQ(counts.change, 1);
    field->setText(QStringLiteral("06/01/2026"));
    EXPECT_EQ(counts.change, 2);
}

TEST_F(CalanderFormTest, OpeningShowsTheTypedDateAndClosingRaisesClickWithoutPick)
{
    field->setText(QStringLiteral("05/01/2026"));
    QTest::mouseClick(field->CalanderButton[0], Qt::LeftButton, {}, QPoint(95, 10));
    ASSERT_TRUE(field->IsOpen());
    EXPECT_TRUE(field->Calender->isVisible());
    // 4575 by 2375 twips come to 305 by 158 pixels, before the width the date box may add.
    EXPECT_EQ(field->size(), fitted(4575, 2375));
    EXPECT_EQ(boxColour(), CalendarColours::OpenDateBox);
    EXPECT_EQ(field->CMonth->currentText(), QStringLiteral("January"));
    EXPECT_EQ(field->Cyear->currentText(), QStringLiteral("2026"));
    EXPECT_EQ(field->SelectedDay(), QStringLiteral("5"));
    EXPECT_EQ(cellColour(cellOfDay(5)), CalendarColours::SelectedText);
    // Opening is silent; Click is raised when the calendar closes.
    EXPECT_EQ(counts.click, 0);

    const int changesBefore = counts.change;
    QTest::mouseClick(field->CalanderButton[1], Qt::LeftButton, {}, QPoint(95, 10));
    EXPECT_FALSE(field->IsOpen());
    EXPECT_FALSE(field->Calender->isVisible());
    // Closing by the picture leaves the control as high as that picture, 24 pixels, whereas WLoss
    // goes back to the designed 345 twips, which are 23.
    EXPECT_EQ(field->size(), QSize(fitted(1545, 0).width(), field->CalanderButton[1]->height()));
    EXPECT_EQ(field->CalanderButton[1]->height(), 24); // 360 twips
    EXPECT_EQ(field->Text(), QStringLiteral("05/01/2026"));
    EXPECT_EQ(counts.change, changesBefore); // the same text written again
    EXPECT_EQ(boxColour(), CalendarColours::ClosedDateBox);
    EXPECT_EQ(counts.click, 1);
    // A CalendarPick of 0 lets the Click handler tell a calendar merely closed from one in which a
    // day was picked.
    EXPECT_EQ(counts.pickAtClick, 0);
    EXPECT_EQ(session.state().CalendarPick, 0);
    EXPECT_FALSE(field->TextDiffersFrom(Day(2026, 1, 5)));
}

TEST_F(CalanderFormTest, OpeningOnTextThatIsNoDateShowsTodayInTheBox)
{
    // Besides empty text and letters, the cases cover a day that does not exist, 31 February, and
    // a date with one part missing.
    for (const char* text : {"", "abc", "31/02/2026", "05/2026"}) {
        SCOPED_TRACE(text);
        // Closes the calendar the previous round left open, so that the button opens it again.
        field->WLoss();
        field->setText(QString::fromLatin1(text));
        // Cleared after the text is written, so the one Change expected below is the box being
        // filled with today's date.
        counts = {};
        field->CalanderButton_Click(0);
        EXPECT_TRUE(field->IsOpen());
        EXPECT_EQ(field->Text(), FormatEntryDate(TodayDate(), session));
        EXPECT_EQ(counts.change, 1);
        EXPECT_EQ(field->TheDate(), TodayDate());
        EXPECT_EQ(cellColour(cellOfDay(QDate::currentDate().day())), CalendarColours::SelectedText);
    }
}

// Picking a day writes it in the book's style whatever the system's order.
struct PickCase {
    // One book style under one system order, with the text expected for 20 January 2026. The 20th
    // cannot be read as a month, so a wrong order shows at once.
    const char* what;
    bool monthFirstSystem;
    int style;
    const char* expected;
};

// GoogleTest finds this overload by the argument's namespace and names a failing case by its
// description instead of dumping its bytes.
void PrintTo(const PickCase& c, std::ostream* out)
{
    *out << c.what;
}

class CalanderFormPick : public CalanderFormTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(CalanderFormPick, WritesTheDayInTheBookStyleSetsCalendarPickAndRaisesClick)
{
    const PickCase c = GetParam();
    // The field already exists when the locale changes, so the picked date has to be written by
    // the order in force at the time of the pick.
    if (c.monthFirstSystem)
        useLocale(MonthFirstLocale());
    ArrangedBook(session).Settings.DateStyleIndex = c.style;
    openOn(Day(2026, 1, 5));

    QTest::mouseClick(field->Calandera[cellOfDay(20)], Qt::LeftButton);

    EXPECT_EQ(field->Text(), QString::fromLatin1(c.expected));
    // Reading the text back must give the same day, which also covers the styles with a two-digit
    // year.
    EXPECT_EQ(ParseEntryDate(field->Text(), session), Day(2026, 1, 20));
    EXPECT_EQ(field->SelectedDay(), QStringLiteral("20"));
    EXPECT_EQ(session.state().CalendarPick, 1);
    EXPECT_FALSE(field->IsOpen());
    EXPECT_EQ(counts.click, 1);
    // CalendarPick has to be set before Click is raised, or the handler would take the pick for a
    // plain close.
    EXPECT_EQ(counts.pickAtClick, 1);
    // openOn cleared the counters, so this is the pick alone: the box is written once, although
    // the calendar also closes.
    EXPECT_EQ(counts.change, 1);
    EXPECT_TRUE(field->TextDiffersFrom(Day(2026, 1, 5)));
    EXPECT_FALSE(field->TextDiffersFrom(Day(2026, 1, 20)));
    EXPECT_EQ(field->EnteredDate(), Day(2026, 1, 20));
}

// Style 0 follows the system, so its text changes from 20/01/2026 to 1/20/2026, without the
// leading zero, on a month-first system. Styles 2 and 7 are repeated under that system to show
// that a fixed style gives the same text on both.
INSTANTIATE_TEST_SUITE_P(Styles, CalanderFormPick,
                         ::testing::Values(PickCase{"system day-first", false, 0, "20/01/2026"},
                                           PickCase{"dd/mm/yy", false, 1, "20/01/26"},
                                           PickCase{"dd/mm/yyyy", false, 2, "20/01/2026"},
                                           PickCase{"dd-mm-yy", false, 3, "20-01-26"},
                                           PickCase{"dd-mm-yyyy", false, 4, "20-01-2026"},
                                           PickCase{"mm/dd/yy", false, 5, "01/20/26"},
                                           PickCase{"mm/dd/yyyy", false, 6, "01/20/2026"},
                                           PickCase{"mm-dd-yy", false, 7, "01-20-26"},
                                           PickCase{"mm-dd-yyyy", false, 8, "01-20-2026"},
                                           PickCase{"system month-first", true, 0, "1/20/2026"},
                                           PickCase{"dd/mm/yyyy on month-first", true, 2, "20/01/2026"},
                                           PickCase{"mm-dd-yy on month-first", true, 7, "01-20-26"}));

TEST_F(CalanderFormTest, CellsWithoutADayCannotBePicked)
{
    openOn(Day(2026, 8, 5)); // cells 0..5 and 37..41 carry no day
    // These are cells from the edges of the two blank runs. The mouse click is stopped by the
    // disabled cell, so the handler is also called directly to show that it refuses a blank cell
    // by itself.
    for (int n : {0, 5, 37, 41}) {
        QTest::mouseClick(field->Calandera[n], Qt::LeftButton);
        field->Calandera_Click(n);
    }
    EXPECT_TRUE(field->IsOpen());
    EXPECT_EQ(field->SelectedDay(), QStringLiteral("5"));
    EXPECT_EQ(session.state().CalendarPick, 0);
    EXPECT_EQ(counts.click, 0);
}

TEST_F(CalanderFormTest, DoubleClickOnADayCellClosesTheCalendar)
{
    openOn(Day(2026, 1, 5));
    // The handler is called without the single click a mouse would deliver first, since that click
    // alone would pick the day and close the calendar. What remains is a close: day 9 is not
    // taken, the 5th stays in the box and CalendarPick stays 0.
    field->Calandera_DblClick(cellOfDay(9));
    EXPECT_FALSE(field->IsOpen());
    EXPECT_EQ(counts.click, 1);
    EXPECT_EQ(session.state().CalendarPick, 0);
    EXPECT_EQ(field->Text(), QStringLiteral("05/01/2026"));
}

// The arrows move a month and select its last day, writing the box in the
// book's style (a month-first system shows that it is not the system's).
struct ArrowCase {
    // Arrow 0 goes back a month and arrow 1 goes forward; the remaining fields are the date
    // expected after the click.
    DateValue from;
    int arrow;
    int year;
    int month;
    int day;
    const char* text;
};

TEST_F(CalanderFormTest, ArrowsMoveAMonthAndSelectItsLastDay)
{
    useLocale(MonthFirstLocale());
    // The starting day is not carried over: 15 January 2024 goes to 29 February, the month's last
    // day. The cases also cross the year's end both ways, from January 2026 to 31 December 2025
    // and from December 2025 to 31 January 2026, and take in century Februaries with and without a
    // leap day.
    const ArrowCase cases[] = {
        {Day(2024, 1, 15), 1, 2024, 2, 29, "29/02/2024"},
        {Day(2023, 1, 15), 1, 2023, 2, 28, "28/02/2023"},
        {Day(2100, 1, 15), 1, 2100, 2, 28, "28/02/2100"},
        {Day(1900, 1, 31), 1, 1900, 2, 28, "28/02/1900"},
        {Day(2000, 3, 1), 0, 2000, 2, 29, "29/02/2000"},
        {Day(2026, 1, 5), 0, 2025, 12, 31, "31/12/2025"},
        {Day(2025, 12, 5), 1, 2026, 1, 31, "31/01/2026"},
        {Day(2026, 3, 31), 1, 2026, 4, 30, "30/04/2026"},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.text);
        field->WLoss();
        openOn(c.from);
        QTest::mouseClick(field->Mchange[c.arrow], Qt::LeftButton);
        EXPECT_EQ(field->Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(field->SelectedDay(), QString::number(c.day));
        EXPECT_EQ(field->Cyear->currentText(), QString::number(c.year));
        // The month list counts from 0, so January is index 0 and month 1.
        EXPECT_EQ(field->CMonth->currentIndex() + 1, c.month);
        EXPECT_EQ(cellColour(cellOfDay(c.day)), CalendarColours::SelectedText);
        EXPECT_EQ(field->TheDate(), Day(c.year, c.month, c.day));
        // Month, selected day and sometimes the year move together, yet the host must hear of one
        // change of text.
        EXPECT_EQ(counts.change, 1);
        EXPECT_EQ(counts.click, 0);
        EXPECT_TRUE(field->IsOpen());
    }
}

// The focus goes from the date box to a picker of the same field, so the host must not see a
// LostFocus. A host that commits the date on that event would otherwise do so in the middle of
// browsing.
TEST_F(CalanderFormTest, ArrowTakesTheFocusToTheMonthPickerInsideTheField)
{
    host->activateWindow();
    field->DateX->setFocus();
    QApplication::processEvents();
    openOn(Day(2026, 1, 5));
    QTest::mouseClick(field->Mchange[1], Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), field->CMonth);
    EXPECT_EQ(counts.lostFocus, 0);
}

TEST_F(CalanderFormTest, MonthPickerLowersADayBeyondTheMonthsEnd)
{
    openOn(Day(2026, 3, 31));
    field->CMonth->setFocus();
    // April has no 31st, so the day drops to 30 and the box is rewritten to match, while the
    // calendar stays open for further choices.
    QTest::keyClick(field->CMonth, Qt::Key_Down); // March -> April, as a user picks it
    EXPECT_EQ(field->CMonth->currentText(), QStringLiteral("April"));
    EXPECT_EQ(field->TheDate(), Day(2026, 4, 30));
    EXPECT_EQ(field->SelectedDay(), QStringLiteral("30"));
    EXPECT_EQ(field->Text(), QStringLiteral("30/04/2026"));
    EXPECT_EQ(cellColour(cellOfDay(30)), CalendarColours::SelectedText);
    EXPECT_TRUE(field->IsOpen());
}

TEST_F(CalanderFormTest, YearPickerEndsOnTheTwentyEighthInACenturyFebruary)
{
    struct Case {
        int year;
        const char* text;
    };
    // 1900, 2100 and 2200 are divisible by 100 but not by 400, so the 29th the test starts from
    // has to drop to 28; 2000 keeps it.
    for (const Case c : {Case{1900, "28/02/1900"}, Case{2100, "28/02/2100"}, Case{2200, "28/02/2200"},
                         Case{2000, "29/02/2000"}}) {
        SCOPED_TRACE(c.text);
        field->WLoss();
        openOn(Day(2024, 2, 29));
        // Setting the text in code does not count as a user's choice in Qt, so the handler for
        // that choice is called by hand.
        field->Cyear->setCurrentText(QString::number(c.year));
        field->Cyear_Click();
        EXPECT_EQ(field->Text(), QString::fromLatin1(c.text));
        // The expected day comes from the first two characters of the expected text, "28" or "29",
        // and the box must read back as that date.
        EXPECT_EQ(ParseEntryDate(field->Text(), session), Day(c.year, 2, QString::fromLatin1(c.text).left(2).toInt()));
    }
}

TEST_F(CalanderFormTest, PickersTakeNoTypedCharacters)
{
    field->setTheDate(Day(2026, 1, 5));
    field->CMonth->setFocus();
    // A plain list would jump to an entry that starts with the typed letters, here December or a
    // year beginning with 19.
    QTest::keyClicks(field->CMonth, QStringLiteral("Dec"));
    QTest::keyClicks(field->Cyear, QStringLiteral("19"));
    EXPECT_EQ(field->CMonth->currentText(), QStringLiteral("January"));
    EXPECT_EQ(field->Cyear->currentText(), QStringLiteral("2026"));
    // setTheDate moves the calendar and leaves the box alone, so the text is still empty; typed
    // keys must not fill it either.
    EXPECT_EQ(field->Text(), QString());
}

TEST_F(CalanderFormTest, ADateOutsideTheYearListIsShownAllTheSame)
{
    // The list starts 200 years back, so this year is not in it. It has to be added, and it goes
    // to the front because the years stay in order.
    const int year = QDate::currentDate().year() - 300;
    field->setTheDate(Day(year, 6, 15));
    EXPECT_EQ(field->Cyear->currentText(), QString::number(year));
    EXPECT_EQ(field->Cyear->itemText(0), QString::number(year)); // kept in order
    EXPECT_EQ(field->TheDate(), Day(year, 6, 15));
    field->setTheDate(Day(50, 1, 1)); // no style can write it: ignored
    EXPECT_EQ(field->TheDate(), Day(year, 6, 15));
}

// WLoss is the quiet way to close: it raises neither Click nor Change and returns to the designed
// height, unlike a click on the picture. Other tests rely on this to start a new round, so calling
// it on a closed field must change nothing.
TEST_F(CalanderFormTest, WLossClosesWithoutTouchingTheText)
{
    openOn(Day(2026, 1, 5));
    field->WLoss();
    EXPECT_FALSE(field->IsOpen());
    EXPECT_EQ(field->size(), fitted(1545, 345));
    EXPECT_EQ(field->Text(), QStringLiteral("05/01/2026"));
    EXPECT_EQ(counts.click, 0);
    EXPECT_EQ(counts.change, 0);
    field->WLoss(); // on a closed control
    EXPECT_EQ(field->size(), fitted(1545, 345));
}

TEST_F(CalanderFormTest, ClickAndDoubleClickInTheDateBox)
{
    // A click in the box raises Click without opening the calendar; opening belongs to the
    // picture.
    QTest::mouseClick(field->DateX, Qt::LeftButton);
    EXPECT_EQ(counts.click, 1);
    EXPECT_EQ(counts.dblClick, 0);
    counts = {};
    // A double-click as the system delivers it: click, double-click, release.
    QTest::mouseClick(field->DateX, Qt::LeftButton);
    QTest::mouseDClick(field->DateX, Qt::LeftButton);
    QTest::mouseRelease(field->DateX, Qt::LeftButton);
    // The release that ends the double-click must not count as a second click.
    EXPECT_EQ(counts.click, 1);
    EXPECT_EQ(counts.dblClick, 1);
    EXPECT_FALSE(field->IsOpen());
    // Whatever holds back that release must end with it, so the next plain click counts again.
    QTest::mouseClick(field->DateX, Qt::LeftButton);
    EXPECT_EQ(counts.click, 2);
}

TEST_F(CalanderFormTest, KeyPressCancelKeepsTheCharacterOut)
{
    // The hosts let only Backspace, "-", "/" and digits through.
    QObject::connect(field, &CalanderForm::KeyPress, [](std::int16_t& KeyAscii) {
        // The handler gets the character by reference, and setting it to 0 drops it. Backspace
        // arrives here as 8 and has to be let through, or the user could not correct the text.
        const bool allowed = KeyAscii == 8 || KeyAscii == '-' || KeyAscii == '/' || (KeyAscii >= '0' && KeyAscii <= '9');
        if (!allowed)
            KeyAscii = 0;
    });
    field->DateX->setFocus();
    // The a, the dot and the x are dropped one by one, which leaves 05/01-2026.
    QTest::keyClicks(field->DateX, QStringLiteral("05a/0.1x-2026"));
    EXPECT_EQ(field->Text(), QStringLiteral("05/01-2026"));
    QTest::keyClick(field->DateX, Qt::Key_Backspace);
    EXPECT_EQ(field->Text(), QStringLiteral("05/01-202"));
}

TEST_F(CalanderFormTest, KeyPressCanTypeAnotherCharacter)
{
    // A value other than 0 is typed in place of the key pressed, so both dots of 05.01.26 reach
    // the box as slashes.
    QObject::connect(field, &CalanderForm::KeyPress, [](std::int16_t& KeyAscii) {
        if (KeyAscii == '.')
            KeyAscii = '/';
    });
    QTest::keyClicks(field->DateX, QStringLiteral("05.01.26"));
    EXPECT_EQ(field->Text(), QStringLiteral("05/01/26"));
}

// A KeyDown set to 0 stops the key before KeyPress and before the box acts on it, even for keys
// that type nothing, such as Home.
TEST_F(CalanderFormTest, KeyDownCancelStopsTheWholeKey)
{
    std::vector<std::int16_t> downs;
    std::vector<std::int16_t> presses;
    QObject::connect(field, &CalanderForm::KeyDown, [&](std::int16_t& KeyCode, std::int16_t&) {
        downs.push_back(KeyCode);
        if (KeyCode == 8 || KeyCode == 36 || KeyCode == 191) // Backspace, Home, "/"
            KeyCode = 0;
    });
    QObject::connect(field, &CalanderForm::KeyPress, [&](std::int16_t& KeyAscii) { presses.push_back(KeyAscii); });
    field->setText(QStringLiteral("0501"));
    QTest::keyClick(field->DateX, Qt::Key_Backspace);
    QTest::keyClick(field->DateX, Qt::Key_Slash, {}, 0);
    QTest::keyClick(field->DateX, Qt::Key_Home);
    QTest::keyClick(field->DateX, Qt::Key_9);
    // The text shows that all three cancels worked: Backspace would have removed the 1, the slash
    // would have appeared, and Home would have put the 9 in front, giving 90501.
    EXPECT_EQ(field->Text(), QStringLiteral("05019"));
    // KeyDown still sees the cancelled keys, in the order typed; KeyPress sees just the 9.
    EXPECT_EQ(downs, (std::vector<std::int16_t>{8, 191, 36, 57}));
    EXPECT_EQ(presses, (std::vector<std::int16_t>{'9'}));
}

TEST_F(CalanderFormTest, KeyArgumentsCarryTheWindowsCodesAndShiftState)
{
    struct Seen {
        std::int16_t code;
        std::int16_t shift;
    };
    std::vector<Seen> downs, ups;
    // The Shift and Ctrl keys themselves (16, 17) come as keys of their own.
    QObject::connect(field, &CalanderForm::KeyDown, [&](std::int16_t& KeyCode, std::int16_t& Shift) {
        if (KeyCode != 16 && KeyCode != 17)
            downs.push_back({KeyCode, Shift});
    });
    QObject::connect(field, &CalanderForm::KeyUp, [&](std::int16_t& KeyCode, std::int16_t& Shift) {
        if (KeyCode != 16 && KeyCode != 17)
            ups.push_back({KeyCode, Shift});
    });
    QTest::keyClick(field->DateX, Qt::Key_Up);
    QTest::keyClick(field->DateX, Qt::Key_PageDown, Qt::ShiftModifier);
    QTest::keyClick(field->DateX, Qt::Key_Minus);
    QTest::keyClick(field->DateX, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(downs.size(), 4u);
    ASSERT_EQ(ups.size(), 4u);
    // The codes are Windows virtual keys: 38 Up, 34 Page Down, 189 minus, 13 Return. They are not
    // character codes, so minus is 189 and not 45. The shift state is 1 for Shift and 2 for Ctrl,
    // and it is compared for KeyDown alone.
    const Seen expected[] = {{38, 0}, {34, 1}, {189, 0}, {13, 2}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(downs[i].code, expected[i].code) << i;
        EXPECT_EQ(downs[i].shift, expected[i].shift) << i;
        EXPECT_EQ(ups[i].code, expected[i].code) << i;
    }
}

TEST_F(CalanderFormTest, TabAndShiftTabLeaveTheFieldWithoutKeyEvents)
{
    // The Shift key itself (16) comes as a key of its own.
    int keys = 0;
    // The comparison adds 1 for a key other than Shift and 0 for Shift itself, so the total has to
    // stay 0 if Tab is kept from the handlers.
    QObject::connect(field, &CalanderForm::KeyDown, [&](std::int16_t& KeyCode, std::int16_t&) { keys += KeyCode != 16; });
    QObject::connect(field, &CalanderForm::KeyPress, [&](std::int16_t&) { ++keys; });
    QObject::connect(field, &CalanderForm::KeyUp, [&](std::int16_t& KeyCode, std::int16_t&) { keys += KeyCode != 16; });
    // Makes the other box the next stop after the field, so Tab must skip the field's inner
    // widgets to reach it.
    QWidget::setTabOrder(field, other);
    host->activateWindow();
    // Focus moves just within an active window, so the checks below would be unreliable without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    field->setText(QStringLiteral("05/01/2026"));

    field->DateX->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field->DateX, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    field->DateX->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field->DateX, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(field->DateX->hasFocus());
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(field->Text(), QStringLiteral("05/01/2026"));
    // One LostFocus for Tab and one for Shift+Tab; going back into the box in between does not add
    // to it.
    EXPECT_EQ(counts.lostFocus, 2);
}

TEST_F(CalanderFormTest, FocusEventsCountTheFieldAsAWhole)
{
    host->activateWindow();
    field->DateX->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(counts.gotFocus, 1);
    // Opening goes through openOn, which clears the counters, so the GotFocus checked above is
    // gone from here on.
    openOn(Day(2026, 1, 5));
    field->CMonth->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(counts.lostFocus, 0);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(counts.lostFocus, 1);
    // Still 0 after the picker took the focus: moving about inside the field is not a new entry
    // into it.
    EXPECT_EQ(counts.gotFocus, 0);
}

TEST_F(CalanderFormTest, ClickOnThePictureTakesTheFocusIntoTheField)
{
    host->activateWindow();
    other->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(field->CalanderButton[0], Qt::LeftButton, {}, QPoint(95, 10));
    EXPECT_TRUE(field->IsOpen());
    // The focus ends in the date box and not on the picture, so leaving the field afterwards
    // raises LostFocus even if the user used nothing but the mouse.
    EXPECT_EQ(QApplication::focusWidget(), field->DateX);
    QTest::mouseClick(field->Calandera[cellOfDay(12)], Qt::LeftButton);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(counts.lostFocus, 1); // the host commits the picked date here
}

TEST_F(CalanderFormTest, DesignDataDefaultsAndStorage)
{
    field->ReadProperties({});
    EXPECT_EQ(field->FontName(), QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(field->FontSize(), 10.0f);
    EXPECT_FALSE(field->FontBold());
    EXPECT_TRUE(field->Enabled());

    QVariantMap stored;
    field->WriteProperties(stored);
    // Font name and size are stored even when they have their default values, while Enabled and
    // the colour appear in the bag once they differ. The keys come sorted, as QVariantMap keeps
    // them.
    EXPECT_EQ(stored.keys(), (QStringList{QStringLiteral("FontName"), QStringLiteral("FontSize")}));

    field->ReadProperties({{QStringLiteral("FontSize"), 9.0},
                           {QStringLiteral("DateTipText"), QStringLiteral("Select Start Date...")},
                           {QStringLiteral("Enabled"), false},
                           {QStringLiteral("ForeColor"), QColor(Qt::red)}});
    EXPECT_FLOAT_EQ(field->FontSize(), 9.0f);
    EXPECT_EQ(field->DateToolTipText(), QStringLiteral("Select Start Date..."));
    EXPECT_FALSE(field->Enabled());
    EXPECT_EQ(field->ForeColor(), QColor(Qt::red));
    // Emptied first, so that what is found below comes from the second write.
    stored.clear();
    field->WriteProperties(stored);
    EXPECT_EQ(stored.value(QStringLiteral("Enabled")), QVariant(false));
    EXPECT_EQ(stored.value(QStringLiteral("ForeColor")).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(stored.contains(QStringLiteral("Text")));
}

TEST_F(CalanderFormTest, PropertyWritesReportTheirNames)
{
    QStringList changed;
    QObject::connect(field, &CalanderForm::PropertyChanged, [&](const QString& name) { changed << name; });
    field->setForeColor(Qt::darkGreen);
    field->setEnabledProperty(true);
    field->setText(QStringLiteral("x"));
    field->setDateToolTipText(QStringLiteral("tip"));
    field->setFontName(QStringLiteral("Arial"));
    field->setFontSize(12);
    field->setFontBold(true);
    field->setFontItalic(true);
    field->setBackColor(Qt::yellow);
    field->setFontCharset(161);
    field->setTheDate(Day(2026, 1, 5));
    // The names come in the order of the calls. setDateToolTipText reports the stored name
    // DateTipText, and setFontCharset and setTheDate report nothing, so a listener does not hear
    // of those two.
    EXPECT_EQ(changed, (QStringList{"ForeColor", "Enabled", "Text", "DateTipText", "FontName", "FontSize", "FontBold",
                                    "FontItalic", "BackColor"}));
    EXPECT_EQ(field->FontCharset(), 161);
    EXPECT_TRUE(field->FontItalic());
    EXPECT_EQ(field->FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(field->FontSize(), 12.0f);
    EXPECT_EQ(field->BackColor(), QColor(Qt::yellow));
}

// The box shows the longest date of the book's style whole, in every style,
// font and screen scale: wide enough for the text, its margins and the cursor.
TEST(CalanderFormWidth, TheDateBoxHoldsTheLongestDateOfTheBooksStyle)
{
    const struct {
        std::int16_t style;
        double scale;
        const char* font;
        float points;
    } cases[] = {
        {2, 1.0, "Courier New", 10}, {6, 1.0, "Courier New", 10}, {4, 1.25, "Courier New", 10},
        {0, 1.0, "DejaVu Sans", 10}, {2, 1.5, "DejaVu Sans", 12}, {1, 1.0, "DejaVu Sans Mono", 14},
    };
    BookSession session;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " scale " << c.scale << " " << c.font);
        ScopedLocale locale(DayFirstLocale());
        ArrangedBook(session).Settings.DateStyleIndex = c.style;
        // The scale is in place while the field is built and shown, and is put back afterwards
        // because the session is shared by the cases. The widths measured below must still fit the
        // scaled font.
        session.state().DpiScale = c.scale;
        QWidget host;
        auto* field = new CalanderForm(session, &host);
        field->setFontName(QString::fromLatin1(c.font));
        field->setFontSize(c.points);
        host.resize(600, 400);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        session.state().DpiScale = 1.0;
        // The last date has a two-digit day and month, so it reaches its full length even in a
        // style that drops leading zeros.
        for (const QDate& date : {QDate::currentDate(), QDate(2027, 1, 15), QDate(2888, 12, 28)}) {
            field->setText(FormatEntryDate(QDateToDate(date), session));
            const int text = field->DateX->fontMetrics().horizontalAdvance(field->Text());
            // The 5 pixels on top of the text leave room for the margins and the cursor; without
            // them the box would scroll and hide the first character.
            EXPECT_GE(field->DateX->width(), text + 5) << qPrintable(field->Text());
        }
        // The frame holds the box and the strip with its arrow (420 twips);
        // the closed control is the frame.
        EXPECT_GE(field->CalanderButton[0]->width(), field->DateX->x() + field->DateX->width() + 28);
        EXPECT_EQ(field->width(), field->CalanderButton[0]->width());
        field->CalanderButton_Click(0);
        // The open calendar may be wider than the frame but must not cut it off.
        EXPECT_GE(field->width(), field->CalanderButton[0]->width());
    }
}

TEST(CalanderFormScale, DayCellsScaleWhileTheControlKeepsItsSize)
{
    BookSession session;
    // Set before the field is built and put back once it is shown. The sizes checked below still
    // carry the 1.25, so the field has to take the scale while it is being made: its 10 points
    // become 12.5.
    session.state().DpiScale = 1.25;
    QWidget host;
    auto* field = new CalanderForm(session, &host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    session.state().DpiScale = 1.0;
    // 618.75 twips are 41.25 pixels, rounded to 41. The columns are 40 apart, so neighbouring
    // cells share a pixel. Cell 7 is the first of the second row, as a row holds seven days.
    EXPECT_EQ(field->Calandera[0]->width(), 41);                                // 618.75 twips
    EXPECT_EQ(field->Calandera[7]->y() - field->Calandera[0]->y(), 20);         // 300 twips
    EXPECT_EQ(field->Calandera[1]->x() - field->Calandera[0]->x(), 40);         // 600 twips
    EXPECT_DOUBLE_EQ(field->FontSize(), 12.5);
    // Every part of the calendar writes in 8 points, scaled; its month
    // and year lists as well.
    const QList<QWidget*> parts = field->Calender->findChildren<QWidget*>();
    // Two arrows, two lists, seven weekday headings and the day cells must at least be there, so
    // the loop cannot pass on an empty list. There may be more, because a list brings inner
    // widgets of its own.
    ASSERT_GE(parts.size(), 2 + 2 + 7 + CalendarCellCount);
    for (const QWidget* part : parts)
        EXPECT_DOUBLE_EQ(part->font().pointSizeF(), 10.0) << part->metaObject()->className();
    field->CalanderButton_Click(0);
    // 4575 x 2375 twips, unscaled, and wider only by what the frame had to
    // grow by to hold the scaled date box.
    EXPECT_EQ(field->size(), QSize(305 + field->DateX->x() + field->DateX->width() - 75, 158));
}

} // namespace

TEST_F(CalanderFormTest, DestroyedWithTheFocusInItsBoxItHearsNoFocusMoveOfItsOwnEnd)
{
    // Without an active window the box would not really hold the focus, and its destruction would
    // have no focus to move.
    QApplication::setActiveWindow(host.get());
    field->DateX->setFocus();
    ASSERT_TRUE(field->DateX->hasFocus());
    // Drops the events of setting the focus, so a count above 0 can come just from the
    // destruction.
    counts = {};
    // The base destructor moves the focus off the box; a control half gone
    // must not act on that (the sanitizer run sees a call into a destroyed
    // control as an error).
    delete field;
    // Clears the fixture's pointer to the deleted control. The control has left its parent's child
    // list by itself, so TearDown can still delete the host without deleting the field twice.
    field = nullptr;
    EXPECT_EQ(counts.lostFocus, 0);
}
