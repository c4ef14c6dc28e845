/*
 * Declares the single object that holds the simulated SDK's session: the catalogue, the open
 * connections and searches, and what tests have set. Public calls take the lock themselves where
 * they need it, and the private lookups rely on it being held. Connections and searches are
 * numbered separately, so the same number can stand for one of each.
 */
#ifndef CLIENTSDK_H
#define CLIENTSDK_H

#include "devicecatalogue.h"
#include "simgate.h"
#include "watchprotocol.h"
#include "zkclientsdk.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class DeviceSearch;
class ServerLink;

// The state behind the SDK's C functions. One lock guards it; no callback is
// made and no socket is waited on while it is held.
class ClientSdk
{
public:
    static ClientSdk& instance();
    ~ClientSdk();

    int init();
    int cleanup();

    int registerPlugin(int type, int protocol, int deviceKind, const char* file);

    // Returns the search handle, or an error code.
    int openSearch(const ZK_DEVICE_PARAM* searchTemplate, ZkSdkCallback callback, void* user);
    int closeSearch(int handle);

    int connectDevice(const ZK_DEVICE_PARAM* device);
    int disconnectDevice(int handle);
    int login(int handle);
    int logout(int handle);

    int getNetParam(int handle, int operation, ZK_DEVICE_NET_PARAM* param, int count);
    int setNetParam(int handle, int operation, const ZK_DEVICE_NET_PARAM* param, int count);
    // Device, storage and archive records for the recording server.
    int sendRecords(int handle, int operation, const QList<WatchProtocol::RecordGroup>& groups);

    // Test control.
    void resetSimulation();
    SimGate* gate(int which);
    // Also counts attempts that failed.
    int connectAttempts(const QString& key);
    int setReachable(const QString& key, bool reachable);
    int refuseOperation(int operation, bool refuse);
    int pluginCount();
    int pluginAt(int index, int* type, int* protocol, int* deviceKind, QByteArray* file);
    int openHandles();

private:
    // One open handle. A device connection uses serial, a server connection uses link; the other
    // stays empty.
    struct Connection
    {
        bool server = false;
        QString serial;              // the device's key in the catalogue
        int protocol = 0;
        QByteArray user;
        QByteArray password;
        bool loggedIn = false;
        std::shared_ptr<ServerLink> link;
    };
    struct Plugin
    {
        int type;
        int protocol;
        int deviceKind;
        QByteArray file;
    };

    ClientSdk() = default;
    // With the lock held.
    const SimDevice* deviceBySerial(const QString& serial) const;
    SimDevice* deviceBySerial(const QString& serial);
    bool answers(const SimDevice& device) const;
    // Null when the handle is unknown or the SDK is not initialised.
    Connection* connection(int handle);
    SimDevice* settingsTarget(int handle, int operation, Connection** c, int* error);
    std::vector<ZK_DEVICE_NET_PARAM> searchSnapshot(int protocol);
    // Unlike the lookups above, this is called without the lock and takes it itself.
    int connectServer(const ZK_DEVICE_PARAM& device);

    // Not recursive: a method holding it must not call one that locks.
    std::mutex m_mutex;
    bool m_initialised = false;
    DeviceCatalogue m_catalogue;
    std::map<int, Connection> m_connections;
    // Never reset, so an old handle cannot come to mean a new connection.
    int m_nextHandle = 0;
    std::map<int, std::shared_ptr<DeviceSearch>> m_searches;
    // Remembered so that closing a search again succeeds.
    std::set<int> m_closedSearches;
    int m_nextSearch = 0;
    std::vector<Plugin> m_plugins;

    QHash<QString, int> m_attempts;
    // Serial numbers and addresses, mixed.
    QSet<QString> m_unreachable;
    QSet<int> m_refused;
    // Used without m_mutex, so a thread held here blocks no other call.
    SimGate m_searchGate;
    SimGate m_connectGate;
};

#endif
