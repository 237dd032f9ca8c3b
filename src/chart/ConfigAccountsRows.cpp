// The chart editor's rows: the redraw from the scroll position, the
// selection, the boxes that write into the chart, the keys that move from
// row to row and the look of the type boxes. A box writes only when the user
// changed its text, so a redraw, a selection or a scroll changes nothing.

#include "chart/ConfigAccounts.h"
#include "shell/CommandGuard.h"

#include "chart/ChartSurface.h"
#include "controls/AmountBoxMark.h"
#include "controls/EventHook.h"
#include "core/StoredNames.h"
#include "controls/FieldEvents.h"
#include "controls/FieldKeys.h"
#include "controls/User_Button.h"
#include "core/EntryFieldNumbers.h"
#include "shell/HelpMode.h"
#include "core/BookSession.h"
#include "ledger/ChartText.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

constexpr std::uint32_t Orange = 0x80FF;
constexpr std::uint32_t Grey = 0xA0A0A0;
constexpr std::int16_t EnterKey = 13;

void SetTextColour(QLineEdit* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

// The notes boxes keep line breaks as CR LF in the book.
QString BookLines(const QString& shown)
{
    QString text = shown;
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString ShownLines(const QString& stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

void ConfigAccounts::connectControls()
{
    connect(ScrollAcc, &QScrollBar::valueChanged, this, [this] { ScrollAcc_Change(); });
    for (int k = 0; k < Rows; ++k) {
        QLineEdit* name = RenameAccount[std::size_t(k)];
        QLineEdit* folio = Folio[std::size_t(k)];
        connect(name, &QLineEdit::textEdited, this, [this, k] { RenameAccount_Change(k); });
        connect(folio, &QLineEdit::textEdited, this, [this, k] { Folio_Change(k); });
        MarkUnreadableFolios(folio, m_session);
        HookFieldEvents(name, {.keyDown = [this, k](std::int16_t& code, std::int16_t) { Row_KeyDown(false, k, code); },
                               .keyUp = [this, k](std::int16_t&, std::int16_t) { Row_KeyUp(false, k); },
                               .gotFocus = [this, k] { RenameAccount_GotFocus(k); },
                               .lostFocus = [this] { Row_LostFocus(); },
                               .click = [this] { RenameAccount_Click(); }});
        HookFieldEvents(folio, {.keyDown = [this, k](std::int16_t& code, std::int16_t) { Row_KeyDown(true, k, code); },
                                .keyPress = [this](std::int16_t& ascii) { Folio_KeyPress(ascii); },
                                .keyUp = [this, k](std::int16_t&, std::int16_t) { Row_KeyUp(true, k); },
                                .gotFocus = [this, k] { RenameAccount_GotFocus(k); },
                                .lostFocus = [this] { Row_LostFocus(); },
                                .click = [this] { Folio_Click(); }});
    }
    connectTypeChoices();
    connect(ANote, &QPlainTextEdit::textChanged, this, &ConfigAccounts::ANote_Change);
    connect(ANote2, &QPlainTextEdit::textChanged, this, &ConfigAccounts::ANote2_Change);
    EventHook::Install(ANote->viewport(), QEvent::MouseButtonPress, [this] { ANote_MouseDown(); });
    EventHook::Install(ANote2->viewport(), QEvent::MouseButtonPress, [this] { ANote2_MouseDown(); });
    EventHook::Install(ANote->viewport(), QEvent::MouseButtonRelease, [this] { ANote_Click(); });
    ConnectCommand(Dsh, this, &ConfigAccounts::Dsh_Click);

    ConnectCommand(Delete_Account, this, &ConfigAccounts::Delete_Account_Click);
    ConnectCommand(Insert_Account, this, &ConfigAccounts::Insert_Account_Click);
    ConnectCommand(PrintAccounts, this, &ConfigAccounts::PrintAccounts_Click);
    ConnectCommand(Copy_All, this, &ConfigAccounts::Copy_All_Click);
    ConnectCommand(GChatA, this, &ConfigAccounts::GChatA_Click);
    // A checkable item turns its mark over before it reports the click; the
    // command acts by the mark as it was and sets it itself.
    ConnectCommand(HelpSelect, this, [this](bool checked) {
        HelpSelect->setChecked(!checked);
        HelpSelect_Click();
    });
    // The mark shows the program's help mode, however it was last switched.
    connect(HelpConfig, &QMenu::aboutToShow, this, [this] { HelpSelect->setChecked(HelpModeOn()); });
}

void ConfigAccounts::ScrollAcc_Change()
{
    // A red folio box keeps its text: the rows stay where they are.
    if (m_refusingScroll || FirstMarkedBox(Shapes)) {
        {
            const QSignalBlocker quiet(ScrollAcc);
            ScrollAcc->setValue(m_rowsTop);
        }
        if (!m_refusingScroll) {
            const QScopedValueRollback<bool> refusing(m_refusingScroll, true);
            markedFoliosPass(MendFolioFirst());
        }
        return;
    }
    const int v = ScrollAcc->value();
    if (v < 0)
        return;
    m_rowsTop = v;
    const Book& book = m_session.book();
    Frame2->setTitle(LoadResString(StringId::Accounts) + QStringLiteral(" %1 To %2 :").arg(v + 1).arg(v + Rows));
    const QChar decimal = CurrentNumberChars(m_session.state()).decimal;
    const bool dash = book.Settings.FolioDash == -1;
    for (int k = 0; k < Rows; ++k) {
        const auto slot = std::size_t(v + k);
        QLineEdit* name = RenameAccount[std::size_t(k)];
        QLineEdit* folio = Folio[std::size_t(k)];
        name->setText(book.AccName[slot]);
        folio->setText(ChartFolioText(book.AccFolio[slot], decimal, dash));
        SetFaceBold(name, false);
        SetFaceBold(folio, false);
        const QColor colour = v + k == FlaggedAccount ? QColor(Qt::red) : QColor(Qt::black);
        SetTextColour(name, colour);
        SetTextColour(folio, colour);
    }
    SelectedAccountIndex = SelectedRow + v;
    showSelectedType();
    showSelectedNotes();
}

void ConfigAccounts::RenameAccount_GotFocus(int Index)
{
    SelectedAccountIndex = slotOfRow(Index);
    if (Index != SelectedRow) {
        SelectedRow = Index;
        for (int k = 0; k < Rows; ++k) {
            Shapes->BSP[std::size_t(k)].border = 0;
            SetFaceBold(RenameAccount[std::size_t(k)], false);
            SetFaceBold(Folio[std::size_t(k)], false);
        }
        SetFaceBold(RenameAccount[std::size_t(Index)], true);
        SetFaceBold(Folio[std::size_t(Index)], true);
        Shapes->BSP[std::size_t(Index)].border = Orange;
        Shapes->frontMarker = Index;
        placeTypeStopAfterRow(Index);
    }
    showSelectedType();
    showSelectedNotes();
    Delete_Account->setEnabled(true);
    Insert_Account->setEnabled(true);
}

void ConfigAccounts::showSelectedType()
{
    for (int k = 0; k < Types; ++k) {
        Shapes->Asset_Border[std::size_t(k)].border = Grey;
        SetFaceBold(CurrentAsset[std::size_t(k)], false);
    }
    const int type = selectedType();
    const QRect marker = Shapes->BSP[std::size_t(SelectedRow)].rect;
    const QRect border = Shapes->Asset_Border[std::size_t(type)].rect;
    Shapes->Follow_Line = QLine(marker.right() + 1, marker.center().y(), border.left(), border.center().y());
    Shapes->Asset_Border[std::size_t(type)].border = Orange;
    SetFaceBold(CurrentAsset[std::size_t(type)], true);
    Shapes->update();
}

void ConfigAccounts::showSelectedNotes()
{
    const Book& book = m_session.book();
    const auto slot = std::size_t(SelectedAccountIndex);
    m_showingNotes = true;
    if (ANote->toPlainText() != ShownLines(book.AccDetails[slot]))
        ANote->setPlainText(ShownLines(book.AccDetails[slot]));
    if (ANote2->toPlainText() != ShownLines(book.AccAddress[slot]))
        ANote2->setPlainText(ShownLines(book.AccAddress[slot]));
    m_showingNotes = false;
}

void ConfigAccounts::RenameAccount_Change(int Index)
{
    m_session.changeChart()->AccName[std::size_t(slotOfRow(Index))] =
        AccountNameFrom(RenameAccount[std::size_t(Index)]->text());
}

void ConfigAccounts::Folio_Change(int Index)
{
    // Read as the main window's folio boxes read: a text that is no folio
    // shows red and the account keeps its folio.
    const std::optional<Currency> folio =
        ReadFolioBox(Folio[std::size_t(Index)]->text(), CurrentNumberChars(m_session.state()).decimal);
    if (folio)
        m_session.changeChart()->AccFolio[std::size_t(slotOfRow(Index))] = *folio;
}

void ConfigAccounts::ANote_Change()
{
    if (m_showingNotes)
        return;
    m_session.changeChart()->AccDetails[std::size_t(SelectedAccountIndex)] = BookLines(ANote->toPlainText());
}

void ConfigAccounts::ANote2_Change()
{
    if (m_showingNotes)
        return;
    m_session.changeChart()->AccAddress[std::size_t(SelectedAccountIndex)] = BookLines(ANote2->toPlainText());
}

void ConfigAccounts::Folio_KeyPress(std::int16_t& KeyAscii)
{
    // The keys of the main window's folio boxes, the system's decimal character included.
    if (!FolioKeyPasses(KeyAscii, CurrentNumberChars(m_session.state()).decimal))
        KeyAscii = 0;
}

void ConfigAccounts::Row_KeyDown(bool folio, int Index, std::int16_t& KeyCode)
{
    if (KeyCode == EnterKey && Index < Rows - 1) {
        (folio ? Folio : RenameAccount)[std::size_t(Index + 1)]->setFocus(Qt::OtherFocusReason);
        // The key's release reaches the next row: it must not move once more
        // by an arrow pressed before.
        LastArrowKey = 0;
        KeyCode = 0;
        return;
    }
    if (KeyCode == FieldKey::Up || KeyCode == FieldKey::Down) {
        LastArrowKey = KeyCode;
        KeyCode = 0;
        return;
    }
    LastArrowKey = 0;
}

void ConfigAccounts::Row_KeyUp(bool folio, int Index)
{
    auto& boxes = folio ? Folio : RenameAccount;
    const int caret = boxes[std::size_t(Index)]->cursorPosition();
    auto moveTo = [&](int row) {
        QLineEdit* box = boxes[std::size_t(row)];
        box->setFocus(Qt::OtherFocusReason);
        box->setCursorPosition(caret);
    };
    const int v = ScrollAcc->value();
    if (LastArrowKey == FieldKey::Up) {
        if (Index > 0) {
            moveTo(Index - 1);
        } else if (v >= 1) {
            scrollTo(v - 1);
            RenameAccount_GotFocus(0);
        }
    } else if (LastArrowKey == FieldKey::Down) {
        if (Index < Rows - 1) {
            moveTo(Index + 1);
        } else if (v < m_session.book().AccountTop - (Rows - 1)) {
            scrollTo(v + 1);
            RenameAccount_GotFocus(Rows - 1);
        }
    }
}

void ConfigAccounts::Row_LostFocus()
{
    // The menu bar takes the focus while its menus are opened by keyboard
    // (Alt+A, F10) and gives it back to the row when they close; meanwhile
    // the commands act on that row, as when the mouse opens a menu.
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        return;
    Delete_Account->setEnabled(false);
    Insert_Account->setEnabled(false);
}

void ConfigAccounts::CurrentAsset_MouseMove(int Index)
{
    for (int k = 0; k < Types; ++k)
        SetFaceBold(CurrentAsset[std::size_t(k)], k == Index);
}

void ConfigAccounts::ANote_MouseDown()
{
    ANote->raise();
}

void ConfigAccounts::ANote2_MouseDown()
{
    ANote2->raise();
}
