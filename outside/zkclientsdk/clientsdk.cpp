/*
 * Simulates a device SDK: a program opens handles to devices from a JSON catalogue or to a
 * recording server over a ServerLink, then works through them. After init, a device handle goes
 * through connectDevice, login, the network settings calls, logout and disconnectDevice, while
 * sendRecords takes server handles; cleanup ends the session. Searches run beside these calls and
 * fetch copies of the catalogue's records under the shared lock. The test control calls change
 * which devices answer, which operations are refused and how many attempts are on record.
 */
#include "clientsdk.h"

#include "devicesearch.h"
#include "recordfield.h"
#include "serverlink.h"
#include "zksdksim.h"

#include <QFile>

#include <cstring>

namespace {

// Builds the record that both a search and getNetParam hand out, so the two report a device alike.
// The protocol comes from the caller, because one device may speak several.
void fillNetParam(const SimDevice& d, int protocol, ZK_DEVICE_NET_PARAM* p)
{
    // Fields not set below must read as zero, not as what the memory held before.
    std::memset(p, 0, sizeof *p);
    p->protocol = protocol;
    p->deviceKind = d.kind;
    RecordField::setText(p->serialNumber, d.serialNumber);
    RecordField::setText(p->subnetMask, d.subnetMask);
    RecordField::setText(p->gateway, d.gateway);
    RecordField::setText(p->name, d.name);
    RecordField::setText(p->address, d.address);
    p->httpPort = d.httpPort;
    p->rtspPort = d.rtspPort;
    RecordField::setText(p->dns, d.dns);
    p->channelCount = d.channels;
    p->dhcp = d.dhcp ? 1 : 0;
}

// Judges the kind the caller asked for, before any catalogue entry is known; it decides whether a
// device is looked up by serial number or by address.
bool isPeerToPeerKind(int kind)
{
    return kind == ZK_KIND_P2P_108 || kind == ZK_KIND_P2P_110;
}

// For settings a device may lack, such as a gateway: an empty text is accepted and clears the
// value, and other text must pass as IPv4.
bool optionalIPv4(const QString& text, QString* canonical)
{
    if (text.isEmpty()) {
        canonical->clear();
        return true;
    }
    return DeviceCatalogue::isIPv4(text, canonical);
}

} // namespace

// The one instance is built on first use, which C++ makes safe against two threads arriving
// together, and lives until the program exits.
ClientSdk& ClientSdk::instance()
{
    static ClientSdk sdk;
    return sdk;
}

// The searches must end in this body, before the members are destroyed, since they use
// m_searchGate and take m_mutex for their snapshots.
ClientSdk::~ClientSdk()
{
    // A program that never cleaned up still must not leave search threads running into exit.
    std::map<int, std::shared_ptr<DeviceSearch>> searches;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        searches.swap(m_searches);
    }
    for (auto& entry : searches)
        entry.second->close();
}

// Loads the catalogue anew and forgets the registered plugins. The SDK counts as initialised even
// when the catalogue fails to load; it then knows no devices. Handle numbers carry on from earlier
// sessions.
int ClientSdk::init()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initialised = true;
    m_plugins.clear();
    const QString path = DeviceCatalogue::defaultPath();
    // No catalogue beside the program is a valid installation without devices;
    // a named one that is missing, or any that cannot be read, is a failure.
    if (!DeviceCatalogue::pathIsExplicit() && !QFile::exists(path)) {
        m_catalogue.clear();
        return 0;
    }
    return m_catalogue.load(path) ? 0 : ZK_SIM_ERR_CATALOGUE;
}

// Drops all connections and ends all searches. The searches are moved out under the lock and
// closed after it, because a search thread may be waiting for that lock to take its snapshot.
// Their handles are noted as closed, so a later closeSearch on one still returns 0.
int ClientSdk::cleanup()
{
    std::map<int, std::shared_ptr<DeviceSearch>> searches;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_initialised)
            return ZK_SIM_ERR_NOT_INITIALISED;
        m_initialised = false;
        m_connections.clear();
        searches.swap(m_searches);
        for (const auto& entry : searches)
            m_closedSearches.insert(entry.first);
    }
    for (auto& entry : searches)
        entry.second->close();
    return 0;
}

// Only records the registration for pluginCount and pluginAt; the file is not opened here. The
// same plugin registered twice is listed twice.
int ClientSdk::registerPlugin(int type, int protocol, int deviceKind, const char* file)
{
    if (!file)
        return ZK_SIM_ERR_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_initialised)
        return ZK_SIM_ERR_NOT_INITIALISED;
    m_plugins.push_back({type, protocol, deviceKind, QByteArray(file)});
    return 0;
}

