#pragma once
// The rolling calculator window: a column of input rows over an
// adding-machine tape, the result line under them and a scroll bar over a
// tape longer than the window. The tape and its arithmetic are in
// RollingTape.h and RollingResult.h; this class reads keys and shows rows.

#include "calculators/RollingResult.h"
#include "calculators/RollingTape.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class Rolling_Caculator : public QMainWindow {
    Q_OBJECT
public:
    Rolling_Caculator();

    void MailCalc();
    void Clear_Total_Click();
    void Form_Resize();
    void Op_Click(int Index);
    void ScrollNum_Change();

    void C_m_Click();
    void P_m_Click();
    void SortNm_Click();
    void dp1_Click(int Index);
    void CalcFuntions_Click(int Index);

    void CalAmount_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift);
    void CalAmount_KeyPress(int Index, std::int16_t& KeyAscii);
    void CalAmount_KeyUp(int Index, std::int16_t& KeyCode, std::int16_t Shift);
    void CalAmount_LostFocus(int Index);

    // The input rows created so far (shown or not) and the controls.
    std::vector<QLineEdit*> CalAmount;
    std::vector<QPushButton*> Op;
    QLineEdit* TotalAmount = nullptr;
    QLabel* Op11 = nullptr;
    QScrollBar* ScrollNum = nullptr;
    // Menu items by their index: dp1(0..6, 24, 25), CalcFuntions(0..3).
    std::array<QAction*, 26> dp1{};
    std::array<QAction*, 4> CalcFuntions{};

    const RollingTape& tape() const { return m_tape; }
    NumberChars separators() const { return m_separators; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void createMenus();
    void createRow();
    void ensureRows(int lastRow);
    int lastCreatedRow() const { return int(CalAmount.size()) - 1; }
    // Writes a box's text as the window's own (never cut to the typing limit).
    void showInBox(int row, const QString& text);
    void colourBox(int row);
    QString shownValue(int line) const;
    bool isLastRow(int row) const { return row == m_tape.VisibleRows; }
    void moveOn(int row, QChar op, bool operatorKey);
    void commonSteps(int row, bool operatorKey, QChar op);
    void focusRow(int row);
    void fitTotalLine();

    RollingTape m_tape;
    NumberChars m_separators;
    std::vector<QString> m_written; // what the window last wrote in each box
    bool RollActivated = false;
    bool m_loaded = false;
};
