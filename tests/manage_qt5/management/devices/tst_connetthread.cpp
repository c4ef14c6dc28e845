// The manual road's connection test against the simulated devices (their
// gates hold an attempt, so nothing sleeps): the record layout, the drivers
// tried, the states reported, Stop, and the address field's first focus.
#include "cedit.h"
#include "connetthread.h"
#include "manualdeviceinfo.h"
#include "manualdrivers.h"

#include "recordfield.h"
#include "testworkdir.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using RecordField::zeroed;

namespace {

// The catalogue entry shares its port, channel count and single account with the others, so the
// tests tell devices apart by kind, protocols and address. An empty address marks a device that
// the tests reach by its serial number.
QJsonObject simDevice(const QString& serial, int kind, const QJsonArray& protocols, const QString& address)
{
    return QJsonObject{ { "name", serial }, { "serialNumber", serial }, { "kind", kind }, { "protocols", protocols },
                        { "address", address }, { "port", 37777 }, { "httpPort", 80 }, { "rtspPort", 554 },
                        { "channels", 4 },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", "admin123" } } } },
                        { "subnetMask", "255.0.0.0" }, { "gateway", "" }, { "dns", "" }, { "dhcp", false },
                        { "reachable", true } };
}

// Stands for what the manual page hands to a connection test. The text is either an address or a
// serial; the serial tests pass port 0. deviceKind and protocol are left at zero.
Manual_Device_Info row(const QString& text, int port, const QString& password, int driver, int channels = 4)
{
    auto info = zeroed<Manual_Device_Info>();
    RecordField::setText(info.text, text);
    info.port = port;
    RecordField::setText(info.userName, QStringLiteral("admin"));
    RecordField::setText(info.password, password);
    info.driverIndex = driver;
    info.channelCount = channels;
    return info;
}

// Both lists keep the order of arrival, so a test can check what was reported and that nothing
// else came with it.
struct Outcome {
    QList<int> states;
    QList<QPair<int, int>> types;
};

// Runs one test to its end; the thread is gone afterwards.
Outcome runTest(const Manual_Device_Info& info, const std::function<void(CConnetThread*)>& during = {})
{
    Outcome out;
    // The thread object deletes itself when it is done, so a plain pointer would dangle; QPointer
    // turns null at that moment, which is what the wait below looks for.
    QPointer<CConnetThread> thread = new CConnetThread(info, nullptr);
    // As the context object, the receiver makes both lambdas run in the thread that created it, so
    // the lists are not written from the worker. It is declared after the outcome and so is
    // destroyed first, which cuts the connections.
    QObject receiver;
    QObject::connect(thread, &CConnetThread::connectState, &receiver, [&](int s) { out.states << s; });
    QObject::connect(thread, &CConnetThread::deviceTpye, &receiver, [&](int k, int p) { out.types << qMakePair(k, p); });
    // Started after both connections are made, or a quick result could be emitted with nobody
    // listening.
    thread->start();
    if (during)
        during(thread);
    QElapsedTimer clock;
    clock.start();
    // qWait keeps the event loop turning, which delivers signals queued from the worker; a plain
    // sleep would leave them undelivered.
    while (!thread.isNull() && clock.elapsed() < 10000)    // until it finished and deleted itself
        QTest::qWait(5);
    // A thread still alive after ten seconds adds -1 behind whatever it reported. A run that said
    // Connected but never ended then has two entries where the tests expect one.
    if (!thread.isNull())
        out.states << -1;
    return out;
}

} // namespace

class tst_ConnetThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void recordLayout();
    void driverAttempts_data();
    void driverAttempts();
    void record_peerToPeerAndAddress();
    void autoDetect_onvifOnly_connectsOnTheSixthAttempt();
    void explicitDriver_triesOnlyThatOne();
    void wrongPassword_failsAfterEveryDriver();
    void peerToPeer_data();
    void peerToPeer();
    void stop_beforeTheNextAttempt();
    void edit_reportsTheFirstFocusOnly();
    void channelNote_data();
    void channelNote();
    void shippedCatalogue_peerToPeerDevicesAnswerTheirDriver();

private:
    // Holds the device catalogue for the whole run; the simulator's environment variable points
    // into it, so it must outlive the tests.
    QTemporaryDir m_dir;
    TestWorkDir* m_work = nullptr;
};

