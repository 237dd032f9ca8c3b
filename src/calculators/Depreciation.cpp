// The depreciation calculator window: its controls at their designed
// places, the load, Calculate and the scrolling of the schedule rows.

#include "calculators/Depreciation.h"
#include "shell/CommandGuard.h"

#include "controls/ButtonKeys.h"

#include "calculators/DepreciationSchedule.h"
#include "calculators/FigureBoxes.h"
#include "controls/MenuShortcuts.h"
#include "controls/WheelRoute.h"
#include "platform/Twips.h"
#include "core/AmountFormat.h"
#include "core/BookSession.h"
#include "core/LeadingNumber.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Runs the reducing-balance window. The constructor builds the controls and row 0, and Form_Load
// then sets the texts from the string table and the book's font. Command1_Click checks the boxes,
// gets the schedule and rebuilds the rows after row 0, which stays for the window's life. L1,
// Stage1, L2 and Stage2 run in parallel and must keep one length. A row's place depends on m_widen
// and on the scroll value, so the rows are placed again through VScroll1_Change after either
// changes.
constexpr int RowStep = 360;     // twips between two schedule rows
constexpr int LabelOffset = 290; // row i's label top: 360 i + 290
constexpr int BoxOffset = 250;   // row i's boxes top: 360 i + 250
constexpr int FrameHeight = 5355;

QFont Arial(bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QLabel* NewLabel(QWidget* parent, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(Arial());
    return label;
}

QLineEdit* NewBox(QWidget* parent, QRect place, int maxLength, const QString& tip)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(Arial());
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setToolTip(tip);
    return box;
}

QString AmountText(const std::optional<Currency>& value, int places)
{
    // An empty value stands for one outside the currency range, so the box shows a word instead of
    // a figure.
    if (!value)
        return QStringLiteral("Overflow");
    AmountStyle style; // the system's format: leading zero, "-" and grouping
    style.places = places;
    return FormatAmount(*value, style, LocaleNumberChars(SystemLocale::current()));
}

// The value box of a row: right-aligned and read-only.
QLineEdit* ValueBox(QWidget* parent, const QString& tip)
{
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignRight);
    box->setReadOnly(true);
    box->setFont(Arial());
    box->setToolTip(tip);
    return box;
}

} // namespace

Depreciation::Depreciation(BookSession& session) : m_session(session)
{
    CloseOnEscape(this);
    setFixedSize(TwipsToPixels(5700), TwipsToPixels(6630));
    Label1[3] = NewLabel(this, QStringLiteral("Reducing Balance :"), TwipsRect(120, 120, 1620, 225));
    Label1[0] = NewLabel(this, QStringLiteral("Cost of Asset"), TwipsRect(600, 420, 1140, 225));
    Label1[1] = NewLabel(this, QStringLiteral("%"), TwipsRect(2280, 420, 135, 225));
    Label1[2] = NewLabel(this, QStringLiteral("Years"), TwipsRect(2700, 420, 495, 225));
    Cost = NewBox(this, TwipsRect(240, 660, 1875, 330), 10, QString());
    Percent = NewBox(this, TwipsRect(2160, 660, 435, 330), 2, QStringLiteral("% Rate of Depreciation.."));
    Percent->setText(QStringLiteral("20"));
    TheYears = NewBox(this, TwipsRect(2640, 660, 615, 330), 2, QString());
    // The limits repeat the maximum lengths given to NewBox above, so change both together.
    RefuseLongerThan(Cost, 10, QStringLiteral("The cost of the asset"));
    RefuseLongerThan(Percent, 2, QStringLiteral("The rate"));
    RefuseLongerThan(TheYears, 2, QStringLiteral("The number of years"));
    MarkFifthDecimals(Cost);
    Command1 = new QPushButton(QStringLiteral("Calculate"), this);
    Command1->setGeometry(TwipsRect(3420, 540, 1215, 435));
    Command1->setToolTip(QStringLiteral("Calculate Depreciation..."));
    ConnectCommand(Command1, this, &Depreciation::Command1_Click);
    SetMainButton(this, Command1); // Return in the figure boxes calculates

    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(TwipsRect(120, 1200, 5475, FrameHeight));
    Frame1->hide();
    // The rows are children of Picture1, which clips them: a row scrolled past its edge is cut off
    // there and does not paint over the frame.
    Picture1 = new QWidget(Frame1);
    Picture1->setGeometry(TwipsRect(60, 240, 4995, 4995));
    VScroll1 = new QScrollBar(Qt::Vertical, Frame1);
    VScroll1->setGeometry(TwipsRect(5040, 240, 315, 4995));
    // An arrow click moves the schedule by a row; the wheel over the
    // schedule (its boxes too) moves it as over the bar.
    VScroll1->setSingleStep(RowStep);
    VScroll1->setPageStep(650);
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, &Depreciation::VScroll1_Change);
    RouteWheel(Picture1, VScroll1);

    // Row 0 must exist before its captions are set below, and removeRowsAbove0 relies on it too.
    // It needs Picture1 as its parent, so it comes after that.
    addRow();
    L1[0]->setText(QStringLiteral("1 :"));
    L2[0]->setText(QStringLiteral("x 20% ="));
    placeRow(0, 0);
    Form_Load();
}

