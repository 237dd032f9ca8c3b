#pragma once
// The application's style with one change: what it draws under a palette
// equal to one it drew under before, it draws under that same palette. The
// style keeps its drawings in the toolkit's picture cache under the
// palette's identity, and every widget given colours of its own (a ledger's
// white or tinted window and all inside it) gets a palette of its own, so
// each window opened added its own copies of the same drawings, which the
// cache kept for good (they are too small to count against its limit).

#include <QPalette>
#include <QProxyStyle>

#include <vector>

class SharedPaletteStyle final : public QProxyStyle {
public:
    // Over `base` (owned), or over the application's default style.
    explicit SharedPaletteStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The palette kept for one equal to `palette` (the first such seen, up
    // to a few dozen kinds; beyond them `palette` itself), in the colour
    // group `palette` is in.
    QPalette sharedPalette(const QPalette& palette) const;

private:
    mutable std::vector<QPalette> m_palettes;
};

// Makes the application draw through SharedPaletteStyle.
void ShareStylePalettes();
