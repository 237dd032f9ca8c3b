#pragma once
// Find_Entry: the small find window of the entry searches. Its Find lists
// the entries whose note or number (as the last search command chose)
// contains the text, in the general journal "JournalWindow"; the texts
// searched stay in its list while the program runs. One window for the
// program, owned by the main window, hidden instead of closed.

#include <cstdint>

#include <QWidget>

class BookSession;
class QComboBox;
class QLabel;
class QPushButton;

class Find_Entry : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first use on `session`'s book with the
    // main window as owner.
    static Find_Entry* Instance(BookSession& session);
    // Shows it modeless over the main window.
    static void ShowFind(BookSession& session);

    QComboBox* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    // Find: the general journal lists the matches of the text.
    void Command2_Click();
    // Cancel: hides the window; its text and list stay.
    void Command3_Click();
    void Text1_KeyPress(std::int16_t& KeyAscii);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Find_Entry(BookSession& session, QWidget* owner);
    void Form_Load();

    BookSession& m_session;
};
