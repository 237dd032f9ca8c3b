/*
 * Scripts a person's answer to the modal password prompt. The text overload builds a callback for
 * the other one, which waits in MessageSeam for the next modal window; typing then comes down to
 * single key events sent to the prompt's box. The answer is queued, so it has to be set up before
 * the code that opens the prompt.
 */
#include "support/PasswordPrompt.h"

#include "shell/Passit.h"
#include "core/Tmain.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

void AnswerPasswordPrompt(std::function<void(Passit&)> user)
{
    MessageSeam::answerNextModal([user = std::move(user)](QWidget* window) {
        auto* prompt = qobject_cast<Passit*>(window);
        EXPECT_NE(prompt, nullptr) << "the password prompt was expected";
        // EXPECT_NE records the failure and goes on, so this return keeps a null prompt from being
        // used.
        if (!prompt)
            return 0;
        prompt->show();
        user(*prompt);
        return 0;
    });
}

void AnswerPasswordPrompt(const QString& typed, PromptSeen* seen)
{
    AnswerPasswordPrompt([typed, seen](Passit& prompt) {
        if (seen)
            seen->enteredWhileOpen = ProgramSession().state().EnteredPassword;
        TypeIntoPrompt(prompt, typed);
        if (seen) {
            seen->visibleAfterTyping = prompt.isVisible();
            seen->boxText = prompt.Text1->text();
        }
        if (prompt.isVisible())
            prompt.Command1->click();
    });
}

void TypeIntoPrompt(Passit& prompt, const QString& text)
{
    for (const QChar c : text) {
        if (!prompt.isVisible())
            return;
        // For a letter the upper-case code is Qt's key code ('a' gives 0x41, Qt::Key_A); the text
        // keeps the typed case.
        PressPromptKey(prompt, c.toUpper().unicode(), QString(c));
    }
}

void PressPromptKey(Passit& prompt, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(prompt.Text1, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(prompt.Text1, &release);
}
