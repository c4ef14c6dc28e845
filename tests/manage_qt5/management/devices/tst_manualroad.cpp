// The manual road's pages against the test database, the device simulator
// and the recording server's journal: Next on both pages, the peer-to-peer
// tables, adding, and the whole road from the main window.
#include "addcomplete.h"
#include "addhardware.h"
#include "addtype.h"
#include "cedit.h"
#include "connetthread.h"
#include "deviceoperation.h"
#include "login.h"
#include "management.h"
#include "manualadddevice.h"
#include "manualcheckdevice.h"
#include "manualcheckmodel.h"
#include "manualdevicetable.h"
#include "manualtablemodel.h"
#include "p2pcheckmodel.h"
#include "p2pchecktable.h"
#include "p2ptable.h"
#include "p2ptablemodel.h"

#include "fakesteward.h"
#include "layoutcheck.h"
#include "layoutrun.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "screengrab.h"
#include "treeprobe.h"
#include "wizardrunner.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Builds one entry of the simulator's device list. Serial, kind, protocols, address and channels
// vary; the rest is fixed. Each device takes only admin / admin123, so the tests get a failed
// login by typing another password. Each device also has both an SDK port, 37777, and an HTTP
// port, 80, so one device can be typed twice under one address with two ports.
QJsonObject simDevice(const QString& serial, int kind, const QJsonArray& protocols, const QString& address,
                      int channels)
{
    return QJsonObject{ { "name", serial }, { "serialNumber", serial }, { "kind", kind }, { "protocols", protocols },
                        { "address", address }, { "port", 37777 }, { "httpPort", 80 }, { "rtspPort", 5554 },
                        { "channels", channels },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", "admin123" } } } },
                        { "subnetMask", "255.0.0.0" }, { "gateway", "" }, { "dns", "" }, { "dhcp", false },
                        { "reachable", true } };
}

// Types into the line edit of the given object name, which must exist under the row. The text goes
// in key by key, so the row reacts as it does to a user. The field is cleared first because
// keyClicks() inserts at the cursor and would otherwise add to a value already there.
void setText(QWidget* row, const char* field, const QString& text)
{
    auto* edit = row->findChild<QLineEdit*>(QLatin1String(field));
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Fills address, user name and password only; port, driver and channel count keep the row's own
// values until a caller changes them. Row i must already exist. Completing a row brings up the
// next empty one, so callers fill rows in rising order and need no addItem() on the entry page.
void fillAddress(CManualDeviceTable* table, int i, const QString& address, const QString& password)
{
    CManualTableModel* row = table->row(i);
    row->addressEdit()->setFocus(Qt::MouseFocusReason);
    // One turn of the event loop, so that whatever the focus change posted is handled before the
    // first key arrives.
    QTest::qWait(0);
    setText(row, "edtHeadIP", address);
    setText(row, "edtHeadUser", QStringLiteral("admin"));
    setText(row, "edtHeadPass", password);
}

// The serial number's counterpart of fillAddress(), with the same order: focus, one turn of the
// event loop, then the keys. Row i must exist, and completing it makes the table append an empty
// row i + 1.
void fillSerial(CP2PTable* table, int i, const QString& serial, const QString& password)
{
    CP2PTableModel* row = table->row(i);
    row->serialEdit()->setFocus(Qt::MouseFocusReason);
    QTest::qWait(0);
    setText(row, "edtP2PNo", serial);
    setText(row, "edtHeadUser", QStringLiteral("admin"));
    setText(row, "edtHeadPass", password);
}

struct TypedRow {
    QString address;
    QString port;
    int driver;
    QString password = QStringLiteral("admin123");
    QString channels = QString();    // as the driver leaves it
};

// One step of the manual road from the main window: the type page, the entry
// page with the rows typed, and "OK" at the end are done here; the check
// page is handed back to the caller, each other page gives null.
CManualCheckDevice* manualRoadStep(CAddHardware* wizard, QStringList* steps, const QList<TypedRow>& rows)
{
    // The caller's callback comes again and again while the wizard is open, often with the same
    // page still shown. The list of steps is what makes each page's work happen once, and the
    // tests compare it at the end to see which pages were passed.
    QWidget* page = WizardRunner::currentPage(wizard);
    if (qobject_cast<CAddType*>(page) && !steps->contains("type")) {
        *steps << "type";
        QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lbManual")), Qt::LeftButton);
    } else if (auto* entry = qobject_cast<CManualAddDevice*>(page)) {
        // The entry page stays current for a while if Next does not lead on; typing the rows a
        // second time would then change what is tested.
        if (steps->contains("entry"))
            return nullptr;
        *steps << "entry";
        // Keyboard focus moves only inside the active window, and fillAddress() relies on it to
        // select the row it types into.
        QApplication::setActiveWindow(wizard);
        for (int i = 0; i < rows.size(); ++i) {
            fillAddress(entry->addressTable(), i, rows.at(i).address, rows.at(i).password);
            setText(entry->addressTable()->row(i), "edtHeadPort", rows.at(i).port);
            // The driver is chosen before the channel count is typed, because the choice sets a
            // count of its own and would overwrite a typed one.
            entry->addressTable()->row(i)->driverBox()->setCurrentIndex(rows.at(i).driver);
            if (!rows.at(i).channels.isEmpty())
                setText(entry->addressTable()->row(i), "edtChnCount", rows.at(i).channels);
        }
        // A click on a disabled button does nothing. If the entry page refuses the rows, the road
        // stops here and the missing later steps show it.
        QTest::mouseClick(WizardRunner::button(wizard, "btnNext"), Qt::LeftButton);
    } else if (auto* check = qobject_cast<CManualCheckDevice*>(page)) {
        // Handed back on every call while this page is current, whether or not its tests are
        // finished. The caller has to wait for the rows or for Next, and has to add its own
        // "check" step so as to act once.
        return check;
    } else if (qobject_cast<CAddComplete*>(page) && !steps->contains("done") && WizardRunner::pressOk(wizard)) {
        *steps << "done";
    }
    return nullptr;
}

// A click where the user sees the box of a check row.
void clickBox(QCheckBox* box)
{
    // A check box reacts only inside the click rectangle its style gives it. In a box stretched
    // wider than its text, the centre of the widget, where mouseClick() aims by default, can lie
    // outside that rectangle and the click would be lost.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect target = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, target.center());
}

// What the last page shows: its title, the text under it and the notes below.
struct ResultPage {
    QString title;
    QString text;
    QString notes;
};

ResultPage resultOf(CAddComplete* page)
{
    // Title and text are found by position: they have to be the first two labels among the page's
    // children. The notes have an object name and count only while the label is not hidden, so a
    // leftover text in a hidden label reads as empty. value() gives null for a missing label where
    // at() would assert.
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    auto* notes = page->findChild<QLabel*>(QStringLiteral("lbLeftOut"));
    return { labels.value(0) ? labels.at(0)->text() : QString(), labels.value(1) ? labels.at(1)->text() : QString(),
             notes && notes->isVisibleTo(page) ? notes->text() : QString() };
}

// Expected texts come from the same translation context as the page's own. With n at -1 a "%n"
// stays as it is; from 0 up it is replaced by the number and the plural form is picked. Place
// markers such as %1 are left for the caller to fill.
QString devicesText(const char* source, int n = -1)
{
    return QCoreApplication::translate("CAddComplete", source, nullptr, n);
}

// The findings of the layout check on the widgets of one object name.
QStringList layoutFaultsOf(const QWidget* window, const QString& objectName)
{
    // A finding belongs to the name if its widget description merely contains it, so one short
    // name such as "HeadStatus" can cover the same field in several rows.
    QStringList out;
    for (const LayoutFinding& f : LayoutCheck::check(window))
        if (f.widget.contains(objectName))
            out << f.widget + QStringLiteral(": ") + f.problem;
    return out;
}

} // namespace