void tst_ConnetThread::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath(QStringLiteral("devices.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first device answers just protocol 14 as kind 201 and the second just 13 as kind 102, so
    // a wrong driver is refused by each. The last two have no address.
    file.write(QJsonDocument(QJsonObject{ { "devices", QJsonArray{
        simDevice("SN-ONVIF", 201, { 14 }, "127.0.30.1"),
        simDevice("SN-NVR", 102, { 13 }, "127.0.30.2"),
        simDevice("P2P-108", 108, { 13 }, ""),
        simDevice("P2P-110", 110, { 13 }, "") } } }).toJson());
    // Closed before its path is published, so that the whole catalogue is on disk when the
    // simulator opens it.
    file.close();
    qputenv("ORVEL_SIM_DEVICES", file.fileName().toLocal8Bit());
    m_work = new TestWorkDir;
    QVERIFY(m_work->isValid());
}

void tst_ConnetThread::cleanupTestCase()
{
    ZkClientSDKCleanup();
    delete m_work;
}

void tst_ConnetThread::init()
{
    ZkClientSDKCleanup();
    ZkSimReset();
    QCOMPARE(ZkInitClientSDK(), 0);
}

// Pins the binary layout. The user name and password take 64 bytes each (1028 to 1092 to 1156),
// then four fields follow at four-byte steps, and the size 1172 leaves no padding after the last
// one at 1168.
void tst_ConnetThread::recordLayout()
{
    QCOMPARE(sizeof(Manual_Device_Info), size_t(1172));
    QCOMPARE(offsetof(Manual_Device_Info, port), size_t(1024));
    QCOMPARE(offsetof(Manual_Device_Info, userName), size_t(1028));
    QCOMPARE(offsetof(Manual_Device_Info, password), size_t(1092));
    QCOMPARE(offsetof(Manual_Device_Info, driverIndex), size_t(1156));
    QCOMPARE(offsetof(Manual_Device_Info, channelCount), size_t(1160));
    QCOMPARE(offsetof(Manual_Device_Info, deviceKind), size_t(1164));
    QCOMPARE(offsetof(Manual_Device_Info, protocol), size_t(1168));
}

void tst_ConnetThread::driverAttempts_data()
{
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("attempts");
    // Each pair is kind/protocol in the order of trying. ONVIF comes last, which is why the
    // auto-detect test counts six attempts for a device that speaks nothing else.
    QTest::newRow("auto-detect") << 0 << "201/13 101/13 102/13 106/13 208/13 201/14";
    QTest::newRow("onvif IPC") << 1 << "201/14";
    QTest::newRow("IPC") << 2 << "201/13";
    QTest::newRow("DVR") << 3 << "101/13";
    QTest::newRow("NVR") << 4 << "102/13";
    QTest::newRow("HVR") << 5 << "106/13";
    QTest::newRow("fisheye") << 6 << "208/13";
    // Indexes outside 0 to 6, on either side, give an empty list and not the auto-detect one.
    QTest::newRow("unknown 7") << 7 << "";
    QTest::newRow("unknown -1") << -1 << "";
}

void tst_ConnetThread::driverAttempts()
{
    QFETCH(int, driver);
    QFETCH(QString, attempts);
    QStringList got;
    // Joined into one string so that a single comparison checks the pairs, their number and their
    // order.
    for (const auto& a : ManualDrivers::attempts(driver))
        got << QStringLiteral("%1/%2").arg(a.first).arg(a.second);
    QCOMPARE(got.join(QLatin1Char(' ')), attempts);
}

void tst_ConnetThread::record_peerToPeerAndAddress()
{
    // For a serial, driver index 1 means kind 110 and not the ONVIF camera it stands for with an
    // address. Port 0 goes in and 80 is expected out.
    ZK_DEVICE_PARAM p2p = ManualDrivers::record(row("P2P-110", 0, "pw", 1, 9));
    auto expected = zeroed<ZK_DEVICE_PARAM>();
    expected.protocol = 13;
    expected.deviceKind = 110;
    RecordField::setText(expected.serialNumber, QStringLiteral("P2P-110"));
    RecordField::setText(expected.address, QStringLiteral("p2p-relay.invalid"));
    expected.port = 80;
    RecordField::setText(expected.userName, QStringLiteral("admin"));
    RecordField::setText(expected.password, QStringLiteral("pw"));
    expected.channelCount = 9;
    // Comparing raw bytes also covers the fields not named above and the tails of the text arrays,
    // which must all be zero.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&p2p), sizeof p2p),
             QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
    QCOMPARE(ManualDrivers::record(row("P2P-108", 0, "pw", 0)).deviceKind, 108);

    // The relay host comes from the settings file when it names one.
    QSettings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("P2P/HOST"), QStringLiteral("relay.example.net"));
    // The temporary QSettings writes its value out when it is destroyed at the end of its
    // statement, so the file is ready here. The first record in this test had the default host, so
    // the setting is looked up again on a later call.
    QCOMPARE(RecordField::text(ManualDrivers::record(row("P2P-108", 0, "pw", 0)).address),
             QStringLiteral("relay.example.net"));
    // Removes the whole group, so records built after this get the default relay host again.
    QSettings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat).remove(QStringLiteral("P2P"));

    // Driver index 0 gave kind 108 for a serial, but for an address the kind stays 0: there the
    // kinds to try are listed by attempts().
    const ZK_DEVICE_PARAM typed = ManualDrivers::record(row("127.0.30.1", 8080, "pw", 0));
    QCOMPARE(RecordField::text(typed.address), QStringLiteral("127.0.30.1"));
    QCOMPARE(typed.port, 8080);
    QVERIFY(RecordField::empty(typed.serialNumber));
    QCOMPARE(typed.deviceKind, 0);
}

