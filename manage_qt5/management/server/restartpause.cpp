#include "restartpause.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void RestartPause::wait(int ms)
{
    const qint64 start = now();
    for (;;) {
        const qint64 left = ms - (now() - start);
        if (left <= 0)
            return;
        slice(int(qMin<qint64>(left, kSliceMs)));
    }
}

qint64 RestartPause::now()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

void RestartPause::slice(int ms)
{
    // Sleeps in the event loop rather than spinning over an empty queue.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
