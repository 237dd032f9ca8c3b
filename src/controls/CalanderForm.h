#pragma once
// CalanderForm: the date field of every window. A one-line date box framed by
// a picture that drops a month calendar down; picking a day writes the date
// into the box in the book's date style.
//
// Hosting (the main window's Datetext, the views' DateSearch(0..1), the
// statements' ISCalander): create it as a child at its designed position;
// it keeps its own size (closed 1545 x 345 twips, open 4575 x 2375 twips,
// both wider by what the date box needs beyond its designed width to show
// the longest date of the book's style in its font) and
// raises itself over its siblings while open, so do not put it in a layout.
//
//   Datetext = new CalanderForm(session, this);
//   Datetext->move(x, y);
//   Datetext->setDateToolTipText(QStringLiteral("Date the Journal Entry... "));
//   connect(Datetext, &CalanderForm::Click, this, &TAcount::Datetext_Click);
//   connect(Datetext, &CalanderForm::KeyPress, this, &TAcount::Datetext_KeyPress); // (std::int16_t& KeyAscii)
//   connect(Datetext, &CalanderForm::LostFocus, this, &TAcount::DateText_LostFocus);
//
// Events (Qt signals):
//  - Change(): the box's text changed, typed or written by anyone (host,
//    calendar pick, arrows, pickers, opening on a box that held no date).
//    Writing the same text again raises nothing.
//  - Click(): a click in the date box, and every close of the calendar by its
//    show/hide picture, which includes the close after a day was picked. A
//    pick sets the session's state().CalendarPick to 1 before Click; the control never
//    resets it (the host's Click handler does).
//  - DblClick(): a double-click in the date box.
//  - KeyDown(KeyCode, Shift), KeyPress(KeyAscii), KeyUp(KeyCode, Shift): the
//    keys of the date box. The arguments are in/out references, valid only
//    during the emission: connect with the default or direct connection type
//    only (never queued). KeyCode is the Windows virtual-key code (8
//    Backspace, 13 Enter, 33 PageUp, 34 PageDown, 35 End, 36 Home, 37..40
//    Left, Up, Right, Down, 46 Delete, 48..57 digits, 65..90 letters,
//    96..105 keypad digits, 189 "-", 190 ".", 191 "/");
//    Shift holds 1 Shift, 2 Ctrl, 4 Alt. KeyAscii is the typed character's
//    code (8 Backspace, 13 Enter, 27 Escape).
//    Cancel: a KeyDown handler that sets KeyCode to 0 cancels the whole key
//    (the box neither moves nor edits, and KeyPress is not raised for it). A
//    KeyPress handler that sets KeyAscii to 0 keeps the character out of the
//    box; one that sets another code types that character instead. KeyUp's
//    cancel only stops the release reaching the box.
//  - GotFocus(), LostFocus(): the focus entered or left the control as a
//    whole (the box and its calendar); moves between the box and its own
//    calendar raise nothing, nor does the application losing activation.
//  - PropertyChanged(name): a persisted property was written ("ForeColor",
//    "Enabled", "Text", "DateTipText", "FontName", "FontSize", "FontBold",
//    "FontItalic", "BackColor").
//
// Colours: the box's text turns blue while the calendar is open and black
// when the picture closes it; WLoss leaves the colour to the host.
//
// Rewriting a date only when it changed: a host that stores the date
// compares with TextDiffersFrom(stored) when the field is left and writes
// EnteredDate() only when it is true, so leaving an untouched field, or one
// whose calendar was opened and closed without a change, writes nothing.

#include "core/DateValue.h"

#include <QColor>
#include <QVariantMap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class BookSession;
class CalendarDropDown;
class CalendarToggle;
class QComboBox;
class QFont;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;

class CalanderForm : public QWidget {
    Q_OBJECT
public:
    explicit CalanderForm(BookSession& session, QWidget* parent = nullptr);
    ~CalanderForm() override;

    // --- Public members ------------------------------------------------------

    // Closes the calendar without touching the text and without Click: the
    // control becomes 1545 x 345 twips. Yields to the event loop once.
    void WLoss();

    // Text colour of the date box; an invalid colour is the system's window
    // text colour (the default).
    QColor ForeColor() const;
    void setForeColor(const QColor& New_ForeColor);

