// The payroll calculator window: load, PayTime and the box handlers. The
// controls and their places are in PayRollControls.cpp.

#include "calculators/PayRoll.h"

#include "calculators/FigureBoxes.h"
#include "calculators/PayTexts.h"
#include "controls/FieldEvents.h"
#include "controls/MenuShortcuts.h"
#include "core/EntryFieldNumbers.h"
#include "core/BookSession.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr std::int16_t Backspace = 8;

void SetAppFont(QWidget* control, const AccountFileSettings& settings)
{
    if (settings.AppFontName.text().isEmpty())
        return;
    QFont font = control->font();
    font.setFamily(settings.AppFontName.text());
    control->setFont(font);
}

// Writes a box only when its text differs, so that no change handler runs
// for a text the box already holds.
void Write(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

PayRoll::PayRoll(BookSession& session) : m_session(session)
{
    CloseOnEscape(this);
    createControls();
    arrangeTabOrder();
    hookHandlers();
}

void PayRoll::Form_Load(const QString& C)
{
    setWindowTitle(LoadResString(StringId::PayrollCalculatorEllipsis));
    const auto colon = [](int id) { return LoadResString(id) + QStringLiteral(" :"); };
    PayTitle[0]->setText(colon(StringId::StartTime));
    PayTitle[1]->setText(colon(StringId::EndTime));
    PayTitle[2]->setText(colon(StringId::Lunch));
    PayTitle[4]->setText(colon(StringId::Total));
    PayTitle[5]->setText(LoadResString(StringId::Rate) + QLatin1Char(' ') + C + PayTitle[5]->text());
    PayTitle[6]->setText(LoadResString(StringId::Gross) + QLatin1Char(' ') + C);
    for (int title : {7, 8, 9})
        PayTitle[std::size_t(title)]->setText(PayTitle[std::size_t(title)]->text().replace(QStringLiteral("$ :"), C));
    for (int title : {10, 11, 14})
        PayTitle[std::size_t(title)]->setText(C);
    PayTitle[12]->setText(LoadResString(StringId::Net) + QLatin1Char(' ') + C);
    PayTitle[13]->setText(colon(StringId::Deductions));
    PayTitle[15]->setText(colon(StringId::TotalsCaps));
    for (QLabel* title : PayTitle)
        SetAppFont(title, m_session.book().Settings);
    for (int i = 0; i < PayPeriods; ++i) {
        const auto p = std::size_t(i);
        SetAppFont(PayTotal[p], m_session.book().Settings);
        SetAppFont(ShiftT[p], m_session.book().Settings);
        ShiftT[p]->setText(LoadResString(StringId::Period) + QLatin1Char(' ') + QString::number(i + 1));
        m_writing = true;
        PaySt[p]->setText(StartEndText(0.375));
        PayEnd[p]->setText(StartEndText(0.375));
        PayBreak[p]->setText(QStringLiteral("00:00"));
        m_writing = false;
        PayTime(i);
    }
}

void PayRoll::readSheet()
{
    for (std::size_t p = 0; p < PayPeriods; ++p) {
        m_sheet.PaySt[p] = PaySt[p]->text();
        m_sheet.PayEnd[p] = PayEnd[p]->text();
        m_sheet.PayBreak[p] = PayBreak[p]->text();
        m_sheet.PayTotal[p] = PayTotal[p]->text();
        // A red figure (a fifth decimal) counts as 0.
        const auto figure = [](const QLineEdit* box) {
            return HoldsFifthDecimal(*box) ? QStringLiteral("0") : box->text();
        };
        m_sheet.PayRate[p] = figure(PayRate[p]);
        for (std::size_t k = 0; k < PayDeductions; ++k)
            m_sheet.PayDe[k][p] = figure(PayDe[k][p]);
    }
    for (std::size_t k = 0; k < 3; ++k)
        m_sheet.PayP[k] = PayP[k]->text();
}

void PayRoll::writeSheet()
{
    m_writing = true;
    for (std::size_t p = 0; p < PayPeriods; ++p) {
        Write(PaySt[p], m_sheet.PaySt[p]);
        Write(PayEnd[p], m_sheet.PayEnd[p]);
        Write(PayTotal[p], m_sheet.PayTotal[p]);
        Write(PayGross[p], m_sheet.PayGross[p]);
        Write(PayNet[p], m_sheet.PayNet[p]);
        for (std::size_t k = 0; k < PayDeductions; ++k)
            if (!HoldsFifthDecimal(*PayDe[k][p])) // a red figure stays as typed
                Write(PayDe[k][p], m_sheet.PayDe[k][p]);
    }
    Write(PayTotalT, m_sheet.PayTotalT);
    Write(PayGrossT, m_sheet.PayGrossT);
    Write(PayNetT, m_sheet.PayNetT);
    for (std::size_t k = 0; k < PayDeductions; ++k)
        Write(PayDT[k + 1], m_sheet.PayDT[k]);
    m_writing = false;
}

void PayRoll::PayTime(int Index)
{
    ++m_payTimeCalls;
    readSheet();
    ::PayTime(m_sheet, Index, SystemLocale::current());
    // The writes of the recomputed texts run no change handler: the texts
    // are those a nested recomputation would write again.
    writeSheet();
    fitColumns();
}

void PayRoll::PayP1_Change()
{
    for (int i = 0; i < PayPeriods; ++i)
        PayTime(i);
}

void PayRoll::timeLeft(QLineEdit* box, int Index, bool startOrEnd)
{
    // A text that is no time stays as typed, marked red (markTime), and the
    // period keeps the figures of its last times: changing it to midnight
    // would work out hours nobody typed.
    const std::optional<double> time = ReadPayTime(box->text(), SystemLocale::current());
    if (time && *time == 0) {
        m_writing = true;
        Write(box, startOrEnd ? QStringLiteral("12:00am") : QStringLiteral("00:00"));
        m_writing = false;
    }
    PayTime(Index);
}

void PayRoll::markTime(QLineEdit* box, const QColor& normal)
{
    const bool refused = !ReadPayTime(box->text(), SystemLocale::current());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, refused ? QColor(Qt::red) : normal);
    box->setPalette(palette);
}

