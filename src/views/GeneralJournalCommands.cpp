// The general-journal window's commands: the selection (the combo's Click
// and every rebuild), the preparation on activation, the page drawing, the
// click and hover over the page, printing and the Excel export.

#include "views/GeneralJournal.h"

#include "controls/CalanderForm.h"
#include "controls/FocusKeeper.h"
#include "controls/KelVerticalScroll.h"
#include "core/EntryFieldNumbers.h"
#include "core/DateStyle.h"
#include "shell/FileErrorBox.h"
#include "core/FileNames.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/MainWindowLink.h"
#include "shell/WaitScreen.h"
#include "core/BookSession.h"
#include "files/JournalExcelExport.h"
#include "files/LoadSave.h"
#include "files/PrintformerProtocol.h"
#include "ledger/LedgerFolios.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "reports/GeneralJournalPrint.h"
#include "reports/GeneralJournalSheet.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

// One count serves all journal windows, since the static belongs to the function and not to an
// instance. activateWhenIdle reads it and tries again 20 ms later while it is above 0, so two
// journal windows don't prepare at the same time.
int& GeneralJournal::SelectionsRunning()
{
    static int running = 0;
    return running;
}

// Without a pending find the result is empty and the query selects by account and dates alone. A
// window with "Find " in its title marks a find as pending itself, takes the session's mode and
// text, and then lets m_findSearch, if set, replace them.
std::optional<JournalSearch> GeneralJournal::searchOfThisSelection()
{
    SharedState& shared = m_session.state();
    // The find window repeats its own search at every selection.
    if (windowTitle().contains(QStringLiteral("Find ")))
        shared.FindPending = 1;
    std::optional<JournalSearch> search;
    // The clamp keeps the cast inside the modes 0 to 2: a stored 5 becomes 2, and -1 becomes 0.
    if (shared.FindPending == 1)
        search = JournalSearch{JournalSearchMode(std::clamp<std::int16_t>(shared.SearchMode, 0, 2)), shared.FindText};
    if (m_findSearch && windowTitle().contains(QStringLiteral("Find ")))
        search = m_findSearch;
    return search;
}

// Reads the selector boxes into a query, runs it under the wait window, then brings the boxes, the
// scroll range and the page into line with the result. Form_Activate and the selector bar's
// rebuilds end up here too.
void GeneralJournal::tReportAcc_Click()
{
    // Events run while the wait window is up, so a box or key handler can ask for a rebuild in the
    // middle of one. That request is dropped.
    if (m_selecting)
        return;
    m_selecting = true;
    // A new journal gives the first date box the focus, so that Page Down
    // pages at once.
    FocusKeeper focus(this, DateSearch[0]);
    setEnabled(false);
    // The typed dates go into this selection. Left at 1, the flag would make DateSearch_LostFocus
    // run the same selection again.
    DateTyped() = 0;
    // Must come before the query is built: a text that is no date is replaced by the box's last
    // good date, which the query then parses.
    Selectors->acceptDates();
    JournalQuery query{tReportAcc->currentText(), ParseEntryDate(DateSearch[0]->Text(), m_session),
                       ParseEntryDate(DateSearch[1]->Text(), m_session), Audit, searchOfThisSelection(),
                       Selectors->chosenFolio()};
    QPointer<GeneralJournal> alive(this);
    const bool wasActive = isActiveWindow();
    {
        ++SelectionsRunning();
        ScopedWaitScreen wait(m_session, this);
        m_selection = SelectJournal(m_session.book(), query,
                                    {m_session.state().ProgressStep, [this] { StepProgress(m_session); }});
        --SelectionsRunning();
    }
    if (!alive)
        return;
    // The wait window took the focus: the journal gets it back.
    if (wasActive)
        activateWindow();
    // Cleared only after the query has read it. Still at 1, it would make Form_Activate prepare
    // and select again at the next activation.
    m_session.state().FindPending = 0;
    // Set before the folio box is filled, because builtFolioText and builtPeriod answer with
    // nothing until a selection has been made.
    m_selected = true;
    if (m_selection.ChosenFolio == Currency())
        Selectors->showAccountName(AllAccountsText());
    FolioChoiceTx->setText(builtFolioText());
    if (m_selection.stop != JournalStop::None) {
        MsgBox(m_selection.stop == JournalStop::OutOfMemory ? QStringLiteral("Out of Memory")
                                                             : QStringLiteral("Stopping due to Processing error"),
               MsgBoxStyle::OKOnly);
        m_selecting = false;
        close();
        return;
    }
    // Scroll positions are indexes into the selection: 25 selected give 0 to 24. An empty
    // selection leaves the old maximum, as -1 would be no position.
    if (m_selection.SelectedCount() > 0)
        JJournal->setValueMax(m_selection.SelectedCount() - 1);
    JJournal->setValue(0);
    // An empty result is drawn directly, so that the previous list disappears even if the scroll
    // bar reports no change.
    if (m_selection.SelectedCount() == 0)
        JJournal_Change();
    // Enabled before the focus goes back, since Qt gives no focus to a disabled widget.
    setEnabled(true);
    focus.restore();
    m_selecting = false;
    ClearBusyScreenPointer();
}