// The device refuses 201/13, 101/13, 102/13, 106/13 and 208/13, then accepts 201/14. The five
// refusals must not show up as states; one Connected and one type are all that is reported.
void tst_ConnetThread::autoDetect_onvifOnly_connectsOnTheSixthAttempt()
{
    const Outcome out = runTest(row("127.0.30.1", 80, "admin123", 0));
    QCOMPARE(out.states, QList<int>({ CConnetThread::Connected }));
    QCOMPARE(out.types, (QList<QPair<int, int>>({ { 201, 14 } })));
    QCOMPARE(ZkSimConnectAttempts("127.0.30.1"), 6);
    // A successful test must also give its connection back, or the device would stay occupied
    // after the page is done with it.
    QCOMPARE(ZkSimOpenHandles(), 0);
}

void tst_ConnetThread::explicitDriver_triesOnlyThatOne()
{
    Outcome out = runTest(row("127.0.30.2", 37777, "admin123", 4));    // NVR
    QCOMPARE(out.states, QList<int>({ CConnetThread::Connected }));
    QCOMPARE(out.types, (QList<QPair<int, int>>({ { 102, 13 } })));
    QCOMPARE(ZkSimConnectAttempts("127.0.30.2"), 1);
    // Index 3 tries 101/13 against a device of kind 102. The total goes from 1 to 2 because the
    // counters are not reset within a test, which shows that no other driver was tried after the
    // refusal.
    out = runTest(row("127.0.30.2", 37777, "admin123", 3));             // DVR: wrong kind
    QCOMPARE(out.states, QList<int>({ CConnetThread::Failed }));
    QVERIFY(out.types.isEmpty());
    QCOMPARE(ZkSimConnectAttempts("127.0.30.2"), 2);
}

// The first five attempts fail on kind or protocol and the sixth, 201/14, on the password. Failed
// is reported once, after the list is exhausted, and not per attempt.
void tst_ConnetThread::wrongPassword_failsAfterEveryDriver()
{
    const Outcome out = runTest(row("127.0.30.1", 80, "wrong", 0));
    QCOMPARE(out.states, QList<int>({ CConnetThread::Failed }));
    QCOMPARE(ZkSimConnectAttempts("127.0.30.1"), 6);
    QCOMPARE(ZkSimOpenHandles(), 0);
}

// A kind of 0 marks the rows where no device type may be reported.
void tst_ConnetThread::peerToPeer_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("driver");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("kind");
    QTest::newRow("index 0 is 108") << "P2P-108" << 0 << int(CConnetThread::Connected) << 108;
    QTest::newRow("index 1 is 110") << "P2P-110" << 1 << int(CConnetThread::Connected) << 110;
    QTest::newRow("108 tried as 110") << "P2P-108" << 1 << int(CConnetThread::Failed) << 0;
    QTest::newRow("unknown serial") << "P2P-999" << 0 << int(CConnetThread::Failed) << 0;
}

void tst_ConnetThread::peerToPeer()
{
    QFETCH(QString, serial);
    QFETCH(int, driver);
    QFETCH(int, state);
    QFETCH(int, kind);
    const Outcome out = runTest(row(serial, 0, "admin123", driver));
    QCOMPARE(out.states, QList<int>({ state }));
    if (kind)
        QCOMPARE(out.types, (QList<QPair<int, int>>({ { kind, 13 } })));
    else
        QVERIFY(out.types.isEmpty());
    // One attempt even on failure: a 108 device asked for as 110 is not tried again as 108. The
    // simulator counts these by serial, unknown ones included.
    QCOMPARE(ZkSimConnectAttempts(qPrintable(serial)), 1);
    QCOMPARE(ZkSimOpenHandles(), 0);
}

void tst_ConnetThread::stop_beforeTheNextAttempt()
{
    // Closed before the thread starts, so that even the first attempt waits at the gate.
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    const Outcome out = runTest(row("127.0.30.1", 80, "admin123", 0), [](CConnetThread* thread) {
        QCOMPARE(ZkSimReleaseGate(ZK_SIM_GATE_CONNECT, 2), 0);
        QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 1, 5000), 0);    // the third attempt is held
        // The stop is requested while the third attempt is held and the gate opens afterwards. In
        // the other order the thread could reach a fourth attempt first. The third is refused as
        // 102/13, and the count stays at 3.
        thread->requestStop();
        ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    });
    QCOMPARE(out.states, QList<int>({ CConnetThread::Stopped }));
    QCOMPARE(ZkSimConnectAttempts("127.0.30.1"), 3);
}

