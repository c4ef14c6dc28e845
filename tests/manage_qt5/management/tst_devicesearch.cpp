// The device-facing side of the write path: search results and their
// conversion, delivery to the GUI thread, the small free helpers.
#include "deviceoperation.h"
#include "zkclientsdk.h"
#include "zksdksim.h"
#include "debuglines.h"
#include "recordfield.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using RecordField::zeroed;

// Subnet mask, gateway, DNS, dhcp and the reserved bytes get non-zero values although conversion()
// expects none of them in the device record. If one leaked across, the byte comparison there would
// show it. The serial number is derived from the name: "Porch" gives "SN-Porch".
ZK_DEVICE_NET_PARAM searchRecord(const QString& name, const QString& address, int httpPort)
{
    auto s = zeroed<ZK_DEVICE_NET_PARAM>();
    s.protocol = ZK_PROTOCOL_ONVIF;
    s.deviceKind = ZK_KIND_IPC;
    RecordField::setText(s.serialNumber, QStringLiteral("SN-%1").arg(name));
    RecordField::setText(s.subnetMask, QStringLiteral("255.255.255.0"));
    RecordField::setText(s.gateway, QStringLiteral("127.0.0.1"));
    RecordField::setText(s.name, name);
    RecordField::setText(s.address, address);
    s.httpPort = httpPort;
    s.rtspPort = 554;
    RecordField::setText(s.dns, QStringLiteral("127.0.0.53"));
    s.channelCount = 4;
    s.dhcp = 1;
    s.searchExtra = 0x5A5A1234;
    // Non-zero filler lets the byte-for-byte check of the forwarded search record notice reserved
    // bytes that were dropped or cleared.
    std::memset(s.reserved1204, 0x7E, sizeof s.reserved1204);
    return s;
}

// Where each report arrived, and what it carried.
class Receiver : public QObject
{
public:
    // The three lists grow together, so index i in each belongs to the same report. There is no
    // lock: the calls must all come on one thread, which the default connections give by queuing
    // reports emitted from other threads.
    void take(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM search)
    {
        devices.append(device);
        searches.append(search);
        // thread() is the thread this object belongs to, here the one running the tests. A false
        // entry means the slot ran on the thread that emitted the signal.
        onGuiThread.append(QThread::currentThread() == thread());
    }
    QList<ZK_DEVICE_PARAM> devices;
    QList<ZK_DEVICE_NET_PARAM> searches;
    QList<bool> onGuiThread;
};

// The RTSP port 5554, the 8 channels, the network values and the single account are the same for
// each simulated device. The search, login and getNetParam() checks repeat these literals, so
// change both sides together.
QJsonObject simDevice(const QString& name, const QString& serial, int kind, const QJsonArray& protocols,
                      const QString& address, int port, int httpPort)
{
    return QJsonObject{ { "name", name }, { "serialNumber", serial }, { "kind", kind }, { "protocols", protocols },
                        { "address", address }, { "port", port }, { "httpPort", httpPort }, { "rtspPort", 5554 },
                        { "channels", 8 },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", "admin123" } } } },
                        { "subnetMask", "255.0.0.0" }, { "gateway", "127.0.0.1" }, { "dns", "127.0.0.53" },
                        { "dhcp", true }, { "reachable", true } };
}

// The simulated network: two devices on both or one protocol, a fisheye on
// the maker's protocol only, and a peer-to-peer device behind the relay.
QJsonArray network()
{
    // Searches on 14 are expected to find Lobby and Gate, and searches on 13 Lobby and Fisheye.
    // Relay has no address and both ports 0, and sdkSearch_reportsArriveOnGuiThread() expects no
    // report for it.
    return QJsonArray{ simDevice("Lobby", "SN-LOBBY", 201, { 13, 14 }, "127.0.10.11", 37777, 8081),
                       simDevice("Gate", "SN-GATE", 201, { 14 }, "127.0.10.12", 80, 80),
                       simDevice("Fisheye", "SN-FISH", 208, { 13 }, "127.0.10.13", 37777, 8083),
                       simDevice("Relay", "SN-P2P", 108, { 13 }, "", 0, 0) };
}