// Two kinds of test share this fixture. Some build the pages themselves and read their signals;
// the others open the main window and drive the wizard from a callback while its modal loop runs.
// A QVERIFY inside a callback would only leave the callback, so those tests collect steps, texts
// and states there and compare them after the wizard has closed.
class tst_ManualRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs init() and cleanup() around each data row as well as each plain test, so every
    // row starts with its own database, simulator state and window.
    void init();
    void cleanup();

    void entryPage_nextFollowsTheLatestReport();
    void p2pEntry_duplicatesAndChannels();
    void checkPage_nothingToCheck_saysSo();
    void checkPage_p2pRowUnderTestKeepsNextDisabled();
    void checkPage_countAndNext();
    void checkPage_channelLimit_data();
    void checkPage_channelLimit();
    void endToEnd_fromMainWindow();
    void checkPage_changedRowPassesTheDuplicateChecks();
    void checkPage_sameDeviceOnAnotherPortNotStoredTwice();

    void resultPage_saysWhatHappened_data();
    void resultPage_saysWhatHappened();
    void checkPage_countAndNextFollowTheBoxes_data() { languages(); }
    void checkPage_countAndNextFollowTheBoxes();
    void checkPage_rowTellsTheReportedChannelCount_data() { languages(); }
    void checkPage_rowTellsTheReportedChannelCount();
    void checkPage_failureText_data() { languages(); }
    void checkPage_failureText();
    void checkPage_channelLimitBoxTellsTheWholeDeviceRule_data() { languages(); }
    void checkPage_channelLimitBoxTellsTheWholeDeviceRule();
    void p2pCheck_boxCountsAndReportedChannels();
    void p2pCheck_typedPasswordOutlivesBackAndNext_data();
    void p2pCheck_typedPasswordOutlivesBackAndNext();
    void entryPage_unreadableStoredDevices_data();
    void entryPage_unreadableStoredDevices();

private:
    // Supplies the rows for the tests that run once per language; their _data slots only forward
    // to it.
    void languages();
    bool useNetwork();
    // A recording server, and root logged in.
    bool asRoot();
    // Owns the test database and the recording server; tests ask it for stored rows, counts and
    // the journal.
    OpFixture m_fx;
    // Holds the simulator's device list. It lives as long as the test object, because the
    // environment variable keeps naming a file in it.
    QTemporaryDir m_dir;
    // Parent of the widgets a test makes with new, so deleting it in cleanup() also removes pages
    // left behind by a test that failed halfway.
    QWidget* m_window = nullptr;
};

void tst_ManualRoad::initTestCase()
{
    DebugLines::install();
    QVERIFY(m_dir.isValid());
    QVERIFY(ScreenGrab::applySkin());
}

void tst_ManualRoad::cleanupTestCase()
{
    // Pairs with the last ZkInitClientSDK() in useNetwork(); the earlier ones were closed by the
    // next call of useNetwork().
    ZkClientSDKCleanup();
}

void tst_ManualRoad::init()
{
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
    QVERIFY(useNetwork());
    FakeSteward::reset();
    // These lists are global and outlive a test; an address left in them by one test would still
    // be there in the next.
    pendingDeviceAddresses.clear();
    pendingDevicePorts.clear();
    m_window = new QWidget;
    m_window->resize(1000, 700);
}

void tst_ManualRoad::cleanup()
{
    delete m_window;
    // A test that failed while the gate was closed has connect threads still held in the
    // simulator. They are let go here and given a moment to run out before the database they may
    // use is taken down.
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QTest::qWait(100);
    m_fx.tearDown();
}

// Gives each test the same four devices and a freshly started SDK. The list is written and closed,
// and its path put in the environment, before the SDK is shut down and started again, so the
// simulator cannot find half a file. False means the file could not be opened or the SDK did not
// start.
bool tst_ManualRoad::useNetwork()
{
    QFile file(m_dir.filePath(QStringLiteral("devices.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(QJsonObject{ { "devices", QJsonArray{
        simDevice("SN-ONVIF", 201, { 14 }, "127.0.40.1", 1),
        simDevice("SN-NVR", 102, { 13 }, "127.0.40.2", 4),
        simDevice("P2P1", 108, { 13 }, "", 1), simDevice("P2PNVR", 110, { 13 }, "", 4) } } }).toJson());
    file.close();
    qputenv("ORVEL_SIM_DEVICES", file.fileName().toLocal8Bit());
    ZkClientSDKCleanup();
    ZkSimReset();
    return ZkInitClientSDK() == 0;
}

bool tst_ManualRoad::asRoot()
{
    // Sets the login state directly instead of going through the login window. The server has to
    // run before users are added, and the globals must match the stored user: name root, type 1.
    // Callers do this before they make the main window. On false, m_fx.error() has the reason.
    std::vector<__tagZkUserInfo> users { makeUser("root", 1) };
    if (!m_fx.startServer() || !m_fx.addUsers(users))
        return false;
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    return true;
}

void tst_ManualRoad::entryPage_nextFollowsTheLatestReport()
{
    auto* page = new CManualAddDevice(m_window);
    // The spy is attached before anything is typed, so last() is the newest report. The first
    // argument of stateChange is what the wizard's Next goes by.
    QSignalSpy state(page, &CManualAddDevice::stateChange);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(page->addressTable()->rowCount(), 1);
    QCOMPARE(page->p2pTable()->rowCount(), 1);
    fillAddress(page->addressTable(), 0, QStringLiteral("127.0.40.1"), QStringLiteral("admin123"));
    // The peer-to-peer table has only its empty row at this point, and that does not count against
    // a complete address row.
    QCOMPARE(state.last().at(0).toBool(), true);
    // An incomplete serial row reports false, although the address row is complete.
    CP2PTableModel* serial = page->p2pTable()->row(0);
    serial->serialEdit()->setFocus(Qt::MouseFocusReason);
    QTest::qWait(0);
    setText(serial, "edtP2PNo", QStringLiteral("P2P1"));
    QCOMPARE(state.last().at(0).toBool(), false);
    // The last report wins; the page does not combine it with the earlier true from the address
    // table.
    QCOMPARE(state.last().at(1).toBool(), false);
}

void tst_ManualRoad::p2pEntry_duplicatesAndChannels()
{
    // The known serial is stored before the table is made, so the table can find it however early
    // it reads the stored devices.
    TestDevice stored = makeDevice("Relay", "relay", 80, 1);
    stored.device.deviceKind = ZK_KIND_P2P_110;
    RecordField::setText(stored.device.serialNumber, QStringLiteral("P2PKNOWN"));
    QVERIFY(m_fx.storeDevice(stored));
    auto* table = new CP2PTable(m_window);
    table->addItem();
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    fillSerial(table, 0, QStringLiteral("P2P1"), QStringLiteral("pw"));
    // Completing row 0 appended row 1, and completing row 1 will append row 2, which is used
    // further down.
    QCOMPARE(table->rowCount(), 2);
    fillSerial(table, 1, QStringLiteral("P2P1"), QStringLiteral("pw"));
    QCOMPARE(table->row(0)->message(), QStringLiteral("  Repeat to add equipment"));
    QCOMPARE(table->row(1)->message(), QStringLiteral("  Repeat to add equipment"));
    // Only row 1 is edited, yet the mark on row 0 must go too: a duplicate mark belongs to the
    // pair and has to be worked out again for each row when one serial changes.
    setText(table->row(1), "edtP2PNo", QStringLiteral("P2P2"));
    QCOMPARE(table->row(0)->message(), QString());
    QCOMPARE(table->row(1)->message(), QString());
    fillSerial(table, 2, QStringLiteral("P2PKNOWN"), QStringLiteral("pw"));
    QCOMPARE(table->row(2)->message(), QStringLiteral("  Device already exists"));
    QVERIFY(!table->isRowValid(2));
    QVERIFY(table->isRowValid(0));

    auto* channels = table->row(0)->findChild<QLineEdit*>(QStringLiteral("edtChnCount"));
    // Type 0 fixes the channel count at 1 and locks the field; type 1 opens it. Going back to type
    // 0 must also undo a typed 8, or a one-channel device would be entered with eight.
    QVERIFY(!channels->isEnabled());
    table->row(0)->typeBox()->setCurrentIndex(1);
    QVERIFY(channels->isEnabled());
    channels->setText(QStringLiteral("8"));
    table->row(0)->typeBox()->setCurrentIndex(0);
    QCOMPARE(channels->text(), QStringLiteral("1"));
    // A peer-to-peer row gives its serial in the same text field that an address row uses for the
    // address, and has no port to give, hence 0.
    const Manual_Device_Info e = table->rowEntry(0);
    QCOMPARE(txt(e.text), QStringLiteral("P2P1"));
    QCOMPARE(e.port, 0);
}

