/*
 * Answers the service-control calls from a script that the test writes beforehand. The setters
 * fill one shared state, the C functions called by the code under test look their answers up in
 * it, and record() notes each check, start and stop on the way. A mutex guards that state, because
 * the calls may come from another thread than the test's. Tests begin with reset(), as the state
 * lasts as long as the process.
 */
#include "fakesteward.h"

#include "steward.h"

#include <QFile>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

namespace {

struct State
{
    QMutex mutex;
    QHash<QString, int> status;
    QHash<QString, int> start;
    QHash<QString, int> stop;
    QStringList calls;
    QByteArray stateDir;
    int delayMs = 0;
    QHash<QString, QString> startMessages;
    bool holdNext = false;
    bool held = false;
    QWaitCondition released;
};

State& state()
{
    static State s;
    return s;
}

// Notes the call and looks up its answer under one lock. For "start" and a service "db" the list
// gets "start db", and the result is the scripted one or else the fallback. A null name counts as
// an empty one.
int record(const char* what, const char* name, const QHash<QString, int>& results, int fallback)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const QString service = QString::fromUtf8(name ? name : "");
    s.calls.append(QStringLiteral("%1 %2").arg(QLatin1String(what), service));
    return results.value(service, fallback);
}

} // namespace

void FakeSteward::reset()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.status.clear();
    s.start.clear();
    s.stop.clear();
    s.calls.clear();
    s.stateDir.clear();
    s.startMessages.clear();
    s.delayMs = 0;
    s.holdNext = false;
    s.held = false;
    // Wakes a start that is still held, so that it ends now and does not wait out its 30 seconds.
    s.released.wakeAll();
}

void FakeSteward::holdNextStart()
{
    QMutexLocker lock(&state().mutex);
    state().holdNext = true;
}

bool FakeSteward::startHeld()
{
    QMutexLocker lock(&state().mutex);
    return state().held;
}

void FakeSteward::releaseStart()
{
    QMutexLocker lock(&state().mutex);
    state().held = false;
    state().released.wakeAll();
}

void FakeSteward::setDelay(int ms)
{
    QMutexLocker lock(&state().mutex);
    state().delayMs = ms;
}

void FakeSteward::setStateDir(const QString& dir)
{
    QMutexLocker lock(&state().mutex);
    state().stateDir = dir.toLocal8Bit();
}

void FakeSteward::setStartMessage(const QString& service, const QString& line)
{
    QMutexLocker lock(&state().mutex);
    state().startMessages.insert(service, line);
}

void FakeSteward::setStatus(const QString& service, int status)
{
    QMutexLocker lock(&state().mutex);
    state().status.insert(service, status);
}

void FakeSteward::setStartResult(const QString& service, int result)
{
    QMutexLocker lock(&state().mutex);
    state().start.insert(service, result);
}

void FakeSteward::setStopResult(const QString& service, int result)
{
    QMutexLocker lock(&state().mutex);
    state().stop.insert(service, result);
}

QStringList FakeSteward::calls()
{
    QMutexLocker lock(&state().mutex);
    return state().calls;
}

QStringList FakeSteward::startsAndStops()
{
    QStringList changes;
    // calls() hands back a copy, so the filtering needs no lock.
    for (const QString& call : calls())
        if (!call.startsWith(QLatin1String("check ")))
            changes << call;
    return changes;
}

int CheckServiceStatus(const char* serviceName)
{
    return record("check", serviceName, state().status, SERVICE_STATUS_RUNNING);
}

namespace {

// As a service that takes its time to start or to end.
void takeTime()
{
    int ms = 0;
    {
        QMutexLocker lock(&state().mutex);
        ms = state().delayMs;
    }
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

} // namespace

// The call is recorded last, after the delay, the hold and the log line. A start that is being
// held is therefore seen through startHeld() and is not yet in calls().
int StartSevice(const char* serviceName)
{
    takeTime();
    State& s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (s.holdNext) {
            // Used up by the start that takes it, so later starts pass straight through.
            s.holdNext = false;
            s.held = true;
            QDeadlineTimer limit(30000);
            // Waiting gives the mutex free, which lets releaseStart() in. The loop goes back to
            // waiting after a wake-up that did not clear the flag.
            while (s.held && !limit.hasExpired())
                s.released.wait(&s.mutex, limit);
            // Also covers the time limit, after which nobody else has cleared the flag.
            s.held = false;
        }
    }
    {
        QMutexLocker lock(&s.mutex);
        const QString service = QString::fromUtf8(serviceName ? serviceName : "");
        const QString line = s.startMessages.value(service);
        if (!line.isEmpty() && !s.stateDir.isEmpty()) {
            QFile log(QStringLiteral("%1/%2.log").arg(QFile::decodeName(s.stateDir), service));
            if (log.open(QIODevice::Append))
                log.write(line.toLocal8Bit() + '\n');
        }
    }
    return record("start", serviceName, s.start, 1);
}

int StopSevice(const char* serviceName)
{
    takeTime();
    return record("stop", serviceName, state().stop, 1);
}

int RegisterService(const char*, const char*, const char* const*)
{
    return 0;
}

int SetServiceOption(const char*, const char*, const char*)
{
    return 0;
}

const char* StewardStateDir()
{
    // Set before the code under test runs and not changed while it does.
    const QByteArray& dir = state().stateDir;
    // The pointer leads into the shared state and holds until setStateDir() or reset() changes the
    // folder.
    return dir.isEmpty() ? nullptr : dir.constData();
}
