/*
 * Stateless integer rules, so each answer follows from the arguments alone.
 */
#include "sliderrules.h"

namespace SliderRules {

int restValue(int maximum)
{
    return maximum / 2;
}

Drag dragOf(int value, int maximum)
{
    const int rest = restValue(maximum);
    // With maximum 100 the rest is 50: 30 gives {0, 20} and 80 gives {1, 30}.
    if (value == rest)
        return {2, 0};
    if (value < rest)
        return {0, rest - value};
    return {1, value - rest};
}

Zone zoneAt(int x, int width)
{
    // Tested first, so the low zone wins where a narrow slider's zones overlap.
    if (x < 20)
        return LowZone;
    if (x > width - 20)
        return HighZone;
    return NoZone;
}

int stepped(Zone zone, int value, int minimum, int maximum)
{
    if (zone == LowZone && value - 1 >= minimum)
        return value - 1;
    if (zone == HighZone && value + 1 <= maximum)
        return value + 1;
    return value;
}

} // namespace SliderRules
