// The payroll calculator's controls: the grid of seven period columns and
// the totals column, the titles with their colours, fonts, length limits
// and the tab order down each column.

#include "calculators/PayRoll.h"

#include "calculators/FigureBoxes.h"
#include "controls/SurfaceScroll.h"
#include "platform/ScreenPlacement.h"
#include "platform/Twips.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The grid in twips: a title column, then eight columns (seven periods and
// the totals); fourteen lines (the period titles and thirteen rows).
constexpr int TitleLeft = 60;
constexpr int TitleWidth = 1620;
constexpr int PercentWidth = 555;
constexpr int ColumnLeft = 1740;
constexpr int ColumnStep = 1260;
constexpr int BoxWidth = 1200;
constexpr int LineTop = 45;
constexpr int LineStep = 400;
constexpr int BoxHeight = 300;

// The grid's rows, top to bottom, after the line of period titles.
enum Row { Start, End, Break, Worked, Rate, Gross, DeductionsHeading, De1, De2, De3, De4, De5, De6, Net };

const QColor LightYellow(255, 255, 192);
const QColor LightOrange(255, 224, 192);
const QColor LightRed(255, 192, 192);
const QColor LightGreen(192, 255, 192);

QFont Arial9(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(bold);
    return font;
}

int PayRowTop(int row)
{
    return LineTop + LineStep * (row + 1);
}

QLineEdit* NewPayBox(QWidget* parent, int column, int row, const QString& text, bool readOnly)
{
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(TwipsRect(ColumnLeft + ColumnStep * column, PayRowTop(row), BoxWidth, BoxHeight));
    box->setAlignment(Qt::AlignRight);
    box->setFont(Arial9(false));
    box->setReadOnly(readOnly);
    return box;
}

QLabel* NewTitle(QWidget* parent, const QString& text, QRect place, const QColor& background)
{
    auto* title = new QLabel(text, parent);
    title->setGeometry(place);
    title->setFont(Arial9(true));
    if (background.isValid()) {
        title->setAutoFillBackground(true);
        QPalette palette = title->palette();
        palette.setColor(QPalette::Window, background);
        title->setPalette(palette);
    }
    return title;
}

QRect TitlePlace(int row)
{
    return TwipsRect(TitleLeft, PayRowTop(row), TitleWidth, BoxHeight);
}

} // namespace

void PayRoll::createControls()
{
    setFixedSize(TwipsToPixels(11865), TwipsToPixels(6015));
    // The boxes lie on a surface that scrolls where the window is kept
    // narrower than their figures need.
    auto* surface = new QWidget;
    surface->setFixedSize(size());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SurfaceScroll(surface, this));
    m_surface = surface;
    const std::pair<int, const char*> rowTitles[] = {
        {Start, "Start Time :"}, {End, "End Time :"}, {Break, "Break :"}, {Worked, "Total :"}, {Rate, " P/H"},
        {Gross, " :"}};
    const QColor rowColours[] = {LightYellow, LightYellow, LightYellow, LightYellow, Qt::white, LightOrange};
    const int titleIndex[] = {0, 1, 2, 4, 5, 6};
    for (std::size_t t = 0; t < std::size(rowTitles); ++t)
        PayTitle[std::size_t(titleIndex[t])] = NewTitle(surface, QString::fromLatin1(rowTitles[t].second),
                                                         TitlePlace(rowTitles[t].first), rowColours[t]);
    PayTitle[3] = NewTitle(surface, QStringLiteral("Hr / Mins :"), TwipsRect(TitleLeft, LineTop, TitleWidth, BoxHeight), {});
    PayTitle[13] = NewTitle(surface, QStringLiteral("Deductions :"), TitlePlace(DeductionsHeading), {});
    PayTitle[12] = NewTitle(surface, QStringLiteral("Net $ :"), TitlePlace(Net), LightGreen);
    for (int k = 0; k < 3; ++k) {
        PayP[std::size_t(k)] = new QLineEdit(surface);
        PayP[std::size_t(k)]->setGeometry(TwipsRect(TitleLeft, PayRowTop(De1 + k), PercentWidth, BoxHeight));
        PayP[std::size_t(k)]->setAlignment(Qt::AlignCenter);
        RefuseLongerThan(PayP[std::size_t(k)], 5, QStringLiteral("The percentage"));
        PayP[std::size_t(k)]->setFont(Arial9(false));
        PayTitle[std::size_t(7 + k)] =
            NewTitle(surface, QStringLiteral("% =  $ :"),
                     TwipsRect(TitleLeft + PercentWidth + 45, PayRowTop(De1 + k), TitleWidth - PercentWidth - 45, BoxHeight),
                     LightRed);
    }
    const int dollarTitles[] = {10, 11, 14};
    for (int k = 0; k < 3; ++k)
        PayTitle[std::size_t(dollarTitles[k])] = NewTitle(surface, QStringLiteral("$ :"), TitlePlace(De4 + k), LightRed);
    PayTitle[15] = NewTitle(surface, QStringLiteral("Totals :"),
                            TwipsRect(ColumnLeft + ColumnStep * PayPeriods, PayRowTop(Break), BoxWidth, BoxHeight), {});
    for (QLabel* title : PayTitle)
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (int i = 0; i < PayPeriods; ++i) {
        const auto p = std::size_t(i);
        ShiftT[p] = NewTitle(surface, QString(), TwipsRect(ColumnLeft + ColumnStep * i, LineTop, BoxWidth, BoxHeight), {});
        ShiftT[p]->setAlignment(Qt::AlignCenter);
        PaySt[p] = NewPayBox(surface, i, Start, QString(), false);
        PayEnd[p] = NewPayBox(surface, i, End, QString(), false);
        PayBreak[p] = NewPayBox(surface, i, Break, QString(), false);
        PayTotal[p] = NewPayBox(surface, i, Worked, QStringLiteral("0"), true);
        PayRate[p] = NewPayBox(surface, i, Rate, QStringLiteral("0"), false);
        RefuseLongerThan(PayRate[p], 9, QStringLiteral("The rate per hour"));
        PayGross[p] = NewPayBox(surface, i, Gross, QStringLiteral("0"), true);
        for (int k = 0; k < PayDeductions; ++k)
            PayDe[std::size_t(k)][p] = NewPayBox(surface, i, De1 + k, QStringLiteral("0"), false);
        PayNet[p] = NewPayBox(surface, i, Net, QStringLiteral("0"), true);
    }
    PayTotalT = NewPayBox(surface, PayPeriods, Worked, QStringLiteral("0"), true);
    PayGrossT = NewPayBox(surface, PayPeriods, Gross, QStringLiteral("0"), true);
    for (int k = 1; k <= PayDeductions; ++k)
        PayDT[std::size_t(k)] = NewPayBox(surface, PayPeriods, De1 + k - 1, QStringLiteral("0"), false);
    PayNetT = NewPayBox(surface, PayPeriods, Net, QStringLiteral("0"), true);
}

