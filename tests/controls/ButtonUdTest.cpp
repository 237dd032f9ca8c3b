// The picture overlay: its drawn picture, its shape taking the mouse only
// on painted pixels, and the stored "Enabled" property.
#include "controls/ButtonUd.h"

#include "support/TestSupport.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A host window that records the presses reaching it.
class RecordingHost : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

// Holds a host window with the overlay at a known offset. The overlay is 32 high while its picture
// has 33 rows; the row cut off is the transparent last one, so no painted pixel is lost. The wait
// for exposure matters because clickAt needs the host's native window.
class ButtonUdOnHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(100, 100);
        overlay = new ButtonUd(&host);
        overlay->setGeometry(OverlayLeft, OverlayTop, 32, 32);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Presses and releases the left button at a point of the overlay's picture.
    void clickAt(QPoint pictureAt, QPoint releaseAt)
    {
        // The events go to the native window and not to the overlay, so Qt chooses the receiving
        // widget by the overlay's mask. A picture point of (2, 1) becomes (22, 11) in the host.
        QWindow* window = host.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, pictureAt + QPoint(OverlayLeft, OverlayTop));
        QTest::mouseRelease(window, Qt::LeftButton, {}, releaseAt + QPoint(OverlayLeft, OverlayTop));
    }

    static constexpr int OverlayLeft = 20;
    static constexpr int OverlayTop = 10;
    RecordingHost host;
    ButtonUd* overlay = nullptr;
};

} // namespace

TEST(ButtonUdPicture, OutlineAroundACheckerboardWithATransparentLastRow)
{
    const QImage& picture = ButtonUd::Picture();
    ASSERT_EQ(picture.size(), QSize(32, 33));
    const QRgb outline = picture.pixel(0, 0);
    EXPECT_EQ(qAlpha(outline), 255);
    struct Case {
        int x, y;
        bool painted;
        bool onOutline;
    };
    // Inside the outline a pixel is painted when x + y is even: (1, 1) and (30, 30) are, (2, 1)
    // and (29, 30) are not. The outline ignores that rule, so (15, 0) is painted despite its odd
    // sum. Row 32 lies below the outline and stays transparent.
    const Case cases[] = {
        {0, 0, true, true},    {31, 0, true, true},   {0, 31, true, true},  {31, 31, true, true},
        {15, 0, true, true},   {31, 17, true, true},  {1, 1, true, false},  {2, 1, false, false},
        {1, 2, false, false},  {2, 2, true, false},   {30, 30, true, false}, {29, 30, false, false},
        {0, 32, false, false}, {15, 32, false, false}, {31, 32, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel " << c.x << "," << c.y);
        const QRgb pixel = picture.pixel(c.x, c.y);
        EXPECT_EQ(qAlpha(pixel), c.painted ? 255 : 0);
        // The colour is compared for painted pixels alone; a transparent one has no visible colour
        // to check.
        if (c.painted) {
            EXPECT_EQ(pixel == outline, c.onOutline);
        }
    }
    // The mesh is near-white and lighter than the light-grey outline.
    const QRgb mesh = picture.pixel(1, 1);
    EXPECT_GT(qGray(mesh), 240);
    EXPECT_GT(qGray(mesh), qGray(outline));
}

TEST(ButtonUdPicture, MaskCoversExactlyThePaintedPixels)
{
    ButtonUd overlay;
    // The full 33 rows are used here, so the last row lies inside the widget and must still be
    // outside its mask.
    overlay.resize(32, 33);
    const QRegion shape = overlay.mask();
    const QImage& picture = ButtonUd::Picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(shape.contains(QPoint(x, y)), qAlpha(picture.pixel(x, y)) != 0) << x << "," << y;
}

TEST_F(ButtonUdOnHost, PaintedPixelTakesTheClickTransparentPixelReachesTheHost)
{
    int downs = 0;
    QObject::connect(overlay, &ButtonUd::MouseDown, [&](auto&...) { ++downs; });
    QSignalSpy clicks(overlay, &ButtonUd::Click);

    clickAt({0, 0}, {0, 0}); // outline
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(host.presses, 0);

    // Both overlay counts stay at 1 from the click before, and the host gets its first press.
    clickAt({2, 1}, {2, 1}); // a transparent hole of the mesh
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(host.presses, 1);
}

// The press on (2, 2) makes the overlay the receiver of the release too, so MouseUp arrives even
// though (3, 2) is a hole. Click needs the release to land on a painted pixel as well.
TEST_F(ButtonUdOnHost, ReleaseOffThePictureIsNoClick)
{
    int ups = 0;
    QObject::connect(overlay, &ButtonUd::MouseUp, [&](auto&...) { ++ups; });
    QSignalSpy clicks(overlay, &ButtonUd::Click);
    clickAt({2, 2}, {3, 2}); // pressed on the mesh, released on a hole
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonUdOnHost, MouseArgumentsArePixelsButtonAndShift)
{
    // The starting values of -1 differ from the expected ones, so the checks fail if the handler
    // does not run.
    std::int16_t button = -1;
    std::int16_t shift = -1;
    float x = -1;
    float y = -1;
    QObject::connect(overlay, &ButtonUd::MouseDown, [&](std::int16_t& b, std::int16_t& s, float& px, float& py) {
        button = b;
        shift = s;
        x = px;
        y = py;
    });
    // The point must be a painted one or the press would go to the host: 4 + 6 is even, so it lies
    // on the mesh. The host position (24, 16) has to come out as (4, 6), measured from the
    // overlay's corner.
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, QPoint(OverlayLeft + 4, OverlayTop + 6));
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, QPoint(OverlayLeft + 4, OverlayTop + 6));
    EXPECT_EQ(button, 1);
    EXPECT_EQ(shift, 1);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FLOAT_EQ(y, 6);
}

TEST(ButtonUdProperties, EnabledIsReadBackAndReportedAsChanged)
{
    ButtonUd overlay;
    // An empty bag stands for a control stored with its defaults, so Enabled reads as true.
    overlay.ReadProperties({});
    EXPECT_TRUE(overlay.Enabled());

    overlay.ReadProperties({{QStringLiteral("Enabled"), false}});
    EXPECT_FALSE(overlay.Enabled());
    QVariantMap bag;
    overlay.WriteProperties(bag);
    EXPECT_EQ(bag.value(QStringLiteral("Enabled")), QVariant(false));

    QSignalSpy changed(&overlay, &ButtonUd::PropertyChanged);
    overlay.setEnabledProperty(true);
    EXPECT_TRUE(overlay.Enabled());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Enabled"));
    // The bag still holds false from the first write. Writing the default must therefore remove
    // the entry; merely leaving it alone would bring the old value back on the next read.
    overlay.WriteProperties(bag);
    EXPECT_FALSE(bag.contains(QStringLiteral("Enabled"))); // the default is not stored
}
