#ifndef RECORDPOINTSTYLE_H
#define RECORDPOINTSTYLE_H

#include "trellis_qt5_global.h"

#include <QColor>

// Colour and place within a record groove of one record-data point.
class TRELLIS_QT5_EXPORT RecordPointStyle
{
public:
    // False when the combination is not drawn. dy is -2 for the upper half
    // of the groove, +2 for the lower half.
    static bool lookup(int type, int mode, QColor& colour, int& dy);
};

#endif
