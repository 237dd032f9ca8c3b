#pragma once
// The password prompt: a small modal window that hides itself the moment
// the text typed equals the password its caller expects; one instance,
// hidden between requests. Keys typed into it
// are counted over the session; at the limit it refuses every password
// until the program is started again.

#include <QDialog>

class BookSession;
class QLabel;
class QLineEdit;
class QPushButton;

class Passit : public QDialog {
    Q_OBJECT
public:
    // Shows the prompt modally over the owner (the active window when none
    // is given) and tells whether the user typed `expected`. An empty
    // expected password is not set and never matches. The session's
    // EnteredPassword is cleared before the prompt and again after the
    // comparison; a prompt kept for another session is unloaded first.
    static bool Ask(BookSession& session, const QString& expected, QWidget* owner = nullptr);

    // Whether the key limit has refused passwords for this session.
    static bool Locked();
    // The keys counted since the session began or the last correct password.
    static int KeyCount();
    // Starts a fresh session: the count at 0 and no refusal (tests).
    static void ResetSession();

    // The message shown when the key limit is reached and at each later request.
    static QString LockedMessage();

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Only Ask shows the prompt, so that no caller passes by the key limit.
    friend class WindowRegistry;
    explicit Passit(BookSession& session);
    BookSession& m_session;
    // The password the prompt accepts; set before it is shown.
    void SetExpectedPassword(const QString& expected);

    void Form_Load();
    void Form_Activate();
    void Text1_Change();
    bool Text1_KeyPress();
    void Command1_Click();

    QString m_expected;
};
