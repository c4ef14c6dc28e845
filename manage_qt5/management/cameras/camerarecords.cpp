/*
 * Fetches channel, storage, device and schedule records through CSystemInfo and returns them as
 * copies, releasing each received list before returning. Where a function takes a read or ok
 * pointer, it tells a database that did not answer from an answer without records; the others give
 * the same empty result for both. The last two functions translate the name of one schedule
 * between its stored and its shown form.
 */
#include "camerarecords.h"

#include "recordfield.h"
#include "systeminfo.h"

#include <QCoreApplication>

using RecordField::zeroed;

namespace {
// The stored spelling, the same in every language; only the shown text is translated.
const char kAlways[] = "ALWAYS";

// Works for any list type, since only the pointer is tested. The caller may pass null for read
// when the reason does not matter.
template <typename List>
bool answered(const List* list, bool* read)
{
    if (read)
        *read = list != nullptr;
    return list != nullptr;
}
}

bool CameraRecords::channelByName(const QString& name, __tagZkChannelParam* out, bool* read)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    if (!answered(list, read))
        return false;
    bool found = false;
    // Ends at the first channel of that name; out is written only then.
    for (int i = 0; i < list->count && !found; ++i) {
        if (RecordField::text(list->list[i].name) == name) {
            *out = list->list[i];
            found = true;
        }
    }
    info->ReleaseChannelParamList(list);
    return found;
}

bool CameraRecords::channelByGuid(const QString& channelGuid, __tagZkChannelParam* out, bool* read)
{
    // Set before the guid is checked: an empty guid is answered without asking the database, and
    // that is no failed read.
    if (read)
        *read = true;
    if (channelGuid.isEmpty())
        return false;
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = zeroed<__tagZkChannelParam>();
    RecordField::setText(filter.channelGuid, channelGuid);
    // Asks with the guid in the filter, so the first record of the answer is taken without
    // comparing it again.
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET, &filter, 1, false);
    if (!answered(list, read))
        return false;
    const bool found = list->count > 0;
    if (found)
        *out = list->list[0];
    info->ReleaseChannelParamList(list);
    return found;
}

std::vector<__tagZkChannelParam> CameraRecords::channels(const QString& name, bool firstOnly, bool* read)
{
    std::vector<__tagZkChannelParam> found;
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    if (!answered(list, read))
        return found;
    for (int i = 0; i < list->count; ++i) {
        // An empty name lets every channel through, and firstOnly is then ignored.
        if (!name.isEmpty() && RecordField::text(list->list[i].name) != name)
            continue;
        found.push_back(list->list[i]);
        if (firstOnly && !name.isEmpty())
            break;
    }
    info->ReleaseChannelParamList(list);
    return found;
}

std::vector<__tagZkStorageInfo> CameraRecords::storageRowsOf(const QString& channelGuid, bool* read)
{
    std::vector<__tagZkStorageInfo> rows;
    if (read)
        *read = true;
    if (channelGuid.isEmpty())
        return rows;
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = zeroed<__tagZkStorageInfo>();
    RecordField::setText(filter.channelGuid, channelGuid);
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET, &filter, 1, false);
    if (!answered(list, read))
        return rows;
    // Copies the records by value, so the rows stay valid after the release below. A count of zero
    // gives an empty vector.
    rows.assign(list->list, list->list + list->count);
    info->ReleaseStorageInfoList(list);
    return rows;
}

// Groups all storage rows by channel guid in one read, keeping the list's order within a channel.
// A channel without rows has no key here, so look it up with value() or find().
QHash<QString, std::vector<__tagZkStorageInfo>> CameraRecords::storageRowsByChannel(bool* read)
{
    QHash<QString, std::vector<__tagZkStorageInfo>> rows;
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 0, false);
    if (!answered(list, read))
        return rows;
    for (int i = 0; i < list->count; ++i)
        rows[RecordField::text(list->list[i].channelGuid)].push_back(list->list[i]);
    info->ReleaseStorageInfoList(list);
    return rows;
}

