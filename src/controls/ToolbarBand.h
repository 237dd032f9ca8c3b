#pragma once
// The toolbar band across the top of the main window: it shows its gradient
// picture (as wide as the screen, drawn once) and the etched separator
// grooves between its icon groups, and reports pointer moves over its bare
// surface.

#include <QImage>
#include <QList>
#include <QWidget>

#include <cstdint>

class ToolbarBand : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarBand(QWidget* parent = nullptr);

    // Draws the gradient from the background colour (0x00BBGGRR) into a
    // picture of the given size and keeps it as the band's background.
    void drawGradient(int width, int innerHeight, std::uint32_t background);
    // The finished picture, which other windows reuse as their header band.
    const QImage& picture() const { return m_picture; }

    // The separator grooves: one per x position, in pixels, each a shadow
    // line with a highlight line one pixel to its right, from top to bottom.
    void setSeparators(const QList<int>& xPositions, int top, int bottom);

signals:
    void MouseMove(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    QList<int> m_separators;
    int m_separatorTop = 0;
    int m_separatorBottom = 0;
};
