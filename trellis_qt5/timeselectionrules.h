#ifndef TIMESELECTIONRULES_H
#define TIMESELECTIONRULES_H

#include "trellis_qt5_global.h"

#include <QRect>

// Where the selection handles and quick buttons of a time line go and what a
// handle drag does, without a window.
class TRELLIS_QT5_EXPORT TimeSelectionRules
{
public:
    static constexpr int HandleWidth = 5;
    static constexpr int HandleHeight = 33;
    static constexpr int InitialRangePixels = 120;
    static constexpr int BorderScrollPixels = 20;
    static constexpr int BorderScrollIntervalMs = 25;
    static constexpr int QuickButtonSize = 16;

    enum DragAction { MoveHandle, IgnoreDrag, ScrollEarlier, ScrollLater };

    // A left handle at leftX dragged by dx: scroll when it would reach the
    // left border, stay put when it would pass the right handle.
    static DragAction leftHandleDrag(int leftX, int dx, int rightEdge);
    static DragAction rightHandleDrag(int rightEdge, int dx, int leftX, int width);

    // Quick button places; an empty rectangle when the button is hidden.
    static QRect leftQuickButton(int leftHandleX, int width);
    static QRect rightQuickButton(int rightHandleX, int width);

    // Dimmed parts of area outside [leftX, rightEdge]; empty when none.
    static QRect maskBefore(const QRect& area, int leftX);
    static QRect maskAfter(const QRect& area, int rightEdge);
};

#endif
