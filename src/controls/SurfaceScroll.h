#pragma once
// Holds a window's drawn surface at its designed size: a window the screen
// keeps smaller (a small or scaled screen) scrolls it, and Tab scrolls the
// whole box it reaches into view. The surface itself takes no focus.

#include <QScrollArea>

class SurfaceScroll : public QScrollArea {
public:
    explicit SurfaceScroll(QWidget* surface, QWidget* parent = nullptr);
    // The designed size is what it asks for.
    QSize sizeHint() const override;
};
