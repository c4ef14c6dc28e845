// Work that would hold the GUI thread if done in one go (hundreds of rows
// to make, show or free), done in slices of a few milliseconds, one slice
// per turn of the event loop. A zero-interval timer drives it, not posted
// calls: the loop runs posted events back to back and would let a chain of
// them keep timers (and whatever runs on them) waiting.
#ifndef WORKSLICER_H
#define WORKSLICER_H

#include <QObject>
#include <QTimer>

#include <functional>

class WorkSlicer : public QObject
{
public:
    // step does one small piece and returns whether more is left.
    WorkSlicer(int sliceMs, std::function<bool()> step, QObject* parent);

    // Starts the slices unless they run already.
    void start();
    bool isActive() const { return m_timer.isActive(); }

private:
    void slice();

    int m_sliceMs;
    std::function<bool()> m_step;
    QTimer m_timer;
};

#endif
