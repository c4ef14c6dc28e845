// What the main window asks of its pages. The tests that link this wrap the
// page functions at link time (GNU ld --wrap, see CMakeLists.txt): every call
// the window makes is noted here, then the page's own function runs.
#ifndef PAGECALLS_H
#define PAGECALLS_H

#include <QString>
#include <QStringList>

#include <functional>

namespace PageCalls {

// Calls so far, as "camera.saveInfo", "camera.stopPlay", "camera.loadInfo NAME",
// "storage.saveInfo true", "storage.loadInfo NAME", "users.saveInfo false",
// "users.loadInfo NAME" and "hardware.initInfo NAME" (NAME may be empty).
QStringList calls();
void clear();

// Runs after each noted call, once the page's own function returned: stands
// in for what a page does on the way, such as reporting a saved change.
void setHook(const std::function<void(const QString& call)>& hook);

} // namespace PageCalls

#endif
