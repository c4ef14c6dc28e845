// A record mode and its schedule only make sense together: to the merge of a
// save they are one field. Taking the mode from one writer and the schedule
// from another would store a camera that neither meant, one that may not
// record at all.
#ifndef MODESCHEDULE_H
#define MODESCHEDULE_H

#include "zkrecords.h"

#include <QList>
#include <QString>

class ModeSchedule
{
public:
    struct Taken {
        bool changed = false;   // the fresh record changed by it
        QString goneSchedule;   // the schedule the page wanted, not stored now
    };

    // The schedule a record mode records by, by its stored name: none for
    // "Always" and "Never".
    static QString wanted(int recordMode, const QString& scheduleName);

    // When the page changed the mode or the schedule it wants since it read
    // the row, its pair goes whole over fresh: the schedule as stored now
    // (schedules, read with fresh), none for "Always" and "Never", and none
    // when it is no longer stored, which goneSchedule then names. Otherwise
    // fresh keeps the pair stored now. Schedule names are the stored ones.
    static Taken take(__tagZkStorageInfo* fresh, int loadedMode, const QString& loadedSchedule, int editedMode,
                      const QString& editedSchedule, const QList<__tagZkSchedulesInfo>& schedules);
};

#endif
