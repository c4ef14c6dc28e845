/*
 * Maps time to pixel columns around a middle moment and works out where the tick marks fall. The
 * middle is held in two forms, a date-time and a pixel offset from a fixed origin; setMiddle()
 * derives the offset and setXOffset() derives the date-time, both through the current precision in
 * milliseconds per pixel. A level picks the span and tick step, and fitWidth() then turns that
 * span into a precision. Local-time work goes through steadyOffset(), which remembers a stretch
 * with one UTC offset so that most conversions become plain arithmetic.
 */
#include "timelinescale.h"

#include <limits>

TimeLineScale::TimeLineScale(const QDateTime& origin)
    : m_origin(origin)
    , m_middle(origin)
{
    middleChanged();
}

// Must follow every write to m_middle: middlePlus(), secondAtColumn() and ticks() read these
// cached numbers instead of the date-time.
void TimeLineScale::middleChanged()
{
    m_middleMs = m_middle.toMSecsSinceEpoch();
    m_middleSecond = m_middle.toSecsSinceEpoch();
}

// Succeeds when both ends of the stretch have the same UTC offset, and remembers that stretch for
// later calls. On false, *offset is left alone and the caller has to use full date-time
// arithmetic.
bool TimeLineScale::steadyOffset(long long fromMs, long long toMs, int* offset) const
{
    if (m_middle.timeSpec() != Qt::LocalTime || !m_middle.isValid() || fromMs > toMs)
        return false;
    if (m_steadyFromMs <= fromMs && toMs <= m_steadyToMs) {
        *offset = m_steadyOffset;
        return true;
    }
    const auto offsetAt = [](long long ms) {
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).offsetFromUtc();
    };
    // Checked over three times the stretch first, so that a middle moved by
    // dragging or playing mostly stays inside; then over the stretch alone.
    const long long reach = toMs - fromMs;
    // For a stretch from 0 to 100 the first try compares -100 with 200, the second 0 with 100.
    for (const long long margin : {reach, 0LL}) {
        const int first = offsetAt(fromMs - margin);
        if (first != offsetAt(toMs + margin))
            continue;
        m_steadyFromMs = fromMs - margin;
        m_steadyToMs = toMs + margin;
        m_steadyOffset = first;
        *offset = first;
        return true;
    }
    return false;
}

QDateTime TimeLineScale::middlePlus(long long ms) const
{
    int offset = 0;
    const long long at = m_middleMs + ms;
    // The quick path returns the same instant and clock reading, but with a fixed UTC offset as
    // its time spec instead of local time.
    if (steadyOffset(qMin(m_middleMs, at), qMax(m_middleMs, at), &offset))
        return QDateTime::fromMSecsSinceEpoch(at, Qt::OffsetFromUTC, offset);
    return m_middle.addMSecs(ms);
}

long long TimeLineScale::precisionFor(int level, int width)
{
    if (!isValidLevel(level) || width <= 0)
        return 0;
    // Whole milliseconds, at least 1, since other methods divide by the result: 3,600,000 ms over
    // 1000 pixels gives 3600. The 0 returned above marks bad input.
    return qMax(1LL, SpanMs[level] / width);
}

bool TimeLineScale::setLevel(int level)
{
    if (!isValidLevel(level))
        return false;
    // The precision still belongs to the old level until fitWidth() or setPrecision() is called.
    m_level = level;
    return true;
}

void TimeLineScale::setPrecision(long long ms)
{
    m_precision = qMax(1LL, ms);
}

bool TimeLineScale::fitWidth(int width)
{
    const long long p = precisionFor(m_level, width);
    if (p <= 0)
        return false;
    // m_xOffset still counts pixels of the old precision here. Call syncXOffsetToMiddle() next to
    // keep the moment; syncMiddleToXOffset() would move it.
    m_precision = p;
    return true;
}

void TimeLineScale::setMiddle(const QDateTime& dt)
{
    // A middle set anew (a jump, the play clock) checks the offset anew, so
    // that a changed time zone shows; dragging keeps it.
    m_steadyFromMs = 1;
    // From 1 to 0 is an empty stretch that no query fits, which forces the next lookup.
    m_steadyToMs = 0;
    m_middle = dt;
    middleChanged();
    syncXOffsetToMiddle();
}

void TimeLineScale::setXOffset(long long x)
{
    m_xOffset = x;
    syncMiddleToXOffset();
}

void TimeLineScale::syncXOffsetToMiddle()
{
    // Rounds toward the origin: 2500 ms at 1000 ms per pixel gives 2. The middle keeps its 2500 ms
    // until syncMiddleToXOffset() rebuilds it as 2000.
    m_xOffset = m_origin.msecsTo(m_middle) / m_precision;
}

