/*
 * Exercises a simulated device SDK through its C interface: connecting and logging in, local
 * searches reported by callback, network settings, plugin registration and refused calls. Before
 * each test the SDK is shut down, reset, given a newly written device catalogue and started again,
 * so one test's devices and handles do not reach the next. Worker threads deliver search messages
 * to a log object, which the test thread waits on and then inspects. Where timing matters, a gate
 * in the simulation holds calls at a known point until the test releases them. The catalogue path
 * is shared through an environment variable, so it must be set before the SDK is started.
 */
#include "recordfield.h"
#include "zksdksim.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A small catalogue: one camera on both families, one ONVIF-only camera, an
// NVR with two accounts, an unreachable camera and two peer-to-peer devices.
const char catalogueText[] = R"({"about": ["kept on write-back"], "devices": [
 {"name": "Both", "serialNumber": "SN-BOTH", "kind": 201, "protocols": [13, 14], "address": "127.0.10.11",
  "port": 37777, "httpPort": 80, "rtspPort": 554, "channels": 1,
  "accounts": [{"user": "admin", "password": "admin123"}],
  "subnetMask": "255.0.0.0", "gateway": "127.0.0.1", "dns": "127.0.0.53", "dhcp": false, "reachable": true,
  "note": "kept on write-back"},
 {"name": "Onvif", "serialNumber": "SN-ONVIF", "kind": 201, "protocols": [14], "address": "127.0.10.12",
  "port": 8080, "httpPort": 8080, "rtspPort": 554, "channels": 1,
  "accounts": [{"user": "admin", "password": "admin123"}], "subnetMask": "255.0.0.0", "dhcp": true},
 {"name": "Nvr", "serialNumber": "SN-NVR", "kind": 102, "protocols": [13], "address": "127.0.10.20",
  "port": 37777, "httpPort": 80, "rtspPort": 554, "channels": 8,
  "accounts": [{"user": "admin", "password": "admin123"}, {"user": "operator", "password": "op4321"}],
  "subnetMask": "255.0.0.0"},
 {"name": "Down", "serialNumber": "SN-DOWN", "kind": 201, "protocols": [13], "address": "127.0.10.30",
  "port": 37777, "httpPort": 80, "channels": 1, "accounts": [{"user": "admin", "password": "admin123"}],
  "reachable": false},
 {"name": "P108", "serialNumber": "P2P-108", "kind": 108, "protocols": [13], "address": "127.0.20.11",
  "port": 80, "httpPort": 80, "channels": 4, "accounts": [{"user": "admin", "password": "admin123"}]},
 {"name": "P110", "serialNumber": "P2P-110", "kind": 110, "protocols": [13], "address": "127.0.20.12",
  "port": 80, "httpPort": 80, "channels": 1, "accounts": [{"user": "admin", "password": "admin123"}]}
]})";

// Builds a connect record for a catalogue entry, with the admin account as the default. Leaving
// the serial empty means that the device is looked up by address; the peer-to-peer rows pass a
// serial instead.
ZK_DEVICE_PARAM deviceRecord(const QString& address, int port, int kind, int protocol,
                             const QString& user = QStringLiteral("admin"),
                             const QString& password = QStringLiteral("admin123"),
                             const QString& serial = QString())
{
    ZK_DEVICE_PARAM d;
    // Zeroed first, so that every field not set below holds zero rather than stack contents.
    std::memset(&d, 0, sizeof d);
    RecordField::setText(d.address, address);
    RecordField::setText(d.serialNumber, serial);
    RecordField::setText(d.userName, user);
    RecordField::setText(d.password, password);
    d.port = port;
    // Both port fields get the same number, so a test names just the port it wants to reach.
    // "Both" has port 37777 and httpPort 80: a record with 37777 reaches it over protocol 13, and
    // one with 80 reaches it over protocol 14.
    d.httpPort = port;
    d.deviceKind = kind;
    d.protocol = protocol;
    return d;
}

// Collects what a search reports, from whatever thread it comes.
class SearchLog
{
public:
    // One callback as it arrived, held by value so that the test thread can read it after the
    // callback has returned. For an end message the serial is empty and the record is zeroed.
    struct Message
    {
        int handle;
        int type;
        // Lets a test check that the message did not come on the thread that opened the search.
        std::thread::id thread;
        QString serial;
        ZK_DEVICE_NET_PARAM record;
        int openHandlesSeen;
    };

    // Static, so that it can be passed as a plain function pointer; the log object travels in the
    // user pointer. It runs on the SDK's threads, possibly for several searches at once, and so
    // builds its message in locals before it takes the lock.
    static int callback(int handle, int type, void** data, void* user)
    {
        auto* log = static_cast<SearchLog*>(user);
        Message m{handle, type, std::this_thread::get_id(), QString(), {}, 0};
        std::memset(&m.record, 0, sizeof m.record);
        // The record is read for device messages alone, and both levels of the pointer are checked
        // before it is followed.
        if (type == ZK_MSG_SEARCH_DEVICE && data && *data) {
            m.record = *static_cast<ZK_DEVICE_NET_PARAM*>(*data);
            m.serial = RecordField::text(m.record.serialNumber);
        }
        // Calls back into the SDK: would deadlock if the SDK held its lock here.
        m.openHandlesSeen = ZkSimOpenHandles();
        // Taken only after the call into the SDK above, so the log's mutex is not held while the
        // SDK may be waiting for a lock of its own.
        std::lock_guard<std::mutex> lock(log->m_mutex);
        log->m_messages.push_back(m);
        // Wakes the waiter on every message, not just on ends; the predicate in waitForEnds
        // decides whether there are enough.
        log->m_changed.notify_all();
        return 0;
    }

    // Waits until the log holds at least count end messages, over all handles and since the log
    // was created. A log reused for a second search must therefore wait for 2, not 1. Returns
    // false on a timeout, so callers wrap it in QVERIFY.
    bool waitForEnds(int count, int timeoutMs = 10000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate runs with m_mutex held, which is why it uses endsLocked. It is also
        // checked before the first sleep, so ends that came before this call count.
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return endsLocked() >= count; });
    }

    // Returns a copy, so callers can walk it without the lock while further messages arrive.
    std::vector<Message> messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }

    // Serials reported for one search, in order of arrival. Tests compare it with an ordered list,
    // so the order of the devices is checked too, not just their presence.
    QStringList serials(int handle)
    {
        QStringList out;
        for (const Message& m : messages()) {
            if (m.handle == handle && m.type == ZK_MSG_SEARCH_DEVICE)
                out << m.serial;
        }
        return out;
    }

    // Works on a snapshot: a message that arrives during the count is missed. Call it after the
    // search has ended or been closed.
    int count(int handle, int type)
    {
        int n = 0;
        for (const Message& m : messages())
            n += (m.handle == handle && m.type == type) ? 1 : 0;
        return n;
    }

private:
    // The caller must hold m_mutex. Going through messages() here would lock the same
    // non-recursive mutex twice.
    int endsLocked() const
    {
        int n = 0;
        for (const Message& m : m_messages)
            n += m.type == ZK_MSG_SEARCH_END ? 1 : 0;
        return n;
    }

    // Guards m_messages, which SDK threads write and the test thread reads.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Message> m_messages;
};

