/*
 * Carries changes to devices, storage, users and archive times into the database through
 * CSystemInfo and, where the recording server needs them, on to it through the ZkSdk calls. A
 * public write runs its "Steps" method and hands the result to logWrite(). The steps write the
 * database first and push to the server afterwards; a push is first offered to
 * WriteTransaction::defer(), which may keep a copy of the records for later. The rest covers
 * device search, whose results arrive through deviceSdkCallback(), connections, and the checks for
 * names and devices already in use.
 */
#include "deviceoperation.h"

#include "recordfield.h"
#include "storeddevicesnapshot.h"
#include "systeminfo.h"
#include "writetransaction.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <cstring>
#include <vector>

// This list and pendingDevicePorts run in parallel: entry i of both belongs to the same device,
// and checkDeviceRepeat() pairs them by index. Add and remove entries in both together.
// checkP2PDeviceRepeat() looks for serial numbers in this list too.
QStringList pendingDeviceAddresses;
QStringList pendingDevicePorts;
// Searched as a whole by checkSerialRepeat(), without pairing its entries with the other two
// lists.
QStringList pendingDeviceSerials;

namespace {

// The values connectServer() starts from. The port gives way to that of a stored server row, and
// host, user and password to the entries of the settings file that are not empty.
const char kServerHost[] = "127.0.0.1";
const int kServerPort = 8685;
const char kServerUser[] = "syickzoftf";
const char kServerPassword[] = "vexholmstrider";
// A name without a directory, so the file is looked for in the process's current working
// directory.
const char kSettingsFile[] = "OrvelManagementConfig.ini";

using RecordField::zeroed;

// Takes the array by reference with its exact length, so a field of any other size is refused at
// compile time instead of being overrun.
void newGuid(char (&field)[ZK_GUID_LEN])
{
    CSystemInfo::GetGuid(field, ZK_GUID_LEN);
}

void logStep(const char* text, int result)
{
    qDebug().noquote() << text << result;
}

// Owns a list that CSystemInfo handed out and gives it back on every path.
template <typename List>
class Held
{
public:
    using Release = void (CSystemInfo::*)(List*);
    // The release method is passed as a member pointer, so one template serves every list type. A
    // null list is allowed: it then counts as unanswered and empty, and nothing is released. The
    // constructor is not explicit because the helpers below return a Held from a braced list.
    Held(CSystemInfo* info, List* list, Release release) : m_info(info), m_list(list), m_release(release) {}
    ~Held()
    {
        if (m_info && m_list)
            (m_info->*m_release)(m_list);
    }
    // A copy would release the same list a second time. Returning a Held by value still works,
    // since the object is built directly in the caller's variable.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    // Tells a failed read, which gives no list, from a read that found no rows. count() is 0 in
    // both cases, so code that must not take one for the other asks here first.
    bool answered() const { return m_list != nullptr; }
    int count() const { return m_list && m_list->list ? m_list->count : 0; }
    // Does not check the index: i must lie between 0 and count() - 1. The reference is valid only
    // as long as this holder lives, so rows needed later are copied out.
    auto& at(int i) const { return m_list->list[i]; }

private:
    CSystemInfo* m_info;
    List* m_list;
    Release m_release;
};

// Without a CSystemInfo the holder gets a null list, so callers see an unanswered read and need no
// null test of their own. allChannels() works the same way.
Held<__tagZkDeviceParamList> localServerDevices(CSystemInfo* info)
{
    __tagZkDeviceParam filter = zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    return { info, info ? info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false) : nullptr,
             &CSystemInfo::ReleaseDeviceParamList };
}

Held<__tagZkChannelParamList> allChannels(CSystemInfo* info)
{
    const __tagZkChannelParam filter = zeroed<__tagZkChannelParam>();
    return { info, info ? info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false) : nullptr,
             &CSystemInfo::ReleaseChannelParamList };
}

// Builds the storage row a newly added channel starts with. addDeviceSteps() makes one per channel
// and sends the same rows to the database and to the server.
__tagZkStorageInfo defaultStorage(const char (&channelGuid)[ZK_GUID_LEN])
{
    __tagZkStorageInfo row = zeroed<__tagZkStorageInfo>();
    // The copy takes the whole field, whatever it holds, so the last byte is then forced to zero:
    // the text ends inside the field even if the source had no terminator.
    std::memcpy(row.channelGuid, channelGuid, ZK_GUID_LEN);
    row.channelGuid[ZK_GUID_LEN - 1] = '\0';
    // rootPath() already ends in a slash, so none is added: "/" gives "/Orvel/Record", and on
    // Windows "C:/" gives "C:/Orvel/Record".
    RecordField::setText(row.recordPath, QStringLiteral("%1Orvel/Record").arg(QDir::rootPath()));
    RecordField::setText(row.recordPathNonUnc, QStringLiteral("DatabasePathNonUNC"));
    RecordField::setText(row.archivePath, QStringLiteral("%1Orvel/Archives").arg(QDir::rootPath()));
    RecordField::setText(row.archivePathNonUnc, QStringLiteral("archivePathNonUNC"));
    row.field1072 = 10;
    row.field1076 = 10;
    row.field1080 = 10;
    // 7200 minutes are 5 days of 1440 minutes.
    row.retentionMinutes = 7200;
    row.recordMode = 1;
    row.preRecordEnabled = 1;
    row.postRecordEnabled = 1;
    row.preRecordSeconds = 3;
    row.postRecordSeconds = 3;
    for (int& value : row.field1104)
        value = 10;
    row.flag1120 = 1;
    row.flag1121 = 1;
    row.field3384 = 300;
    row.streamIndex = 0;
    return row;
}

// Makes one row that gives one user every right on one channel. Each call draws a new guid, so two
// calls for the same pair make two different rows; an undo has to reuse the rows that were added.
__tagZkUserChannelRights fullRights(const char (&channelGuid)[ZK_GUID_LEN], const char (&userGuid)[ZK_GUID_LEN])
{
    __tagZkUserChannelRights row = zeroed<__tagZkUserChannelRights>();
    newGuid(row.guid);
    RecordField::setText(row.channelGuid, RecordField::text(channelGuid));
    RecordField::setText(row.userGuid, RecordField::text(userGuid));
    // Sets ZK_RIGHT_FLAG_COUNT bytes starting at cameraRight. This relies on the right flags being
    // one byte each and lying together in the record: a field put between them would be set to 1
    // as well.
    std::memset(&row.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
    return row;
}

// Seconds since 1970-01-01 00:00:00 of the local wall clock.
int localEpochSeconds()
{
    // The local date and time are relabelled as UTC, not converted. At 10:00 in a zone two hours
    // ahead of UTC the result is that of 10:00 UTC, 7200 more than the true epoch time.
    const QDateTime now = QDateTime::currentDateTime();
    return int(QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch());
}

} // namespace

// A queued connection finds its argument types by these registered names. Without them Qt could
// not store the records for the receiving thread and would drop the signal.
CDeviceOperation::CDeviceOperation(QObject* parent)
    : QObject(parent)
{
    // Search results cross from the SDK's thread by value.
    qRegisterMetaType<ZK_DEVICE_PARAM>("ZK_DEVICE_PARAM");
    qRegisterMetaType<ZK_DEVICE_NET_PARAM>("ZK_DEVICE_NET_PARAM");
}

