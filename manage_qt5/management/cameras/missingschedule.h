// A camera set to record on motion or by timer with no schedule never
// records: the user is asked before such a row is saved.
#ifndef MISSINGSCHEDULE_H
#define MISSINGSCHEDULE_H

#include <QString>
#include <QStringList>

class QWidget;

class MissingSchedule
{
public:
    // The mode records by a schedule and the stored schedule name is empty.
    static bool lacksOne(int recordMode, const QString& scheduleName);
    // True when the user saves anyway; "No" is the default.
    static bool saveAnyway(QWidget* parent, const QStringList& cameras);
};

#endif