void tst_ManualRoad::checkPage_nothingToCheck_saysSo()
{
    CManualAddDevice entry;
    CManualCheckDevice page;
    // Attached before loadDevices(), because with no row to test the report that keeps Next off
    // comes during that call. The entry page's tables each hold one empty row, and empty rows are
    // not taken over, so the total is 0.
    QSignalSpy state(&page, &CManualCheckDevice::stateChange);
    page.loadDevices(entry.addressTable(), entry.p2pTable());
    QCOMPARE(page.total(), 0);
    QVERIFY(page.findChildren<QLabel*>().at(0)->text().contains(QStringLiteral("Nothing to verify.")));
    QCOMPARE(state.last().at(0).toBool(), false);
}

void tst_ManualRoad::checkPage_p2pRowUnderTestKeepsNextDisabled()
{
    auto* entry = new CManualAddDevice(m_window);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    fillAddress(entry->addressTable(), 0, QStringLiteral("127.0.40.1"), QStringLiteral("admin123"));
    entry->addressTable()->row(0)->driverBox()->setCurrentIndex(1);
    fillSerial(entry->p2pTable(), 0, QStringLiteral("P2P1"), QStringLiteral("admin123"));

    // Both tests are held in their connect; the address test is let through
    // first, and Next stays off while the peer-to-peer test still runs.
    ZkSimReset();
    // The gate has to be closed before loadDevices() starts the tests; a test that connected
    // earlier would pass without being held.
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    CManualCheckDevice page;
    QSignalSpy state(&page, &CManualCheckDevice::stateChange);
    page.loadDevices(entry->addressTable(), entry->p2pTable());
    QCOMPARE(page.total(), 2);
    // Waits up to five seconds until both threads stand at the gate. Releasing the address test
    // before then could miss a thread that had not arrived yet.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 2, 5000), 0);
    QCOMPARE(ZkSimReleaseGateFor(ZK_SIM_GATE_CONNECT, "127.0.40.1"), 0);
    CManualCheckModel* addressRow = page.addressTable()->checkRow(0);
    CP2PCheckModel* p2pRow = page.p2pTable()->row(0);
    QTRY_VERIFY_WITH_TIMEOUT(addressRow->finished(), 10000);
    // Gives late signals time to arrive, so that a wrong report of Next being on would be seen by
    // the check below.
    QTest::qWait(50);
    QVERIFY(!p2pRow->finished());
    QVERIFY(addressRow->passed());
    QVERIFY(!state.isEmpty());
    QCOMPARE(state.last().at(0).toBool(), false);
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    // With the gate open the second test can finish as well, and only then may the last report
    // turn true.
    QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty() && state.last().at(0).toBool(), 10000);
}

void tst_ManualRoad::checkPage_countAndNext()
{
    CManualDeviceTable entry({ "", "", "", "", "", "", "" });
    CP2PTable p2p;
    CManualCheckDevice page;
    QSignalSpy state(&page, &CManualCheckDevice::stateChange);
    // Through the entry rows, as a user types them.
    auto* window = new QWidget(m_window);
    Q_UNUSED(window)
    entry.addItem();
    entry.addItem();
    entry.addItem();
    // Only the first row has the right password. The two recorder rows must fail, which leaves one
    // device of three in the final count.
    const QStringList passwords { "admin123", "wrong", "nope" };
    const QStringList addresses { "127.0.40.1", "127.0.40.2", "127.0.40.2" };
    const QStringList ports { "80", "37777", "37777" };
    for (int i = 0; i < 3; ++i) {
        CManualTableModel* row = entry.row(i);
        setText(row, "edtHeadIP", addresses.at(i));
        setText(row, "edtHeadPort", ports.at(i));
        setText(row, "edtHeadUser", QStringLiteral("admin"));
        setText(row, "edtHeadPass", passwords.at(i));
    }
    // The last two name one device: only rows without a mark are tested.
    QVERIFY(entry.row(1)->isDuplicate());
    // Editing row 2 has to clear the mark on row 1 as well. With both marks gone, all three rows
    // go to the check page; had they stayed, the total would be smaller than 3.
    setText(entry.row(2), "edtHeadPort", QStringLiteral("80"));    // another port: a third device
    QVERIFY(!entry.row(1)->isDuplicate());
    page.loadDevices(&entry, &p2p);
    QCOMPARE(page.total(), 3);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lbSelected"))->text(),
             QStringLiteral("0 of 3 device(s) will be added to your system."));
    // Next comes on when no test is running any more and a checked device has passed, so the label
    // read afterwards shows the final count.
    QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty() && state.last().at(0).toBool(), 15000);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lbSelected"))->text(),
             QStringLiteral("1 of 3 device(s) will be added to your system."));
}

// The system holds 256 channels, and the page warns only when the sum goes past that. The rows lie
// on both sides of the edge.
void tst_ManualRoad::checkPage_channelLimit_data()
{
    QTest::addColumn<int>("storedChannels");
    QTest::addColumn<bool>("withP2P");              // the peer-to-peer camera P2P1 (one channel) too
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<bool>("warned");
    // 255 stored, one for the address camera and one for P2P1 make 257. Either camera alone would
    // make 256 and still fit, so this row fails if one of the two tables is left out of the sum.
    QTest::newRow("two cameras pass the limit") << 255 << true << "127.0.40.1" << "80" << 0 << "1" << true;
    // One row, but its four channels pass the limit where one would not.
    QTest::newRow("a recorder's channels pass it") << 253 << false << "127.0.40.2" << "37777" << 4 << "4" << true;
    // 252 and 4 make exactly 256, which is allowed; a comparison that warns at the limit instead
    // of past it fails here. The row above has 253 and 4, so 257.
    QTest::newRow("a recorder's channels reach it") << 252 << false << "127.0.40.2" << "37777" << 4 << "4" << false;
}

void tst_ManualRoad::checkPage_channelLimit()
{
    QFETCH(int, storedChannels);
    QFETCH(bool, withP2P);
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(int, driver);
    QFETCH(QString, channels);
    QFETCH(bool, warned);
    TestDevice big = makeDevice("Big", "127.0.0.70", 80, storedChannels);
    QVERIFY(m_fx.storeDevice(big));
    CManualDeviceTable entry({ "", "", "", "", "", "", "" });
    CP2PTable p2p;
    entry.addItem();
    setText(entry.row(0), "edtHeadIP", address);
    setText(entry.row(0), "edtHeadPort", port);
    setText(entry.row(0), "edtHeadUser", QStringLiteral("admin"));
    setText(entry.row(0), "edtHeadPass", QStringLiteral("admin123"));
    entry.row(0)->driverBox()->setCurrentIndex(driver);
    setText(entry.row(0), "edtChnCount", channels);
    p2p.addItem();
    // Without the peer-to-peer camera its row stays empty, and an empty row is not loaded and adds
    // no channel to the sum.
    if (withP2P) {
        setText(p2p.row(0), "edtP2PNo", QStringLiteral("P2P1"));
        setText(p2p.row(0), "edtHeadUser", QStringLiteral("admin"));
        setText(p2p.row(0), "edtHeadPass", QStringLiteral("admin123"));
    }
    CManualCheckDevice page;
    QSignalSpy state(&page, &CManualCheckDevice::stateChange);
    page.loadDevices(&entry, &p2p);
    QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty() && state.last().at(0).toBool(), 15000);
    // The limit is worked out from the check rows' entries, so the typed count must have come
    // through the connection test unchanged.
    QCOMPARE(page.addressTable()->checkRowEntry(0).channelCount, channels.toInt());
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // Within the limit the call returns true without asking.
    if (!warned) {
        QVERIFY(page.checkChannelLimit());
        QCOMPARE(answerer.seen().size(), 0);
        return;
    }
    // The warning box is modal and blocks checkChannelLimit(), so each answer has to be set before
    // the call it is for. Cancel makes the call return false, which keeps the user on the page;
    // Add makes it return true.
    answerer.answer(QStringLiteral("Cancel"));
    QVERIFY(!page.checkChannelLimit());
    answerer.answer(QStringLiteral("Add"));
    QVERIFY(page.checkChannelLimit());
    QCOMPARE(answerer.seen().size(), 2);
    QVERIFY(answerer.seen().at(0).text.startsWith(QStringLiteral("The chosen devices would bring your system to")));
}