// Starts a search for one protocol family and returns its handle, or a negative error. The SDK is
// given the log's bare address, so the log must outlive the search: tests close the search or shut
// the SDK down before the log leaves scope.
int openSearch(int protocol, SearchLog* log)
{
    ZK_DEVICE_PARAM t;
    std::memset(&t, 0, sizeof t);
    t.protocol = protocol;
    // The tests expect devices of kinds 201 and 102 from one search, so this kind does not narrow
    // the result; the protocol does.
    t.deviceKind = ZK_KIND_IPC;
    return ZkSdkOpenSearchDevice(&t, 1, &SearchLog::callback, log);
}

// Counts calls into an atomic passed as the user pointer. It is handed to requests that are
// expected not to call back, and the tests then check that the count is still 0.
int countingCallback(int, int, void**, void* user)
{
    ++*static_cast<std::atomic<int>*>(user);
    return 0;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The init and cleanup slots run around every row, not just around every
// test function, so each row starts from a restarted SDK and the standard catalogue.
class TestZkClientSdk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstHandleIsZero();
    void callsFailOutsideInitAndCleanup();
    void connectAndLogin_data();
    void connectAndLogin();
    void unknownHandlesFailAndChangeNothing_data();
    void unknownHandlesFailAndChangeNothing();
    void searchReportsTheFamilyThenOneEnd_data();
    void searchReportsTheFamilyThenOneEnd();
    void searchOfAnEmptyCatalogueStillEndsOnce();
    void searchClosedEarlySendsOnlyItsEnd();
    void closeIsIdempotent();
    void twoSearchesAtOnce();
    void cleanupEndsHeldSearches();
    void connectGateHoldsAndCounts();
    void connectGateReleasesOneByName();
    void deviceBecomesUnreachable();
    void netParamsReadAndWriteBack();
    void setNetParamRefusals_data();
    void setNetParamRefusals();
    void catalogueWriteFailureKeepsOldSettings();
    void badCatalogueFailsInit_data();
    void badCatalogueFailsInit();
    void pluginsRecordedInOrder();
    void setCallsNeedTheServerAndSoundArguments();
    void serverOffThisMachineIsNeverContacted();
    void manyThreadsAtOnce();

private:
    void writeCatalogue(const QByteArray& text);
    QByteArray catalogueBytes() const;

    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    // Path of the catalogue in use. It must match the environment variable: writeCatalogue writes
    // here, while the SDK finds the file through the variable. One test moves both and puts them
    // back.
    QString m_catalogue;
};

// Runs once, before the first init, because the path must be known before a catalogue is written
// and the SDK started.
void TestZkClientSdk::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_catalogue = m_dir.filePath(QStringLiteral("devices.json"));
    qputenv("ORVEL_SIM_DEVICES", m_catalogue.toLocal8Bit());
}

// The order matters: the old SDK state goes first, then the simulation's settings, and the
// catalogue must be on disk before the SDK starts and loads it.
void TestZkClientSdk::init()
{
    // The result is not checked, because before the first test there is nothing to shut down and
    // the call reports ZK_SIM_ERR_NOT_INITIALISED.
    ZkClientSDKCleanup();
    ZkSimReset();
    writeCatalogue(catalogueText);
    QCOMPARE(ZkInitClientSDK(), 0);
}

// Leaves the SDK running; the next init shuts it down.
void TestZkClientSdk::cleanup()
{
    ZkSimReset();
    // Every test closes what it opened; a left handle is a leak in the test or the SDK.
    QCOMPARE(ZkSimOpenHandles(), 0);
}

// Replaces the whole catalogue file. A failed QVERIFY here marks the test as failed but returns
// from this helper alone, so the calling test carries on.
void TestZkClientSdk::writeCatalogue(const QByteArray& text)
{
    // Needed by the test that puts its catalogue in a folder that does not exist yet; for an
    // existing folder this does nothing.
    QDir().mkpath(QFileInfo(m_catalogue).absolutePath());
    QFile f(m_catalogue);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is flushed and closed when f goes out of scope, so the bytes are on disk before the
    // caller starts the SDK.
    f.write(text);
}