    // Whether the control as a whole accepts input.
    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool New_Enabled);

    // Repaints the control.
    void Refresh();

    // The date box's text. Hosts read it with ParseEntryDate.
    QString Text() const;
    void setText(const QString& New_Text);

    // Tool tip of the date box.
    QString DateToolTipText() const;
    void setDateToolTipText(const QString& New_ToolTipText);

    // Font of the date box (default "Courier New", 10 points).
    QString FontName() const;
    void setFontName(const QString& New_FontName);
    float FontSize() const;
    void setFontSize(float New_FontSize);
    bool FontBold() const;
    void setFontBold(bool New_FontBold);
    bool FontItalic() const;
    void setFontItalic(bool New_FontItalic);
    // Character set number of the date box's font; kept for the hosts, which
    // set it to AppFontCharset (Qt chooses glyphs by Unicode itself).
    std::int16_t FontCharset() const { return m_fontCharset; }
    void setFontCharset(std::int16_t New_Fontcharset);

    // Background of the date box; an invalid colour is the system's window
    // colour (the default).
    QColor BackColor() const;
    void setBackColor(const QColor& New_BackColor);

    // Shows month MM (a number 1..12 or a month name; a number is replaced by
    // the month's name) of year Yy in the pickers and, unless Eexit, redraws
    // the day grid with day DD marked ("" marks none).
    void CalcDate(QString& DD, QString& MM, QString& Yy, bool Eexit);

    // Opens the calendar when it is closed and closes it when it is open
    // (closing rewrites the box in the book's style and raises Click).
    // Index is not used.
    void CalanderButton_Click(int Index = 0);

    // What a month picked in the month picker does.
    void CMonth_Click();

    // The date the pickers and the selected day make up. Reading it lowers
    // a selected day beyond the month's end to the month's last day and
    // lights the weekday heading of the date. Writing it shows the date's
    // month with its day marked; a date outside the years 100 to 9999 is
    // ignored.
    DateValue TheDate();
    void setTheDate(DateValue New_TheDate);

    // --- Handlers of the parts (public so that tests can drive them) ----------

    void Mchange_Click(int Index);      // 0 previous month, 1 next month
    void Cyear_Click();                 // a year picked in the year picker
    void Calandera_Click(int Index);    // a day cell picked
    void Calandera_DblClick(int Index); // closes the calendar

    // --- Additions for hosts --------------------------------------------------

    // Whether the calendar is dropped down.
    bool IsOpen() const;
    // The selected day of the month as text ("5", "31"; "" for none).
    QString SelectedDay() const { return m_selectedDay; }
    // ParseEntryDate of the box's text: 0 when it is not a date.
    DateValue EnteredDate() const;
    // Whether the box's text differs from the text of the stored date in
    // the book's style, that is whether leaving the field must write it.
    bool TextDiffersFrom(DateValue stored) const;

    // The host's design data: read applies each value (absent ones take
    // their defaults), write stores the values that differ from their
    // writing defaults. Colours are QColor values.
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;

    // --- Parts, indexed as designed ------------------------------------------
    QLineEdit* DateX = nullptr;
    std::array<CalendarToggle*, 2> CalanderButton{};
    CalendarDropDown* Calender = nullptr;
    // Parts inside Calender, repeated here for the handlers and tests.
    std::array<QToolButton*, 2> Mchange{};
    QComboBox* CMonth = nullptr;
    QComboBox* Cyear = nullptr;
    std::array<QLabel*, 7> Calander{};
    std::array<QToolButton*, 42> Calandera{};

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void KeyPress(std::int16_t& KeyAscii);
    void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
    void GotFocus();
    void LostFocus();
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using KeySignal = void (CalanderForm::*)(std::int16_t&, std::int16_t&);
    bool dateBoxKeyPress(QKeyEvent* event);
    // Raises KeyDown or KeyUp; true when the handler cancelled the key.
    bool keyCancelled(KeySignal signal, const QKeyEvent& event);
    void focusMoved(QWidget* old, QWidget* now);
    bool contains(const QWidget* widget) const;
    void setDateBoxTextColour(const QColor& colour);
    void editDateBoxFont(const QString& property, const std::function<void(QFont&)>& edit);
    // CalcDate for the month and year the pickers show.
    void calcShownMonth(QString day, bool pickersOnly);
    void setSize(double widthTwips, double heightTwips);
    void applyScale(double scale);
    // Widens the date box when the longest date of the book's style does
    // not fit its designed width in its font, and the frame and the control
    // with it when the box reaches beyond the frame's designed box.
    void fitDateBox();
    void writeBoxInBookStyle();
    int shownMonth() const;
    int shownYear() const;

    BookSession& m_session;
    QString m_selectedDay;
    std::int16_t m_fontCharset = 0;
    bool m_scaledOnce = false;
    int m_designedBoxWidth = 0; // pixels, at the control's scale
    int m_widening = 0;         // pixels the frame has grown by to hold the box
    bool m_focusInside = false;
    bool m_sendingKey = false;
    bool m_clickAfterDoubleClick = false;
};
