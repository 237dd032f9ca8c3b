/*
 * Joins a date text box with a drop-down calendar. Choosing a month, a year or a day goes through
 * CalcDate, which sets the pickers and normally rebuilds the grid; the text is then rewritten from
 * TheDate, which combines the pickers with m_selectedDay. Opening runs the other way, from the
 * typed text into the calendar. An event filter on the box turns its keys and clicks into signals,
 * and the host may cancel or replace a key there.
 */
#include "controls/CalanderForm.h"

#include "controls/CalendarDropDown.h"
#include "controls/CalendarGrid.h"
#include "controls/CalendarKeys.h"
#include "controls/CalendarToggle.h"
#include "core/DateStyle.h"
#include "core/BookSession.h"
#include "platform/DoEvents.h"
#include "platform/KeyCodes.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Designed twips of the control and its parts.
constexpr double ClosedWidth = 1545;
constexpr double ClosedHeight = 345; // after WLoss
constexpr double OpenWidth = 4575;
constexpr double OpenHeight = 2375;
constexpr double DefaultFontPoints = 10;
constexpr int FrameBoxRight = 1125; // where the frame's strip with the arrow starts
const QString DefaultFontName = QStringLiteral("Courier New");

// What a one-line box needs beside its text: a margin of 2 pixels on either
// side and the text cursor.
constexpr int BoxTextAllowance = 6;

// The width of the longest text the book's date style writes, in the font
// of the metrics: a date with a two-digit day and month and a four-digit
// year, every digit the widest the font draws.
int LongestDateWidth(const QFontMetrics& metrics, const BookSession& session)
{
    // Digits can differ in width in a proportional font, so each is measured. Putting the widest
    // into a formatted date keeps the separators and month name the style writes.
    QChar widest = QLatin1Char('0');
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    }
    // The 28th of December gives two digits for both day and month; the digits themselves are
    // replaced below, so only their number matters.
    QString text = FormatEntryDate(QDateToDate(QDate(2888, 12, 28)), session);
    for (QChar& c : text) {
        if (c.isDigit())
            c = widest;
    }
    return metrics.horizontalAdvance(text);
}

// Dates the calendar can show and the book's styles can write.
bool showableDate(DateValue value)
{
    const QDate date = DateToQDate(value);
    // CalcDate and Mchange_Click keep to the same range of years, so the three limits have to
    // change together.
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

} // namespace

CalanderForm::CalanderForm(BookSession& session, QWidget* parent)
    : QWidget(parent), m_session(session)
{
    // Read once, so that the drop-down's year, the shown month and the selected day agree even
    // when midnight passes during construction.
    const QDate today = QDate::currentDate();

    // The pictures lie under the date box and frame it; the open one covers
    // the closed one.
    for (int i = 0; i < 2; ++i) {
        // Children made later lie on top, so the open picture (index 1) covers the closed one, and
        // the date box made further down covers both.
        CalanderButton[i] = new CalendarToggle(i == 1, this);
        CalanderButton[i]->setGeometry(TwipsRect(0, 0, ClosedWidth, i == 0 ? 375 : 360));
        connect(CalanderButton[i], &CalendarToggle::clicked, this, [this] {
            // A click on the picture takes the focus into the field, so that
            // the host sees the field left after a pick.
            if (!contains(QApplication::focusWidget()))
                DateX->setFocus(Qt::MouseFocusReason);
            CalanderButton_Click(0);
        });
    }
    // Hiding this picture is what marks the control as closed: IsOpen looks at nothing else.
    CalanderButton[1]->hide();

    Calender = new CalendarDropDown(today.year(), this);
    Calender->hide();
    // These are borrowed pointers to the drop-down's own parts, usable only as long as Calender
    // lives.
    Mchange = Calender->Mchange;
    CMonth = Calender->CMonth;
    Cyear = Calender->Cyear;
    Calander = Calender->Calander;
    Calandera = Calender->Calandera;
    connect(Calender, &CalendarDropDown::arrowClicked, this, &CalanderForm::Mchange_Click);
    connect(Calender, &CalendarDropDown::monthPicked, this, &CalanderForm::CMonth_Click);
    connect(Calender, &CalendarDropDown::yearPicked, this, &CalanderForm::Cyear_Click);
    connect(Calender, &CalendarDropDown::dayClicked, this, &CalanderForm::Calandera_Click);
    connect(Calender, &CalendarDropDown::dayDoubleClicked, this, &CalanderForm::Calandera_DblClick);

    DateX = new QLineEdit(this);
    DateX->setFrame(false);
    DateX->installEventFilter(this);
    connect(DateX, &QLineEdit::textChanged, this, [this] {
        // A host that changed the book's date style shows the new text.
        fitDateBox();
        emit Change();
    });
    // Giving the control the focus puts it into the date box.
    setFocusProxy(DateX);

    // applyScale comes first because it records the designed box width that fitDateBox needs.
    // setSize then adds the widening found so far, and ReadProperties with an empty map installs
    // the default font and fits the box again.
    applyScale(1.0);
    setSize(ClosedWidth, ClosedHeight);
    ReadProperties({});

    // The application's signal is used because the focus can sit in the box or in a part of the
    // calendar, and only entering or leaving the whole control counts.
    connect(qApp, &QApplication::focusChanged, this, &CalanderForm::focusMoved);

    // Today's month with today selected.
    m_selectedDay = QString::number(today.day());
    // The pickers are set first, since calcShownMonth reads the month and year back from them.
    Calender->showMonth(today.year(), today.month());
    calcShownMonth(m_selectedDay, false);
}