// Empty before the first selection and for all accounts. The selector bar compares the folio box
// with this text to tell whether a folio was typed and not yet applied, so the box has to be
// filled from here.
QString GeneralJournal::builtFolioText() const
{
    if (!m_selected || m_selection.ChosenFolio == Currency() || m_selection.AllAccounts)
        return QString();
    return LedgerFolioText(m_selection.ChosenFolio, CurrentEntryTextRules(m_session));
}

void GeneralJournal::Form_Activate()
{
    // A changed count makes the prepared view stale: dates, account list and selection are all
    // built again. The new count is stored first, so one change causes one preparation.
    if (m_session.state().ChangeCount != SeenChangeCount) {
        SeenChangeCount = m_session.state().ChangeCount;
        ViewPrepared = false;
    }
    // Coming back to an unchanged window keeps its account, dates and scroll position, which the
    // steps below would reset.
    if (m_session.state().FindPending != 1 && ViewPrepared)
        return;
    Selectors->showJournalDates();
    // Filling clears the box and its text, so the all-accounts item is put on top of the sorted
    // names and shown afterwards. The selection comes last because it reads these boxes.
    Selectors->fillAccountList();
    tReportAcc->insertItem(0, AllAccountsText());
    Selectors->showAccountName(AllAccountsText());
    tReportAcc_Click();
    ViewPrepared = true;
}

// Works out the page at the scroll position and keeps it in m_page. Nothing is painted here:
// paintPage replays the stored operations at the next paint event, and the mouse handlers find
// their rows in the same page.
void GeneralJournal::JJournal_Change()
{
    // The same window font, with the same bold and italic variants, is used by paintPage, so text
    // is measured as it will be painted.
    const QFont plain = font();
    QFont bold = plain, boldItalic = plain;
    bold.setBold(true);
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    const QFontMetricsF plainMetrics(plain), boldMetrics(bold), boldItalicMetrics(boldItalic);
    const JournalPageMeasure measure{
        [&](const QString& text, bool isBold, bool isItalic) {
            const QFontMetricsF& metrics = isBold ? (isItalic ? boldItalicMetrics : boldMetrics) : plainMetrics;
            return metrics.horizontalAdvance(text);
        },
        std::ceil(plainMetrics.height())};
    const QWidget* client = centralWidget();
    m_page =
        DrawJournalPage(m_session.book(),
                        {&m_selection.SelectedLines, JJournal->Value(), JJournal->ValueMax(), client->width(),
                         client->height(), palette().color(QPalette::Window), CurrentNumberChars(m_session.state())},
                        measure);
    // The scroll bar follows the page's horizontal scale: 696 at a k of 1, 870 at 1.25.
    JJournal->move(int(696 * m_page.k), JJournal->y());
    centralWidget()->update();
    emit pageDrawn();
}

void GeneralJournal::openRow(int row)
{
    if (row < 0)
        return;
    const std::int32_t line = m_page.DrawnRowLine[std::size_t(row)];
    // LastLine is the last valid index, not a count, and is below 0 in an empty book. The page may
    // have been drawn before lines were deleted, so its line numbers are checked against the book
    // as it is now.
    if (line < 0 || line > m_session.book().LastLine)
        return;
    if (MainWindowLink* main = MainWindow()) {
        main->showJournalLine(line);
        QWidget* window = main->mainWidget();
        if (window->isMinimized())
            window->showNormal();
        window->show();
    }
}

