// The "Include" label button: its caption, its pressed look, a click only
// when released over it, its shape and its one-time screen scaling.
#include "controls/User_Button.h"

#include "core/BookSession.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Shows a button at (30, 20) inside a larger host, leaving bare host around it to release on.
// Mouse events go to the host's window, not to the button, so Qt's own hit test, mask included,
// picks the receiver. Members are destroyed in reverse order: the host deletes its child button
// while the session is still alive.
class User_ButtonOnHost : public ::testing::Test {
protected:
    // windowHandle() is null until show() has created the native window, so a test may send mouse
    // events only after this. A failed wait is fatal here and skips the test body.
    void SetUp() override
    {
        host.resize(120, 60);
        button = new User_Button(session, &host);
        button->move(ButtonLeft, ButtonTop);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Button coordinates to host coordinates: (48, 19) becomes (78, 39).
    QPoint onHost(QPoint inButton) const { return inButton + QPoint(ButtonLeft, ButtonTop); }
    QWindow* window() { return host.windowHandle(); }
    QPoint captionCentre() const { return button->BLabel->geometry().center(); }

    BookSession session;
    static constexpr int ButtonLeft = 30;
    static constexpr int ButtonTop = 20;
    ScopedLocale english{MonthFirstLocale()};
    QWidget host;
    User_Button* button = nullptr;
};

} // namespace

TEST_F(User_ButtonOnHost, ShowsIncludeAtRest)
{
    EXPECT_EQ(button->BLabel->text(), QStringLiteral("Include"));
    EXPECT_FALSE(button->BLabel->font().bold());
    EXPECT_TRUE(button->BLabel->font().italic());
    // The host is on screen, so false here comes from the button's own state and not from a hidden
    // window.
    EXPECT_FALSE(button->ButtonDown->isVisible());
}

TEST_F(User_ButtonOnHost, PressShowsThePressedButtonReleaseOverItClicks)
{
    // The spy listens before the press; its zero count after the press shows that the release is
    // what emits Click.
    QSignalSpy clicks(button, &User_Button::Click);
    QTest::mousePress(window(), Qt::LeftButton, {}, onHost(captionCentre()));
    EXPECT_TRUE(button->ButtonDown->isVisible());
    EXPECT_TRUE(button->BLabel->font().bold());
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseRelease(window(), Qt::LeftButton, {}, onHost(captionCentre()));
    EXPECT_FALSE(button->ButtonDown->isVisible());
    EXPECT_FALSE(button->BLabel->font().bold());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(User_ButtonOnHost, ReleaseAwayFromTheButtonIsNoClick)
{
    QSignalSpy clicks(button, &User_Button::Click);
    // The first two points lie on bare host, at (20, 25) and (110, 50). The third is inside the
    // button's rectangle but outside its shape. Qt still delivers each release to the widget that
    // took the press.
    const QPoint away[] = {QPoint(-10, 5), QPoint(80, 30), QPoint(0, 0) /* a cut corner */};
    for (const QPoint& releaseAt : away) {
        QTest::mousePress(window(), Qt::LeftButton, {}, onHost(captionCentre()));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, onHost(releaseAt));
        EXPECT_EQ(clicks.count(), 0) << releaseAt.x() << "," << releaseAt.y();
        EXPECT_FALSE(button->ButtonDown->isVisible());
        EXPECT_FALSE(button->BLabel->font().bold());
    }
}

TEST_F(User_ButtonOnHost, ClickOnTheFaceOutsideTheCaptionClicks)
{
    QSignalSpy clicks(button, &User_Button::Click);
    // Press and release both land at (54, 21) on the host.
    QTest::mouseClick(window(), Qt::LeftButton, {}, onHost(QPoint(24, 1))); // the top row, above the caption
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(User_ButtonOnHost, CutCornersLetTheMouseThrough)
{
    EXPECT_EQ(host.childAt(onHost(QPoint(0, 0))), nullptr);
    // The picture covers x 0 to 48 and y 0 to 19, so (48, 19) is its last corner pixel and x = 49
    // is already outside. childAt() respects the mask and gives null where only the host lies.
    EXPECT_EQ(host.childAt(onHost(QPoint(48, 19))), nullptr);
    EXPECT_EQ(host.childAt(onHost(QPoint(2, 0))), button);
    // The 50 x 21 control is shaped by its 49 x 20 picture.
    EXPECT_EQ(host.childAt(onHost(QPoint(49, 10))), nullptr);
}

TEST_F(User_ButtonOnHost, HoverTurnsTheCaptionBoldAndLosingFocusClearsIt)
{
    QTest::mouseMove(window(), QPoint(0, 0)); // the pointer comes from outside the button
    QTest::mouseMove(window(), onHost(captionCentre()));
    EXPECT_TRUE(button->BLabel->font().bold());

    auto* other = new QLabel(&host);
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    host.activateWindow();
    // Focus moves only within an active window; without this wait setFocus() would not take effect
    // yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    other->setFocus();
    EXPECT_FALSE(button->BLabel->font().bold());
}

// Stays out of the fixture because the scale has to be in the session before the first showing.
// The button is shown twice: scaling at both would give four times the designed geometry, not
// twice.
TEST(User_ButtonScale, AppliedAtTheFirstShowingOnly)
{
    BookSession session;
    session.state().DpiScale = 2.0;
    QWidget host;
    auto* button = new User_Button(session, &host);
    const QRect designed = button->BLabel->geometry();
    const qreal designedSize = button->BLabel->font().pointSizeF();
    host.show();
    button->hide();
    button->show();
    EXPECT_EQ(button->BLabel->geometry(), QRect(designed.topLeft() * 2, designed.size() * 2));
    EXPECT_DOUBLE_EQ(button->BLabel->font().pointSizeF(), designedSize * 2);
}