// Gives empty bytes if the file cannot be opened, which looks the same as an empty file.
QByteArray TestZkClientSdk::catalogueBytes() const
{
    QFile f(m_catalogue);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestZkClientSdk::firstHandleIsZero()
{
    // Callers must treat 0 as a handle, not as a failure.
    ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.11"), 37777, 201, 13);
    // The value 0 relies on init having restarted the SDK, which starts the numbering again.
    const int first = ZkSdkConnectDevice(&d, 1);
    QCOMPARE(first, 0);
    QCOMPARE(ZkSdkLoginDevice(first), 0);
    QCOMPARE(ZkSdkLogoutDevice(first), 0);
    QCOMPARE(ZkSdkDisConnectDevice(first), 0);
    // Handles are not reused: the closed 0 stays closed.
    const int second = ZkSdkConnectDevice(&d, 1);
    // A stale handle therefore cannot come to mean a newer connection: logging in with the old 0
    // fails even while the second connection is open.
    QVERIFY(second > first);
    QCOMPARE(ZkSdkLoginDevice(first), int(ZK_SIM_ERR_HANDLE));
    QCOMPARE(ZkSdkDisConnectDevice(second), 0);
}

// Opens a connection, shuts the SDK down under it, and then tries calls of each sort before
// starting the SDK again.
void TestZkClientSdk::callsFailOutsideInitAndCleanup()
{
    ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.11"), 37777, 201, 13);
    const int open = ZkSdkConnectDevice(&d, 1);
    QVERIFY(open >= 0);
    QCOMPARE(ZkClientSDKCleanup(), 0);
    // Clean-up closed the connection.
    QCOMPARE(ZkSimOpenHandles(), 0);
    // A call on an old handle reports the handle, not the missing start, whereas calls that take
    // no handle report ZK_SIM_ERR_NOT_INITIALISED.
    QCOMPARE(ZkSdkLoginDevice(open), int(ZK_SIM_ERR_HANDLE));
    QCOMPARE(ZkSdkConnectDevice(&d, 1), int(ZK_SIM_ERR_NOT_INITIALISED));
    SearchLog log;
    QCOMPARE(openSearch(13, &log), int(ZK_SIM_ERR_NOT_INITIALISED));
    QCOMPARE(ZkSdkRegisterNetAccessPlugin(13, 201, "Relaygate.dll"), int(ZK_SIM_ERR_NOT_INITIALISED));
    QCOMPARE(ZkClientSDKCleanup(), int(ZK_SIM_ERR_NOT_INITIALISED));
    QCOMPARE(ZkInitClientSDK(), 0);
    // A search that was refused sends nothing, not even an end message, so a caller must not wait
    // for one.
    QVERIFY(log.messages().empty());
}

// Each row gives a connect record and the results of the two stages. Where connectError is not 0
// the login is not reached, and loginResult is just a filler. A row with a serial is a
// peer-to-peer device.
void TestZkClientSdk::connectAndLogin_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("connectError");    // 0: the connect must give a handle
    QTest::addColumn<int>("loginResult");

    const QString a = QStringLiteral("admin"), p = QStringLiteral("admin123");
    QTest::newRow("own protocol, connect port") << "127.0.10.11" << "" << 37777 << 201 << 13 << a << p << 0 << 0;
    // The same device as in the first row, listed with protocols 13 and 14. Over 14 it is reached
    // on its httpPort, 80, rather than on its port, 37777.
    QTest::newRow("onvif on the http port") << "127.0.10.11" << "" << 80 << 201 << 14 << a << p << 0 << 0;
    QTest::newRow("second account") << "127.0.10.20" << "" << 37777 << 102 << 13 << "operator" << "op4321" << 0 << 0;
    QTest::newRow("wrong password") << "127.0.10.11" << "" << 37777 << 201 << 13 << a << "admin" << 0
                                    << int(ZK_SIM_ERR_ACCOUNT);
    // Both the user and the password exist on this device, but in different accounts: they must
    // match as a pair.
    QTest::newRow("wrong user") << "127.0.10.20" << "" << 37777 << 102 << 13 << "operator" << p << 0
                                << int(ZK_SIM_ERR_ACCOUNT);
    QTest::newRow("password is case-sensitive") << "127.0.10.11" << "" << 37777 << 201 << 13 << a << "ADMIN123"
                                                << 0 << int(ZK_SIM_ERR_ACCOUNT);
    // Address and port match the catalogue, but the device lists protocol 14 alone. The error is
    // therefore ZK_SIM_ERR_PROTOCOL, not ZK_SIM_ERR_NO_DEVICE.
    QTest::newRow("onvif-only over own protocol") << "127.0.10.12" << "" << 8080 << 201 << 13 << a << p
                                                  << int(ZK_SIM_ERR_PROTOCOL) << 0;
    // The device at this address is of kind 102. A wrong kind is reported like a wrong protocol,
    // while a wrong port, as in the next row, counts as finding no device.
    QTest::newRow("wrong kind") << "127.0.10.20" << "" << 37777 << 101 << 13 << a << p << int(ZK_SIM_ERR_PROTOCOL) << 0;
    QTest::newRow("wrong port") << "127.0.10.11" << "" << 8000 << 201 << 13 << a << p << int(ZK_SIM_ERR_NO_DEVICE) << 0;
    QTest::newRow("unknown address") << "127.0.99.99" << "" << 37777 << 201 << 13 << a << p
                                     << int(ZK_SIM_ERR_NO_DEVICE) << 0;
    QTest::newRow("unreachable") << "127.0.10.30" << "" << 37777 << 201 << 13 << a << p
                                 << int(ZK_SIM_ERR_UNREACHABLE) << 0;
    // The address could not lead to the device, so success shows that the serial alone picks it
    // for this kind.
    QTest::newRow("p2p 108 by serial, address ignored") << "relay.invalid" << "P2P-108" << 80 << 108 << 13 << a << p
                                                         << 0 << 0;
    QTest::newRow("p2p 110 by serial") << "" << "P2P-110" << 80 << 110 << 13 << a << p << 0 << 0;
    QTest::newRow("p2p wrong kind") << "" << "P2P-108" << 80 << 110 << 13 << a << p << int(ZK_SIM_ERR_PROTOCOL) << 0;
    QTest::newRow("p2p unknown serial") << "" << "P2P-999" << 80 << 108 << 13 << a << p << int(ZK_SIM_ERR_NO_DEVICE) << 0;
    QTest::newRow("p2p wrong password") << "" << "P2P-110" << 80 << 110 << 13 << a << "x" << 0 << int(ZK_SIM_ERR_ACCOUNT);
    // The address and port are those of P2P-108, but a record without a serial and with a local
    // kind must not find it.
    QTest::newRow("p2p device is not reached by address") << "127.0.20.11" << "" << 80 << 201 << 13 << a << p
                                                           << int(ZK_SIM_ERR_NO_DEVICE) << 0;
}

// Runs one row through connect, login, logout and disconnect, stopping after the connect if that
// is meant to fail.
void TestZkClientSdk::connectAndLogin()
{
    QFETCH(QString, address);
    QFETCH(QString, serial);
    QFETCH(int, port);
    QFETCH(int, kind);
    QFETCH(int, protocol);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, connectError);
    QFETCH(int, loginResult);

    ZK_DEVICE_PARAM d = deviceRecord(address, port, kind, protocol, user, password, serial);
    const int handle = ZkSdkConnectDevice(&d, 1);
    // Attempts are counted under the serial if there is one, otherwise under the address. This is
    // checked before the branch because failed attempts count as well, even those to an unknown
    // device.
    QCOMPARE(ZkSimConnectAttempts((serial.isEmpty() ? address : serial).toUtf8().constData()), 1);
    if (connectError != 0) {
        QCOMPARE(handle, connectError);
        // A failed connect must leave no handle behind, since the caller has nothing to close.
        QCOMPARE(ZkSimOpenHandles(), 0);
        return;
    }
    QVERIFY(handle >= 0);
    QCOMPARE(ZkSdkLoginDevice(handle), loginResult);
    // Logging out of a session that was never opened is no success either.
    QCOMPARE(ZkSdkLogoutDevice(handle), loginResult == 0 ? 0 : int(ZK_SIM_ERR_NOT_LOGGED_IN));
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
}

// Handles that name no open connection. In the last row the number is a placeholder: the test
// replaces it with a handle that it has opened and closed.
void TestZkClientSdk::unknownHandlesFailAndChangeNothing_data()
{
    QTest::addColumn<bool>("useClosedHandle");
    QTest::addColumn<int>("handle");
    QTest::newRow("negative") << false << -1;
    // What a caller would pass on if it used the result of a failed connect without checking it.
    QTest::newRow("a failed connect's result") << false << int(ZK_SIM_ERR_NO_DEVICE);
    QTest::newRow("never given") << false << 100000;
    QTest::newRow("disconnected") << true << 0;
}

// Keeps one logged-in connection open while calls are made on a bad handle, then checks that
// neither that connection nor the output buffer was touched.
void TestZkClientSdk::unknownHandlesFailAndChangeNothing()
{
    QFETCH(bool, useClosedHandle);
    QFETCH(int, handle);

    ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.20"), 37777, 102, 13);
    const int live = ZkSdkConnectDevice(&d, 1);
    QVERIFY(live >= 0);
    QCOMPARE(ZkSdkLoginDevice(live), 0);
    if (useClosedHandle) {
        // Opened on the same device as the live connection, so closing it also shows that two
        // connections to one device are independent.
        handle = ZkSdkConnectDevice(&d, 1);
        QVERIFY(handle >= 0);
        QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
    }
    ZK_DEVICE_NET_PARAM net;
    // Filled with a non-zero pattern so that any write shows; a zeroed buffer would hide a write
    // of zeroes.
    std::memset(&net, 0x5a, sizeof net);
    const QByteArray before(reinterpret_cast<const char*>(&net), sizeof net);
    QCOMPARE(ZkSdkLogoutDevice(handle), int(ZK_SIM_ERR_HANDLE));
    QCOMPARE(ZkSdkDisConnectDevice(handle), int(ZK_SIM_ERR_HANDLE));
    QCOMPARE(ZkSdkLoginDevice(handle), int(ZK_SIM_ERR_HANDLE));
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, nullptr, nullptr), int(ZK_SIM_ERR_HANDLE));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&net), sizeof net), before);
    // The live connection is untouched and still logged in.
    QCOMPARE(ZkSimOpenHandles(), 1);
    // Reading the settings needs a login, so success here shows that the session survived, not
    // just the handle.
    QCOMPARE(ZkSdkGetNetParam(live, ZK_REQ_NET_PARAM_GET, &net, 1, nullptr, nullptr), 0);
    QCOMPARE(ZkSdkLogoutDevice(live), 0);
    QCOMPARE(ZkSdkDisConnectDevice(live), 0);
}

