#ifndef TIMELINESCALE_H
#define TIMELINESCALE_H

#include "trellis_qt5_global.h"

#include <QDateTime>
#include <QVector>

// The arithmetic of a time line without a window: zoom level, milliseconds
// per pixel column, the middle moment and its pixel offset from a fixed
// origin, tick positions and classes. The widget asks it and paints.
class TRELLIS_QT5_EXPORT TimeLineScale
{
public:
    static constexpr int LevelCount = 16;
    // Visible span and tick step of each zoom level, in milliseconds.
    static constexpr long long SpanMs[LevelCount] = {
        300000LL,   600000LL,    1200000LL,   3600000LL,   7200000LL,   14400000LL,
        28800000LL, 43200000LL,  57600000LL,  72000000LL,  86400000LL,  172800000LL,
        345600000LL, 604800000LL, 1209600000LL, 2419200000LL};
    static constexpr long long TickMs[LevelCount] = {
        10000LL,   15000LL,   30000LL,   120000LL,  300000LL,  300000LL,
        600000LL,  900000LL,  1800000LL, 1800000LL, 1800000LL, 3600000LL,
        7200000LL, 14400000LL, 43200000LL, 43200000LL};

    enum TickKind { PlainTick, HalfWayTick, LabelledTick };

    struct Tick
    {
        int x;
        QDateTime time;
    };

    explicit TimeLineScale(const QDateTime& origin = QDateTime::currentDateTime());

    static bool isValidLevel(int level) { return level >= 0 && level < LevelCount; }
    // Milliseconds per pixel that show the level's span over the width;
    // never below 1 so that nothing divides by zero. 0 for a width of 0 or less.
    static long long precisionFor(int level, int width);

    int level() const { return m_level; }
    bool setLevel(int level);
    long long precision() const { return m_precision; }
    void setPrecision(long long ms);
    // Precision for the current level at this width; false (and unchanged)
    // when the width is 0.
    bool fitWidth(int width);

    const QDateTime& origin() const { return m_origin; }
    const QDateTime& middle() const { return m_middle; }
    long long xOffset() const { return m_xOffset; }

    // An exact middle; the offset follows, truncated.
    void setMiddle(const QDateTime& dt);
    // A whole-pixel offset; the middle follows and lies on origin + k x precision.
    void setXOffset(long long x);
    void syncXOffsetToMiddle();
    void syncMiddleToXOffset();

    QDateTime leftTime() const;
    QDateTime rightTime() const;

    // Column of t when the middle is shown at the centre column of width.
    long long columnOf(const QDateTime& t, int width) const;
    // Record second shown in column x; false before 1970 or past 2106.
    bool secondAtColumn(int x, int width, unsigned int& second) const;

    // Distance to the next tick from dt at x. False when that tick lies
    // beyond the drawn band or when ticks are narrower than one pixel.
    bool nextTick(int& dx, long long& dms, int x, const QDateTime& dt, bool backwards,
                  int width) const;
    // All ticks to draw: the forward pass from the middle, then the backward
    // pass from 1 ms after it (a tick exactly at the middle is drawn once).
    QVector<Tick> ticks(int width) const;

    static long long tickPhaseMs(int level, const QDateTime& dt);
    static TickKind tickKind(int level, const QDateTime& t);
    static int tickLength(TickKind kind);
    // Levels whose labels show the date ("MM-dd") instead of "HH:mm".
    static bool labelShowsDate(int level) { return level >= 14 && level < LevelCount; }

private:
    void middleChanged();
    // Local time across [fromMs, toMs] (UTC) when one offset from UTC holds
    // there: its offset in seconds. A local-time conversion costs the C
    // library a look at the time-zone file; the offset, once checked, is
    // kept for the stretch it was checked for, so that paints at one middle
    // and zoom convert nothing. False when a daylight-saving change lies
    // within, or the middle is not in local time.
    bool steadyOffset(long long fromMs, long long toMs, int* offset) const;
    // The moment ms milliseconds from the middle, as the middle's Qt::TimeSpec
    // shows it.
    QDateTime middlePlus(long long ms) const;
    // One local-time conversion per tick: right in every case, but slow.
    QVector<Tick> ticksStepwise(int width) const;

    QDateTime m_origin;
    QDateTime m_middle;
    // The middle in epoch seconds, kept so that per-column record lookups
    // need no local-time conversion.
    long long m_middleSecond = 0;
    long long m_middleMs = 0;
    // The stretch of UTC milliseconds over which local time is known to be
    // UTC + m_steadyOffset seconds; empty while from > to.
    mutable long long m_steadyFromMs = 1;
    mutable long long m_steadyToMs = 0;
    mutable int m_steadyOffset = 0;
    int m_level = 0;
    long long m_precision = 300;
    long long m_xOffset = 0;
};

#endif