CDeviceOperation::~CDeviceOperation()
{
    // The SDK calls back into this object from its own thread until a search
    // is closed; closing waits for that thread, and closing twice is harmless.
    for (int handle : qAsConst(m_searches))
        ZkSdkCloseSearchDevice(handle);
}

void CDeviceOperation::appendResult(const QString& text)
{
    m_results.append(text);
}

void CDeviceOperation::clearResult()
{
    m_results.clear();
}

QStringList CDeviceOperation::results() const
{
    return m_results;
}

// ---- server push -------------------------------------------------------------

int CDeviceOperation::pushDevices(int operation, __tagZkDeviceParam* devices, int deviceCount,
                                  __tagZkChannelParam* channels, int channelCount)
{
    // A negative count cannot form a range to copy, so such a call skips the deferring and goes
    // straight to the send.
    if (deviceCount >= 0 && channelCount >= 0) {
        // A null array counts as empty whatever its count says, which keeps the range valid.
        std::vector<__tagZkDeviceParam> d(devices, devices + (devices ? deviceCount : 0));
        std::vector<__tagZkChannelParam> c(channels, channels + (channels ? channelCount : 0));
        // The closure owns copies because the caller's arrays may be gone when it runs, and it is
        // mutable because the push takes non-const pointers. Once defer() has accepted it, the 0
        // returned means "taken over", not "sent": a later failure at the server cannot show in
        // this result.
        if (WriteTransaction::defer([operation, d, c](CDeviceOperation& op) mutable {
                return op.pushDevices(operation, d.data(), int(d.size()), c.data(), int(c.size()));
            }))
            return 0;
    }
    // Reached when defer() did not take the push. Each push opens its own connection and closes it
    // again before it returns.
    const int handle = connectServer();
    // -2 stands for the server throughout this class; callers keep it apart from -1, which means
    // that the database was not changed.
    if (handle < 0)
        return -2;
    const int sent = ZkSdkSetDeviceParam(handle, operation, devices, deviceCount, channels, channelCount,
                                         deviceSdkCallback, this);
    logStep("ZkSdkSetDeviceParam: ", sent);
    disconnectDevice(handle);
    return sent < 0 ? -2 : 0;
}

// Works as pushDevices() does. connectText, when given, labels an extra log line with the
// connection's result. The closure keeps only the pointer, not the text, so pass a string literal
// or something else that outlives the deferral.
int CDeviceOperation::pushStorage(int operation, __tagZkStorageInfo* rows, int count, const char* connectText)
{
    if (count >= 0) {
        std::vector<__tagZkStorageInfo> r(rows, rows + (rows ? count : 0));
        if (WriteTransaction::defer([operation, r, connectText](CDeviceOperation& op) mutable {
                return op.pushStorage(operation, r.data(), int(r.size()), connectText);
            }))
            return 0;
    }
    const int handle = connectServer();
    if (connectText)
        logStep(connectText, handle);
    if (handle < 0)
        return -2;
    const int sent = ZkSdkSetStorageParam(handle, operation, rows, count, deviceSdkCallback, this);
    logStep("ZkSdkSetStorageParam: ", sent);
    disconnectDevice(handle);
    return sent < 0 ? -2 : 0;
}

int CDeviceOperation::pushArchive(int operation, __tagZkArchiveinfo* rows, int count)
{
    if (count >= 0) {
        std::vector<__tagZkArchiveinfo> r(rows, rows + (rows ? count : 0));
        if (WriteTransaction::defer([operation, r](CDeviceOperation& op) mutable {
                return op.pushArchive(operation, r.data(), int(r.size()));
            }))
            return 0;
    }
    const int handle = connectServer();
    if (handle < 0)
        return -2;
    const int sent = ZkSdkSetArchiveParam(handle, operation, rows, count, deviceSdkCallback, this);
    // Every operation other than ZK_REQ_ARCHIVE_ADD is logged as a delete.
    logStep(operation == ZK_REQ_ARCHIVE_ADD ? "add ZkSdkSetArchiveParam: " : "delete ZkSdkSetArchiveParam: ", sent);
    disconnectDevice(handle);
    return sent < 0 ? -2 : 0;
}

// ---- devices -----------------------------------------------------------------

int CDeviceOperation::addDeviceSteps(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels,
                                     int channelCount)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    // An array may be null only when its count is 0. The counts are tested here because they are
    // used below as vector sizes and pointer offsets.
    if (!info || deviceCount < 0 || channelCount < 0 || (deviceCount > 0 && !devices) || (channelCount > 0 && !channels))
        return -1;

    // Rights, storage and device rows are stored together or not at all: each return before
    // commit() leaves the transaction uncommitted.
    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return -1;

    // Storage and rights rows are complete before the first write, so a failed user read ends the
    // method with the database untouched.
    std::vector<__tagZkStorageInfo> storage;
    storage.reserve(std::size_t(channelCount));
    for (int c = 0; c < channelCount; ++c)
        storage.push_back(defaultStorage(channels[c].channelGuid));

    std::vector<__tagZkUserChannelRights> rights;
    {
        const __tagZkUserInfo filter = zeroed<__tagZkUserInfo>();
        // The surrounding block gives the user list back before the writes begin; the rows built
        // from it are copies.
        Held<__tagZkUserInfoList> users(info, info->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false),
                                        &CSystemInfo::ReleaseUserInfo);
        // Without the user list nobody would get rights on the new channels.
        if (!users.answered())
            return -1;
        // One row for each channel and user: 4 channels and 3 users make 12, the first three for
        // the first channel. The factors are widened before the multiplication so that the product
        // is not formed in int.
        rights.reserve(std::size_t(channelCount) * std::size_t(users.count()));
        for (int c = 0; c < channelCount; ++c)
            for (int u = 0; u < users.count(); ++u)
                rights.push_back(fullRights(channels[c].channelGuid, users.at(u).guid));
    }
    const int rightsCount = int(rights.size());
    const int storageCount = int(storage.size());

    // The undo steps run inside the transaction that is then rolled back, so
    // they can never remove rows that an earlier call stored.
    int result = info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rights.data(), rightsCount);
    logStep("SetChannelRightsParam", result);
    if (result < 0) {
        info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, rights.data(), rightsCount);
        return -1;
    }
    // Each step's failure branch undoes the steps before it and its own, using the very rows that
    // were sent, guids included.
    result = info->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), storageCount);
    logStep("SetStorageInfo", result);
    if (result < 0) {
        info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, rights.data(), rightsCount);
        info->SetStorageInfo(ZK_REQ_STORAGE_DELETE, storage.data(), storageCount);
        return -1;
    }
    result = info->SetDeviceParam(ZK_REQ_DEVICE_ADD, devices, deviceCount, channels, channelCount);
    logStep("SetDeviceParam: ", result);
    if (result < 0) {
        info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, rights.data(), rightsCount);
        info->SetStorageInfo(ZK_REQ_STORAGE_DELETE, storage.data(), storageCount);
        info->SetDeviceParam(ZK_REQ_DEVICE_DELETE, devices, deviceCount, channels, channelCount);
        return -1;
    }
    // The server is told only after this: a failed commit returns -1 and sends nothing.
    if (transaction.commit() != 0)
        return -1;

    // Inside a caller's transaction this commit may not be the final one, so the send is offered
    // to defer() with copies of all three record sets. If it is declined, the line below sends the
    // caller's own arrays at once.
    if (WriteTransaction::defer([d = std::vector<__tagZkDeviceParam>(devices, devices + deviceCount),
                                 c = std::vector<__tagZkChannelParam>(channels, channels + channelCount),
                                 storage](CDeviceOperation& op) mutable {
            return op.sendAddedDevices(d.data(), int(d.size()), c.data(), int(c.size()), storage);
        }))
        return 0;
    return sendAddedDevices(devices, deviceCount, channels, channelCount, storage);
}