void Depreciation::Form_Load()
{
    setWindowTitle(LoadResString(StringId::DepreciationCalculatorEllipsis));
    Label1[3]->setText(LoadResString(StringId::ReducingBalanceLabel));
    Label1[0]->setText(LoadResString(StringId::CostOfAsset));
    Label1[2]->setText(LoadResString(StringId::Years));
    Cost->setToolTip(LoadResString(StringId::CostOfAsset));
    TheYears->setToolTip(LoadResString(StringId::Years));
    Command1->setText(LoadResString(StringId::Calculate));
    Frame1->setTitle(LoadResString(StringId::ReducingBalanceDepreciation));
    const AccountFileSettings& settings = m_session.book().Settings;
    const QString fontName = settings.AppFontName.text();
    // With no font name in the book's settings, the controls keep the fonts they have.
    if (fontName.isEmpty())
        return;
    for (QWidget* control : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Frame1),
                             static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1]),
                             static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(Label1[3])}) {
        // Starting from the control's own font changes the family alone and keeps its size and
        // weight.
        QFont font = control->font();
        font.setFamily(fontName);
        control->setFont(font); // the schedule rows keep the Arial they were given
    }
}

// Appends one control to each of the four vectors. The new controls have no place yet, and Qt
// keeps children added to a visible parent hidden, so the caller must fill, place and show them.
void Depreciation::addRow()
{
    L1.push_back(new QLabel(Picture1));
    L1.back()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Stage1.push_back(ValueBox(Picture1, QStringLiteral("Book Value...")));
    L2.push_back(new QLabel(Picture1));
    Stage2.push_back(ValueBox(Picture1, QStringLiteral("Depreciation Year...")));
    L1.back()->setFont(Arial());
    L2.back()->setFont(Arial());
}

void Depreciation::removeRowsAbove0()
{
    // Deleting a widget also takes it out of Picture1's children, so it is not deleted a second
    // time with the window. The vectors hold dangling pointers until the resizes below.
    for (std::size_t i = 1; i < L1.size(); ++i) {
        delete L1[i];
        delete Stage1[i];
        delete L2[i];
        delete Stage2[i];
    }
    L1.resize(1);
    Stage1.resize(1);
    L2.resize(1);
    Stage2.resize(1);
}

// Places row i for a scroll given in twips. Row 0 has its own tops, 120 and 60; later rows follow
// the formula, so row 1 has its label at 650 and row 2 at 1010. With a scroll of 360, row 2 stands
// where row 1 stood.
void Depreciation::placeRow(std::size_t i, int scroll)
{
    const int row = int(i);
    const int labelTop = i == 0 ? 120 : RowStep * row + LabelOffset;
    const int boxTop = i == 0 ? 60 : RowStep * row + BoxOffset;
    // The year label ends where its designed place ends, so "Year 12:" grows leftwards.
    // The value boxes are m_widen pixels wider than designed, the rate label
    // and the second box moved along.
    L1[i]->setGeometry(TwipsRect(0, labelTop - scroll, 765, 225));
    // With m_widen at 20, this box grows by 20 pixels, the rate label moves by 20, and the second
    // box moves by 20 and grows by 20. The row then ends 40 pixels further right, which is why
    // fitValueBoxes widens the window and frame by twice the amount.
    Stage1[i]->setGeometry(TwipsRect(780, boxTop - scroll, 1635, 330).adjusted(0, 0, m_widen, 0));
    L2[i]->setGeometry(TwipsRect(2520, labelTop - scroll, 645, 225).translated(m_widen, 0));
    Stage2[i]->setGeometry(TwipsRect(3240, boxTop - scroll, 1635, 330).translated(m_widen, 0).adjusted(0, 0, m_widen, 0));
}

