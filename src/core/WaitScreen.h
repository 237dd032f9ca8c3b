#pragma once
// The wait window of long operations over the journal: an activity word, a
// bar that grows one step every ProgressStep lines and a percentage. While
// it shows it blocks input to the program's other windows, so the book
// cannot change under the operation.

#include "core/WaitScreenProgress.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;

class WaitScreen : public QDialog {
    Q_OBJECT
public:
    // The one wait window, loaded on first use: the band is drawn, the bar
    // and ProgressWidth start at 0, ProgressStep follows the open book's
    // LastLine, and the pointer becomes the hourglass.
    static WaitScreen* Instance();
    static bool IsLoaded();
    // Unloads the window (if loaded) and puts the default pointer back.
    static void Unload();

    // Shows the window over its owner, centred on it, blocking input to
    // every other window until it is unloaded.
    void ShowFor(QWidget* owner);

    QLabel* Label2 = nullptr;               // activity word
    QFrame* shape1 = nullptr;               // trough
    QFrame* Shape2 = nullptr;               // bar, inside the trough
    std::array<QLabel*, 2> Label1{};        // the percentage and its shadow

    // Puts ProgressWidth on the bar and the percentage labels.
    void showProgress();

    // The unload event, run by the registry: takes the input that waited
    // and puts the default pointer back.
    void Form_Unload();

    ~WaitScreen() override;

protected:
    void reject() override;                 // Escape does not close it
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowRegistry;
    WaitScreen();
    void Form_Load();
    bool m_unloading = false;
};

// Advances the wait window's bar by one step and lets the window repaint.
// Callers call it at every line whose index is a multiple of ProgressStep.
void StepProgress();

// Loads the wait window with an activity word, shows it over the owner and
// unloads it when the scope ends, however the operation ends.
class ScopedWaitScreen {
public:
    explicit ScopedWaitScreen(QWidget* owner, WaitActivity activity = WaitActivity::Processing);
    ~ScopedWaitScreen();
    ScopedWaitScreen(const ScopedWaitScreen&) = delete;
    ScopedWaitScreen& operator=(const ScopedWaitScreen&) = delete;
};
