// The book settings window's handlers: each control writes its setting the
// moment the user changes it and marks the book changed; choosing what is
// already set writes nothing. Also the key filters of the lists and help
// mode, in which the boxes explain themselves and still take typing.

#include "chart/NVMainsettings.h"
#include "shell/CommandGuard.h"

#include "chart/SettingsChoices.h"
#include "controls/EventHook.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/MainWindowLink.h"
#include "shell/WindowOps.h"
#include "core/BookSession.h"
#include "platform/Messages.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Writes a setting when it differs; true when it did.
template <class Setting, class Value>
bool Write(Setting& setting, const Value& value)
{
    if (setting == value)
        return false;
    setting = value;
    return true;
}

bool WriteText(TaggedText& setting, const QString& value)
{
    if (setting.text() == value)
        return false;
    setting = value;
    return true;
}

void FilterKeys(QWidget* target, ComboKeys rule)
{
    EventHook::Install(target, [rule](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return !ComboKeyPasses(key->key(), key->text(), rule);
    });
}

} // namespace

void NVMainsettings::connectControls()
{
    connect(Bname, &QLineEdit::textChanged, this, &NVMainsettings::Bname_Change);
    connect(BusAddress, &QPlainTextEdit::textChanged, this, &NVMainsettings::BusAddress_Change);
    connect(EnterPassWord, &QLineEdit::textChanged, this, &NVMainsettings::EnterPassWord_Change);
    connect(AdminPass, &QLineEdit::textChanged, this, &NVMainsettings::AdminPass_Change);
    ConnectCommand(Aincress, this, &NVMainsettings::Aincress_Click);
    connect(DateStyle, &QComboBox::activated, this, &NVMainsettings::DateStyle_Click);
    connect(Combo2, &QComboBox::activated, this, &NVMainsettings::Combo2_Change);
    connect(Combo1, &QComboBox::activated, this, &NVMainsettings::Combo1_Click);
    for (int family = 0; family < DecimalFamilies; ++family) {
        connect(m_decimalGroups[std::size_t(family)], &QButtonGroup::idClicked, this,
                [this, family](int places) { DecimalPlacing_Click(family, places); });
    }
    ConnectCommand(OKu, this, &NVMainsettings::OKu_Click);
    // A checkable item turns its mark over before it reports the click; the
    // command acts by the program's help mode and sets the mark itself.
    ConnectCommand(HelpContents, this, &NVMainsettings::HelpContents_Click);
    connect(HelpSelect, &QMenu::aboutToShow, this, [this] { HelpContents->setChecked(HelpModeOn()); });
    connectHelpClicks();
    filterComboKeys();
}

void NVMainsettings::filterComboKeys()
{
    for (QComboBox* list : {DateStyle, Combo2}) {
        FilterKeys(list, ComboKeys::ArrowsOnly);
        FilterKeys(list->view(), ComboKeys::ArrowsOnly);
    }
    FilterKeys(Combo2->lineEdit(), ComboKeys::ArrowsOnly);
    FilterKeys(Combo1, ComboKeys::None);
    FilterKeys(Combo1->view(), ComboKeys::None);
}

void NVMainsettings::connectHelpClicks()
{
    const auto explain = [](QWidget* target, QGroupBox* frame, const QString& text) {
        // The box still takes the click, the focus and the typing.
        EventHook::Install(target, QEvent::MouseButtonPress,
                           [frame, text] { WriteHelpTopicInHelpMode(frame->title(), text); });
    };
    explain(Bname, CnameBusiness, QStringLiteral("Add bold title to printed invoices and statements..."));
    explain(BusAddress->viewport(), Frame7,
            QStringLiteral("Add extra details like addresses phone number and business numbers to printed "
                           "invoices and statements..."));
    explain(EnterPassWord, Frame4, QStringLiteral("Password the account file..."));
    explain(AdminPass, Frame1,
            QStringLiteral("Without the administrator password the users can edit only the latest entries, "
                           "and can neither delete nor edit the chart of accounts..."));
}

void NVMainsettings::writeSettings(const std::function<bool(AccountFileSettings&)>& write)
{
    auto change = m_session.changeSettings();
    if (!write(change->Settings))
        change.keepUnmarked();
}

void NVMainsettings::Bname_Change()
{
    if (!m_filling)
        writeSettings([&](AccountFileSettings& s) { return WriteText(s.BusinessName, Bname->text()); });
}

void NVMainsettings::BusAddress_Change()
{
    const QString address = BusAddress->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!m_filling)
        writeSettings([&](AccountFileSettings& s) { return WriteText(s.BusinessAddress, address); });
}

bool NVMainsettings::takePassword(QLineEdit* box, QString& lastAccepted)
{
    if (const std::optional<QChar> refused = CharacterOutsideCodePage(box->text())) {
        // The file would keep "?" for it, and the password could never be typed back.
        const int cursor = std::max(0, box->cursorPosition() - int(box->text().size() - lastAccepted.size()));
        box->setText(lastAccepted);
        box->setCursorPosition(std::min(cursor, int(lastAccepted.size())));
        MsgBox(QStringLiteral("A password cannot hold the character \"%1\".").arg(*refused),
               MsgBoxStyle::Exclamation);
        return false;
    }
    lastAccepted = box->text();
    return true;
}

void NVMainsettings::EnterPassWord_Change()
{
    if (m_filling || !takePassword(EnterPassWord, m_filePassword))
        return;
    writeSettings([&](AccountFileSettings& s) { return WriteText(s.FilePassword, m_filePassword); });
}

void NVMainsettings::AdminPass_Change()
{
    if (m_filling || !takePassword(AdminPass, m_adminPassword))
        return;
    writeSettings([&](AccountFileSettings& s) { return WriteText(s.AdminPassword, m_adminPassword); });
}

void NVMainsettings::Aincress_Click()
{
    // In help mode the box explains itself and still acts.
    WriteHelpTopicInHelpMode(Aincress->text(), QStringLiteral("Generates a 'Go to' tracking number... "));
    const auto autoIncrement = std::int16_t(Aincress->isChecked() ? 1 : 0);
    writeSettings([&](AccountFileSettings& s) { return Write(s.AutoIncrementId, autoIncrement); });
}

void NVMainsettings::DateStyle_Click()
{
    const int style = DateStyle->currentIndex();
    if (style < 0 || style == m_session.book().Settings.DateStyleIndex)
        return;
    // A date typed in the main window was written in the old style when the
    // focus came here. The main window shows its entry again, so that its date
    // field holds the date in the new style and leaving it rewrites nothing.
    m_session.changeSettings()->Settings.DateStyleIndex = std::int16_t(style);
    if (MainWindowLink* main = MainWindow())
        main->showJournalLine(main->shownJournalLine());
}

void NVMainsettings::DecimalPlacing_Click(int family, int Index)
{
    writeSettings([&](AccountFileSettings& s) { return Write(decimals(s, family), std::int16_t(Index)); });
}

void NVMainsettings::OKu_Click()
{
    UnloadWindow(this);
}

void NVMainsettings::HelpContents_Click()
{
    if (HelpModeOn()) {
        HelpContents->setChecked(false);
        HC::Unload();
        SetHelpMode(false);
        return;
    }
    HC::Unload();
    HelpContents->setChecked(true);
    SetHelpMode(true);
    HC::Instance()->ShowFor(this);
}
