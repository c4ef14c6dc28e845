// What "OK" of the schedule dialog stores: the schedules as stored now, with
// only what the user changed in the dialog since they were read laid over
// them, so that another window's rename or periods stay.
#ifndef SCHEDULEMERGE_H
#define SCHEDULEMERGE_H

#include "zkrecords.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class ScheduleMerge
{
public:
    // working: the dialog's schedules; loaded: each as the dialog read or
    // last wrote it, by GUID (a schedule absent there was added in the
    // dialog); stored/storedCount: the schedules as read now. currentGuid is
    // the schedule that the save applies to the camera, empty for none.
    ScheduleMerge(const std::vector<__tagZkSchedulesInfo>& working,
                  const QHash<QString, __tagZkSchedulesInfo>& loaded, const __tagZkSchedulesInfo* stored,
                  int storedCount, const QString& currentGuid);

    // Stored schedules with the user's changes over them; only those that differ.
    const std::vector<__tagZkSchedulesInfo>& changed() const { return m_changed; }
    // Schedules added in the dialog, as the dialog holds them.
    const std::vector<__tagZkSchedulesInfo>& added() const { return m_added; }
    // Names of the schedules the save would write (changed, or applied to
    // the camera) that are no longer stored: then nothing may be written.
    const QStringList& gone() const { return m_gone; }
    // Names the save would store that another stored schedule has now:
    // then nothing may be written, or two schedules would share a name.
    const QStringList& taken() const { return m_taken; }
    // The applied schedule as it is to be stored; null when there is none
    // or it is gone.
    const __tagZkSchedulesInfo* current() const;

private:
    void findTaken(const __tagZkSchedulesInfo* stored, int storedCount);

    std::vector<__tagZkSchedulesInfo> m_changed;
    std::vector<__tagZkSchedulesInfo> m_added;
    QStringList m_gone;
    QStringList m_taken;
    __tagZkSchedulesInfo m_current;
    bool m_hasCurrent = false;
};

#endif