// Address and ports must match the Lobby entry in network(). The tests that make a device
// unreachable use the same address.
ZK_DEVICE_PARAM lobby(const QString& user, const QString& password)
{
    auto d = zeroed<ZK_DEVICE_PARAM>();
    d.protocol = ZK_PROTOCOL_PRIVATE;
    d.deviceKind = ZK_KIND_IPC;
    RecordField::setText(d.address, QStringLiteral("127.0.10.11"));
    d.port = 37777;
    d.httpPort = 8081;
    RecordField::setText(d.userName, user);
    RecordField::setText(d.password, password);
    return d;
}

// Calls the SDK callback directly, without a running search, so a test chooses the message, the
// record and the calling thread.
void report(CDeviceOperation* op, int type, ZK_DEVICE_NET_PARAM* record)
{
    // The callback takes a pointer to the record pointer. Both live on a caller's stack, so
    // whatever is delivered later has to be copied before the call returns. A null record is
    // passed as a null outer pointer, not as a pointer to null.
    void* data = record;
    deviceSdkCallback(1, type, record ? &data : nullptr, op);
}

// Ends the test run when a watched call has not returned in time: a call that
// never returns cannot report its own failure.
class Watchdog
{
public:
    // The watching thread runs for the object's whole life and sleeps until arm() is called, so
    // one Watchdog can serve many calls in turn.
    Watchdog() : m_thread([this] { watch(); }) {}
    // m_stop is set under the mutex, so the watcher cannot miss it between testing the flag and
    // going to sleep. The join is required: destroying a std::thread that is still joinable
    // terminates the program. A test that returns early on a failed check also comes through here.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // Keeps the pointer, not a copy of the text, so the string must outlive the armed period; the
    // caller here passes a literal. Arming again replaces the previous deadline.
    void arm(const char* what, std::chrono::milliseconds limit)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_what = what;
            m_limit = limit;
            // A steady clock is used so that a change of the system time cannot move the deadline.
            m_deadline = std::chrono::steady_clock::now() + limit;
            m_armed = true;
        }
        // Wakes the watcher from its open-ended wait, so that it goes round the loop and starts a
        // timed wait on the new deadline.
        m_changed.notify_all();
    }
    void disarm()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_armed = false;
        }
        m_changed.notify_all();
    }

private:
    // Holds the mutex except while waiting, so the flags, the deadline and the text are read as
    // one consistent set. The loop tests the state again after each wake-up, which also covers
    // spurious ones.
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            // A timeout alone is not enough to end the run. By the time the watcher has the mutex
            // back, disarm() may have cleared m_armed, or a new arm() may have moved the deadline
            // into the future. Both are tested again, and in either case the loop just waits anew.
            if (!m_armed) {
                m_changed.wait(lock);
            } else if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed
                       && std::chrono::steady_clock::now() >= m_deadline) {
                // qFatal() aborts the whole process from the watcher thread, because the thread
                // under test is stuck and cannot leave its test function.
                qFatal("%s has not returned within %lld ms", m_what, static_cast<long long>(m_limit.count()));
            }
        }
    }

    // Guards the flags, the text, the limit and the deadline below; both threads use them.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_armed = false;
    const char* m_what = "";
    std::chrono::milliseconds m_limit{0};
    std::chrono::steady_clock::time_point m_deadline;
    std::thread m_thread;   // last: starts once the rest is built
};

} // namespace

// Qt Test runs the private slots in declaration order, and a slot named with _data supplies the
// rows for the slot it is named after. The first three tests feed the callback by hand. The SDK
// tests go through the simulator and set up its network themselves with useNetwork().
class tst_DeviceSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void conversion();
    void endOfSearch_andOtherMessages();
    void reportsFromOtherThreads_arriveOnGuiThread();

    void sdkSearch_findingNothing_endsOnce();
    void sdkSearch_reportsArriveOnGuiThread();
    void checkDeviceLogin_data();
    void checkDeviceLogin();
    void getNetParam_data();
    void getNetParam();

    void base64_data();
    void base64();
    void waitMSecs_keepsEventsRunning();
    void waitMSecs_alwaysReturns_data();
    void waitMSecs_alwaysReturns();

private:
    bool useNetwork(const QJsonArray& devices);
    // Lives as long as the test object, so the path put in the environment stays valid between
    // tests. The directory is removed when the object is destroyed.
    QTemporaryDir m_dir;
};