CalanderForm::~CalanderForm()
{
    // The base destructor moves the focus off a child that has it, and the
    // application reports that move: this control must no longer hear it.
    disconnect(qApp, &QApplication::focusChanged, this, &CalanderForm::focusMoved);
}

// --- Public members ----------------------------------------------------------

void CalanderForm::WLoss()
{
    // Closes without rewriting the date or raising Click, unlike the closing branch of
    // CalanderButton_Click.
    Calender->hide();
    CalanderButton[1]->hide();
    setSize(ClosedWidth, ClosedHeight);
    DoEvents();
}

QColor CalanderForm::ForeColor() const
{
    // The colour set, also while the box is disabled and drawn grey.
    return DateX->palette().color(QPalette::Active, QPalette::Text);
}

void CalanderForm::setForeColor(const QColor& New_ForeColor)
{
    // An invalid colour means a return to the application's own; setBackColor treats its argument
    // the same way.
    setDateBoxTextColour(New_ForeColor.isValid() ? New_ForeColor : QApplication::palette().color(QPalette::Text));
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void CalanderForm::setEnabledProperty(bool New_Enabled)
{
    setEnabled(New_Enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void CalanderForm::Refresh()
{
    update();
    DateX->update();
}

QString CalanderForm::Text() const
{
    return DateX->text();
}

void CalanderForm::setText(const QString& New_Text)
{
    // A text that differs fires textChanged inside this call, so the host gets Change before
    // PropertyChanged.
    DateX->setText(New_Text);
    emit PropertyChanged(QStringLiteral("Text"));
}

QString CalanderForm::DateToolTipText() const
{
    return DateX->toolTip();
}

void CalanderForm::setDateToolTipText(const QString& New_ToolTipText)
{
    DateX->setToolTip(New_ToolTipText);
    // The name reported is the key used in the property map, not the name of the method.
    emit PropertyChanged(QStringLiteral("DateTipText"));
}

QString CalanderForm::FontName() const
{
    return DateX->font().family();
}

void CalanderForm::setFontName(const QString& New_FontName)
{
    editDateBoxFont(QStringLiteral("FontName"), [&](QFont& font) { font.setFamily(New_FontName); });
}

float CalanderForm::FontSize() const
{
    return static_cast<float>(DateX->font().pointSizeF());
}

void CalanderForm::setFontSize(float New_FontSize)
{
    // Qt needs a point size above zero; other sizes are ignored without a report.
    if (New_FontSize <= 0)
        return;
    editDateBoxFont(QStringLiteral("FontSize"), [&](QFont& font) { font.setPointSizeF(New_FontSize); });
}

bool CalanderForm::FontBold() const
{
    return DateX->font().bold();
}

void CalanderForm::setFontBold(bool New_FontBold)
{
    editDateBoxFont(QStringLiteral("FontBold"), [&](QFont& font) { font.setBold(New_FontBold); });
}

bool CalanderForm::FontItalic() const
{
    return DateX->font().italic();
}

void CalanderForm::setFontItalic(bool New_FontItalic)
{
    editDateBoxFont(QStringLiteral("FontItalic"), [&](QFont& font) { font.setItalic(New_FontItalic); });
}

void CalanderForm::setFontCharset(std::int16_t New_Fontcharset)
{
    m_fontCharset = New_Fontcharset;
}

QColor CalanderForm::BackColor() const
{
    return DateX->palette().color(QPalette::Base);
}

void CalanderForm::setBackColor(const QColor& New_BackColor)
{
    QPalette palette = DateX->palette();
    palette.setColor(QPalette::Base,
                     New_BackColor.isValid() ? New_BackColor : QApplication::palette().color(QPalette::Base));
    DateX->setPalette(palette);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

// Resolves the month and year texts, moves the pickers there and rebuilds the grid unless Eexit is
// set. A month or year that cannot be read falls back on the one shown. The resolved month name
// and year are written back through MM and Yy, while DD is only read.
void CalanderForm::CalcDate(QString& DD, QString& MM, QString& Yy, bool Eexit)
{
    Calender->greyHeadings();
    int month = Calender->monthOf(MM);
    if (month == 0)
        month = shownMonth();
    bool number = false;
    int year = Yy.trimmed().toInt(&number);
    // A year text of "98" is a number but lies below 100, so the shown year is kept.
    if (!number || year < 100 || year > 9999)
        year = shownYear();
    MM = Calender->monthName(month);
    Yy = QString::number(year);
    Calender->showMonth(year, month);
    if (Eexit)
        return;
    // An empty day text becomes 0, which is no day of any month.
    Calender->showGrid(BuildCalendarGrid(year, month, DD.trimmed().toInt(), QDate::currentDate()));
}

void CalanderForm::CalanderButton_Click(int)
{
    // One handler does both directions, so Calandera_Click can close the calendar with the same
    // call.
    if (IsOpen()) {
        Calender->hide();
        CalanderButton[1]->hide();
        // A hidden widget keeps its size, so the open picture still supplies the closed height
        // here.
        resize(TwipsToPixels(ClosedWidth) + m_widening, CalanderButton[1]->height());
        // The text is settled before Click goes out, so a handler reads the final date.
        writeBoxInBookStyle();
        setDateBoxTextColour(CalendarColours::ClosedDateBox);
        emit Click();
        return;
    }
    setDateBoxTextColour(CalendarColours::OpenDateBox);
    Calender->show();
    CalanderButton[1]->show();
    setSize(OpenWidth, OpenHeight);
    // The open control spreads over its neighbours and has to lie above them.
    raise();
    const DateValue typed = ParseEntryDate(Text(), m_session);
    // 0 is taken as no date. A date outside the years 100 to 9999 is handled the same way, because
    // setTheDate would ignore it and leave the calendar on an older month.
    if (typed != 0 && showableDate(typed)) {
        setTheDate(typed);
    } else {
        // No date in the box: the calendar opens on today, and the box says so.
        setTheDate(TodayDate());
        DateX->setText(FormatEntryDate(TodayDate(), m_session));
    }
}

void CalanderForm::CMonth_Click()
{
    calcShownMonth(QString(), false);
    // This has to come before the loop: TheDate, called inside, may move m_selectedDay to the last
    // day of the month, and the loop colours the cell that matches it. With the 31st selected and
    // April picked, the cell coloured is the 30th.
    writeBoxInBookStyle();
    for (int n = 0; n < CalendarCellCount; ++n) {
        if (!m_selectedDay.isEmpty() && Calandera[n]->text() == m_selectedDay)
            Calender->setCellColour(n, CalendarColours::SelectedText);
    }
}

// More than a getter: a selected day that is missing or that the shown month lacks is replaced by
// the month's last day and stored in m_selectedDay, and the heading of the date's weekday is lit.
// With "31" selected and April shown, the result is 30 April.
DateValue CalanderForm::TheDate()
{
    const int year = shownYear();
    const int month = shownMonth();
    const int last = DaysInMonth(year, month);
    bool number = false;
    int day = m_selectedDay.toInt(&number);
    if (!number || day < 1 || day > last) {
        day = last;
        m_selectedDay = QString::number(day);
    }
    const QDate date(year, month, day);
    // CalcDate calls greyHeadings, so the heading has to be lit again for the current date.
    Calender->lightHeading(WeekdayColumn(date));
    return QDateToDate(date);
}

void CalanderForm::setTheDate(DateValue New_TheDate)
{
    // A date the pickers cannot show is ignored, and the calendar stays where it was.
    if (!showableDate(New_TheDate))
        return;
    const QDate date = DateToQDate(New_TheDate);
    m_selectedDay = QString::number(date.day());
    Calender->showMonth(date.year(), date.month());
    calcShownMonth(m_selectedDay, false);
}

// --- Handlers of the parts ---------------------------------------------------

void CalanderForm::Mchange_Click(int Index)
{
    const QDate shown = DateToQDate(TheDate());
    // Index 1 steps forward; another index steps back.
    int month = shown.month() + (Index == 1 ? 1 : -1);
    int year = shownYear();
    // Month 0 becomes December of the year before and month 13 January of the next, so December
    // 2024 steps on to January 2025.
    if (month <= 0) {
        month = 12;
        --year;
    } else if (month >= 13) {
        month = 1;
        ++year;
    }
    // Tested before the selection changes, so stepping back from January 100 or on from December
    // 9999 goes nowhere.
    if (year < 100 || year > 9999)
        return;
    // The arrows select the last day of the month they move to.
    m_selectedDay = QString::number(DaysInMonth(year, month));
    // CalcDate takes non-const references and overwrites the month and year, so it is given local
    // copies.
    QString day = m_selectedDay;
    QString monthText = QString::number(month);
    QString yearText = QString::number(year);
    CalcDate(day, monthText, yearText, false);
    writeBoxInBookStyle();
    CMonth->setFocus(Qt::OtherFocusReason);
}

void CalanderForm::Cyear_Click()
{
    calcShownMonth(QString(), false);
    // TheDate settles the day for the new year first: with the 29th selected, changing February
    // 2024 to 2023 writes 28 February.
    writeBoxInBookStyle();
}

void CalanderForm::Calandera_Click(int Index)
{
    // A cell without a day has an empty text; a click there leaves the calendar open.
    if (Index < 0 || Index >= CalendarCellCount || Calandera[Index]->text().isEmpty())
        return;
    // The colours are reset on all cells first, so that the previous selection does not stay
    // marked beside the new one.
    for (int n = 0; n < CalendarCellCount; ++n)
        Calender->setCellColour(n, CalendarColours::DayText);
    // Set before the text is written, so a Change handler already finds the pick recorded in the
    // session.
    m_session.state().CalendarPick = 1;
    Calender->setCellColour(Index, CalendarColours::SelectedText);
    m_selectedDay = Calandera[Index]->text();
    // Passing true makes CalcDate return before it rebuilds the grid, which would replace the
    // colours just set.
    calcShownMonth(m_selectedDay, true);
    writeBoxInBookStyle();
    // With the calendar open, this takes the closing branch and raises Click.
    CalanderButton_Click(0);
}

void CalanderForm::Calandera_DblClick(int)
{
    CalanderButton_Click(0);
}

// --- Additions for hosts -----------------------------------------------------

bool CalanderForm::IsOpen() const
{
    // isHidden reports the picture's own hide state, so the answer holds even while the
    // surrounding window is not on screen.
    return !CalanderButton[1]->isHidden();
}

DateValue CalanderForm::EnteredDate() const
{
    // Reads what the box holds, not what the calendar has selected, and unlike TheDate changes
    // nothing.
    return ParseEntryDate(Text(), m_session);
}

bool CalanderForm::TextDiffersFrom(DateValue stored) const
{
    // Compared as text, so the same date typed in another form counts as different.
    return Text() != FormatEntryDate(stored, m_session);
}

void CalanderForm::ReadProperties(const QVariantMap& bag)
{
    // Each missing key gives its default, so an empty map resets these properties. No
    // PropertyChanged is raised, though a text that differs still raises Change.
    setDateBoxTextColour(bag.value(QStringLiteral("ForeColor"), QApplication::palette().color(QPalette::Text))
                             .value<QColor>());
    setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    DateX->setText(bag.value(QStringLiteral("Text")).toString());
    DateX->setToolTip(bag.value(QStringLiteral("DateTipText")).toString());
    QFont font = DateX->font();
    font.setFamily(bag.value(QStringLiteral("FontName"), DefaultFontName).toString());
    font.setPointSizeF(bag.value(QStringLiteral("FontSize"), DefaultFontPoints).toDouble());
    font.setBold(bag.value(QStringLiteral("FontBold"), false).toBool());
    font.setItalic(bag.value(QStringLiteral("FontItalic"), false).toBool());
    DateX->setFont(font);
    // The text was set under the earlier font, so the width has to be measured again.
    fitDateBox();
    QPalette palette = DateX->palette();
    palette.setColor(QPalette::Base, bag.value(QStringLiteral("BackColor"), QApplication::palette().color(QPalette::Base))
                                         .value<QColor>());
    DateX->setPalette(palette);
}

void CalanderForm::WriteProperties(QVariantMap& bag) const
{
    auto store = [&bag](const char* name, const QVariant& value, const QVariant& writingDefault) {
        if (value != writingDefault)
            bag.insert(QString::fromLatin1(name), value);
    };
    store("ForeColor", ForeColor(), QApplication::palette().color(QPalette::Text));
    store("Enabled", isEnabled(), true);
    store("Text", Text(), QString());
    store("DateTipText", DateToolTipText(), QString());
    // An empty name and a size of 0 are not what ReadProperties falls back on (Courier New, 10
    // points), so the font in use is written out even when it is that default.
    store("FontName", FontName(), QString());
    store("FontSize", FontSize(), 0.0f);
    store("FontBold", FontBold(), false);
    store("FontItalic", FontItalic(), false);
    store("BackColor", BackColor(), QApplication::palette().color(QPalette::Base));
}

// --- Events ------------------------------------------------------------------

bool CalanderForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != DateX)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Tab and Shift+Tab go on to the box, which moves the focus.
        if (MovesFocus(*static_cast<QKeyEvent*>(event)))
            return false;
        // While m_sendingKey is set, the key is the replacement sent by dateBoxKeyPress. It goes
        // straight to the box, since raising KeyDown and KeyPress for it could replace it again
        // without end.
        return !m_sendingKey && dateBoxKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        if (MovesFocus(*static_cast<QKeyEvent*>(event)))
            return false;
        return keyCancelled(&CalanderForm::KeyUp, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The release that ends a double-click makes no second Click.
            if (m_clickAfterDoubleClick)
                m_clickAfterDoubleClick = false;
            else
                emit Click();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Qt sends press, release, double-click and release; the flag drops the last one, so
            // the pair gives one Click and one DblClick.
            m_clickAfterDoubleClick = true;
            emit DblClick();
        }
        break;
    default:
        break;
    }
    // Mouse events are only reported and still reach the box, which places its cursor and
    // selection from them.
    return false;
}

// Returns true when the box must not get this key. KeyDown goes first and can cancel it; KeyPress
// follows only for a key with a character, and the host may set the code to 0 to swallow it or to
// another code to replace it.
bool CalanderForm::dateBoxKeyPress(QKeyEvent* event)
{
    if (keyCancelled(&CalanderForm::KeyDown, *event))
        return true;

    std::int16_t keyAscii = WindowsKeyAscii(*event);
    if (keyAscii == 0)
        return false;
    const std::int16_t typed = keyAscii;
    emit KeyPress(keyAscii);
    if (keyAscii == 0)
        return true;
    // An unchanged code lets the original event through. If the host turns 97 ("a") into 65 ("A"),
    // the code below sends the new character and holds back the old one.
    if (keyAscii == typed)
        return false;
    // The host typed another character in place of this one.
    QKeyEvent replacement = KeyEventForAscii(keyAscii, event->modifiers());
    m_sendingKey = true;
    // sendEvent returns only after the box has handled the key, so the flag covers just this
    // delivery and the event can live on the stack.
    QCoreApplication::sendEvent(DateX, &replacement);
    m_sendingKey = false;
    return true;
}

bool CalanderForm::keyCancelled(KeySignal signal, const QKeyEvent& event)
{
    std::int16_t keyCode = WindowsKeyCode(event);
    std::int16_t shift = WindowsShiftState(event.modifiers());
    const std::int16_t original = keyCode;
    emit(this->*signal)(keyCode, shift);
    // Only a change to 0 cancels; a key whose code was 0 from the start goes on.
    return original != 0 && keyCode == 0;
}

void CalanderForm::focusMoved(QWidget*, QWidget* now)
{
    // Focus going nowhere is the application losing activation; the field
    // keeps the focus it had.
    if (!now)
        return;
    // Moves between the box and the calendar's parts find m_focusInside already right and raise
    // nothing.
    const bool inside = contains(now);
    if (inside && !m_focusInside) {
        // Changed before the signal, so a handler that moves the focus itself meets the new state.
        m_focusInside = true;
        emit GotFocus();
    } else if (!inside && m_focusInside) {
        m_focusInside = false;
        emit LostFocus();
    }
}

bool CalanderForm::contains(const QWidget* widget) const
{
    // Walks across window boundaries too: a picker's open list is a window
    // of its own.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == this)
            return true;
    }
    return false;
}