// Sends devices with their channels first and the storage rows second, over one connection. If the
// devices are refused, the storage rows are not sent. The rows are already in the database here,
// so -2 means stored but not taken over by the server.
int CDeviceOperation::sendAddedDevices(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels,
                                       int channelCount, std::vector<__tagZkStorageInfo>& storage)
{
    const int storageCount = int(storage.size());
    const int handle = connectServer();
    if (handle < 0)
        return -2;
    int sent = ZkSdkSetDeviceParam(handle, ZK_REQ_DEVICE_ADD, devices, deviceCount, channels, channelCount,
                                   deviceSdkCallback, this);
    logStep("ZkSdkSetDeviceParam: ", sent);
    if (sent < 0) {
        disconnectDevice(handle);
        return -2;
    }
    sent = ZkSdkSetStorageParam(handle, ZK_REQ_STORAGE_ADD, storage.data(), storageCount, deviceSdkCallback, this);
    logStep("ZkSdkSetStorageParam: ", sent);
    disconnectDevice(handle);
    return sent < 0 ? -2 : 0;
}

// One database call, so no transaction is opened here. The server hears of the change only if the
// database took it, and -2 from the push is passed on as it is. Inside a caller's transaction
// pushDevices() offers the send for deferral.
int CDeviceOperation::modifyDeviceSteps(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels,
                                        int channelCount)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    const int result = info->SetDeviceParam(ZK_REQ_DEVICE_MODIFY, devices, deviceCount, channels, channelCount);
    logStep("SetDeviceParam: ", result);
    if (result < 0)
        return -1;
    return pushDevices(ZK_REQ_DEVICE_MODIFY, devices, deviceCount, channels, channelCount);
}

// Reads the devices' channels with their storage and rights rows first, then deletes device,
// storage and rights rows in one transaction, then tells the server. The caller's channel list
// goes to the database call alone; storage, rights and the server's message follow the channels
// found in the database.
int CDeviceOperation::deleteDeviceSteps(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels,
                                        int channelCount)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info || deviceCount < 0 || (deviceCount > 0 && !devices))
        return -1;

    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return -1;
    // The reads below lock what they find, and the room for more under the
    // same channels: another writer's row of these channels is either read
    // (and goes with its channel) or waits until the delete is over; one it
    // holds uncommitted makes the read wait, and fail when that lasts. So
    // the deletes by channel below remove exactly the rows read.
    if (info->LockReadsInTransaction() != 0)
        return -1;

    // A read that fails leaves us not knowing what to delete: then nothing is.
    std::vector<__tagZkChannelParam> filters(std::size_t(deviceCount), zeroed<__tagZkChannelParam>());
    // One filter per device, holding nothing but the device's guid, so one call fetches the
    // channels of all the devices.
    for (int d = 0; d < deviceCount; ++d)
        RecordField::setText(filters[std::size_t(d)].deviceGuid, RecordField::text(devices[d].deviceGuid));
    Held<__tagZkChannelParamList> found(info, info->GetChannelParam(ZK_REQ_DEVICE_GET, filters.data(), deviceCount, false),
                                       &CSystemInfo::ReleaseChannelParamList);
    // With no devices there was nothing to ask for, so a missing answer is not a failure then.
    if (deviceCount > 0 && !found.answered())
        return -1;

    // Each channel's storage and rights rows: read for all the channels at
    // once, one read per kind keyed by each channel in turn. The deletes go
    // by the same keys, one record per channel: the locks make that exactly
    // the rows read, without sending each row's own key back.
    std::vector<__tagZkStorageInfo> storageKeys(std::size_t(found.count()), zeroed<__tagZkStorageInfo>());
    // Entry c of both key arrays belongs to channel c of the list just read. The two kinds need
    // their own arrays because their record types differ.
    std::vector<__tagZkUserChannelRights> rightsKeys(std::size_t(found.count()), zeroed<__tagZkUserChannelRights>());
    int storageRows = 0, rightsRows = 0;
    // Devices without channels skip both reads. The row counts then stay 0, and so the storage and
    // rights deletes are skipped as well.
    if (found.count() > 0) {
        for (int c = 0; c < found.count(); ++c) {
            const QString channelGuid = RecordField::text(found.at(c).channelGuid);
            RecordField::setText(storageKeys[std::size_t(c)].channelGuid, channelGuid);
            RecordField::setText(rightsKeys[std::size_t(c)].channelGuid, channelGuid);
        }
        Held<__tagZkStorageInfoList> rows(info, info->GetStorageInfo(ZK_REQ_STORAGE_GET, storageKeys.data(),
                                                                      found.count(), false),
                                          &CSystemInfo::ReleaseStorageInfoList);
        if (!rows.answered())
            return -1;
        storageRows = rows.count();
        Held<__tagZkUserChannelRightsList> granted(info, info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, rightsKeys.data(),
                                                                                     found.count(), false),
                                                   &CSystemInfo::ReleaseChannelRightsList);
        if (!granted.answered())
            return -1;
        rightsRows = granted.count();
    }

    int result = info->SetDeviceParam(ZK_REQ_DEVICE_DELETE, devices, deviceCount, channels, channelCount);
    logStep("SetDeviceParam: ", result);
    if (result < 0)
        return -1;
    // The device goes only together with its storage and rights rows.
    result = storageRows > 0 ? info->SetStorageInfo(ZK_REQ_STORAGE_DELETE, storageKeys.data(), int(storageKeys.size())) : 0;
    logStep("SetStorageInfo: ", result);
    if (result < 0)
        return -1;
    // The row count only decides whether to call at all; what is sent is one key per channel. With
    // 3 channels and 5 rights rows, 3 keys are sent; with no rights rows the step counts as done
    // with result 0.
    result = rightsRows > 0
        ? info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, rightsKeys.data(), int(rightsKeys.size()))
        : 0;
    logStep("SetChannelRightsParam: ", result);
    if (result < 0 || transaction.commit() != 0)
        return -1;

    // The server gets the channels as the database held them before the delete, whatever channel
    // list the caller passed in.
    std::vector<__tagZkChannelParam> sentChannels;
    for (int c = 0; c < found.count(); ++c)
        sentChannels.push_back(found.at(c));
    return pushDevices(ZK_REQ_DEVICE_DELETE, devices, deviceCount, sentChannels.data(), int(sentChannels.size()));
}

