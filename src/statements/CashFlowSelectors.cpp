// The comparative statement's computation and selectors: the account box,
// the folio box, the period type and the first period shown; the hover tip
// in the menu bar and the drill-down into the ledgers.

#include "statements/CashFlow.h"

#include "controls/KelVerticalScroll.h"
#include "controls/RealhScroll.h"
#include "core/EntryFieldNumbers.h"
#include "core/Lookups.h"
#include "core/BookSession.h"
#include "shell/AccountBoxFolios.h"
#include "ledger/LedgerFolios.h"
#include "platform/Canvas.h"
#include "platform/DoEvents.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "platform/Twips.h"
#include "statements/StatementDrillDown.h"
#include "statements/StatementGuard.h"
#include "statements/StatementRowHits.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr std::int16_t KeyEnter = 13, KeyBackspace = 8;

} // namespace

// Computes the statement for the chosen account and period type, then refills what the other
// methods read: m_grid, m_rowFolios and the SmSelect list. It does not call Form_Resize itself;
// both callers do so afterwards.
void CashFlow::Form_Cash_Flow(Currency SelectedAccount)
{
    // DoEvents below lets user input through while the figures are being formed, so a selector
    // could call this method again. The flag turns such a call away before it touches m_grid.
    if (m_computing)
        return;
    StatementComputation computation(this);
    // Leaving here, before m_computing is set, keeps a refused start from blocking later calls.
    if (!computation.started())
        return;
    m_computing = true;
    const PointerShape before = ScreenPointer();
    SetScreenPointer(PointerShape::Hourglass);
    DoEvents();
    const Book& book = m_session.book();
    // A box with no selection has index -1, which the clamp turns into 0; an index above 3 becomes
    // 3.
    const auto type = PeriodType(std::clamp(DateTerm->currentIndex(), 0, 3));
    try {
        ComparativeStatement statement = FormCashFlow(book, type, SelectedAccount, [] { DoEvents(); });
        Canvas& window = windowCanvas();
        // The font has to be set before measureLabelWidth, because text widths depend on it. Bold
        // is the wider setting that the section labels and totals are drawn in.
        window.Font.Name = layout().fontName;
        window.Font.Size = 9;
        window.Font.Bold = true;
        LabelWidth = measureLabelWidth(window);
        // The statement is moved into the grid, so the code below must read m_grid.statement and
        // no longer the local variable.
        m_grid = MakeCashFlowGrid(std::move(statement), type, book.Settings.BalanceDecimals,
                                  CurrentNumberChars(m_session.state()), SystemLocale::current().names);
        m_grid.title = book.Settings.BusinessName.text() + QLatin1Char(' ') + windowTitle();
        // The unused element 0 makes index k match grid row k, with outflows following inflows.
        // With 2 inflow and 3 outflow rows, the first outflow account is at index 3.
        m_rowFolios.assign(1, Currency());
        for (const FlowSection* section : {&m_grid.statement.inflows, &m_grid.statement.outflows})
            m_rowFolios.insert(m_rowFolios.end(), section->folios.begin(), section->folios.end());
    } catch (const CurrencyOverflow&) {
        // The hourglass goes before the message box waits for the user. After an overflow in
        // FormCashFlow, m_grid still holds the previous result, and the steps below rebuild the
        // list from it.
        SetScreenPointer(PointerShape::Default);
        MsgBox(QStringLiteral("Stopping due to Processing error"), MsgBoxStyle::OKOnly);
    }
    SmSelect->clear();
    // The periods by the headings of their columns.
    QStringList items;
    // The last column is the Total, which is no period to start from: with a BoundaryCount of 13
    // the list gets 12 items.
    for (int k = 1; k < m_grid.BoundaryCount(); ++k)
        items.append(m_grid.heading(k));
    SmSelect->addItems(items);
    SmSelect->setCurrentIndex(items.isEmpty() ? -1 : 0);
    m_grid.FirstShownPeriod = 1;
    // An hourglass found on entry is not put back, so it cannot stay on after the work is done.
    SetScreenPointer(before == PointerShape::Hourglass ? PointerShape::Default : before);
    m_computing = false;
}