void tst_ManualRoad::endToEnd_fromMainWindow()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("root", 1) };
    QVERIFY(m_fx.addUsers(users));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));

    QStringList steps;
    QString problem;
    QTimer driver;
    // The wizard runs its own modal loop inside add->trigger(), so the test code below that call
    // cannot act while it is open. The timer still fires in that loop and does one page's work per
    // tick.
    connect(&driver, &QTimer::timeout, this, [&] {
        // Before the wizard opens, and while another dialog lies over it, there is nothing to do;
        // the next tick tries again.
        auto* wizard = qobject_cast<CAddHardware*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        QWidget* page = wizard->findChild<QStackedWidget*>()->currentWidget();
        QPushButton* next = wizard->findChild<QPushButton*>(QStringLiteral("btnNext"));
        if (qobject_cast<CAddType*>(page) && !steps.contains("type")) {
            steps << "type";
            QTest::mouseClick(wizard->findChild<QLabel*>(QStringLiteral("lbManual")), Qt::LeftButton);
        } else if (auto* entry = qobject_cast<CManualAddDevice*>(page)) {
            if (steps.contains("entry"))
                return;
            steps << "entry";
            QApplication::setActiveWindow(wizard);
            // Row 0 keeps the driver, port and channel count it starts with. Filling it brings up
            // row 1, which then gets the recorder's port and four channels.
            fillAddress(entry->addressTable(), 0, QStringLiteral("127.0.40.1"), QStringLiteral("admin123"));
            fillAddress(entry->addressTable(), 1, QStringLiteral("127.0.40.2"), QStringLiteral("admin123"));
            setText(entry->addressTable()->row(1), "edtHeadPort", QStringLiteral("37777"));
            setText(entry->addressTable()->row(1), "edtChnCount", QStringLiteral("4"));
            fillSerial(entry->p2pTable(), 0, QStringLiteral("P2P1"), QStringLiteral("admin123"));
            if (problem.isEmpty())
                problem = ScreenGrab::save(wizard, QStringLiteral("add-hardware-manual-entry.png"));
            if (!next->isEnabled())
                problem = QStringLiteral("Next stayed disabled on the entry page");
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (qobject_cast<CManualCheckDevice*>(page)) {
            // Next is disabled while the connection tests run, so ticks pass without effect until
            // all three are finished.
            if (!steps.contains("check") && next->isEnabled()) {
                steps << "check";
                if (problem.isEmpty())
                    problem = ScreenGrab::save(wizard, QStringLiteral("add-hardware-manual-check.png"));
                QTest::mouseClick(next, Qt::LeftButton);
            }
        } else if (qobject_cast<CAddComplete*>(page) && !steps.contains("done")) {
            // The last page closes with the button named btnCancel once it reads "OK". Until then
            // the tick leaves it alone, as a click could mean cancelling.
            QPushButton* ok = wizard->findChild<QPushButton*>(QStringLiteral("btnCancel"));
            if (ok->isVisible() && ok->text() == QLatin1String("OK")) {
                steps << "done";
                QTest::mouseClick(ok, Qt::LeftButton);
            }
        }
    });
    driver.start(20);
    QAction* add = nullptr;
    // The action is found by its English text, so this test depends on the program running
    // untranslated.
    for (QAction* action : window.findChild<QMenuBar*>()->findChildren<QAction*>())
        if (action->text() == QLatin1String("Add Hardware..."))
            add = action;
    QVERIFY(add);
    // Returns only when the wizard has closed, which is why the steps can be compared right after
    // it.
    add->trigger();
    driver.stop();
    QCOMPARE(steps, QStringList({ "type", "entry", "check", "done" }));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Peer-to-peer first, then the typed addresses in row order.
    const auto journal = m_fx.journal();
    // The first journal entry carries all three devices together: they are sent in one request,
    // not one request each.
    QCOMPARE(journal.size(), 2);
    const QList<QByteArray> devices = journal.at(0).recordsOfType("device");
    QCOMPARE(devices.size(), 3);
    const auto p2p = recordFrom<__tagZkDeviceParam>(devices.at(0));
    QCOMPARE(txt(p2p.name), QStringLiteral("P2P1"));
    QCOMPARE(txt(p2p.serialNumber), QStringLiteral("P2P1"));
    QCOMPARE(p2p.deviceKind, 108);
    // No port is typed for a peer-to-peer device. It is stored with port 80 and HTTP port 0, not
    // with the ports the simulator lists for it.
    QCOMPARE(p2p.port, 80);
    QCOMPARE(p2p.httpPort, 0);
    const auto onvif = recordFrom<__tagZkDeviceParam>(devices.at(1));
    QCOMPARE(txt(onvif.name), QStringLiteral("127.0.40.1"));
    QCOMPARE(txt(onvif.address), QStringLiteral("127.0.40.1"));
    QCOMPARE(onvif.protocol, 14);
    QCOMPARE(onvif.deviceKind, 201);
    // The port is the row's own, although the device also has port 37777; serial number, kind and
    // RTSP port come from the connection test.
    QCOMPARE(onvif.port, 80);
    QCOMPARE(onvif.httpPort, 80);
    QCOMPARE(onvif.rtspPort, 5554);                        // from the device itself
    QCOMPARE(txt(onvif.serialNumber), QStringLiteral("SN-ONVIF"));
    const auto nvr = recordFrom<__tagZkDeviceParam>(devices.at(2));
    QCOMPARE(nvr.deviceKind, 102);
    QCOMPARE(nvr.channelCount, 4);
    QCOMPARE(m_fx.rows("devices").size(), 3);
    // One channel each for P2P1 and the camera and four for the recorder make six.
    QCOMPARE(m_fx.count("channels"), 6);
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/P2P1")));
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/127.0.40.1")));
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/127.0.40.2/Camera 3")));
}

void tst_ManualRoad::checkPage_changedRowPassesTheDuplicateChecks()
{
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    TestDevice stored = makeDevice("127.0.40.1", "127.0.40.1", 80, 1);
    QVERIFY(m_fx.storeDevice(stored));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Rows 0 and 2 start on a port where nothing answers; on the check page
    // their ports are corrected, as a user mends a typing error: row 0 to the
    // stored device's port, row 2 to the port of row 1's device.
    const QList<TypedRow> rows { { "127.0.40.1", "8081", 1 }, { "127.0.40.2", "37777", 4, "admin123", "4" },
                                 { "127.0.40.2", "8082", 4, "admin123", "4" } };
    // Only rows 0 and 2 are corrected, so the middle entry is never read; it keeps the list in
    // step with the row numbers.
    const QStringList corrected { "80", "", "37777" };
    QStringList steps;
    QStringList statuses;
    bool nextAfterRetries = false;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        CManualCheckDevice* check = manualRoadStep(wizard, &steps, rows);
        if (!check || steps.contains("check"))
            return;
        CManualDeviceTable* table = check->addressTable();
        // The callback can come before the page has taken over its rows, and checkRow() must not
        // be asked for one that is not there yet.
        if (table->checkRowCount() != 3)
            return;
        for (int i = 0; i < 3; ++i)
            if (!table->checkRow(i)->finished())
                return;
        // All rows are finished twice on this road: first with the typing errors, then after the
        // retries. This step tells the two apart.
        if (!steps.contains("retried")) {
            steps << "retried";
            for (int i : { 0, 2 }) {
                CManualCheckModel* row = table->checkRow(i);
                row->portEdit()->clear();
                QTest::keyClicks(row->portEdit(), corrected.at(i));
                // The entry page compared the old ports, so only a check made after the retry can
                // find these repeats. The click has to make finished() false at once, or the next
                // call of this callback would read the first results as if they were the new ones.
                QTest::mouseClick(row->tryAgainButton(), Qt::LeftButton);
            }
            return;
        }
        steps << "check";
        for (int i = 0; i < 3; ++i)
            statuses << table->checkRow(i)->statusText();
        // The two marked rows do not hold Next back, because row 1 passed and can be added.
        nextAfterRetries = WizardRunner::button(wizard, "btnNext")->isEnabled();
        QTest::mouseClick(WizardRunner::button(wizard, "btnNext"), Qt::LeftButton);
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry", "retried", "check", "done" }));
    // Row 0 became the stored device at port 80 and row 2 became row 1's device at port 37777. Row
    // 1 was there first and stays unmarked, so it is the one that is added.
    QCOMPARE(statuses, QStringList({ "  Device already exists", QString(), "  Repeat to add equipment" }));
    QVERIFY(nextAfterRetries);
    // The stored device and the one new device, each once.
    QCOMPARE(m_fx.count("devices"), 2);
    QCOMPARE(m_fx.count("devices", QStringLiteral("address = '127.0.40.1'")), 1);
    QCOMPARE(m_fx.count("devices", QStringLiteral("address = '127.0.40.2'")), 1);
}