// Replaces the simulated network. The device file is closed, and so flushed, before the
// environment variable names it and the simulator is reset and initialised again. Returns false
// when the file cannot be opened or the initialisation reports an error, so callers wrap it in
// QVERIFY.
bool tst_DeviceSearch::useNetwork(const QJsonArray& devices)
{
    QFile file(m_dir.filePath(QStringLiteral("devices.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(QJsonObject{ { "devices", devices } }).toJson());
    file.close();
    // The variable belongs to the whole process and stays set after the test that wrote it, so a
    // test needing another network must call useNetwork() itself.
    qputenv("ORVEL_SIM_DEVICES", file.fileName().toLocal8Bit());
    ZkSimReset();
    return ZkInitClientSDK() == 0;
}

// The debug line capture goes in before the first SDK call. The tests that feed the callback by
// hand never call useNetwork(), so this is the only initialisation before them.
void tst_DeviceSearch::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
}

void tst_DeviceSearch::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

void tst_DeviceSearch::conversion()
{
    CDeviceOperation op;
    Receiver receiver;
    // The default connection type decides at each emit: on the receiver's own thread the slot runs
    // at once, from another thread the call is queued. Here report() runs on the test thread, so
    // the lists are filled as soon as it returns.
    connect(&op, &CDeviceOperation::deviceInfo, &receiver, &Receiver::take);

    ZK_DEVICE_NET_PARAM first = searchRecord(QStringLiteral("Porch"), QStringLiteral("127.0.0.77"), 8080);
    // Same content as the first record on purpose: the two resulting devices can then differ in
    // their identifier only.
    ZK_DEVICE_NET_PARAM second = searchRecord(QStringLiteral("Porch"), QStringLiteral("127.0.0.77"), 8080);
    report(&op, ZK_MSG_SEARCH_DEVICE, &first);
    report(&op, ZK_MSG_SEARCH_DEVICE, &second);
    QCOMPARE(receiver.devices.size(), 2);

    // The device record is built field by field; nothing else is set.
    const ZK_DEVICE_PARAM& d = receiver.devices.at(0);
    auto expected = zeroed<ZK_DEVICE_PARAM>();
    // The identifier is new for each report and cannot be predicted, so it is taken over from the
    // result. Its form and uniqueness are checked separately below.
    std::memcpy(expected.deviceGuid, d.deviceGuid, sizeof d.deviceGuid);
    RecordField::setText(expected.serverGuid, QStringLiteral("A1640EAB-F375-4F23-B32C-C0D13CFBE433"));
    expected.protocol = ZK_PROTOCOL_ONVIF;
    expected.deviceKind = ZK_KIND_IPC;
    RecordField::setText(expected.serialNumber, QStringLiteral("SN-Porch"));
    RecordField::setText(expected.name, QStringLiteral("Porch"));
    RecordField::setText(expected.address, QStringLiteral("127.0.0.77"));
    // Both port and httpPort are expected to come from the search record's httpPort.
    expected.port = 8080;
    expected.httpPort = 8080;
    expected.rtspPort = 554;
    expected.channelCount = 4;
    expected.searchExtra = 0x5A5A1234;
    // Compares whole records, so a field that is set but not listed above fails the test, as do
    // stray bytes behind the end of a text.
    QCOMPARE(bytesOf(d), bytesOf(expected));

    // A fresh identifier for every report, and the search record unchanged.
    const QString guid = RecordField::text(d.deviceGuid);
    // Upper-case hexadecimal in groups of 8, 4, 4, 4 and 12, without braces. The anchors reject
    // anything before or after it.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")).match(guid).hasMatch());
    QVERIFY(guid != RecordField::text(receiver.devices.at(1).deviceGuid));
    QCOMPARE(bytesOf(receiver.searches.at(0)), bytesOf(first));
}

// The first three calls must produce no signal. Delivery is direct on this thread, so the lists
// can be checked straight after them without running the event loop.
void tst_DeviceSearch::endOfSearch_andOtherMessages()
{
    CDeviceOperation op;
    Receiver receiver;
    connect(&op, &CDeviceOperation::deviceInfo, &receiver, &Receiver::take);

    ZK_DEVICE_NET_PARAM ignored = searchRecord(QStringLiteral("X"), QStringLiteral("127.0.0.78"), 80);
    report(&op, 3, &ignored);                          // set/get notices are not searches
    report(&op, ZK_MSG_SEARCH_DEVICE, nullptr);         // a report without data
    QCOMPARE(deviceSdkCallback(1, ZK_MSG_SEARCH_END, nullptr, nullptr), 0);   // no object to report to
    QVERIFY(receiver.devices.isEmpty());

    // The end of a search travels through the same signal as a found device, recognisable by its
    // name. The marker still gets an identifier and the server identifier, while protocol, port
    // and channel count stay 0.
    report(&op, ZK_MSG_SEARCH_END, nullptr);
    QCOMPARE(receiver.devices.size(), 1);
    const ZK_DEVICE_PARAM& marker = receiver.devices.at(0);
    QCOMPARE(RecordField::text(marker.name), QStringLiteral("search_device_end"));
    QVERIFY(!RecordField::empty(marker.deviceGuid));
    QCOMPARE(RecordField::text(marker.serverGuid), QStringLiteral(ZK_LOCAL_SERVER_GUID));
    QCOMPARE(marker.protocol, 0);
    QCOMPARE(marker.port, 0);
    QCOMPARE(marker.channelCount, 0);
    // The search half of the marker carries the name and nothing else, checked over all its bytes.
    auto endSearch = zeroed<ZK_DEVICE_NET_PARAM>();
    RecordField::setText(endSearch.name, QStringLiteral("search_device_end"));
    QCOMPARE(bytesOf(receiver.searches.at(0)), bytesOf(endSearch));
}

void tst_DeviceSearch::reportsFromOtherThreads_arriveOnGuiThread()
{
    CDeviceOperation op;
    // Receivers connect by the names the records travel under.
    QVERIFY(QMetaType::type("ZK_DEVICE_PARAM") != QMetaType::UnknownType);
    // A queued connection copies its arguments into an event, which works only for types known to
    // the meta-object system. Without the registration the reports from other threads would not be
    // delivered.
    QVERIFY(QMetaType::type("ZK_DEVICE_NET_PARAM") != QMetaType::UnknownType);
    Receiver receiver;
    connect(&op, &CDeviceOperation::deviceInfo, &receiver, &Receiver::take);

    // Two SDK threads report at once; every report arrives whole.
    const int perThread = 200;
    // op is captured by reference, which holds because both threads are joined before it goes out
    // of scope.
    auto run = [&op](int thread) {
        for (int i = 0; i < perThread; ++i) {
            ZK_DEVICE_NET_PARAM s = searchRecord(QStringLiteral("T%1-%2").arg(thread).arg(i),
                                                 QStringLiteral("127.0.%1.%2").arg(thread).arg(i % 250), 1000 + i);
            // s is gone at the end of this pass while its delivery is still queued, so a report
            // that kept the pointer instead of a copy would show up as wrong content below.
            report(&op, ZK_MSG_SEARCH_DEVICE, &s);
        }
        report(&op, ZK_MSG_SEARCH_END, nullptr);
    };
    std::thread a(run, 1), b(run, 2);
    // Both joins come before the first check, because a failing check returns from the function
    // and a joinable std::thread must not be destroyed.
    a.join();
    b.join();
    QVERIFY(receiver.devices.isEmpty());   // queued, not yet delivered
    // Runs the event loop until the queued calls have arrived: 200 records and one end marker per
    // thread, 402 in all.
    QTRY_COMPARE(receiver.devices.size(), 2 * (perThread + 1));
    QVERIFY(!receiver.onGuiThread.contains(false));

    int ends = 0;
    QSet<QString> guids;
    for (int i = 0; i < receiver.devices.size(); ++i) {
        const ZK_DEVICE_PARAM& d = receiver.devices.at(i);
        const ZK_DEVICE_NET_PARAM& s = receiver.searches.at(i);
        guids << RecordField::text(d.deviceGuid);
        // Each device is compared with the search record delivered beside it, so the order in
        // which the two threads interleave does not matter.
        QCOMPARE(RecordField::text(d.name), RecordField::text(s.name));
        if (RecordField::text(d.name) == QLatin1String("search_device_end")) {
            ++ends;
            continue;
        }
        QCOMPARE(RecordField::text(d.address), RecordField::text(s.address));
        QCOMPARE(d.port, s.httpPort);
        QCOMPARE(d.httpPort, s.httpPort);
        QCOMPARE(d.searchExtra, s.searchExtra);
    }
    QCOMPARE(ends, 2);
    // Identifiers must also be unique across threads, end markers included: the set holds 402
    // entries only if none repeats.
    QCOMPARE(guids.size(), receiver.devices.size());
}

void tst_DeviceSearch::sdkSearch_findingNothing_endsOnce()
{
    QVERIFY(useNetwork({}));
    CDeviceOperation op;
    Receiver receiver;
    connect(&op, &CDeviceOperation::deviceInfo, &receiver, &Receiver::take);

    const int handle = op.openSearchDevice(ZK_KIND_IPC, ZK_PROTOCOL_ONVIF, 1);
    QVERIFY(handle >= 0);
    QTRY_COMPARE(receiver.devices.size(), 1);
    // After the close no report can follow; let any queued one arrive.
    QCOMPARE(ZkSdkCloseSearchDevice(handle), 0);
    QTest::qWait(50);
    QCOMPARE(receiver.devices.size(), 1);
    QCOMPARE(RecordField::text(receiver.devices.at(0).name), QStringLiteral("search_device_end"));
    QVERIFY(receiver.onGuiThread.at(0));
    // Compares the complete list of matching lines, so a second open would fail the test as well
    // as a missing one.
    QVERIFY(DebugLines::steps({ "ZkSdkOpenSearchDevice: " }) == QStringList{ "ZkSdkOpenSearchDevice: " });
}

void tst_DeviceSearch::sdkSearch_reportsArriveOnGuiThread()
{
    QVERIFY(useNetwork(network()));
    CDeviceOperation op;
    Receiver receiver;
    connect(&op, &CDeviceOperation::deviceInfo, &receiver, &Receiver::take);
    QList<bool> emittedOnGuiThread;
    QMutex emittedMutex;
    // The direct connection makes this lambda run on the emitting thread. With the default type it
    // would be queued to the test object's thread and record true for each report.
    connect(&op, &CDeviceOperation::deviceInfo, this, [&](ZK_DEVICE_PARAM, ZK_DEVICE_NET_PARAM) {
        // Two searches run at once and may emit from different threads, so the list needs the
        // lock.
        QMutexLocker lock(&emittedMutex);
        emittedOnGuiThread << (QThread::currentThread() == thread());
    }, Qt::DirectConnection);

    // One object serves a search per protocol at the same time.
    const int onvif = op.openSearchDevice(ZK_KIND_IPC, ZK_PROTOCOL_ONVIF, 1);
    const int own = op.openSearchDevice(ZK_KIND_IPC, ZK_PROTOCOL_PRIVATE, 1);
    QVERIFY(onvif >= 0 && own >= 0);
    // Two devices for each protocol plus one end marker per search makes 6. The count is checked
    // again after both searches are closed, to catch a late extra report.
    QTRY_COMPARE(receiver.devices.size(), 6);
    QCOMPARE(ZkSdkCloseSearchDevice(onvif), 0);
    QCOMPARE(ZkSdkCloseSearchDevice(own), 0);
    QTest::qWait(50);
    QCOMPARE(receiver.devices.size(), 6);

    QVERIFY(!receiver.onGuiThread.contains(false));
    {
        QMutexLocker lock(&emittedMutex);
        QCOMPARE(emittedOnGuiThread.size(), 6);
        QVERIFY(!emittedOnGuiThread.contains(true));   // the SDK reported from its own threads
    }

    QMap<QString, int> seen;    // "name/protocol"
    for (const ZK_DEVICE_PARAM& d : receiver.devices) {
        const QString name = RecordField::text(d.name);
        seen[name + QLatin1Char('/') + QString::number(d.protocol)] += 1;
        if (name == QLatin1String("Lobby")) {
            QCOMPARE(RecordField::text(d.address), QStringLiteral("127.0.10.11"));
            QCOMPARE(d.port, 8081);         // the HTTP port, not the connect port
            QCOMPARE(d.httpPort, 8081);
            QCOMPARE(d.rtspPort, 5554);
            QCOMPARE(d.channelCount, 8);
            QCOMPARE(RecordField::text(d.serialNumber), QStringLiteral("SN-LOBBY"));
            QCOMPARE(RecordField::text(d.serverGuid), QStringLiteral(ZK_LOCAL_SERVER_GUID));
        }
    }
    // The map ignores the order of arrival. Lobby appears once per protocol, and both end markers
    // fall under one key because their protocol is 0.
    const QMap<QString, int> expected { { "Lobby/14", 1 }, { "Gate/14", 1 }, { "Lobby/13", 1 },
                                        { "Fisheye/13", 1 }, { "search_device_end/0", 2 } };
    QCOMPARE(seen, expected);
}

// Values are streamed in the order of the addColumn() calls and must have exactly the column's
// type, hence the int() around the error constants.
void tst_DeviceSearch::checkDeviceLogin_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("steps");

    const QStringList all { "ZkSdkConnectDevice:", "ZkSdkLoginDevice: ", "ZkSdkLogoutDevice: ",
                            "ZkSdkDisConnectDevice: " };
    QTest::newRow("account accepted") << "admin123" << 13 << true << 0 << all;
    // A refused account expects the same steps as an accepted one: logout and disconnect still
    // follow the failed login.
    QTest::newRow("account refused") << "wrong" << 13 << true << int(ZK_SIM_ERR_ACCOUNT) << all;
    // When connecting fails there is nothing to log out of or disconnect, so the connect line is
    // the only step expected.
    QTest::newRow("unreachable") << "admin123" << 13 << false << int(ZK_SIM_ERR_UNREACHABLE)
                                 << QStringList{ "ZkSdkConnectDevice:" };
    // Lobby offers 13 and 14, so 99 fails at connect although the address and the account are
    // right.
    QTest::newRow("other protocol family") << "admin123" << 99 << true << int(ZK_SIM_ERR_PROTOCOL)
                                           << QStringList{ "ZkSdkConnectDevice:" };
}

void tst_DeviceSearch::checkDeviceLogin()
{
    QFETCH(QString, password);
    QFETCH(int, protocol);
    QFETCH(bool, reachable);
    QFETCH(int, result);
    QFETCH(QStringList, steps);

    // Set up anew for each row, because the unreachable row changes the state of the simulated
    // device.
    QVERIFY(useNetwork(network()));
    if (!reachable)
        QCOMPARE(ZkSimSetReachable("127.0.10.11", 0), 0);
    ZK_DEVICE_PARAM device = lobby(QStringLiteral("admin"), password);
    device.protocol = protocol;
    // Cleared after the setup, so that only lines logged by checkDeviceLogin() are compared.
    DebugLines::clear();

    CDeviceOperation op;
    QCOMPARE(op.checkDeviceLogin(device), result);
    QCOMPARE(ZkSimOpenHandles(), 0);    // every connection is closed again
    QCOMPARE(DebugLines::steps({ "ZkSdkConnectDevice:", "ZkSdkLoginDevice: ", "ZkSdkLogoutDevice: ",
                                 "ZkSdkDisConnectDevice: " }),
             steps);
}

// Three rows fail at different stages: reaching the device, logging in, and the read itself after
// a good login. All three expect the same empty result.
void tst_DeviceSearch::getNetParam_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("filled");

    QTest::newRow("read") << "admin123" << true << false << true;
    QTest::newRow("account refused") << "wrong" << true << false << false;
    QTest::newRow("unreachable") << "admin123" << false << false << false;
    QTest::newRow("read refused") << "admin123" << true << true << false;
}

