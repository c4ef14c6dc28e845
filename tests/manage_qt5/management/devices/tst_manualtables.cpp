// The manual road's address table in both modes, against the test database
// and the device simulator (its gates hold a test, so nothing sleeps): growth,
// the row rule, duplicates, Next, and the check rows' states, Stop and Try again.
#include "connetthread.h"
#include "cedit.h"
#include "manualcheckmodel.h"
#include "manualdevicetable.h"
#include "manualtablemodel.h"

#include "deviceoperation.h"
#include "opfixture.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Both modes are built with the same headers, so the entry rows and the check rows fill the same
// seven columns.
const QStringList entryHeaders { "Device Address", "Port", "User Name", "Password", "Channels", "Driver", "" };

// Replaces the field's text key by key. Real key events pass through the field's validator, which
// setText would bypass, so a character the field refuses never gets in. An empty text sends no
// keys and leaves the field cleared. The name must be the object name of a line edit inside the
// row.
void type(CManualTableModel* row, const char* field, const QString& text)
{
    auto* edit = row->findChild<QLineEdit*>(QLatin1String(field));
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Enters the row's address field as a user does, then types.
void enter(CManualDeviceTable& table, int i, const QString& address, const QString& port, const QString& password)
{
    CManualTableModel* row = table.row(i);
    // Giving the address field focus is what makes the table grow, so filling row i also brings
    // row i + 1 into being. The next call can then enter that row without another addItem.
    row->addressEdit()->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(row->addressEdit()->hasFocus());
    type(row, "edtHeadIP", address);
    type(row, "edtHeadPort", port);
    type(row, "edtHeadUser", QStringLiteral("admin"));
    type(row, "edtHeadPass", password);
}

// Builds the record that addItem takes in check mode. It starts zeroed, so a field not set here,
// such as deviceKind or protocol, reads 0 until a check has filled it. The failed checks below
// compare against exactly that 0.
Manual_Device_Info device(const QString& address, int port, const QString& password, int driver)
{
    auto info = RecordField::zeroed<Manual_Device_Info>();
    RecordField::setText(info.text, address);
    info.port = port;
    RecordField::setText(info.userName, QStringLiteral("admin"));
    RecordField::setText(info.password, password);
    info.driverIndex = driver;
    info.channelCount = 1;
    return info;
}

} // namespace

// The entry tests type into a visible, active window, because focus drives the growth. The check
// tests build their table on the stack without showing it, and steer the worker's timing with the
// simulator's connect gate.
class tst_ManualTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void entry_growsOnFirstFocusOnly();
    void entry_rowRule_data();
    void entry_rowRule();
    void entry_duplicates_markedAndClearedTogether();
    void entry_driverSetsChannels();
    void check_states_data();
    void check_states();
    void check_stopDuringAnAttempt();
    void check_tryAgainWhileTheOldTestRuns();

private:
    // Made anew in init and deleted in cleanup. The entry tests hand their table to it as parent,
    // so the table goes with the window and is not deleted by the test.
    QWidget* m_window = nullptr;
    OpFixture m_fx;
    // Holds the simulated device list for the whole run. The environment variable points into it,
    // so it has to outlive the last start of the SDK.
    QTemporaryDir m_dir;
};

void tst_ManualTables::initTestCase()
{
    DebugLines::install();
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath(QStringLiteral("devices.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{ { "devices", QJsonArray{ QJsonObject{
        { "name", "Gate" }, { "serialNumber", "SN-GATE" }, { "kind", 201 }, { "protocols", QJsonArray{ 14 } },
        { "address", "127.0.30.1" }, { "port", 37777 }, { "httpPort", 80 }, { "rtspPort", 554 }, { "channels", 1 },
        { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", "admin123" } } } },
        { "subnetMask", "255.0.0.0" }, { "gateway", "" }, { "dns", "" }, { "dhcp", false },
        { "reachable", true } } } } }).toJson());
    // Closing writes the buffered text to disk before the simulator is pointed at the file. The
    // variable has to be set before init starts the SDK for the first test.
    file.close();
    qputenv("ORVEL_SIM_DEVICES", file.fileName().toLocal8Bit());
}

