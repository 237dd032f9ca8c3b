#pragma once
// "Move Account to Account": every journal line of one account rebooked to
// another after a question; the move marks the book changed. Shown modally
// by the main window.

#include <QDialog>

#include <array>

#include <cstdint>

class BookSession;
class QComboBox;
class QLabel;
class QPushButton;

class MoveAccounts : public QDialog {
    Q_OBJECT
public:
    explicit MoveAccounts(BookSession& session);

    // Move Account...: shows the one window on `session`'s book modally,
    // without owner, and returns when it has closed.
    static void Ask(BookSession& session);

    void Form_Load();
    void A1_KeyPress(std::int16_t& KeyAscii);
    void A2_KeyPress(std::int16_t& KeyAscii);
    void Command1_Click();

    std::array<QLabel*, 2> Label1{};
    QComboBox* A1 = nullptr;
    QComboBox* A2 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    BookSession& m_session;
};