void TimeLineScale::syncMiddleToXOffset()
{
    m_middle = m_origin.addMSecs(m_xOffset * m_precision);
    middleChanged();
}

QDateTime TimeLineScale::leftTime() const
{
    return middlePlus(-SpanMs[m_level] / 2);
}

QDateTime TimeLineScale::rightTime() const
{
    return middlePlus(SpanMs[m_level] / 2);
}

long long TimeLineScale::columnOf(const QDateTime& t, int width) const
{
    // At 1000 ms per pixel and width 800, a time 5 s after the middle lands on 405. The result is
    // not clipped, so it may lie outside the widget.
    return width / 2 + m_middle.msecsTo(t) / m_precision;
}

bool TimeLineScale::secondAtColumn(int x, int width, unsigned int& second) const
{
    // Multiplying before dividing keeps precisions below a second: column 390 of 800 at 500 ms per
    // pixel is 5 s before the middle. The 64-bit cast keeps the product from overflowing int.
    const long long s =
        m_middleSecond + static_cast<long long>(x - width / 2) * m_precision / 1000;
    if (s < 0 || s > std::numeric_limits<unsigned int>::max())
        return false;
    second = static_cast<unsigned int>(s);
    return true;
}

// Time since the start of the clock minute, hour or day, depending on the level, so ticks fall on
// round clock times. For 10:17:05.250 this is 5250 at level 2 and 1,025,250 at level 3.
long long TimeLineScale::tickPhaseMs(int level, const QDateTime& dt)
{
    const QTime t = dt.time();
    const long long inMinute = t.second() * 1000LL + t.msec();
    if (level <= 2)
        return inMinute;
    const long long inHour = t.minute() * 60000LL + inMinute;
    if (level <= 10)
        return inHour;
    return t.hour() * 3600000LL + inHour;
}

bool TimeLineScale::nextTick(int& dx, long long& dms, int x, const QDateTime& dt, bool backwards,
                             int width) const
{
    const long long step = TickMs[m_level];
    // Ticks closer than a pixel would never move x: nothing sensible to draw.
    if (step < m_precision)
        return false;
    // With a step of 5000, a precision of 100 and a phase of 2000, forwards gives 3000 ms and 30
    // pixels, backwards -2000 ms and -20 pixels. On a tick, both directions go a full step.
    const long long phase = tickPhaseMs(m_level, dt) % step;
    if (!backwards) {
        dms = step - phase;
        dx = static_cast<int>(dms / m_precision);
        // Columns from -9 to width + 9 pass, so ticks just outside the edges are still reported.
        return static_cast<long long>(x) + dx < static_cast<long long>(width) + 10;
    }
    dms = phase == 0 ? -step : -phase;
    dx = static_cast<int>(dms / m_precision);
    return static_cast<long long>(x) + dx >= -9;
}

QVector<TimeLineScale::Tick> TimeLineScale::ticks(int width) const
{
    // A local-time conversion costs the C library a look at the time-zone
    // file, and a wide time line has hundreds of ticks. Across a span with
    // one offset from UTC, local time is plain arithmetic; a span with a
    // daylight-saving change takes the slow way.
    if (width <= 0)
        return QVector<Tick>();
    const long long step = TickMs[m_level];
    // For too fine a step this yields an empty list, because nextTick() refuses at once.
    if (step < m_precision || !m_middle.isValid())
        return ticksStepwise(width);
    const long long reach = (static_cast<long long>(width) / 2 + 16) * m_precision + step;
    int offset = 0;
    if (m_middle.timeSpec() == Qt::LocalTime) {
        if (!steadyOffset(m_middleMs - reach, m_middleMs + reach, &offset))
            return ticksStepwise(width);
    } else {
        offset = m_middle.offsetFromUtc();
        if (m_middle.addMSecs(-reach).offsetFromUtc() != offset || m_middle.addMSecs(reach).offsetFromUtc() != offset)
            return ticksStepwise(width);
    }

    const Qt::TimeSpec timeSpec = m_middle.timeSpec() == Qt::UTC ? Qt::UTC : Qt::OffsetFromUTC;
    // Adding the offset makes the remainder count from local midnight, hour or minute instead of
    // the UTC one.
    const long long shift = offset * 1000LL;
    // These level limits have to match tickPhaseMs(), or the two ways would place ticks
    // differently.
    const long long period = m_level <= 2 ? 60000LL : m_level <= 10 ? 3600000LL : 86400000LL;
    const auto phaseOf = [period, step](long long local) {
        long long p = local % period;
        // The remainder is negative before 1970: -1 becomes 59999 in a minute.
        if (p < 0)
            p += period;
        return p % step;
    };
    QVector<Tick> result;
    result.reserve(int(qMin<long long>(width + 64, 2 * (SpanMs[m_level] / step) + 8)));
    const int maxSteps = width + 64;
    // Rightward ticks come first, then leftward ones, so the list is not in time order.
    for (int pass = 0; pass < 2; ++pass) {
        const bool backwards = pass == 1;
        int x = width / 2;
        // The extra millisecond lets the backward pass find a tick lying exactly on the middle:
        // phase 0 becomes 1, dms is -1 and dx 0. The forward pass starts one step later, so that
        // tick appears once.
        long long local = m_middleMs + shift + (backwards ? 1 : 0);
        for (int n = 0; n < maxSteps; ++n) {
            const long long phase = phaseOf(local);
            long long dms;
            if (!backwards) {
                dms = step - phase;
            } else {
                dms = phase == 0 ? -step : -phase;
            }
            const int dx = static_cast<int>(dms / m_precision);
            const long long nx = static_cast<long long>(x) + dx;
            if (backwards ? nx < -9 : nx >= static_cast<long long>(width) + 10)
                break;
            x += dx;
            local += dms;
            result.append(Tick{x, QDateTime::fromMSecsSinceEpoch(local - shift, timeSpec, offset)});
        }
    }
    return result;
}

