#include "platform/ScreenPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// One coordinate of the frame's near edge, kept inside [low, high - extent].
int ClampedStart(int start, int extent, int low, int high)
{
    return std::clamp(start, low, std::max(low, high - extent));
}

// The property that marks a window already fitted at its first showing.
constexpr const char* FittedMark = "nvFittedOnScreen";

// The windows that take part: normal windows and dialogs, not menus, tool
// tips, drop-down lists or the desktop.
bool IsPlacedWindow(const QWidget* widget)
{
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

// The windows whose size the window manager settles: those above and tool
// windows (the entry-group chooser, say); menus, tool tips and drop-down
// lists it leaves alone.
bool IsManagedWindow(const QWidget* widget)
{
    return IsPlacedWindow(widget) || (widget->isWindow() && widget->windowType() == Qt::Tool);
}

// Marks a window that has shown but whose frame the window manager has
// not yet placed.
constexpr const char* SettlingMark = "nvSettlingOnScreen";

// At a screen scale the toolkit declares a resize step to the window
// manager and, for a window without a base size, a negative base size (-2
// at a scale of 1.5), from which a window manager that follows the steps
// (fluxbox does) computes a window of no usable size. A base size of 0
// keeps the declared sizes sound.
void GiveSoundBaseSize(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (handle && !handle->baseSize().isValid())
        handle->setBaseSize(QSize(0, 0));
}

class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window is handed to the window
        // system, so the window first appears at the size it keeps.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (IsManagedWindow(widget))
                GiveSoundBaseSize(widget);
            if (IsPlacedWindow(widget) && !widget->property(FittedMark).toBool()) {
                widget->setProperty(FittedMark, true);
                widget->setProperty(SettlingMark, true);
                FitOnScreen(widget);
            }
        }
        // A window manager may size a window below the least size the window
        // asked for (when another program asks it to, say): the window takes
        // back its least size, which its layout needs to show whole.
        if (event->type() == QEvent::Resize && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (IsPlacedWindow(widget) && widget->property(FittedMark).toBool()) {
                const QSize least = widget->minimumSize();
                if (widget->width() < least.width() || widget->height() < least.height()) {
                    QPointer<QWidget> guarded(widget);
                    QTimer::singleShot(0, widget, [guarded] {
                        if (guarded)
                            guarded->resize(guarded->size().expandedTo(guarded->minimumSize()));
                    });
                }
            }
        }
        // Once the window manager has placed the frame (the window moves
        // into it and the frame is known), a window it put partly outside
        // the area moves in.
        if (event->type() == QEvent::Move && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->property(SettlingMark).toBool() && widget->isVisible()
                && widget->frameGeometry() != widget->geometry()) {
                widget->setProperty(SettlingMark, false);
                FitOnScreen(widget);
            }
        }
        return false;
    }
};

QScreen* ScreenOf(const QWidget* window)
{
    if (QScreen* screen = QGuiApplication::screenAt(window->geometry().center()))
        return screen;
    if (QScreen* screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

// The frame around a window: the real one once the window system reported
// it, otherwise the allowance.
QMargins FrameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    return FrameWithScaleRounding(known.top() > 0 ? known : FrameAllowance, window->devicePixelRatioF());
}

} // namespace

QMargins FrameWithScaleRounding(const QMargins& known, double devicePixelRatio)
{
    if (devicePixelRatio == std::floor(devicePixelRatio))
        return known;
    return {std::max(known.left(), FrameAllowance.left()), std::max(known.top(), FrameAllowance.top()),
            std::max(known.right(), FrameAllowance.right()), std::max(known.bottom(), FrameAllowance.bottom())};
}

QRect FitFrameInside(const QRect& inner, const QMargins& frame, const QRect& available)
{
    const int width = std::max(1, std::min(inner.width(), available.width() - frame.left() - frame.right()));
    const int height = std::max(1, std::min(inner.height(), available.height() - frame.top() - frame.bottom()));
    const int frameWidth = width + frame.left() + frame.right();
    const int frameHeight = height + frame.top() + frame.bottom();
    const int left = ClampedStart(inner.left() - frame.left(), frameWidth, available.left(), available.right() + 1);
    const int top = ClampedStart(inner.top() - frame.top(), frameHeight, available.top(), available.bottom() + 1);
    return {left + frame.left(), top + frame.top(), width, height};
}

void FitOnScreen(QWidget* window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QRect inner = window->geometry();
    const QRect fitted = FitFrameInside(inner, frame, available);
    if (fitted == inner)
        return;
    const QSize least = window->minimumSize();
    if (least.width() > fitted.width() || least.height() > fitted.height())
        window->setMinimumSize(least.boundedTo(fitted.size()));
    // Until the window manager has framed it, a window the program did not
    // place is left for the window manager to place and only takes its
    // size; once framed (or when the program placed it) the inner area moves too, so that the window
    // system puts the frame around it inside the area.
    const bool placed = window->frameGeometry() != window->geometry();
    if (!placed && !window->testAttribute(Qt::WA_Moved))
        window->resize(fitted.size());
    else
        window->setGeometry(fitted);
}

void KeepWindowsOnScreen(QApplication& application)
{
    const QString name = QStringLiteral("nvScreenKeeper");
    if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* keeper = new ScreenKeeper(&application);
    keeper->setObjectName(name);
    application.installEventFilter(keeper);
}