void CashFlow::computeAccount(Currency folio)
{
    // Stored first because the folio text is made from it and DateTerm_Click computes with it
    // again when the period type changes.
    SelectedFolio = folio;
    FolioChoiceTx->setText(LedgerFolioText(SelectedFolio, CurrentEntryTextRules(m_session)));
    Form_Cash_Flow(SelectedFolio);
    VScroll1->setValue(0);
    HScroll1->setValue(0);
    Form_Resize();
}

void CashFlow::tReportAcc_Click()
{
    computeAccount(AccountBoxFolio(*tReportAcc, m_session.book()));
}

void CashFlow::DateTerm_Click()
{
    HScrollRangePending = true;
    // The whole book is requested as folio -1, while SelectedFolio keeps the last single account.
    if (tReportAcc->currentText() == WholeBookText())
        Form_Cash_Flow(Currency::fromInt(-1));
    else
        Form_Cash_Flow(SelectedFolio);
    Form_Resize();
}

void CashFlow::SmSelect_Click()
{
    // List index 0 is period 1. The figures are already in the grid, so only the first shown
    // column changes and nothing is recomputed.
    m_grid.FirstShownPeriod = SmSelect->currentIndex() + 1;
    Form_Resize();
}

void CashFlow::FolioChoiceTx_KeyPress(std::int16_t& KeyAscii)
{
    // The folio typed so far, before this key, read the program's one way.
    const QChar decimal = CurrentNumberChars(m_session.state()).decimal;
    const Currency folio = ReadLedgerFolio(FolioChoiceTx->text(), decimal);
    const QString name = AccountNameByFolio(m_session.book(), folio);
    // Backspace, "-" to "9" and the system's decimal character, which the box reads as the point.
    if (KeyAscii == KeyBackspace || (KeyAscii >= 45 && KeyAscii <= 57) || KeyAscii == decimal.unicode())
        return;
    if (KeyAscii == KeyEnter && !inputBlocked()) {
        if (name.isEmpty()) {
            MsgBox(LoadResString(StringId::AccountDoesNotExist), MsgBoxStyle::OKOnly);
        } else {
            // The typed folio's own account, whatever other account shares its name.
            ShowAccountInBox(*tReportAcc, m_session.book(), folio);
            computeAccount(folio);
        }
    }
    // Zero discards the key. Enter arrives here too, after its work is done, as does any character
    // the box does not accept.
    KeyAscii = 0;
}

void CashFlow::Form_MouseMove(double Y)
{
    if (inputBlocked() || Y == LastMouseY)
        return;
    LastMouseY = Y;
    // Starts at 1 because RowTop(0) is the top of the first inflow row, while the other entries
    // are bottom edges.
    for (std::size_t k = 1; k < m_hits.RowTop.size(); ++k) {
        const double bottom = m_hits.RowTop[k];
        if (Y > bottom - HoverBand && Y < bottom) {
            SetWindowPointer(client(), PointerShape::Help);
            mA->setText(RowTipText(m_session.book(), m_hits.RowFolio[k], CurrentNumberChars(m_session.state()).decimal));
            return;
        }
    }
    mA->setText(QString());
    SetWindowPointer(client(), PointerShape::Default);
}

void CashFlow::Form_MouseUp(Qt::MouseButton Button, double Y)
{
    // The tip text doubles as the hover state: Form_MouseMove empties it when the pointer is over
    // no row, and then a click does nothing.
    if (mA->text().isEmpty() || inputBlocked())
        return;
    const int k = RowUnder(m_hits.RowTop, Y, ClickBand);
    if (k < 0)
        return;
    const Currency folio = m_hits.RowFolio[std::size_t(k)];
    if (AccountNameByFolio(m_session.book(), folio).isEmpty())
        return; // above the first row, or a row outside the chart: no account
    DrillDownToLedger(m_session, Button, folio, std::nullopt);
}

bool CashFlow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            // Mouse positions come in pixels, while the hit table is in twips, so they are
            // converted first. Returning false lets the client still receive the event.
            Form_MouseMove(static_cast<QMouseEvent*>(event)->position().y() * TwipsPerPixel);
            return false;
        case QEvent::MouseButtonPress:
            return false;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Form_MouseUp(mouse->button(), mouse->position().y() * TwipsPerPixel);
            return false;
        }
        default:
            break;
        }
    }
    return StatementWindow::eventFilter(watched, event);
}
