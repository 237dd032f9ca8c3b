/*
 * Asks for a password through one kept modal prompt and reports whether the typed text matched.
 * Ask hands over the expected text, runs the prompt and reads the outcome from the session's
 * EnteredPassword, which Text1_Change fills only on an exact match. Character keys pass through
 * eventFilter to a key counter before the box sees them, and reaching the limit closes the prompt.
 */
#include "shell/Passit.h"
#include "shell/CommandGuard.h"

#include "shell/BandBackground.h"
#include "shell/OpenWindows.h"
#include "shell/PassitKeyLimit.h"
#include "core/BookSession.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"
#include "platform/WindowFrames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

PassitKeyLimit& session()
{
    // The count lives outside the window, so unloading the prompt or asking for another book
    // session does not start it again.
    static PassitKeyLimit limit;
    return limit;
}

// The keys that type a character, as the box's key-press handler sees them:
// printable and control characters, Backspace and Enter.
bool typesCharacter(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        // Keys without text, such as the arrows or Shift alone, are not counted.
        return !key->text().isEmpty();
    }
}

} // namespace

Passit::Passit(BookSession& session)
    : QDialog(nullptr, FixedDialogFrame()), m_session(session)
{
    KeepFixedDialogFrame(this);
    QFont design(QStringLiteral("Arial"));
    design.setPointSizeF(8.25);
    design.setBold(true);
    setFont(design);
    setFixedSize(TwipsToPixels(3300), TwipsToPixels(1125));

    Label1 = new QLabel(QStringLiteral("Password Required"), this);
    QRect labelPlace(TwipsToPixels(810), TwipsToPixels(120), TwipsToPixels(1635), TwipsToPixels(210));
    // A stand-in for the design font may be wider: the label grows about
    // its centre rather than cut its text.
    const int textWidth = Label1->fontMetrics().horizontalAdvance(Label1->text()) + 4;
    // The shortfall is halved upwards so that the label is never narrower than its text: for a
    // place 109 wide and a text of 120, each side moves out by (11 + 1) / 2 = 6, which gives 121.
    if (textWidth > labelPlace.width())
        labelPlace.adjust(-(textWidth - labelPlace.width() + 1) / 2, 0, (textWidth - labelPlace.width() + 1) / 2, 0);
    Label1->setGeometry(labelPlace);
    Label1->setAlignment(Qt::AlignCenter);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(TwipsToPixels(360), TwipsToPixels(360), TwipsToPixels(2655), TwipsToPixels(285));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(80);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    Command1 = new QPushButton(this);
    Command1->setGeometry(TwipsToPixels(945), TwipsToPixels(720), TwipsToPixels(1455), TwipsToPixels(315));
    // An auto-default button would be clicked by Enter in the text box, and that would dismiss the
    // prompt.
    Command1->setAutoDefault(false);
    ConnectCommand(Command1, this, [this] { Command1_Click(); });

    Form_Load();
}

void Passit::Form_Load()
{
    PaintBandBackground(this, m_session.state().GradientColours);
    setWindowTitle(LoadResString(StringId::PasswordRequired));
    WidenForTitle(this);
    Command1->setText(LoadResString(StringId::Exit));
    const QString fontName = m_session.book().Settings.AppFontName;
    // With no font name in the book's settings the box keeps the dialog's design font.
    if (!fontName.isEmpty()) {
        QFont font = Text1->font();
        font.setFamily(fontName);
        Text1->setFont(font);
    }
    Text1->setFocus();
}

// Runs at every show, since the kept prompt may still hold text from its last request.
void Passit::Form_Activate()
{
    Text1->clear();
    Text1->setFocus();
}

void Passit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void Passit::SetExpectedPassword(const QString& expected)
{
    m_expected = expected;
    Text1->clear();
}

void Passit::Text1_Change()
{
    // Runs after each edit, so a match needs no Enter. The empty check matters because clearing
    // the box also comes here and would otherwise match an empty expected password.
    if (m_expected.isEmpty() || Text1->text() != m_expected)
        return;
    // Must be stored before accept ends the modal run, because Ask compares this value and not the
    // dialog's result.
    m_session.state().EnteredPassword = m_expected;
    session().passwordAccepted();
    accept();
}

bool Passit::Text1_KeyPress()
{
    if (session().countKey())
        return true;
    MsgBox(LockedMessage(), MsgBoxStyle::OKOnly | MsgBoxStyle::Critical, AppTitle());
    reject();
    return false;
}

void Passit::Command1_Click()
{
    reject();
}

bool Passit::eventFilter(QObject* watched, QEvent* event)
{
    // The key is counted before the box takes it: the 499th still gets through, while the 500th is
    // swallowed even if it would complete the password.
    if (watched == Text1 && event->type() == QEvent::KeyPress && typesCharacter(static_cast<QKeyEvent*>(event))) {
        if (!Text1_KeyPress())
            return true; // the key that reached the limit never reaches the box
    }
    return QDialog::eventFilter(watched, event);
}

bool Passit::Ask(BookSession& bookSession, const QString& expected, QWidget* owner)
{
    SharedState& shared = bookSession.state();
    // A value left from earlier must not count as an answer when the prompt is dismissed.
    shared.EnteredPassword.clear();
    if (session().locked()) {
        MsgBox(LockedMessage(), MsgBoxStyle::OKOnly | MsgBoxStyle::Critical, AppTitle());
        return false;
    }
    // The one prompt hides when it is answered or closed and is shown again
    // for the next request, over that request's owner.
    const Passit* kept = SingleWindows().loaded<Passit>();
    // The prompt keeps a reference to the session it was built with, so one built for another
    // session cannot be reused.
    if (kept && &kept->m_session != &bookSession)
        SingleWindows().unload<Passit>();
    // The pointer clears itself if the prompt is destroyed while it runs modally, for instance
    // along with its owner; hence the check after ShowModal.
    QPointer<Passit> prompt = SingleWindows().instance<Passit>(bookSession, WindowRegistry::Closing::Hides);
    QWidget* parent = owner ? owner : QApplication::activeWindow();
    if (prompt->parentWidget() != parent)
        prompt->setParent(parent, prompt->windowFlags());
    prompt->SetExpectedPassword(expected);
    ShowModal(prompt);
    if (prompt) {
        prompt->hide();
        // The hidden prompt keeps neither the expected password nor the typed text between
        // requests.
        prompt->SetExpectedPassword(QString());
    }
    // Read from the session, so the answer holds even when the prompt is gone.
    const bool passed = !expected.isEmpty() && shared.EnteredPassword == expected;
    shared.EnteredPassword.clear();
    return passed;
}

bool Passit::Locked()
{
    return session().locked();
}

int Passit::KeyCount()
{
    return session().PromptKeyCount();
}

void Passit::ResetSession()
{
    session() = PassitKeyLimit();
}

QString Passit::LockedMessage()
{
    return QStringLiteral("Hacking Protection Activated: too many keys were typed into the password prompt. "
                          "Passwords are refused until the program is started again.");
}