void CalanderForm::showEvent(QShowEvent* event)
{
    // Scaling must run once only, because applyScale multiplies the current font size: at 1.5, 10
    // points become 15, and a second run would make them 22.5.
    if (!m_scaledOnce) {
        m_scaledOnce = true;
        const double scale = m_session.state().DpiScale;
        if (scale > 0 && scale != 1.0)
            applyScale(scale);
    }
    QWidget::showEvent(event);
}

// --- Helpers -----------------------------------------------------------------

void CalanderForm::applyScale(double scale)
{
    DateX->setGeometry(TwipsRect(45, 60, 1080, 255, scale));
    // Kept as the lower limit for fitDateBox, which resizes the box itself.
    m_designedBoxWidth = DateX->width();
    if (scale != 1.0) {
        QFont font = DateX->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        DateX->setFont(font);
    }
    Calender->setGeometry(TwipsRect(1170, 360, 3375, 2020, scale));
    Calender->layoutParts(scale);
    fitDateBox();
}

void CalanderForm::fitDateBox()
{
    const int boxWidth = std::max(m_designedBoxWidth, LongestDateWidth(DateX->fontMetrics(), m_session) + BoxTextAllowance);
    DateX->resize(boxWidth, DateX->height());
    // The frame holds the box in its first 1125 twips; a box that reaches
    // further (in a wider font, or scaled up) widens the frame and the
    // control by as much.
    const int widening = std::max(0, DateX->x() + boxWidth - TwipsToPixels(FrameBoxRight));
    // Only the difference is applied, because the present widths already contain the earlier
    // widening: when it falls from 10 pixels to 4, the pictures and the control shrink by 6.
    // Working from the current width also serves the open and the closed size alike.
    const int change = widening - m_widening;
    if (change == 0)
        return;
    m_widening = widening;
    for (CalendarToggle* picture : CalanderButton)
        picture->resize(picture->width() + change, picture->height());
    resize(width() + change, height());
}

