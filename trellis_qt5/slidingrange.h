#ifndef SLIDINGRANGE_H
#define SLIDINGRANGE_H

#include "trellis_qt5_global.h"

#include <QPair>

// An integer range with a window of fixed size that slides inside it; the
// calendar pages its years with it.
class TRELLIS_QT5_EXPORT CSlidingRange
{
public:
    CSlidingRange(int length, int minimum, int windowStart, int windowSize);
    virtual ~CSlidingRange();

    // The window, (start, end), both inside it.
    virtual QPair<int, int> window() const;
    // Moves the window n values if it stays inside the range; else nothing.
    virtual bool slideForward(int n);
    virtual bool slideBackward(int n);
    // Moves the window by its size. Where that would leave the range, clamp
    // moves it to the range's end instead; without clamp nothing changes.
    virtual bool pageBackward(bool clamp);
    virtual bool pageForward(bool clamp);

    // Sets the four values again, as the constructor does; returns the
    // window size.
    int reset(int length, int minimum, int windowStart, int windowSize);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int windowSize() const { return m_windowSize; }
    bool isInWindow(int v) const;
    // False, with no change, when v lies outside the range or already in the
    // window; else the window starts at v, or ends at the maximum when it
    // would otherwise reach beyond it.
    bool moveWindowTo(int v);

private:
    int m_minimum = 0;
    int m_maximum = 0;
    int m_windowSize = 1;
    int m_windowStart = 0;
};

#endif