// ---- storage -----------------------------------------------------------------

int CDeviceOperation::modifyStorageSteps(__tagZkStorageInfo* records, int count)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    // The database goes first: if it refuses, the server keeps the rows it has and the two still
    // agree.
    const int result = info->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, records, count);
    logStep("SetStorageInfo: ", result);
    if (result < 0)
        return -1;
    return pushStorage(ZK_REQ_STORAGE_MODIFY, records, count);
}

// Gives storage rows the new copy of the schedule they use, since each row carries a whole
// schedule and not just a reference. For each schedule all storage rows are read and the affected
// ones collected; they are then written in one call and pushed to the server.
int CDeviceOperation::storageToSqlSteps(const ScheduleApplyInfo& apply)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    // Nothing to apply counts as success, before a transaction is opened.
    if (apply.scheduleCount <= 0 || !apply.schedules)
        return 0;

    // The rows are read and written in one transaction; inside a caller's
    // (the schedule dialog's) it stands or falls with the schedules.
    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return -1;

    std::vector<__tagZkStorageInfo> collected;
    for (int s = 0; s < apply.scheduleCount; ++s) {
        const __tagZkSchedulesInfo& schedule = apply.schedules[s];
        const QString scheduleGuid = RecordField::text(schedule.guid);
        // The schedule chosen for the caller's channel. It alone is given to that channel, and it
        // reaches other channels only when applyToOthers is set.
        const bool isCurrent = scheduleGuid == apply.scheduleGuid;

        const __tagZkStorageInfo filter = zeroed<__tagZkStorageInfo>();
        Held<__tagZkStorageInfoList> rows(info, info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 0, false),
                                          &CSystemInfo::ReleaseStorageInfoList);
        // Unread rows are not "no rows": the cameras on the schedule would
        // keep the old copy while the schedule itself changes.
        if (!rows.answered())
            return -1;
        for (int r = 0; r < rows.count(); ++r) {
            const __tagZkStorageInfo& row = rows.at(r);
            const QString channelGuid = RecordField::text(row.channelGuid);
            const bool ownChannel = channelGuid == apply.channelGuid;
            const bool usesSchedule = RecordField::text(row.schedule.guid) == scheduleGuid;

            // Example: schedules A (current) and B, own channel 1, channel 2 on A, channel 3 on B,
            // applyToOthers off. Channel 1 gets A and the new record mode, channel 2 is left
            // alone, channel 3 gets the new copy of B. With applyToOthers on, channel 2 gets A too
            // and keeps its own record mode. If channel 1 was on B, the pass for B skips it, so it
            // is not collected twice.
            __tagZkStorageInfo copy = row;
            copy.schedule = schedule;
            if (!ownChannel && usesSchedule && (!isCurrent || apply.applyToOthers)) {
                collected.push_back(copy);
            } else if (ownChannel && isCurrent) {
                copy.recordMode = apply.recordMode;
                collected.push_back(copy);
            }
        }
    }

    // Nothing has been written at this point, so leaving without a commit loses nothing.
    if (collected.empty())
        return 0;
    for (const __tagZkStorageInfo& row : collected)
        qDebug().noquote() << "SetStorageInfo to Server " << RecordField::text(row.channelGuid);
    // Every row the server gets is stored too, so that the database never
    // holds an older copy of a schedule than the recording server.
    for (const __tagZkStorageInfo& row : collected)
        qDebug().noquote() << "SetStorageInfo to SQL " << RecordField::text(row.channelGuid);
    const int result = info->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, collected.data(), int(collected.size()));
    logStep("SetStorageInfo", result);
    if (result < 0)
        return -1;
    // The transaction is still open here, so the push relies on pushStorage() offering the rows to
    // WriteTransaction::defer() before it connects. Its result is not used: what this method
    // returns speaks for the database alone.
    pushStorage(ZK_REQ_STORAGE_MODIFY, collected.data(), int(collected.size()), "connectionServer: ");
    return transaction.commit();
}

// Finds a schedule by name and puts it into storage rows. With scope 1 or less only the given
// channel's row changes; with a larger scope so do the rows of all channels whose schedule has
// that name. The record mode is set on the given channel only.
int CDeviceOperation::storageToServerSteps(const QString& scheduleName, const QString& channelGuid, int recordMode,
                                           int scope)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;

    // All rows or none, and the server hears after the commit: a refused
    // row takes the rows before it back with it.
    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return -1;

    __tagZkSchedulesInfo schedule = zeroed<__tagZkSchedulesInfo>();
    {
        const __tagZkSchedulesInfo filter = zeroed<__tagZkSchedulesInfo>();
        Held<__tagZkSchedulesInfoList> schedules(info, info->GetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_GET_ALL, &filter, 0, false),
                                                 &CSystemInfo::ReleaseSchedulesInfoList);
        if (!schedules.answered())
            return -1;
        int found = -1;
        // Stops at the first match, so of two schedules with the same name the one earlier in the
        // list is used.
        for (int s = 0; s < schedules.count() && found < 0; ++s)
            if (RecordField::text(schedules.at(s).name) == scheduleName)
                found = s;
        // An unknown name changes nothing and counts as success, unlike a list that could not be
        // read.
        if (found < 0)
            return 0;
        // Copied out because the list is given back at the end of this block, while the schedule
        // is needed until the rows are written.
        schedule = schedules.at(found);
    }

    if (scope <= 1) {
        __tagZkStorageInfo key = zeroed<__tagZkStorageInfo>();
        RecordField::setText(key.channelGuid, channelGuid);
        Held<__tagZkStorageInfoList> rows(info, info->GetStorageInfo(ZK_REQ_STORAGE_GET, &key, 1, false),
                                          &CSystemInfo::ReleaseStorageInfoList);
        if (!rows.answered())
            return -1;
        // The read is keyed by channel, so the rows found belong to it and take both the schedule
        // and the record mode. A channel without a storage row passes through the loop untouched
        // and the result is that of the commit.
        for (int r = 0; r < rows.count(); ++r) {
            __tagZkStorageInfo row = rows.at(r);
            row.schedule = schedule;
            row.recordMode = recordMode;
            const int written = info->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &row, 1);
            logStep("SetStorageInfo", written);
            if (written < 0)
                return -1;
            pushStorage(ZK_REQ_STORAGE_MODIFY, &row, 1);
        }
        return transaction.commit();
    }

    std::vector<__tagZkStorageInfo> collected;
    {
        const __tagZkStorageInfo filter = zeroed<__tagZkStorageInfo>();
        Held<__tagZkStorageInfoList> rows(info, info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 0, false),
                                          &CSystemInfo::ReleaseStorageInfoList);
        if (!rows.answered())
            return -1;
        for (int r = 0; r < rows.count(); ++r) {
            const __tagZkStorageInfo& row = rows.at(r);
            // The given channel is taken whatever schedule it had, so this call can also switch it
            // to another one. Other rows must already carry a schedule of this name.
            const bool ownChannel = RecordField::text(row.channelGuid) == channelGuid;
            if (!ownChannel && RecordField::text(row.schedule.name) != scheduleName)
                continue;
            __tagZkStorageInfo copy = row;
            copy.schedule = schedule;
            if (ownChannel)
                copy.recordMode = recordMode;
            collected.push_back(copy);
        }
    }
    if (collected.empty())
        return 0;
    const int result = info->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, collected.data(), int(collected.size()));
    logStep("SetStorageInfo", result);
    if (result < 0)
        return -1;
    pushStorage(ZK_REQ_STORAGE_MODIFY, collected.data(), int(collected.size()), "connectionServer");
    return transaction.commit();
}

