/*
 * Turns pointer and size events into signals, then hands each event on to QWidget. The signal goes
 * out first, so directly connected slots run before the base class handles the event.
 */
#include "autohidesupportwidget.h"

#include <QResizeEvent>

AutoHideSupportWidget::AutoHideSupportWidget(QWidget* parent)
    : QWidget(parent)
{
    // Moves must be reported without a pressed button.
    setAttribute(Qt::WA_MouseTracking);
}

void AutoHideSupportWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

void AutoHideSupportWidget::enterEvent(QEvent* event)
{
    emit mouseEntered();
    QWidget::enterEvent(event);
}

void AutoHideSupportWidget::leaveEvent(QEvent* event)
{
    emit mouseLeaved();
    QWidget::leaveEvent(event);
}

void AutoHideSupportWidget::resizeEvent(QResizeEvent* event)
{
    emit sizeChanged(QSize(width(), height()));
    QWidget::resizeEvent(event);
}
