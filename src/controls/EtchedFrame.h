#pragma once
// The entry panel's frame: an etched outline (a shadow rectangle with a
// highlight rectangle one pixel inside and to the right) drawn to the
// panel's size whenever it is resized.

#include <QWidget>

class EtchedFrame : public QWidget {
    Q_OBJECT
public:
    explicit EtchedFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
