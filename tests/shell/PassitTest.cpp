/*
 * Tests the password prompt, which compares the whole box with the expected text as keys arrive
 * and closes itself on a match. Passit::Ask blocks until the prompt is answered, so a test
 * registers what will be typed before it calls Ask and reads the result afterwards. The key count,
 * the lock, the recorded messages and EnteredPassword outlive one request, so the fixture resets
 * them before and after each test. Keys add up over several prompts until the 500th locks the
 * session; a correct password before that sets the count back to 0.
 */
#include "shell/Passit.h"
#include "shell/OpenWindows.h"
#include "shell/PassitKeyLimit.h"
#include "core/Tmain.h"
#include "platform/Messages.h"
#include "platform/WindowFrames.h"
#include "support/PasswordPrompt.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types `count` wrong keys into one prompt and leaves it with Exit.
void wrongKeysInOnePrompt(int count, const QString& expected = QStringLiteral("abc"))
{
    // The box takes 80 characters, yet all 300 keys of a long run count, since the limit is on key
    // presses and not on what the box holds. No run of x equals the default abc, so the request
    // ends in a refusal.
    AnswerPasswordPrompt(QString(count, QLatin1Char('x')));
    EXPECT_FALSE(Passit::Ask(ProgramSession(), expected));
}

class PassitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Passit::ResetSession();
        MessageSeam::clear();
        ProgramSession().state().EnteredPassword.clear();
    }
    void TearDown() override
    {
        Passit::ResetSession();
        MessageSeam::clear();
        ProgramSession().state().EnteredPassword.clear();
        // Ask only hides the prompt, so it has to be unloaded here to keep the next test from
        // getting the same window.
        SingleWindows().unload<Passit>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(PassitTest, OnlyTheExpectedPasswordPasses)
{
    // The box is compared as a whole: for xabc it holds x, xa, xab and xabc in turn, and none of
    // them equals abc. closesItself agrees with passes in every row, because a match is what
    // closes the prompt without Exit.
    const struct {
        const char* expected;
        const char* typed;
        bool passes;
        bool closesItself;
    } cases[] = {
        {"abc", "abc", true, true},
        {"abc", "ABC", false, false},    // case matters
        {"abc", "abC", false, false},
        {"abc", "ab", false, false},
        {"abc", "xabc", false, false},   // "abc" never stands alone in the box
        {"abcdef", "abcdef", true, true}, // a longer password is not cut short by a shorter one
        {"secret", "open", false, false}, // another password of the book is no answer
        {"", "", false, false},           // no password set: nothing matches
        {"", "anything", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " / " + c.typed);
        PromptSeen seen;
        AnswerPasswordPrompt(QString::fromLatin1(c.typed), &seen);
        EXPECT_EQ(Passit::Ask(ProgramSession(), QString::fromLatin1(c.expected)), c.passes);
        EXPECT_EQ(!seen.visibleAfterTyping, c.closesItself);
        EXPECT_TRUE(ProgramSession().state().EnteredPassword.isEmpty()) << "cleared after the comparison";
    }
}

TEST_F(PassitTest, ThePromptClosesAsSoonAsThePasswordIsComplete)
{
    PromptSeen seen;
    // Six keys are offered and the prompt goes at the third, so d, e and f do not reach the box.
    AnswerPasswordPrompt(QStringLiteral("abcdef"), &seen);
    EXPECT_TRUE(Passit::Ask(ProgramSession(), QStringLiteral("abc")));
    EXPECT_FALSE(seen.visibleAfterTyping);
    EXPECT_EQ(seen.boxText, QStringLiteral("abc")) << "it closed on the third key";
}

TEST_F(PassitTest, EnteredPasswordIsClearedBeforeThePromptAndAfterTheComparison)
{
    ProgramSession().state().EnteredPassword = QStringLiteral("abc"); // left over from an earlier prompt
    PromptSeen seen;
    // Nothing is typed, so only the leftover abc could let this request pass.
    AnswerPasswordPrompt(QString(), &seen);
    EXPECT_FALSE(Passit::Ask(ProgramSession(), QStringLiteral("abc"))) << "a leftover password is no answer";
    EXPECT_TRUE(seen.enteredWhileOpen.isEmpty());
    EXPECT_TRUE(ProgramSession().state().EnteredPassword.isEmpty());
}

TEST_F(PassitTest, ExitTheCloseBoxAndEscapeRefuse)
{
    using Leave = std::function<void(Passit&)>;
    const Leave leaves[] = {
        [](Passit& p) { p.Command1->click(); },
        [](Passit& p) { p.close(); },
        [](Passit& p) { PressPromptKey(p, Qt::Key_Escape, QStringLiteral("\x1b")); },
    };
    for (const Leave& leave : leaves) {
        bool closed = false;
        AnswerPasswordPrompt([&](Passit& prompt) {
            // An incomplete password keeps the prompt open, so that only the way of leaving can
            // close it.
            TypeIntoPrompt(prompt, QStringLiteral("ab"));
            leave(prompt);
            // Read inside the callback, because Ask hides the prompt before it returns and a later
            // check would hold however the prompt was left.
            closed = !prompt.isVisible();
        });
        EXPECT_FALSE(Passit::Ask(ProgramSession(), QStringLiteral("abc")));
        EXPECT_TRUE(closed);
        EXPECT_TRUE(ProgramSession().state().EnteredPassword.isEmpty());
    }
}

TEST_F(PassitTest, ShowsItsCaptionsAndHidesWhatIsTyped)
{
    MessageSeam::answerNextModal([](QWidget* window) {
        // The cast is unchecked: the next modal window has to be the prompt.
        auto* prompt = static_cast<Passit*>(window);
        EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Password Required"));
        EXPECT_EQ(prompt->Label1->text(), QStringLiteral("Password Required"));
        EXPECT_EQ(prompt->Command1->text(), QStringLiteral("Exit"));
        EXPECT_EQ(prompt->Text1->echoMode(), QLineEdit::Password);
        EXPECT_EQ(prompt->Text1->maxLength(), 80);
        EXPECT_TRUE(prompt->Text1->text().isEmpty());
        EXPECT_EQ(prompt->parentWidget(), nullptr) << "no window was active";
        // A fixed dialog frame, wide enough for its title, its controls centred.
        EXPECT_EQ(prompt->windowFlags(), FixedDialogFrame());
        EXPECT_GE(prompt->width(), TitleFittingWidth(prompt->windowTitle()));
        EXPECT_EQ(prompt->minimumSize(), prompt->maximumSize());
        // Two pixels of slack cover the rounding when both centres are halved to whole pixels.
        EXPECT_NEAR(prompt->Text1->geometry().center().x(), prompt->width() / 2, 2);
        return 0;
    });
    Passit::Ask(ProgramSession(), QStringLiteral("abc"));
    // Shows that the callback ran; without this the expectations inside it could be skipped
    // unnoticed.
    EXPECT_EQ(MessageSeam::modalsShown(), 1);
}

TEST_F(PassitTest, TheKeyLimitRefusesForTheRestOfTheSessionWithoutEndingTheProgram)
{
    // The count runs on over prompts left with Exit: 499 keys are allowed.
    wrongKeysInOnePrompt(300);
    wrongKeysInOnePrompt(199);
    EXPECT_EQ(Passit::KeyCount(), 499);
    EXPECT_FALSE(Passit::Locked());
    EXPECT_TRUE(MessageSeam::shown().isEmpty());

    // The 500th key, even the one that would complete the password, is refused.
    PromptSeen seen;
    AnswerPasswordPrompt(QStringLiteral("a"), &seen);
    EXPECT_FALSE(Passit::Ask(ProgramSession(), QStringLiteral("a")));
    EXPECT_FALSE(seen.visibleAfterTyping) << "the prompt closes at the limit";
    EXPECT_TRUE(seen.boxText.isEmpty()) << "the key never reaches the box";
    EXPECT_TRUE(Passit::Locked());
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(QStringLiteral("Hacking Protection Activated")));
    EXPECT_EQ(MessageSeam::shown()[0].title, AppTitle());

    // Every later request is refused at once, with the same message.
    const int modals = MessageSeam::modalsShown();
    EXPECT_FALSE(Passit::Ask(ProgramSession(), QStringLiteral("a")));
    EXPECT_EQ(MessageSeam::modalsShown(), modals) << "no prompt is shown any more";
    EXPECT_EQ(MessageSeam::shown().size(), 2);
    EXPECT_TRUE(ProgramSession().state().EnteredPassword.isEmpty());
}

