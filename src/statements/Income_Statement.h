#pragma once
// Income_Statement: the income statement of a period between two dates,
// drawn on the shared statement frame: revenue, cost of goods sold with the
// gross profit, expenses and the net, with the gross and net margins in the
// menu bar. It prints, copies (RTF and text), exports (Excel, RTF, ".htm")
// and e-mails the statement. The figures come from ledger/IncomeStatement.h,
// the lines from IncomeLines.h, the drawing from IncomeDrawing.h.

#include "core/Currency.h"
#include "core/DateValue.h"
#include "ledger/IncomeStatement.h"
#include "reports/IncomeLines.h"
#include "statements/IncomeDrawing.h"
#include "statements/StatementWindow.h"

#include <array>
#include <cstdint>
#include <vector>

class BookSession;
class CalanderForm;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class Income_Statement : public StatementWindow {
    Q_OBJECT
public:
    explicit Income_Statement(BookSession& session, QWidget* parent = nullptr);
    ~Income_Statement() override;

    // The default instance, created (and loaded) on first use; registered
    // for the book, so loading a book unloads it.
    static Income_Statement* DefaultInstance(BookSession& session);
    static bool IsLoaded();
    static void Unload();

    // --- Controls and menus, named and indexed as designed --------------------
    std::array<CalanderForm*, 2> DateSearch{}; // 0 start, 1 end of the period
    QLabel* ToLable = nullptr;
    QPushButton* Command1 = nullptr; // Refresh
    QMenu* PrinterPrint = nullptr;   // File
    QAction* PrintToPrinter = nullptr;
    QAction* CopyIncomeStatement = nullptr;
    QAction* SaveInc = nullptr;
    QMenu* DetailsAcc = nullptr; // Accounts
    QAction* SubAccounts = nullptr;
    std::array<QAction*, 2> Ratio{}; // the gross and net margins, in the menu bar

    // --- The statement of the last computation --------------------------------
    DateValue PeriodStartDate = 0;
    DateValue PeriodEndDate = 0;
    IncomeStatementResult figures;
    IncomeLines lines;
    std::vector<Currency> RowFolio; // account of row i (1 up), 0 at index 0
    QString StatementRtf;           // the RTF of the last copy
    QString lastDraft;              // the path of the last e-mail draft ("" when none)

    // --- Public procedures ----------------------------------------------------
    // Computes the statement for the two dates and draws it.
    void Form_Activate2();
    // Draws the statement on the window's picture or on a printed copy.
    void Print_Income_Sheet(Canvas& Pt, bool window);
    void VScroll1_Change() { TScroll_Change(); }
    void Form_Load();
    void DateSearch_Click(int Index);
    void DateSearch_KeyPress(int Index, std::int16_t& KeyAscii);
    void Command1_Click();
    void SubAccounts_Click();
    void PrintToPrinter_Click();
    void CopyIncomeStatement_Click();
    void SaveInc_Click();
    QString WebTable() const;
    // The e-mail draft of image button 1.
    void SendStatement();

protected:
    void drawStatement(Canvas& window) override;
    Currency rowFolio(int i) const override;
    bool rollsUpSubAccounts() const override { return !SubAccounts->isChecked(); }
    std::optional<QString> drillDownEndDate() const override;
    void printStatement() override { PrintToPrinter_Click(); }
    void emailStatement() override { SendStatement(); }
    void copyStatement() override { CopyIncomeStatement_Click(); }
    bool event(QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void showMargins();
    QString periodText() const;

    IncomeDrawn m_drawn;
};
