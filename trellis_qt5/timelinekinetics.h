#ifndef TIMELINEKINETICS_H
#define TIMELINEKINETICS_H

#include "trellis_qt5_global.h"

#include <QDateTime>

// How a time line moves under the hand and as a play clock, without a
// window: the drag threshold, the coasting speed and its decay, the play
// steps and the loop inside a selected range.
class TRELLIS_QT5_EXPORT TimeLineKinetics
{
public:
    static constexpr int InertiaIntervalMs = 40;
    static constexpr int PlayIntervalMs = 40;
    static constexpr int PressClockUnitMs = 25;

    struct PlayStep
    {
        QDateTime middle;
        bool jumped; // wrapped round inside the selection
    };

    // Leftward drags count from the first pixel; rightward ones only past
    // 3 px, so a shaky click does not count as a drag.
    static bool dragCountsAsMove(int dragDistance);
    // Pixels per inertia tick after a drag of dragDistance pixels that took
    // elapsedMs; 0 means no coasting.
    static int inertiaSpeed(int dragDistance, qint64 elapsedMs);
    // One deceleration step toward 0, never past it.
    static int decelerate(int speed, int deceleration);
    // Milliseconds the play clock advances per tick at the given speed.
    static int playStepMs(int speed);
    // The middle after one play tick; backwards or forwards, looping inside
    // [left, right] when selecting.
    static PlayStep playStep(const QDateTime& middle, int speed, bool backwards, bool selecting,
                             const QDateTime& left, const QDateTime& right);
};

#endif
