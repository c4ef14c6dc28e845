#include "schedulestore.h"

#include "deviceoperation.h"
#include "recordfield.h"
#include "schedulemerge.h"
#include "systeminfo.h"
#include "writetransaction.h"

#include <algorithm>

namespace {

enum Operation { Add = 1, Modify = 2, Delete = 3, ReadAll = 5 };

using RecordField::zeroed;

QString guidOf(const __tagZkSchedulesInfo& record) { return RecordField::text(record.guid); }

} // namespace

ScheduleStore::ScheduleStore(bool online)
    : m_online(online)
{
}

void ScheduleStore::setCamera(const QString& channelId, const QString& scheduleName, int recordMode)
{
    m_channelId = channelId;
    m_scheduleName = scheduleName;
    m_recordMode = recordMode;
}

__enumZkDeviceReqType ScheduleStore::requestType(int operation) const
{
    return __enumZkDeviceReqType((m_online ? 300 : 380) + operation);
}

bool ScheduleStore::readAll(std::vector<__tagZkSchedulesInfo>& schedules) const
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return false;
    const __tagZkSchedulesInfo filter = zeroed<__tagZkSchedulesInfo>();
    __tagZkSchedulesInfoList* list = info->GetSchedulesInfo(requestType(ReadAll), &filter, 0, false);
    if (!list)
        return false;
    schedules.assign(list->list, list->list + list->count);
    info->ReleaseSchedulesInfoList(list);
    return true;
}

int ScheduleStore::writeSchedules(const std::vector<__tagZkSchedulesInfo>& schedules,
                                  const QHash<QString, __tagZkSchedulesInfo>& loaded,
                                  const __tagZkSchedulesInfo* shown, QStringList* gone)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return kUnread;
    // The schedules and the storage rows that carry copies of them are kept
    // together or not at all; the recording server hears after the commit.
    WriteTransaction transaction(info);
    if (!transaction.isOpen() || info->LockReadsInTransaction() != 0)
        return kUnread;
    const __tagZkSchedulesInfo filter = zeroed<__tagZkSchedulesInfo>();
    __tagZkSchedulesInfoList* stored = info->GetSchedulesInfo(requestType(ReadAll), &filter, 0, false);
    if (!stored)
        return kUnread;
    // The schedule the camera is switched to counts as written: it must still be there.
    const bool switching = !m_online && shown && !m_channelId.isEmpty()
                           && RecordField::text(shown->name) != m_scheduleName;
    const ScheduleMerge merge(schedules, loaded, stored->list, stored->count,
                              switching ? guidOf(*shown) : QString());
    info->ReleaseSchedulesInfoList(stored);
    if (!merge.gone().isEmpty()) {
        *gone = merge.gone();
        return kGone;
    }
    if (!merge.taken().isEmpty())
        return kNameTaken;

    std::vector<__tagZkSchedulesInfo> changed = merge.changed();
    std::vector<__tagZkSchedulesInfo> added = merge.added();
    if (!changed.empty()
        && CDeviceOperation::logWrite("modify schedules", int(changed.size()),
                                      info->SetSchedulesInfo(requestType(Modify), changed.data(), int(changed.size())))
               < 0)
        return -1;
    if (!added.empty()
        && CDeviceOperation::logWrite("add schedules", int(added.size()),
                                      info->SetSchedulesInfo(requestType(Add), added.data(), int(added.size())))
               < 0)
        return -1;
    if (!m_online && shown && applyToStorage(changed, merge.current(), *shown) < 0)
        return -1;
    return transaction.commit();
}

// Inside the save's transaction: 0, or -1 when the database refused.
// changed holds the schedules as stored by this save; current is the shown
// schedule as stored now, when the camera is switched to it.
int ScheduleStore::applyToStorage(const std::vector<__tagZkSchedulesInfo>& changedSchedules,
                                  const __tagZkSchedulesInfo* current, const __tagZkSchedulesInfo& shown) const
{
    std::vector<__tagZkSchedulesInfo> changed = changedSchedules;
    const QString currentGuid = guidOf(shown);
    const auto holdsCurrent = [&changed, &currentGuid] {
        return std::any_of(changed.begin(), changed.end(),
                           [&currentGuid](const __tagZkSchedulesInfo& r) { return guidOf(r) == currentGuid; });
    };
    const bool currentChanged = holdsCurrent();
    if (current && !currentChanged)
        changed.push_back(*current);

    ScheduleApplyInfo apply;
    apply.scheduleGuid = currentGuid;
    apply.applyToOthers = currentChanged;
    // The camera's mode and schedule are written only when the user switched
    // it here; otherwise its row is one more that may use the schedule, and
    // another window's mode for it stays.
    apply.channelGuid = current ? m_channelId : QString();
    apply.recordMode = m_recordMode;
    apply.schedules = changed.data();
    apply.scheduleCount = int(changed.size());
    CDeviceOperation operation;
    return operation.storageToSql(apply);
}