// Only the protocol of the template is used. It is copied into the snapshot function, so the
// caller's record need not outlive this call.
int ClientSdk::openSearch(const ZK_DEVICE_PARAM* searchTemplate, ZkSdkCallback callback, void* user)
{
    if (!searchTemplate || !callback)
        return ZK_SIM_ERR_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_initialised)
        return ZK_SIM_ERR_NOT_INITIALISED;
    // The number is used up even if the search fails to start, so no two searches share a handle.
    const int handle = m_nextSearch++;
    const int protocol = searchTemplate->protocol;
    auto search = std::make_shared<DeviceSearch>(handle, callback, user, &m_searchGate, [this, protocol] {
        std::lock_guard<std::mutex> snapshotLock(m_mutex);
        return searchSnapshot(protocol);
    });
    // Started under the lock: the thread's snapshot waits for it, and a
    // concurrent clean-up cannot miss the new search.
    if (!search->start())
        return ZK_SIM_ERR_REFUSED;
    m_searches[handle] = search;
    return handle;
}

// Closing twice is no error: a handle closed before returns 0, and only one that was never listed
// gives ZK_SIM_ERR_HANDLE.
int ClientSdk::closeSearch(int handle)
{
    std::shared_ptr<DeviceSearch> search;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_searches.find(handle);
        if (it == m_searches.end())
            return m_closedSearches.count(handle) ? 0 : ZK_SIM_ERR_HANDLE;
        search = it->second;
    }
    // Stays listed while it closes, so a second close at the same time waits too.
    search->close();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searches.erase(handle);
    m_closedSearches.insert(handle);
    return 0;
}

// Finds the target by serial number for peer-to-peer kinds and by address and port for other
// devices; a server goes to connectServer. Failures are told apart in order: no such device,
// device not answering, then wrong protocol or kind. The account is kept but not checked until
// login.
int ClientSdk::connectDevice(const ZK_DEVICE_PARAM* device)
{
    if (!device)
        return ZK_SIM_ERR_ARGUMENT;
    // Copied because the call may wait at the gate below, and the caller's record should not
    // matter after that.
    const ZK_DEVICE_PARAM record = *device;
    const bool peerToPeer = isPeerToPeerKind(record.deviceKind);
    const QString serial = RecordField::text(record.serialNumber);
    const QString address = RecordField::text(record.address);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_initialised)
            return ZK_SIM_ERR_NOT_INITIALISED;
        // Counted before the gate, so a test can see an attempt that is still held there, and
        // failed attempts count too.
        ++m_attempts[peerToPeer ? serial : address];
    }
    // Passed without the lock, so other calls can go on meanwhile. A cleanup may run in that time,
    // which is why m_initialised is checked again afterwards.
    m_connectGate.pass({}, (peerToPeer ? serial : address).toStdString());

    if (record.deviceKind == ZK_KIND_SERVER)
        return connectServer(record);

    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_initialised)
        return ZK_SIM_ERR_NOT_INITIALISED;
    const SimDevice* found = nullptr;
    for (const SimDevice& d : m_catalogue.devices()) {
        const bool matches = peerToPeer
            ? d.isPeerToPeer() && d.serialNumber == serial
            : !d.isPeerToPeer() && d.address == address && (record.port == d.port || record.port == d.httpPort);
        if (matches) {
            found = &d;
            break;
        }
    }
    if (!found)
        return ZK_SIM_ERR_NO_DEVICE;
    if (!answers(*found))
        return ZK_SIM_ERR_UNREACHABLE;
    if (!found->answers(record.protocol) || found->kind != record.deviceKind)
        return ZK_SIM_ERR_PROTOCOL;
    // The connection keeps the serial number, not a pointer to the device, because a new init
    // replaces the catalogue's list.
    Connection c;
    c.serial = found->serialNumber;
    c.protocol = record.protocol;
    c.user = RecordField::text(record.userName).toUtf8();
    c.password = RecordField::text(record.password).toUtf8();
    const int handle = m_nextHandle++;
    m_connections[handle] = c;
    return handle;
}

// Opens the link without the lock, as this waits on the network, then takes the lock to list it.
// If a cleanup came in between, the new link is dropped; being declared before the lock, it is
// destroyed after the lock is released.
int ClientSdk::connectServer(const ZK_DEVICE_PARAM& device)
{
    std::unique_ptr<ServerLink> link;
    const QByteArray user = RecordField::text(device.userName).toUtf8();
    const QByteArray password = RecordField::text(device.password).toUtf8();
    const int rc = ServerLink::open(RecordField::text(device.address), device.port, user, password, &link);
    if (rc != 0)
        return rc;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_initialised)
        return ZK_SIM_ERR_NOT_INITIALISED;
    Connection c;
    c.server = true;
    c.protocol = device.protocol;
    c.user = user;
    c.password = password;
    c.link = std::move(link);
    const int handle = m_nextHandle++;
    m_connections[handle] = c;
    return handle;
}