// Expected serials are in catalogue order. For protocol 13, SN-DOWN, P2P-108 and P2P-110 speak the
// protocol too but must be absent, which leaves SN-BOTH and SN-NVR.
void TestZkClientSdk::searchReportsTheFamilyThenOneEnd_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QStringList>("serials");
    // Unreachable and peer-to-peer devices do not answer a local search.
    QTest::newRow("own protocol") << 13 << QStringList{"SN-BOTH", "SN-NVR"};
    QTest::newRow("onvif") << 14 << QStringList{"SN-BOTH", "SN-ONVIF"};
    // No device matches, yet the search still opens and sends its end message.
    QTest::newRow("unknown family") << 77 << QStringList{};
}

void TestZkClientSdk::searchReportsTheFamilyThenOneEnd()
{
    QFETCH(int, protocol);
    QFETCH(QStringList, serials);

    SearchLog log;
    const int handle = openSearch(protocol, &log);
    QVERIFY(handle >= 0);
    // Must come before the close: closing a search early ends it without the remaining devices.
    QVERIFY(log.waitForEnds(1));
    QCOMPARE(ZkSdkCloseSearchDevice(handle), 0);

    const std::vector<SearchLog::Message> messages = log.messages();
    // One message per device plus the end. For protocol 13 that is 2 + 1 = 3.
    QCOMPARE(int(messages.size()), serials.size() + 1);
    QCOMPARE(messages.back().type, int(ZK_MSG_SEARCH_END));
    QCOMPARE(log.serials(handle), serials);
    for (const SearchLog::Message& m : messages) {
        QCOMPARE(m.handle, handle);
        QVERIFY(m.thread != std::this_thread::get_id());
        // The record carries the family that was searched, not the device's whole list: SN-BOTH
        // reports 13 in one row and 14 in another.
        if (m.type == ZK_MSG_SEARCH_DEVICE)
            QCOMPARE(m.record.protocol, protocol);
    }
    // Checks the fields of one device in full, in the row that finds it. The port values must come
    // from the catalogue entry: 80, 554 and 8 channels.
    if (serials.contains(QStringLiteral("SN-NVR"))) {
        for (const SearchLog::Message& m : messages) {
            if (m.serial != QLatin1String("SN-NVR"))
                continue;
            QCOMPARE(m.record.deviceKind, 102);
            QCOMPARE(RecordField::text(m.record.address), QStringLiteral("127.0.10.20"));
            QCOMPARE(RecordField::text(m.record.name), QStringLiteral("Nvr"));
            QCOMPARE(RecordField::text(m.record.subnetMask), QStringLiteral("255.0.0.0"));
            QCOMPARE(m.record.httpPort, 80);
            QCOMPARE(m.record.rtspPort, 554);
            QCOMPARE(m.record.channelCount, 8);
        }
    }
}

void TestZkClientSdk::searchOfAnEmptyCatalogueStillEndsOnce()
{
    // The catalogue is loaded at the start, so the SDK has to be shut down before the file is
    // replaced and then started again.
    ZkClientSDKCleanup();
    writeCatalogue(R"({"devices": []})");
    QCOMPARE(ZkInitClientSDK(), 0);
    SearchLog log;
    const int handle = openSearch(13, &log);
    QVERIFY(handle >= 0);
    QVERIFY(log.waitForEnds(1));
    QCOMPARE(ZkSdkCloseSearchDevice(handle), 0);
    const auto messages = log.messages();
    QCOMPARE(int(messages.size()), 1);
    QCOMPARE(messages.front().type, int(ZK_MSG_SEARCH_END));
    QVERIFY(messages.front().thread != std::this_thread::get_id());
}

// Holds the search at the gate before it reports, closes it there, and checks that its single
// message is the end.
void TestZkClientSdk::searchClosedEarlySendsOnlyItsEnd()
{
    QCOMPARE(ZkSimCloseGate(ZK_SIM_GATE_SEARCH), 0);
    SearchLog log;
    const int handle = openSearch(13, &log);
    QVERIFY(handle >= 0);
    // Without this wait the close could come before the worker reached the gate, and the test
    // would cover a different case.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_SEARCH, 1, 10000), 0);
    QVERIFY(log.messages().empty());

    QCOMPARE(ZkSdkCloseSearchDevice(handle), 0);
    // The end came before close returned, and nothing else came.
    QCOMPARE(int(log.messages().size()), 1);
    QCOMPARE(log.count(handle, ZK_MSG_SEARCH_END), 1);

    QCOMPARE(ZkSimOpenGate(ZK_SIM_GATE_SEARCH), 0);
    // Gives a worker that was still alive after the close time to send something while the log
    // still exists.
    QTest::qWait(100);
    QCOMPARE(int(log.messages().size()), 1);
}

void TestZkClientSdk::closeIsIdempotent()
{
    SearchLog log;
    const int handle = openSearch(13, &log);
    QVERIFY(handle >= 0);
    QVERIFY(log.waitForEnds(1));
    QCOMPARE(ZkSdkCloseSearchDevice(handle), 0);
    // A second close succeeds but must not send a second end, which the count below checks.
    QCOMPARE(ZkSdkCloseSearchDevice(handle), 0);
    QCOMPARE(log.count(handle, ZK_MSG_SEARCH_END), 1);
    // A number that was never given out is an error, unlike a search that has already been closed.
    QCOMPARE(ZkSdkCloseSearchDevice(handle + 1000), int(ZK_SIM_ERR_HANDLE));
    QCOMPARE(ZkSdkCloseSearchDevice(-1), int(ZK_SIM_ERR_HANDLE));
}

// Two searches share one log, so their messages may interleave; the checks sort them by handle.
void TestZkClientSdk::twoSearchesAtOnce()
{
    QCOMPARE(ZkSimCloseGate(ZK_SIM_GATE_SEARCH), 0);
    SearchLog log;
    const int own = openSearch(13, &log);
    const int onvif = openSearch(14, &log);
    QVERIFY(own >= 0 && onvif >= 0 && own != onvif);
    // Both are under way at the same time before either reports.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_SEARCH, 2, 10000), 0);
    QCOMPARE(ZkSimOpenGate(ZK_SIM_GATE_SEARCH), 0);
    QVERIFY(log.waitForEnds(2));
    QCOMPARE(log.serials(own), (QStringList{"SN-BOTH", "SN-NVR"}));
    QCOMPARE(log.serials(onvif), (QStringList{"SN-BOTH", "SN-ONVIF"}));
    QCOMPARE(log.count(own, ZK_MSG_SEARCH_END), 1);
    QCOMPARE(log.count(onvif, ZK_MSG_SEARCH_END), 1);
    // Each search's end is its last message.
    int lastOwn = -1, lastOnvif = -1;
    const auto messages = log.messages();
    // The conditional picks which variable to assign, and later messages overwrite earlier ones.
    // For an own sequence of device, device, end, lastOwn finishes as the end type; a device after
    // the end would leave the device type instead.
    for (int i = 0; i < int(messages.size()); ++i)
        (messages[size_t(i)].handle == own ? lastOwn : lastOnvif) = messages[size_t(i)].type;
    QCOMPARE(lastOwn, int(ZK_MSG_SEARCH_END));
    QCOMPARE(lastOnvif, int(ZK_MSG_SEARCH_END));
    QCOMPARE(ZkSdkCloseSearchDevice(own), 0);
    QCOMPARE(ZkSdkCloseSearchDevice(onvif), 0);
}