TEST_F(PassitTest, ACorrectPasswordStartsTheCountAfresh)
{
    wrongKeysInOnePrompt(400);
    AnswerPasswordPrompt(QStringLiteral("abc"));
    EXPECT_TRUE(Passit::Ask(ProgramSession(), QStringLiteral("abc")));
    EXPECT_EQ(Passit::KeyCount(), 0);

    // Had the 403 earlier keys stayed in the count, the 97th key of this run would have locked the
    // session (403 + 97 = 500).
    wrongKeysInOnePrompt(499);
    EXPECT_FALSE(Passit::Locked()) << "403 keys before the correct password no longer count";
    wrongKeysInOnePrompt(1);
    EXPECT_TRUE(Passit::Locked());
}

TEST_F(PassitTest, BackspaceAndEnterCountAsKeys)
{
    AnswerPasswordPrompt([](Passit& prompt) {
        TypeIntoPrompt(prompt, QStringLiteral("ab"));
        PressPromptKey(prompt, Qt::Key_Backspace, QStringLiteral("\b"));
        PressPromptKey(prompt, Qt::Key_Return, QStringLiteral("\r"));
        PressPromptKey(prompt, Qt::Key_Shift); // no character
        EXPECT_EQ(prompt.Text1->text(), QStringLiteral("a"));
        EXPECT_TRUE(prompt.isVisible()) << "Enter does not press Exit";
        prompt.Command1->click();
    });
    Passit::Ask(ProgramSession(), QStringLiteral("abc"));
    // Two letters, Backspace and Enter make 4; Shift brings no character and is left out.
    EXPECT_EQ(Passit::KeyCount(), 4);
}