void tst_DeviceSearch::getNetParam()
{
    QFETCH(QString, password);
    QFETCH(bool, reachable);
    QFETCH(bool, refused);
    QFETCH(bool, filled);

    QVERIFY(useNetwork(network()));
    if (!reachable)
        QCOMPARE(ZkSimSetReachable("127.0.10.11", 0), 0);
    if (refused)
        QCOMPARE(ZkSimRefuseOperation(ZK_REQ_NET_PARAM_GET, 1), 0);

    CDeviceOperation op;
    const ZK_DEVICE_NET_PARAM net = op.getNetParam(lobby(QStringLiteral("admin"), password));
    QCOMPARE(ZkSimOpenHandles(), 0);
    // The function returns only a record, so a failure shows as one that is zero in all its bytes,
    // and the reason cannot be told from it.
    if (!filled) {
        QCOMPARE(bytesOf(net), bytesOf(zeroed<ZK_DEVICE_NET_PARAM>()));
        return;
    }
    QCOMPARE(RecordField::text(net.serialNumber), QStringLiteral("SN-LOBBY"));
    QCOMPARE(RecordField::text(net.address), QStringLiteral("127.0.10.11"));
    QCOMPARE(RecordField::text(net.subnetMask), QStringLiteral("255.0.0.0"));
    QCOMPARE(RecordField::text(net.gateway), QStringLiteral("127.0.0.1"));
    QCOMPARE(RecordField::text(net.dns), QStringLiteral("127.0.0.53"));
    QCOMPARE(net.httpPort, 8081);
    QCOMPARE(net.rtspPort, 5554);
    QCOMPARE(net.channelCount, 8);
    QCOMPARE(int(net.dhcp), 1);
}