// Links a channel to the first online schedule in the database. Only the database is changed; no
// push follows.
int CDeviceOperation::setChannelScheduleSteps(const QString& channelGuid)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    const __tagZkSchedulesInfo filter = zeroed<__tagZkSchedulesInfo>();
    Held<__tagZkSchedulesInfoList> online(info, info->GetSchedulesInfo(ZK_REQ_ONLINE_SCHEDULE_GET_ALL, &filter, 0, false),
                                          &CSystemInfo::ReleaseSchedulesInfoList);
    // A failed read and an empty list both end here, since without an online schedule there is
    // nothing to link.
    if (online.count() < 1)
        return -1;

    const __tagZkChannelScheduleInfo linkFilter = zeroed<__tagZkChannelScheduleInfo>();
    const std::list<__tagZkChannelScheduleInfo*> links =
        info->GetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_GET_ALL, &linkFilter, 0, false);
    for (__tagZkChannelScheduleInfo* link : links) {
        if (!link || RecordField::text(link->channelGuid) != channelGuid)
            continue;
        // A copy is changed, so the fetched record stays as it was read. The kind is stored a
        // second time beside the schedule and has to be set with it, or the two would disagree.
        __tagZkChannelScheduleInfo record = *link;
        record.schedule = online.at(0);
        record.scheduleKind = online.at(0).kind;
        const int result = info->SetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_MODIFY, &record, 1);
        logStep("SetChannelScheduleInfo", result);
        // Only the channel's first link is changed. The database's result is returned as it is, so
        // a success may be a value other than 0.
        return result;
    }
    return -1;
}

// ---- users -------------------------------------------------------------------

int CDeviceOperation::addUserSteps(__tagZkUserInfo* user)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info || !user)
        return -1;

    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return -1;

    // Written into the caller's record, where the caller finds the new user's guid afterwards. It
    // must come before everything below: the rights rows and the view group are tied to the user
    // by it.
    newGuid(user->guid);
    std::memcpy(user->userGuidCopy, user->guid, ZK_GUID_LEN);
    // Sets six bytes starting at editSharedViews, which relies on six one-byte flags lying there
    // together. Keep this in step with the record's layout.
    std::memset(&user->editSharedViews, 1, 6);

    std::vector<__tagZkUserChannelRights> rights;
    bool channelsRead = false;
    {
        Held<__tagZkChannelParamList> channels = allChannels(info);
        // Kept because the list is gone after this block. If the channels could not be read the
        // user is still added and only the rights step is skipped; a system that has no channels
        // goes through that step with no rows.
        channelsRead = channels.answered();
        for (int c = 0; c < channels.count(); ++c)
            rights.push_back(fullRights(channels.at(c).channelGuid, user->guid));
    }

    // The new user's own view group: "Private" > "Default" > one 2x2 layout
    // with four empty windows.
    __tagZkViewGroup group = zeroed<__tagZkViewGroup>();
    // The records form a tree by pointers to these local variables, which must stay in scope until
    // SetViewGroupData() has returned. The guids repeat the same tree: each record also carries
    // the guid of the one above it, from the user down to the content of each window.
    GroupViewRecord view = zeroed<GroupViewRecord>();
    ViewLayoutRecord layout = zeroed<ViewLayoutRecord>();
    LayoutWindowRecord windows[4];
    newGuid(group.guid);
    std::memcpy(group.ownerGuid, user->guid, ZK_GUID_LEN);
    group.flag = 0;
    RecordField::setText(group.name, QStringLiteral("Private"));
    group.field164 = 3;
    // Wall-clock seconds from localEpochSeconds(), not true UTC; comparing the value with a UTC
    // time would be off by the zone's offset.
    group.createTime = localEpochSeconds();
    group.views = &view;
    group.viewCount = 1;

    newGuid(view.guid);
    std::memcpy(view.groupGuid, group.guid, ZK_GUID_LEN);
    RecordField::setText(view.name, QStringLiteral("Default"));
    view.layouts = &layout;
    view.layoutCount = 1;

    newGuid(layout.guid);
    std::memcpy(layout.viewGuid, view.guid, ZK_GUID_LEN);
    RecordField::setText(layout.name, tr("Default(2x2)"));
    layout.layoutCode = 1;
    layout.field164 = 0;
    layout.windows = windows;
    layout.windowCount = 4;

    // The array has no initial values, so each window is cleared before its fields are filled. The
    // indexes run from 0 to 3, matching windowCount.
    for (int w = 0; w < 4; ++w) {
        windows[w] = zeroed<LayoutWindowRecord>();
        newGuid(windows[w].guid);
        std::memcpy(windows[w].layoutGuid, layout.guid, ZK_GUID_LEN);
        windows[w].windowIndex = w;
        newGuid(windows[w].content.guid);
        std::memcpy(windows[w].content.windowGuid, windows[w].guid, ZK_GUID_LEN);
    }

    int result = info->SetViewGroupData(&group);
    logStep("SetViewGroupData", result);
    if (result < 0)
        return -1;

    // A refused user must not leave a view group behind that no user owns.
    __tagZkViewGroup owned = zeroed<__tagZkViewGroup>();
    // Only the owner is filled in: the guid was made for this call, so the key can match nothing
    // but the group stored above.
    std::memcpy(owned.ownerGuid, user->guid, ZK_GUID_LEN);

    if (channelsRead) {
        result = info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rights.data(), int(rights.size()));
        logStep("SetChannelRightsParam", result);
        if (result < 0) {
            info->DeleteViewGroupData(&owned);
            return -1;
        }
    }
    // The user row comes last, so its failure branch takes back both the rights and the view
    // group.
    result = info->SetUserInfo(ZK_REQ_USER_ADD, user, 1);
    logStep("SetUserInfo: ", result);
    if (result < 0) {
        info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, rights.data(), int(rights.size()));
        info->DeleteViewGroupData(&owned);
        return -1;
    }
    return transaction.commit() == 0 ? 0 : -1;
}

// Changes the database only, so the result is 0 or -1 and the server's -2 does not occur.
int CDeviceOperation::modifyUserSteps(__tagZkUserInfo* users, int count)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    const int result = info->SetUserInfo(ZK_REQ_USER_MODIFY, users, count);
    logStep("SetUserInfo: ", result);
    return result < 0 ? -1 : 0;
}

