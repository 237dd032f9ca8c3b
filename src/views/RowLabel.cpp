#include "views/RowLabel.h"

#include <QMouseEvent>

RowLabel::RowLabel(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
}

void RowLabel::setCaption(const QString& text)
{
    if (QLabel::text() != text)
        setText(text);
}

void RowLabel::setBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

// The label takes its mouse events, so that they never reach the window
// behind it (whose own mouse move clears the status strip).
void RowLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // the release comes back to this label
}

void RowLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void RowLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseMove();
}
