/*
 * Offers the SDK as plain C functions over the one shared ClientSdk instance and keeps no state of
 * its own. Most calls pass straight through. The three record-setting calls first check the
 * operation code, pack each array into a wire group and give the groups to sendRecords, so bad
 * arguments fail before the instance is asked. The gate functions look up a SimGate by number and
 * act on it.
 */
#include "zkclientsdk.h"

#include "clientsdk.h"
#include "zksdksim.h"

#include <cstring>

namespace {

// Lets each set call list its own codes, so that a storage code given to the archive call is
// refused here.
bool oneOf(int value, std::initializer_list<int> allowed)
{
    for (int a : allowed) {
        if (a == value)
            return true;
    }
    return false;
}

// A record array as one group of the wire; false when the count and pointer
// do not describe an array, or it could never travel.
bool group(WatchProtocol::RecordType type, const void* records, int count, QList<WatchProtocol::RecordGroup>* out)
{
    const quint32 size = WatchProtocol::recordSize(type);
    // A null pointer is fine with a count of 0. The product is taken in 64 bits, and the maxBody
    // limit is what makes the int conversion below fit.
    if (count < 0 || (count > 0 && !records) || quint64(size) * quint64(count) > WatchProtocol::maxBody)
        return false;
    WatchProtocol::RecordGroup g;
    g.type = type;
    g.size = size;
    g.count = quint32(count);
    // QByteArray copies the records, so the group does not depend on the caller's array
    // afterwards.
    if (count > 0)
        g.bytes = QByteArray(static_cast<const char*>(records), int(size * quint32(count)));
    // Added even when empty, so the receiver still finds a group for each record type it expects.
    out->append(g);
    return true;
}

} // namespace

int ZkInitClientSDK()
{
    return ClientSdk::instance().init();
}

int ZkClientSDKCleanup()
{
    return ClientSdk::instance().cleanup();
}

// Differs from the codec output registration only in the type constant it passes on.
int ZkSdkRegisterNetAccessPlugin(int protocol, int deviceKind, const char* pluginFile)
{
    return ClientSdk::instance().registerPlugin(ZK_SIM_PLUGIN_NET_ACCESS, protocol, deviceKind, pluginFile);
}

int ZkSdkRegisterCodecOutputPlugin(int protocol, int deviceKind, const char* pluginFile)
{
    return ClientSdk::instance().registerPlugin(ZK_SIM_PLUGIN_CODEC_OUTPUT, protocol, deviceKind, pluginFile);
}

int ZkSdkOpenSearchDevice(ZK_DEVICE_PARAM* searchTemplate, int, ZkSdkCallback callback, void* user)
{
    // The simulated network is one segment: the search option changes nothing.
    return ClientSdk::instance().openSearch(searchTemplate, callback, user);
}

int ZkSdkCloseSearchDevice(int searchHandle)
{
    return ClientSdk::instance().closeSearch(searchHandle);
}

// The option is unnamed because it is not used; only the device record decides the connection.
int ZkSdkConnectDevice(ZK_DEVICE_PARAM* device, int)
{
    return ClientSdk::instance().connectDevice(device);
}

int ZkSdkDisConnectDevice(int handle)
{
    return ClientSdk::instance().disconnectDevice(handle);
}

int ZkSdkLoginDevice(int handle)
{
    return ClientSdk::instance().login(handle);
}

int ZkSdkLogoutDevice(int handle)
{
    return ClientSdk::instance().logout(handle);
}

// The operation code is not checked here but passed on, unlike in the record-setting calls below.
int ZkSdkGetNetParam(int handle, int operation, ZK_DEVICE_NET_PARAM* param, int count, ZkSdkCallback, void*)
{
    return ClientSdk::instance().getNetParam(handle, operation, param, count);
}

int ZkSdkSetNetParam(int handle, int operation, ZK_DEVICE_NET_PARAM* param, int count, ZkSdkCallback, void*)
{
    return ClientSdk::instance().setNetParam(handle, operation, param, count);
}

// Devices must be packed before channels, the order groupsForCode gives for these codes. A call
// with 1 device and 0 channels still sends two groups, the second with count 0.
int ZkSdkSetDeviceParam(int handle, int operation, ZK_DEVICE_PARAM* devices, int deviceCount,
                        ZK_CHANNEL_PARAM* channels, int channelCount, ZkSdkCallback, void*)
{
    QList<WatchProtocol::RecordGroup> groups;
    if (!oneOf(operation, {ZK_REQ_DEVICE_ADD, ZK_REQ_DEVICE_MODIFY, ZK_REQ_DEVICE_DELETE})
        || !group(WatchProtocol::DeviceRecord, devices, deviceCount, &groups)
        || !group(WatchProtocol::ChannelRecord, channels, channelCount, &groups))
        return ZK_SIM_ERR_ARGUMENT;
    return ClientSdk::instance().sendRecords(handle, operation, groups);
}

