// A scripted service manager in place of the service-control library, for
// tests that need every status and result the library can give.
#ifndef FAKESTEWARD_H
#define FAKESTEWARD_H

#include <QString>
#include <QStringList>

namespace FakeSteward {

void reset();
// Status that CheckServiceStatus gives for the service (default 3).
void setStatus(const QString& service, int status);
// Result of StartSevice / StopSevice for the service (default 1).
void setStartResult(const QString& service, int result);
void setStopResult(const QString& service, int result);
// The state folder it gives (none by default).
void setStateDir(const QString& dir);
// How long each start and stop takes (none by default).
void setDelay(int ms);
// The next StartSevice waits, until releaseStart(), before it answers; the
// starts after it do not. A held start lets go by itself after 30 s, so that
// a test that fails meanwhile still ends.
void holdNextStart();
// Whether a start is waiting now.
bool startHeld();
void releaseStart();
// A line that StartSevice appends to the service's own log in the state
// folder, as a service says why it ends (none by default).
void setStartMessage(const QString& service, const QString& line);
// Every call so far, as "check NAME", "start NAME" or "stop NAME".
QStringList calls();
// The starts and stops among them: what a command did to the services,
// without the status checks that the services page makes on its own timer.
QStringList startsAndStops();

} // namespace FakeSteward

#endif