// Shuts the SDK down while a search is held. The shutdown must not wait for the gate to open, and
// must deliver the end message before it returns.
void TestZkClientSdk::cleanupEndsHeldSearches()
{
    QCOMPARE(ZkSimCloseGate(ZK_SIM_GATE_SEARCH), 0);
    SearchLog log;
    const int handle = openSearch(14, &log);
    QVERIFY(handle >= 0);
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_SEARCH, 1, 10000), 0);
    QCOMPARE(ZkClientSDKCleanup(), 0);
    QCOMPARE(int(log.messages().size()), 1);
    QCOMPARE(log.count(handle, ZK_MSG_SEARCH_END), 1);
    // A search ended by clean-up is closed: closing it again is harmless.
    QCOMPARE(ZkSdkCloseSearchDevice(handle), 0);
    QCOMPARE(ZkInitClientSDK(), 0);
}

// Sends two connects in turn through a closed gate. This shows that an attempt is counted before
// the gate, that its outcome is decided after it, and that releasing one call leaves the gate
// closed.
void TestZkClientSdk::connectGateHoldsAndCounts()
{
    QCOMPARE(ZkSimCloseGate(ZK_SIM_GATE_CONNECT), 0);
    // The value -100 marks a call that has not returned yet.
    std::atomic<int> results[2] = {{-100}, {-100}};
    // The connects need a thread of their own because the gate blocks the caller. The checks below
    // read the results while the worker is still running, hence the atomics.
    std::thread worker([&results] {
        ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.20"), 37777, 201, 13);
        results[0] = ZkSdkConnectDevice(&d, 1);    // wrong kind: fails after the gate
        d.deviceKind = 102;
        results[1] = ZkSdkConnectDevice(&d, 1);
    });
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 1, 10000), 0);
    QCOMPARE(ZkSimConnectAttempts("127.0.10.20"), 1);
    QCOMPARE(results[0].load(), -100);
    QCOMPARE(ZkSimReleaseGate(ZK_SIM_GATE_CONNECT, 1), 0);
    // The second attempt is held in its turn.
    QTRY_COMPARE(ZkSimConnectAttempts("127.0.10.20"), 2);
    // Comes after the attempt count has reached 2, so the held call seen here is the second one
    // and not the first still on its way out.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 1, 10000), 0);
    QCOMPARE(results[0].load(), int(ZK_SIM_ERR_PROTOCOL));
    QCOMPARE(results[1].load(), -100);
    // Opening the gate, unlike releasing one call, lets the held connect go and stops holding
    // later ones. It must come before the join, or the worker would never finish.
    QCOMPARE(ZkSimOpenGate(ZK_SIM_GATE_CONNECT), 0);
    worker.join();
    QVERIFY(results[1] >= 0);
    QCOMPARE(ZkSdkDisConnectDevice(results[1]), 0);
    // An address that was never tried counts 0 rather than giving an error.
    QCOMPARE(ZkSimConnectAttempts("127.0.10.99"), 0);
}

// A test that needs one of two held connects through first names it.
void TestZkClientSdk::connectGateReleasesOneByName()
{
    QCOMPARE(ZkSimCloseGate(ZK_SIM_GATE_CONNECT), 0);
    std::atomic<int> known { -100 };
    std::atomic<int> unknown { -100 };
    // The two threads may reach the gate in either order, so releasing by number could let the
    // wrong one through.
    std::thread first([&known] {
        ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.20"), 37777, 102, 13);
        known = ZkSdkConnectDevice(&d, 1);
    });
    std::thread second([&unknown] {
        ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.99"), 37777, 102, 13);
        unknown = ZkSdkConnectDevice(&d, 1);
    });
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 2, 10000), 0);
    // An empty or null name is refused and releases nothing: both calls are still held when the
    // next release names one.
    QCOMPARE(ZkSimReleaseGateFor(ZK_SIM_GATE_CONNECT, ""), int(ZK_SIM_ERR_ARGUMENT));
    QCOMPARE(ZkSimReleaseGateFor(ZK_SIM_GATE_CONNECT, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    // Whichever came first, only the one named passes.
    QCOMPARE(ZkSimReleaseGateFor(ZK_SIM_GATE_CONNECT, "127.0.10.99"), 0);
    // Returns only if the named call was let through; the other one is still held.
    second.join();
    // That the call returned is what matters here. No device has this address, so its result is an
    // error.
    QVERIFY(unknown.load() != -100);
    QCOMPARE(ZkSimHeld(ZK_SIM_GATE_CONNECT), 1);
    QCOMPARE(known.load(), -100);
    QCOMPARE(ZkSimReleaseGateFor(ZK_SIM_GATE_CONNECT, "127.0.10.20"), 0);
    first.join();
    QVERIFY(known.load() >= 0);
    QCOMPARE(ZkSdkDisConnectDevice(known.load()), 0);
    QCOMPARE(ZkSimOpenGate(ZK_SIM_GATE_CONNECT), 0);
}

// Switches devices off and on while a connection is open, and checks the effect on that
// connection, on new connects and on searches.
void TestZkClientSdk::deviceBecomesUnreachable()
{
    ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.20"), 37777, 102, 13);
    const int handle = ZkSdkConnectDevice(&d, 1);
    QVERIFY(handle >= 0);
    QCOMPARE(ZkSdkLoginDevice(handle), 0);

    QCOMPARE(ZkSimSetReachable("SN-NVR", 0), 0);
    ZK_DEVICE_NET_PARAM net;
    // The handle stays open while the device is away, but requests on it fail.
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, nullptr, nullptr), int(ZK_SIM_ERR_UNREACHABLE));
    QCOMPARE(ZkSdkConnectDevice(&d, 1), int(ZK_SIM_ERR_UNREACHABLE));
    SearchLog log;
    int search = openSearch(13, &log);
    QVERIFY(log.waitForEnds(1));
    QCOMPARE(ZkSdkCloseSearchDevice(search), 0);
    QCOMPARE(log.serials(search), QStringList{"SN-BOTH"});

    // By address works too, and back again.
    QCOMPARE(ZkSimSetReachable("SN-NVR", 1), 0);
    QCOMPARE(ZkSimSetReachable("127.0.10.11", 0), 0);
    search = openSearch(13, &log);
    // The log still holds the end of the first search, so two are needed; waiting for 1 would
    // return at once. The serials are filtered by handle and do not mix.
    QVERIFY(log.waitForEnds(2));
    QCOMPARE(ZkSdkCloseSearchDevice(search), 0);
    QCOMPARE(log.serials(search), QStringList{"SN-NVR"});
    // The old handle works again with no new connect or login: losing the device did not end the
    // session.
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, nullptr, nullptr), 0);

    QCOMPARE(ZkSdkLogoutDevice(handle), 0);
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
}