int ZkSdkSetStorageParam(int handle, int operation, ZK_STORAGE_INFO* rows, int count, ZkSdkCallback, void*)
{
    QList<WatchProtocol::RecordGroup> groups;
    if (!oneOf(operation, {ZK_REQ_STORAGE_ADD, ZK_REQ_STORAGE_MODIFY, ZK_REQ_STORAGE_DELETE})
        || !group(WatchProtocol::StorageRecord, rows, count, &groups))
        return ZK_SIM_ERR_ARGUMENT;
    return ClientSdk::instance().sendRecords(handle, operation, groups);
}

// Archives have no modify code, here or in groupsForCode.
int ZkSdkSetArchiveParam(int handle, int operation, ZK_ARCHIVE_INFO* rows, int count, ZkSdkCallback, void*)
{
    QList<WatchProtocol::RecordGroup> groups;
    if (!oneOf(operation, {ZK_REQ_ARCHIVE_ADD, ZK_REQ_ARCHIVE_DELETE})
        || !group(WatchProtocol::ArchiveRecord, rows, count, &groups))
        return ZK_SIM_ERR_ARGUMENT;
    return ClientSdk::instance().sendRecords(handle, operation, groups);
}

// Test control.

void ZkSimReset()
{
    ClientSdk::instance().resetSimulation();
}

// An unknown gate number yields a null gate, which this and the other gate functions report as
// ZK_SIM_ERR_ARGUMENT.
int ZkSimCloseGate(int gate)
{
    SimGate* g = ClientSdk::instance().gate(gate);
    if (!g)
        return ZK_SIM_ERR_ARGUMENT;
    g->close();
    return 0;
}

int ZkSimOpenGate(int gate)
{
    SimGate* g = ClientSdk::instance().gate(gate);
    if (!g)
        return ZK_SIM_ERR_ARGUMENT;
    g->open();
    return 0;
}

int ZkSimReleaseGate(int gate, int count)
{
    SimGate* g = ClientSdk::instance().gate(gate);
    if (!g || count < 0)
        return ZK_SIM_ERR_ARGUMENT;
    g->release(count);
    return 0;
}

// An empty name is refused as well as a null one, since it could not single out a caller.
int ZkSimReleaseGateFor(int gate, const char* addressOrSerial)
{
    SimGate* g = ClientSdk::instance().gate(gate);
    if (!g || !addressOrSerial || !*addressOrSerial)
        return ZK_SIM_ERR_ARGUMENT;
    g->releaseFor(addressOrSerial);
    return 0;
}

// Running out of time gives ZK_SIM_ERR_REFUSED, so a test can tell it from a wrong gate number.
// The callers to be held must run on other threads, as this one is waiting.
int ZkSimWaitHeld(int gate, int count, int timeoutMs)
{
    SimGate* g = ClientSdk::instance().gate(gate);
    if (!g)
        return ZK_SIM_ERR_ARGUMENT;
    return g->waitHeld(count, timeoutMs) ? 0 : ZK_SIM_ERR_REFUSED;
}

// One result carries both meanings: 0 or more is the number held, below 0 is an error.
int ZkSimHeld(int gate)
{
    SimGate* g = ClientSdk::instance().gate(gate);
    return g ? g->held() : ZK_SIM_ERR_ARGUMENT;
}

int ZkSimConnectAttempts(const char* addressOrSerial)
{
    if (!addressOrSerial)
        return ZK_SIM_ERR_ARGUMENT;
    return ClientSdk::instance().connectAttempts(QString::fromUtf8(addressOrSerial));
}

// Any value other than 0 counts as reachable.
int ZkSimSetReachable(const char* addressOrSerial, int reachable)
{
    if (!addressOrSerial)
        return ZK_SIM_ERR_ARGUMENT;
    return ClientSdk::instance().setReachable(QString::fromUtf8(addressOrSerial), reachable != 0);
}

int ZkSimRefuseOperation(int operation, int refuse)
{
    return ClientSdk::instance().refuseOperation(operation, refuse != 0);
}

int ZkSimPluginCount()
{
    return ClientSdk::instance().pluginCount();
}

// The outputs are checked before the lookup, and file is written only when the lookup succeeds.
int ZkSimPluginAt(int index, int* type, int* protocol, int* deviceKind, char* file, int fileSize)
{
    if (!type || !protocol || !deviceKind || !file || fileSize <= 0)
        return ZK_SIM_ERR_ARGUMENT;
    QByteArray name;
    const int rc = ClientSdk::instance().pluginAt(index, type, protocol, deviceKind, &name);
    if (rc != 0)
        return rc;
    // One byte is kept for the closing null: with fileSize 8, a 10-byte name is cut to 7 bytes and
    // the null goes to file[7].
    const int n = qMin(name.size(), fileSize - 1);
    std::memcpy(file, name.constData(), size_t(n));
    file[n] = '\0';
    return 0;
}

int ZkSimOpenHandles()
{
    return ClientSdk::instance().openHandles();
}
