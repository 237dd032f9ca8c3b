#pragma once
// The entry-group chooser: a small window without border or title bar
// that holds the entry-group menu just above the main window's Include
// button and follows it. A click on a title opens that group in the editor;
// a click on "Include" adds the group to the journal. It is never unloaded:
// it hides.

#include <QWidget>

class BookSession;
class New_Menu;
class QTimer;
class QWindow;

class Group_Entries : public QWidget {
    Q_OBJECT
public:
    explicit Group_Entries(BookSession& session);

    // The one chooser, created on first use on `session`'s book.
    static Group_Entries* Instance(BookSession& session);
    // The chooser when it exists; nullptr otherwise.
    static Group_Entries* Find();
    // The main window's Include button: hides the chooser when it shows,
    // otherwise sizes it to its menu and shows it beside `owner`.
    static void Toggle(BookSession& session, QWidget* owner);

    // Brings the shown chooser to the front with the keys in its list.
    void takeFocus();
    // The group editor has closed: the chooser takes the keys back, and
    // takes them again when the window manager, answering the editor's
    // going, hands the focus to another window (some do so only after the
    // chooser was activated). The chooser stays shown until then.
    void takeFocusAfterEditor();

    void Edit_Group_Click();
    void Form_Activate();
    void Form_Deactivate();
    // Keeps the chooser docked above the main window's button; moves it
    // only when it is not there.
    void Timer1_Timer();

    New_Menu* Edit_Group = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void include();
    void fitToMenu();
    void focusWindowChanged(QWindow* focused);

    // Set from the editor's close until the window manager has moved the
    // focus once, or the user has used the chooser.
    bool m_awaitingWindowManager = false;

    BookSession& m_session;
};
