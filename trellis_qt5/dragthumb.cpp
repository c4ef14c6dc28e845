/*
 * Draws a hidden-by-default grip strip that shows a vertical resize cursor while the pointer is
 * over it and keeps mouse presses to itself.
 */
#include "dragthumb.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

DragThumb::DragThumb(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(12);
    hide();
}

void DragThumb::paintEvent(QPaintEvent*)
{
    // The grip image is 65 x 12, centred on the strip.
    QPainter painter(this);
    // A strip 165 wide puts the image at x = 50.
    painter.drawPixmap(QPoint((width() - 65) / 2, 0), QPixmap(QStringLiteral(":/Resources/drag-thumb.png")));
}

void DragThumb::enterEvent(QEvent* event)
{
    setCursor(Qt::SizeVerCursor);
    QWidget::enterEvent(event);
}

void DragThumb::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void DragThumb::mousePressEvent(QMouseEvent* event)
{
    // An accepted press does not travel on to the parent widget.
    event->accept();
}