void tst_ConnetThread::edit_reportsTheFirstFocusOnly()
{
    QWidget window;
    auto* edit = new CEdit(&window);
    auto* other = new QLineEdit(&window);
    QSignalSpy focusIn(edit, &CEdit::focusIn);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A widget has the focus only while its window is the active one, so without this hasFocus()
    // would stay false below.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus goes to the other field in between because setFocus on a field that already has it
    // sends no new event. Three real focus-ins must still give one signal.
    for (int i = 0; i < 3; ++i) {
        edit->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        other->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(other->hasFocus());
    }
    QCOMPARE(focusIn.count(), 1);
}

// Going back is offered only where the entry page lets the count be typed.
void tst_ConnetThread::channelNote_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("typable");
    QTest::addColumn<QString>("note");
    QTest::newRow("as reported") << 4 << 4 << true << QString();
    // A count of 0 means there is nothing to compare with, so no note appears although 0 and 1
    // differ.
    QTest::newRow("nothing reported") << 0 << 1 << false << QString();
    QTest::newRow("fewer typed")
        << 4 << 1 << true
        << "The device reports 4 channel(s); it will be added with 1 channel(s), as typed. To change that, go back.";
    QTest::newRow("the driver keeps one")
        << 4 << 1 << false << "The device reports 4 channel(s); it will be added with 1 channel(s), as its driver takes.";
}

void tst_ConnetThread::channelNote()
{
    QFETCH(int, reported);
    QFETCH(int, typed);
    QFETCH(bool, typable);
    QFETCH(QString, note);
    // Called on the class, so the wording is tested without a thread or a device.
    QCOMPARE(CConnetThread::channelNote(reported, typed, typable), note);
}

// The shipped catalogue's peer-to-peer devices follow the drivers' kinds:
// "P2P IPC" (kind 108) is the one-channel kind, "P2P NVR" (kind 110) the
// recorders'; each connects with the driver its channels call for.
void tst_ConnetThread::shippedCatalogue_peerToPeerDevicesAnswerTheirDriver()
{
    const QString shipped = qEnvironmentVariable("ORVEL_SOURCE_DIR") + QStringLiteral("/sim/devices.json");
    QFile file(shipped);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(shipped));
    const QJsonArray devices = QJsonDocument::fromJson(file.readAll()).object().value("devices").toArray();
    const QByteArray before = qgetenv("ORVEL_SIM_DEVICES");
    // The checks below leave the function when they fail, so the guard is what puts the catalogue
    // variable back. It also shuts the SDK down, and the next init() starts it on the tests' own
    // catalogue.
    const auto restore = qScopeGuard([&] {
        qputenv("ORVEL_SIM_DEVICES", before);
        ZkClientSDKCleanup();
    });
    qputenv("ORVEL_SIM_DEVICES", shipped.toLocal8Bit());
    // init() has already started the SDK on the tests' catalogue, so it is shut down and started
    // again for the changed variable to count.
    ZkClientSDKCleanup();
    QCOMPARE(ZkInitClientSDK(), 0);
    int peerToPeer = 0;
    for (const QJsonValue& value : devices) {
        const QJsonObject device = value.toObject();
        const int kind = device.value("kind").toInt();
        if (kind != ZK_KIND_P2P_108 && kind != ZK_KIND_P2P_110)
            continue;
        ++peerToPeer;
        const QString serial = device.value("serialNumber").toString();
        const int channels = device.value("channels").toInt();
        // Kind 108 must have exactly one channel; for 110 the first half is true and the count is
        // not looked at.
        QVERIFY2(kind == ZK_KIND_P2P_110 || channels == 1, qPrintable(serial));
        const QJsonObject account = device.value("accounts").toArray().at(0).toObject();
        // One channel picks index 0 (kind 108), more pick index 1 (kind 110). A 110 device listed
        // with one channel would therefore be tried as 108 and fail the check below.
        auto entry = row(serial, 0, account.value("password").toString(), channels == 1 ? 0 : 1, channels);
        RecordField::setText(entry.userName, account.value("user").toString());
        const Outcome out = runTest(entry);
        QVERIFY2(out.states == QList<int>({ CConnetThread::Connected }), qPrintable(serial));
        const QList<QPair<int, int>> types { qMakePair(kind, int(ZK_PROTOCOL_PRIVATE)) };
        QCOMPARE(out.types, types);
    }
    // Without this the test would pass on a catalogue that could not be parsed, since the loop
    // would have nothing to go through.
    QVERIFY(peerToPeer >= 2);
}

QTEST_MAIN(tst_ConnetThread)
#include "tst_connetthread.moc"