void CalanderForm::setDateBoxTextColour(const QColor& colour)
{
    // A disabled box keeps the grey text of every disabled field.
    QPalette palette = DateX->palette();
    palette.setColor(QPalette::Active, QPalette::Text, colour);
    palette.setColor(QPalette::Inactive, QPalette::Text, colour);
    DateX->setPalette(palette);
}

void CalanderForm::editDateBoxFont(const QString& property, const std::function<void(QFont&)>& edit)
{
    QFont font = DateX->font();
    edit(font);
    DateX->setFont(font);
    // The box is fitted before the report goes out, so the host finds the final size.
    fitDateBox();
    emit PropertyChanged(property);
}

void CalanderForm::setSize(double widthTwips, double heightTwips)
{
    // The control's own sizes are never scaled; they grow only as the date
    // box had to for its font.
    resize(TwipsToPixels(widthTwips) + m_widening, TwipsToPixels(heightTwips));
}

void CalanderForm::writeBoxInBookStyle()
{
    // QLineEdit reports only a text that differs, so the second write when a day click closes the
    // calendar raises no further Change.
    DateX->setText(FormatEntryDate(TheDate(), m_session));
}

void CalanderForm::calcShownMonth(QString day, bool pickersOnly)
{
    // The locals take what CalcDate writes back; the pickers themselves are moved by showMonth.
    QString month = CMonth->currentText();
    QString year = Cyear->currentText();
    CalcDate(day, month, year, pickersOnly);
}

int CalanderForm::shownMonth() const
{
    // The index starts at 0 for the first month; with nothing selected it is -1 and the result is
    // 0.
    return CMonth->currentIndex() + 1;
}

int CalanderForm::shownYear() const
{
    return Cyear->currentText().toInt();
}
