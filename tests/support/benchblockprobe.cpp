/*
 * Each tick closes the stretch since the one before and starts the next, keeping the longest wall
 * time and the most CPU time separately, so the two may come from different stretches.
 */
#include "benchblockprobe.h"

#include <algorithm>
#include <ctime>

BenchBlockProbe::BenchBlockProbe()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &BenchBlockProbe::tick);
}

qint64 BenchBlockProbe::threadCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void BenchBlockProbe::start()
{
    m_longest = m_busiest = 0;
    m_cpuAtTick = threadCpuNs();
    m_sinceTick.start();
    m_timer.start();
}

void BenchBlockProbe::stop()
{
    // Counts the last stretch, which no timer tick has closed yet.
    tick();
    m_timer.stop();
}

void BenchBlockProbe::tick()
{
    m_longest = std::max(m_longest, m_sinceTick.nsecsElapsed());
    const qint64 cpu = threadCpuNs();
    m_busiest = std::max(m_busiest, cpu - m_cpuAtTick);
    m_cpuAtTick = cpu;
    m_sinceTick.restart();
}
