#pragma once
// Report: the T-account ledger window. It shows one account of the book as
// a T, its debit rows on the left half and its credit rows on the right, a
// total and a balance brought down under each half; a row click shows its
// entry in the main window and hovering shows the entry's note and number.
// The rows come from the headless build (ledger/TAccountLedger.h); the
// window creates its row labels once for the screen's height and paints
// only the rows that fit.

#include "core/Currency.h"
#include "core/DateValue.h"
#include "ledger/TAccountLedger.h"
#include "views/LedgerSelectorBar.h"
#include "views/LedgerViewParts.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <vector>

class BookSession;
class ButtonUd;
class KelVerticalScroll;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class RowLabel;

class Report : public QMainWindow, public LedgerSelectorControls, private LedgerSelectorHost {
    Q_OBJECT
public:
    // The load: captions, menus, the account list, the row labels for the
    // screen's height and the journal's date range. No ledger is built.
    explicit Report(BookSession& session, QWidget* parent = nullptr);
    ~Report() override;

    // The default instance, which the statements drive for drill-down;
    // registered for the book, so loading a book unloads it.
    static Report* DefaultInstance(BookSession& session);

    // True in a reconciliation view: reconciled lines give no rows.
    bool Audit = false;

    // --- Controls, named and indexed as designed ------------------------------
    // (the selectors: the members of LedgerSelectorControls)
    ButtonUd* ButtonUd1 = nullptr;
    QFrame* Line1 = nullptr; // centre rule
    QFrame* Line2 = nullptr; // header rule
    QFrame* Line3 = nullptr; // totals rule
    KelVerticalScroll* Vs = nullptr;
    std::vector<RowLabel*> DateR, DebitR, MoneyR, DateR2, CreditR, CMoneyR;
    QLabel* DetailBar = nullptr;
    QMenu* TmenuOp = nullptr;
    QMenu* ShowOther = nullptr;
    QAction* Print_Account = nullptr;
    QAction* Subsee = nullptr;
    QAction* SortE = nullptr;

    // --- Public members -------------------------------------------------------
    // Builds the T-account of the account named in tReportAcc for the
    // window's dates and paints it; also the combo's Click.
    void tReportAcc_Click();
    // Paints the screen lines from the rows at the scroll bar's offset.
    void VS_Change();
    void DebitR_Click(int Index);
    void CreditR_Click(int Index);
    void DebitR_MouseMove(int Index);
    void CreditR_MouseMove(int Index);
    void Form_MouseMove();
    void Subsee_Click();
    void SortE_Click();
    void Print_Account_Click();
    // Rebuilds when an entry was deleted since the last build.
    void Form_Activate();

    // The rows of the last build and the window's state.
    const TAccountLedger& ledger() const { return m_ledger; }
    DateValue LedgerStartDate = 0;
    DateValue LedgerEndDate = 0;
    std::int32_t SeenChangeCount = 0;
    // 1 after a key a date box took, until the next build: leaving the box
    // then builds the ledger for the dates typed.
    int DateTyped = 0;
    int LastVisibleRow = 19;
    int TotalsRow = 0;
    std::int32_t MaxRows() const { return m_ledger.MaxRows; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BookSession& m_session;
    // LedgerSelectorHost
    void rebuild() override { tReportAcc_Click(); }
    KelVerticalScroll* pageScrollBar() const override { return Vs; }
    std::int32_t pageSize() const override { return LastVisibleRow; }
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

    void Form_Load();
    void Form_Resize();
    void createControls();
    void createMenus();
    void createRowLabels(int screenRows);
    void setDefaultDates();
    void paintSide(int r, const TAccountSide& side, RowLabel* date, RowLabel* text, RowLabel* amount);
    void rowClicked(int Index, const TAccountSide& side, const std::vector<RowLabel*>& texts);
    void rowHovered(int Index, const TAccountSide& side, const std::vector<RowLabel*>& texts);
    void showTotals();
    void applyScrollSetting();

    QWidget* m_client = nullptr;
    TAccountLedger m_ledger;
    bool m_built = false;
    // What the last build put in the folio box.
    QString m_builtFolioText;
    bool m_building = false;
    bool m_resizing = false;
};
