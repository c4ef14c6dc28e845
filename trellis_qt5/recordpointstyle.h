#ifndef RECORDPOINTSTYLE_H
#define RECORDPOINTSTYLE_H

#include "trellis_qt5_global.h"

#include <QColor>
#include <QRect>

// Colour and place within a record groove of one record-data point.
class TRELLIS_QT5_EXPORT RecordPointStyle
{
public:
    // False when the combination is not drawn. dy is -2 for the upper half
    // of the groove, +2 for the lower half.
    static bool lookup(int type, int mode, QColor& colour, int& dy);

    // A groove is a line this wide; its points fill either half of it.
    static constexpr int GrooveWidth = 8;
    // Whether any row of the groove centred on y lies inside area: a groove
    // that does not cannot show a point, so nothing need be asked for it.
    static bool grooveShows(const QRect& area, int y);
};

#endif
