/*
 * Draws a ring of buttons from the paths RingGeometry builds and turns mouse events into numbered
 * signals. createButtons() sets the sizes and fills m_paths, which painting, hit testing and the
 * mask all read, so it has to come before createMask(). Mouse moves store the path under the
 * pointer in m_hovered; press, release and painting work from that index, not from a position of
 * their own.
 */
#include "ringcontrolbutton.h"

#include "ringgeometry.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

namespace {

QRadialGradient gradient(const QColor& at0, const QColor& at05, const QColor& at1)
{
    QRadialGradient made;
    made.setColorAt(0, at0);
    made.setColorAt(0.5, at05);
    made.setColorAt(1, at1);
    return made;
}

RingGeometry::Ring ringOf(int count, double gap, double centreGap, double margin, double outerRadius,
                          double innerRadius, double startAngle)
{
    RingGeometry::Ring ring;
    ring.count = count;
    ring.gap = gap;
    ring.centreGap = centreGap;
    ring.margin = margin;
    ring.outerRadius = outerRadius;
    ring.innerRadius = innerRadius;
    ring.startAngle = startAngle;
    return ring;
}

} // namespace

RingControlButton::RingControlButton(QWidget* parent)
    : QWidget(parent)
    , m_background(gradient(QColor(131, 131, 131), QColor(112, 112, 112), QColor(90, 90, 90)))
    , m_hoveredBackground(gradient(QColor(243, 243, 243), QColor(199, 201, 203), QColor(177, 180, 183)))
    , m_borderPen(QColor(141, 141, 141))
{
    // Without tracking, moves arrive only while a mouse button is held, and m_hovered would not
    // follow a free pointer.
    setAttribute(Qt::WA_MouseTracking);
}

void RingControlButton::createButtons(int count, double gap, double centreGap, double margin, double outerRadius,
                                      double innerRadius)
{
    if (count < 2)
        count = 2;
    m_gap = gap;
    m_centreGap = centreGap;
    m_margin = margin;
    m_outerRadius = outerRadius;
    m_innerRadius = innerRadius;
    // calcSweep() reads m_gap, so the gap has to be stored before this.
    m_sweep = calcSweep(count);

    const RingGeometry::Ring ring =
        ringOf(count, gap, centreGap, margin, outerRadius, innerRadius, m_startAngle);
    const int size = RingGeometry::side(ring);
    setFixedSize(size, size);
    m_paths = RingGeometry::paths(ring);
    update();
}

void RingControlButton::createMask()
{
    // The mask is taken from the paths as they are now; after another createButtons() it has to be
    // made again.
    if (m_paths.isEmpty())
        return;
    QPainterPath all;
    for (const QPainterPath& path : qAsConst(m_paths))
        all.addPath(path);
    // toFillPolygon() joins the separate paths into one polygon with extra connecting lines. Under
    // the odd-even fill these enclose nothing, so the gaps stay outside the mask.
    const QPolygon polygon = all.toFillPolygon().toPolygon();
    setMask(QRegion(polygon, Qt::OddEvenFill));
}

// Seen at the next repaint; unlike createButtons() this asks for none.
void RingControlButton::setBkColor(const QRadialGradient& gradient)
{
    m_background = gradient;
}

void RingControlButton::setSelectedBkColor(const QRadialGradient& gradient)
{
    m_hoveredBackground = gradient;
}

void RingControlButton::setBorderPen(const QPen& pen)
{
    m_borderPen = pen;
}

double RingControlButton::calcSweep(int count)
{
    return RingGeometry::sweep(count, m_gap);
}

void RingControlButton::calcMyArcInfo(const double& angle, QPointF& outerStart, QPointF& innerEnd)
{
    // m_paths holds the arcs and the centre, so its size is the count the ring was built with.
    const RingGeometry::Ring ring =
        ringOf(m_paths.size(), m_gap, m_centreGap, m_margin, m_outerRadius, m_innerRadius, m_startAngle);
    RingGeometry::arcEnds(ring, m_sweep, angle, &outerStart, &innerEnd);
}

int RingControlButton::indexAtPos(const QPointF& pos)
{
    return RingGeometry::indexAt(m_paths, pos);
}

void RingControlButton::sendSignal(int operation)
{
    // With five paths and path 1 hovered this emits 2; with none hovered such a ring stays silent.
    const int btn = RingGeometry::buttonNumber(m_paths.size(), m_hovered);
    if (btn >= 0)
        emit buttonClicked(btn, operation);
}

void RingControlButton::mousePressEvent(QMouseEvent* event)
{
    sendSignal(0);
    event->accept();
}

void RingControlButton::mouseReleaseEvent(QMouseEvent* event)
{
    sendSignal(1);
    event->accept();
}

void RingControlButton::mouseMoveEvent(QMouseEvent* event)
{
    const int index = indexAtPos(event->localPos());
    // Repaints when the pointer enters another path or a gap (-1), not on every move.
    if (index != m_hovered) {
        m_hovered = index;
        qDebug("################### update()");
        update();
    }
}

void RingControlButton::leaveEvent(QEvent*)
{
    // Presses go by this index, so it must not outlast the pointer's stay.
    m_hovered = -1;
    update();
}

void RingControlButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBackground(QBrush(Qt::transparent));
    painter.setPen(m_borderPen);
    for (int i = 0; i < m_paths.size(); ++i) {
        if (i == m_hovered) {
            qDebug("###################paintEvent() i== %d", i);
            painter.setBrush(m_hoveredBackground);
        } else {
            painter.setBrush(m_background);
        }
        painter.drawPath(m_paths.at(i));
    }
    // Drawn last so that the chevrons lie on top of the filled arcs.
    drawArrow(&painter);
}

void RingControlButton::drawArrow(QPainter* painter)
{
    const QPen grey(QBrush(QColor(141, 141, 141)), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen lit(QBrush(QColor(250, 250, 250)), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // The last path is the centre, which gets no chevron; neither does a lone arc.
    const int arcs = m_paths.size() - 1;
    if (arcs < 2)
        return;
    painter->save();
    painter->translate(width() / 2, height() / 2);
    const int y1 = int(m_outerRadius - 12);
    const int y2 = int(m_outerRadius - 6);
    // Each chevron is drawn pointing down, along +y. This turn brings the first one to the right,
    // where arc 0 lies at start angle 0, and the negative steps below follow the arcs
    // counter-clockwise: right, up, left, down for four. With outer radius 50 the tip is at 44 and
    // the ends at 38.
    painter->rotate(-90);
    for (int i = 0; i < arcs; ++i) {
        if (i == m_hovered) {
            qDebug("###################drawArrow() i== %d", i);
            painter->setPen(lit);
        } else {
            painter->setPen(grey);
        }
        painter->drawLine(QPoint(-6, y1), QPoint(0, y2));
        painter->drawLine(QPoint(0, y2), QPoint(6, y1));
        painter->rotate(-360.0 / arcs);
    }
    painter->restore();
}
