// The write path of the management program: every configuration change goes
// to the database first and then, for devices, storage and archive times, to
// the recording server. Also the device search and the device connections.
#ifndef DEVICEOPERATION_H
#define DEVICEOPERATION_H

#include "deviceoperation_global.h"
#include "zkrecords.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// What the schedule dialog hands over when saved recording schedules are to
// be applied to the storage rows that use them.
struct ScheduleApplyInfo {
    QString scheduleGuid;               // the schedule the current channel uses
    bool applyToOthers = false;         // other channels on that schedule follow it too
    QString channelGuid;                // the current channel
    int recordMode = 0;                 // the current channel's new record mode
    const __tagZkSchedulesInfo* schedules = nullptr;   // the changed schedules
    int scheduleCount = 0;
};

// Results of the writes: 0 done; -1 the database refused (the recording
// server was not contacted); -2 the recording server was unreachable or
// refused (the database keeps what was written).
class DEVICEOPERATION_EXPORT CDeviceOperation : public QObject
{
    Q_OBJECT

public:
    explicit CDeviceOperation(QObject* parent = nullptr);
    ~CDeviceOperation() override;

    int addDevice(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount);
    int modifyDevice(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount);
    int deleteDevice(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount);

    int modifyStorage(__tagZkStorageInfo* records, int count);
    int storageToSql(const ScheduleApplyInfo& info);
    // scope 0 or 1: the channel's own rows; 2 or more: every row on the schedule as well.
    int storageToServer(const QString& scheduleName, const QString& channelGuid, int recordMode, int scope);
    int setChannelSchedule(const QString& channelGuid);

    int addUser(__tagZkUserInfo* user);
    int modifyUser(__tagZkUserInfo* users, int count);
    int deleteUser(const QString& userGuid);
    int modifyChannelRights(__tagZkUserChannelRights* rows, int count);

    int addArchive(__tagZkArchiveinfo* records, int count);
    int deleteArchive(__tagZkArchiveinfo* records, int count);

    // The one log line of a configuration write: what, how many records, the
    // result. The writes above write it themselves; a page or dialog that
    // writes to the configuration library directly calls it. Returns result.
    static int logWrite(const char* kind, int count, int result);

    enum NameUse { NameFree, NameTaken, NamesUnreadable };
    // Whether a channel (or a device of the local server) has exactly that
    // name; when the names cannot be read nobody knows.
    NameUse isNameUnused(bool channel, const QString& name);
    QString defaultChannelName();

    // Device search: results arrive through deviceInfo, possibly from the
    // SDK's own thread; the search ends with a record named "search_device_end".
    // The caller closes it with ZkSdkCloseSearchDevice; the destructor closes
    // any that are still open.
    int openSearchDevice(int deviceKind, int protocol, int searchOption);
    void searchResult(ZK_DEVICE_NET_PARAM* searchRecord);

    // The recording server, reached as a device of kind 902 without a login.
    int connectServer();
    // True once a connectServer() of this object found no server answering.
    bool serverUnreachable() const { return m_serverUnreachable; }
    int connectDevice(ZK_DEVICE_PARAM device);
    int disconnectDevice(int handle);
    int logoutDevice(int handle);
    int checkDeviceLogin(ZK_DEVICE_PARAM device);
    ZK_DEVICE_NET_PARAM getNetParam(ZK_DEVICE_PARAM device);

    void appendResult(const QString& text);
    void clearResult();
    QStringList results() const;

signals:
    void deviceInfo(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord);

private:
    friend int deviceSdkCallback(int handle, int messageType, void** data, void* user);

    int pushDevices(int operation, __tagZkDeviceParam* devices, int deviceCount,
                    __tagZkChannelParam* channels, int channelCount);
    int pushStorage(int operation, __tagZkStorageInfo* rows, int count, const char* connectText = nullptr);
    int pushArchive(int operation, __tagZkArchiveinfo* rows, int count);
    // Added devices and their storage rows reach the server on one connection.
    int sendAddedDevices(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels,
                         int channelCount, std::vector<__tagZkStorageInfo>& storage);

    // The writes themselves; the public ones above log them.
    int addDeviceSteps(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount);
    int modifyDeviceSteps(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount);
    int deleteDeviceSteps(__tagZkDeviceParam* devices, int deviceCount, __tagZkChannelParam* channels, int channelCount);
    int modifyStorageSteps(__tagZkStorageInfo* records, int count);
    int storageToSqlSteps(const ScheduleApplyInfo& info);
    int storageToServerSteps(const QString& scheduleName, const QString& channelGuid, int recordMode, int scope);
    int setChannelScheduleSteps(const QString& channelGuid);
    int addUserSteps(__tagZkUserInfo* user);
    int modifyUserSteps(__tagZkUserInfo* users, int count);
    int deleteUserSteps(const QString& userGuid);
    int modifyChannelRightsSteps(__tagZkUserChannelRights* rows, int count);
    int addArchiveSteps(__tagZkArchiveinfo* records, int count);
    int deleteArchiveSteps(__tagZkArchiveinfo* records, int count);

    QMutex m_mutex;   // one search result at a time
    QStringList m_results;
    bool m_serverUnreachable = false;
    QVector<int> m_searches;   // opened here; closed at the latest by the destructor
};

// The SDK callback of searches and set calls; user is the CDeviceOperation.
DEVICEOPERATION_EXPORT int deviceSdkCallback(int handle, int messageType, void** data, void* user);

// -1 the database holds the device, -2 another pending row holds it, 0 free,
// -3 not held by a pending row but the stored devices could not be read:
// whether the database holds it is not known. While a StoredDeviceSnapshot
// exists they compare with it instead of reading the database.
DEVICEOPERATION_EXPORT int checkDeviceRepeat(const QString& address, int port);
DEVICEOPERATION_EXPORT int checkP2PDeviceRepeat(const QString& serialNumber);
// The same codes for the serial number a device reported, whatever its kind,
// against the stored devices and pendingDeviceSerials; an empty one is free.
DEVICEOPERATION_EXPORT int checkSerialRepeat(const QString& serialNumber);

// Standard Base64, NUL-terminated; output holds 4 * ceil(length / 3) + 1 bytes.
DEVICEOPERATION_EXPORT void base64Encode(const char* data, int length, char* output);

// Returns after msecs while the event loop keeps running.
DEVICEOPERATION_EXPORT void waitMSecs(int msecs);

// Addresses (or peer-to-peer serials) and ports of the wizard's other rows,
// paired by position; GUI thread only.
extern DEVICEOPERATION_EXPORT QStringList pendingDeviceAddresses;
extern DEVICEOPERATION_EXPORT QStringList pendingDevicePorts;
// Serial numbers the wizard's other rows' devices reported; GUI thread only.
extern DEVICEOPERATION_EXPORT QStringList pendingDeviceSerials;

Q_DECLARE_METATYPE(ZK_DEVICE_PARAM)
Q_DECLARE_METATYPE(ZK_DEVICE_NET_PARAM)

#endif
