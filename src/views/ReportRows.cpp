// The T-account window's rows on screen: painting one screen of rows at
// the scroll bar's offset, a row click that shows its entry in the main
// window, and the hovered row's note and entry number in the status strip.

#include "views/Report.h"

#include "controls/KelVerticalScroll.h"
#include "core/AmountFormat.h"
#include "core/DateStyle.h"
#include "core/EntryFieldNumbers.h"
#include "core/EntryRules.h"
#include "shell/MainWindowLink.h"
#include "core/BookSession.h"
#include "ledger/LedgerAmounts.h"
#include "views/RowLabel.h"

#include <QLabel>
#include <QWidget>

// Paints both sides from the same scroll offset, so debit and credit rows move together. The last
// row is capped by the number of labels, because LastVisibleRow starts as a fixed number.
void Report::VS_Change()
{
    const int last = std::min<int>(LastVisibleRow, int(DateR.size()) - 1);
    for (int r = 0; r <= last; ++r) {
        paintSide(r, m_ledger.Debit, DateR[std::size_t(r)], DebitR[std::size_t(r)], MoneyR[std::size_t(r)]);
        paintSide(r, m_ledger.Credit, DateR2[std::size_t(r)], CreditR[std::size_t(r)], CMoneyR[std::size_t(r)]);
    }
}

void Report::paintSide(int r, const TAccountSide& side, RowLabel* date, RowLabel* text, RowLabel* amount)
{
    // Row on screen to ledger index: scroll value 10 and row 3 give 13. The sum is made in 64 bits
    // so that it can't overflow.
    const std::int64_t k = std::int64_t(Vs->Value()) + r;
    // The sides can differ in length, so the shorter one is blanked past its end, which also wipes
    // what an earlier scroll position left there.
    if (k < 0 || k >= side.Count) {
        date->setCaption(QString());
        text->setCaption(QString());
        amount->setCaption(QString());
        return;
    }
    const QString& rowText = side.Texts[std::size_t(k)];
    // An empty stored text stands for the balance brought forward.
    const QString shown = rowText.isEmpty() ? BroughtForwardText() : rowText;
    text->setCaption(shown);
    const bool balance = shown == BroughtForwardText() || shown == CarriedDownText();
    date->setCaption(balance ? QString() : FormatEntryDate(side.Dates[std::size_t(k)], m_session));
    // Repainting sets the bold state afresh: only balance rows are bold, so the mark of a clicked
    // row disappears after a scroll or resize.
    date->setBold(false);
    text->setBold(balance);
    amount->setBold(balance);
    amount->setCaption(FormatAmount(side.Amounts[std::size_t(k)], TAccountScreenStyle(m_session.book().Settings.TAccountDecimals),
                                       CurrentNumberChars(m_session.state())));
    // Comes last because it overrides the captions just set: a zero brought-forward row shows its
    // text alone.
    if (rowText == ZeroBroughtForwardText()) {
        date->setCaption(QString());
        amount->setCaption(QString());
    }
}

void Report::DebitR_Click(int Index)
{
    rowClicked(Index, m_ledger.Debit, DebitR);
}

void Report::CreditR_Click(int Index)
{
    rowClicked(Index, m_ledger.Credit, CreditR);
}

// Shows the clicked row's entry in the main window and marks the row bold. A minimized main window
// is restored before the checks, so even a click on an empty row brings it back.
void Report::rowClicked(int Index, const TAccountSide& side, const std::vector<RowLabel*>& texts)
{
    MainWindowLink* main = MainWindow();
    if (main && main->mainWidget()->isMinimized())
        main->mainWidget()->showNormal();
    if (Index < 0 || Index > LastVisibleRow || Index >= int(texts.size()) || texts[std::size_t(Index)]->text().isEmpty())
        return;
    const std::int64_t k = std::int64_t(Vs->Value()) + Index;
    if (k >= side.Count)
        return;
    const std::int32_t line = side.Lines[std::size_t(k)];
    if (line < 0 || line > m_session.book().LastLine)
        return;
    // Clears both sides, balance rows included, so the clicked row is the only bold one among the
    // visible rows.
    for (auto* labels : {&DateR, &DebitR, &MoneyR, &DateR2, &CreditR, &CMoneyR}) {
        for (int r = 0; r <= LastVisibleRow && r < int(labels->size()); ++r)
            (*labels)[std::size_t(r)]->setBold(false);
    }
    // The side is told by the vector's address, so callers must pass DebitR or CreditR itself, not
    // a copy.
    const bool debit = &texts == &DebitR;
    const std::array<std::vector<RowLabel*>*, 3> clicked =
        debit ? std::array{&DateR, &DebitR, &MoneyR} : std::array{&DateR2, &CreditR, &CMoneyR};
    for (auto* labels : clicked)
        (*labels)[std::size_t(Index)]->setBold(true);
    if (main)
        main->showJournalLine(line);
}

void Report::DebitR_MouseMove(int Index)
{
    rowHovered(Index, m_ledger.Debit, DebitR);
}

void Report::CreditR_MouseMove(int Index)
{
    rowHovered(Index, m_ledger.Credit, CreditR);
}

// An empty row clears the strip, while a row with text but no valid journal line leaves it as it
// was.
void Report::rowHovered(int Index, const TAccountSide& side, const std::vector<RowLabel*>& texts)
{
    if (Index < 0 || Index > LastVisibleRow || Index >= int(texts.size()) || texts[std::size_t(Index)]->text().isEmpty()) {
        DetailBar->clear();
        return;
    }
    const std::int64_t k = std::int64_t(Vs->Value()) + Index;
    if (k >= side.Count)
        return;
    const Book& book = m_session.book();
    const std::int32_t line = side.Lines[std::size_t(k)];
    if (line < 0 || line > book.LastLine)
        return;
    for (std::int32_t i = 0; i < 30 && line + i <= book.LastLine; ++i) {
        const EntryLine& candidate = book.Lines[std::size_t(line + i)];
        if (EndsEntry(candidate)) {
            DetailBar->setText(candidate.LineNote + QString(10, QLatin1Char(' ')) +
                               book.LineId[std::size_t(line)].text());
            return;
        }
    }
}

// Runs when the mouse leaves the rows for the bare client area, so the strip doesn't keep the note
// of a row no longer under it.
void Report::Form_MouseMove()
{
    DetailBar->clear();
    Selectors->showBothPageButtons();
}
