// The income statement window's computation and drawing: the figures of
// the period in the two date fields, the lines they give, the rows'
// accounts, the net published as NetProfit, the margins in the menu bar;
// and the handlers that recompute (the date fields, Refresh, Include Sub
// Accounts).

#include "statements/Income_Statement.h"

#include "controls/CalanderForm.h"
#include "controls/FieldKeys.h"
#include "controls/KelVerticalScroll.h"
#include "core/Book.h"
#include "core/DateStyle.h"
#include "shell/WaitScreen.h"
#include "core/BookSession.h"
#include "files/PrintformerProtocol.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "statements/StatementGuard.h"

#include <QAction>
#include <QHash>
#include <QPushButton>

#include <array>
#include <optional>
#include <utility>

namespace {

IncomeSectionRows RowsOf(const std::vector<QString>& names, const std::vector<Currency>& amounts, std::int32_t count)
{
    const std::size_t n = std::min({std::size_t(std::max(count, 0)), names.size(), amounts.size()});
    return {std::span<const QString>(names.data(), n), std::span<const Currency>(amounts.data(), n)};
}

// The folio of the first chart slot with each name, looked up once.
std::vector<Currency> FoliosOfRows(const Book& book, const IncomeLines& lines)
{
    QHash<QString, Currency> firstFolio;
    firstFolio.reserve(qsizetype(book.AccName.size()));
    for (std::size_t slot = book.AccName.size(); slot-- > 0;) {
        if (!book.AccName[slot].isEmpty() && slot < book.AccFolio.size())
            firstFolio.insert(book.AccName[slot], book.AccFolio[slot]);
    }
    std::vector<Currency> folios(std::size_t(lines.revenueCount + lines.cogsCount + lines.expenseCount) + 1);
    for (const IncomeLine& l : lines.lines) {
        if (l.kind == IncomeLineKind::Row && std::size_t(l.row) < folios.size())
            folios[std::size_t(l.row)] = firstFolio.value(l.label);
    }
    return folios;
}

} // namespace

void Income_Statement::Form_Activate2()
{
    StatementComputation computation(this);
    if (!computation.started())
        return;
    // A box whose text is no date says so and takes back the date of the
    // statement shown (the journal's range before the first), so that no
    // statement is headed or computed from the day number 0.
    // The journal's range is looked for only when a box needs it.
    std::optional<std::array<DateValue, 2>> lastGood;
    const auto lastGoodDate = [this, &lastGood](std::size_t i) {
        if (!lastGood) {
            const IncomeStatementInput fallback = PeriodEndDate != 0
                ? IncomeStatementInput{PeriodStartDate, PeriodEndDate}
                : DefaultIncomePeriod(m_session.book());
            lastGood = std::array<DateValue, 2>{fallback.PeriodStartDate, fallback.PeriodEndDate};
        }
        return (*lastGood)[i];
    };
    std::array<DateValue, 2> typed{};
    bool invalid = false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        typed[i] = ParseEntryDate(DateSearch[i]->Text(), m_session);
        if (typed[i] == 0) {
            invalid = true;
            typed[i] = lastGoodDate(i);
            DateSearch[i]->setText(FormatEntryDate(typed[i], m_session));
        }
    }
    if (invalid)
        MsgBox(QStringLiteral("Invalid Date"), MsgBoxStyle::OKOnly);
    PeriodStartDate = typed[0];
    PeriodEndDate = typed[1];
    // An end before the start means the same period, as in the ledgers: the
    // dates are exchanged, the date fields keep their text.
    if (PeriodEndDate < PeriodStartDate)
        std::swap(PeriodStartDate, PeriodEndDate);
    bool failed = false;
    {
        ScopedWaitScreen wait(m_session, this);
        const IncomeStatementInput input{PeriodStartDate, PeriodEndDate, m_session.state().CarryForwardRun,
                                         SubAccounts->isChecked()};
        try {
            const BalanceProgress progress{m_session.state().ProgressStep,
                                           [this](std::int32_t, std::int32_t) { StepProgress(m_session); }};
            figures = ComputeIncomeStatement(m_session.book(), input, progress);
        } catch (const CurrencyOverflow&) {
            figures = IncomeStatementResult{};
            failed = true;
        }
        lines = BuildIncomeLines({RowsOf(figures.RevenueNames, figures.RevenueAmounts, figures.RevenueCount),
                                  RowsOf(figures.CogsNames, figures.CogsAmounts, figures.CogsCount),
                                  RowsOf(figures.ExpenseNames, figures.ExpenseAmounts, figures.ExpenseCount)});
        failed = failed || lines.overflow;
        RowFolio = FoliosOfRows(m_session.book(), lines);
        m_session.state().NetProfit = lines.net;
        Form_Resize(); // draws at the current scroll value and sets the range
        showMargins();
    }
    if (failed)
        MsgBox(QStringLiteral("Stopping due to Processing error"), MsgBoxStyle::OKOnly);
}

void Income_Statement::Print_Income_Sheet(Canvas& Pt, bool window)
{
    m_session.state().NetProfit = lines.net;
    if (window) {
        PrintIncomeSheet(Pt, m_session.book(), lines, periodText(), {true, 1.0}, m_drawn);
        RowTop = m_drawn.rowTop;
        ContentHeight = m_drawn.contentHeight;
        return;
    }
    IncomeDrawn printed;
    PrintIncomeSheet(Pt, m_session.book(), lines, periodText(), {false, PrintingTextScale(m_session)}, printed);
}

void Income_Statement::drawStatement(Canvas& window)
{
    window.CurrentX = 0;
    window.CurrentY = DrawTop;
    Print_Income_Sheet(window, true);
}

void Income_Statement::showMargins()
{
    const IncomeMargins margins = IncomeMarginCaptions(lines);
    Ratio[0]->setVisible(margins.gross.has_value());
    if (margins.gross)
        Ratio[0]->setText(*margins.gross);
    if (margins.net)
        Ratio[1]->setText(*margins.net);
}

QString Income_Statement::periodText() const
{
    return IncomeStartText(PeriodStartDate) + QStringLiteral(" to ") + IncomeEndText(PeriodEndDate);
}

Currency Income_Statement::rowFolio(int i) const
{
    return i >= 0 && std::size_t(i) < RowFolio.size() ? RowFolio[std::size_t(i)] : Currency();
}

std::optional<QString> Income_Statement::drillDownEndDate() const
{
    // The ledger ends where the figures clicked were taken.
    return PeriodEndDate != 0 ? FormatEntryDate(PeriodEndDate, m_session) : DateSearch[1]->Text();
}

void Income_Statement::DateSearch_Click(int)
{
    if (m_session.state().CalendarPick != 1)
        return;
    Form_Activate2();
    m_session.state().CalendarPick = 0;
    activateWindow();
}

void Income_Statement::DateSearch_KeyPress(int, std::int16_t& KeyAscii)
{
    if (KeyAscii == 13) {
        Form_Activate2();
        return;
    }
    if (!DateKeyPasses(KeyAscii, m_session))
        KeyAscii = 0;
}

void Income_Statement::Command1_Click()
{
    Command1->setEnabled(false);
    Form_Activate2();
    TScroll->setValue(0);
    Command1->setEnabled(true);
}

void Income_Statement::SubAccounts_Click()
{
    // The menu item has ticked itself already.
    Form_Activate2();
}