// Follows a change of settings all the way: read, edit, write, check the file, restart the SDK,
// and find and connect to the device at its new address.
void TestZkClientSdk::netParamsReadAndWriteBack()
{
    std::atomic<int> callbacks{0};
    // Port 80 because the device is reached over protocol 14 on its httpPort. Changing httpPort
    // below therefore changes how it must be contacted.
    ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.11"), 80, 201, 14);
    const int handle = ZkSdkConnectDevice(&d, 1);
    QVERIFY(handle >= 0);
    ZK_DEVICE_NET_PARAM net;
    // A connection is not enough: reading the settings needs a login first.
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, countingCallback, &callbacks),
             int(ZK_SIM_ERR_NOT_LOGGED_IN));
    QCOMPARE(ZkSdkLoginDevice(handle), 0);
    // The request code must fit the call: the code for writing is refused by the function that
    // reads.
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_SET, &net, 1, countingCallback, &callbacks),
             int(ZK_SIM_ERR_ARGUMENT));
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, countingCallback, &callbacks), 0);
    QCOMPARE(net.protocol, 14);
    QCOMPARE(net.deviceKind, 201);
    QCOMPARE(RecordField::text(net.serialNumber), QStringLiteral("SN-BOTH"));
    QCOMPARE(RecordField::text(net.gateway), QStringLiteral("127.0.0.1"));
    QCOMPARE(RecordField::text(net.dns), QStringLiteral("127.0.0.53"));
    QCOMPARE(int(net.dhcp), 0);

    RecordField::setText(net.address, QStringLiteral("127.0.10.111"));
    RecordField::setText(net.subnetMask, QStringLiteral("255.255.0.0"));
    RecordField::setText(net.gateway, QStringLiteral("127.0.0.254"));
    // An empty DNS entry is accepted, as is the RTSP port of 0 below.
    RecordField::setText(net.dns, QString());
    net.httpPort = 8081;
    net.rtspPort = 0;
    net.dhcp = 1;
    QCOMPARE(ZkSdkSetNetParam(handle, ZK_REQ_NET_PARAM_SET, &net, 1, countingCallback, &callbacks), 0);
    // Covers the refused calls, the read and the write above: each returns its result directly and
    // none of them used the callback.
    QCOMPARE(callbacks.load(), 0);
    QCOMPARE(ZkSdkLogoutDevice(handle), 0);
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);

    // The file holds the new settings, and keeps what it did not know.
    const QJsonObject document = QJsonDocument::fromJson(catalogueBytes()).object();
    QCOMPARE(document.value(QStringLiteral("about")).toArray(), QJsonArray({ "kept on write-back" }));
    // The changed device is still first, so the write-back keeps the order of the list.
    const QJsonObject first = document.value(QStringLiteral("devices")).toArray().at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("address")).toString(), QStringLiteral("127.0.10.111"));
    QCOMPARE(first.value(QStringLiteral("httpPort")).toInt(), 8081);
    QCOMPARE(first.value(QStringLiteral("dhcp")).toBool(), true);
    QCOMPARE(first.value(QStringLiteral("note")).toString(), QStringLiteral("kept on write-back"));

    // A later scan, even by a fresh SDK, sees the device where it now is.
    QCOMPARE(ZkClientSDKCleanup(), 0);
    QCOMPARE(ZkInitClientSDK(), 0);
    SearchLog log;
    const int search = openSearch(14, &log);
    QVERIFY(log.waitForEnds(1));
    QCOMPARE(ZkSdkCloseSearchDevice(search), 0);
    // Without this flag the loop would pass if the device were missing from the search altogether.
    bool seen = false;
    for (const auto& m : log.messages()) {
        if (m.serial == QLatin1String("SN-BOTH")) {
            seen = true;
            QCOMPARE(RecordField::text(m.record.address), QStringLiteral("127.0.10.111"));
            QCOMPARE(RecordField::text(m.record.subnetMask), QStringLiteral("255.255.0.0"));
            QCOMPARE(m.record.httpPort, 8081);
            QCOMPARE(int(m.record.dhcp), 1);
        }
    }
    QVERIFY(seen);
    // The record d still names the old address and port, where no device answers any more.
    QCOMPARE(ZkSdkConnectDevice(&d, 1), int(ZK_SIM_ERR_NO_DEVICE));
    ZK_DEVICE_PARAM moved = deviceRecord(QStringLiteral("127.0.10.111"), 8081, 201, 14);
    const int again = ZkSdkConnectDevice(&moved, 1);
    QVERIFY(again >= 0);
    QCOMPARE(ZkSdkDisConnectDevice(again), 0);
}

// Each row spoils one value and keeps the others valid, so the refusal can be traced to that
// value. The last row has valid values and is refused by the simulated device itself.
void TestZkClientSdk::setNetParamRefusals_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<int>("httpPort");
    QTest::addColumn<bool>("refusedBySimulation");
    QTest::addColumn<int>("result");

    QTest::newRow("octet above 255") << "127.0.300.1" << "255.0.0.0" << "" << 80 << false << int(ZK_SIM_ERR_REFUSED);
    QTest::newRow("empty address") << "" << "255.0.0.0" << "" << 80 << false << int(ZK_SIM_ERR_REFUSED);
    // An address field left partly blank gives an empty octet between two dots.
    QTest::newRow("masked blanks") << "127.0..1" << "255.0.0.0" << "" << 80 << false << int(ZK_SIM_ERR_REFUSED);
    QTest::newRow("bad mask") << "127.0.10.11" << "255.0.0" << "" << 80 << false << int(ZK_SIM_ERR_REFUSED);
    QTest::newRow("bad gateway") << "127.0.10.11" << "255.0.0.0" << "gw" << 80 << false << int(ZK_SIM_ERR_REFUSED);
    QTest::newRow("port above 65535") << "127.0.10.11" << "255.0.0.0" << "" << 70000 << false
                                      << int(ZK_SIM_ERR_REFUSED);
    QTest::newRow("device refuses") << "127.0.10.111" << "255.0.0.0" << "" << 80 << true << int(ZK_SIM_ERR_REFUSED);
}

// Tries to write one bad set of settings, then checks that neither the file nor what the SDK
// reports has changed.
void TestZkClientSdk::setNetParamRefusals()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(int, httpPort);
    QFETCH(bool, refusedBySimulation);
    QFETCH(int, result);

    const QByteArray before = catalogueBytes();
    if (refusedBySimulation)
        ZkSimRefuseOperation(ZK_REQ_NET_PARAM_SET, 1);
    ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.11"), 37777, 201, 13);
    const int handle = ZkSdkConnectDevice(&d, 1);
    QVERIFY(handle >= 0);
    QCOMPARE(ZkSdkLoginDevice(handle), 0);
    ZK_DEVICE_NET_PARAM net;
    // Read first so that the fields not edited below hold the device's own values and cannot cause
    // the refusal themselves.
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, nullptr, nullptr), 0);
    RecordField::setText(net.address, address);
    RecordField::setText(net.subnetMask, mask);
    RecordField::setText(net.gateway, gateway);
    net.httpPort = httpPort;
    QCOMPARE(ZkSdkSetNetParam(handle, ZK_REQ_NET_PARAM_SET, &net, 1, nullptr, nullptr), result);
    // Compared byte for byte, so even rewriting the file with equal content in another layout
    // would fail.
    QCOMPARE(catalogueBytes(), before);
    // A separate record, because net still holds the refused values.
    ZK_DEVICE_NET_PARAM after;
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &after, 1, nullptr, nullptr), 0);
    QCOMPARE(RecordField::text(after.address), QStringLiteral("127.0.10.11"));
    QCOMPARE(ZkSdkLogoutDevice(handle), 0);
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
}

