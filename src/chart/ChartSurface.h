#pragma once
// The chart editor's inner area: it paints, beneath the boxes, the row
// markers, the borders of the nine type boxes, the rail beside them and
// the line from the selected row to its account's type.

#include <QLine>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>

class ChartSurface : public QWidget {
    Q_OBJECT
public:
    // A drawn rectangle and its border colour (0x00BBGGRR).
    struct Shape {
        QRect rect;
        std::uint32_t border = 0;
    };

    explicit ChartSurface(QWidget* parent = nullptr);

    std::array<Shape, 14> BSP{};          // row markers
    std::array<Shape, 9> Asset_Border{};  // type-box borders
    QLine Follow_Line;                    // selected row's marker to its type's box
    QLine Line2;                          // the rail beside the type boxes
    int frontMarker = 0;                  // the marker drawn over the others

protected:
    void paintEvent(QPaintEvent* event) override;
};
