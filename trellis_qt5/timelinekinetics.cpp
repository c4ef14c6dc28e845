/*
 * Turns drag distances, elapsed time and play speeds into movement using arguments alone, so calls
 * share no state.
 */
#include "timelinekinetics.h"

bool TimeLineKinetics::dragCountsAsMove(int dragDistance)
{
    // A distance of 1 counts; 0 to -3 do not, -4 does.
    return dragDistance >= 1 || dragDistance < -3;
}

int TimeLineKinetics::inertiaSpeed(int dragDistance, qint64 elapsedMs)
{
    const qint64 units = elapsedMs / PressClockUnitMs;
    if (units <= 0)
        return 0;
    // Whole units only: 100 pixels in 210 ms is 8 units and gives 12; under 25 ms the guard avoids
    // dividing by zero.
    return static_cast<int>(dragDistance / units);
}

int TimeLineKinetics::decelerate(int speed, int deceleration)
{
    if (speed > 0)
        return qMax(0, speed - deceleration);
    if (speed < 0)
        return qMin(0, speed + deceleration);
    return 0;
}

int TimeLineKinetics::playStepMs(int speed)
{
    static const int steps[] = {5, 10, 20, 40, 80, 160, 320, 640};
    if (speed < 0 || speed >= int(sizeof(steps) / sizeof(steps[0])))
        return 40;
    return steps[speed];
}

TimeLineKinetics::PlayStep TimeLineKinetics::playStep(const QDateTime& middle, int speed,
                                                      bool backwards, bool selecting,
                                                      const QDateTime& left,
                                                      const QDateTime& right)
{
    const int step = playStepMs(speed);
    const QDateTime t = middle.addMSecs(backwards ? -step : step);
    // Leaving at either end restarts at right when playing backwards, at left otherwise.
    if (selecting && (t > right || t < left))
        return PlayStep{backwards ? right : left, true};
    return PlayStep{t, false};
}