void tst_ManualTables::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

// Gives each test its own fixture, named after the test function, and a freshly started SDK. The
// SDK is shut down before the simulator is reset, so no state or connect count of the test before
// is carried over; check_stopDuringAnAttempt needs the count to begin at 0.
void tst_ManualTables::init()
{
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
    ZkClientSDKCleanup();
    ZkSimReset();
    QCOMPARE(ZkInitClientSDK(), 0);
    // These two lists are globals that outlive a test, so they are emptied here. An address left
    // by one test must not reach the next.
    pendingDeviceAddresses.clear();
    pendingDevicePorts.clear();
    m_window = new QWidget;
    m_window->resize(900, 400);
}

void tst_ManualTables::cleanup()
{
    delete m_window;
    // A test that fails between closing and opening the gate leaves a connect held in a worker.
    // QtTest runs cleanup after a failure too, so the gate is opened here, and the short wait lets
    // the released worker go on before the fixture is taken down.
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QTest::qWait(50);
    m_fx.tearDown();
}

// Traces the row count: one row from addItem, two after the first focus on row 0, three after the
// first focus on row 1, and still three when row 0 gets the focus again.
void tst_ManualTables::entry_growsOnFirstFocusOnly()
{
    auto* table = new CManualDeviceTable(entryHeaders, m_window);
    table->addItem();
    m_window->show();
    // A widget can hold the keyboard focus only in the active window, so without this and the wait
    // below the focus changes would not arrive.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    table->row(0)->addressEdit()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(table->rowCount(), 2);
    table->row(1)->addressEdit()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(table->rowCount(), 3);
    table->row(0)->addressEdit()->setFocus(Qt::MouseFocusReason);
    // QTRY_COMPARE would pass at once here, since the count is already 3. The fixed wait gives a
    // wrongly added fourth row time to appear.
    QTest::qWait(20);
    QCOMPARE(table->rowCount(), 3);
}

// The column "next" is the expected answer of two things: the last btnState signal and isRowValid
// for the typed row. They agree here; a duplicate row is the case where they differ.
void tst_ManualTables::entry_rowRule_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("next");
    QTest::newRow("complete") << "80" << "pw" << true;
    QTest::newRow("no password") << "80" << "" << false;
    QTest::newRow("empty port") << "" << "pw" << false;
    QTest::newRow("port 0 cannot be typed") << "0" << "pw" << false;
}

void tst_ManualTables::entry_rowRule()
{
    QFETCH(QString, port);
    QFETCH(QString, password);
    QFETCH(bool, next);
    auto* table = new CManualDeviceTable(entryHeaders, m_window);
    // The spy is attached before addItem so that no signal is missed. Typing can emit several, and
    // the last one tells the state after the final key.
    QSignalSpy state(table, &CManualDeviceTable::btnState);
    table->addItem();
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    enter(*table, 0, QStringLiteral("127.0.30.1"), port, password);
    QCOMPARE(table->rowCount(), 2);                     // the trailing empty row never blocks
    QCOMPARE(state.last().at(0).toBool(), next);
    QCOMPARE(table->isRowValid(0), next);
    if (next) {
        const Manual_Device_Info e = table->rowEntry(0);
        QCOMPARE(RecordField::text(e.text), QStringLiteral("127.0.30.1"));
        // The port was typed, while the channel count 1 and driver index 0 are what an untouched
        // row holds.
        QCOMPARE(e.port, 80);
        QCOMPARE(e.channelCount, 1);
        QCOMPARE(e.driverIndex, 0);
    }
}

