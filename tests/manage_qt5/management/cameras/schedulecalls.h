// What the camera pages ask of the schedule editor. Tests that link this wrap
// CTimetable::setInfo at link time (see CMakeLists.txt): every call is noted,
// the editor's own function runs, then the hook, which may stand in for the
// user of the editor (save something, close it).
#ifndef SCHEDULECALLS_H
#define SCHEDULECALLS_H

#include <QStringList>

#include <functional>

class CTimetable;

namespace ScheduleCalls {

// "camera NAME|SCHEDULE|CHANNEL|MODE" or "template true|false", in order.
QStringList calls();
void clear();
void setHook(const std::function<void(CTimetable* editor)>& hook);

// What every camera test starts from: no service manager script, no
// preview journal, no schedule call noted or hooked.
void freshStart();

} // namespace ScheduleCalls

#endif
