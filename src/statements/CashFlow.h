#pragma once
// CashFlow: the comparative statement window. It cuts the journal's dates
// into months, two-month periods, quarters or years and shows, per period,
// the whole book's revenues against its costs, expenses and drawings, or
// one account's flows with each other account. It stands on the statement
// frame, with two drawn scroll bars in place of the frame's one, its
// commands in the "Accounts" menu and the hover tip in the menu bar.

#include "core/Currency.h"
#include "reports/CashFlowGrid.h"
#include "statements/CashFlowDrawing.h"
#include "statements/StatementWindow.h"

#include <QString>

#include <cstdint>
#include <vector>

class BookSession;
class KelVerticalScroll;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class RealhScroll;

class CashFlow : public StatementWindow {
    Q_OBJECT
public:
    explicit CashFlow(BookSession& session, QWidget* parent = nullptr);
    ~CashFlow() override;

    // The default instance, registered for the book.
    static CashFlow* DefaultInstance(BookSession& session);
    static void Unload();

    // --- Controls, named as designed ------------------------------------------
    QComboBox* tReportAcc = nullptr;
    QLineEdit* FolioChoiceTx = nullptr;
    QComboBox* SmSelect = nullptr;
    QComboBox* DateTerm = nullptr;
    KelVerticalScroll* VScroll1 = nullptr;
    RealhScroll* HScroll1 = nullptr;
    QMenu* OpFile = nullptr;
    QAction* SaveB = nullptr;
    QAction* PrintCash = nullptr;
    QAction* EmalSt = nullptr;
    QAction* SaveA = nullptr;
    QAction* mA = nullptr;

    // --- Public procedures ------------------------------------------------------
    void Form_Load();
    // -1 (or below) computes the whole book, any other value that account's flows.
    void Form_Cash_Flow(Currency SelectedAccount);
    void Form_Resize();
    void tReportAcc_Click();
    void DateTerm_Click();
    void SmSelect_Click();
    void FolioChoiceTx_KeyPress(std::int16_t& KeyAscii);
    void HScroll1_Change();
    void VScroll1_Change();
    void Form_MouseMove(double Y);
    void Form_MouseUp(Qt::MouseButton Button, double Y);
    void SaveB_Click();
    void PrintCash_Click();
    void SaveA_Click();
    void EmalSt_Click();

    // The page of the statement, the e-mail body and the ".htm" file.
    QString WebTable() const;
    // The grid as tab-separated text.
    QString Ptable() const;

    // --- State --------------------------------------------------------------------
    const CashFlowGrid& grid() const { return m_grid; }
    const CashFlowHits& hits() const { return m_hits; }
    Currency SelectedFolio;
    double LabelWidth = 1650;
    bool HScrollRangePending = false;
    double LastMouseY = 0;
    // The whole-book text of the account box.
    static QString WholeBookText();
    // The draft file of the last Send.
    QString lastDraft;

protected:
    void drawStatement(Canvas& window) override;
    Currency rowFolio(int i) const override;
    std::optional<QString> drillDownEndDate() const override { return std::nullopt; }
    void printStatement() override { PrintCash_Click(); }
    void emailStatement() override { EmalSt_Click(); }
    void copyStatement() override { SaveB_Click(); }

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void placeControls();
    // Opens wide enough to show every period and the Total column.
    void widenToShowEveryColumn();
    // Draws at the offset; a window drawing records the hit table.
    void DrawCashFlow(double mX, double mY);
    double measureLabelWidth(Canvas& target) const;
    CashFlowLayout layout() const;
    bool inputBlocked() const;
    // Shows the account of `folio` in both boxes and computes its flows.
    void computeAccount(Currency folio);

    CashFlowGrid m_grid;
    CashFlowHits m_hits;
    std::vector<Currency> m_rowFolios; // per row of the last computation
    bool m_computing = false;
    bool m_resizing = false;
};