// Two rows with the same address and port mark each other, and a change to one of them has to
// clear the mark on both. A row that matches a device in the database gets a different message.
void tst_ManualTables::entry_duplicates_markedAndClearedTogether()
{
    TestDevice stored = makeDevice("Stored", "127.0.30.9", 8000, 1);
    QVERIFY(m_fx.storeDevice(stored));
    auto* table = new CManualDeviceTable(entryHeaders, m_window);
    QSignalSpy state(table, &CManualDeviceTable::btnState);
    table->addItem();
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    enter(*table, 0, QStringLiteral("127.0.30.1"), QStringLiteral("80"), QStringLiteral("pw"));
    // Row 1 exists because entering row 0 made the table grow. Entering it adds row 2, which is
    // used further down.
    enter(*table, 1, QStringLiteral("127.0.30.1"), QStringLiteral("80"), QStringLiteral("pw"));
    QCOMPARE(table->row(0)->message(), QStringLiteral("  Repeat to add equipment"));
    QCOMPARE(table->row(1)->message(), QStringLiteral("  Repeat to add equipment"));
    QVERIFY(!table->isRowValid(0));
    // The row is not valid, yet Next stays enabled. This differs from a missing password, where
    // both answers are false.
    QCOMPARE(state.last().at(0).toBool(), true);        // a duplicate does not block Next

    // Another port on the second: both marks go.
    type(table->row(1), "edtHeadPort", QStringLiteral("81"));
    QCOMPARE(table->row(0)->message(), QString());
    QCOMPARE(table->row(1)->message(), QString());

    enter(*table, 2, QStringLiteral("127.0.30.9"), QStringLiteral("8000"), QStringLiteral("pw"));
    QCOMPARE(table->row(2)->message(), QStringLiteral("  Device already exists"));
    type(table->row(2), "edtHeadPort", QStringLiteral("8001"));
    QCOMPARE(table->row(2)->message(), QString());
}

// Follows the channel count through two driver changes: 16 typed, then 1 and locked under driver
// 1, then editable again under driver 0. The 16 is not brought back. The row works without a table
// or a window around it.
void tst_ManualTables::entry_driverSetsChannels()
{
    CManualTableModel row;
    auto* channels = row.findChild<QLineEdit*>(QStringLiteral("edtChnCount"));
    channels->setText(QStringLiteral("16"));
    QCOMPARE(row.driverBox()->count(), 7);
    QCOMPARE(row.driverBox()->itemText(6), QStringLiteral("Zelkor Fisheye"));
    row.driverBox()->setCurrentIndex(1);
    QCOMPARE(channels->text(), QStringLiteral("1"));
    QVERIFY(!channels->isEnabled());
    row.driverBox()->setCurrentIndex(0);
    QVERIFY(channels->isEnabled());
    QCOMPARE(channels->text(), QStringLiteral("1"));
}

// State 1003 belongs to a passed check and 1002 to a failed one. The kind 201 comes from the
// simulated device's own description, so it shows that the login really reached the device; after
// a failure the entry keeps 0.
void tst_ManualTables::check_states_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("driver");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("kind");
    QTest::newRow("connected") << "admin123" << 0 << 1003 << "" << true << 201;
    QTest::newRow("failed") << "wrong" << 1 << 1002
                            << "Unable to connect. Check user name and password before you try again" << false << 0;
}

