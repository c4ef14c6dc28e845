// Retention time as the program stores it (minutes) and as the user edits
// it (a number and a unit of days, hours or minutes; at most one year).
#ifndef RETENTIONRULES_H
#define RETENTIONRULES_H

#include <QtGlobal>

class RetentionRules
{
public:
    enum Unit { Day = 0, Hour = 1, Minute = 2 };

    struct Value {
        qint64 number = 0;
        int unit = Minute;
    };

    // The largest unit that divides the minutes: 7200 is 5 days, 1500 is
    // 25 hours, 90 is 90 minutes.
    static Value fromMinutes(qint64 minutes);
    static qint64 toMinutes(qint64 number, int unit);

    static int factor(int unit);      // 1440, 60 or 1
    static int maximum(int unit);     // one year in that unit
    // The number kept within the unit's year.
    static qint64 clamp(qint64 number, int unit);
};

#endif
