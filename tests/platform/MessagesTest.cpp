/*
 * Checks message boxes and modal windows in two modes. In test mode nothing appears on screen:
 * MsgBox takes the next queued answer or else the first button, ShowModal runs the next queued
 * handler or else gives 0, and MessageSeam records the calls. With test mode off, both open a real
 * window and block until it is answered, so those tests queue a zero timer first, which acts from
 * inside the waiting call. The answers and records are shared by the whole process, so the fixture
 * clears them around each test.
 */
#include "platform/Messages.h"
#include "platform/WindowFrames.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>

namespace {

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override { MessageSeam::clear(); }
    void TearDown() override
    {
        // Several tests turn test mode off. Left off, the next test to call MsgBox would open a
        // real box and wait for a user.
        MessageSeam::setTestMode(true);
        MessageSeam::clear();
    }
};

} // namespace

TEST_F(MessagesTest, QueuedAnswersAreTakenInOrderThenTheFirstButton)
{
    MessageSeam::answerNext(vbNo);
    MessageSeam::answerNext(vbCancel);
    EXPECT_EQ(MsgBox(QStringLiteral("one"), MsgBoxStyle::YesNoCancel), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("two"), MsgBoxStyle::YesNoCancel), vbCancel);
    // Both queued answers are used up by now, so this call falls back to Yes, the first button of
    // the set.
    EXPECT_EQ(MsgBox(QStringLiteral("three"), MsgBoxStyle::YesNoCancel), vbYes);
}

TEST_F(MessagesTest, WithNoAnswerQueuedTheFirstButtonOfEachSetIsChosen)
{
    const struct {
        int style;
        int result;
    } cases[] = {
        {MsgBoxStyle::OKOnly, vbOK},
        {MsgBoxStyle::OKCancel, vbOK},
        {MsgBoxStyle::AbortRetryIgnore, vbAbort},
        {MsgBoxStyle::YesNoCancel, vbYes},
        {MsgBoxStyle::YesNo, vbYes},
        {MsgBoxStyle::RetryCancel, vbRetry},
        {MsgBoxStyle::YesNo | MsgBoxStyle::Question, vbYes},
        {MsgBoxStyle::RetryCancel | MsgBoxStyle::Critical, vbRetry},
        {MsgBoxStyle::Information, vbOK},
        // The first button, also where the second is the default.
        {MsgBoxStyle::YesNo | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2, vbYes},
        {MsgBoxStyle::YesNoCancel | MsgBoxStyle::DefaultButton2, vbYes},
        {MsgBoxStyle::OKCancel | MsgBoxStyle::DefaultButton2, vbOK},
        {MsgBoxStyle::OKOnly | MsgBoxStyle::DefaultButton2, vbOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MsgBox(QStringLiteral("?"), c.style), c.result) << "style " << c.style;
}

TEST_F(MessagesTest, EveryMessageIsRecordedWithItsStyleAndTitle)
{
    MsgBox(QStringLiteral("Saved"));
    MsgBox(QStringLiteral("Exit?"), MsgBoxStyle::YesNo | MsgBoxStyle::Question, QStringLiteral("Close"));
    // This refers to the seam's own list and is not a copy, so the entries have to be read before
    // the clear below.
    const QList<ShownMessage>& shown = MessageSeam::shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].prompt, QStringLiteral("Saved"));
    EXPECT_EQ(shown[0].style, MsgBoxStyle::OKOnly);
    // A call without a style or title is recorded with the defaults filled in, OKOnly and the
    // application's title.
    EXPECT_EQ(shown[0].title, AppTitle());
    EXPECT_EQ(shown[1].prompt, QStringLiteral("Exit?"));
    EXPECT_EQ(shown[1].style, MsgBoxStyle::YesNo | MsgBoxStyle::Question);
    EXPECT_EQ(shown[1].title, QStringLiteral("Close"));

    MessageSeam::clear();
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

TEST_F(MessagesTest, ModalWindowsRunTheQueuedHandlersInOrder)
{
    QWidget first;
    QWidget second;
    QList<QWidget*> seen;
    // The handler stands in for the user: it receives the window, and what it returns becomes the
    // result of ShowModal.
    MessageSeam::answerNextModal([&seen](QWidget* w) {
        seen.append(w);
        return 3;
    });
    EXPECT_EQ(ShowModal(&first), 3);
    EXPECT_EQ(ShowModal(&second), 0); // none queued: answered at once
    EXPECT_EQ(seen, QList<QWidget*>{&first});
    // Both calls count as shown, though only the first had a handler.
    EXPECT_EQ(MessageSeam::modalsShown(), 2);
    EXPECT_FALSE(first.isVisible());
}

// Outside test mode a modal call returns only when the window is answered.
TEST_F(MessagesTest, AModalWindowIsWaitedForUntilItIsHidden)
{
    MessageSeam::setTestMode(false);
    QWidget window;
    bool shownDuringTheCall = false;
    // The timer has to be set before ShowModal, which does not return until the window is hidden.
    // It fires once the call runs its event loop.
    QTimer::singleShot(0, &window, [&] {
        shownDuringTheCall = window.isVisible() && window.isModal();
        window.hide();
    });
    // A plain widget has no result of its own, so hiding it gives 0.
    EXPECT_EQ(ShowModal(&window), 0);
    EXPECT_TRUE(shownDuringTheCall);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isModal()); // a later plain show is modeless again
}

TEST_F(MessagesTest, AModalWindowDestroyedWhileShownEndsTheWait)
{
    MessageSeam::setTestMode(false);
    // The window is on the heap because the timer deletes it during the call; one on the stack
    // would be destroyed a second time at the end of the test.
    auto* window = new QWidget;
    QTimer::singleShot(0, window, [window] { delete window; });
    EXPECT_EQ(ShowModal(window), 0);
}

TEST_F(MessagesTest, AModalDialogGivesItsResult)
{
    MessageSeam::setTestMode(false);
    QDialog dialog;
    // done hides the dialog and sets its result to 5, so the wait ends and the call has a value to
    // pass on.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(5); });
    EXPECT_EQ(ShowModal(&dialog), 5);
}

TEST_F(MessagesTest, AMessageBoxHasAFixedDialogFrameWideEnoughForItsTitle)
{
    MessageSeam::setTestMode(false);
    const QString title = QStringLiteral("A title far longer than the message under it");
    QTimer::singleShot(0, [title] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), title);
        EXPECT_EQ(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags());
        EXPECT_TRUE(box->windowFlags() & Qt::CustomizeWindowHint);
        // The message is shorter than the title, so a box sized by its message alone could cut the
        // title off.
        EXPECT_GE(box->width(), TitleFittingWidth(title));
        box->close();
    });
    // The timer closes the box without pressing a button, which counts as No for a Yes/No box.
    EXPECT_EQ(MsgBox(QStringLiteral("Short"), MsgBoxStyle::YesNo, title), vbNo);
}

// Enter on a real box presses its default button: No, when the second
// button is made the default.
TEST_F(MessagesTest, EnterOnARealBoxPressesItsDefaultButton)
{
    MessageSeam::setTestMode(false);
    for (const auto& [style, result] : {std::pair<int, int>{MsgBoxStyle::YesNo, vbYes},
                                        std::pair<int, int>{MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2, vbNo}}) {
        // A single-shot timer fires once, so each round needs its own before the call that blocks.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(MsgBox(QStringLiteral("Replace?"), style), result) << style;
    }
}
