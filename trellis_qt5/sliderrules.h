// What the spring-back slider reports and what the end zones of the stepping
// slider do, without a widget.
#ifndef SLIDERRULES_H
#define SLIDERRULES_H

#include "trellis_qt5_global.h"

namespace SliderRules {

// The spring-back slider's rest position.
TRELLIS_QT5_EXPORT int restValue(int maximum);

struct Drag
{
    int direction;   // 0 towards the minimum, 1 towards the maximum, 2 at rest
    int force;       // distance from the rest position
};
TRELLIS_QT5_EXPORT Drag dragOf(int value, int maximum);

enum Zone { NoZone, LowZone, HighZone };
// End zones are 20 pixels wide at either end of the width, measured along x.
TRELLIS_QT5_EXPORT Zone zoneAt(int x, int width);

// The value a press in a zone leads to; the value itself when the step would
// leave the range or there is no zone.
TRELLIS_QT5_EXPORT int stepped(Zone zone, int value, int minimum, int maximum);

} // namespace SliderRules

#endif