// Lengths 0 to 6 go through each remainder of division by 3 twice or more: remainder 1 ends in two
// padding signs, 2 in one, 0 in none.
void tst_DeviceSearch::base64_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("empty") << QByteArray() << QByteArray("");
    QTest::newRow("one byte") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("two bytes") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("three bytes") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("four bytes") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("five bytes") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
    QTest::newRow("six bytes") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    // The length is given because the zero byte would otherwise end the text after two bytes. FF
    // FE 00 splits into the 6-bit values 63, 63, 56, 0, which give "//4A", so both special
    // characters of the alphabet are covered.
    QTest::newRow("high bits and zeros") << QByteArray("\xff\xfe\x00\xfb\xef", 5) << QByteArray("//4A++8=");
    QTest::newRow("account text") << QByteArray("admin:12345") << QByteArray("YWRtaW46MTIzNDU=");
}

void tst_DeviceSearch::base64()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, encoded);

    // The caller's buffer is exactly 4 * ceil(n / 3) + 1 bytes; a guard after it.
    const int size = 4 * ((data.size() + 2) / 3) + 1;
    // Adding 2 before the integer division rounds up: 5 bytes give 4 * 2 + 1 = 9, and empty input
    // gives 1, for the terminator alone. The 8 extra bytes hold '#', which base64 never produces,
    // so any write past the end shows.
    std::vector<char> buffer(std::size_t(size) + 8, '#');
    base64Encode(data.constData(), data.size(), buffer.data());
    QCOMPARE(QByteArray(buffer.data()), encoded);
    // The terminator must sit in the last byte of the computed size, neither earlier nor in the
    // guard.
    QCOMPARE(int(std::strlen(buffer.data())), size - 1);
    for (std::size_t i = std::size_t(size); i < buffer.size(); ++i)
        QCOMPARE(buffer[i], '#');
    QCOMPARE(QByteArray(buffer.data()), data.toBase64());
}

