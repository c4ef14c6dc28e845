/*
 * Keeps a window inside an integer range and moves it by steps, by pages or to a value. reset()
 * sets the bounds, and each move checks them before it changes m_windowStart, so a refused move
 * leaves the window as it was. Paging tries a slide first and turns to moveWindowTo() only when
 * clamping.
 */
#include "slidingrange.h"

#include <QtGlobal>

CSlidingRange::CSlidingRange(int length, int minimum, int windowStart, int windowSize)
{
    reset(length, minimum, windowStart, windowSize);
}

CSlidingRange::~CSlidingRange() = default;

int CSlidingRange::reset(int length, int minimum, int windowStart, int windowSize)
{
    // A window never holds less than one value nor more than the range, and
    // always lies inside it, so that paging and sliding stay bounded.
    length = qMax(1, length);
    m_minimum = minimum;
    m_maximum = minimum + length - 1;
    m_windowSize = qBound(1, windowSize, length);
    // In the range 1 .. 10 with size 4, a start of 9 is pulled back to 7.
    m_windowStart = qBound(m_minimum, windowStart, m_maximum - m_windowSize + 1);
    return m_windowSize;
}

QPair<int, int> CSlidingRange::window() const
{
    return qMakePair(m_windowStart, m_windowStart + m_windowSize - 1);
}

bool CSlidingRange::isInWindow(int v) const
{
    return v >= m_windowStart && v <= m_windowStart + m_windowSize - 1;
}

bool CSlidingRange::slideForward(int n)
{
    // Adding in long long keeps a large n from overflowing past the check.
    if (n < 0 || m_windowStart + m_windowSize - 1 + static_cast<long long>(n) > m_maximum)
        return false;
    m_windowStart += n;
    return true;
}

bool CSlidingRange::slideBackward(int n)
{
    if (n < 0 || m_windowStart - static_cast<long long>(n) < m_minimum)
        return false;
    m_windowStart -= n;
    return true;
}

bool CSlidingRange::pageForward(bool clamp)
{
    if (slideForward(m_windowSize))
        return true;
    // Still false when the window already holds the maximum.
    return clamp && moveWindowTo(m_maximum);
}

bool CSlidingRange::pageBackward(bool clamp)
{
    if (slideBackward(m_windowSize))
        return true;
    return clamp && moveWindowTo(m_minimum);
}

bool CSlidingRange::moveWindowTo(int v)
{
    if (v < m_minimum || v > m_maximum || isInWindow(v))
        return false;
    m_windowStart = qMin(v, m_maximum - m_windowSize + 1);
    return true;
}