void GeneralJournal::Form_MouseDown(double, double y)
{
    openRow(m_page.rowAt(y, JournalFirstRowTop));
}

// Each move starts by clearing the number, so it stays blank wherever one of the returns below is
// taken.
void GeneralJournal::Form_MouseMove(double x, double y)
{
    ShowTip->clear();
    // Hovering over a page arrow hides it to uncover the grey one that takes the click; moving
    // over the page brings it back.
    Selectors->showBothPageButtons();
    // The 30 pixels at the right edge show no number: in a client 717 wide, they start at x = 687.
    if (x >= centralWidget()->width() - 30)
        return;
    const int row = m_page.rowAt(y, JournalListTop);
    if (row < 0)
        return;
    const std::int32_t line = m_page.DrawnRowLine[std::size_t(row)];
    if (line < 0 || line > m_session.book().LastLine)
        return;
    ShowTip->move(int(x) + 15, int(y) + 15);
    ShowTip->setText(LoadResString(StringId::GoToNoLabel) + QLatin1Char(' ')
                     + m_session.book().LineId[std::size_t(line)].text());
    ShowTip->adjustSize();
    ShowTip->raise();
}

void GeneralJournal::PrintJournal_Click()
{
    // Every box applied or refused first: the print lists what the window shows.
    if (!Selectors->commitBoxes())
        return;
    if (WriteHelpTopicInHelpMode(LoadResString(StringId::PrintEllipsis),
                                 QStringLiteral("Send the selected journal entries to the printer...")))
        return;
    const PrintSetupAnswer answer = AskPrintSetup(m_session, this);
    if (answer.copies <= 0)
        return;
    JournalPrintout printout;
    printout.book = &m_session.book();
    // The printout points at the book and the selected lines instead of holding copies, so both
    // must stay unchanged until PrintDocumentCopies returns.
    printout.lines = &m_selection.SelectedLines;
    printout.businessName = m_session.book().Settings.BusinessName.text();
    // Headed by the period the lines were selected for.
    const bool selected = m_selection.JournalStartDate != 0 || m_selection.JournalEndDate != 0;
    // The boxes' own texts serve only when both selected dates are 0; one date that is set is
    // enough to use the selection's period.
    printout.startText = selected ? FormatDocumentDate(m_selection.JournalStartDate, m_session) : DateSearch[0]->Text();
    printout.endText = selected ? FormatDocumentDate(m_selection.JournalEndDate, m_session) : DateSearch[1]->Text();
    printout.fontName = m_session.book().Settings.AppFontName.text();
    if (printout.fontName.isEmpty())
        printout.fontName = QStringLiteral("Arial");
    printout.fontCharset = m_session.book().Settings.AppFontCharset;
    printout.chars = CurrentNumberChars(m_session.state());
    PrintDocumentCopies(m_session, answer, windowTitle(), [&answer, &printout](Canvas& canvas) {
        printout.textScale = answer.textScale; // the text size chosen, while the copies print
        DrawJournalDocument(canvas, printout);
    });
}

void GeneralJournal::SaveJournal_Click()
{
    // Applying the boxes can run a new selection, so it comes before the file is asked for and the
    // lines are written. A refused box ends the export.
    if (!Selectors->commitBoxes())
        return;
    const QString type = QStringLiteral("xls");
    if (!LoadSave::Ask(m_session, this,
                       {LoadResString(StringId::SaveAsEllipsis),
                        LoadResString(StringId::Save),
                        {QStringLiteral("*.xls")},
                        QString(),
                        type,
                        QString(),
                        true}))
        return;
    const QString path = LoadSave::CompletedTargetPath(m_session);
    SetScreenPointer(PointerShape::Hourglass);
    const GeneralJournalSheetResult written = WriteGeneralJournalSheet(m_session.book(), m_selection.SelectedLines, path,
                                                                       CurrentNumberChars(m_session.state()));
    // The pointer is reset before either message below can wait for the user.
    ClearBusyScreenPointer();
    if (written.error != 0)
        return ShowFileError(written.error);
    // Reached only when the file was written without an error: the export stands, and the user is
    // told how many lines it lacks.
    if (written.linesLeftOut > 0)
        MsgBox(RowsLeftOutMessage(written.linesLeftOut), MsgBoxStyle::OKOnly);
}