std::vector<std::vector<__tagZkStorageInfo>> CameraRecords::storageRowsOf(const std::vector<__tagZkChannelParam>& channels,
                                                                           bool* read)
{
    std::vector<std::vector<__tagZkStorageInfo>> out;
    // A single channel is read by its key. Any other number, zero included, reads the whole table
    // once instead of asking once per channel.
    if (channels.size() == 1) {
        out.push_back(storageRowsOf(RecordField::text(channels.front().channelGuid), read));
        return out;
    }
    const auto all = storageRowsByChannel(read);
    // value() gives an empty vector for a channel without rows, so out keeps the order and length
    // of channels even when the read failed.
    for (const __tagZkChannelParam& channel : channels)
        out.push_back(all.value(RecordField::text(channel.channelGuid)));
    return out;
}

// False covers an empty guid, a failed read and a channel without a row; use storageRowsOf with
// its read flag where the difference matters.
bool CameraRecords::storageOf(const QString& channelGuid, __tagZkStorageInfo* out)
{
    if (channelGuid.isEmpty())
        return false;
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = zeroed<__tagZkStorageInfo>();
    RecordField::setText(filter.channelGuid, channelGuid);
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET, &filter, 1, false);
    if (!list)
        return false;
    const bool found = list->count > 0;
    if (found)
        *out = list->list[0];
    info->ReleaseStorageInfoList(list);
    return found;
}

std::vector<__tagZkDeviceParam> CameraRecords::devicesOf(const QString& deviceGuid, const QString& serverGuid)
{
    std::vector<__tagZkDeviceParam> devices;
    if (deviceGuid.isEmpty())
        return devices;
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.deviceGuid, deviceGuid);
    // The server narrows the search only when one is given; otherwise its filter field stays
    // zeroed.
    if (!serverGuid.isEmpty())
        RecordField::setText(filter.serverGuid, serverGuid);
    __tagZkDeviceParamList* list = info->GetDeviceParam(ZK_REQ_DEVICE_GET, &filter, 1, false);
    if (!list)
        return devices;
    devices.assign(list->list, list->list + list->count);
    info->ReleaseDeviceParamList(list);
    return devices;
}

// Counts channels whose disabled field is zero. A failed read also gives 0, so 0 does not prove
// that no camera is switched on.
int CameraRecords::enabledChannelCount()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    if (!list)
        return 0;
    int enabled = 0;
    for (int i = 0; i < list->count; ++i) {
        if (list->list[i].disabled == 0)
            ++enabled;
    }
    info->ReleaseChannelParamList(list);
    return enabled;
}

QList<__tagZkSchedulesInfo> CameraRecords::recordingSchedules(bool* ok)
{
    QList<__tagZkSchedulesInfo> schedules;
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = zeroed<__tagZkSchedulesInfo>();
    __tagZkSchedulesInfoList* list = info->GetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_GET_ALL, &filter, 0, false);
    // Set on both outcomes, so the caller can tell an empty schedule table (true) from a failed
    // read (false).
    if (ok)
        *ok = list != nullptr;
    if (!list)
        return schedules;
    schedules.reserve(list->count);
    for (int i = 0; i < list->count; ++i)
        schedules.append(list->list[i]);
    info->ReleaseSchedulesInfoList(list);
    return schedules;
}

// Only the exact stored spelling is translated; names given by users pass through unchanged.
QString CameraRecords::shownScheduleName(const QString& storedName)
{
    if (storedName == QLatin1String(kAlways))
        return QCoreApplication::translate("CameraRecords", "ALWAYS");
    return storedName;
}

// The way back from shownScheduleName. It compares with the translation in force now, so a text
// shown before a language change would no longer be recognised and would come back as it is.
QString CameraRecords::storedScheduleName(const QString& shownName)
{
    if (shownName == QCoreApplication::translate("CameraRecords", "ALWAYS"))
        return QString::fromLatin1(kAlways);
    return shownName;
}
