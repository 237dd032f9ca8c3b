#pragma once
// Trial_Balance: the trial balance window. For the as-at date in its date
// control it lists every account's balance in a Debit or a Credit column
// with both totals, sub-accounts rolled into their control account unless
// "Include Sub Accounts" is checked. The statement frame (hover tip,
// drill-down, image buttons, scrolling) is StatementWindow's; the figures
// come from ledger/TrialBalance.h, the drawing from TrialBalanceDrawing.h.

#include "ledger/TrialBalance.h"
#include "reports/TrialBalanceDocument.h"
#include "statements/StatementWindow.h"
#include "statements/TrialBalanceDrawing.h"

#include <cstdint>

class BookSession;
class CalanderForm;
class QAction;
class QMenu;

class Trial_Balance : public StatementWindow {
    Q_OBJECT
public:
    explicit Trial_Balance(BookSession& session, QWidget* parent = nullptr);
    ~Trial_Balance() override;

    // The default instance, registered for the book: loading a book unloads it.
    static Trial_Balance* DefaultInstance(BookSession& session);

    // --- Controls, named as designed -------------------------------------------
    CalanderForm* ISCalander = nullptr;
    QMenu* PrintAuccount = nullptr;
    QAction* PrintAccount = nullptr;
    QAction* CopyTrialBalance = nullptr;
    QAction* Sp1 = nullptr;
    QAction* SaveTrialBal = nullptr;
    QMenu* SelectAccount = nullptr;
    QAction* DisplaySubAcc = nullptr;

    // --- State -----------------------------------------------------------------
    // The last statement computed: AsAtDate, ListedFolio, ListedBalance, ListedCount.
    const TrialBalance& statement() const { return m_statement; }
    bool ShowSubAccounts = false;
    QString StatementRtf;
    QString StatementText;
    // The path of the last e-mail draft written ("" when none).
    QString lastDraft;

    // --- Public members --------------------------------------------------------
    // Computes the statement for the date control's text and redraws; a
    // total beyond the currency range keeps the previous statement.
    void mainLOAD();
    // Draws the statement on a target: the window's picture or a printed page.
    void PrintTrialBalance(Canvas& target, bool onWindow);
    void DisplaySubAcc_Click();
    void PrintAccount_Click();
    void CopyTrialBalance_Click();
    void SaveTrialBal_Click();
    void EmailTrialBalance();
    void ISCalander_Click();
    void ISCalander_KeyDown(std::int16_t& KeyCode);
    void ISCalander_KeyPress(std::int16_t& KeyAscii);
    // The last computation as the documents read it.
    TrialBalanceDocument document() const;

protected:
    void drawStatement(Canvas& window) override;
    Currency rowFolio(int i) const override;
    bool rollsUpSubAccounts() const override { return !ShowSubAccounts; }
    std::optional<QString> drillDownEndDate() const override;
    void printStatement() override { PrintAccount_Click(); }
    void emailStatement() override { EmailTrialBalance(); }
    void copyStatement() override { CopyTrialBalance_Click(); }

private:
    void Form_Load();
    void createControls();
    void createMenus();

    TrialBalance m_statement;
};
