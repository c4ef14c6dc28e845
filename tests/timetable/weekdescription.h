// Test helpers: a week written as "d hh:mm-hh:mm; ..." (day 0 Monday), in
// each day's order, Monday first, so a table row reads like the rulers.
#ifndef WEEKDESCRIPTION_H
#define WEEKDESCRIPTION_H

#include "scheduletext.h"

#include <QString>
#include <QStringList>

inline QString describeWeek(const ScheduleWeek& week)
{
    QStringList parts;
    for (int day = 0; day < 7; ++day)
        for (const SchedulePeriod& p : week.days[day])
            parts << QStringLiteral("%1 %2-%3").arg(day).arg(ScheduleText::timeText(p.start), ScheduleText::timeText(p.end));
    return parts.join(QStringLiteral("; "));
}

// The inverse, for building weeks; periods are appended in the order given.
inline ScheduleWeek weekFrom(const QString& description)
{
    ScheduleWeek week;
    for (const QString& part : description.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        const int day = part.left(1).toInt();
        const QString range = part.mid(2);
        week.days[day].append({ ScheduleText::minutesOf(range.left(5)), ScheduleText::minutesOf(range.mid(6, 5)) });
    }
    return week;
}

#endif
