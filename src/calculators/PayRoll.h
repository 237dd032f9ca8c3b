#pragma once
// The payroll calculator window: seven periods of start, end, break and
// rate beside a totals column, with hours, gross, six deductions and net
// worked out as the user types. The figures come from PaySheet.h.

#include "calculators/PaySheet.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class BookSession;
class QColor;
class QLabel;
class QLineEdit;

class PayRoll : public QWidget {
    Q_OBJECT
public:
    explicit PayRoll(BookSession& session);

    // Titles, fonts and the first figures; C is the main window's currency
    // caption ("$ :").
    void Form_Load(const QString& C);

    void PayTime(int Index);
    void PayP1_Change();

    void PaySt_LostFocus(int Index) { timeLeft(PaySt[std::size_t(Index)], Index, true); }
    void PayEnd_LostFocus(int Index) { timeLeft(PayEnd[std::size_t(Index)], Index, true); }
    void PayBreak_LostFocus(int Index) { timeLeft(PayBreak[std::size_t(Index)], Index, false); }
    void AmountLeft(QLineEdit* box, int Index);
    void PercentLeft(QLineEdit* box);
    void AmountKeyPress(std::int16_t& KeyAscii) const;

    PerPeriod<QLineEdit*> PaySt{}, PayEnd{}, PayBreak{}, PayTotal{}, PayRate{}, PayGross{}, PayNet{};
    std::array<PerPeriod<QLineEdit*>, PayDeductions> PayDe{}; // PayDe[0] is PayDe1
    std::array<QLineEdit*, 3> PayP{};                          // PayP1..PayP3
    QLineEdit* PayTotalT = nullptr;
    QLineEdit* PayGrossT = nullptr;
    QLineEdit* PayNetT = nullptr;
    std::array<QLineEdit*, PayDeductions + 1> PayDT{}; // 1..6; 0 unused
    PerPeriod<QLabel*> ShiftT{};
    std::array<QLabel*, 16> PayTitle{};

    const PaySheet& sheet() const { return m_sheet; }
    // How many times PayTime ran, nested runs included.
    int payTimeCalls() const { return m_payTimeCalls; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BookSession& m_session;

    void createControls();
    // The controls of a period's column (0..6) or of the totals column (7).
    std::vector<QWidget*> columnControls(int column) const;
    // Widens the columns (and the window) to the widest text of their boxes.
    void fitColumns();
    // Places the columns for their width and the window's.
    void placeColumns();
    void arrangeTabOrder();
    void hookHandlers();
    void timeLeft(QLineEdit* box, int Index, bool startOrEnd);
    // Shows a time box's text red while it is no time, else in `normal`.
    void markTime(QLineEdit* box, const QColor& normal);
    void readSheet();
    void writeSheet();

    PaySheet m_sheet;
    bool m_writing = false;
    int m_payTimeCalls = 0;
    int m_widen = 0; // pixels the columns are wider than designed
    int m_textWidth = 0; // of the widest figure in the boxes
    QWidget* m_surface = nullptr; // holds the boxes; scrolls in a narrow window
};
