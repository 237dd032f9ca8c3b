// Showing the entry at the scroller's line: its bounds, one row per line,
// the counter, the reconcile mark, the note and whether it may be edited;
// and moving to the previous or next entry by the keys.

#include "journal/EntryEditor.h"

#include "core/EntryFieldNumbers.h"
#include "ledger/LedgerFolios.h"
#include "shell/AccountBoxFolios.h"

#include "controls/AmountBoxMark.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "core/BookSession.h"
#include "controls/ImageControl.h"
#include "platform/ComboMessages.h"
#include "platform/Twips.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <vector>

namespace {

constexpr std::int16_t KeyUp = 38;
constexpr std::int16_t KeyDown = 40;

// Red for warnings, black otherwise.
void SetLabelColour(QLabel* label, bool warning)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, warning ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
    label->setPalette(palette);
}


} // namespace

void EntryEditor::showScrollerEntry()
{
    // Every move between entries comes here (keys, wheel, arrows, Go To, a
    // ledger's jump, New Entry): with a red box shown, the scroller goes
    // back to the shown entry and nothing else changes.
    if (m_refusingMove || FirstMarkedBox(this)) {
        ScrollAcc->holdValue(m_shownEntry.first);
        if (m_refusingMove)
            return;
        const QScopedValueRollback<bool> refusing(m_refusingMove, true);
        window()->activateWindow();
        shownEntryMayGo();
        return;
    }
    CompoundEntry[1]->hide();
    CompoundEntry[2]->hide();
    CalcCompound->hide();
    EntryBoxOffset = 0;
    setStatus(QString(), false);

    const Book& book = m_session.book();
    SharedState& shared = m_session.state();
    shared.CurrentLine = ScrollAcc->Value();
    m_shownEntry = FindEntryBounds(book, shared.CurrentLine);
    shared.EntryFirst = m_shownEntry.first;
    shared.EntryLast = m_shownEntry.last;
    Rec1();
    shared.CurrentLine = m_shownEntry.first;
    if (m_shownEntry.last < m_shownEntry.first)
        return; // no journal to show

    const auto first = std::size_t(m_shownEntry.first);
    Text1->setText(book.LineId[first].trimmed());
    DrCrArrange();

    // Only 1 marks a reconciled line; any other mark is cleared.
    if (book.Lines[first].LineReconciled > 1) {
        // Clearing a stray mark is a tidying, not a change to save.
        auto change = m_session.changeEntries();
        change->Lines[first].LineReconciled = 0;
        change.keepUnmarked();
    }
    Reconcile[1]->setVisible(book.Lines[first].LineReconciled == 1);

    JournalID->setText(book.LineId[first].trimmed());
    AccNote->setText(EntryNoteText(book, m_shownEntry));

    shared.FirstEditableLine = ComputeFirstEditableLine(book);
    setEntryFieldsEnabled(m_entryEditable && shared.CurrentLine >= shared.FirstEditableLine);

    if (const auto maximum = CompoundScrollerMaximum(eBoxHeightTwips(), NextRowTop)) {
        EScroll->show();
        EScroll->setValueMax(*maximum);
        EScroll->Refresh();
    } else {
        EScroll->hide();
    }
    CalcCompound->hide();
}