// Removes the user, the user's rights and the user's view groups in one transaction; if any of the
// three is refused, the method returns before the commit. The records sent are keys, zeroed except
// for the user's guid.
int CDeviceOperation::deleteUserSteps(const QString& userGuid)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;

    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return -1;

    __tagZkUserInfo user = zeroed<__tagZkUserInfo>();
    // addUserSteps() stores the guid in both fields, so the key fills both as well.
    RecordField::setText(user.guid, userGuid);
    RecordField::setText(user.userGuidCopy, userGuid);
    int result = info->SetUserInfo(ZK_REQ_USER_DELETE, &user, 1);
    logStep("SetUserInfo: ", result);
    if (result < 0)
        return -1;

    // The user goes only together with its rights and view groups.
    __tagZkUserChannelRights rights = zeroed<__tagZkUserChannelRights>();
    RecordField::setText(rights.userGuid, userGuid);
    result = info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, &rights, 1);
    logStep("SetChannelRightsParam: ", result);
    if (result < 0)
        return -1;

    __tagZkViewGroup group = zeroed<__tagZkViewGroup>();
    RecordField::setText(group.ownerGuid, userGuid);
    result = info->DeleteViewGroupData(&group);
    logStep("SetViewGroupData: ", result);
    if (result < 0)
        return -1;
    return transaction.commit() == 0 ? 0 : -1;
}

// Like the user changes, this stays in the database: no push to the server follows.
int CDeviceOperation::modifyChannelRightsSteps(__tagZkUserChannelRights* rows, int count)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    const int result = info->SetChannelRightsParam(ZK_REQ_RIGHTS_MODIFY, rows, count);
    logStep("SetChannelRightsParam", result);
    return result < 0 ? -1 : 0;
}

// ---- archive times -------------------------------------------------------------

int CDeviceOperation::addArchiveSteps(__tagZkArchiveinfo* records, int count)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    // The server hears of archive times only once the database has taken them, and pushArchive()
    // returns -2 if it then fails.
    const int result = info->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, records, count);
    logStep("add Archive", result);
    if (result < 0)
        return -1;
    return pushArchive(ZK_REQ_ARCHIVE_ADD, records, count);
}

int CDeviceOperation::deleteArchiveSteps(__tagZkArchiveinfo* records, int count)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    // The same order as for adding: after a refusal by the database, the server keeps its archive
    // times too.
    const int result = info->SetArchiveParam(ZK_REQ_ARCHIVE_DELETE, records, count);
    logStep("dleArchive", result);
    if (result < 0)
        return -1;
    return pushArchive(ZK_REQ_ARCHIVE_DELETE, records, count);
}

// ---- the log of the writes ----------------------------------------------------

// Each write once, when it is over, in one line: what, how many records, the
// result (0, -1 the database refused, -2 the recording server refused). Never
// a record's contents: they hold passwords.

int CDeviceOperation::logWrite(const char* kind, int count, int result)
{
    qDebug().noquote() << QStringLiteral("Configuration write, %1: %2 record(s), result %3")
                              .arg(QLatin1String(kind))
                              .arg(count)
                              .arg(result);
    // Handed back unchanged, so that each wrapper below can return the logged call directly. The
    // steps run while the arguments are evaluated, which puts this line after the log lines of the
    // single steps.
    return result;
}

int CDeviceOperation::addDevice(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount)
{
    return logWrite("add devices", deviceCount, addDeviceSteps(devices, deviceCount, channels, channelCount));
}

int CDeviceOperation::modifyDevice(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount)
{
    return logWrite("modify devices", deviceCount, modifyDeviceSteps(devices, deviceCount, channels, channelCount));
}

int CDeviceOperation::deleteDevice(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount)
{
    return logWrite("delete devices", deviceCount, deleteDeviceSteps(devices, deviceCount, channels, channelCount));
}

int CDeviceOperation::modifyStorage(__tagZkStorageInfo* records, int count)
{
    return logWrite("modify storage", count, modifyStorageSteps(records, count));
}

// The count logged is the number of schedules, not that of the storage rows changed by them.
int CDeviceOperation::storageToSql(const ScheduleApplyInfo& info)
{
    return logWrite("apply schedules to storage", info.scheduleCount, storageToSqlSteps(info));
}

// Logged as one record because one schedule is applied, even where a larger scope changes the rows
// of several channels.
int CDeviceOperation::storageToServer(const QString& scheduleName, const QString& channelGuid, int recordMode, int scope)
{
    return logWrite("apply schedule to storage", 1, storageToServerSteps(scheduleName, channelGuid, recordMode, scope));
}

int CDeviceOperation::setChannelSchedule(const QString& channelGuid)
{
    return logWrite("set channel schedule", 1, setChannelScheduleSteps(channelGuid));
}

int CDeviceOperation::addUser(__tagZkUserInfo* user)
{
    return logWrite("add user", 1, addUserSteps(user));
}

int CDeviceOperation::modifyUser(__tagZkUserInfo* users, int count)
{
    return logWrite("modify users", count, modifyUserSteps(users, count));
}

int CDeviceOperation::deleteUser(const QString& userGuid)
{
    return logWrite("delete user", 1, deleteUserSteps(userGuid));
}

int CDeviceOperation::modifyChannelRights(__tagZkUserChannelRights* rows, int count)
{
    return logWrite("modify channel rights", count, modifyChannelRightsSteps(rows, count));
}

int CDeviceOperation::addArchive(__tagZkArchiveinfo* records, int count)
{
    return logWrite("add archive times", count, addArchiveSteps(records, count));
}

int CDeviceOperation::deleteArchive(__tagZkArchiveinfo* records, int count)
{
    return logWrite("delete archive times", count, deleteArchiveSteps(records, count));
}
// ---- names ---------------------------------------------------------------------

CDeviceOperation::NameUse CDeviceOperation::isNameUnused(bool channel, const QString& name)
{
    // Names are compared exactly, case included: "camera 1" is free beside "Camera 1". A failed
    // read has its own answer, so that a caller does not take unread names for a free one.
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (channel) {
        Held<__tagZkChannelParamList> channels = allChannels(info);
        if (!channels.answered())
            return NamesUnreadable;
        for (int c = 0; c < channels.count(); ++c)
            if (RecordField::text(channels.at(c).name) == name)
                return NameTaken;
        return NameFree;
    }
    Held<__tagZkDeviceParamList> devices = localServerDevices(info);
    if (!devices.answered())
        return NamesUnreadable;
    for (int d = 0; d < devices.count(); ++d)
        if (RecordField::text(devices.at(d).name) == name)
            return NameTaken;
    return NameFree;
}

