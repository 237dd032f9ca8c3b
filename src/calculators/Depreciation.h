#pragma once
// The depreciation calculator window: cost, rate and years in, the
// reducing-balance schedule out, one row of four controls per year in a
// scrolled picture. The schedule itself is DepreciationSchedule.h.

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class BookSession;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class Depreciation : public QWidget {
    Q_OBJECT
public:
    explicit Depreciation(BookSession& session);

    void Command1_Click();
    void VScroll1_Change();
    void VScroll1_Scroll() { VScroll1_Change(); }

    std::array<QLabel*, 4> Label1{};
    QLineEdit* Cost = nullptr;
    QLineEdit* Percent = nullptr;
    QLineEdit* TheYears = nullptr;
    QPushButton* Command1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QWidget* Picture1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    // Schedule rows 0 .. RowsShown, four controls each.
    std::vector<QLabel*> L1;
    std::vector<QLineEdit*> Stage1;
    std::vector<QLabel*> L2;
    std::vector<QLineEdit*> Stage2;
    std::int16_t RowsShown = 0;

private:
    void Form_Load();

    BookSession& m_session;
    void addRow();
    void removeRowsAbove0();
    void placeRow(std::size_t i, int scroll);
    // Widens the value boxes (and the window) to the widest figure shown.
    void fitValueBoxes();

    int m_widen = 0; // pixels the value boxes are wider than designed
};