void Depreciation::fitValueBoxes()
{
    // The widest figure of the schedule decides; the boxes never get
    // narrower than designed.
    const int designed = TwipsToPixels(1635);
    int needed = designed;
    // Measures the texts now in the boxes, so each row must be filled before this runs.
    for (std::size_t i = 0; i < Stage1.size(); ++i)
        needed = std::max({needed, WidthToShow(*Stage1[i], Stage1[i]->text()), WidthToShow(*Stage2[i], Stage2[i]->text())});
    const int widen = needed - designed;
    if (widen == m_widen)
        return;
    // Only the window, frame, picture and bar are resized here. The rows take up the new width at
    // the next placeRow, which Command1_Click brings about by its closing VScroll1_Change.
    m_widen = widen;
    setFixedSize(TwipsToPixels(5700) + 2 * widen, TwipsToPixels(6630));
    Frame1->setGeometry(TwipsRect(120, 1200, 5475, FrameHeight).adjusted(0, 0, 2 * widen, 0));
    Picture1->setGeometry(TwipsRect(60, 240, 4995, 4995).adjusted(0, 0, 2 * widen, 0));
    VScroll1->setGeometry(TwipsRect(5040, 240, 315, 4995).translated(2 * widen, 0));
}

void Depreciation::Command1_Click()
{
    const NumberChars chars = LocaleNumberChars(SystemLocale::current());
    // This check and the next return before a row is touched, so a schedule already shown stays as
    // it was.
    if (HoldsFifthDecimal(*Cost)) {
        MsgBox(QStringLiteral("The cost of the asset is not an amount the book can keep (at most four decimals)."),
               MsgBoxStyle::Exclamation);
        return;
    }
    if (const std::optional<QString> problem = UnreadableDepreciationBox(Cost->text(), Percent->text(), chars)) {
        MsgBox(*problem, MsgBoxStyle::Exclamation);
        return;
    }
    // Years reading below 1 give no schedule, and so does a rate outside the currency range. The
    // click then ends without a message and the old rows stay.
    const auto schedule = DepreciationSchedule(Cost->text(), Percent->text(), TheYears->text(), chars);
    if (!schedule)
        return;
    // Holds back painting while rows are deleted and rebuilt. Painting is switched on again after
    // fitValueBoxes, so a return added in between would leave the picture frozen.
    Picture1->setUpdatesEnabled(false);
    removeRowsAbove0();
    // A schedule has at least one row, and ScheduleRowsAbove caps the rows after the first at
    // 32767, so the count fits 16 bits.
    RowsShown = std::int16_t(schedule->size() - 1);
    const QString rateCaption = QStringLiteral("x ") + Percent->text() + QStringLiteral("% =");
    const QString year = LoadResString(StringId::Year);
    for (std::size_t i = 0; i < schedule->size(); ++i) {
        if (i > 0)
            addRow();
        const DepreciationRow& row = (*schedule)[i];
        L1[i]->setText(year + QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(':'));
        L2[i]->setText(rateCaption);
        Stage1[i]->setText(AmountText(row.BookValue, m_session.book().Settings.JournalDecimals));
        // When the book value itself left the currency range, "Overflow" stands in the first box
        // and the second stays blank. When only the depreciation did, the second box says
        // "Overflow".
        Stage2[i]->setText(row.BookValue ? AmountText(row.YearDepreciation, m_session.book().Settings.JournalDecimals)
                                          : QString());
        placeRow(i, 0);
        L1[i]->show();
        Stage1[i]->show();
        L2[i]->show();
        Stage2[i]->show();
    }
    fitValueBoxes();
    Picture1->setUpdatesEnabled(true);
    Frame1->show();

    VScroll1->hide();
    {
        // Setting the range or value would otherwise fire valueChanged and place the rows midway.
        // The call after this block places them once, and also when the value was 0 already and no
        // signal would come.
        const QSignalBlocker quiet(VScroll1);
        // Above 13 years, and only while the rows reach below the frame (a
        // schedule ended early by an overflow may not).
        const int lastLabelTop = RowStep * RowsShown + LabelOffset;
        // For 14 years RowsShown is 13, the last label's top is 4970 and the maximum 4970 - 4855 =
        // 115 twips. For 99 years it is 30715, still within 16 bits.
        const auto maximum = std::int16_t(lastLabelTop - (FrameHeight - 500));
        if (LeadingNumber(TheYears->text(), NumberReading::Wide) > 13 && maximum > 0) {
            VScroll1->setRange(0, maximum);
            VScroll1->show();
        }
        VScroll1->setValue(0);
    }
    VScroll1_Change();
}

void Depreciation::VScroll1_Change()
{
    // The bar counts in twips, the unit placeRow takes, so the value passes through unconverted.
    const int scroll = VScroll1->value();
    for (std::size_t i = 0; i < L1.size(); ++i)
        placeRow(i, scroll);
}
