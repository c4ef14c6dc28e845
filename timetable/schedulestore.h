// The schedule dialog's database side. Each write reads what is stored now
// inside one WriteTransaction and answers with a code, never a message: the
// dialog speaks to the user once the transaction is over.
#ifndef SCHEDULESTORE_H
#define SCHEDULESTORE_H

#include "zkrecords.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class CSystemInfo;

class ScheduleStore
{
public:
    // Beside 0 (kept), -1 (the database refused) and -2 (kept, but the
    // recording server must be restarted), a write answers one of these;
    // then nothing was written.
    // The stored schedules could not be read.
    static constexpr int kUnread = -3;
    // A schedule to be written was deleted by another window.
    static constexpr int kGone = -4;
    // The schedule to be deleted is used by a camera.
    static constexpr int kInUse = -5;
    // Another window stored a schedule of the name meanwhile.
    static constexpr int kNameTaken = -6;

    // online: true stores online schedules, false recording schedules.
    explicit ScheduleStore(bool online);

    // The camera a save switches to the shown schedule: its channel's
    // identifier (empty for none), the schedule it uses now, its record mode.
    void setCamera(const QString& channelId, const QString& scheduleName, int recordMode);

    // False when the schedules could not be read.
    bool readAll(std::vector<__tagZkSchedulesInfo>& schedules) const;

    // Stores what the user changed in schedules since loaded (each schedule
    // as read, by GUID); shown is the schedule on screen, null for none. On
    // kGone, gone names the schedules another window deleted. The dialog
    // closes after a save, so nothing of it is kept here.
    int writeSchedules(const std::vector<__tagZkSchedulesInfo>& schedules,
                       const QHash<QString, __tagZkSchedulesInfo>& loaded, const __tagZkSchedulesInfo* shown,
                       QStringList* gone);
    // Renames the stored schedule and the cameras' copies of it.
    int writeRename(const QString& guid, const QString& name);
    // Before asking the user: kInUse when a camera uses the schedule, -1
    // when nobody can tell, else 0.
    int checkUse(const QString& guid) const;
    int writeDelete(const __tagZkSchedulesInfo& key);

private:
    __enumZkDeviceReqType requestType(int operation) const;
    int applyToStorage(const std::vector<__tagZkSchedulesInfo>& changed, const __tagZkSchedulesInfo* current,
                       const __tagZkSchedulesInfo& shown) const;
    static int storageUse(CSystemInfo* info, const QString& guid);

    bool m_online;
    QString m_channelId;
    QString m_scheduleName;
    int m_recordMode = 0;
};

#endif