// Makes the write-back fail after the settings have been accepted, and checks that the SDK then
// goes on reporting the old ones.
void TestZkClientSdk::catalogueWriteFailureKeepsOldSettings()
{
    // A catalogue whose folder is gone cannot be written back.
    const QString folder = m_dir.filePath(QStringLiteral("gone"));
    m_catalogue = QDir(folder).filePath(QStringLiteral("devices.json"));
    qputenv("ORVEL_SIM_DEVICES", m_catalogue.toLocal8Bit());
    // The folder must exist while the SDK starts and loads the catalogue, and may be deleted only
    // after that. Deleting it earlier would make the start fail instead of the write.
    ZkClientSDKCleanup();
    writeCatalogue(catalogueText);
    QCOMPARE(ZkInitClientSDK(), 0);
    QVERIFY(QDir(folder).removeRecursively());

    ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.20"), 37777, 102, 13);
    const int handle = ZkSdkConnectDevice(&d, 1);
    QVERIFY(handle >= 0);
    QCOMPARE(ZkSdkLoginDevice(handle), 0);
    ZK_DEVICE_NET_PARAM net;
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, nullptr, nullptr), 0);
    RecordField::setText(net.address, QStringLiteral("127.0.10.200"));
    QCOMPARE(ZkSdkSetNetParam(handle, ZK_REQ_NET_PARAM_SET, &net, 1, nullptr, nullptr), int(ZK_SIM_ERR_CATALOGUE));
    // Read into the same record, which held the new address, so the old one can only have come
    // from the SDK.
    QCOMPARE(ZkSdkGetNetParam(handle, ZK_REQ_NET_PARAM_GET, &net, 1, nullptr, nullptr), 0);
    QCOMPARE(RecordField::text(net.address), QStringLiteral("127.0.10.20"));
    QCOMPARE(ZkSdkLogoutDevice(handle), 0);
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);

    // The next init writes to m_catalogue and the SDK reads the path from the environment, so both
    // must name the usual file again.
    m_catalogue = m_dir.filePath(QStringLiteral("devices.json"));
    qputenv("ORVEL_SIM_DEVICES", m_catalogue.toLocal8Bit());
}

// Catalogues that must be rejected as a whole. With writeFile false the file is removed and the
// text is not used.
void TestZkClientSdk::badCatalogueFailsInit_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("writeFile");
    QTest::newRow("named file missing") << QByteArray() << false;
    QTest::newRow("not json") << QByteArray("{devices: [") << true;
    QTest::newRow("no device list") << QByteArray(R"({"cameras": []})") << true;
    // The kinds differ, but a serial must be unique across the whole list.
    QTest::newRow("serial used twice")
        << QByteArray(R"({"devices": [{"serialNumber": "A", "kind": 201, "protocols": [13]},
                                      {"serialNumber": "A", "kind": 102, "protocols": [13]}]})") << true;
    QTest::newRow("no protocols") << QByteArray(R"({"devices": [{"serialNumber": "A", "kind": 201}]})") << true;
    // The name is 64 characters long, built here rather than written out.
    QTest::newRow("name too long for its field")
        << QByteArray(R"({"devices": [{"serialNumber": "A", "kind": 201, "protocols": [13], "name": ")")
               + QByteArray(64, 'n') + QByteArray(R"("}]})") << true;
    // 65536 is one above the highest port number.
    QTest::newRow("port out of range")
        << QByteArray(R"({"devices": [{"serialNumber": "A", "kind": 201, "protocols": [13], "port": 65536}]})") << true;
}

void TestZkClientSdk::badCatalogueFailsInit()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, writeFile);
    ZkClientSDKCleanup();
    if (writeFile)
        writeCatalogue(text);
    else
        QVERIFY(QFile::remove(m_catalogue));
    // The start reports the error but still leaves the SDK running, which is why the search below
    // gets a handle and not ZK_SIM_ERR_NOT_INITIALISED.
    QCOMPARE(ZkInitClientSDK(), int(ZK_SIM_ERR_CATALOGUE));
    // Still usable, with no devices.
    SearchLog log;
    const int search = openSearch(13, &log);
    QVERIFY(search >= 0);
    QVERIFY(log.waitForEnds(1));
    QCOMPARE(ZkSdkCloseSearchDevice(search), 0);
    // The single message is the end, so no entry of the bad catalogue was taken over, not even one
    // that was valid on its own.
    QCOMPARE(int(log.messages().size()), 1);
    if (writeFile)
        QCOMPARE(catalogueBytes(), text);
}