void PayRoll::AmountLeft(QLineEdit* box, int Index)
{
    // A fifth decimal stays as typed, red, and counts for nothing: rounding
    // it would change the figure unmarked.
    if (HoldsFifthDecimal(*box))
        return PayTime(Index);
    const SystemLocale& locale = SystemLocale::current();
    const NumberChars chars = LocaleNumberChars(locale);
    QString text;
    // Text that is no amount, or beyond the range, shows the 0 it counts as.
    if (const auto amount = ReadPayCurrency(box->text(), locale))
        text = RoundToCents(*amount).toPlainText(chars.decimal);
    else
        text = QStringLiteral("0");
    Write(box, text); // a rate's change handler recomputes at once
    PayTime(Index);
}

void PayRoll::PercentLeft(QLineEdit* box)
{
    // Read as PayTime reads it, so that 100,5 on a comma system is capped too.
    const NumberChars chars = LocaleNumberChars(SystemLocale::current());
    const std::optional<Currency> percent = ReadPayNumber(box->text(), chars);
    // Text that is no amount counts as 0, and shows it.
    const bool amount = box->text().trimmed().isEmpty() || ReadAmountDigits(box->text(), chars);
    if (amount && percent && *percent <= Currency::fromInt(100))
        return;
    Write(box, amount ? QStringLiteral("99") : QStringLiteral("0")); // its change handler recomputes every period
    PayP1_Change();
}

void PayRoll::AmountKeyPress(std::int16_t& KeyAscii) const
{
    const NumberChars chars = LocaleNumberChars(SystemLocale::current());
    const auto typed = QChar(char16_t(KeyAscii));
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    // Both marks pass, so that an amount written with the other one shows
    // as the 0 it counts for instead of changing in silence.
    const bool accepted = KeyAscii == Backspace || typed == QLatin1Char('-') || digit || typed == QLatin1Char('.') ||
                          typed == QLatin1Char(',') || typed == chars.decimal ||
                          (KeyAscii >= 32 && IsGroupingMark(typed, chars.group));
    if (!accepted)
        KeyAscii = 0;
}

void PayRoll::hookHandlers()
{
    const auto filter = [this](std::int16_t& ascii) { AmountKeyPress(ascii); };
    // Every box shows its text selected when it takes the focus, however it
    // takes it (the first box as the window opens, a click), so that a
    // figure typed at once replaces the one shown instead of joining it.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        HookFieldEvents(box, {.gotFocus = [box] { box->selectAll(); }});
    for (int i = 0; i < PayPeriods; ++i) {
        const auto p = std::size_t(i);
        HookFieldEvents(PaySt[p], {.lostFocus = [this, i] { PaySt_LostFocus(i); }});
        HookFieldEvents(PayEnd[p], {.lostFocus = [this, i] { PayEnd_LostFocus(i); }});
        HookFieldEvents(PayBreak[p], {.lostFocus = [this, i] { PayBreak_LostFocus(i); }});
        for (QLineEdit* time : {PaySt[p], PayEnd[p], PayBreak[p]})
            connect(time, &QLineEdit::textChanged, this,
                    [this, time, normal = time->palette().color(QPalette::Text)] { markTime(time, normal); });
        HookFieldEvents(PayRate[p], {.keyPress = filter, .lostFocus = [this, i] { AmountLeft(PayRate[std::size_t(i)], i); }});
        connect(PayRate[p], &QLineEdit::textChanged, this, [this, i] {
            if (!m_writing)
                PayTime(i);
        });
        for (std::size_t k = 0; k < 3; ++k)
            connect(PayDe[k][p], &QLineEdit::textChanged, this, [this, i] {
                if (!m_writing)
                    PayTime(i);
            });
        for (std::size_t k = 3; k < PayDeductions; ++k) {
            HookFieldEvents(PayDe[k][p], {.keyPress = filter, .lostFocus = [this, k, i] { AmountLeft(PayDe[k][std::size_t(i)], i); }});
        }
    }
    // Every figure box the user can type into shows a fifth decimal red (the
    // time boxes show red what is no time).
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        const auto isTime = [box](const auto& column) { return std::ranges::find(column, box) != column.end(); };
        if (!box->isReadOnly() && !isTime(PaySt) && !isTime(PayEnd) && !isTime(PayBreak))
            MarkFifthDecimals(box);
    }
    for (QLineEdit* percent : PayP) {
        HookFieldEvents(percent, {.keyPress = filter, .lostFocus = [this, percent] { PercentLeft(percent); }});
        connect(percent, &QLineEdit::textChanged, this, [this] {
            if (!m_writing)
                PayP1_Change();
        });
    }
}