void EntryEditor::DrCrArrange()
{
    const Book& book = m_session.book();
    const EntryLayout layout = LayOutEntry(book, m_shownEntry, EntryBoxOffset, CurrentEntryTextRules(m_session));

    if (rowShown(DebitAccName, 29))
        CompoundEntry[1]->hide();
    if (rowShown(CreditAccName, 29))
        CompoundEntry[2]->hide();

    // A red box stored nothing from its text: a row that shows the same line
    // again (the compound scroller moved the rows) shows that text again.
    struct RedBox {
        QLineEdit* box;
        std::int32_t line;
        QString text;
    };
    std::vector<RedBox> red;
    for (std::size_t k = 0; k < m_rowsMade; ++k) {
        for (QLineEdit* box : {DebitFolio[k], DebitAmountText[k], CreditFolio[k], CreditAmountText[k]}) {
            const bool debit = box == DebitFolio[k] || box == DebitAmountText[k];
            const std::int32_t line = (debit ? m_debitRowLine : m_creditRowLine)[k];
            if (AmountBoxMarked(box) && line >= 0)
                red.push_back({box, line, box->text()});
        }
    }

    // Every row is emptied; rows 1 to 30 that no line needs are hidden (rows
    // not made yet are empty and hidden). A row that stays is not hidden on
    // the way: a box with the focus would give it to the next box.
    m_debitRowLine.fill(-1);
    m_creditRowLine.fill(-1);
    for (std::size_t k = 0; k < m_rowsMade; ++k) {
        const bool debitStays = k == 0 || k < layout.debitRows.size();
        const bool creditStays = k == 0 || k < layout.creditRows.size();
        for (QLineEdit* box : {DebitFolio[k], DebitAmountText[k], CreditFolio[k], CreditAmountText[k]}) {
            if (!box->text().isEmpty())
                box->clear();
        }
        for (QComboBox* box : {DebitAccName[k], CreditAccName[k]})
            SetComboText(box, QString());
        for (QWidget* box : {static_cast<QWidget*>(DebitFolio[k]), static_cast<QWidget*>(DebitAccName[k]),
                             static_cast<QWidget*>(DebitAmountText[k])})
            if (!debitStays)
                box->hide();
        for (QWidget* box : {static_cast<QWidget*>(CreditFolio[k]), static_cast<QWidget*>(CreditAccName[k]),
                             static_cast<QWidget*>(CreditAmountText[k])})
            if (!creditStays)
                box->hide();
    }

    const int firstTop = FirstRowTopTwips - EntryBoxOffset;
    GL[4]->move(GL[4]->x(), TwipsToPixels(firstTop + 30));
    GL[8]->move(GL[8]->x(), TwipsToPixels(firstTop + 30));

    if (m_shownEntry.first >= 0 && m_shownEntry.first <= book.LastLine)
        Datetext->setText(FormatEntryDate(book.Lines[std::size_t(m_shownEntry.first)].LineDate, m_session));

    for (std::size_t r = 0; r < layout.debitRows.size(); ++r) {
        placeRow(true, int(r), layout.debitRows[r]);
        m_debitRowLine[r] = layout.debitRows[r].line;
    }
    for (std::size_t r = 0; r < layout.creditRows.size(); ++r) {
        placeRow(false, int(r), layout.creditRows[r]);
        m_creditRowLine[r] = layout.creditRows[r].line;
    }
    for (const RedBox& kept : red) {
        for (std::size_t k = 0; k < m_rowsMade; ++k) {
            const bool debit = kept.box == DebitFolio[k] || kept.box == DebitAmountText[k];
            const bool credit = kept.box == CreditFolio[k] || kept.box == CreditAmountText[k];
            if ((debit && m_debitRowLine[k] == kept.line) || (credit && m_creditRowLine[k] == kept.line))
                kept.box->setText(kept.text);
        }
    }
    if (layout.debitRows.size() >= std::size_t(RowsPerSide))
        CompoundEntry[1]->hide();
    if (layout.creditRows.size() >= std::size_t(RowsPerSide))
        CompoundEntry[2]->hide();

    NextRowTop = layout.nextRowTop;
    LastDebitRow = std::int16_t(layout.lastDebitRow());
    LastCreditRow = std::int16_t(layout.lastCreditRow());

    // An entry the rows cannot hold line for line is shown read-only.
    m_entryEditable = layout.showsWholeEntry();
    if (!m_entryEditable) {
        setEntryFieldsEnabled(false);
        setStatus(EntryLayoutProblem(layout), true);
    }

    const auto lastDebit = std::size_t(LastDebitRow);
    const auto lastCredit = std::size_t(LastCreditRow);
    CompoundEntry[1]->move(CompoundEntry[1]->x(), DebitFolio[lastDebit]->y());
    CompoundEntry[2]->move(CompoundEntry[2]->x(), CreditFolio[lastCredit]->y());
    const int creditTop = layout.creditRows.front().top;
    GL[5]->move(GL[5]->x(), TwipsToPixels(creditTop + 30));
    GL[9]->move(GL[9]->x(), TwipsToPixels(creditTop + 50));
    AccNote->move(AccNote->x(), TwipsToPixels(NextRowTop));

    placeSumButton();
    GL[6]->move(GL[6]->x(), AccNote->y() + TwipsToPixels(20));
}

void EntryEditor::placeSumButton()
{
    // The Sum button stands beside the compound button of a side with one row.
    ImageControl* beside = nullptr;
    if (!rowShown(DebitAccName, 1))
        beside = CompoundEntry[1];
    else if (!rowShown(CreditAccName, 1))
        beside = CompoundEntry[2];
    if (!beside)
        return;
    QPoint place(beside->x() + beside->width() + TwipsToPixels(30), beside->y());
    // The compound scroller's column stays clear, as the scroller shows once
    // the rows outgrow the box: where the button has no room beside the
    // credit side's compound button, it stands over it, on the last debit
    // row, whose boxes end further left.
    const int scrollerLeft = EScroll->x() - eBox->x();
    if (place.x() + CalcCompound->width() > scrollerLeft - TwipsToPixels(30))
        place = QPoint(beside->x(), beside->y() - TwipsToPixels(RowStepTwips));
    CalcCompound->move(place);
    CalcCompound->show();
}

