// The running-balance window's rows: the build (the combo's Click and every
// rebuild), the rebuild after an entry was deleted, the reversal, the page
// drawing with its paint, a row click that shows its entry in the main
// window and the hovered row's note in the status strip.

#include "views/Running_Balance.h"

#include "controls/KelVerticalScroll.h"
#include "shell/BandBackground.h"
#include "core/EntryRules.h"
#include "shell/HelpMode.h"
#include "shell/MainWindowLink.h"
#include "shell/WaitScreen.h"
#include "core/EntryFieldNumbers.h"
#include "core/BookSession.h"
#include "ledger/LedgerFolios.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/WindowsColour.h"
#include "views/LedgerSelectorBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>

#include <optional>

namespace {

// Falls back to Arial when the book's settings name no font. VScroll1_Change measures text with
// this font and paintPage draws with it, so both must keep using it or the measured widths stop
// matching the painted text.
QFont PageFont(const Book& book, bool bold)
{
    QFont font(book.Settings.AppFontName.text().isEmpty() ? QStringLiteral("Arial") : book.Settings.AppFontName.text());
    font.setPointSizeF(9);
    font.setBold(bold);
    return font;
}

} // namespace

void Running_Balance::tReportAcc_Click()
{
    // A call arriving while a build is running returns at once, so m_ledger is never refilled
    // halfway through a build. The rollback below clears the flag on every way out.
    if (m_building)
        return;
    const QScopedValueRollback<bool> building(m_building, true);
    // Must come before the query is put together, which takes LedgerStartDate and LedgerEndDate as
    // they stand at that moment.
    Selectors->acceptDates();
    Command1->setChecked(false);
    // dateLeft rebuilds only while this is 1, so leaving a date box after this build does not
    // start another.
    DateTyped = 0;
    ClickedRow = -1;
    const RunningBalanceQuery query{tReportAcc->currentText(), LedgerStartDate, LedgerEndDate, Audit,
                                    Selectors->chosenFolio()};
    const std::int32_t previousMax = VScroll1->ValueMax();
    {
        // Held in an optional so that the out-of-memory branch can end the wait screen before its
        // message; otherwise it lasts to the end of this block.
        std::optional<ScopedWaitScreen> wait(std::in_place, m_session, this);
        BuildRunningBalance(m_session.book(), query, m_ledger,
                            {m_session.state().ProgressStep, [this] { StepProgress(m_session); }});
        m_built = true;
        // Kept apart from the box, whose text may change later: statement() names the account the
        // rows were built for.
        m_builtName = query.accountName;
        m_builtFolioText = LedgerFolioText(m_ledger.LedgerAccount, CurrentEntryTextRules(m_session));
        FolioChoiceTx->setText(m_builtFolioText);
        if (m_ledger.stop == RunningBalanceStop::OutOfMemory) {
            wait.reset();
            MsgBox(QStringLiteral("Out of Memory..."), MsgBoxStyle::OKOnly);
        } else if (m_ledger.stop == RunningBalanceStop::ProcessingError) {
            MsgBox(QStringLiteral("Stopping due to Processing error"), MsgBoxStyle::OKOnly);
        }
    }
    // Marks the book's present state as seen, so Form_Activate leaves these rows alone until the
    // count differs again.
    SeenChangeCount = m_session.state().ChangeCount;
    // A build that stopped early keeps the scroll range from before it.
    VScroll1->setValueMax(m_ledger.stop == RunningBalanceStop::None ? BuildScrollMax(m_ledger.rows.RowCount) : previousMax);
    VScroll1->setValue(0);
    VScroll1->Refresh();
    ClearBusyScreenPointer();
}

void Running_Balance::Form_Activate()
{
    if (m_session.state().ChangeCount == SeenChangeCount || !m_built)
        return;
    tReportAcc_Click();
}

void Running_Balance::Command1_MouseUp()
{
    // A click hands the keys to the account box; Space on the focused box
    // ticks it and the focus stays, so that what is typed next goes where
    // the user put it.
    if (!Command1->hasFocus())
        tReportAcc->setFocus();
    // Works on m_ledger.rows itself, which statement() also points to, so a printed, e-mailed or
    // exported statement follows the order on screen.
    ReverseLedgerRows(m_ledger.rows);
    VScroll1_Change();
}