void tst_ManualRoad::checkPage_sameDeviceOnAnotherPortNotStoredTwice()
{
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    // The recorder as a scan stored it: on its HTTP port, named after its address.
    TestDevice recorder = makeDevice("127.0.40.2", "127.0.40.2", 80, 4);
    // The serial number is the only link between this stored recorder at port 80 and the row typed
    // with port 37777; address and port together do not match.
    RecordField::setText(recorder.device.serialNumber, QStringLiteral("SN-NVR"));
    QVERIFY(m_fx.storeDevice(recorder));
    // Another device had 127.0.40.1 once, and its name.
    TestDevice former = makeDevice("127.0.40.1", "127.0.40.1", 8000, 1, 5);
    // Same address and name as the new camera but another serial number, so the camera must count
    // as a new device and cannot take the plain address as its name.
    RecordField::setText(former.device.serialNumber, QStringLiteral("SN-FORMER"));
    QVERIFY(m_fx.storeDevice(former));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The recorder by its SDK port; the camera now at 127.0.40.1 by both of its ports.
    const QList<TypedRow> rows { { "127.0.40.2", "37777", 4 }, { "127.0.40.1", "37777", 1 },
                                 { "127.0.40.1", "80", 1 } };
    QStringList steps;
    QStringList statuses;
    QString grabProblem;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        CManualCheckDevice* check = manualRoadStep(wizard, &steps, rows);
        // Next is enabled only when all three tests have ended, so the statuses read below are
        // final.
        if (!check || steps.contains("check") || !WizardRunner::button(wizard, "btnNext")->isEnabled())
            return;
        steps << "check";
        for (int i = 0; i < check->addressTable()->checkRowCount(); ++i)
            statuses << check->addressTable()->checkRow(i)->statusText();
        grabProblem = ScreenGrab::save(wizard, QStringLiteral("add-hardware-manual-check-repeats.png"));
        QTest::mouseClick(WizardRunner::button(wizard, "btnNext"), Qt::LeftButton);
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry", "check", "done" }));
    QVERIFY2(grabProblem.isEmpty(), qPrintable(grabProblem));
    QCOMPARE(statuses.size(), 3);
    QCOMPARE(statuses.at(0), QStringLiteral("  Device already exists"));
    // Whichever of the camera's two rows answered second is the repeat.
    QStringList camera = statuses.mid(1);
    // The camera's two rows are tested at the same time and either may answer first. Sorting puts
    // the empty status in front and makes the comparison independent of that order.
    camera.sort();
    QCOMPARE(camera, QStringList({ QString(), "  Repeat to add equipment" }));
    // The row without a mark is the one that was added, and its port is needed for the expected
    // name.
    const int addedRow = statuses.at(1).isEmpty() ? 1 : 2;

    QCOMPARE(m_fx.count("devices"), 3);
    QCOMPARE(m_fx.count("devices", QStringLiteral("address = '127.0.40.2'")), 1);
    // Never under another device's name.
    const QString name = QStringLiteral("127.0.40.1:%1").arg(rows.at(addedRow).port);
    QCOMPARE(m_fx.count("devices", QStringLiteral("name = '%1'").arg(name)), 1);
    QCOMPARE(m_fx.database()->scalar(QStringLiteral("SELECT COUNT(DISTINCT name) FROM devices")).toInt(), 3);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    QVERIFY(TreeProbe::item(TreeProbe::tree(window), QStringLiteral("Hardware Devices/") + name));
}

void tst_ManualRoad::p2pCheck_typedPasswordOutlivesBackAndNext_data()
{
    QTest::addColumn<QString>("corrected");     // typed on the first check page, then "Try again"
    QTest::addColumn<QString>("entryUser");     // typed on the entry page after Back; empty: left
    QTest::addColumn<QString>("entryPassword"); // likewise
    QTest::addColumn<QString>("rowPassword");   // what the second check page's row starts with
    QTest::addColumn<bool>("dropped");          // the row says the correction was dropped
    // The device's account is admin / admin123; the entry page first has "wrong".
    QTest::newRow("kept") << "admin123" << "" << "" << "admin123" << false;
    // The correction "wrong2" gives way to the password typed later on the entry page. The user
    // must be told, since something typed was lost.
    QTest::newRow("entry page's password changed: dropped")
        << "wrong2" << "" << "admin123" << "admin123" << true;
    // A new user name drops the whole correction, the password with it, so the row goes back to
    // the entry page's "wrong" even though admin123 was typed on the check page.
    QTest::newRow("entry page's user name changed: dropped")
        << "admin123" << "guest" << "" << "wrong" << true;
    // The entry page's password was changed, but to the very value of the correction. Nothing
    // typed is lost, so no note may appear.
    QTest::newRow("entry page changed to the same password") << "admin123" << "" << "admin123" << "admin123" << false;
}

