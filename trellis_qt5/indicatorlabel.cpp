/*
 * Paints a two-stroke arrow whose direction and colour are its only state. updateDirection and the
 * pointer events change that state and ask for a repaint; paintEvent then turns one downward
 * drawing the way wanted.
 */
#include "indicatorlabel.h"

#include <QPainter>
#include <QPen>

namespace {
const QColor HoverColor(126, 152, 175);
}

IndicatorLabel::IndicatorLabel(IndicatorDirection direction, QWidget* parent)
    : QLabel(parent)
    , m_direction(direction)
    , m_color(Qt::white)
{
    setFixedSize(15, 13);
}

void IndicatorLabel::updateDirection(IndicatorDirection direction)
{
    m_direction = direction;
    update();
}

void IndicatorLabel::enterEvent(QEvent* event)
{
    m_color = HoverColor;
    update();
    QLabel::enterEvent(event);
}

void IndicatorLabel::leaveEvent(QEvent* event)
{
    m_color = Qt::white;
    update();
    QLabel::leaveEvent(event);
}

void IndicatorLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int cx = width() / 2;
    const int cy = height() / 2;
    // With the origin at the centre, the rotations below turn the arrow in place. A size of 15 x
    // 13 gives cx = 7 and cy = 6.
    painter.translate(cx, cy);
    // Drawn pointing down; the other directions turn it clockwise.
    switch (m_direction) {
    case Up:
        painter.rotate(180);
        break;
    case Left:
        painter.rotate(90);
        break;
    case Right:
        painter.rotate(270);
        break;
    case Down:
        break;
    }
    // At that size the strokes run from (-5, -2) to the tip (0, 4) and on to (5, -2).
    painter.drawLine(QPoint(2 - cx, 4 - cy), QPoint(0, 4));
    painter.drawLine(QPoint(0, 4), QPoint(cx - 2, 4 - cy));
}