// Proposes the lowest "Camera n" that no channel name contains. If the channels cannot be read
// there are no names to compare with, and the answer is "Camera 1".
QString CDeviceOperation::defaultChannelName()
{
    QStringList names;
    {
        Held<__tagZkChannelParamList> channels = allChannels(CSystemInfo::GetInstence());
        for (int c = 0; c < channels.count(); ++c)
            names << RecordField::text(channels.at(c).name);
    }
    // Trying as many numbers as there are names finds the usual gap: "Camera 1" and "Camera 3"
    // give "Camera 2". The test is for containing, not equality, so a lone "Camera 10" blocks
    // number 1, the loop ends, and the line after it gives "Camera 2".
    for (int j = 1; j <= names.size(); ++j) {
        const QString candidate = QStringLiteral("Camera %1").arg(j);
        bool taken = false;
        for (const QString& name : qAsConst(names))
            taken = taken || name.contains(candidate, Qt::CaseSensitive);
        if (!taken)
            return candidate;
    }
    return QStringLiteral("Camera %1").arg(names.size() + 1);
}

// ---- search ------------------------------------------------------------------

int CDeviceOperation::openSearchDevice(int deviceKind, int protocol, int searchOption)
{
    // The template says what to look for: all fields but protocol and kind stay zero.
    ZK_DEVICE_PARAM searchTemplate = zeroed<ZK_DEVICE_PARAM>();
    searchTemplate.protocol = protocol;
    searchTemplate.deviceKind = deviceKind;
    // The SDK keeps this object's address for its callback, so the object must not go away while
    // the search is open. That is why valid handles are remembered for the destructor.
    const int handle = ZkSdkOpenSearchDevice(&searchTemplate, searchOption, deviceSdkCallback, this);
    logStep("ZkSdkOpenSearchDevice: ", handle);
    if (handle >= 0)
        m_searches.append(handle);
    return handle;
}

// Turns a search record into a device record with a guid of its own and emits both. It runs inside
// deviceSdkCallback() with the mutex held: a slot connected directly would run in the SDK's thread
// under that lock.
void CDeviceOperation::searchResult(ZK_DEVICE_NET_PARAM* searchRecord)
{
    if (!searchRecord)
        return;
    const ZK_DEVICE_NET_PARAM& s = *searchRecord;
    ZK_DEVICE_PARAM device = zeroed<ZK_DEVICE_PARAM>();
    newGuid(device.deviceGuid);
    RecordField::setText(device.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    device.protocol = s.protocol;
    device.deviceKind = s.deviceKind;
    RecordField::setText(device.serialNumber, RecordField::text(s.serialNumber));
    RecordField::setText(device.name, RecordField::text(s.name));
    RecordField::setText(device.address, RecordField::text(s.address));
    // Both the general port and the HTTP port are taken from the record's HTTP port.
    device.port = s.httpPort;
    device.httpPort = s.httpPort;
    device.rtspPort = s.rtspPort;
    device.channelCount = s.channelCount;
    device.searchExtra = s.searchExtra;
    emit deviceInfo(device, s);
}

// The one callback given to every SDK call here; user is the CDeviceOperation that made the call.
// Only the two search messages are acted on, others are ignored, and the return value is 0 in
// every case.
int deviceSdkCallback(int handle, int messageType, void** data, void* user)
{
    Q_UNUSED(handle)
    auto* operation = static_cast<CDeviceOperation*>(user);
    if (!operation)
        return 0;
    // Keeps results from being handled at the same time when callbacks for this object arrive on
    // different threads.
    QMutexLocker lock(&operation->m_mutex);
    if (messageType == ZK_MSG_SEARCH_DEVICE) {
        // data points to a pointer to the record, so both levels are tested. The record is copied
        // before use, which leaves the SDK's own memory unchanged.
        if (data && *data) {
            ZK_DEVICE_NET_PARAM found;
            std::memcpy(static_cast<void*>(&found), *data, sizeof found);
            operation->searchResult(&found);
        }
    } else if (messageType == ZK_MSG_SEARCH_END) {
        // The end of a search travels the same way as a result: an otherwise empty record with a
        // reserved name. Receivers of deviceInfo() must test for that name before they treat a
        // record as a device.
        ZK_DEVICE_NET_PARAM marker = zeroed<ZK_DEVICE_NET_PARAM>();
        RecordField::setText(marker.name, QStringLiteral(ZK_SEARCH_END_NAME));
        operation->searchResult(&marker);
    }
    return 0;
}

// ---- connections -----------------------------------------------------------------

int CDeviceOperation::connectServer()
{
    ZK_DEVICE_PARAM server = zeroed<ZK_DEVICE_PARAM>();
    server.protocol = ZK_PROTOCOL_PRIVATE;
    server.deviceKind = ZK_KIND_SERVER;
    RecordField::setText(server.address, QString::fromLatin1(kServerHost));
    server.port = kServerPort;
    server.httpPort = kServerPort;
    RecordField::setText(server.userName, QString::fromLatin1(kServerUser));
    RecordField::setText(server.password, QString::fromLatin1(kServerPassword));

    // With several server rows the last one's port is used; with none, or if they cannot be read,
    // the default stays.
    if (CSystemInfo* info = CSystemInfo::GetInstence()) {
        const __tagZkServerInfo filter = zeroed<__tagZkServerInfo>();
        Held<__tagZkServerInfoList> servers(info, info->GetServerParam(ZK_REQ_SERVER_GET_ALL, &filter, 0, false),
                                            &CSystemInfo::ReleaseServerParamList);
        for (int s = 0; s < servers.count(); ++s) {
            server.port = servers.at(s).localPort;
            server.httpPort = servers.at(s).localPort;
        }
    }

    // Read again on each connection, so a changed file takes effect at the next push. The settings
    // come after the database and would win over it, but they hold no port.
    QSettings settings(QString::fromLatin1(kSettingsFile), QSettings::IniFormat);
    const QString host = settings.value(QStringLiteral("/SERVER/HOST"), QString()).toString();
    const QString userName = settings.value(QStringLiteral("/SERVER/USER"), QString()).toString();
    const QString password = settings.value(QStringLiteral("/SERVER/PASS"), QString()).toString();
    // A missing entry reads as empty text, so an empty entry in the file has the same effect: the
    // default is kept.
    if (!host.isEmpty())
        RecordField::setText(server.address, host);
    if (!userName.isEmpty())
        RecordField::setText(server.userName, userName);
    if (!password.isEmpty())
        RecordField::setText(server.password, password);

    // The password never reaches the log.
    qDebug().noquote() << " LINK SERVER " << RecordField::text(server.address) << RecordField::text(server.userName)
                       << "******";
    const int handle = ZkSdkConnectDevice(&server, 1);
    logStep("ZkSdkConnectServer:", handle);
    // Set here on failure and not cleared by a later success, so it tells that some connection
    // failed, not that the last one did.
    if (handle < 0)
        m_serverUnreachable = true;
    return handle;
}

// The record is taken by value because the SDK wants a non-const pointer: whatever it writes there
// stays out of the caller's record. The caller must close a handle of 0 or more with
// disconnectDevice().
int CDeviceOperation::connectDevice(ZK_DEVICE_PARAM device)
{
    const int handle = ZkSdkConnectDevice(&device, 1);
    logStep("ZkSdkConnectDevice:", handle);
    return handle;
}

int CDeviceOperation::disconnectDevice(int handle)
{
    const int result = ZkSdkDisConnectDevice(handle);
    logStep("ZkSdkDisConnectDevice: ", result);
    return result;
}

int CDeviceOperation::logoutDevice(int handle)
{
    const int result = ZkSdkLogoutDevice(handle);
    logStep("ZkSdkLogoutDevice: ", result);
    return result;
}

// Connects, tries the login and closes again, returning the login's result. A failed connection
// returns its negative handle, so a negative result alone does not tell an unreachable device from
// a refused login.
int CDeviceOperation::checkDeviceLogin(ZK_DEVICE_PARAM device)
{
    const int handle = connectDevice(device);
    if (handle < 0)
        return handle;
    const int login = ZkSdkLoginDevice(handle);
    logStep("ZkSdkLoginDevice: ", login);
    logoutDevice(handle);
    disconnectDevice(handle);
    return login;
}

// Logs in to the device and fetches its network settings. Failure has no code of its own: if the
// connection or the login fails, the caller gets the record with all fields zero.
ZK_DEVICE_NET_PARAM CDeviceOperation::getNetParam(ZK_DEVICE_PARAM device)
{
    ZK_DEVICE_NET_PARAM net = zeroed<ZK_DEVICE_NET_PARAM>();
    const int handle = ZkSdkConnectDevice(&device, 1);
    logStep("ZkSdkConnectDevice: ", handle);
    if (handle < 0)
        return net;
    // The connection is already open, so this exit has to close it; a logout is not needed, as the
    // login did not succeed.
    if (ZkSdkLoginDevice(handle) < 0) {
        disconnectDevice(handle);
        return net;
    }
    const int result = ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, deviceSdkCallback, this);
    logStep("ZkSdkGetNetParam: ", result);
    ZkSdkLogoutDevice(handle);
    disconnectDevice(handle);
    return net;
}

