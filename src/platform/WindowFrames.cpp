#include "platform/WindowFrames.h"

#include "platform/XWindowHints.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>

namespace {

// The window manager's icon and four buttons of about 24 pixels each, and
// the title's padding.
constexpr int TitleBarAllowance = 5 * 24 + 16;

// Declares the frame each time the window shows: the show event comes
// after the native window is made and before it maps, which is when a
// window manager reads what the window declares.
class FixedFrameKeeper : public QObject {
public:
    explicit FixedFrameKeeper(QWidget* window) : QObject(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || watched != parent())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        // A window typed as a menu gets the focus a dialog gets elsewhere
        // only when asked for it (the request waits for the window to map).
        if (DeclareFixedDialogFrame(window->winId()) && !window->testAttribute(Qt::WA_ShowWithoutActivating))
            window->activateWindow();
        return false;
    }
};

} // namespace

Qt::WindowFlags FixedDialogFrame()
{
    // The system menu comes with a close button in any case.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void KeepFixedDialogFrame(QWidget* window)
{
    window->installEventFilter(new FixedFrameKeeper(window));
}

int TitleFittingWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarAllowance;
}

void WidenForTitle(QWidget* window)
{
    const int growth = TitleFittingWidth(window->windowTitle()) - window->width();
    if (growth <= 0)
        return;
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        control->move(control->x() + growth / 2, control->y());
    window->setFixedSize(window->width() + growth, window->height());
}