// The lower bound is exact, since the wait must not end early. The upper one is generous, to allow
// for a busy machine. The 20 ms timer can fire only if events are handled during the wait.
void tst_DeviceSearch::waitMSecs_keepsEventsRunning()
{
    bool fired = false;
    QTimer::singleShot(20, this, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    waitMSecs(250);
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= 250, qPrintable(QString::number(waited)));
    QVERIFY2(waited < 2000, qPrintable(QString::number(waited)));
    QVERIFY(fired);

    clock.restart();
    // Zero and negative times must return almost at once.
    waitMSecs(0);
    waitMSecs(-5);
    QVERIFY(clock.elapsed() < 50);
}

// The waits add up to at least 1.5 s for the first row and 2.5 s for each of the others. Many
// short calls give a rare hang more chances to show.
void tst_DeviceSearch::waitMSecs_alwaysReturns_data()
{
    QTest::addColumn<int>("msecs");
    QTest::addColumn<int>("calls");
    QTest::newRow("1 ms") << 1 << 1500;
    QTest::newRow("100 ms") << 100 << 25;
    QTest::newRow("250 ms") << 250 << 10;
}

void tst_DeviceSearch::waitMSecs_alwaysReturns()
{
    QFETCH(int, msecs);
    QFETCH(int, calls);

    // One watcher thread serves the whole row. It is stopped and joined when the function returns,
    // also after a failed check.
    Watchdog watchdog;
    int handled = 0;
    for (int i = 0; i < calls; ++i) {
        // Events keep being handled during every wait.
        QTimer::singleShot(0, this, [&handled] { ++handled; });
        // Nothing handles events between posting the timer and the wait, so a higher count
        // afterwards can only come from inside waitMSecs().
        const int before = handled;
        QElapsedTimer clock;
        clock.start();
        // Each call gets its own deadline, the requested time plus 5 s: the 1 ms row is given 5001
        // ms. A call that is merely slow passes, and one that never returns ends the run.
        watchdog.arm("waitMSecs", std::chrono::milliseconds(msecs + 5000));
        waitMSecs(msecs);
        watchdog.disarm();
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited >= msecs, qPrintable(QStringLiteral("call %1 returned after %2 ms").arg(i).arg(waited)));
        QVERIFY2(handled > before, qPrintable(QStringLiteral("call %1 handled no event").arg(i)));
    }
}

QTEST_MAIN(tst_DeviceSearch)
#include "tst_devicesearch.moc"
