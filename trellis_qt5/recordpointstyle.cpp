/*
 * Picks a record point's look from its mode first and its type second, and tells whether a groove
 * reaches into an area.
 */
#include "recordpointstyle.h"

bool RecordPointStyle::lookup(int type, int mode, QColor& colour, int& dy)
{
    if (mode == 2) {
        colour = QColor(255, 0, 0);
        dy = -2;
        return true;
    }
    if (mode != 1)
        return false;
    switch (type) {
    case 1:
        colour = QColor(255, 160, 152);
        dy = -2;
        return true;
    case 2:
        colour = QColor(0, 240, 0);
        dy = 2;
        return true;
    case 5:
        colour = QColor(0, 128, 0);
        dy = 2;
        return true;
    default:
        return false;
    }
}

bool RecordPointStyle::grooveShows(const QRect& area, int y)
{
    // An 8-px line on row y covers rows y - 4 .. y + 3.
    const int first = y - GrooveWidth / 2;
    const int last = y + GrooveWidth / 2 - 1;
    // For an area starting at row 0, y = -3 still shows (last row 0) while y = -4 does not.
    return area.width() > 0 && area.height() > 0 && last >= area.top() && first <= area.bottom();
}
