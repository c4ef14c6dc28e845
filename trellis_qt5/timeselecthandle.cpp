/*
 * Turns left-button presses, moves and releases on a small bracket into drag signals and paints
 * three sides of its frame. A press stores the grab point and sets m_pressed; moves are reported
 * only while that flag is set, and a release or a hide clears it.
 */
#include "timeselecthandle.h"

#include <QMouseEvent>
#include <QPainter>

TimeSelectHandle::TimeSelectHandle(bool isLeft, QWidget* parent)
    : QWidget(parent)
    , m_isLeft(isLeft)
{
}

void TimeSelectHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_pressPos = event->pos();
    emit dragMoveStart();
    event->accept();
}

void TimeSelectHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = false;
    emit dragMoveEnd();
    event->accept();
}

void TimeSelectHandle::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding an idle handle sends no end signal, so a receiver sees an end here only for a drag
    // that was under way.
    if (!m_pressed)
        return;
    m_pressed = false;
    emit dragMoveEnd();
}

void TimeSelectHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    // Positions are relative to the handle: grabbed at x 2 with the mouse now at 6 reports 4, and
    // once the receiver has moved the handle by 4 the mouse is at 2 again.
    emit dragMoving(event->pos().x() - m_pressPos.x(), 0);
    event->accept();
}

void TimeSelectHandle::enterEvent(QEvent* event)
{
    setCursor(Qt::SizeHorCursor);
    event->accept();
}

void TimeSelectHandle::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void TimeSelectHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(156, 197, 227));
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, bottom, right, bottom);
    const int side = m_isLeft ? 0 : right;
    painter.drawLine(side, 0, side, bottom);
}
