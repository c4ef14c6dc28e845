// A camera set to record on motion or by timer with no schedule never
// records: the user is asked before such a record is stored. The question
// is asked of the record a save is about to store (what is stored now with
// the user's changes over it), and never while the save's transaction is
// open: the save finds such cameras, writes nothing, and runs again once the
// user confirmed them.
#ifndef MISSINGSCHEDULE_H
#define MISSINGSCHEDULE_H

#include "zkrecords.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class MissingSchedule
{
public:
    // Cameras a save would store recording on motion or by timer without a
    // schedule, and the schedules they wanted that are no longer stored.
    struct Found {
        QStringList channels;        // channel GUIDs, each once
        QStringList cameras;         // their names, as the question shows them
        QStringList goneSchedules;   // of each: the schedule it wanted, or empty

        bool isEmpty() const { return channels.isEmpty(); }
        // Notes the merged record when it lacks a schedule.
        void add(const __tagZkStorageInfo& merged, const QString& camera, const QString& goneSchedule);
        // Those whose camera the user has not confirmed yet.
        Found unconfirmed(const QSet<QString>& confirmedChannels) const;
        // Each gone schedule once.
        QStringList gone() const;
    };

    // The mode records by a schedule and the stored schedule name is empty.
    static bool lacksOne(int recordMode, const QString& scheduleName);
    // True when the user saves anyway; "No" is the default.
    static bool saveAnyway(QWidget* parent, const QStringList& cameras, const QStringList& goneSchedules = {});

    // Runs save with the cameras confirmed so far. A save that finds more
    // fills *found and writes nothing; the user is asked about them and, on
    // "Yes", the save runs again with them confirmed. False when the user
    // said "No": nothing was written then.
    static bool saveConfirmed(QWidget* parent,
                              const std::function<void(const QSet<QString>& confirmed, Found* found)>& save);
};

#endif
