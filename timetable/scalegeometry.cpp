/*
 * Converts between pixels on a ruler of a given size and times of day, with the rest of the
 * ruler's arithmetic, and needs no widget. The 1440 minutes of a day are spread evenly along the
 * axis, which starts at the left margin. Reading a pixel back rounds to 5-minute steps, so going
 * from a pixel to a time and back may land on a neighbouring pixel. The size is fixed at
 * construction, so callers make a new object for each use.
 */
#include "scalegeometry.h"

#include "scheduletext.h"

#include <algorithm>
#include <cstdlib>

ScaleGeometry::ScaleGeometry(int width, int height)
    : m_width(width)
    , m_height(height)
{
}

int ScaleGeometry::minutesToPixel(int minutes) const
{
    // On an axis of 720 pixels, minute 90 lies 90 * 720 / 1440 = 45 pixels right of the margin.
    // The fraction is cut off.
    return int(Margin + minutes * double(axisLength()) / 1440.0);
}

int ScaleGeometry::timeToPixel(const QString& time) const
{
    // A negative result of minutesOf() is placed at the start of the day.
    return minutesToPixel(std::max(ScheduleText::minutesOf(time), 0));
}

QString ScaleGeometry::pixelToTime(int x) const
{
    const int length = axisLength();
    // Without an axis there is nothing to divide by, so the answer is 00:00.
    if (length <= 0)
        return ScheduleText::timeText(0);
    // A position beyond either end counts as that end, so dragging past the ruler gives the first
    // or last time of the day.
    x = std::max(int(Margin), std::min(x, m_width - Margin));
    // Multiplied before dividing, so whole minutes come out whole.
    const double minutesOfDay = double(x - Margin) * 1440.0 / length;
    int hours = int(minutesOfDay / 60);
    int minutes = int(minutesOfDay - hours * 60);

    // Nearest 5-minute step by the last digit: 1,2 down; 3,4 up to 5;
    // 6,7 down to 5; 8,9 up to the next 10.
    const int digit = minutes % 10;
    if (digit == 1 || digit == 2)
        minutes -= digit;
    else if (digit == 3 || digit == 4 || digit == 6 || digit == 7)
        minutes += 5 - digit;
    else if (digit == 8 || digit == 9)
        minutes += 10 - digit;
    // Rounding up can reach 60: 09:58 becomes 10:00, and 23:58 becomes minute 1440, the end of the
    // day.
    if (minutes >= 60) {
        ++hours;
        minutes = 0;
    }
    return ScheduleText::timeText(hours * 60 + minutes);
}

bool ScaleGeometry::inDrawingArea(int x, int y) const
{
    return x >= Margin && x <= m_width - Margin - 1 && y >= AreaTop && y <= m_height - 6;
}

QRect ScaleGeometry::markerRect(const QString& start, const QString& end) const
{
    const int left = timeToPixel(start);
    const int right = timeToPixel(end);
    // QRect takes a width here, so the last pixel is right - 1. A period that starts where another
    // ends therefore shares no pixel with it, which join() relies on.
    return QRect(left, AreaTop, right - left, m_height - 29);
}

QRect ScaleGeometry::bandAt(const QString& pressTime) const
{
    const int x = timeToPixel(pressTime);
    return QRect(QPoint(x, AreaTop), QPoint(x, m_height - 6));
}

int ScaleGeometry::bandRight(int x) const
{
    const int p = timeToPixel(pixelToTime(x));
    // QRect's right edge is inclusive, hence p - 1, the same last pixel a marker ending at that
    // time would have.
    const int right = p > m_width - Margin ? m_width - Margin - 1 : p - 1;
    return std::max(right, int(Margin) - 1);
}

int ScaleGeometry::dragMinutes(const QString& pressTime, const QString& releaseTime)
{
    return std::abs(ScheduleText::minutesOf(releaseTime) - ScheduleText::minutesOf(pressTime));
}

bool ScaleGeometry::makesMarker(const QString& pressTime, const QString& releaseTime)
{
    return dragMinutes(pressTime, releaseTime) >= MinimumMinutes;
}

int ScaleGeometry::clampedLeft(int wantedLeft, int markerWidth) const
{
    int left = std::max(wantedLeft, int(Margin));
    // Applied after the left limit, so the right limit wins if the marker is too wide for both.
    if (left + markerWidth + Margin > m_width)
        left = m_width - markerWidth - Margin;
    return left;
}

void ScaleGeometry::movedTimes(int left, int markerWidth, QString* start, QString* end) const
{
    // Both ends are rounded on their own, so the length in minutes can change by a step while the
    // width in pixels does not.
    int from = ScheduleText::minutesOf(pixelToTime(left));
    int to = ScheduleText::minutesOf(pixelToTime(left + markerWidth));
    // A narrow marker may snap both ends onto one step; keep it a period.
    if (to <= from) {
        to = from + MinimumMinutes;
        // Near midnight the end stops at DayMinutes and the start moves back instead, which keeps
        // the minimum length.
        if (to > ScheduleText::DayMinutes) {
            to = ScheduleText::DayMinutes;
            from = to - MinimumMinutes;
        }
    }
    *start = ScheduleText::timeText(from);
    *end = ScheduleText::timeText(to);
}

int ScaleGeometry::hourLineX(int hour) const
{
    return int(hour * axisLength() / 24.0 + Margin);
}

int ScaleGeometry::hourLabelX(int hour) const
{
    return int(hour * axisLength() / 24.0 + 5);
}

int ScaleGeometry::quarterTickX(int hour, int quarter) const
{
    // A day has 96 quarters, so each tick lies quarter / 96 of the axis beyond its hour line.
    return int(hour * axisLength() / 24.0 + Margin + quarter * axisLength() / 96.0);
}

int ScaleGeometry::tickTop() const
{
    return int((m_height - 25) * 0.5 + 20);
}

int ScaleGeometry::tickBottom() const
{
    // Stays 5 pixels above the lower edge on a low ruler. At height 48 the tick runs from 31 to
    // 41; at height 40 it starts at 27 and is cut from 37 to 35.
    return std::min(tickTop() + 10, m_height - 5);
}

QVector<int> ScaleGeometry::join(QVector<Span>* spans, int sender)
{
    QVector<int> absorbed;
    if (!spans || sender < 0 || sender >= spans->size())
        return absorbed;
    // The reference stays valid because the vector keeps its size throughout; absorbed spans are
    // only reported, and the caller removes them.
    Span& s = (*spans)[sender];
    for (int i = 0; i < spans->size(); ++i) {
        if (i == sender)
            continue;
        const Span& o = spans->at(i);
        // Touching periods (one ends where the other starts) do not intersect.
        if (!s.rect.intersects(o.rect))
            continue;
        // The sender grows with each hit, so later spans are tested against the enlarged
        // rectangle.
        const QRect united = s.rect.united(o.rect);
        // Each time comes from the span that supplies that edge, not from pixels, so nothing is
        // rounded. A sender of 08:00 to 10:00 over 09:00 to 12:00 becomes 08:00 to 12:00; on equal
        // edges the sender's time stays.
        const QString start = united.left() == s.rect.x() ? s.start : o.start;
        const QString end = united.right() == s.rect.right() ? s.end : o.end;
        s.rect = united;
        s.start = start;
        s.end = end;
        absorbed.append(i);
    }
    return absorbed;
}
