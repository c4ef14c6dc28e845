// How the services page's row shows a status of the recording service, and
// what its start/stop button does for it, without a window.
#ifndef SERVICESTATUSRULES_H
#define SERVICESTATUSRULES_H

#include <QByteArray>

namespace ServiceStatusRules {

// Texts are untranslated, in the context "CServicesTable".
struct RowView
{
    const char* status = nullptr;
    const char* startStop = nullptr;   // null: the button keeps its text
    bool startStopEnabled = false;
    bool restartEnabled = false;
};

// False for a code that leaves the row as it was.
bool viewFor(int code, RowView* view);

enum class Action { None, Register, Stop, Start };
// What the start/stop button does after the last poll; before the first
// poll (polled false) it does nothing.
Action startStopAction(bool polled, int code);

// The port marker's text names the process that could not take the port
// ("pid=N" on a line of its own); true while that process still lives. A
// marker that names none counts as left by a start that is over.
bool markerWriterLives(const QByteArray& markerText);

} // namespace ServiceStatusRules

#endif
