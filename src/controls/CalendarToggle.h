#pragma once
// The picture under a date box that frames it and carries the drop-down
// arrow; a left click on it toggles the date field's calendar.

#include <QWidget>

class CalendarToggle : public QWidget {
    Q_OBJECT
public:
    // open: the picture shown while the calendar is dropped down (its arrow
    // points up).
    CalendarToggle(bool open, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_open;
    bool m_pressed = false;
};
