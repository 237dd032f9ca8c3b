/*
 * Shows message boxes and modal windows, or in test mode answers them from queues without showing
 * anything. MsgBox decodes a style number into buttons, icon and default button, then turns the
 * button clicked back into a result code. ShowModal leaves a dialog to its own loop and runs a
 * local event loop for other windows. Both consult one shared seam state first, so test mode and
 * the queued answers must be set before the call they are meant for.
 */
#include "platform/Messages.h"

#include "platform/WindowFrames.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>

namespace {

struct SeamState {
    bool testMode = false;
    QQueue<int> answers;
    QQueue<std::function<int(QWidget*)>> modalHandlers;
    QList<ShownMessage> shown;
    int modals = 0;
};

// Made on first use and shared by every caller in the process; nothing here locks it.
SeamState& seam()
{
    static SeamState state;
    return state;
}

// Must agree with the first entry buttonsOf gives for the same style, since it stands in for that
// button in test mode.
int firstButtonResult(int style)
{
    switch (style & 7) {
    case MsgBoxStyle::OKCancel: return vbOK;
    case MsgBoxStyle::AbortRetryIgnore: return vbAbort;
    case MsgBoxStyle::YesNoCancel:
    case MsgBoxStyle::YesNo: return vbYes;
    case MsgBoxStyle::RetryCancel: return vbRetry;
    default: return vbOK;
    }
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int result;
};

QList<ButtonChoice> buttonsOf(int style)
{
    // The low three bits hold the button set: Yes/No with a question icon and the second button as
    // default is 4 + 32 + 256 = 292, and 292 & 7 is 4.
    switch (style & 7) {
    case MsgBoxStyle::OKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case MsgBoxStyle::AbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case MsgBoxStyle::YesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case MsgBoxStyle::YesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case MsgBoxStyle::RetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconOf(int style)
{
    // The icon is one value in these bits, not separate flags: 48 is also 32 + 16, so the masked
    // value is compared as a whole. For 292 it is 32, the question icon.
    switch (style & 0x70) {
    case MsgBoxStyle::Critical: return QMessageBox::Critical;
    case MsgBoxStyle::Question: return QMessageBox::Question;
    case MsgBoxStyle::Exclamation: return QMessageBox::Warning;
    case MsgBoxStyle::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Ends a modal loop when its window is hidden (not merely minimised).
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : m_window(window), m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Minimising can send a Hide event as well, but isVisible() stays true then, so only a
        // real hide ends the wait.
        if (watched == m_window && event->type() == QEvent::Hide && !m_window->isVisible())
            m_loop->quit();
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

private:
    QWidget* m_window;
    QEventLoop* m_loop;
};

// A window that is no dialog: shown application-modal, and the caller waits
// until it is hidden or destroyed, as it would for a dialog. Its own
// modality comes back afterwards, so a later plain show is modeless again.
int showModalUntilHidden(QWidget* window)
{
    // The window may be deleted while the loop runs; the guard then turns null and the clean-up
    // below is skipped.
    const QPointer<QWidget> guard(window);
    const Qt::WindowModality before = window->windowModality();
    QEventLoop loop;
    HideWatcher watcher(window, &loop);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Set before show(), because a change of modality has no effect on a window already visible.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // Showing the window may already have hidden it again. The quit() sent then came before exec()
    // and would not stop it, so entering the loop would wait for a hide that has passed.
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&watcher);
        if (!guard->isVisible())
            guard->setWindowModality(before);
    }
    return 0;
}

} // namespace

QString AppTitle()
{
    return QStringLiteral("Norvale");
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    SeamState& s = seam();
    if (s.testMode) {
        s.shown.append({prompt, style, title});
        // A queued answer is returned as it is, without a check that the style offers that button.
        return s.answers.isEmpty() ? firstButtonResult(style) : s.answers.dequeue();
    }

    QMessageBox box(iconOf(style), title, prompt, QMessageBox::NoButton, QApplication::activeWindow(),
                    FixedDialogFrame());
    KeepFixedDialogFrame(&box);
    // The box is at least as wide as its title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleFittingWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    const QList<ButtonChoice> choices = buttonsOf(style);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    // With a single button there is no second one to choose, so the flag is ignored and index 1 is
    // never read.
    const bool second = (style & MsgBoxStyle::DefaultButton2) && choices.size() > 1;
    box.setDefaultButton(choices.at(second ? 1 : 0).button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonChoice& choice : choices) {
        if (choice.button == clicked)
            return choice.result;
    }
    // Closed with Escape or the title bar: the cancelling button when there is one.
    for (const ButtonChoice& choice : choices) {
        if (choice.result == vbCancel || choice.result == vbNo)
            return choice.result;
    }
    // Reached by sets with neither Cancel nor No: OK alone, and Abort/Retry/Ignore.
    return choices.first().result;
}

int ShowModal(QWidget* window)
{
    SeamState& s = seam();
    // Counted before the mode is looked at, so real modal windows count as well as simulated ones.
    ++s.modals;
    // The handler leaves the queue before it runs, so one that calls ShowModal itself gets the
    // next handler.
    if (s.testMode)
        return s.modalHandlers.isEmpty() ? 0 : s.modalHandlers.dequeue()(window);
    if (auto* dialog = qobject_cast<QDialog*>(window))
        return dialog->exec();
    return showModalUntilHidden(window);
}

namespace MessageSeam {
void setTestMode(bool on) { seam().testMode = on; }
bool testMode() { return seam().testMode; }
void answerNext(int result) { seam().answers.enqueue(result); }
void answerNextModal(std::function<int(QWidget*)> handler) { seam().modalHandlers.enqueue(std::move(handler)); }
const QList<ShownMessage>& shown() { return seam().shown; }
int modalsShown() { return seam().modals; }
// Test mode itself stays as it was.
void clear()
{
    SeamState& s = seam();
    s.answers.clear();
    s.modalHandlers.clear();
    s.shown.clear();
    s.modals = 0;
}
} // namespace MessageSeam
