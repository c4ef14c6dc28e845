/*
 * Decides with plain integer arithmetic what a handle drag does, where a quick button shows once
 * its handle is out of view, and which parts of an area are dimmed. The functions keep no state,
 * so each result depends on its arguments alone.
 */
#include "timeselectionrules.h"

TimeSelectionRules::DragAction TimeSelectionRules::leftHandleDrag(int leftX, int dx, int rightEdge)
{
    // Widened before adding, so that a large dx cannot overflow int.
    const long long n = static_cast<long long>(leftX) + dx;
    if (n <= 2)
        return ScrollEarlier;
    // With rightEdge 100 a target of 101 still moves and 102 is ignored.
    if (n > static_cast<long long>(rightEdge) + 1)
        return IgnoreDrag;
    return MoveHandle;
}

TimeSelectionRules::DragAction TimeSelectionRules::rightHandleDrag(int rightEdge, int dx, int leftX,
                                                                   int width)
{
    // One past the dragged right edge: with width 200, rightEdge 195 and dx 2 give 198, which
    // already scrolls.
    const long long e = static_cast<long long>(rightEdge) + dx + 1;
    if (e >= static_cast<long long>(width) - 2)
        return ScrollLater;
    if (e < leftX)
        return IgnoreDrag;
    return MoveHandle;
}

QRect TimeSelectionRules::leftQuickButton(int leftHandleX, int width)
{
    const int w = width - 1;
    if (leftHandleX < 0)
        return QRect(5, 5, QuickButtonSize, QuickButtonSize);
    // At width 200 this button covers columns 158 to 173 and the right one 179 to 194, so the two
    // never overlap.
    if (leftHandleX > width)
        return QRect(w - 41, 5, QuickButtonSize, QuickButtonSize);
    return QRect();
}

QRect TimeSelectionRules::rightQuickButton(int rightHandleX, int width)
{
    const int w = width - 1;
    if (rightHandleX < 0)
        return QRect(26, 5, QuickButtonSize, QuickButtonSize);
    if (rightHandleX > width)
        return QRect(w - 20, 5, QuickButtonSize, QuickButtonSize);
    return QRect();
}

QRect TimeSelectionRules::maskBefore(const QRect& area, int leftX)
{
    if (leftX <= area.left())
        return QRect();
    // A QRect built from two points includes both, hence leftX - 1; the intersection trims a leftX
    // beyond the area.
    return QRect(QPoint(area.left(), area.top()), QPoint(leftX - 1, area.bottom())).intersected(area);
}

QRect TimeSelectionRules::maskAfter(const QRect& area, int rightEdge)
{
    if (rightEdge >= area.right())
        return QRect();
    return QRect(QPoint(rightEdge + 1, area.top()), QPoint(area.right(), area.bottom()))
        .intersected(area);
}
