// The wait while the recording service is down for a restart: the event
// loop keeps running in slices of at most 100 ms. Tests give it a clock of
// their own so that the wait takes no real time.
#ifndef RESTARTPAUSE_H
#define RESTARTPAUSE_H

#include <QtGlobal>

class RestartPause
{
public:
    static constexpr int kSliceMs = 100;

    virtual ~RestartPause() = default;

    // Waits ms milliseconds of now(), one slice after the other.
    void wait(int ms);

protected:
    // Milliseconds since some fixed point.
    virtual qint64 now();
    // Processes events for up to ms milliseconds.
    virtual void slice(int ms);
};

#endif
