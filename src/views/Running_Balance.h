#pragma once
// Running_Balance: the running-balance ledger window, which doubles as the
// statement of account. It shows one account between two dates as rows of
// date, entry number, contra account, debit, credit and the balance after
// each, drawn as a page on the window; a row click shows its entry in the
// main window and hovering shows the entry's note. It prints the statement,
// e-mails it and exports it (CSV, ".htm", Excel 2.1). The rows come from
// the headless build (ledger/RunningBalanceLedger.h), the page from
// views/RunningPage.h.

#include "core/Currency.h"
#include "core/DateValue.h"
#include "ledger/RunningBalanceLedger.h"
#include "reports/Statement.h"
#include "views/LedgerSelectorBar.h"
#include "views/LedgerViewParts.h"
#include "views/RunningPage.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class BookSession;
class ButtonUd;
class ImageControl;
class KelVerticalScroll;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;

class Running_Balance : public QMainWindow, public LedgerSelectorControls, private LedgerSelectorHost {
    Q_OBJECT
public:
    explicit Running_Balance(BookSession& session, QWidget* parent = nullptr);
    ~Running_Balance() override;

    // The default instance, which the statements drive for drill-down;
    // registered for the book, so loading a book unloads it.
    static Running_Balance* DefaultInstance(BookSession& session);

    // True in a reconciliation view: reconciled lines give no rows.
    bool Audit = false;

    // --- Controls, named and indexed as designed ------------------------------
    // (the selectors: the members of LedgerSelectorControls)
    QCheckBox* Command1 = nullptr;
    ButtonUd* ButtonUd1 = nullptr;
    std::array<ImageControl*, 2> mButton{};
    ImageControl* CalcButtonDown = nullptr;
    KelVerticalScroll* VScroll1 = nullptr;
    QLabel* DetailBar = nullptr;
    QMenu* PrintAuccount = nullptr;
    QAction* PrintAccount = nullptr;
    QAction* ExportAccount = nullptr;
    QAction* EmailAccount = nullptr;

    // --- Public members -------------------------------------------------------
    // The load: captions, the account list and the journal's dates. Run
    // again (the balance sheet's drill-down) it refills the list and dates.
    void Form_Load();
    // Builds the rows for the account named in tReportAcc and the window's
    // dates, then draws the first page; also the combo's Click.
    void tReportAcc_Click();
    // Draws the page that starts at row VScroll1.Value.
    void VScroll1_Change();
    // Reverses the rows and redraws.
    void Command1_MouseUp();
    void Form_MouseDown(double X, double Y);
    void Form_MouseMove(double X, double Y);
    void Form_Resize();
    // Rebuilds when an entry was deleted since the last build.
    void Form_Activate();
    void mButton_MouseDown(int Index);
    void mButton_MouseUp(int Index, double X, double Y);
    // Writes the statement of account as an unsent e-mail (the envelope
    // button and File > Send...); nothing before a ledger was built.
    void EmailAccount_Click();
    void PrintAccount_Click();
    void ExportAccount_Click();
    // The statement page; "" before the first build.
    QString HTMLcode() const;
    // The statement as the outputs take it: the rows and the account they were built for.
    StatementOf statement() const;

    // The rows of the last build and the window's state.
    const RunningBalanceLedger& ledger() const { return m_ledger; }
    const RunningPage& page() const { return m_page; }
    int ScaleWidth() const;
    int ScaleHeight() const;
    DateValue LedgerStartDate = 0;
    DateValue LedgerEndDate = 0;
    int DateTyped = 0;
    std::int32_t ClickedRow = -1;
    std::int32_t SeenChangeCount = 0;
    // The path of the last e-mail draft written ("" when none).
    QString lastDraft;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BookSession& m_session;
    // LedgerSelectorHost
    void rebuild() override { tReportAcc_Click(); }
    KelVerticalScroll* pageScrollBar() const override { return VScroll1; }
    std::int32_t pageSize() const override { return m_page.PageRows; }
    Currency ledgerAccount() const override { return m_ledger.LedgerAccount; }
    void datesChanged(DateValue start, DateValue end) override;
    void dateTyped() override { DateTyped = 1; }
    void dateLeft() override;
    QString builtFolioText() const override { return m_builtFolioText; }
    std::optional<std::pair<DateValue, DateValue>> builtPeriod() const override
    {
        if (!m_built)
            return std::nullopt;
        return std::pair(m_ledger.LedgerStartDate, m_ledger.LedgerEndDate);
    }

    void createControls();
    void createMenus();
    void setDefaultDates();
    // Places the top bar's boxes and buttons for the window's width.
    void placeTopBar();
    void paintPage();

    QWidget* m_client = nullptr;
    RunningBalanceLedger m_ledger;
    bool m_built = false;
    QString m_builtName;
    QString m_builtFolioText;
    RunningPage m_page;
    bool m_building = false;
    bool m_loaded = false;
};