// A password corrected on the check page is the row's when the user goes
// back to the entry page and on again; the device is stored with it.
void tst_ManualRoad::p2pCheck_typedPasswordOutlivesBackAndNext()
{
    QFETCH(QString, corrected);
    QFETCH(QString, entryUser);
    QFETCH(QString, entryPassword);
    QFETCH(QString, rowPassword);
    QFETCH(bool, dropped);
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Looked for with contains() further down, since a failed row can carry its connection error
    // in the same status text.
    const QString note = QCoreApplication::translate(
        "CManualCheckDevice",
        "The user name and password typed here before were dropped: they were changed on the previous page.");
    QStringList steps;
    QString secondPassword;
    QString secondStatus;
    int secondState = 0;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        QWidget* page = WizardRunner::currentPage(wizard);
        // The last step alone decides what a page does, as the entry and check pages are both
        // visited twice. "type" is always the first step, so last() has something to return on the
        // later pages.
        if (qobject_cast<CAddType*>(page) && steps.isEmpty()) {
            steps << "type";
            QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lbManual")), Qt::LeftButton);
        } else if (auto* entry = qobject_cast<CManualAddDevice*>(page)) {
            QApplication::setActiveWindow(wizard);
            if (steps.last() == QLatin1String("type")) {
                steps << "entry";
                fillSerial(entry->p2pTable(), 0, QStringLiteral("P2P1"), QStringLiteral("wrong"));
            } else if (steps.last() == QLatin1String("back")) {
                steps << "entry again";
                if (!entryUser.isEmpty())
                    setText(entry->p2pTable()->row(0), "edtHeadUser", entryUser);
                if (!entryPassword.isEmpty())
                    setText(entry->p2pTable()->row(0), "edtHeadPass", entryPassword);
            } else {
                return;
            }
            QTest::mouseClick(WizardRunner::button(wizard, "btnNext"), Qt::LeftButton);
        } else if (auto* check = qobject_cast<CManualCheckDevice*>(page)) {
            CP2PCheckModel* row = check->p2pTable()->row(0);
            // The row may not exist yet, or its test may still be running; both are left to a
            // later call.
            if (!row || !row->finished())
                return;
            auto* password = row->findChild<QLineEdit*>(QStringLiteral("edtHeadPass"));
            if (steps.last() == QLatin1String("entry")) {
                // The first test uses "wrong" and has to fail. If it ended in any other state the
                // road would stand still here and never record "corrected".
                if (row->state() != CConnetThread::Failed)
                    return;
                steps << "corrected";
                password->clear();
                QTest::keyClicks(password, corrected);
                QTest::mouseClick(row->tryAgainButton(), Qt::LeftButton);
            } else if (steps.last() == QLatin1String("corrected")) {
                // Reached when the retry has finished, whether it passed or not: with "wrong2" it
                // fails again, and going back must work all the same.
                steps << "back";
                QTest::mouseClick(WizardRunner::button(wizard, "btnPrevious"), Qt::LeftButton);
            } else if (steps.last() == QLatin1String("entry again")) {
                steps << "check again";
                // Read after the second test has ended, so the state belongs to the password shown
                // in the row.
                secondPassword = password->text();
                secondStatus = row->statusText();
                secondState = row->state();
                QPushButton* next = WizardRunner::button(wizard, "btnNext");
                // Where the second test fails, Next stays off, and Cancel is the way to close the
                // wizard so that the run comes to an end.
                QTest::mouseClick(next->isEnabled() ? next : WizardRunner::button(wizard, "btnCancel"),
                                  Qt::LeftButton);
            }
        } else if (qobject_cast<CAddComplete*>(page) && !steps.contains("done") && WizardRunner::pressOk(wizard)) {
            steps << "done";
        }
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(secondPassword, rowPassword);
    QCOMPARE(secondStatus.contains(note), dropped);
    // The device accepts only admin with admin123, so the row connects if it starts with that
    // password and the user name was not changed to guest.
    const bool connects = rowPassword == QLatin1String("admin123") && entryUser.isEmpty();
    QCOMPARE(secondState, connects ? int(CConnetThread::Connected) : int(CConnetThread::Failed));
    // In the failing case the wizard was cancelled. Nothing may have been stored, and there is no
    // "done" step to compare.
    if (!connects) {
        QCOMPARE(m_fx.count("devices"), 0);
        return;
    }
    QCOMPARE(steps, QStringList({ "type", "entry", "corrected", "back", "entry again", "check again", "done" }));
    const QList<QByteArray> stored = m_fx.rows("devices");
    QCOMPARE(stored.size(), 1);
    const auto device = recordFrom<__tagZkDeviceParam>(stored.at(0));
    QCOMPARE(txt(device.serialNumber), QStringLiteral("P2P1"));
    QCOMPARE(txt(device.userName), QStringLiteral("admin"));
    QCOMPARE(txt(device.password), QStringLiteral("admin123"));
}

void tst_ManualRoad::languages()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : LayoutRun::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ManualRoad::resultPage_saysWhatHappened_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("outcome");
    // Each outcome runs in every language, because the page has different sentences for each and
    // all of them must be translated.
    for (const QString& language : LayoutRun::languages()) {
        for (const char* outcome : { "database refuses", "nothing fits", "stored under another name" })
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + QLatin1String(outcome))) << language << outcome;
    }
}

