/*
 * Notes the schedule editor's two setInfo calls as text, runs the real function, then hands the
 * editor to a test's hook. The linker's wrap option leads callers to the __wrap_ names, and the
 * __real_ names lead back to the editor's own code. List and hook are statics that last for the
 * whole process, so a test begins with freshStart to drop what an earlier one left.
 */
#include "schedulecalls.h"

#include "fakesteward.h"
#include "videownd.h"

#include <QString>

namespace {

QStringList& noted()
{
    static QStringList calls;
    return calls;
}

std::function<void(CTimetable*)>& hook()
{
    static std::function<void(CTimetable*)> h;
    return h;
}

void after(CTimetable* editor)
{
    if (hook())
        hook()(editor);
}

} // namespace

QStringList ScheduleCalls::calls()
{
    return noted();
}

void ScheduleCalls::clear()
{
    noted().clear();
}

void ScheduleCalls::setHook(const std::function<void(CTimetable*)>& h)
{
    hook() = h;
}

void ScheduleCalls::freshStart()
{
    FakeSteward::reset();
    VideoWnd::clearJournal();
    clear();
    setHook(nullptr);
}

// The member functions by their linker names; the object comes first.
extern "C" {
void __real__ZN10CTimetable7setInfoERK7QStringS2_S2_i(CTimetable*, const QString&, const QString&, const QString&, int);
void __real__ZN10CTimetable7setInfoEb(CTimetable*, bool);

// The suffix encodes the parameter types, here three const QString references and an int, so
// another setInfo signature needs other names.
void __wrap__ZN10CTimetable7setInfoERK7QStringS2_S2_i(CTimetable* editor, const QString& camera, const QString& schedule,
                                                        const QString& channel, int mode)
{
    noted().append(QStringLiteral("camera %1|%2|%3|%4").arg(camera, schedule, channel).arg(mode));
    __real__ZN10CTimetable7setInfoERK7QStringS2_S2_i(editor, camera, schedule, channel, mode);
    after(editor);
}

void __wrap__ZN10CTimetable7setInfoEb(CTimetable* editor, bool templateUse)
{
    noted().append(QStringLiteral("template %1").arg(templateUse ? QStringLiteral("true") : QStringLiteral("false")));
    __real__ZN10CTimetable7setInfoEb(editor, templateUse);
    after(editor);
}
}