void PayRoll::arrangeTabOrder()
{
    std::vector<QWidget*> chain;
    for (std::size_t p = 0; p < PayPeriods; ++p) {
        for (QWidget* box : {PaySt[p], PayEnd[p], PayBreak[p], PayTotal[p], PayRate[p], PayGross[p]})
            chain.push_back(box);
        for (std::size_t k = 0; k < PayDeductions; ++k) {
            if (p == 0 && k < 3)
                chain.push_back(PayP[k]); // each percentage box before its deduction
            chain.push_back(PayDe[k][p]);
        }
        chain.push_back(PayNet[p]);
    }
    chain.push_back(PayTotalT);
    chain.push_back(PayGrossT);
    for (std::size_t k = 1; k <= PayDeductions; ++k)
        chain.push_back(PayDT[k]);
    chain.push_back(PayNetT);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

std::vector<QWidget*> PayRoll::columnControls(int column) const
{
    if (column == PayPeriods) {
        std::vector<QWidget*> totals{PayTotalT, PayGrossT, PayNetT, PayTitle[15]};
        for (std::size_t k = 1; k <= PayDeductions; ++k)
            totals.push_back(PayDT[k]);
        return totals;
    }
    const auto p = std::size_t(column);
    std::vector<QWidget*> period{ShiftT[p], PaySt[p], PayEnd[p], PayBreak[p], PayTotal[p], PayRate[p], PayGross[p], PayNet[p]};
    for (std::size_t k = 0; k < PayDeductions; ++k)
        period.push_back(PayDe[k][p]);
    return period;
}

void PayRoll::fitColumns()
{
    // The widest text of any box in the columns decides; the columns never
    // get narrower than designed.
    const int designed = TwipsToPixels(BoxWidth);
    int text = 0;
    for (int column = 0; column <= PayPeriods; ++column) {
        for (QWidget* control : columnControls(column)) {
            if (const auto* box = qobject_cast<const QLineEdit*>(control))
                text = std::max(text, WidthToShow(*box, box->text()));
        }
    }
    const bool textChanged = text != m_textWidth;
    m_textWidth = text;
    const int widen = std::max(text, designed) - designed;
    if (widen == m_widen) {
        // A window kept narrower than the columns narrows them no further
        // than their widest text.
        if (textChanged)
            placeColumns();
        return;
    }
    m_widen = widen;
    setFixedSize(TwipsToPixels(11865) + (PayPeriods + 1) * widen, TwipsToPixels(6015));
    // A window already showing stays inside its screen: what does not fit
    // there narrows and scrolls.
    if (isVisible())
        FitOnScreen(this);
    placeColumns();
}

void PayRoll::placeColumns()
{
    // A window kept narrower than the columns (by a small screen) narrows
    // each column by its share of the lack, down to half its width and
    // never below its widest text, so that every box stays inside the
    // window with its whole figure; what still does not fit scrolls.
    if (!m_surface)
        return;
    const int wide = TwipsToPixels(BoxWidth) + m_widen;
    const int lack = std::max(TwipsToPixels(11865) + (PayPeriods + 1) * m_widen - width(), 0);
    const int narrowest = std::max(wide / 2, m_textWidth);
    const int narrower = std::clamp((lack + PayPeriods) / (PayPeriods + 1), 0, std::max(wide - narrowest, 0));
    const int step = TwipsToPixels(ColumnStep) + m_widen - narrower;
    for (int column = 0; column <= PayPeriods; ++column) {
        for (QWidget* control : columnControls(column)) {
            const QRect place = control->geometry();
            control->setGeometry(TwipsToPixels(ColumnLeft) + step * column, place.y(), wide - narrower, place.height());
        }
    }
    m_surface->setFixedSize(TwipsToPixels(11865) + (PayPeriods + 1) * (m_widen - narrower), TwipsToPixels(6015));
}

void PayRoll::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeColumns();
}
