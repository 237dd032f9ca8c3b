#include "controls/SurfaceScroll.h"

#include <QApplication>

SurfaceScroll::SurfaceScroll(QWidget* surface, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes from box to box; the surface itself takes no focus, which
    // would show nowhere.
    setFocusPolicy(Qt::NoFocus);
    setWidget(surface);
    // The whole box that takes the focus shows, not only its cursor.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !widget()->isAncestorOf(now))
            return;
        const QRect box(now->mapTo(widget(), QPoint(0, 0)), now->size());
        ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + 1, box.height() / 2 + 1);
    });
}

QSize SurfaceScroll::sizeHint() const
{
    return widget()->size();
}
