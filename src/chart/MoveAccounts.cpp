/*
 * Lets the user choose two accounts of the book and rebooks the entries of the first to the
 * second. The constructor builds the widgets, hooks the key presses and ends in Form_Load, which
 * fills both boxes with the same names and folios. On the button, Command1_Click hands the folio
 * and text of both boxes to PlanMove, and the plan's kind decides whether nothing happens, a
 * refusal is shown or the user is asked. The book's entries are opened for changing only after a
 * Yes.
 */
#include "chart/MoveAccounts.h"
#include "shell/CommandGuard.h"

#include "controls/ButtonKeys.h"

#include "controls/FieldEvents.h"
#include "controls/MenuShortcuts.h"
#include "platform/Twips.h"
#include "platform/WindowFrames.h"
#include "shell/AccountBoxFolios.h"
#include "shell/ComboAutoComplete.h"
#include "core/EntryFieldNumbers.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "ledger/MoveAccount.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

MoveAccounts::MoveAccounts(BookSession& session) : m_session(session)
{
    // A small fixed dialog: no minimise or maximise button, no resizing.
    setWindowFlags(FixedDialogFrame());
    KeepFixedDialogFrame(this);
    CloseOnEscape(this);
    setFixedSize(TwipsToPixels(5040), TwipsToPixels(2295));
    // The labels sit at 180 and 990 twips, each 285 above its box at 465 and 1275. A change to the
    // step of 810 must move the boxes too.
    for (int i = 0; i < 2; ++i) {
        Label1[std::size_t(i)] = new QLabel(this);
        Label1[std::size_t(i)]->setGeometry(TwipsRect(180, 180 + i * 810, 3000, 270));
    }
    auto nameBox = [this](int top, const QString& toolTip) {
        auto* box = new QComboBox(this);
        box->setEditable(true);
        // Typed text does not become a list item, so the rows keep matching the folios set in
        // Form_Load.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setGeometry(TwipsRect(180, top, 4680, 330));
        box->setToolTip(toolTip);
        return box;
    };
    A1 = nameBox(465, QStringLiteral("Move Account Entries..."));
    A2 = nameBox(1275, QStringLiteral("To Account Entries..."));
    Command1 = new QPushButton(this);
    Command1->setGeometry(TwipsRect(3480, 1740, 1380, 375));
    Command1->setAutoDefault(false);

    HookFieldEvents(A1, {.keyPress = [this](std::int16_t& ascii) { A1_KeyPress(ascii); }});
    HookFieldEvents(A2, {.keyPress = [this](std::int16_t& ascii) { A2_KeyPress(ascii); }});
    ConnectCommand(Command1, this, &MoveAccounts::Command1_Click);
    SetMainButton(this, Command1); // Return in the account boxes moves
    // Comes last because it writes into the labels, boxes and button created above.
    Form_Load();
}

void MoveAccounts::Ask(BookSession& session)
{
    ShowModal(SingleWindows().instance<MoveAccounts>(session));
}

void MoveAccounts::Form_Load()
{
    Command1->setText(LoadResString(StringId::Move));
    setWindowTitle(LoadResString(StringId::MoveAccountToAccount));
    Label1[0]->setText(LoadResString(StringId::MoveAccountLabel));
    Label1[1]->setText(LoadResString(StringId::ToAccountLabel));
    const QString fontName = m_session.book().Settings.AppFontName;
    // An empty font name in the book leaves the controls in the font they already have.
    if (!fontName.isEmpty()) {
        for (QWidget* control : std::initializer_list<QWidget*>{Command1, Label1[0], Label1[1], A1, A2}) {
            QFont font = control->font();
            font.setFamily(fontName);
            control->setFont(font);
        }
    }
    // Every slot of the arrays, blank names included, in slot order.
    const QStringList names(m_session.book().AccName.begin(), m_session.book().AccName.end());
    // Taken in the same slot order as the names, so that row i of a box and folio i mean the same
    // account. Leaving out blank names in one list alone would shift every later pair.
    const std::vector<Currency> folios(m_session.book().AccFolio.begin(), m_session.book().AccFolio.end());
    for (QComboBox* box : {A1, A2}) {
        box->addItems(names);
        SetAccountBoxFolios(*box, folios);
    }
    // Filling an empty combo box selects its first item; the text is cleared so that the dialog
    // opens with no account named.
    A1->setEditText(QString());
    A2->setEditText(QString());
}

void MoveAccounts::A1_KeyPress(std::int16_t& KeyAscii)
{
    ComboAutoComplete(A1, KeyAscii);
}

void MoveAccounts::A2_KeyPress(std::int16_t& KeyAscii)
{
    ComboAutoComplete(A2, KeyAscii);
}

void MoveAccounts::Command1_Click()
{
    // The chosen items' accounts: of two accounts of one name, the one chosen.
    const Book& book = m_session.book();
    const MovePlan plan = PlanMove(book, AccountBoxFolio(*A1, book), A1->currentText(), AccountBoxFolio(*A2, book),
                                   A2->currentText(), CurrentNumberChars(m_session.state()).decimal);
    // This and a refusal return before close(), so the dialog stays open and the user can correct
    // the choice.
    if (plan.kind == MovePlan::Nothing)
        return;
    if (plan.kind == MovePlan::Refuse) {
        MsgBox(plan.message, MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation, MoveQuestionTitle());
        return;
    }
    // The move cannot be undone: No is the default answer.
    if (MsgBox(plan.message, MsgBoxStyle::YesNo | MsgBoxStyle::Question | MsgBoxStyle::DefaultButton2,
               MoveQuestionTitle())
        == vbYes)
        MoveAccountLines(*m_session.changeEntries(), plan.from, plan.to);
    // Reached after Yes and No alike: declining the move also ends the dialog.
    close();
}