// ---- free functions --------------------------------------------------------------

namespace {

// The stored devices the duplicate checks compare with: the snapshot a page
// holds, else read now; false when neither is known.
bool storedForChecks(QVector<__tagZkDeviceParam>* devices)
{
    if (const StoredDeviceSnapshot* snapshot = StoredDeviceSnapshot::current()) {
        *devices = snapshot->devices();
        // The list is filled even when the answer is false, so the checks below still compare with
        // the rows there are.
        return snapshot->known();
    }
    return StoredDeviceSnapshot::readAll(devices);
}

} // namespace

// Returns -1 if a stored device has this address and port, -2 if a pending one has, -3 if no match
// was found but the stored devices are not known, and 0 if there is no duplicate. Both parts must
// match: the same address on another port is a different device.
int checkDeviceRepeat(const QString& address, int port)
{
    QVector<__tagZkDeviceParam> devices;
    const bool known = storedForChecks(&devices);
    for (const __tagZkDeviceParam& device : devices)
        if (device.port == port && RecordField::text(device.address) == address)
            return -1;
    // The two lists are paired by index, so an address without a port at the same place is skipped
    // rather than read past the end of the ports.
    for (int i = 0; i < pendingDeviceAddresses.size(); ++i) {
        if (pendingDeviceAddresses.at(i) != address || i >= pendingDevicePorts.size())
            continue;
        // Text that is not a number converts to 0; without ok it would match a device on port 0.
        bool ok = false;
        const int pendingPort = pendingDevicePorts.at(i).toInt(&ok, 10);
        if (ok && pendingPort == port)
            return -2;
    }
    // Decided last, so a duplicate that was found is reported even when the stored list is not
    // fully known.
    return known ? 0 : -3;
}

// The check for devices known by serial number, with the same results as checkDeviceRepeat().
// Stored devices count only if they are of one of the two P2P kinds. Among pending devices the
// number is looked for in the address list, so it must have been entered there.
int checkP2PDeviceRepeat(const QString& serialNumber)
{
    QVector<__tagZkDeviceParam> devices;
    const bool known = storedForChecks(&devices);
    for (const __tagZkDeviceParam& device : devices) {
        if ((device.deviceKind == ZK_KIND_P2P_108 || device.deviceKind == ZK_KIND_P2P_110)
            && RecordField::text(device.serialNumber) == serialNumber)
            return -1;
    }
    if (pendingDeviceAddresses.contains(serialNumber))
        return -2;
    return known ? 0 : -3;
}

int checkSerialRepeat(const QString& serialNumber)
{
    // Devices without a serial number would otherwise all be duplicates of one another. This
    // returns before the stored devices are read, so the answer is 0 even when they are not known.
    if (serialNumber.isEmpty())
        return 0;
    QVector<__tagZkDeviceParam> devices;
    const bool known = storedForChecks(&devices);
    for (const __tagZkDeviceParam& device : devices)
        if (RecordField::text(device.serialNumber) == serialNumber)
            return -1;
    if (pendingDeviceSerials.contains(serialNumber))
        return -2;
    return known ? 0 : -3;
}

// Writes Base64 text and a closing zero. The output needs 4 characters for each 3 input bytes
// begun, plus one: 5 bytes need 8 + 1 = 9. Null data or a length of 0 gives an empty string.
void base64Encode(const char* data, int length, char* output)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (!output)
        return;
    char* out = output;
    // Read as unsigned, since a plain char may be signed: a byte of 0x80 or more would then fill
    // the upper bits of the triple with ones.
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    for (int i = 0; in && i < length; i += 3) {
        // Missing bytes count as zero and their places become "=". "Ma" is 0x4D 0x61, so the
        // triple is 0x4D6100; its 6-bit groups 19, 22 and 4 give "TWE", and the fourth place is
        // "=".
        const int left = length - i;
        const unsigned int triple = (unsigned(in[i]) << 16) | (left > 1 ? unsigned(in[i + 1]) << 8 : 0u)
                                    | (left > 2 ? unsigned(in[i + 2]) : 0u);
        *out++ = alphabet[(triple >> 18) & 0x3F];
        *out++ = alphabet[(triple >> 12) & 0x3F];
        *out++ = left > 1 ? alphabet[(triple >> 6) & 0x3F] : '=';
        *out++ = left > 2 ? alphabet[triple & 0x3F] : '=';
    }
    *out = '\0';
}

// Waits while the thread's events go on being handled, so slots and timers of the caller's own
// objects can run before this returns. Callers must be prepared for their state to change
// meanwhile.
void waitMSecs(int msecs)
{
    if (msecs <= 0)
        return;
    // A monotonic clock: the wait neither ends early nor hangs when the
    // wall clock jumps or passes midnight.
    QElapsedTimer clock;
    clock.start();
    // Timers and event loops need an application object; without one the thread simply sleeps.
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(msecs));
        return;
    }
    QEventLoop loop;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    // One reading of the clock per round: read twice, the millisecond can
    // tick between the test and the timer's interval, and a negative
    // interval starts no timer, leaving the loop with nothing to end it.
    for (qint64 left = msecs; left > 0; left = msecs - clock.elapsed()) {
        // Waits in slices of at most 100 ms and works out the rest from the clock each time: 250
        // ms take about 100, 100 and 50. A loop that ends early just leads to another round, so
        // the full time is still waited.
        tick.start(int(qMin<qint64>(100, left)));
        loop.exec();
    }
}
