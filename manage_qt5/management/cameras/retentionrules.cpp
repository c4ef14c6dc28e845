/*
 * Converts retention times between plain minutes and a number with a unit, and caps a number at
 * its unit's maximum.
 */
#include "retentionrules.h"

RetentionRules::Value RetentionRules::fromMinutes(qint64 minutes)
{
    Value v;
    // The lower limits matter for 0, which every unit divides: it stays 0 minutes instead of
    // becoming 0 days. 2880 gives 2 days.
    if (minutes >= 1440 && minutes % 1440 == 0) {
        v.number = minutes / 1440;
        v.unit = Day;
    } else if (minutes >= 60 && minutes % 60 == 0) {
        v.number = minutes / 60;
        v.unit = Hour;
    } else {
        v.number = minutes;
        v.unit = Minute;
    }
    return v;
}

qint64 RetentionRules::toMinutes(qint64 number, int unit)
{
    return number * factor(unit);
}

int RetentionRules::factor(int unit)
{
    switch (unit) {
    case Day:
        return 1440;
    case Hour:
        return 60;
    default:
        return 1;
    }
}

int RetentionRules::maximum(int unit)
{
    switch (unit) {
    case Day:
        return 365;
    case Hour:
        return 8760;
    default:
        return 52560;
    }
}

qint64 RetentionRules::clamp(qint64 number, int unit)
{
    // Only the upper end is held: 400 days becomes 365, while 30 days stays 30.
    return qMin<qint64>(number, maximum(unit));
}
