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

void RowLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void RowLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit MouseMove();
}
