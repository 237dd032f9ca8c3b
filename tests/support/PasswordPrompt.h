#pragma once
// Answers the password prompt in tests as a user does, through the modal
// seam: the prompt shows, keys are typed into its box one by one (so the
// key limit counts them), and a prompt that did not hide itself is left
// with Exit.

#include <QString>
#include <functional>

class Passit;

// What a test saw of the prompt while answering it.
struct PromptSeen {
    bool visibleAfterTyping = true;
    QString boxText;          // the box's text after the typing
    QString enteredWhileOpen; // EnteredPassword while the prompt showed
};

// Queues the answer to the next modal window, which must be the prompt:
// shows it and lets `user` act on it. Returns 0, as the prompt answers.
void AnswerPasswordPrompt(std::function<void(Passit&)> user);

// Queues the answer to the next prompt: types `typed` and leaves with Exit
// when the prompt is still open; reports what it saw into `seen`, which
// must live until the prompt is answered.
void AnswerPasswordPrompt(const QString& typed, PromptSeen* seen = nullptr);

// Types each character into the prompt's box while the prompt shows: a
// hidden prompt takes no more keys.
void TypeIntoPrompt(Passit& prompt, const QString& text);

// One key press and release on the prompt's box, as the keyboard delivers it.
void PressPromptKey(Passit& prompt, int key, const QString& text = QString());
