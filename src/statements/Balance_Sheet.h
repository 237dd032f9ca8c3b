#pragma once
// The balance-sheet window: a new one per request from the main window, each
// keeping the statement of its own last computation, its period profit
// included, for its drawing, its return on equity and every document. On
// the shared statement frame: hover tip, drill-down, image buttons, scrolling.

#include "ledger/BalanceSheet.h"
#include "reports/BalanceSheetDocuments.h"
#include "statements/StatementWindow.h"

#include <QString>

class BookSession;
class CalanderForm;
class KelVerticalScroll;
class QAction;
class QMenu;

class Balance_Sheet : public StatementWindow {
    Q_OBJECT
public:
    explicit Balance_Sheet(BookSession& session, QWidget* parent = nullptr);
    ~Balance_Sheet() override;

    // --- Controls and menus, named as designed ---------------------------------
    CalanderForm* ISCalander = nullptr;
    KelVerticalScroll* VScroll1 = nullptr; // the frame's scroll bar, steps of 100
    QMenu* PrinterPrint = nullptr;
    QAction* PrintToPrinter = nullptr;
    QAction* CopyBalanceSheet = nullptr;
    QAction* SaveBal = nullptr;
    QMenu* BsheetType = nullptr;
    QAction* USA = nullptr;         // checked: the total-assets layout
    QAction* SubAccounts = nullptr; // checked: each sub-account on its own
    QMenu* Ratio = nullptr;         // the return on equity, in the menu bar

    // --- Procedures ------------------------------------------------------------
    // Recomputes the statement for the date in ISCalander and draws it.
    void BalanceMainLOAD();
    // Draws the statement on the printer or another canvas (not the window).
    void Print_Balance_Sheet(Canvas& target);
    void VScroll1_Change() { TScroll_Change(); }
    void ISCalander_Click();
    void ISCalander_KeyPress(std::int16_t& KeyAscii);
    void SubAccounts_Click();
    void USA_Click();

    // --- Documents -------------------------------------------------------------
    void CopyBalanceSheet_Click();
    QString WebTable() const;
    void PrintToPrinter_Click();
    void SaveBal_Click();
    // Writes the chosen type to `path`: "rtf", "htm", any other the sheet;
    // a failure is reported. Returns whether the file was written.
    bool exportTo(const QString& path, const QString& type);
    // The e-mail draft's subject: business name, "," and the title.
    QString emailSubject() const;

    // --- What the last computation left ----------------------------------------
    const BalanceSheetResult& sheet() const { return m_sheet; }
    BalanceLayout layout() const;
    std::vector<Currency> RowFolio;
    QString StatementRtf;

protected:
    void drawStatement(Canvas& window) override;
    Currency rowFolio(int i) const override;
    bool rollsUpSubAccounts() const override { return !SubAccounts->isChecked(); }
    std::optional<QString> drillDownEndDate() const override;
    void printStatement() override { PrintToPrinter_Click(); }
    void emailStatement() override;
    void copyStatement() override { CopyBalanceSheet_Click(); }
    void beforeDrillDown(Qt::MouseButton button) override;
    double scrollEndMargin() const override { return 1000; }

private:
    void Form_Load();
    void createMenus();
    BalanceDocumentInput documentInput() const;
    void showRatio(const QString& ratio);

    BalanceSheetResult m_sheet;
};