// Forgets the connection whether or not it is logged in.
int ClientSdk::disconnectDevice(int handle)
{
    std::shared_ptr<ServerLink> link;    // closed after the lock is given up
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_connections.find(handle);
    if (it == m_connections.end())
        return ZK_SIM_ERR_HANDLE;
    // This copy keeps the link alive past the erase. A sendRecords still under way holds another,
    // so the link goes only when the last holder is done.
    link = it->second.link;
    m_connections.erase(it);
    return 0;
}

// Compares the name and password given to connectDevice with the device's accounts, byte for byte.
// A device without accounts refuses every login.
int ClientSdk::login(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Connection* c = connection(handle);
    if (!c)
        return ZK_SIM_ERR_HANDLE;
    if (c->server) {
        // The account was checked when the server greeted the connection.
        c->loggedIn = true;
        return 0;
    }
    // Looked up again each time, since the catalogue may have been reloaded or the device made
    // unreachable after the connect.
    const SimDevice* d = deviceBySerial(c->serial);
    if (!d)
        return ZK_SIM_ERR_NO_DEVICE;
    if (!answers(*d))
        return ZK_SIM_ERR_UNREACHABLE;
    for (const auto& account : d->accounts) {
        if (account.first == c->user && account.second == c->password) {
            c->loggedIn = true;
            return 0;
        }
    }
    return ZK_SIM_ERR_ACCOUNT;
}

// Ends the login only; the handle stays open and can log in again.
int ClientSdk::logout(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Connection* c = connection(handle);
    if (!c)
        return ZK_SIM_ERR_HANDLE;
    if (!c->loggedIn)
        return ZK_SIM_ERR_NOT_LOGGED_IN;
    c->loggedIn = false;
    return 0;
}

// The device whose settings a logged-in device handle may read or write;
// null with the failure code otherwise. The caller holds the lock.
SimDevice* ClientSdk::settingsTarget(int handle, int operation, Connection** c, int* error)
{
    *c = connection(handle);
    if (!*c) {
        *error = ZK_SIM_ERR_HANDLE;
        return nullptr;
    }
    // Servers have no network settings here, so a server handle is refused even when logged in.
    if ((*c)->server || !(*c)->loggedIn) {
        *error = (*c)->server ? ZK_SIM_ERR_WRONG_TARGET : ZK_SIM_ERR_NOT_LOGGED_IN;
        return nullptr;
    }
    // Of several reasons to fail, the first in this order is reported: missing from the catalogue,
    // not answering, operation refused by a test.
    SimDevice* d = deviceBySerial((*c)->serial);
    *error = !d ? ZK_SIM_ERR_NO_DEVICE
           : !answers(*d) ? ZK_SIM_ERR_UNREACHABLE
           : m_refused.contains(operation) ? ZK_SIM_ERR_REFUSED
           : 0;
    return *error ? nullptr : d;
}

// Handles exactly one record per call; on failure the caller's record is left as it was.
int ClientSdk::getNetParam(int handle, int operation, ZK_DEVICE_NET_PARAM* param, int count)
{
    if (!param || count != 1 || operation != ZK_REQ_NET_PARAM_GET)
        return ZK_SIM_ERR_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_mutex);
    int error = 0;
    Connection* c = nullptr;
    SimDevice* d = settingsTarget(handle, operation, &c, &error);
    if (!d)
        return error;
    fillNetParam(*d, c->protocol, param);
    return 0;
}

// Takes over addresses, ports and the DHCP flag; the record's name, serial number, kind and
// channel count are ignored. The change is kept only if the catalogue file could be written too.
int ClientSdk::setNetParam(int handle, int operation, const ZK_DEVICE_NET_PARAM* param, int count)
{
    if (!param || count != 1 || operation != ZK_REQ_NET_PARAM_SET)
        return ZK_SIM_ERR_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_mutex);
    int error = 0;
    Connection* c = nullptr;
    SimDevice* d = settingsTarget(handle, operation, &c, &error);
    if (!d)
        return error;

    // A device takes only settings it can live with.
    SimDevice changed = *d;
    if (!DeviceCatalogue::isIPv4(RecordField::text(param->address), &changed.address)
        || !DeviceCatalogue::isIPv4(RecordField::text(param->subnetMask), &changed.subnetMask)
        || !optionalIPv4(RecordField::text(param->gateway), &changed.gateway)
        || !optionalIPv4(RecordField::text(param->dns), &changed.dns)
        || param->httpPort < 0 || param->httpPort > 65535 || param->rtspPort < 0 || param->rtspPort > 65535)
        return ZK_SIM_ERR_REFUSED;
    changed.httpPort = param->httpPort;
    changed.rtspPort = param->rtspPort;
    changed.dhcp = param->dhcp != 0;

    // Put back if saving fails, so memory and file do not drift apart.
    const SimDevice before = *d;
    *d = changed;
    if (!m_catalogue.save()) {
        *d = before;
        return ZK_SIM_ERR_CATALOGUE;
    }
    return 0;
}