int ScheduleStore::writeRename(const QString& guid, const QString& name)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    // The schedule and the cameras' copies of it are renamed together or not
    // at all; the recording server hears of the copies after the commit.
    WriteTransaction transaction(info);
    if (!transaction.isOpen() || info->LockReadsInTransaction() != 0)
        return -1;
    // The new name goes over the schedule as stored now: periods another
    // window stored meanwhile stay.
    const __tagZkSchedulesInfo filter = zeroed<__tagZkSchedulesInfo>();
    __tagZkSchedulesInfoList* stored = info->GetSchedulesInfo(requestType(ReadAll), &filter, 0, false);
    if (!stored)
        return kUnread;
    bool found = false;
    bool taken = false;
    __tagZkSchedulesInfo written = zeroed<__tagZkSchedulesInfo>();
    for (int i = 0; i < stored->count; ++i) {
        if (guidOf(stored->list[i]) == guid) {
            written = stored->list[i];
            found = true;
        } else if (RecordField::text(stored->list[i].name) == name) {
            taken = true;
        }
    }
    info->ReleaseSchedulesInfoList(stored);
    if (!found)
        return kGone;
    if (taken)
        return kNameTaken;
    RecordField::setText(written.name, name);
    if (CDeviceOperation::logWrite("rename schedule", 1, info->SetSchedulesInfo(requestType(Modify), &written, 1)) < 0)
        return -1;
    if (!m_online) {
        const __tagZkStorageInfo storageFilter = zeroed<__tagZkStorageInfo>();
        __tagZkStorageInfoList* storage = info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &storageFilter, 0, true);
        if (!storage)
            return -1;
        std::vector<__tagZkStorageInfo> copies;
        for (int i = 0; i < storage->count; ++i)
            if (RecordField::text(storage->list[i].schedule.guid) == guid) {
                copies.push_back(storage->list[i]);
                RecordField::setText(copies.back().schedule.name, name);
            }
        info->ReleaseStorageInfoList(storage);
        CDeviceOperation operation;
        if (!copies.empty() && operation.modifyStorage(copies.data(), int(copies.size())) < 0)
            return -1;
    }
    return transaction.commit();
}

// kInUse when a storage row carries the schedule, -1 when they cannot be read.
int ScheduleStore::storageUse(CSystemInfo* info, const QString& guid)
{
    const __tagZkStorageInfo filter = zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfoList* storage = info ? info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 0, false) : nullptr;
    if (!storage)
        return -1;
    // A schedule without a GUID is not stored yet: no row can carry it.
    bool inUse = false;
    for (int i = 0; i < storage->count && !inUse && !guid.isEmpty(); ++i)
        inUse = RecordField::text(storage->list[i].schedule.guid) == guid;
    info->ReleaseStorageInfoList(storage);
    return inUse ? kInUse : 0;
}

int ScheduleStore::checkUse(const QString& guid) const
{
    return storageUse(CSystemInfo::GetInstence(), guid);
}

int ScheduleStore::writeDelete(const __tagZkSchedulesInfo& key)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    // The question took its time: a camera may have been given the schedule
    // meanwhile. The locked read keeps any other from taking it until the
    // delete is kept.
    WriteTransaction transaction(info);
    if (!transaction.isOpen() || info->LockReadsInTransaction() != 0)
        return -1;
    const int use = storageUse(info, guidOf(key));
    if (use != 0)
        return use;
    if (CDeviceOperation::logWrite("delete schedule", 1, info->SetSchedulesInfo(requestType(Delete), &key, 1)) < 0)
        return -1;
    return transaction.commit();
}