// Runs one check from start to end. The column "checked" also decides whether "Try again" is
// hidden and whether the passed count is 1 or 0.
void tst_ManualTables::check_states()
{
    QFETCH(QString, password);
    QFETCH(int, driver);
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(bool, checked);
    QFETCH(int, kind);
    CManualDeviceTable table(entryHeaders);
    QSignalSpy passed(&table, &CManualDeviceTable::changeCount);
    QSignalSpy done(&table, &CManualDeviceTable::btnState);
    table.addItem(device(QStringLiteral("127.0.30.1"), 80, password, driver));
    CManualCheckModel* row = table.checkRow(0);
    // No events have been processed since addItem, so the row must still be in its starting state
    // here, however fast the worker is.
    QCOMPARE(row->state(), 1000);
    QVERIFY(!row->finished());
    QTRY_VERIFY_WITH_TIMEOUT(row->finished(), 10000);
    QCOMPARE(row->state(), state);
    QCOMPARE(row->statusText(), status);
    QCOMPARE(table.isChecked(0), checked);
    // The table is never shown, so isVisible would be false for both buttons whatever the row did.
    // isHidden tells the button's own state.
    QCOMPARE(row->tryAgainButton()->isHidden(), checked);
    QVERIFY(row->stopButton()->isHidden());
    QCOMPARE(table.checkRowEntry(0).deviceKind, kind);
    QCOMPARE(passed.last().at(0).toInt(), checked ? 1 : 0);
    // The last btnState is true after a failure as well: it reports that the checking is over, not
    // that the device passed.
    QCOMPARE(done.last().at(0).toBool(), true);
}

void tst_ManualTables::check_stopDuringAnAttempt()
{
    // The gate must be closed before addItem, since adding the row starts the connect that is to
    // be caught.
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    CManualDeviceTable table(entryHeaders);
    table.addItem(device(QStringLiteral("127.0.30.1"), 80, QStringLiteral("admin123"), 0));
    CManualCheckModel* row = table.checkRow(0);
    // Waits up to five seconds until one connect is held at the gate. From here the worker is
    // known to be inside its attempt when Stop is pressed.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 1, 5000), 0);
    QTest::mouseClick(row->stopButton(), Qt::LeftButton);
    QCOMPARE(row->statusText(), QStringLiteral("Stopped"));
    QVERIFY(!row->tryAgainButton()->isHidden());
    QVERIFY(row->portEdit()->isEnabled());
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    // A second attempt would have to show itself in this time. There is no condition to wait for,
    // because the test proves that nothing more happens.
    QTest::qWait(300);
    // The first attempt went on; the stop took effect before the second.
    QCOMPARE(ZkSimConnectAttempts("127.0.30.1"), 1);
    QCOMPARE(row->state(), 1001);
    QVERIFY(!table.isChecked(0));
}

void tst_ManualTables::check_tryAgainWhileTheOldTestRuns()
{
    // The first test (right password) is held in its connect and stopped;
    // "Try again" with a wrong password starts a second one.
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    CManualDeviceTable table(entryHeaders);
    // The password is right on purpose. Had the old test's result been taken over, the row would
    // end in state 1003 with kind 201, which the checks at the end would notice.
    table.addItem(device(QStringLiteral("127.0.30.1"), 80, QStringLiteral("admin123"), 1));
    CManualCheckModel* row = table.checkRow(0);
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 1, 5000), 0);
    QTest::mouseClick(row->stopButton(), Qt::LeftButton);
    auto* password = row->findChild<QLineEdit*>(QStringLiteral("edtHeadPass"));
    password->setText(QStringLiteral("wrong"));
    QTest::mouseClick(row->tryAgainButton(), Qt::LeftButton);
    QCOMPARE(row->state(), 1000);
    QVERIFY(!row->selectBox()->isChecked());
    // Two held connects prove that the stopped test and the new one are alive together. Opening
    // the gate then releases both, and their results may arrive in either order.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 2, 5000), 0);
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QTRY_VERIFY_WITH_TIMEOUT(row->finished(), 10000);
    QTest::qWait(300);    // the old test's late "connected" has arrived by now
    QCOMPARE(row->state(), 1002);
    QVERIFY(!table.isChecked(0));
    QVERIFY(!row->passed());
    QCOMPARE(table.checkRowEntry(0).deviceKind, 0);
    QCOMPARE(table.checkRowEntry(0).protocol, 0);
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the test class is declared in a source file.
QTEST_MAIN(tst_ManualTables)
#include "tst_manualtables.moc"
