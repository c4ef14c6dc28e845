// The geometry of the ring control button without a widget: the arcs and the
// centre disc as paths, which path a point is in, and the eight-direction
// number a path is reported as.
#ifndef RINGGEOMETRY_H
#define RINGGEOMETRY_H

#include "trellis_qt5_global.h"

#include <QPainterPath>
#include <QPointF>
#include <QVector>

namespace RingGeometry {

struct Ring
{
    int count = 2;              // buttons: the arcs and the centre
    double gap = 3;             // degrees free on each side of an arc
    double centreGap = 10;      // pixels between the ring and the centre disc
    double margin = 0;
    double outerRadius = 50;
    double innerRadius = 25;
    double startAngle = 0;      // degrees, counter-clockwise from +x, of arc 0's middle
};

// Degrees one arc covers: 360 for a single arc, else 360 / arcs (integer
// quotient) less a gap on each side.
TRELLIS_QT5_EXPORT double sweep(int count, double gap);

// Where an arc centred at angle (degrees) begins on its outer edge and where
// its inner edge begins on the way back.
TRELLIS_QT5_EXPORT void arcEnds(const Ring& ring, double sweep, double angle, QPointF* outerStart, QPointF* innerEnd);

// One closed path per arc, counter-clockwise from the start angle, then the
// centre disc. A count below 2 is taken as 2.
TRELLIS_QT5_EXPORT QVector<QPainterPath> paths(const Ring& ring);

// Side of the fixed square the ring needs.
TRELLIS_QT5_EXPORT int side(const Ring& ring);

// The first path that contains the point, or -1.
TRELLIS_QT5_EXPORT int indexAt(const QVector<QPainterPath>& paths, const QPointF& pos);

// The number reported for the path under the pointer: 0 right, 1 upper right,
// 2 up ... 7 lower right, 8 centre; four arcs use the even numbers. -1 when
// nothing is to be reported. Rings of other sizes report 0.
TRELLIS_QT5_EXPORT int buttonNumber(int pathCount, int index);

} // namespace RingGeometry

#endif
