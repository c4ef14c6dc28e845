/*
 * Works out the ring's shape and maps a point to a button number. paths() cuts each arc from two
 * concentric circles with the help of sweep() and arcEnds(), and adds the centre disc last.
 * indexAt() gives a place in that list and buttonNumber() translates it, so the order of the paths
 * ties the drawing to the reported numbers.
 */
#include "ringgeometry.h"

#include <QRectF>

#include <cmath>

namespace RingGeometry {

namespace {
const double kPi = 3.14159;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}
} // namespace

double sweep(int count, double gap)
{
    const int arcs = count - 1;
    if (arcs <= 1)
        return 360;
    // With gap 3, 8 arcs get 45 - 6 = 39 degrees and 7 arcs get 51 - 6 = 45.
    return double(360 / arcs) - 2 * gap;
}

void arcEnds(const Ring& ring, double sweep, double angle, QPointF* outerStart, QPointF* innerEnd)
{
    const double m = ring.margin;
    const double R = ring.outerRadius;
    const double r = ring.innerRadius;
    // Screen y grows downwards, so the sines below are subtracted to keep angles
    // counter-clockwise, as arcTo() counts them.
    const double a1 = radians(angle - sweep / 2);
    const double a2 = radians(angle + sweep / 2);
    *outerStart = QPointF(m + R + R * std::cos(a1), m + R - R * std::sin(a1));
    *innerEnd = QPointF(m + R + r * std::cos(a2), m + R - r * std::sin(a2));
}

QVector<QPainterPath> paths(const Ring& given)
{
    Ring ring = given;
    if (ring.count < 2)
        ring.count = 2;
    const int arcs = ring.count - 1;
    const double s = sweep(ring.count, ring.gap);
    const double m = ring.margin;
    const double R = ring.outerRadius;
    const double r = ring.innerRadius;
    const QRectF outer(m, m, 2 * R, 2 * R);
    const double inset = R - r;
    const QRectF inner(m + inset, m + inset, 2 * R - 2 * inset, 2 * R - 2 * inset);

    QVector<QPainterPath> made;
    double angle = ring.startAngle;
    for (int i = 0; i < arcs; ++i) {
        QPointF outerStart;
        QPointF innerEnd;
        arcEnds(ring, s, angle, &outerStart, &innerEnd);
        QPainterPath path;
        path.moveTo(outerStart);
        path.arcTo(outer, angle - s / 2, s);
        path.lineTo(innerEnd);
        // The negative sweep runs back along the inner circle, so the outline does not cross
        // itself.
        path.arcTo(inner, angle + s / 2, -s);
        path.lineTo(outerStart);
        made.append(path);
        angle += 360.0 / arcs;
    }
    QPainterPath centre;
    const double g = ring.centreGap;
    // A gap wider than the inner radius leaves no disc, not one turned inside out.
    const QRectF disc = inner.adjusted(g, g, -g, -g);
    if (disc.width() > 0 && disc.height() > 0)
        centre.addEllipse(disc);
    // Appended even when empty, so that the list's size still equals the count.
    made.append(centre);
    return made;
}

int side(const Ring& ring)
{
    return int(2 * ring.margin + 2 * ring.outerRadius);
}

int indexAt(const QVector<QPainterPath>& paths, const QPointF& pos)
{
    for (int i = 0; i < paths.size(); ++i) {
        if (paths.at(i).contains(pos))
            return i;
    }
    return -1;
}

int buttonNumber(int pathCount, int index)
{
    if (pathCount == 5) {
        // A stale index from a larger ring is not a button of this one.
        if (index < 0 || index > 4)
            return -1;
        // Arc 1, up, becomes 2, and the centre, index 4, becomes 8.
        return index * 2;
    }
    if (pathCount == 9)
        return index >= 0 && index <= 8 ? index : -1;
    return 0;
}

} // namespace RingGeometry
