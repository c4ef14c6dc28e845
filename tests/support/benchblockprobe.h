// Measures how long the GUI thread stays away from its event loop: a 1 ms
// timer notes the wall time and the thread's own CPU time between two of its
// ticks. A paint or a slot that runs 20 ms shows as a 20 ms block.
#ifndef BENCHBLOCKPROBE_H
#define BENCHBLOCKPROBE_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class BenchBlockProbe : public QObject
{
public:
    BenchBlockProbe();

    void start();
    void stop();
    // Counts work done outside the event loop (a call made straight from the
    // benchmark) as a block of its own.
    void tick();

    // Less the probe's own 1 ms period.
    double longestBlockMs() const { return qMax(0.0, m_longest / 1e6 - 1.0); }
    double longestBusyMs() const { return m_busiest / 1e6; }

    static qint64 threadCpuNs();

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_cpuAtTick = 0;
    qint64 m_longest = 0;
    qint64 m_busiest = 0;
};

#endif
