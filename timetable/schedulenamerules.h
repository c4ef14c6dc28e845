// Which names a schedule may have: none that a user could not tell apart
// from another entry of the lists it shows in.
#ifndef SCHEDULENAMERULES_H
#define SCHEDULENAMERULES_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ScheduleNameRules
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleNameRules)

public:
    // Empty when name may be given to a schedule, otherwise why not.
    static QString refusal(const QString& name);
    // The command words of the schedule lists ("Edit" in the camera tables,
    // "Add new..." in the schedule dialog) in every language shipped.
    static QStringList commandWords();
};

#endif