// Lays the page out into m_page without painting. paintPage then draws from m_page, and the mouse
// handlers look up their slots in it, so a change to the rows or the window's size shows only
// after this has run.
void Running_Balance::VScroll1_Change()
{
    const QFontMetricsF plain(PageFont(m_session.book(), false)), bold(PageFont(m_session.book(), true));
    RunningPageInput input;
    input.scaleWidth = ScaleWidth();
    input.scaleHeight = ScaleHeight();
    input.rows = &m_ledger.rows;
    input.first = VScroll1->Value();
    input.clickedRow = ClickedRow;
    input.decimals = m_session.book().Settings.TAccountDecimals;
    input.book = &m_session.book();
    input.chars = CurrentNumberChars(m_session.state());
    m_page = DrawRunningPage(input, [&](const QString& text, bool isBold) {
        return (isBold ? bold : plain).horizontalAdvance(text);
    });
    m_client->update();
}

void Running_Balance::paintPage()
{
    // Qt allows painting on a widget only during its own paint event; eventFilter calls this
    // method from m_client's.
    QPainter p(m_client);
    const QColor background = palette().color(QPalette::Window);
    p.fillRect(m_client->rect(), background);
    p.drawImage(0, 0, BandPicture(m_session.state().GradientColours, QSize(m_client->width(), 62), background));
    p.setPen(Qt::black);
    for (const PageBox& box : m_page.boxes) {
        const QRectF rect(QPointF(box.x1, box.y1), QPointF(box.x2, box.y2));
        p.fillRect(rect, QtColour(box.fill));
        p.drawRect(rect);
    }
    for (const PageLine& line : m_page.lines)
        p.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    const QFont plain = PageFont(m_session.book(), false), bold = PageFont(m_session.book(), true);
    // drawText takes the baseline while a page text's y is its top: with y 40 and an ascent of 12
    // the baseline is 52. Bold text uses the plain ascent too, so both kinds share one baseline.
    const double ascent = QFontMetricsF(plain).ascent();
    for (const PageText& text : m_page.texts) {
        p.setFont(text.bold ? bold : plain);
        p.drawText(QPointF(text.x, text.y + ascent), text.text);
    }
}

void Running_Balance::Form_MouseDown(double X, double Y)
{
    const int slot = RunningPageSlotAt(m_page, X, Y, ScaleWidth(), true);
    if (slot < 0) {
        ClickedRow = m_page.PageRows + 1;
        return;
    }
    const std::int32_t line = m_page.PageRowLines[std::size_t(slot)];
    MainWindowLink* main = MainWindow();
    if (main && main->mainWidget()->isMinimized())
        main->mainWidget()->showNormal();
    // The rows keep line numbers from the last build, so the number is checked against the book as
    // it is now before the main window is asked to show it.
    if (main && line >= 0 && line <= m_session.book().LastLine)
        main->showJournalLine(line);
    // A slot counts from the top of the page, not of the ledger. It is set for this one redraw and
    // then dropped, or the mark would stay at that slot while other rows scrolled into it.
    ClickedRow = slot;
    VScroll1_Change();
    ClickedRow = -1;
    if (main)
        main->mainWidget()->show();
}

void Running_Balance::Form_MouseMove(double X, double Y)
{
    Selectors->showBothPageButtons();
    const int slot = RunningPageSlotAt(m_page, X, Y, ScaleWidth(), false);
    // Cleared before the slot test, so moving off the rows empties the strip.
    DetailBar->clear();
    if (slot < 0)
        return;
    const Book& book = m_session.book();
    const std::int32_t line = m_page.PageRowLines[std::size_t(slot)];
    for (std::int32_t i = line; i >= 0 && i < line + 30 && i <= book.LastLine; ++i) {
        const EntryLine& candidate = book.Lines[std::size_t(i)];
        if (!candidate.LineNote.isEmpty()) {
            // The identifier belongs to the line that holds the note, which may lie below the
            // hovered row's own line.
            DetailBar->setText(candidate.LineNote + QString(10, QLatin1Char(' ')) + book.LineId[std::size_t(i)].text());
            return;
        }
    }
}
