// Help mode and About in the main window: switching help mode by the Help
// menu's Contents item and by the help icons, the help rule that every
// help-aware handler tests first, the topics of the two scrollers, and the
// About page in the help window.

#include "journal/TAcount.h"
#include "shell/CommandGuard.h"

#include "controls/KelVerticalScroll.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "journal/AboutPage.h"
#include "controls/EventHook.h"
#include "journal/HelpTopics.h"
#include "controls/ImageControl.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

void TAcount::connectHelpMode()
{
    QAction* helpSelect = action(MainAction::HelpContents);
    helpSelect->setCheckable(true);
    helpSelect->setEnabled(true);
    // A checkable item turns its mark over before it reports the click; the
    // command acts by the mark as it was and sets it itself.
    ConnectCommand(helpSelect, this, [this, helpSelect](bool checked) {
        helpSelect->setChecked(!checked);
        HelpSelect_Click();
    });
    QAction* about = action(MainAction::About);
    about->setEnabled(true);
    ConnectCommand(about, this, &TAcount::AboutMenu_Click);

    for (int i = 0; i < 2; ++i) {
        ImageControl* image = Help_Button[std::size_t(i)];
        // A click is a release over the image that was pressed.
        connect(image, &ImageControl::MouseUp, this, [this, image, i](double x, double y) {
            if (x >= 0 && y >= 0 && x < image->width() && y < image->height())
                Help_Button_Click(i);
        });
    }

    EventHook::Install(ScrollAcc, QEvent::FocusIn, [this] { ScrollAcc_GotFocus(); });

    // However the help window goes (its close box, or a command unloading
    // it), help mode ends and the menu item and icons show it.
    const QPointer<TAcount> self(this);
    HC::SetUnloadHandler([self] {
        if (self) {
            self->action(MainAction::HelpContents)->setChecked(false);
            self->Help_Button[0]->show();
        }
        SetHelpMode(false);
    });
    SetHelpMode(false);
}

bool TAcount::helpModeTopic(HelpTopic topic)
{
    if (!HelpModeOn())
        return false;
    const HelpTopicText text = HelpTopicFor(topic);
    return WriteHelpTopicInHelpMode(text.title, text.explanation);
}

void TAcount::HelpSelect_Click()
{
    QAction* item = action(MainAction::HelpContents);
    if (item->isChecked()) {
        HC::Unload();
        SetHelpMode(false);
        return;
    }
    // Unloaded first, the help window starts afresh with its introduction.
    HC::Unload();
    item->setChecked(true);
    SetHelpMode(true);
    HC::Instance()->ShowFor(this);
}

void TAcount::Help_Button_Click(int Index)
{
    // The icons leave the menu item's check mark as it is.
    if (Index == 0) {
        Help_Button[0]->hide();
        SetHelpMode(true);
        HC::Instance()->ShowFor(this);
        return;
    }
    Help_Button[0]->show();
    SetHelpMode(false);
    // Hidden, not unloaded: it shows what it showed when help mode returns.
    if (HC::IsLoaded())
        HC::Instance()->hide();
}

void TAcount::AboutMenu_Click()
{
    action(MainAction::HelpContents)->setChecked(false);
    HC* help = HC::Instance();
    help->Im->setPixmap(windowIcon().pixmap(help->Im->size()));
    help->setWindowTitle(QStringLiteral("About..."));
    help->SetTopic(QStringLiteral("Norvale"), AboutText());
    help->ShowFor(this);
    // About ends help mode and leaves the help icons as they are.
    SetHelpMode(false);
}

void TAcount::ScrollAcc_GotFocus()
{
    helpModeTopic(HelpTopic::EntryScroller);
}