// Steps through real date-times with nextTick(), so each phase is read from the clock even across
// an offset change. Keep its order and edge limits equal to those of ticks().
QVector<TimeLineScale::Tick> TimeLineScale::ticksStepwise(int width) const
{
    QVector<Tick> result;
    if (width <= 0)
        return result;
    // Each full step moves at least one pixel; the bound only guards against
    // odd local-time jumps.
    const int maxSteps = width + 64;
    for (int pass = 0; pass < 2; ++pass) {
        const bool backwards = pass == 1;
        int x = width / 2;
        QDateTime t = backwards ? m_middle.addMSecs(1) : m_middle;
        int dx = 0;
        long long dms = 0;
        for (int n = 0; n < maxSteps && nextTick(dx, dms, x, t, backwards, width); ++n) {
            x += dx;
            t = t.addMSecs(dms);
            result.append(Tick{x, t});
        }
    }
    return result;
}

// Judges by clock reading alone and expects t to lie on a tick of that level; at level 3, for
// instance, seconds are not looked at.
TimeLineScale::TickKind TimeLineScale::tickKind(int level, const QDateTime& t)
{
    const QTime time = t.time();
    const int sec = time.second();
    const int min = time.minute();
    const int hour = time.hour();
    switch (level) {
    case 0:
    case 1:
        return sec == 0 ? LabelledTick : sec == 30 ? HalfWayTick : PlainTick;
    case 2:
        if (sec != 0)
            return PlainTick;
        return min % 2 == 0 ? LabelledTick : HalfWayTick;
    case 3:
        return min % 10 == 0 ? LabelledTick : PlainTick;
    case 4:
    case 5:
        if (min == 0 || min == 30)
            return LabelledTick;
        return min == 15 || min == 45 ? HalfWayTick : PlainTick;
    case 6:
    case 7:
        return min == 0 ? LabelledTick : min == 30 ? HalfWayTick : PlainTick;
    case 8:
    case 9:
    case 10:
        if (min != 0)
            return PlainTick;
        return hour % 2 == 0 ? LabelledTick : HalfWayTick;
    case 11:
        if (hour % 4 == 0)
            return LabelledTick;
        return hour % 2 == 0 ? HalfWayTick : PlainTick;
    case 12:
        if (hour % 8 == 0)
            return LabelledTick;
        return hour % 4 == 0 ? HalfWayTick : PlainTick;
    case 13:
        return hour == 0 || hour == 12 ? LabelledTick : PlainTick;
    case 14:
    case 15: {
        if (hour != 0)
            return PlainTick;
        const QDate d = t.date();
        // Matching the parity of the month's length always labels its last day: odd days in a
        // 31-day month, even days in a 30-day one.
        return d.day() % 2 == d.daysInMonth() % 2 ? LabelledTick : HalfWayTick;
    }
    default:
        return PlainTick;
    }
}

int TimeLineScale::tickLength(TickKind kind)
{
    // Half-way ticks are the longest, twice a labelled one; plain ticks leave the switch for the
    // final 5.
    switch (kind) {
    case LabelledTick:
        return 10;
    case HalfWayTick:
        return 20;
    case PlainTick:
        break;
    }
    return 5;
}
