/*
 * Repeats the caller's step until the slice is spent or no work is left, when the timer stops
 * until the next start().
 */
#include "workslicer.h"

#include <QElapsedTimer>

WorkSlicer::WorkSlicer(int sliceMs, std::function<bool()> step, QObject* parent)
    : QObject(parent)
    , m_sliceMs(sliceMs)
    , m_step(std::move(step))
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &WorkSlicer::slice);
}

void WorkSlicer::start()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void WorkSlicer::slice()
{
    QElapsedTimer clock;
    clock.start();
    bool more = true;
    // The clock is read between steps only, so a long step overruns the slice; with a slice of 0
    // no step would run.
    while (more && clock.elapsed() < m_sliceMs)
        more = m_step();
    if (!more)
        m_timer.stop();
}
