// The toolbar band of the main window: its gradient (also kept in
// GradientColours for the windows that paint banded backgrounds), the twelve
// command icons over their grey twins, the hover frame and the press and
// release of an icon, which runs the same command as its menu item.

#include "journal/TAcount.h"

#include "controls/ButtonUd.h"
#include "shell/BandGradient.h"
#include "core/BookSession.h"
#include "controls/ImageControl.h"
#include "controls/Pictures.h"
#include "controls/ToolbarBand.h"
#include "platform/DoEvents.h"
#include "platform/WindowsColour.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// The command each icon runs.
constexpr MainAction IconCommand[ToolbarIconCount] = {
    MainAction::Open,           MainAction::Save,            MainAction::CopyEntry,
    MainAction::PasteEntry,     MainAction::TAccountLedger,  MainAction::RunningBalanceLedger,
    MainAction::TrialBalance,   MainAction::IncomeStatement, MainAction::BalanceSheet,
    MainAction::AccountSettings, MainAction::RollingCalculator, MainAction::EmailInvoice,
};

// The hover frame shows while the pointer is at least 10 pixels inside the
// icon's left and top edges.
bool HoverFrameWanted(double x, double y)
{
    return !(x < 10 || y < 10 || x > 440 || y > 440);
}

} // namespace

void TAcount::drawToolbarGradient()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int bandWidth = screen ? screen->geometry().width() : width();
    ButtonBar->resize(bandWidth, ButtonBar->height());
    const std::uint32_t background = WindowsColour(Form->palette().color(QPalette::Window));
    StoreGradientColours(m_session.state().GradientColours, BandGradientRows(background, ButtonBar->height()));
    ButtonBar->drawGradient(bandWidth, ButtonBar->height(), background);
}

void TAcount::connectToolbar()
{
    for (int k = 0; k < ToolbarIconCount; ++k) {
        ImageControl* icon = CalcButton[std::size_t(k)];
        connect(icon, &ImageControl::MouseDown, this, [this, k](Qt::MouseButton, double, double) {
            CalcButton_MouseDown(k);
        });
        connect(icon, &ImageControl::MouseMove, this, [this, k](double x, double y) { CalcButton_MouseMove(k, x, y); });
        connect(icon, &ImageControl::MouseUp, this, [this, k](double x, double y) { CalcButton_MouseUp(k, x, y); });
        if (QAction* command = action(IconCommand[k])) {
            connect(command, &QAction::changed, this, [this, k] { showIconWhenAvailable(k); });
            showIconWhenAvailable(k);
        }
    }
    connect(ButtonBar, &ToolbarBand::MouseMove, this, &TAcount::ButtonBar_MouseMove);
    for (int i = 0; i < 2; ++i) {
        connect(PNPag_Grey[std::size_t(i)], &ImageControl::MouseDown, this,
                [this, i](Qt::MouseButton, double, double) { PNPag_Grey_MouseDown(i); });
        connect(PNPage[std::size_t(i)], &ImageControl::MouseMove, this,
                [this, i](double, double) { PNPage_MouseMove(i); });
    }
}

void TAcount::showIconWhenAvailable(int Index)
{
    // An icon whose command is unavailable is hidden, so its grey twin shows.
    const QAction* command = action(IconCommand[Index]);
    CalcButton[std::size_t(Index)]->setVisible(command && command->isEnabled());
}

void TAcount::runToolbarCommand(int Index)
{
    QAction* command = action(IconCommand[Index]);
    if (command && command->isEnabled())
        command->trigger();
}

void TAcount::CalcButton_MouseDown(int Index)
{
    CalcButton[std::size_t(Index)]->setPressedLook(true);
    DoEvents();
}

void TAcount::CalcButton_MouseMove(int Index, double X, double Y)
{
    ImageControl* icon = CalcButton[std::size_t(Index)];
    if (!HoverFrameWanted(X, Y)) {
        ButtonBorderOver->hide();
        icon->setPressedLook(false);
        return;
    }
    if (ButtonBorderOver->x() != icon->x() || LastHoverX != X) {
        ButtonBorderOver->move(icon->x(), ButtonBorderOver->y());
        ButtonBorderOver->show();
    }
    LastHoverX = static_cast<std::int16_t>(std::nearbyint(X));
}

void TAcount::CalcButton_MouseUp(int Index, double X, double Y)
{
    // Only a release over the icon itself runs its command.
    ImageControl* icon = CalcButton[std::size_t(Index)];
    if (X >= 0 && Y >= 0 && X < icon->width() && Y < icon->height())
        runToolbarCommand(Index);
    ButtonBorderOver->hide();
    icon->setPressedLook(false);
}

void TAcount::ButtonBar_MouseMove()
{
    ButtonBorderOver->hide();
    PNPage[0]->show();
    PNPage[1]->show();
}