void EntryEditor::placeRow(bool debit, int row, const EntryRow& content)
{
    const auto k = std::size_t(row);
    QLineEdit* folio = debit ? DebitFolio[k] : CreditFolio[k];
    QComboBox* name = debit ? DebitAccName[k] : CreditAccName[k];
    QLineEdit* amount = debit ? DebitAmountText[k] : CreditAmountText[k];
    const int top = TwipsToPixels(content.top);
    folio->move(folio->x(), top);
    name->move(name->x(), top);
    amount->move(amount->x(), top);
    folio->setText(content.folio);
    const std::int32_t line = content.line;
    const Book& book = m_session.book();
    ShowAccountNameInBox(*name, content.name,
                         line >= 0 && line <= book.LastLine ? book.Lines[std::size_t(line)].LineFolio : Currency());
    amount->setText(content.amount);
    folio->show();
    name->show();
    amount->show();
}

void EntryEditor::Rec1()
{
    CELablel->setText(EntryCounterCaption(m_shownEntry, LoadResString(StringId::Entry)));
    fitEntryCounter();
}

void EntryEditor::fitEntryCounter()
{
    // As wide as the longest counter of the journal needs (its last lines
    // counted as one entry), never narrower than designed; the right edge
    // stays where the layout put it.
    const std::int32_t last = m_session.book().LastLine;
    const QString longest = EntryCounterCaption({last, last + 2}, LoadResString(StringId::Entry));
    const int width = std::max(TwipsToPixels(EntryCounterWidthTwips),
                               CELablel->fontMetrics().horizontalAdvance(longest) + CELablel->margin() * 2 + 2);
    const int right = CELablel->x() + CELablel->width();
    CELablel->setGeometry(right - width, CELablel->y(), width, CELablel->height());
}

void EntryEditor::EScroll_Change()
{
    EntryBoxOffset = EScroll->Value();
    DrCrArrange();
}

void EntryEditor::showRowOf(const QWidget* box)
{
    if (EScroll->isHidden())
        return; // every row shows
    const std::int32_t offset = CompoundOffsetShowingRow(PixelsToTwips(box->y()), eBoxHeightTwips(), EntryBoxOffset,
                                                         EScroll->ValueMax());
    // The box takes the focus once this returns: keys typed meanwhile must
    // wait for it, so the scroller does not yield to them.
    if (offset != EntryBoxOffset)
        EScroll->setValueAtOnce(offset);
}

void EntryEditor::moveByKey(int KeyCode)
{
    if (KeyCode == KeyUp)
        ScrollAcc->setValue(m_shownEntry.first - 1);
    else if (KeyCode == KeyDown)
        ScrollAcc->setValue(m_shownEntry.last + 1);
}

void EntryEditor::moveByWheel(int steps)
{
    commitFieldBeingEdited();
    for (; steps > 0; --steps)
        moveByKey(KeyDown);
    for (; steps < 0; ++steps)
        moveByKey(KeyUp);
}

void EntryEditor::focusEntryNumber()
{
    if (JournalID->isEnabled())
        JournalID->setFocus();
}

void EntryEditor::setEntryFieldsEnabled(bool enabled)
{
    Datetext->setEnabledProperty(enabled);
    JournalID->setEnabled(enabled);
    AccNote->setEnabled(enabled);
    // Rows made later are enabled as these.
    m_rowFieldsEnabled = enabled;
    for (std::size_t k = 0; k < m_rowsMade; ++k) {
        for (QWidget* box : rowBoxes(k))
            box->setEnabled(enabled);
    }
}

void EntryEditor::setStatus(const QString& text, bool warning)
{
    GL[7]->setText(text);
    SetLabelColour(GL[7], warning);
}

int EntryEditor::eBoxHeightTwips() const
{
    return PixelsToTwips(eBox->height());
}

void EntryEditor::forgetShownEntry()
{
    m_shownEntry = {0, 1};
    m_debitRowLine.fill(-1);
    m_creditRowLine.fill(-1);
    // The book the rows showed is gone: a red box's text goes with it, and
    // the entries of the book that comes are shown.
    while (QLineEdit* box = FirstMarkedBox(this))
        box->clear();
}

void EntryEditor::NewStart()
{
    {
        // Starting afresh is not itself a change to save: a new book is
        // none, and the commands that start afresh mark the book themselves.
        auto change = m_session.changeEntries();
        JournalID->setText(NewStartJournal(*change, TodayDate()));
        change.keepUnmarked();
    }
    m_session.state().EntryLast = 1;
    // The rows show lines of the old journal until the entry is shown again:
    // nothing may be written through them.
    forgetShownEntry();
}

void EntryEditor::FillAccountLists()
{
    m_accountNames->setAccounts(m_session.book().AccountList, AccountListFolios(m_session.book()));
}