// Picks the link under the lock but sends without it, as sending may wait on the network. The
// shared pointer keeps the link valid if the handle is disconnected meanwhile.
int ClientSdk::sendRecords(int handle, int operation, const QList<WatchProtocol::RecordGroup>& groups)
{
    std::shared_ptr<ServerLink> link;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Connection* c = connection(handle);
        if (!c)
            return ZK_SIM_ERR_HANDLE;
        if (!c->server)
            return ZK_SIM_ERR_WRONG_TARGET;
        if (m_refused.contains(operation))
            return ZK_SIM_ERR_REFUSED;
        link = c->link;
    }
    return link->send(operation, groups);
}

// Undoes what tests have set: opens both gates and clears the counts, blocks and refusals. The
// catalogue, connections and searches stay as they are.
void ClientSdk::resetSimulation()
{
    m_searchGate.open();
    m_connectGate.open();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_attempts.clear();
    m_unreachable.clear();
    m_refused.clear();
}

// The gates belong to the single instance, so the pointer stays good until exit; an unknown number
// gives null.
SimGate* ClientSdk::gate(int which)
{
    switch (which) {
    case ZK_SIM_GATE_SEARCH: return &m_searchGate;
    case ZK_SIM_GATE_CONNECT: return &m_connectGate;
    default: return nullptr;
    }
}

// The key is the serial number for peer-to-peer kinds and the address for all others, servers
// included. A key never tried gives 0.
int ClientSdk::connectAttempts(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_attempts.value(key);
}

// The key may be a serial number or an address. An empty one is refused because it would match
// every device that has an empty address.
int ClientSdk::setReachable(const QString& key, bool reachable)
{
    if (key.isEmpty())
        return ZK_SIM_ERR_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (reachable)
        m_unreachable.remove(key);
    else
        m_unreachable.insert(key);
    return 0;
}

// Blocks by operation number, so refusing the reading of settings leaves writing them possible.
int ClientSdk::refuseOperation(int operation, bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (refuse)
        m_refused.insert(operation);
    else
        m_refused.remove(operation);
    return 0;
}

int ClientSdk::pluginCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_plugins.size());
}

// The outputs are written only when the index is in range, from 0 to pluginCount() - 1.
int ClientSdk::pluginAt(int index, int* type, int* protocol, int* deviceKind, QByteArray* file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= int(m_plugins.size()))
        return ZK_SIM_ERR_ARGUMENT;
    const Plugin& p = m_plugins.at(size_t(index));
    *type = p.type;
    *protocol = p.protocol;
    *deviceKind = p.deviceKind;
    *file = p.file;
    return 0;
}

// Counts device and server connections, logged in or not, but no searches.
int ClientSdk::openHandles()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_connections.size());
}

const SimDevice* ClientSdk::deviceBySerial(const QString& serial) const
{
    for (const SimDevice& d : m_catalogue.devices()) {
        if (d.serialNumber == serial)
            return &d;
    }
    return nullptr;
}

// The result points into the catalogue's own list, so a change made through it is what save()
// writes. Use it only while the lock is held.
SimDevice* ClientSdk::deviceBySerial(const QString& serial)
{
    for (SimDevice& d : m_catalogue.devices()) {
        if (d.serialNumber == serial)
            return &d;
    }
    return nullptr;
}

// A test can make a reachable device silent, but cannot make one answer that the catalogue marks
// as unreachable.
bool ClientSdk::answers(const SimDevice& device) const
{
    return device.reachable && !m_unreachable.contains(device.serialNumber) && !m_unreachable.contains(device.address);
}

// Gives null after cleanup as well as for an unknown handle. The pointer is good while the lock is
// held, since another thread may erase the entry afterwards.
ClientSdk::Connection* ClientSdk::connection(int handle)
{
    if (!m_initialised)
        return nullptr;
    const auto it = m_connections.find(handle);
    return it == m_connections.end() ? nullptr : &it->second;
}

// Returns copies, so the search can report them after the lock is released. Empty when a cleanup
// came first.
std::vector<ZK_DEVICE_NET_PARAM> ClientSdk::searchSnapshot(int protocol)
{
    std::vector<ZK_DEVICE_NET_PARAM> found;
    if (!m_initialised)
        return found;
    // Peer-to-peer devices sit behind the relay and do not answer a local search.
    for (const SimDevice& d : m_catalogue.devices()) {
        // Devices that do not speak the protocol searched for are left out, just like silent ones.
        if (d.isPeerToPeer() || !answers(d) || !d.answers(protocol))
            continue;
        ZK_DEVICE_NET_PARAM record;
        fillNetParam(d, protocol, &record);
        found.push_back(record);
    }
    return found;
}