// The page that ends the road says what was done, not a success that was not.
void tst_ManualRoad::resultPage_saysWhatHappened()
{
    QFETCH(QString, language);
    QFETCH(QString, outcome);
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    // The language is in place before the main window is made, so the window builds its texts in
    // it. The expected texts below are translated through the same language.
    LanguageGuard texts(language, LayoutRun::programTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The wizard is a modal window itself, and the answerer would otherwise treat it as an
    // unexpected box and close it.
    answerer.ignore(QStringLiteral("CAddHardware"));
    if (outcome == QLatin1String("database refuses")) {
        // Reading still works and only inserting devices is refused, so the road runs normally up
        // to the last page, where an error box has to be answered first.
        QVERIFY(m_fx.refuse("devices", "INSERT"));
        answerer.answer(devicesText("OK"));
    } else if (outcome == QLatin1String("nothing fits")) {
        // All 256 channels are in use, so even the one-channel camera would make 257. Choosing Add
        // in the warning goes on with the devices that fit, and here there are none.
        TestDevice big = makeDevice("Big", "127.0.0.70", 80, 256);
        QVERIFY(m_fx.storeDevice(big));
        answerer.answer(QCoreApplication::translate("ChannelLimit", "Add"));
    } else {
        // Two stored devices hold the new camera's name and its name with its port.
        TestDevice before = makeDevice("127.0.40.1", "127.0.0.71", 80, 1);
        QVERIFY(m_fx.storeDevice(before));
        TestDevice withPort = makeDevice("127.0.40.1:80", "127.0.0.72", 80, 1, 2);
        QVERIFY(m_fx.storeDevice(withPort));
    }
    // Counted after the outcome's own devices were stored, so the later comparison shows only what
    // the wizard added.
    const int storedBefore = m_fx.count("devices");
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList steps;
    ResultPage shown;
    QStringList layoutFaults;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        // The page is read here first, because manualRoadStep() further down in the same call
        // presses OK and closes it. While the closing button is hidden the result is not final and
        // reading waits.
        if (qobject_cast<CAddComplete*>(WizardRunner::currentPage(wizard))) {
            if (steps.contains("done") || !WizardRunner::button(wizard, "btnCancel")->isVisible())
                return;
            shown = resultOf(qobject_cast<CAddComplete*>(WizardRunner::currentPage(wizard)));
            layoutFaults << layoutFaultsOf(wizard, QStringLiteral("lbLeftOut"));
            if (language == QLatin1String("de_DE"))
                ScreenGrab::save(wizard, QStringLiteral("add-hardware-manual-result-%1.png")
                                             .arg(QString(outcome).replace(QLatin1Char(' '), QLatin1Char('-'))));
        }
        CManualCheckDevice* check = manualRoadStep(wizard, &steps, { { "127.0.40.1", "80", 1 } });
        if (check && !steps.contains("check") && WizardRunner::button(wizard, "btnNext")->isEnabled()) {
            steps << "check";
            QTest::mouseClick(WizardRunner::button(wizard, "btnNext"), Qt::LeftButton);
        }
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry", "check", "done" }));
    QVERIFY2(layoutFaults.isEmpty(), qPrintable(layoutFaults.join(QLatin1Char('\n'))));
    // Keeps only the words before the first place marker, in English "You have now successfully
    // added ", so the check does not depend on the numbers filled in.
    const QString success = devicesText("You have now successfully added %1 %2 to your system. "
                                        "Maximum %3 channels can be added.")
                                .section(QLatin1Char('%'), 0, 0);
    if (outcome == QLatin1String("database refuses")) {
        QVERIFY2(shown.title.contains(devicesText("Your devices could not be added")), qPrintable(shown.title));
        QCOMPARE(shown.text, devicesText("Nothing was added: the configuration database did not take the devices. "
                                         "Your system is as it was."));
        QCOMPARE(m_fx.count("devices"), storedBefore);
    } else if (outcome == QLatin1String("nothing fits")) {
        QVERIFY2(shown.title.contains(devicesText("No devices were added")), qPrintable(shown.title));
        QCOMPARE(shown.text, devicesText("No device and no channel were added to your system."));
        // The count picks the plural form, and the name of each device left out follows on a line
        // of its own.
        QCOMPARE(shown.notes, devicesText("%n device(s) not added, as their channels would pass the channel limit:",
                                          1)
                                  + QStringLiteral("\n127.0.40.1"));
        QCOMPARE(m_fx.count("devices"), storedBefore);
    } else {
        QVERIFY2(shown.text.startsWith(success), qPrintable(shown.text));
        // The name it is stored under, beside the name it was given.
        QCOMPARE(shown.notes, devicesText("%n device(s) added under another name, as theirs was taken:", 1)
                                  + QLatin1Char('\n')
                                  + devicesText("%1 as %2").arg(QStringLiteral("127.0.40.1"),
                                                                 QStringLiteral("127.0.40.1 (2)")));
        QCOMPARE(m_fx.count("devices", QStringLiteral("name = '127.0.40.1 (2)'")), 1);
    }
    // In the two outcomes where nothing was stored, the success sentence must not appear at all,
    // not even beside the true message.
    if (outcome != QLatin1String("stored under another name"))
        QVERIFY2(!shown.text.contains(success), qPrintable(shown.text));
    // Told in the language the program runs in.
    if (language != QLatin1String("en_US")) {
        // A sentence without a translation falls back to its English source, and " added" occurs
        // in those sources. Finding it in another language means that a text was left
        // untranslated.
        QVERIFY2(!shown.text.contains(QLatin1String(" added")), qPrintable(shown.text));
        QVERIFY2(!shown.notes.contains(QLatin1String(" added")), qPrintable(shown.notes));
    }
}

// Unchecking a device that passed takes it out of the count, and with no
// device left to add Next is off; checking it again brings both back.
void tst_ManualRoad::checkPage_countAndNextFollowTheBoxes()
{
    QFETCH(QString, language);
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    LanguageGuard texts(language, LayoutRun::programTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The total goes in as %n, since it decides the plural form, and is 2 because the failed row
    // counts too; the checked number is put in for %1 afterwards.
    auto counted = [](int checked) {
        return QCoreApplication::translate("CManualCheckDevice", "%1 of %n device(s) will be added to your system.",
                                           nullptr, 2)
            .arg(checked);
    };
    // The recorder gets a wrong password and fails, so the camera's box alone decides whether the
    // count is 1 or 0.
    const QList<TypedRow> rows { { "127.0.40.1", "80", 1 }, { "127.0.40.2", "37777", 4, "wrong" } };
    QStringList steps;
    QStringList seen;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        CManualCheckDevice* check = manualRoadStep(wizard, &steps, rows);
        QPushButton* next = WizardRunner::button(wizard, "btnNext");
        if (!check || steps.contains("check") || !next->isEnabled())
            return;
        steps << "check";
        auto* count = check->findChild<QLabel*>(QStringLiteral("lbSelected"));
        QCheckBox* box = check->addressTable()->checkRow(0)->selectBox();
        // Read straight after each click with no wait in between: label and button have to be up
        // to date when the click returns.
        auto note = [&] {
            seen << QStringLiteral("%1 | Next %2").arg(count->text(), next->isEnabled() ? "on" : "off");
        };
        note();
        clickBox(box);
        note();
        clickBox(box);
        note();
        QTest::mouseClick(next, Qt::LeftButton);
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry", "check", "done" }));
    QCOMPARE(seen, QStringList({ counted(1) + " | Next on", counted(0) + " | Next off", counted(1) + " | Next on" }));
    QCOMPARE(m_fx.count("devices"), 1);
}

// A recorder typed with fewer channels than it has is added with the typed
// count, and its row says so before Next.
void tst_ManualRoad::checkPage_rowTellsTheReportedChannelCount()
{
    QFETCH(QString, language);
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    LanguageGuard texts(language, LayoutRun::programTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The recorder has four channels; the camera has its one.
    const QList<TypedRow> rows { { "127.0.40.2", "37777", 4, "admin123", "1" }, { "127.0.40.1", "80", 1 } };
    QStringList steps;
    QStringList statuses;
    QStringList layoutFaults;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        CManualCheckDevice* check = manualRoadStep(wizard, &steps, rows);
        QPushButton* next = WizardRunner::button(wizard, "btnNext");
        if (!check || steps.contains("check") || !next->isEnabled())
            return;
        steps << "check";
        // Lets the row take its final height for the long status text before the layout is checked
        // and the picture is taken.
        QTest::qWait(50);
        for (int i = 0; i < check->addressTable()->checkRowCount(); ++i)
            statuses << check->addressTable()->checkRow(i)->statusText();
        layoutFaults << layoutFaultsOf(wizard, QStringLiteral("HeadStatus"));
        if (language == QLatin1String("de_DE"))
            ScreenGrab::save(wizard, QStringLiteral("add-hardware-manual-check-channels-de.png"));
        QTest::mouseClick(next, Qt::LeftButton);
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry", "check", "done" }));
    // Two plural forms in one sentence: the outer %n is the 4 channels reported, and %1 is itself
    // a translated "1 channel(s)" for the typed count.
    const QString told =
        QCoreApplication::translate("CConnetThread",
                                    "The device reports %n channel(s); it will be added with %1, as typed. "
                                    "To change that, go back.",
                                    nullptr, 4)
            .arg(QCoreApplication::translate("CConnetThread", "%n channel(s)", nullptr, 1));
    QCOMPARE(statuses, QStringList({ told, QString() }));
    QVERIFY2(layoutFaults.isEmpty(), qPrintable(layoutFaults.join(QLatin1Char('\n'))));
    const QList<QByteArray> recorder = m_fx.rows("devices", QStringLiteral("address = '127.0.40.2'"));
    QCOMPARE(recorder.size(), 1);
    const auto device = recordFrom<__tagZkDeviceParam>(recorder.at(0));
    QCOMPARE(device.channelCount, 1);
    // The typed count governs the stored channels as well as the device record: one channel row,
    // although the recorder has four.
    QCOMPARE(m_fx.count("channels", QStringLiteral("device_guid = '%1'").arg(txt(device.deviceGuid))), 1);
}

void tst_ManualRoad::checkPage_failureText()
{
    QFETCH(QString, language);
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    LanguageGuard texts(language, LayoutRun::programTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList steps;
    QString status;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        // The address and port are right and only the password is wrong, so the failure comes from
        // the login.
        CManualCheckDevice* check = manualRoadStep(wizard, &steps, { { "127.0.40.1", "80", 1, "wrong" } });
        if (!check || steps.contains("check") || !check->addressTable()->checkRow(0)->finished())
            return;
        steps << "check";
        status = check->addressTable()->checkRow(0)->statusText();
        // Ends the run without adding anything, so no "done" step follows.
        wizard->close();
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry", "check" }));
    const char* source = "Unable to connect. Check user name and password before you try again";
    QCOMPARE(status, QCoreApplication::translate("CManualCheckModel", source));
    // Guards against a missing translation, in which case both sides of the comparison above would
    // be the same English text.
    if (language != QLatin1String("en_US"))
        QVERIFY(status != QLatin1String(source));
}

// Past the channel limit the box tells how adding goes on: whole devices,
// those that do not fit left out.
void tst_ManualRoad::checkPage_channelLimitBoxTellsTheWholeDeviceRule()
{
    QFETCH(QString, language);
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    // 253 stored and the recorder's 4 make 257, one past the limit. Three of its channels would
    // still fit, which is the case the box has to explain.
    TestDevice big = makeDevice("Big", "127.0.0.70", 80, 253);
    QVERIFY(m_fx.storeDevice(big));
    LanguageGuard texts(language, LayoutRun::programTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddHardware"));
    // Set before the wizard runs, because the box opens inside the click on Next and blocks it.
    answerer.answer(QCoreApplication::translate("ChannelLimit", "Cancel"));
    QStringList steps;
    bool stayed = false;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        CManualCheckDevice* check =
            manualRoadStep(wizard, &steps, { { "127.0.40.2", "37777", 4, "admin123", "4" } });
        QPushButton* next = WizardRunner::button(wizard, "btnNext");
        if (!check || steps.contains("check") || !next->isEnabled())
            return;
        steps << "check";
        QTest::mouseClick(next, Qt::LeftButton);
        // The click returns only after the box has been answered, so this shows where Cancel left
        // the user: still on the check page.
        stayed = WizardRunner::currentPage(wizard) == check;
        wizard->close();
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry", "check" }));
    QVERIFY(stayed);
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen box = answerer.seen().at(0);
    QCOMPARE(box.answer, QCoreApplication::translate("ChannelLimit", "Cancel"));
    const QString rule = QCoreApplication::translate(
        "ChannelLimit",
        "The chosen devices would bring your system to %1 channels, more than the %2 it can hold.\n"
        "A device is added with all of its channels or not at all: devices whose channels do not fit are left "
        "out. Click Add to add the devices that fit, or Cancel to choose again.");
    QCOMPARE(box.text, rule.arg(257).arg(256));
    QCOMPARE(m_fx.count("devices"), 1);
}

// The peer-to-peer rows follow the same rules as the address rows: a
// connected device the user unchecks is not counted, and one that reports
// other channels than typed says so.
void tst_ManualRoad::p2pCheck_boxCountsAndReportedChannels()
{
    auto* table = new CP2PCheckTable(m_window);
    // Attached before the row is added, so that the count reported when the test ends is not
    // missed.
    QSignalSpy counted(table, &CP2PCheckTable::changeCount);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The record starts zeroed, so the fields not set here, the port among them, have a defined
    // value.
    auto entry = RecordField::zeroed<Manual_Device_Info>();
    RecordField::setText(entry.text, QStringLiteral("P2PNVR"));
    RecordField::setText(entry.userName, QStringLiteral("admin"));
    RecordField::setText(entry.password, QStringLiteral("admin123"));
    entry.driverIndex = 1;    // a recorder, typed with eight channels; the device has four
    entry.channelCount = 8;
    table->addItem(entry);
    CP2PCheckModel* row = table->row(0);
    QTRY_VERIFY_WITH_TIMEOUT(row->finished(), 10000);
    QVERIFY(row->connected());
    QCOMPARE(row->statusText(), QStringLiteral("The device reports 4 channel(s); it will be added with 8 channel(s), "
                                               "as typed. To change that, go back."));
    QCOMPARE(counted.last().at(0).toInt(), 1);
    auto* box = row->findChild<QCheckBox*>(QStringLiteral("MSDevice"));
    clickBox(box);
    QCOMPARE(counted.last().at(0).toInt(), 0);
    QVERIFY(!table->isChecked(0));
    clickBox(box);
    QCOMPARE(counted.last().at(0).toInt(), 1);
    // The reported four channels lead only to the message; the entry that gets stored keeps the
    // typed eight.
    QCOMPARE(table->rowEntry(0).channelCount, 8);
}

void tst_ManualRoad::entryPage_unreadableStoredDevices_data()
{
    QTest::addColumn<bool>("frozenAfterOpening");    // else the database is stopped before the page opens
    QTest::newRow("database frozen while typing") << true;
    QTest::newRow("database stopped when the page opens") << false;
}

// A stored serial keeps its mark while the database does not answer, typing
// never waits for it, and that the stored devices could not be read is said
// once; a serial typed twice is still marked.
void tst_ManualRoad::entryPage_unreadableStoredDevices()
{
    QFETCH(bool, frozenAfterOpening);
    qputenv("ORVEL_RECONNECT_PAUSE_MS", "0");
    QVERIFY2(asRoot(), qPrintable(m_fx.error()));
    TestDevice stored = makeDevice("Stored", "127.0.0.80", 80, 4);
    stored.device.deviceKind = ZK_KIND_P2P_110;
    RecordField::setText(stored.device.serialNumber, QStringLiteral("P2PNVR"));
    QVERIFY(m_fx.storeDevice(stored));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Stopped after the main window is up, so that it is the entry page that first meets the
    // missing database.
    if (!frozenAfterOpening)
        QVERIFY(m_fx.stopDatabase());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddHardware"));
    // Only the stopped database may raise a box. In the frozen case no answer is set, and the
    // check of the seen texts below shows that none appeared.
    if (!frozenAfterOpening)
        answerer.answer(QStringLiteral("OK"));
    QStringList steps;
    QString markBefore, markAfter, twiceMark;
    qint64 slowest = 0;
    bool locked = false;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        QWidget* page = WizardRunner::currentPage(wizard);
        if (qobject_cast<CAddType*>(page) && !steps.contains("type")) {
            steps << "type";
            QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lbManual")), Qt::LeftButton);
            return;
        }
        auto* entry = qobject_cast<CManualAddDevice*>(page);
        if (!entry || steps.contains("entry"))
            return;
        steps << "entry";
        QApplication::setActiveWindow(wizard);
        CP2PTable* table = entry->p2pTable();
        // Filled before the lock is taken, so in the frozen case the serial already has its mark
        // and the test can see whether the mark survives.
        fillSerial(table, 0, QStringLiteral("P2PNVR"), QStringLiteral("admin123"));
        markBefore = table->row(0)->message();
        // A write lock makes reads of these tables from other connections wait instead of failing.
        // A page that asked the database on each key would therefore hang rather than get an
        // error.
        if (frozenAfterOpening)
            locked = m_fx.database()->exec(QStringLiteral("LOCK TABLES devices WRITE, channels WRITE"));
        // Keystroke by keystroke, as typed: each answered at once.
        const auto typeTimed = [&](QWidget* field, const QString& text) {
            // Each key is timed alone and the slowest is kept, so a single key that waits cannot
            // hide in an average.
            for (const QChar c : text) {
                QElapsedTimer clock;
                clock.start();
                QTest::keyClicks(field, QString(c));
                slowest = qMax(slowest, clock.elapsed());
            }
        };
        CP2PTableModel* first = table->row(0);
        typeTimed(first->findChild<QLineEdit*>(QStringLiteral("edtHeadUser")), QStringLiteral("x"));
        first->serialEdit()->setFocus(Qt::MouseFocusReason);
        // The serial becomes P2PNVR9 and then P2PNVR again, so it has to be looked up anew while
        // the tables are locked. An unchanged field could keep its old mark without any lookup.
        typeTimed(first->serialEdit(), QStringLiteral("9"));
        QTest::keyClick(first->serialEdit(), Qt::Key_Backspace);
        markAfter = first->message();
        CP2PTableModel* second = table->row(1);
        second->serialEdit()->setFocus(Qt::MouseFocusReason);
        QTest::qWait(0);
        typeTimed(second->serialEdit(), QStringLiteral("P2PNVR"));
        twiceMark = second->message();
        // Released before the wizard closes, so that nothing done on closing has to wait for the
        // lock.
        if (locked)
            m_fx.database()->exec(QStringLiteral("UNLOCK TABLES"));
        wizard->close();
    });
    if (locked)
        m_fx.database()->exec(QStringLiteral("UNLOCK TABLES"));
    // Done before the checks, because a failing QVERIFY2 leaves the function at once and the
    // setting would stay for the tests that follow.
    qunsetenv("ORVEL_RECONNECT_PAUSE_MS");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry" }));
    QVERIFY(!frozenAfterOpening || locked);
    // A key that waited for the locked tables would take as long as the lock lasts, so one second
    // leaves room for a slow machine and still tells the two apart.
    QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
    const QString exists = QCoreApplication::translate("CP2PTableModel", "  Device already exists");
    const QString twice = QCoreApplication::translate("CP2PTableModel", "  Repeat to add equipment");
    if (frozenAfterOpening) {
        QCOMPARE(markBefore, exists);
        QCOMPARE(markAfter, exists);
        // In the frozen case the stored devices had been read before the lock, so there is nothing
        // to report.
        QCOMPARE(answerer.texts(), QStringList());
    } else {
        // Nothing was read, so nothing is marked stored; said once.
        QCOMPARE(markBefore, QString());
        // The serial was typed several times in different fields, but the failed read must be told
        // once and not with each key.
        QCOMPARE(answerer.texts().size(), 1);
        QVERIFY2(answerer.texts().at(0).startsWith(QLatin1String("The stored devices could not be read")),
                 qPrintable(answerer.texts().at(0)));
    }
    // Typed twice: marked stored where that is known, else as typed twice.
    QCOMPARE(twiceMark, frozenAfterOpening ? exists : twice);
}

// The test class is declared in this .cpp, so its moc output has to be included here; without it
// the class's meta-object would be missing when linking.
QTEST_MAIN(tst_ManualRoad)
#include "tst_manualroad.moc"
