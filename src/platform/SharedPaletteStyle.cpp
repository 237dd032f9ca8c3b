#include "platform/SharedPaletteStyle.h"

#include <QApplication>
#include <QStyleOption>

namespace {

// Enough for every set of colours the program's windows use; a program that
// made palettes without end would otherwise keep them all.
constexpr std::size_t MaxSharedPalettes = 64;

// Puts the shared palette into the caller's option for one drawing and puts
// the option's own back after it. The options are the callers' own objects,
// made for the one call.
class PaletteSwap {
public:
    PaletteSwap(const QStyleOption* option, const SharedPaletteStyle& style)
        : m_option(const_cast<QStyleOption*>(option))
    {
        if (!m_option)
            return;
        m_own = m_option->palette;
        m_option->palette = style.sharedPalette(m_own);
    }
    ~PaletteSwap()
    {
        if (m_option)
            m_option->palette = m_own;
    }
    PaletteSwap(const PaletteSwap&) = delete;
    PaletteSwap& operator=(const PaletteSwap&) = delete;

private:
    QStyleOption* m_option;
    QPalette m_own;
};

} // namespace

SharedPaletteStyle::SharedPaletteStyle(QStyle* base) : QProxyStyle(base) {}

QPalette SharedPaletteStyle::sharedPalette(const QPalette& palette) const
{
    for (const QPalette& kept : m_palettes) {
        if (kept.isCopyOf(palette) || kept == palette) {
            QPalette shared = kept;
            shared.setCurrentColorGroup(palette.currentColorGroup());
            return shared;
        }
    }
    if (m_palettes.size() < MaxSharedPalettes)
        m_palettes.push_back(palette);
    return palette;
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const PaletteSwap swap(option, *this);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const PaletteSwap swap(option, *this);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    const PaletteSwap swap(option, *this);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ShareStylePalettes()
{
    if (!dynamic_cast<SharedPaletteStyle*>(QApplication::style()))
        QApplication::setStyle(new SharedPaletteStyle);
}
