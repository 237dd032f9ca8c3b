#include "platform/WindowFrames.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace {

// The window manager's icon and four buttons of about 24 pixels each, and
// the title's padding.
constexpr int TitleBarAllowance = 5 * 24 + 16;

} // namespace

Qt::WindowFlags FixedDialogFrame()
{
    // The system menu comes with a close button in any case.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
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