TEST_F(PassitTest, OnePromptHidesBetweenRequestsAndShowsOverEachRequestsOwner)
{
    QWidget first;
    QWidget second;
    Passit* used = nullptr;
    AnswerPasswordPrompt([&](Passit& prompt) {
        used = &prompt;
        EXPECT_EQ(prompt.parentWidget(), &first);
        // The password is incomplete and nothing closes the prompt, so refusing and hiding it is
        // left to Ask.
        TypeIntoPrompt(prompt, QStringLiteral("ab"));
    });
    EXPECT_FALSE(Passit::Ask(ProgramSession(), QStringLiteral("abc"), &first));
    ASSERT_NE(used, nullptr);
    EXPECT_FALSE(used->isVisible()) << "hidden once answered, even when left open";

    AnswerPasswordPrompt([&](Passit& prompt) {
        EXPECT_EQ(&prompt, used) << "the same prompt, kept loaded";
        EXPECT_EQ(prompt.parentWidget(), &second);
        EXPECT_TRUE(prompt.Text1->text().isEmpty()) << "what was typed before is gone";
        TypeIntoPrompt(prompt, QStringLiteral("abc"));
    });
    EXPECT_TRUE(Passit::Ask(ProgramSession(), QStringLiteral("abc"), &second));
}

TEST(PassitKeyLimit, LocksAtExactly500AndStaysLocked)
{
    PassitKeyLimit limit;
    // Keys 1 to 499 are accepted; the call after the loop is number 500.
    for (int i = 1; i < PassitKeyLimit::Limit; ++i)
        ASSERT_TRUE(limit.countKey()) << "key " << i;
    EXPECT_FALSE(limit.countKey());
    EXPECT_TRUE(limit.locked());
    limit.passwordAccepted();
    EXPECT_TRUE(limit.locked()) << "no password unlocks the session";
    EXPECT_FALSE(limit.countKey());
}

TEST_F(PassitTest, OutsideTestModeThePromptRunsItsOwnModalLoopUntilThePasswordIsTyped)
{
    // With test mode off Ask runs a real event loop, so the typing has to come from a timer set
    // before the call.
    MessageSeam::setTestMode(false);
    QTimer safety; // a prompt that failed to close itself would wait for ever
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Started before Ask, since nothing after that call runs until the prompt closes.
    safety.start(5000);
    // A zero timer fires once the prompt's loop takes events, when the prompt is already the
    // active modal window.
    QTimer::singleShot(0, [] {
        auto* prompt = qobject_cast<Passit*>(QApplication::activeModalWidget());
        // A failure leaves only this lambda; whatever modal window is open then stays until the
        // safety timer closes it.
        ASSERT_NE(prompt, nullptr);
        TypeIntoPrompt(*prompt, QStringLiteral("key"));
    });
    const bool passed = Passit::Ask(ProgramSession(), QStringLiteral("key"));
    // Put back before the checks, as the other tests rely on scripted answers.
    MessageSeam::setTestMode(true);
    EXPECT_TRUE(passed);
    EXPECT_TRUE(ProgramSession().state().EnteredPassword.isEmpty());
}
