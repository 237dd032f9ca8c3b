#include "platform/SharedPaletteStyle.h"

#include <QCommonStyle>
#include <QStyleOption>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A style that notes the palette of every drawing it is asked for.
class PaletteNotingStyle final : public QCommonStyle {
public:
    explicit PaletteNotingStyle(std::vector<QPalette>& noted) : m_noted(noted) {}
    void drawPrimitive(PrimitiveElement, const QStyleOption* option, QPainter*, const QWidget*) const override
    {
        m_noted.push_back(option->palette);
    }
    void drawControl(ControlElement, const QStyleOption* option, QPainter*, const QWidget*) const override
    {
        m_noted.push_back(option->palette);
    }
    void drawComplexControl(ComplexControl, const QStyleOptionComplex* option, QPainter*,
                            const QWidget*) const override
    {
        m_noted.push_back(option->palette);
    }

private:
    std::vector<QPalette>& m_noted;
};

// A window given a colour of its own, as the ledgers are.
std::unique_ptr<QWidget> ColouredWindow(const QColor& colour)
{
    auto window = std::make_unique<QWidget>();
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    return window;
}

struct SharedPaletteStyleTest : ::testing::Test {
    std::vector<QPalette> noted;
    SharedPaletteStyle style{new PaletteNotingStyle(noted)};

    // Draws once of each kind for `widget`; the keys of the palettes the
    // base style was given.
    std::vector<qint64> draw(const QWidget& widget, QPalette::ColorGroup group = QPalette::Active)
    {
        noted.clear();
        QStyleOption option;
        option.initFrom(&widget);
        option.palette.setCurrentColorGroup(group);
        QStyleOptionComboBox combo;
        combo.initFrom(&widget);
        combo.palette.setCurrentColorGroup(group);
        style.drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, nullptr, &widget);
        style.drawControl(QStyle::CE_PushButton, &option, nullptr, &widget);
        style.drawComplexControl(QStyle::CC_ComboBox, &combo, nullptr, &widget);
        EXPECT_EQ(option.palette.cacheKey(), widget.palette().cacheKey()) << "the caller's option is put back";
        EXPECT_EQ(option.palette.currentColorGroup(), group);
        std::vector<qint64> keys;
        for (const QPalette& palette : noted)
            keys.push_back(palette.cacheKey());
        return keys;
    }
};

} // namespace

// The toolkit's picture cache keeps the style's drawings under the palette's
// key: windows of equal colours are drawn under one palette, so opening
// window after window adds no drawings of its own to the cache.
TEST_F(SharedPaletteStyleTest, WindowsOfEqualColoursAreDrawnUnderOnePalette)
{
    const auto first = ColouredWindow(Qt::white);
    const auto second = ColouredWindow(Qt::white);
    const auto tinted = ColouredWindow(QColor(0xC0, 0xFF, 0xFF));
    ASSERT_NE(first->palette().cacheKey(), second->palette().cacheKey());

    const std::vector<qint64> firstKeys = draw(*first);
    ASSERT_EQ(firstKeys.size(), 3u);
    EXPECT_EQ(draw(*second), firstKeys);
    EXPECT_EQ(draw(*first), firstKeys);
    for (qint64 key : draw(*tinted))
        EXPECT_NE(key, firstKeys[0]) << "other colours keep a palette of their own";
    EXPECT_EQ(noted.back().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
}

TEST_F(SharedPaletteStyleTest, TheDrawingKeepsItsColourGroup)
{
    const auto first = ColouredWindow(Qt::white);
    const auto second = ColouredWindow(Qt::white);
    draw(*first);
    draw(*second, QPalette::Disabled);
    for (const QPalette& palette : noted)
        EXPECT_EQ(palette.currentColorGroup(), QPalette::Disabled);
}
