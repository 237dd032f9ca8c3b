#pragma once
// Message boxes and modal windows, through one seam that tests answer in
// turn instead of a person. Button sets, icons and results use the
// classic message-box codes.

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace MsgBoxStyle {
enum : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    // The second button is the one Enter chooses (No of Yes / No).
    DefaultButton2 = 256,
};
}

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The application's title, used by message boxes that have none of their own.
QString AppTitle();

// Shows a message box and returns the button chosen.
int MsgBox(const QString& prompt, int style = MsgBoxStyle::OKOnly, const QString& title = AppTitle());

// Shows a window modally and waits until it is answered: a QDialog runs its
// own loop; any other window is waited for until it is hidden or destroyed.
// Returns the dialog's result code (0 for other windows).
int ShowModal(QWidget* window);

// The test seam. While test mode is on, no box or modal loop is shown:
// each MsgBox takes the next queued answer (or, with none queued, the first
// button of its set, whichever is the default) and each ShowModal runs the
// next queued handler (or, with none queued, returns 0 at once). What test mode shows is recorded.
struct ShownMessage {
    QString prompt;
    int style = 0;
    QString title;
};

namespace MessageSeam {
void setTestMode(bool on);
bool testMode();
void answerNext(int result);
void answerNextModal(std::function<int(QWidget*)> handler);
const QList<ShownMessage>& shown();
int modalsShown();
void clear(); // forgets what was shown and every queued answer
} // namespace MessageSeam
