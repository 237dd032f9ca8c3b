#pragma once
// GeneralJournal: the read-only general-journal window. It lists whole
// entries of the journal (by account and dates, or by a search), draws one
// page of them from the scroll position, opens an entry in the main window
// on a click and shows its number on hovering; it prints and exports its
// list. The list comes from the headless selection (ledger/JournalSelection.h)
// and the page from reports/JournalPage.h.

#include "reports/JournalPage.h"
#include "ledger/JournalSelection.h"
#include "views/LedgerSelectorBar.h"
#include "views/LedgerViewParts.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>

class BookSession;
class ButtonUd;
class KelVerticalScroll;
class QAction;
class QLabel;
class QMenu;

class GeneralJournal : public QMainWindow, public LedgerSelectorControls, private LedgerSelectorHost {
    Q_OBJECT
public:
    // The load: captions, menus, controls at their places. No selection
    // runs; the first runs when the window is activated.
    explicit GeneralJournal(BookSession& session, QWidget* parent = nullptr);
    ~GeneralJournal() override;

    // The default instance "JournalWindow" (the find window) and the
    // unbalanced-entries window "SearchJournal", both registered for the book.
    static GeneralJournal* JournalWindow(BookSession& session);
    static GeneralJournal* SearchJournal(BookSession& session);
    static constexpr const char* JournalWindowName = "JournalWindow";
    static constexpr const char* SearchJournalName = "SearchJournal";

    // True in a reconciliation view: reconciled lines of the account select nothing.
    bool Audit = false;

    // --- Controls, named as designed -------------------------------------------
    // (the selectors: the members of LedgerSelectorControls)
    ButtonUd* ButtonUd1 = nullptr;
    KelVerticalScroll* JJournal = nullptr;
    QLabel* ShowTip = nullptr;
    QMenu* PrintMenu = nullptr;
    QAction* PrintJournal = nullptr;
    QAction* Spacer = nullptr;
    QAction* SaveJournal = nullptr;

    // --- Public members -------------------------------------------------------
    // The selection: lists the entries for the boxes (and a search) and
    // draws the list from its top; also the account combo's Click.
    void tReportAcc_Click();
    // Draws the page from JJournal's position.
    void JJournal_Change();
    // Prepares the window when it is new, after a deletion, or with a search pending.
    void Form_Activate();
    void Form_MouseDown(double x, double y);
    void Form_MouseMove(double x, double y);
    void PrintJournal_Click();
    void SaveJournal_Click();
    // The Public key handler of the date boxes (also the folio box's keys).
    void DateSearch_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift);

    // The find window's own search: every selection of this window repeats
    // it, whatever another command has since set program-wide.
    void setFindSearch(const JournalSearch& search) { m_findSearch = search; }

    const JournalSelection& selection() const { return m_selection; }
    const JournalPage& page() const { return m_page; }
    int& DateTyped() { return Selectors->DateTyped; }
    std::int32_t SeenChangeCount = 0;
    bool ViewPrepared = false;

signals:
    // The page was drawn again (tests and the benchmarks wait on it).
    void pageDrawn();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BookSession& m_session;
    // LedgerSelectorHost
    void rebuild() override { tReportAcc_Click(); }
    KelVerticalScroll* pageScrollBar() const override { return JJournal; }
    std::int32_t pageSize() const override { return std::max<std::int32_t>(m_page.DrawnRowCount, 1); }
    Currency ledgerAccount() const override { return m_selection.ChosenFolio; }
    void datesChanged(DateValue, DateValue) override {}
    QString builtFolioText() const override;
    std::optional<std::pair<DateValue, DateValue>> builtPeriod() const override
    {
        if (!m_selected)
            return std::nullopt;
        return std::pair(m_selection.JournalStartDate, m_selection.JournalEndDate);
    }

    void Form_Load();
    void Form_Resize();
    void activateWhenIdle();
    // The selections running in all journal windows.
    static int& SelectionsRunning();
    void createControls();
    void createMenus();
    // Paints the page over the region of the client's paint event.
    void paintPage(const QRegion& region);
    std::optional<JournalSearch> searchOfThisSelection();
    void openRow(int row);

    QWidget* m_client = nullptr;
    JournalSelection m_selection;
    bool m_selected = false;
    JournalPage m_page;
    std::optional<JournalSearch> m_findSearch;
    bool m_selecting = false;
};
