/*
 * Turns a service status code into what a table row shows and what its button does, and tells from
 * a marker's text whether the process it names still exists. viewFor and startStopAction switch
 * over the same codes without sharing a table, so a change to one button text needs the matching
 * action changed too. Nothing is stored between calls.
 */
#include "servicestatusrules.h"

#include "steward.h"

#include <QByteArrayList>
#include <QFile>
#include <QtGlobal>

namespace ServiceStatusRules {

bool viewFor(int code, RowView* view)
{
    switch (code) {
    // The null button text goes with a disabled button, and startStopAction gives None for this
    // code.
    case SERVICE_STATUS_ERROR:
        *view = {QT_TRANSLATE_NOOP("CServicesTable", "Service Error"), nullptr, false, false};
        return true;
    case SERVICE_STATUS_NOT_INSTALLED:
        *view = {QT_TRANSLATE_NOOP("CServicesTable", "No Service"),
                 QT_TRANSLATE_NOOP("CServicesTable", "Registration Service"), true, false};
        return true;
    // The one status in which a restart is offered.
    case SERVICE_STATUS_RUNNING:
        *view = {QT_TRANSLATE_NOOP("CServicesTable", "Started"), QT_TRANSLATE_NOOP("CServicesTable", "Stop"), true,
                 true};
        return true;
    case SERVICE_STATUS_STOPPED:
        *view = {QT_TRANSLATE_NOOP("CServicesTable", "Stopped"), QT_TRANSLATE_NOOP("CServicesTable", "Start"), true,
                 false};
        return true;
    default:
        // *view is left untouched here, so the caller must check the result before using it.
        return false;
    }
}

Action startStopAction(bool polled, int code)
{
    if (!polled)
        return Action::None;
    switch (code) {
    case SERVICE_STATUS_NOT_INSTALLED:
        return Action::Register;
    case SERVICE_STATUS_RUNNING:
        return Action::Stop;
    case SERVICE_STATUS_STOPPED:
        return Action::Start;
    default:
        return Action::None;
    }
}

bool markerWriterLives(const QByteArray& markerText)
{
    // The first line starting with "pid=" decides; later ones are not looked at.
    for (const QByteArray& line : markerText.split('\n')) {
        if (!line.startsWith("pid="))
            continue;
        bool ok = false;
        const qint64 pid = line.mid(4).trimmed().toLongLong(&ok);
        if (!ok || pid <= 0)
            return false;
        // A process that has ended but is not yet reaped counts as ended.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray fields = stat.readAll();
        // The process name stands in parentheses and may itself hold one, so the last ')' is
        // sought. In "1234 (a) b) Z 1" it is at 10 and the state letter at 12; Z, a zombie, gives
        // false.
        const int close = fields.lastIndexOf(')');
        return close > 0 && fields.size() > close + 2 && fields.at(close + 2) != 'Z';
    }
    return false;
}

} // namespace ServiceStatusRules