// Registers plugins of both sorts and reads them back by index; the two sorts share one list in
// the order of the calls.
void TestZkClientSdk::pluginsRecordedInOrder()
{
    QCOMPARE(ZkSdkRegisterNetAccessPlugin(13, 902, "Partnergate.dll"), 0);
    QCOMPARE(ZkSdkRegisterNetAccessPlugin(14, 201, "Probegate.dll"), 0);
    QCOMPARE(ZkSdkRegisterCodecOutputPlugin(0, 0, "Paintgate.dll"), 0);
    // A null file name is refused and adds no entry, so the count below is 3 after four calls.
    QCOMPARE(ZkSdkRegisterNetAccessPlugin(13, 201, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    QCOMPARE(ZkSimPluginCount(), 3);

    struct Expected { int type, protocol, kind; const char* file; };
    const Expected expected[] = {{ZK_SIM_PLUGIN_NET_ACCESS, 13, 902, "Partnergate.dll"},
                                 {ZK_SIM_PLUGIN_NET_ACCESS, 14, 201, "Probegate.dll"},
                                 {ZK_SIM_PLUGIN_CODEC_OUTPUT, 0, 0, "Paintgate.dll"}};
    for (int i = 0; i < 3; ++i) {
        // The protocol and kind start at -1, a value not expected in any row, so an output that
        // was not written would show.
        int type = 0, protocol = -1, kind = -1;
        char file[64];
        QCOMPARE(ZkSimPluginAt(i, &type, &protocol, &kind, file, sizeof file), 0);
        QCOMPARE(type, expected[i].type);
        QCOMPARE(protocol, expected[i].protocol);
        QCOMPARE(kind, expected[i].kind);
        QCOMPARE(QByteArray(file), QByteArray(expected[i].file));
    }
    int type, protocol, kind;
    // Room for four characters and the terminator: "Partnergate.dll" is cut to "Part", and the
    // call still succeeds.
    char small[5];
    QCOMPARE(ZkSimPluginAt(0, &type, &protocol, &kind, small, sizeof small), 0);
    QCOMPARE(QByteArray(small), QByteArray("Part"));
    // With three entries the valid indexes are 0 to 2, so 3 is the first one out of range.
    QCOMPARE(ZkSimPluginAt(3, &type, &protocol, &kind, small, sizeof small), int(ZK_SIM_ERR_ARGUMENT));

    // A new start of the SDK starts a new list.
    QCOMPARE(ZkClientSDKCleanup(), 0);
    // The list can still be read after the shutdown; it is the next start that empties it.
    QCOMPARE(ZkSimPluginCount(), 3);
    QCOMPARE(ZkInitClientSDK(), 0);
    QCOMPARE(ZkSimPluginCount(), 0);
}

// Makes configuration calls on a camera's handle. With sound arguments they fail because of the
// target; with unsound ones they fail because of the arguments, so the arguments are checked
// before the target.
void TestZkClientSdk::setCallsNeedTheServerAndSoundArguments()
{
    std::atomic<int> callbacks{0};
    ZK_DEVICE_PARAM d = deviceRecord(QStringLiteral("127.0.10.11"), 37777, 201, 13);
    const int device = ZkSdkConnectDevice(&d, 1);
    QVERIFY(device >= 0);
    QCOMPARE(ZkSdkLoginDevice(device), 0);
    ZK_DEVICE_PARAM devices[1];
    ZK_STORAGE_INFO rows[1];
    ZK_ARCHIVE_INFO times[1];
    std::memset(devices, 0, sizeof devices);
    std::memset(rows, 0, sizeof rows);
    std::memset(times, 0, sizeof times);
    // A camera takes no configuration records.
    QCOMPARE(ZkSdkSetDeviceParam(device, 1, devices, 1, nullptr, 0, countingCallback, &callbacks),
             int(ZK_SIM_ERR_WRONG_TARGET));
    QCOMPARE(ZkSdkSetStorageParam(device, 101, rows, 1, countingCallback, &callbacks), int(ZK_SIM_ERR_WRONG_TARGET));
    QCOMPARE(ZkSdkSetArchiveParam(device, 1001, times, 1, countingCallback, &callbacks), int(ZK_SIM_ERR_WRONG_TARGET));
    // Codes of another call, negative counts and missing arrays are refused before anything is sent.
    QCOMPARE(ZkSdkSetDeviceParam(device, 101, devices, 1, nullptr, 0, nullptr, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    QCOMPARE(ZkSdkSetStorageParam(device, 1, rows, 1, nullptr, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    QCOMPARE(ZkSdkSetArchiveParam(device, 1002, times, 1, nullptr, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    QCOMPARE(ZkSdkSetDeviceParam(device, 1, devices, -1, nullptr, 0, nullptr, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    QCOMPARE(ZkSdkSetDeviceParam(device, 1, nullptr, 1, nullptr, 0, nullptr, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    QCOMPARE(ZkSdkSetStorageParam(device, 101, nullptr, 2, nullptr, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    // The count is far larger than the one row behind the pointer, so it must be refused before
    // any row beyond the first is read.
    QCOMPARE(ZkSdkSetArchiveParam(device, 1001, times, 1 << 30, nullptr, nullptr), int(ZK_SIM_ERR_ARGUMENT));
    // The arguments are sound here, so the bad handle is what gets reported.
    QCOMPARE(ZkSdkSetDeviceParam(-1, 1, devices, 1, nullptr, 0, nullptr, nullptr), int(ZK_SIM_ERR_HANDLE));
    QCOMPARE(callbacks.load(), 0);
    QCOMPARE(ZkSdkLogoutDevice(device), 0);
    QCOMPARE(ZkSdkDisConnectDevice(device), 0);
}

void TestZkClientSdk::serverOffThisMachineIsNeverContacted()
{
    ZK_DEVICE_PARAM server = deviceRecord(QStringLiteral("recording.invalid"), 8685, ZK_KIND_SERVER, 13,
                                          QStringLiteral("syickzoftf"), QStringLiteral("vexholmstrider"));
    // The host is refused for not being on this machine, which is a different error from an
    // unknown device.
    QCOMPARE(ZkSdkConnectDevice(&server, 1), int(ZK_SIM_ERR_NOT_LOOPBACK));
    // The refused attempt is still counted, so a test can tell that a connect was tried.
    QCOMPARE(ZkSimConnectAttempts("recording.invalid"), 1);
    QCOMPARE(ZkSimOpenHandles(), 0);
}

// Four threads connect and log in repeatedly while twenty searches run, then the totals are
// checked for lost or doubled work. One target has a wrong password, so failing logins are part of
// the mix.
void TestZkClientSdk::manyThreadsAtOnce()
{
    // Check threads of the wizard and the GUI thread call at the same time.
    struct Target { const char* address; int port; int kind; int protocol; const char* user; const char* password; int login; };
    const Target targets[] = {
        {"127.0.10.11", 37777, 201, 13, "admin", "admin123", 0},
        {"127.0.10.12", 8080, 201, 14, "admin", "admin123", 0},
        {"127.0.10.20", 37777, 102, 13, "operator", "op4321", 0},
        {"127.0.10.20", 37777, 102, 13, "admin", "wrong", ZK_SIM_ERR_ACCOUNT},
    };
    constexpr int rounds = 200;
    // Workers count their faults instead of using QCOMPARE, which would only leave the lambda on a
    // failure; the test thread checks the sum after the joins.
    std::atomic<int> faults{0};
    std::vector<std::thread> workers;
    for (const Target& t : targets) {
        // The target is copied because t is a loop reference; faults is shared by reference and
        // outlives the threads, which are joined below.
        workers.emplace_back([t, &faults] {
            for (int i = 0; i < rounds; ++i) {
                ZK_DEVICE_PARAM d = deviceRecord(QString::fromLatin1(t.address), t.port, t.kind, t.protocol,
                                                 QString::fromLatin1(t.user), QString::fromLatin1(t.password));
                const int h = ZkSdkConnectDevice(&d, 1);
                if (h < 0) {
                    ++faults;
                    continue;
                }
                const int login = ZkSdkLoginDevice(h);
                if (login != t.login)
                    ++faults;
                // Logout is tried only after a successful login, since without one it reports an
                // error. The disconnect follows in either case, so no handle is left open.
                if (login == 0 && ZkSdkLogoutDevice(h) != 0)
                    ++faults;
                if (ZkSdkDisConnectDevice(h) != 0)
                    ++faults;
            }
        });
    }
    SearchLog log;
    std::vector<int> searches;
    // Even numbers search protocol 13 and odd ones 14, ten of each.
    for (int i = 0; i < 20; ++i)
        searches.push_back(openSearch(i % 2 ? 14 : 13, &log));
    // Joined before the checks that can end the test early: destroying a thread that is still
    // joinable would terminate the program.
    for (std::thread& w : workers)
        w.join();
    QVERIFY(log.waitForEnds(20));
    for (int s : searches)
        QCOMPARE(ZkSdkCloseSearchDevice(s), 0);
    QCOMPARE(faults.load(), 0);
    // Two of the targets use this address, so 2 * 200 = 400 attempts are expected, including those
    // whose login then fails.
    QCOMPARE(ZkSimConnectAttempts("127.0.10.20"), 2 * rounds);
    for (int s : searches) {
        QCOMPARE(log.count(s, ZK_MSG_SEARCH_END), 1);
        // Holds for both families: 13 finds SN-BOTH and SN-NVR, and 14 finds SN-BOTH and SN-ONVIF.
        QCOMPARE(log.count(s, ZK_MSG_SEARCH_DEVICE), 2);
    }
}

// Runs the tests with an event loop but no GUI, so no display is needed. The moc output is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestZkClientSdk)
#include "tst_zkclientsdk.moc"
