#pragma once
// The wait window of long operations over the journal: an activity word, a
// bar that grows one step every ProgressStep lines and a percentage. It
// appears only when the work still runs ShowDelayMs after it was asked for,
// so short work never flashes one. From the moment it is asked for, the
// program's other windows take no input and cannot be closed, so the book
// cannot change under the operation; keys and clicks of that time wait for
// the work to end, or go to the window once it shows.

#include "core/WaitScreenProgress.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class BookSession;
class QFrame;
class QLabel;
class QPushButton;

class WaitScreen : public QDialog {
    Q_OBJECT
public:
    // The one wait window, loaded for `session` on first use: the band is
    // drawn, the bar and the session's ProgressWidth start at 0, its
    // ProgressStep follows its book's LastLine, and the pointer becomes the
    // hourglass. One loaded for another session is unloaded first.
    static WaitScreen* Instance(BookSession& session);
    static bool IsLoaded();
    // Unloads the window (if loaded) and puts the default pointer back.
    static void Unload();

    // How long the work runs before the window appears.
    static constexpr std::int64_t ShowDelayMs = 300;

    // Asks for the window over its owner, centred on it: from now on every
    // other window is blocked until it is unloaded, and the first step of
    // the work ShowDelayMs or more after this call shows it, with the
    // progress made so far.
    void ShowFor(QWidget* owner);

    // The milliseconds clock the delay is measured with (a steady clock);
    // tests put their own. An empty function puts the steady clock back.
    static void SetClock(std::function<std::int64_t()> nowMs);

    QLabel* Label2 = nullptr;               // activity word
    QFrame* shape1 = nullptr;               // trough
    QFrame* Shape2 = nullptr;               // bar, inside the trough
    std::array<QLabel*, 2> Label1{};        // the percentage and its shadow

    // Puts ProgressWidth on the bar and the percentage labels.
    void showProgress();

    // Shows the asked-for window once the delay has passed; true when it shows.
    bool showWhenDue();

    // The work waits on something outside the program (another copy's
    // lock): the window says what it waits for in place of the bar and
    // offers Cancel (Escape too). Called between the tries; it lets the
    // window draw and take the Cancel, and returns false once cancelled.
    bool keepWaitingFor(const QString& what);
    QLabel* WaitText = nullptr;             // what the work waits for
    QPushButton* CancelWait = nullptr;      // gives the wait up

    // The unload event, run by the registry: takes the input that waited
    // and puts the default pointer back.
    void Form_Unload();

    ~WaitScreen() override;

protected:
    void reject() override;                 // Escape does not close it
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowRegistry;
    explicit WaitScreen(BookSession& session);
    BookSession& m_session;
    void Form_Load();
    bool m_unloading = false;
    bool m_waitCancelled = false;
    bool m_asked = false;           // ShowFor was called
    std::int64_t m_askedAt = 0;     // when, by the clock
    QObject* m_closeGuard = nullptr; // refuses the window system's close requests meanwhile
};

// Advances the session's progress by one step, and the wait window's bar
// with it, and lets the window repaint: at once when the step shows the
// window, otherwise no more often than a user can follow the bar. Callers
// call it at every line whose index is a multiple of the session's
// ProgressStep.
void StepProgress(BookSession& session);

// Loads the wait window for the session with an activity word, shows it
// over the owner and unloads it when the scope ends, however the operation
// ends.
class ScopedWaitScreen {
public:
    ScopedWaitScreen(BookSession& session, QWidget* owner, WaitActivity activity = WaitActivity::Processing);
    ~ScopedWaitScreen();
    ScopedWaitScreen(const ScopedWaitScreen&) = delete;
    ScopedWaitScreen& operator=(const ScopedWaitScreen&) = delete;
};
