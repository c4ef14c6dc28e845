// The add-hardware wizard's scan road against the test database, the device
// simulator (its gates hold the login checks, so nothing sleeps) and the
// recording server's journal: the wizard's navigation, the range and
// manufacturer pages, the scan with its found-device table, adding, and the
// whole road from the main window.
#include "addcomplete.h"
#include "addhardware.h"
#include "addtype.h"
#include "autoadddevice.h"
#include "autocheckthread.h"
#include "autotablemodel.h"
#include "defaultcredentials.h"
#include "devicetable.h"
#include "foundtable.h"
#include "ipfilter.h"
#include "ipfiltermodel.h"
#include "login.h"
#include "management.h"
#include "deviceinfo.h"
#include "manufacturer.h"
#include "modifydev.h"

#include "fakesteward.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "screengrab.h"
#include "treeprobe.h"
#include "whenmodal.h"
#include "wizardrunner.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

namespace {

// Builds one entry of the network that useNetwork() writes to the catalogue. What the tests do not
// vary is fixed here, so devices differ only in name, address, protocols, channel count and
// password. The only account is admin; a device made with the password "other" refuses the usual
// pair admin/admin123 and so ends its check needing credentials.
QJsonObject simDevice(const QString& name, const QString& address, const QJsonArray& protocols, int channels,
                      const QString& password = QStringLiteral("admin123"))
{
    return QJsonObject{ { "name", name }, { "serialNumber", "SN-" + name }, { "kind", 201 },
                        { "protocols", protocols }, { "address", address }, { "port", 37777 },
                        { "httpPort", 80 }, { "rtspPort", 554 }, { "channels", channels },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", password } } } },
                        { "subnetMask", "255.0.0.0" }, { "gateway", "127.0.0.1" }, { "dns", "127.0.0.53" },
                        { "dhcp", false }, { "reachable", true } };
}

// Searches the whole tree below parent by object name and gives null when nothing matches. Callers
// use the result without a test, so the names must stay those the wizard gives its buttons.
QPushButton* button(QWidget* parent, const char* name)
{
    return parent->findChild<QPushButton*>(QLatin1String(name));
}

// Follows the current row order, so comparing the result checks the sorting as well as the
// content. A test that does not care about the order sorts the list first.
QStringList rowAddresses(const CDeviceTable* table)
{
    QStringList out;
    for (int i = 0; i < table->rowCount(); ++i)
        out << txt(table->deviceAt(i).address);
    return out;
}

// A row the user could add must carry the credentials it logged in with.
QString rowsTickedWithoutCredentials(const CDeviceTable* table)
{
    QStringList out;
    for (int i = 0; i < table->rowCount(); ++i) {
        const ZK_DEVICE_PARAM device = table->deviceAt(i);
        if (table->isChecked(i) && (RecordField::empty(device.userName) || RecordField::empty(device.password)))
            out << txt(device.address);
    }
    // With no such row the list is empty and joins to an empty text, which compares equal to
    // QString(). Otherwise the failed comparison prints the addresses concerned.
    return out.join(QLatin1String(", "));
}

// The wait keeps the event loop running, which it must: a login runs in its own thread, and its
// result reaches the row only when the GUI thread handles events.
bool waitChecks(const CDeviceTable* table, int timeoutMs = 10000)
{
    return FoundTable::settled(table, timeoutMs);
}

} // namespace

// A scanning test stores what it needs through m_fx, calls useNetwork() to write the catalogue and
// restart the simulated SDK, and only then lets a page search. To look at a state in the middle of
// a search or login, it closes a gate, starts the work, waits until the expected number of calls
// is held there, checks, and opens the gate. The gates, the default credentials and the count of
// check threads are shared by the whole process, so the order of these calls matters.
class tst_AddWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void navigation();
    void setBtnState_data();
    void setBtnState();
    void ipFilter_nextRule();
    void ipFilter_rowRule_data();
    void ipFilter_rowRule();
    void manufacturer_choice();

    void scan_filtersAndCompletesAfterEveryEndMarker();
    void scan_rangesFilterReports();
    void scan_onlyOneProtocol();
    void check_triesCredentialsInOrder();
    void check_triesEachAccountOnce();
    void check_typedCredentials();
    void check_updateWhileRunning_takesOnlyTheNewResult();
    void check_countsFromItsStart();
    void check_foundAgain_notAddedWithoutCredentials_data();
    void check_foundAgain_notAddedWithoutCredentials();
    void scan_progress();
    void table_sortAndSelectAll();
    void table_tabRunsThroughCredentials();
    void table_doubleClickOpensNetSettings();
    void scanAgain_whileChecksRun_returnsAtOnce();
    void check_atMostSomeRunAtOnce();
    void table_rowsStackedAndStill();
    void channelLimit_message();

    void addComplete_writesRecords();
    void addComplete_onlyWholeDevicesWithinTheLimit();
    void addComplete_databaseRefuses();
    void addComplete_serverRefuses();
    void addComplete_nothingChecked();

    void endToEnd_fromMainWindow();
    void endToEnd_channelLimitAndResultPage_data();
    void endToEnd_channelLimitAndResultPage();

private:
    bool useNetwork(const QJsonArray& devices, const QStringList& credentials = { "admin", "admin123" });
    // A scan page that has scanned the simulated network with every check done.
    CAutoAddDevice* scanned(QWidget* parent, const QString& manufacturers = QStringLiteral("Private,onvif"));
    OpFixture m_fx;
    // Path of the one network file. Each useNetwork() overwrites it, and the environment variable
    // set in initTestCase() points to it for the whole run.
    QString m_catalogue;
    // Holds the catalogue and removes it from the disk when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_AddWizard::initTestCase()
{
    // Has to happen before any test looks at DebugLines. Without the handler the list stays empty,
    // and a test that looks for passwords in the log would pass without having seen a line.
    DebugLines::install();
    QVERIFY(m_dir.isValid());
    m_catalogue = m_dir.filePath(QStringLiteral("devices.json"));
    // Set before the first useNetwork() starts the SDK. Later networks go to the same path, so the
    // variable need not change again.
    qputenv("ORVEL_SIM_DEVICES", m_catalogue.toLocal8Bit());
    QVERIFY(ScreenGrab::applySkin());
}

void tst_AddWizard::cleanupTestCase()
{
    // The check threads log in through the SDK, so they get time to end before it is shut down.
    CAutoCheckThread::waitForAll(5000);
    ZkClientSDKCleanup();
}

// Qt Test calls this before each data row as well as before each plain test, so the rows of one
// test do not share a fixture state.
void tst_AddWizard::init()
{
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
    FakeSteward::reset();
    ZkSimReset();
}

void tst_AddWizard::cleanup()
{
    // A test that failed half way may have left logins held at this gate. Opening it first lets
    // their threads end; with the gate closed, the wait on the next line could only run into its
    // timeout. The fixture is taken down after the threads have gone.
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QVERIFY(CAutoCheckThread::waitForAll(5000));
    m_fx.tearDown();
}

// Makes the given devices the network the next scan finds, and the given pairs the default
// credentials its checks try. It returns false when the file cannot be opened or the SDK does not
// start. As it resets the simulator, tests close their gates after this call and not before.
bool tst_AddWizard::useNetwork(const QJsonArray& devices, const QStringList& credentials)
{
    QFile file(m_catalogue);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(QJsonObject{ { "devices", devices } }).toJson());
    // Closed here and not by the destructor, so that the buffered text is in the file when the SDK
    // starts below.
    file.close();
    QVector<LoginConfigEntry> entries;
    // The list alternates user and password. Four texts give i = 0 and i = 2, so two pairs; a user
    // without a password at the end would be dropped, and an empty list gives no pair.
    for (int i = 0; i + 1 < credentials.size(); i += 2)
        entries.append(DefaultCredentials::entry(credentials.at(i), credentials.at(i + 1)));
    // Written for an empty list too: the tests that pass {} need a scan that has no pair to try.
    DefaultCredentials::write(entries);
    // The SDK reads the network when it starts. A running one is therefore shut down first, as it
    // would go on with the devices of the test before.
    ZkClientSDKCleanup();
    ZkSimReset();
    return ZkInitClientSDK() == 0;
}

// Both waits give up after ten seconds and the page is returned in whatever state it has, so
// callers check the rows themselves. With a null parent the caller owns the page, which is why the
// tests keep it in a QScopedPointer.
CAutoAddDevice* tst_AddWizard::scanned(QWidget* parent, const QString& manufacturers)
{
    auto* page = new CAutoAddDevice(parent);
    QSignalSpy finished(page, &CAutoAddDevice::searchFinish);
    page->setManufacturers(manufacturers, false);
    page->beginSearch();
    QElapsedTimer clock;
    clock.start();
    // A page with nothing to search has already stopped scanning when beginSearch() returns; the
    // loop is then skipped.
    while (page->scanning() && clock.elapsed() < 10000)
        QTest::qWait(5);
    waitChecks(page->table());
    return page;
}

// ---- the wizard's frame and first pages ---------------------------------------

void tst_AddWizard::navigation()
{
    CAddHardware wizard(nullptr);
    wizard.show();
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Add Hardware"));
    auto* pages = wizard.findChild<QStackedWidget*>();
    QWidget* bar = wizard.findChild<QWidget*>(QStringLiteral("wizardButtons"));
    // Means something only because the wizard is shown: isVisible() is false for every child of a
    // hidden window.
    QVERIFY(!bar->isVisible());
    QVERIFY(qobject_cast<CAddType*>(pages->currentWidget()));

    // A right press on the choice does nothing; a left click starts the scan road.
    auto* lbAuto = wizard.findChild<QLabel*>(QStringLiteral("lbAuto"));
    QTest::mouseClick(lbAuto, Qt::RightButton);
    QCOMPARE(pages->currentIndex(), 0);
    QTest::mouseClick(lbAuto, Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);
    // A QPointer turns null when its object is deleted. That is how the test sees further down
    // that Previous destroys the page instead of only hiding it.
    QPointer<CIPFilter> filter = qobject_cast<CIPFilter*>(pages->currentWidget());
    QVERIFY(filter);
    QVERIFY(bar->isVisible());
    QVERIFY(button(&wizard, "btnNext")->isEnabled());
    // The new row has no addresses yet, which makes the page incomplete and switches Next off.
    filter->addIPRange();

    QTest::mouseClick(button(&wizard, "btnNext"), Qt::LeftButton);    // Next is disabled: nothing
    QCOMPARE(pages->currentIndex(), 1);
    QTest::mouseClick(button(&wizard, "btnPrevious"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(filter.isNull());
    QVERIFY(!bar->isVisible());

    // A fresh page: the range typed before is gone.
    QTest::mouseClick(lbAuto, Qt::LeftButton);
    // The old pointer is null by now, so it is set to the new page. With no rows on it, that page
    // lets Next through at once.
    filter = qobject_cast<CIPFilter*>(pages->currentWidget());
    QVERIFY(filter->rows().isEmpty());
    QTest::mouseClick(button(&wizard, "btnNext"), Qt::LeftButton);
    QPointer<CManufacturer> manufacturer = qobject_cast<CManufacturer*>(pages->currentWidget());
    QVERIFY(manufacturer);
    QCOMPARE(pages->currentIndex(), 2);
    QTest::mouseClick(button(&wizard, "btnPrevious"), Qt::LeftButton);
    QVERIFY(manufacturer.isNull());
    QCOMPARE(pages->currentIndex(), 1);
    // Next must be on without any edit here: the state belongs to the page now in front and not to
    // the one just left.
    QVERIFY(button(&wizard, "btnNext")->isEnabled());

    QTest::mouseClick(button(&wizard, "btnCancel"), Qt::LeftButton);
    QVERIFY(!wizard.isVisible());
}

// All four combinations of the two flags. With b off, a decides whether Next is enabled. With b
// on, a decides between no button at all, while work is going on, and a single button, which is
// Cancel renamed to OK. Only that last state sends dataChange.
void tst_AddWizard::setBtnState_data()
{
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<QString>("shown");      // the buttons shown, N* for a disabled Next
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<int>("dataChanges");
    QTest::newRow("next off") << false << false << "Previous N* Cancel" << "Cancel" << 0;
    QTest::newRow("next on") << true << false << "Previous Next Cancel" << "Cancel" << 0;
    QTest::newRow("working") << false << true << "" << "Cancel" << 0;
    QTest::newRow("done") << true << true << "OK" << "OK" << 1;
}

void tst_AddWizard::setBtnState()
{
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(QString, shown);
    QFETCH(QString, cancelText);
    QFETCH(int, dataChanges);
    CAddHardware wizard(nullptr);
    QSignalSpy changed(&wizard, &CAddHardware::dataChange);
    wizard.show();
    // The first page hides the whole button bar, and then no button would be visible whatever
    // setBtnState() did. So the wizard is moved on to the scan road first.
    wizard.setType(CAddType::ScanType);
    wizard.setBtnState(a, b);
    QStringList visible;
    // A visible but disabled button is noted as N* whichever it is, so a Cancel that was disabled
    // by mistake would fail the comparison too. Inside the loop b is the button and hides the flag
    // of the same name, which has already been passed on.
    for (const char* name : { "btnPrevious", "btnNext", "btnCancel" }) {
        QPushButton* b = button(&wizard, name);
        if (b->isVisible())
            visible << (b->isEnabled() ? b->text() : QStringLiteral("N*"));
    }
    QCOMPARE(visible.join(QLatin1Char(' ')), shown);
    QCOMPARE(button(&wizard, "btnCancel")->text(), cancelText);
    QCOMPARE(changed.count(), dataChanges);
}

void tst_AddWizard::ipFilter_nextRule()
{
    CIPFilter page;
    QSignalSpy state(&page, &CIPFilter::stateChange);
    // The last state the page reported. Before any signal it counts as off, since last() must not
    // be called on an empty list.
    auto next = [&state] { return !state.isEmpty() && state.last().at(0).toBool(); };

    page.localBox()->setChecked(false);
    QVERIFY(!next());                                  // no rows, local off
    page.localBox()->setChecked(true);
    QVERIFY(next());                                   // no rows, local on
    page.addIPRange();
    QVERIFY(!next());                                  // an empty row
    CIPFilterModel* row = page.rows().at(0);
    // The three fields of a row share one object name and are told apart by position only: 0 is
    // the first address, 1 the last address and 2 the port. Adding a field or changing their order
    // in the row breaks the tests that index this list.
    auto edits = row->findChildren<QLineEdit*>(QStringLiteral("edtIpRanges"));
    QCOMPARE(edits.size(), 3);
    QTest::keyClicks(edits[0], QStringLiteral("10.0.0.1"));
    QVERIFY(!next());
    QTest::keyClicks(edits[1], QStringLiteral("10.0.0.9"));
    QVERIFY(next());                                   // complete row, port "80" given
    page.localBox()->setChecked(false);
    QVERIFY(next());                                   // rows decide, not the local box
    page.addIPRange();
    QVERIFY(!next());                                  // one row incomplete
    // Two rows exist at this point, so only three of the five calls may add one: 2 + 3 = 5.
    for (int i = 0; i < 5; ++i)
        page.addIPRange();
    QCOMPARE(page.rows().size(), 5);                   // five at most
    // Unchecking "From: " removes a row at once.
    while (!page.rows().isEmpty())
        page.rows().first()->removeBox()->setChecked(false);
    // The loop above ends only because unchecking takes the row out of rows() before setChecked()
    // returns; it never turns the event loop in between.
    QVERIFY(!next());                                  // back to the local box: off
    QTest::qWait(0);
    QVERIFY(page.findChildren<CIPFilterModel*>().size() <= 5);
}

// Each address must be complete, so three groups with a trailing dot are not enough. The port only
// has to be there: letters count as valid, an empty field does not.
void tst_AddWizard::ipFilter_rowRule_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("valid");
    QTest::newRow("complete") << "192.168.1.5" << "192.168.1.9" << "80" << true;
    QTest::newRow("typing") << "192.168.1." << "192.168.1.9" << "80" << false;
    QTest::newRow("no port") << "192.168.1.5" << "192.168.1.9" << "" << false;
    QTest::newRow("letters as port") << "192.168.1.5" << "192.168.1.9" << "http" << true;
    QTest::newRow("no to") << "192.168.1.5" << "" << "80" << false;
}

void tst_AddWizard::ipFilter_rowRule()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, port);
    QFETCH(bool, valid);
    CIPFilterModel row;
    auto edits = row.findChildren<QLineEdit*>(QStringLiteral("edtIpRanges"));
    // Typed key by key, so the text passes the field's validator as a user's typing would.
    QTest::keyClicks(edits[0], from);
    QTest::keyClicks(edits[1], to);
    // setText() does not ask a validator, so the port column of the data reaches the field
    // unchanged, letters included.
    edits[2]->setText(port);
    QCOMPARE(row.isValid(), valid);
    // The addresses take digits and dots only.
    QLineEdit probe;
    // A separate field borrows the validator, which leaves the row's own texts alone. Of the keys
    // 1a9.-2 the letter and the minus are refused, so the text grows as 1, 19, 19. and 19.2.
    probe.setValidator(edits[0]->validator());
    QTest::keyClicks(&probe, QStringLiteral("1a9.-2"));
    QCOMPARE(probe.text(), QStringLiteral("19.2"));
    if (valid)
        QCOMPARE(QStringList({ row.from(), row.to(), row.port() }), QStringList({ from, to, port }));
    // Made invalid again: the last complete texts stay.
    edits[0]->setText(QStringLiteral("1.2"));
    QVERIFY(!row.isValid());
    if (valid)
        QCOMPARE(row.from(), from);
}

// Box 0 stands for all, box 1 for Private and box 2 for onvif. Box 0 drives the other two when
// clicked and follows them otherwise: it comes on by itself once both are on and goes off as soon
// as one is off. The signal says whether at least one maker is chosen, which is what Next needs.
void tst_AddWizard::manufacturer_choice()
{
    CManufacturer page;
    QSignalSpy state(&page, &CManufacturer::stateChange);
    QCOMPARE(page.manufacturers(), QStringLiteral("Private,onvif"));
    QCOMPARE(page.summary(), QStringLiteral("All manufacturers"));
    QVERIFY(state.isEmpty());

    page.box(0)->click();                               // all off
    QCOMPARE(page.manufacturers(), QString());
    // A single blank and not an empty text is what summary() gives when nothing is chosen.
    QCOMPARE(page.summary(), QStringLiteral(" "));
    QCOMPARE(state.last().at(0).toBool(), false);
    page.box(2)->click();                               // onvif alone
    QCOMPARE(page.summary(), QStringLiteral("onvif"));
    QCOMPARE(state.last().at(0).toBool(), true);
    page.box(1)->click();                               // both: all again
    QCOMPARE(page.summary(), QStringLiteral("All manufacturers"));
    QVERIFY(page.box(0)->isChecked());
    page.box(2)->click();                               // onvif off
    QCOMPARE(page.summary(), QStringLiteral("Private"));
    QVERIFY(!page.box(0)->isChecked());
    QCOMPARE(page.manufacturers(), QStringLiteral("Private"));
    page.box(1)->click();
    QCOMPARE(state.last().at(0).toBool(), false);
    QVERIFY(!page.multiSegment());
}

// ---- the scan --------------------------------------------------------------------

void tst_AddWizard::scan_filtersAndCompletesAfterEveryEndMarker()
{
    // Known: the address of a stored device, even on another port.
    TestDevice known = makeDevice("Known", "127.0.10.13", 9999, 1);
    QVERIFY(m_fx.storeDevice(known));
    // Three devices, two rows expected: Both is reported by two searches and must give one row,
    // Gate answers over one protocol only, and Known is left out.
    QVERIFY(useNetwork({ simDevice("Both", "127.0.10.11", { 13, 14 }, 4), simDevice("Gate", "127.0.10.12", { 14 }, 1),
                         simDevice("Known", "127.0.10.13", { 13 }, 2) }));
    CAutoAddDevice page;
    // Created before beginSearch(), because the page sends its first signal, with false for a scan
    // under way, before that call returns.
    QSignalSpy finished(&page, &CAutoAddDevice::searchFinish);
    // With both searches held they cannot end early, so the state of a running scan can be checked
    // however fast the machine is.
    ZkSimCloseGate(ZK_SIM_GATE_SEARCH);
    page.setManufacturers(QStringLiteral("Private,onvif"), false);
    page.beginSearch();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.last().at(0).toBool(), false);
    // One search through: not complete until the second ends too.
    ZkSimReleaseGate(ZK_SIM_GATE_SEARCH, 1);
    // A fixed wait, as the test has to show that something does not happen: with one search still
    // held, the scan must not report its end.
    QTest::qWait(200);
    QVERIFY(page.scanning());
    ZkSimOpenGate(ZK_SIM_GATE_SEARCH);
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.last().at(0).toBool(), true);

    // Sorted so that the comparison does not depend on which device reports first.
    QStringList addresses = rowAddresses(page.table());
    addresses.sort();
    QCOMPARE(addresses, QStringList({ "127.0.10.11", "127.0.10.12" }));
    for (int i = 0; i < page.table()->rowCount(); ++i)
        if (txt(page.table()->deviceAt(i).address) == QLatin1String("127.0.10.11"))
            QCOMPARE(page.table()->deviceAt(i).protocol, int(ZK_PROTOCOL_PRIVATE));   // own protocol wins
    QVERIFY(waitChecks(page.table()));
    QCOMPARE(page.checkedCount(), 2);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lbFound"))->text(), QStringLiteral("2 device(s) found."));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lbSelected"))->text(),
             QStringLiteral("2 of 2 device(s) will be added to your system."));
    const QString problem = ScreenGrab::save(&page, QStringLiteral("add-hardware-scan-results.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_AddWizard::scan_rangesFilterReports()
{
    QVERIFY(useNetwork({ simDevice("In", "127.0.10.11", { 13 }, 1), simDevice("Out", "127.0.20.1", { 13 }, 1) }));
    CIPFilterModel range;
    auto edits = range.findChildren<QLineEdit*>(QStringLiteral("edtIpRanges"));
    QTest::keyClicks(edits[0], QStringLiteral("127.0.10.20"));
    QTest::keyClicks(edits[1], QStringLiteral("127.0.10.1"));    // reversed
    edits[2]->setText(QStringLiteral("8080-8090,80"));
    QVERIFY(range.isValid());
    CAutoAddDevice page;
    // The page is given a pointer to a row on this stack. The row is declared before the page and
    // so destroyed after it, which keeps the pointer valid for as long as the page exists.
    page.setIPRanges({ &range });
    page.setManufacturers(QStringLiteral("Private"), false);
    page.beginSearch();
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QCOMPARE(rowAddresses(page.table()), QStringList({ "127.0.10.11" }));
}

void tst_AddWizard::scan_onlyOneProtocol()
{
    QVERIFY(useNetwork({ simDevice("Own", "127.0.10.11", { 13 }, 1), simDevice("Onvif", "127.0.10.12", { 14 }, 1) }));
    // The choice of onvif alone leaves out the search over the other protocol, so the device that
    // lists only 13 is not reported by anyone.
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr, QStringLiteral("onvif")));
    QCOMPARE(rowAddresses(page->table()), QStringList({ "127.0.10.12" }));
    QCOMPARE(page->table()->deviceAt(0).protocol, int(ZK_PROTOCOL_ONVIF));
    // No manufacturer at all: no search, and the scan says it is over.
    CAutoAddDevice none;
    QSignalSpy finished(&none, &CAutoAddDevice::searchFinish);
    none.setManufacturers(QString(), false);
    // With no maker there is nothing to wait for: the scan is over when this call returns, and the
    // checks follow without a wait.
    none.beginSearch();
    QVERIFY(!none.scanning());
    QCOMPARE(finished.last().at(0).toBool(), true);
}

// A pair listed twice costs one try: a device that refuses it, or does not
// answer, is not asked again.
void tst_AddWizard::check_triesEachAccountOnce()
{
    QVERIFY(useNetwork({ simDevice("Lock", "127.0.10.14", { 14 }, 1, "other") },
                       { "admin", "wrong", "admin", "wrong", "root", "wrong" }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    QCOMPARE(page->table()->rowCount(), 1);
    // Three pairs are listed but only two differ: admin/wrong is tried once and root/wrong once.
    // The device wants the password "other", so no success ends the tries early.
    QCOMPARE(ZkSimConnectAttempts("127.0.10.14"), 2);
    // A refused login must give its handle back as well; otherwise each failed try would leave one
    // open in the SDK.
    QCOMPARE(ZkSimOpenHandles(), 0);
}

void tst_AddWizard::check_triesCredentialsInOrder()
{
    QVERIFY(useNetwork({ simDevice("Gate", "127.0.10.12", { 14 }, 1), simDevice("Lock", "127.0.10.14", { 14 }, 1, "other") },
                       { "admin", "wrong", "admin", "admin123", "", "" }));
    // Drops the lines of earlier tests, so that the search for passwords at the end looks at this
    // scan's output.
    DebugLines::clear();
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    CDeviceTable* table = page->table();
    QCOMPARE(table->rowCount(), 2);
    // The two devices may come in either order. This finds the row of the one that can be logged
    // in to, and 1 - gate is then the other row.
    const int gate = txt(table->deviceAt(0).address) == QLatin1String("127.0.10.12") ? 0 : 1;
    // The second pair worked: two connects, and the row holds that pair.
    QCOMPARE(ZkSimConnectAttempts("127.0.10.12"), 2);
    QVERIFY(table->isChecked(gate));
    QCOMPARE(txt(table->deviceAt(gate).userName), QStringLiteral("admin"));
    QCOMPARE(txt(table->deviceAt(gate).password), QStringLiteral("admin123"));
    // None worked: every pair tried, fields offered, nothing kept.
    QCOMPARE(ZkSimConnectAttempts("127.0.10.14"), 3);
    // The failed row must be locked against adding but open for another try: its box is disabled,
    // its fields can be edited and its "Go" can be pressed.
    QVERIFY(!table->isChecked(1 - gate));
    QCOMPARE(table->model()->state(1 - gate), CAutoTableModel::NeedsCredentials);
    QVERIFY(FoundTable::cell(table, 1 - gate, CAutoTableModel::UserColumn).flags() & Qt::ItemIsEditable);
    QVERIFY(!FoundTable::boxEnabled(table, 1 - gate));
    QVERIFY(FoundTable::goEnabled(table, 1 - gate));
    QCOMPARE(page->checkedCount(), 1);
    // Covers both outcomes, the login that worked and the three that were refused: a check keeps
    // no connection once it has its answer.
    QCOMPARE(ZkSimOpenHandles(), 0);
    // No password reaches the log.
    for (const QString& line : DebugLines::all())
        QVERIFY2(!line.contains(QLatin1String("admin123")) && !line.contains(QLatin1String("wrong")), qPrintable(line));
}

void tst_AddWizard::check_typedCredentials()
{
    // Without default pairs the row comes out of the scan needing credentials, and nothing but the
    // typed text can log it in.
    QVERIFY(useNetwork({ simDevice("Lock", "127.0.10.14", { 14 }, 1, "other") }, {}));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    page->resize(900, 400);
    page->show();
    CDeviceTable* table = page->table();
    QVERIFY(FoundTable::goEnabled(table, 0));
    QVERIFY(FoundTable::typeInto(table, 0, CAutoTableModel::UserColumn, QStringLiteral("admin")));
    QVERIFY(FoundTable::typeInto(table, 0, CAutoTableModel::PasswordColumn, QStringLiteral("bad")));
    FoundTable::clickGo(table, 0);
    // Checked straight after the click, without a wait: a login started with "Go" has to be
    // finished, and its result in the row, when the click returns.
    QVERIFY(!page->table()->isChecked(0));
    QCOMPARE(FoundTable::status(table, 0), QStringLiteral("Incorrect user name or password"));
    QVERIFY(FoundTable::goEnabled(table, 0));
    // Only the password is typed again. The user name of the failed try must still be in the row,
    // or the next "Go" would fail as well.
    QVERIFY(FoundTable::typeInto(table, 0, CAutoTableModel::PasswordColumn, QStringLiteral("other")));
    FoundTable::clickGo(table, 0);
    QVERIFY(page->table()->isChecked(0));
    QVERIFY(FoundTable::boxEnabled(table, 0));
    QCOMPARE(page->checkedCount(), 1);
    QCOMPARE(txt(page->table()->deviceAt(0).password), QStringLiteral("other"));
}

void tst_AddWizard::check_updateWhileRunning_takesOnlyTheNewResult()
{
    QVERIFY(useNetwork({ simDevice("Both", "127.0.10.11", { 13, 14 }, 4) }));
    // One device that speaks both protocols. Its two records are built by hand and given to a
    // table without a page, so that the test decides at which moment the second one arrives.
    auto onvif = RecordField::zeroed<ZK_DEVICE_PARAM>();
    onvif.protocol = ZK_PROTOCOL_ONVIF;
    onvif.deviceKind = ZK_KIND_IPC;
    RecordField::setText(onvif.address, QStringLiteral("127.0.10.11"));
    onvif.port = 80;
    onvif.httpPort = 80;
    onvif.channelCount = 4;
    // The same device as another search would report it: address and channels are equal, only
    // protocol and port differ.
    ZK_DEVICE_PARAM own = onvif;
    own.protocol = ZK_PROTOCOL_PRIVATE;
    own.port = 37777;

    CDeviceTable table;
    QSignalSpy changes(&table, &CDeviceTable::changeCount);
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    table.addDevice(onvif, RecordField::zeroed<ZK_DEVICE_NET_PARAM>());
    // After this the first login is certain to be inside its connect. An update sent earlier might
    // meet a check that had not begun, which is a different case.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 1, 5000), 0);
    // The ONVIF check is inside its connect when the maker's record arrives.
    table.updateDevice(own, RecordField::zeroed<ZK_DEVICE_NET_PARAM>(), 0);
    // Both logins can go on now. The first one still succeeds, but for a record that the row no
    // longer holds.
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    // Waits for the outdated check as well as the new one, so the row is read only when neither
    // can still be logging in.
    QVERIFY(waitChecks(&table));
    QVERIFY(table.isChecked(0));
    QCOMPARE(table.deviceAt(0).protocol, int(ZK_PROTOCOL_PRIVATE));    // the old record did not come back
    QCOMPARE(table.deviceAt(0).port, 37777);
    QCOMPARE(txt(table.deviceAt(0).password), QStringLiteral("admin123"));
    // One change in all, from the new result. A count of two would mean that the outdated result
    // had been taken as well.
    QCOMPARE(changes.count(), 1);
}

void tst_AddWizard::check_countsFromItsStart()
{
    // Held in their connects; a wait begun right after a start must see the
    // check, however late its thread gets to run.
    QVERIFY(useNetwork({ simDevice("A", "127.0.10.21", { 14 }, 1) }));
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    auto device = RecordField::zeroed<ZK_DEVICE_PARAM>();
    RecordField::setText(device.address, QStringLiteral("127.0.10.21"));
    // running() must have reached i as soon as the i-th start returns. Checks that still wait for
    // their turn count too, so this holds even where twenty is more than may run at once.
    for (int i = 1; i <= 20; ++i) {
        (new CAutoCheckThread(device, nullptr))->startInTurn();
        QCOMPARE(CAutoCheckThread::running(), i);
    }
    // The gate is closed, so no check can end. The short wait has to time out and say so instead
    // of finding nothing to wait for.
    QVERIFY(!CAutoCheckThread::waitForAll(50));
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QVERIFY(CAutoCheckThread::waitForAll(5000));
    QCOMPARE(CAutoCheckThread::running(), 0);
}

void tst_AddWizard::check_foundAgain_notAddedWithoutCredentials_data()
{
    QTest::addColumn<bool>("secondLoginWorks");
    QTest::newRow("second login works") << true;
    QTest::newRow("second login fails") << false;
}

void tst_AddWizard::check_foundAgain_notAddedWithoutCredentials()
{
    QFETCH(bool, secondLoginWorks);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("ann") };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY(useNetwork({ simDevice("Both", "127.0.10.11", { 13, 14 }, 2) }));

    // The device's reports over both protocols, as the searches give them.
    qRegisterMetaType<ZK_DEVICE_PARAM>("ZK_DEVICE_PARAM");
    // Qt can carry an argument type through a queued connection only when it is registered; a
    // signal sent from another thread would otherwise be dropped with a warning.
    qRegisterMetaType<ZK_DEVICE_NET_PARAM>("ZK_DEVICE_NET_PARAM");
    // Keyed by protocol, so a repeated report replaces the earlier one. The keys come out in
    // ascending order, which is the order they are compared in below.
    QMap<int, QPair<ZK_DEVICE_PARAM, ZK_DEVICE_NET_PARAM>> reports;
    int ended = 0;
    {
        // Lives in its own block, so these searches are over before the wizard starts its own. The
        // handler writes to reports and ended, which are declared outside and outlive the search
        // object.
        CDeviceOperation search;
        connect(&search, &CDeviceOperation::deviceInfo, this, [&](ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM net) {
            // The end of a search arrives through the same signal as a device, marked only by the
            // start of its name. It is counted and kept out of the reports; two markers mean both
            // searches are through.
            if (txt(device.name).startsWith(QLatin1String(ZK_SEARCH_END_NAME)))
                ++ended;
            else
                reports.insert(device.protocol, { device, net });
        });
        const int onvifSearch = search.openSearchDevice(ZK_KIND_IPC, ZK_PROTOCOL_ONVIF, 0);
        const int ownSearch = search.openSearchDevice(ZK_KIND_IPC, ZK_PROTOCOL_PRIVATE, 0);
        // A negative value is not a usable handle: that search did not start, its end marker would
        // never come, and the wait below would only time out.
        QVERIFY(onvifSearch >= 0 && ownSearch >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(ended, 2, 10000);
        ZkSdkCloseSearchDevice(onvifSearch);
        ZkSdkCloseSearchDevice(ownSearch);
    }
    QCOMPARE(reports.keys(), QList<int>({ ZK_PROTOCOL_PRIVATE, ZK_PROTOCOL_ONVIF }));

    CAddHardware wizard(nullptr);
    wizard.show();
    auto* pages = wizard.findChild<QStackedWidget*>();
    QPushButton* next = button(&wizard, "btnNext");
    // Closed before the wizard begins to search. Its own searches are then held, and the test can
    // hand over the two reports itself, in the order it needs.
    ZkSimCloseGate(ZK_SIM_GATE_SEARCH);
    QTest::mouseClick(wizard.findChild<QLabel*>(QStringLiteral("lbAuto")), Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);    // ranges: none
    QTest::mouseClick(next, Qt::LeftButton);    // both protocols
    auto* scan = qobject_cast<CAutoAddDevice*>(pages->currentWidget());
    QVERIFY(scan);
    QVERIFY(scan->scanning());
    // Both of the wizard's searches are at the gate now, so the next report the page sees is the
    // one passed in below.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_SEARCH, 2, 5000), 0);

    // Found over ONVIF first and logged in with the default pair.
    scan->deviceSearch(reports.value(ZK_PROTOCOL_ONVIF).first, reports.value(ZK_PROTOCOL_ONVIF).second);
    CDeviceTable* table = scan->table();
    QCOMPARE(table->rowCount(), 1);
    const auto settled = [table] { return table->rowCount() == 1 && !table->model()->isChecking(0); };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    QVERIFY(table->isChecked(0));
    QCOMPARE(txt(table->deviceAt(0).password), QStringLiteral("admin123"));
    // The starting point for the second half: a ticked row that has credentials. The second report
    // must take both away until its own login has ended.
    QCOMPARE(scan->checkedCount(), 1);

    // Found again over the maker's own protocol: its login is held in the connect
    // while both searches end, so the scan is over and Next can be pressed.
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    scan->deviceSearch(reports.value(ZK_PROTOCOL_PRIVATE).first, reports.value(ZK_PROTOCOL_PRIVATE).second);
    // The second login has to be inside its connect before the searches are let go. That fixes the
    // order the test is about: the scan ends while the row is still being checked.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 1, 5000), 0);
    ZkSimOpenGate(ZK_SIM_GATE_SEARCH);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->scanning(), 10000);
    QVERIFY(next->isEnabled());
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(table->model()->isChecking(0));
    // The row takes over the new record at once and not only after the login, so the credentials
    // found over ONVIF are no longer part of it.
    QCOMPARE(table->deviceAt(0).protocol, int(ZK_PROTOCOL_PRIVATE));
    // Next reads the ticked rows: none may lack the credentials it is added with.
    QCOMPARE(rowsTickedWithoutCredentials(table), QString());
    // The row shows it is being verified again, and cannot be ticked meanwhile.
    QVERIFY(!table->isChecked(0));
    QVERIFY(!FoundTable::boxEnabled(table, 0));
    QVERIFY(!FoundTable::goEnabled(table, 0));
    QCOMPARE(scan->checkedCount(), 0);
    QCOMPARE(scan->findChild<QLabel*>(QStringLiteral("lbSelected"))->text(),
             QStringLiteral("0 of 1 device(s) will be added to your system."));
    QCOMPARE(FoundTable::status(table, 0), QStringLiteral("  Verifying the default user"));
    // One picture is enough: up to here both data rows go through the same states and would write
    // the same file.
    if (secondLoginWorks) {
        const QString problem = ScreenGrab::save(&wizard, QStringLiteral("add-hardware-scan-found-again.png"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Changed while the login is still held, so that it fails once the gate opens. After the
    // opening the login might already have succeeded.
    if (!secondLoginWorks)
        QCOMPARE(ZkSimSetReachable("127.0.10.11", 0), 0);
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    QCOMPARE(rowsTickedWithoutCredentials(table), QString());
    // The second login alone decides. If it fails, the success over ONVIF does not count any more:
    // the row stays unticked, its box is locked and "Go" is offered instead.
    QCOMPARE(table->isChecked(0), secondLoginWorks);
    QCOMPARE(FoundTable::boxEnabled(table, 0), secondLoginWorks);
    QCOMPARE(FoundTable::goEnabled(table, 0), !secondLoginWorks);
    QCOMPARE(scan->checkedCount(), secondLoginWorks ? 1 : 0);

    // The adding happens within this click, so the database can be read right after it.
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(qobject_cast<CAddComplete*>(pages->currentWidget()));
    const QList<QByteArray> stored = m_fx.rows("devices");
    QCOMPARE(stored.size(), secondLoginWorks ? 1 : 0);
    if (secondLoginWorks) {
        // The stored record must combine the new protocol with credentials from the second login;
        // a mixture of the two reports would show here.
        const auto device = recordFrom<__tagZkDeviceParam>(stored.at(0));
        QCOMPARE(device.protocol, int(ZK_PROTOCOL_PRIVATE));
        QCOMPARE(txt(device.userName), QStringLiteral("admin"));
        QCOMPARE(txt(device.password), QStringLiteral("admin123"));
    }
}

void tst_AddWizard::scan_progress()
{
    QJsonArray devices;
    // Ninety-five rows, five more than the ninety at which the bar stops following them.
    for (int i = 1; i <= 95; ++i)
        devices.append(simDevice(QStringLiteral("Cam%1").arg(i), QStringLiteral("127.0.12.%1").arg(i), { 14 }, 1));
    QVERIFY(useNetwork(devices, {}));
    CAutoAddDevice page;
    auto* progress = page.findChild<QProgressBar*>();
    ZkSimCloseGate(ZK_SIM_GATE_SEARCH);
    page.setManufacturers(QStringLiteral("onvif"), false);
    page.beginSearch();
    // The bar shows 5 as soon as the search starts, before any device is known. The gate is
    // closed, so no row can have moved it.
    QCOMPARE(progress->value(), 5);
    // The page is never shown in this test, so isVisible() would be false for both buttons.
    // isVisibleTo() tells whether a button would be seen if the page were.
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("btnStopScan"))->isVisibleTo(&page));
    QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btnScanAgain"))->isVisibleTo(&page));
    // Highest value during the search. The final 100 is left out, as it would hide whether the bar
    // had stayed at 90 before. The connection is made while the gate is still closed, so no step
    // is missed.
    int highest = 0;
    connect(progress, &QProgressBar::valueChanged, this, [&](int value) {
        if (value < 100)
            highest = qMax(highest, value);
    });
    ZkSimOpenGate(ZK_SIM_GATE_SEARCH);
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QCOMPARE(highest, 90);                 // held at 90 above 90 rows
    QCOMPARE(progress->value(), 100);
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("btnScanAgain"))->isVisibleTo(&page));
    QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btnStopScan"))->isVisibleTo(&page));
}

void tst_AddWizard::table_sortAndSelectAll()
{
    QVERIFY(useNetwork({ simDevice("Ten", "127.0.10.10", { 14 }, 2), simDevice("Nine", "127.0.10.9", { 14 }, 8),
                         simDevice("Lock", "127.0.10.100", { 14 }, 1, "other") }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    CDeviceTable* table = page->table();
    page->resize(900, 400);
    page->show();
    FoundTable::clickHeader(table, CAutoTableModel::AddressColumn);
    QCOMPARE(rowAddresses(table), QStringList({ "127.0.10.9", "127.0.10.10", "127.0.10.100" }));
    // A second click on the same header sorts the same way again; it does not reverse the order.
    FoundTable::clickHeader(table, CAutoTableModel::AddressColumn);
    QCOMPARE(rowAddresses(table), QStringList({ "127.0.10.9", "127.0.10.10", "127.0.10.100" }));
    FoundTable::clickHeader(table, CAutoTableModel::ChannelsColumn);
    // Ascending by channels: 1, 2 and 8. The failed device moves to row 0 by this, which the
    // checks on select-all rely on.
    QCOMPARE(rowAddresses(table), QStringList({ "127.0.10.100", "127.0.10.10", "127.0.10.9" }));

    // Select-all touches only rows that passed, and is ticked exactly when
    // all of them are; each change reaches the page once.
    QCheckBox* all = table->selectAllBox();
    QCOMPARE(page->checkedCount(), 2);
    QVERIFY(all->isChecked());                          // the failed row does not count
    FoundTable::clickBox(table, 1);                     // the user unchecks one
    QCOMPARE(page->checkedCount(), 1);
    QVERIFY(!all->isChecked());
    // Starts after the single click above, so only the changes made by select-all are counted.
    QSignalSpy changes(table, &CDeviceTable::changeCount);
    all->click();                                       // not all were ticked: all on
    QCOMPARE(page->checkedCount(), 2);
    QVERIFY(all->isChecked());
    all->click();                                       // all were ticked: all off
    QCOMPARE(page->checkedCount(), 0);
    QVERIFY(!all->isChecked());
    QVERIFY(all->isEnabled());
    all->click();                                       // on again
    QCOMPARE(page->checkedCount(), 2);
    QVERIFY(all->isChecked());
    QVERIFY(!table->isChecked(0));                      // the failed row stays unchecked
    // One signal for each row that changed: the first click ticks the one row that was off, the
    // second clears two rows and the third ticks two, so 1 + 2 + 2 = 5.
    QCOMPARE(changes.count(), 5);
}

// Tab goes where there is something to type or press: the fields and "Go"
// of the rows that need credentials, past a row that passed, from the last
// "Go" back to the first row; Space on "Go" tries what was typed.
void tst_AddWizard::table_tabRunsThroughCredentials()
{
    QVERIFY(useNetwork({ simDevice("LockA", "127.0.10.1", { 14 }, 1, "other"), simDevice("Open", "127.0.10.2", { 14 }, 1),
                         simDevice("LockB", "127.0.10.3", { 14 }, 1, "other") }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    CDeviceTable* table = page->table();
    page->resize(900, 400);
    FoundTable::shown(table);
    // Puts the rows in a known order whatever order they were found in: rows 0 and 2 need
    // credentials, row 1 has passed.
    table->sortRows(CDeviceTable::ByAddress);
    QCOMPARE(rowAddresses(table), QStringList({ "127.0.10.1", "127.0.10.2", "127.0.10.3" }));
    FoundDeviceView* view = table->view();
    // Finds the field that is open for typing, or null when there is none. Hidden ones are passed
    // over, because Qt deletes a closed editor later and it may still be a child of the viewport.
    const auto editor = [view]() -> QLineEdit* {
        for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            if (edit->isVisible())
                return edit;
        return nullptr;
    };
    const auto at = [view] { return qMakePair(view->currentIndex().row(), view->currentIndex().column()); };
    view->setFocus();
    // Starts on the last place in the tab order, so the first Tab already has to go round to row
    // 0.
    view->setCurrentIndex(FoundTable::cell(table, 2, CAutoTableModel::CheckColumn));
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(at(), qMakePair(0, int(CAutoTableModel::UserColumn)));
    QVERIFY(editor());
    QTest::keyClicks(editor(), QStringLiteral("admin"));
    // While a field is open the key goes to its editor, as it would with a user. "Go" has no
    // editor, so from there the keys are sent to the view.
    QTest::keyClick(editor(), Qt::Key_Tab);
    QCOMPARE(at(), qMakePair(0, int(CAutoTableModel::PasswordColumn)));
    QTest::keyClicks(editor(), QStringLiteral("other"));
    QTest::keyClick(editor(), Qt::Key_Tab);
    QCOMPARE(at(), qMakePair(0, int(CAutoTableModel::CheckColumn)));
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(at(), qMakePair(2, int(CAutoTableModel::UserColumn)));      // past the row that passed
    // Backwards the same rule holds: from the user field of row 2 it skips the passed row 1 and
    // lands on "Go" of row 0.
    QTest::keyClick(editor(), Qt::Key_Backtab);
    QCOMPARE(at(), qMakePair(0, int(CAutoTableModel::CheckColumn)));
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(table->isChecked(0));
    QCOMPARE(txt(table->deviceAt(0).password), QStringLiteral("other"));
    // The row tried with Space joins the one that passed in the scan. Row 2 was only visited and
    // stays without a login.
    QCOMPARE(page->checkedCount(), 2);
}

// A double click on a row's device opens its network settings; on its
// check column it is no such request.
void tst_AddWizard::table_doubleClickOpensNetSettings()
{
    QVERIFY(useNetwork({ simDevice("Lock", "127.0.10.7", { 14 }, 1, "other") }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    CDeviceTable* table = page->table();
    page->resize(900, 400);
    FoundTable::shown(table);
    QStringList shownTexts;
    // Has to be in place before the double click, as the dialog runs modally and the click comes
    // back only when it has closed. Rejecting it leaves the device's settings alone.
    WhenModal<CModifyDev> dialog([&](CModifyDev* settings) {
        for (const QLineEdit* edit : settings->findChildren<QLineEdit*>())
            shownTexts << edit->text();
        settings->reject();
    });
    // Beside "Go", in the check column: no dialog.
    const QRect go = FoundTable::goRect(table, 0);
    // Ten pixels to the right of the button and at half its height: still in the check column but
    // not on "Go", which a click would set off.
    const QPoint status(go.right() + 10, go.center().y());
    // A double click of a real mouse starts with a plain click, so one is sent first, here and for
    // the address below.
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, status);
    QTest::mouseDClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, status);
    // Gives a dialog that was wrongly asked for the time to appear, before its absence is checked.
    QTest::qWait(200);
    QVERIFY(!dialog.done());
    const QPoint address = FoundTable::centreOf(table, 0, CAutoTableModel::AddressColumn);
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, address);
    QTest::mouseDClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, address);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.done(), 5000);
    // The row's address in one of the fields shows that the dialog was opened for this device.
    QVERIFY2(shownTexts.contains(QStringLiteral("127.0.10.7")), qPrintable(shownTexts.join(QLatin1Char('|'))));
}

void tst_AddWizard::scanAgain_whileChecksRun_returnsAtOnce()
{
    QJsonArray devices;
    for (int i = 1; i <= 8; ++i)
        devices.append(simDevice(QStringLiteral("Cam%1").arg(i), QStringLiteral("127.0.11.%1").arg(i), { 14 }, 1));
    QVERIFY(useNetwork(devices));
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    CAutoAddDevice page;
    page.setManufacturers(QStringLiteral("onvif"), false);
    page.beginSearch();
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QCOMPARE(page.table()->rowCount(), 8);
    // Needs CAutoCheckThread::MaxRunning to be at least eight: with a lower limit some checks
    // would wait their turn and the gate would never hold eight.
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, 8, 5000), 0);

    // Every check is held in its connect: a new scan does not wait for them.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnScanAgain")), Qt::LeftButton);
    // The gate is closed, so the old logins cannot end. A scan that waited for them would take far
    // longer than half a second.
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QCOMPARE(page.table()->rowCount(), 8);

    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    // Also waits for the logins left over from the first scan, so their results have been due
    // before the rows are looked at.
    QVERIFY(waitChecks(page.table()));
    // The first scan's late results reached no row; the new rows have their own.
    QCOMPARE(page.checkedCount(), 8);
    for (int i = 0; i < 8; ++i)
        QVERIFY(page.table()->isChecked(i));
}

// Many devices found at once: only so many checks run together, the others
// wait their turn; a new scan drops the waiting ones of the old rows, and
// every row of the new scan still ends logged in.
void tst_AddWizard::check_atMostSomeRunAtOnce()
{
    const int limit = CAutoCheckThread::MaxRunning;
    // Eight more than may run together, so some checks are sure to wait.
    const int devices = limit + 8;
    QJsonArray network;
    for (int i = 1; i <= devices; ++i)
        network.append(simDevice(QStringLiteral("Cam%1").arg(i), QStringLiteral("127.0.12.%1").arg(i), { 14 }, 1));
    QVERIFY(useNetwork(network));
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    CAutoAddDevice page;
    page.setManufacturers(QStringLiteral("onvif"), false);
    page.beginSearch();
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QCOMPARE(page.table()->rowCount(), devices);
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_CONNECT, limit, 5000), 0);
    // Time for a further login to reach the gate, in case the limit were not kept; the count after
    // it must still be exactly the limit.
    QTest::qWait(200);
    QCOMPARE(ZkSimHeld(ZK_SIM_GATE_CONNECT), limit);
    // The count takes in the eight waiting checks: limit at the gate and 8 behind them make the
    // number of devices.
    QCOMPARE(CAutoCheckThread::running(), devices);

    // A new scan: the old rows' running checks go on alone, their waiting ones are dropped.
    page.beginSearch();
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QCOMPARE(page.table()->rowCount(), devices);
    // The old checks already in their connects plus one new check for each row. If the old waiting
    // ones had been kept, the sum would be twice the number of devices.
    QCOMPARE(CAutoCheckThread::running(), limit + devices);

    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QVERIFY(waitChecks(page.table()));
    QCOMPARE(page.checkedCount(), devices);
    for (int i = 0; i < devices; ++i)
        QVERIFY(page.table()->isChecked(i));
    // Each device was tried by its row of the new scan and, for those that
    // ran first, by its row of the old one: never by a dropped check.
    int attempts = 0;
    for (int i = 1; i <= devices; ++i)
        attempts += ZkSimConnectAttempts(qPrintable(QStringLiteral("127.0.12.%1").arg(i)));
    // The default pair works at the first try, so each check that ran made one connect: one per
    // device for the new scan and limit for the old one.
    QCOMPARE(attempts, limit + devices);
}

// Every row is as tall as the first and lies below the one before it (also
// after a sort), a row whose check ends moves no other, the rows cost the
// table no widgets of their own however many there are, and the rows of an
// earlier scan are gone at once.
void tst_AddWizard::table_rowsStackedAndStill()
{
    // The channels go down as the addresses go up, from 6 at .1 to 1 at .6, so sorting by channels
    // turns the order round. The third device alone refuses the default pair.
    QJsonArray network;
    for (int i = 1; i <= 6; ++i)
        network.append(simDevice(QStringLiteral("Cam%1").arg(i), QStringLiteral("127.0.13.%1").arg(i), { 14 }, 7 - i,
                                 i == 3 ? QStringLiteral("other") : QStringLiteral("admin123")));
    QVERIFY(useNetwork(network));
    ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
    CAutoAddDevice page;
    page.resize(900, 600);
    page.show();
    CDeviceTable* table = page.table();
    // Counted while the table has no rows. The same number with six rows shows that the rows are
    // painted and not built from widgets.
    const int widgetsEmpty = table->findChildren<QWidget*>().size();
    page.setManufacturers(QStringLiteral("onvif"), false);
    page.beginSearch();
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QCOMPARE(table->rowCount(), 6);
    FoundDeviceView* view = table->view();
    // Where the rows lie from top to bottom.
    const auto places = [view, table] {
        QList<QPair<int, int>> out;
        for (int i = 0; i < table->rowCount(); ++i)
            out << qMakePair(view->rowViewportPosition(i), view->rowHeight(i));
        return out;
    };
    // Taken while all logins are held, so every row is still being verified. The later comparisons
    // measure against this list.
    const QList<QPair<int, int>> verifying = places();
    for (int i = 0; i < verifying.size(); ++i) {
        QCOMPARE(verifying.at(i).second, verifying.at(0).second);
        QCOMPARE(verifying.at(i).first, verifying.at(0).first + i * verifying.at(0).second);
    }
    QCOMPARE(table->findChildren<QWidget*>().size(), widgetsEmpty);

    // The checks end, one of them without credentials: no row moves.
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QVERIFY(waitChecks(table));
    QCOMPARE(page.checkedCount(), 5);
    // Row 2 is the device with the other password. This holds because the table is not sorted yet
    // and the rows follow the order of the network file.
    QVERIFY(FoundTable::goEnabled(table, 2));
    QCOMPARE(places(), verifying);

    // Sorted by channels, the order turns round; the places stay the same.
    FoundTable::clickHeader(table, CAutoTableModel::ChannelsColumn);
    QCOMPARE(rowAddresses(table).first(), QStringLiteral("127.0.13.6"));
    QCOMPARE(places(), verifying);
    QCOMPARE(table->findChildren<QWidget*>().size(), widgetsEmpty);

    // A new scan: the old rows are gone at once.
    QSignalSpy reset(table->model(), &QAbstractItemModel::modelReset);
    page.beginSearch();
    // Compared before the event loop turns again, so the one reset must have happened inside
    // beginSearch() itself.
    QCOMPARE(reset.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanning(), 10000);
    QVERIFY(waitChecks(table));
    QCOMPARE(places(), verifying);
}

void tst_AddWizard::channelLimit_message()
{
    // 255 channels are stored and the limit is 256. Two ticked devices with one channel each make
    // 257 and bring up the question; one makes exactly 256, which is still allowed.
    TestDevice big = makeDevice("Big", "127.0.0.40", 80, 255);
    QVERIFY(m_fx.storeDevice(big));
    QVERIFY(useNetwork({ simDevice("A", "127.0.10.21", { 14 }, 1), simDevice("B", "127.0.10.22", { 14 }, 1) }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    QCOMPARE(page->checkedCount(), 2);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // Put in place before the call, because checkChannelLimit() shows its message modally and
    // returns only once it is answered. Cancel gives false and Add gives true.
    answerer.answer(QStringLiteral("Cancel"));
    QVERIFY(!page->checkChannelLimit());
    answerer.answer(QStringLiteral("Add"));
    QVERIFY(page->checkChannelLimit());
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    QVERIFY(answerer.seen().at(0).text.startsWith(QStringLiteral("The chosen devices would bring your system to")));
    page->resize(900, 400);
    page->show();
    FoundTable::clickBox(page->table(), 0);          // 255 + 1: no message
    QCOMPARE(page->checkedCount(), 1);
    QVERIFY(page->checkChannelLimit());
    // Still two: with a single device ticked the limit is not passed and the user is not asked a
    // third time.
    QCOMPARE(answerer.seen().size(), 2);
}

// ---- adding ----------------------------------------------------------------------

void tst_AddWizard::addComplete_writesRecords()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("ann") };
    QVERIFY(m_fx.addUsers(users));
    TestDevice old = makeDevice("Old", "127.0.0.50", 80, 3);
    RecordField::setText(old.channels[1].name, QStringLiteral("Yard"));    // Camera 1, Yard, Camera 3
    QVERIFY(m_fx.storeDevice(old));
    QVERIFY(useNetwork({ simDevice("Gate", "127.0.10.12", { 14 }, 2) }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    QVERIFY(page->table()->isChecked(0));
    // A copy of the row as it is before the adding, from which the record expected in the database
    // is made.
    const ZK_DEVICE_PARAM row = page->table()->deviceAt(0);

    CAddComplete complete;
    QSignalSpy finished(&complete, &CAddComplete::addFinish);
    complete.addDevices(page->table());
    // The signal has come by the time addDevices() returns, so nothing has to be waited for.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).toBool(), true);

    ZK_DEVICE_PARAM expected = row;
    RecordField::setText(expected.name, QStringLiteral("127.0.10.12"));    // named after its address
    // Compares the records as raw bytes. A field that changes on its way from the row to the
    // database is caught even though no line here names it.
    QCOMPARE(m_fx.rows("devices", QStringLiteral("guid = '%1'").arg(txt(row.deviceGuid))),
             QList<QByteArray>({ bytesOf(expected) }));
    const QList<QByteArray> channels = m_fx.rows("channels", QStringLiteral("device_guid = '%1'").arg(txt(row.deviceGuid)));
    QCOMPARE(channels.size(), 2);
    const auto first = recordFrom<__tagZkChannelParam>(channels.at(0));
    const auto second = recordFrom<__tagZkChannelParam>(channels.at(1));
    // The stored device uses Camera 1 and Camera 3, as its second channel is called Yard. The new
    // channels fill the free numbers in order: 2 first, then 4, because 3 is taken.
    QCOMPARE(txt(first.name), QStringLiteral("Camera 2"));             // the gap first
    QCOMPARE(txt(second.name), QStringLiteral("Camera 4"));
    QCOMPARE(second.channelIndex, 1);
    QCOMPARE(first.field164, 200);
    QCOMPARE(txt(first.channelGuidCopy), txt(first.channelGuid));
    QCOMPARE(int(first.withinLimit), 1);
    QCOMPARE(first.disabled, 0);
    // One storage row for each of the two new channels, and one rights row for each of them and
    // the single user.
    QCOMPARE(m_fx.count("storage"), 2);
    QCOMPARE(m_fx.count("channel_rights"), 2);

    const auto journal = m_fx.journal();
    // The server hears of the addition in two messages. The first carries the device and both
    // channels together, exactly as stored, so the server and the database hold the same records.
    QCOMPARE(journal.size(), 2);
    QCOMPARE(journal.at(0).code, 1);
    QCOMPARE(journal.at(0).recordsOfType("device"), QList<QByteArray>({ bytesOf(expected) }));
    QCOMPARE(journal.at(0).recordsOfType("channel"), channels);
    QCOMPARE(journal.at(1).code, 101);
    QVERIFY(complete.findChildren<QLabel*>().at(1)->text().contains(
        QStringLiteral("You have now successfully added 1 device(s) 2 channel(s) to your system. Maximum 256 channels")));
    // The steward is called on only when the server cannot be reached; here the server took both
    // messages.
    QVERIFY(FakeSteward::calls().isEmpty());
    const QString problem = ScreenGrab::save(&complete, QStringLiteral("add-hardware-complete.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_AddWizard::addComplete_onlyWholeDevicesWithinTheLimit()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice big = makeDevice("Big", "127.0.0.60", 80, 250);
    QVERIFY(m_fx.storeDevice(big));
    QVERIFY(useNetwork({ simDevice("Sixteen", "127.0.10.31", { 14 }, 16), simDevice("Four", "127.0.10.32", { 14 }, 4) }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    // The larger device has to be considered first for this test: 250 + 16 = 266 passes 256, so it
    // is left out, and then 250 + 4 = 254 fits. In the other order the end result would be the
    // same without showing that the adding goes on after a refusal.
    page->table()->sortRows(CDeviceTable::ByAddress);
    QCOMPARE(rowAddresses(page->table()), QStringList({ "127.0.10.31", "127.0.10.32" }));
    CAddComplete complete;
    complete.addDevices(page->table());
    // The sixteen channels do not fit whole: that device is left out, the next one fits.
    QCOMPARE(complete.deviceCount(), 1);
    QCOMPARE(complete.channelCount(), 4);
    QCOMPARE(complete.leftOut().size(), 1);
    QCOMPARE(complete.leftOut().at(0).name, QStringLiteral("127.0.10.31"));
    QCOMPARE(complete.leftOut().at(0).reason, AddPlan::NoRoom);
    const ZK_DEVICE_PARAM sixteen = page->table()->deviceAt(0);
    QCOMPARE(m_fx.count("devices", QStringLiteral("guid = '%1'").arg(txt(sixteen.deviceGuid))), 0);
    QCOMPARE(m_fx.count("devices", QStringLiteral("address = '127.0.10.32'")), 1);
    QCOMPARE(m_fx.count("channels"), 254);
    QCOMPARE(m_fx.count("devices"), 2);
}

void tst_AddWizard::addComplete_databaseRefuses()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("ann") };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY(useNetwork({ simDevice("Gate", "127.0.10.12", { 14 }, 2) }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    // Set after the scan and just before the adding, so that the insert of the device is what
    // fails.
    QVERIFY(m_fx.refuse("devices", "INSERT"));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    CAddComplete complete;
    complete.addDevices(page->table());
    QCOMPARE(answerer.texts(), QStringList({ "Database error, add a device failure!" }));
    QCOMPARE(complete.deviceCount(), 0);
    QCOMPARE(complete.channelCount(), 0);
    QVERIFY(complete.findChildren<QLabel*>().at(1)->text().contains(
        QStringLiteral("Nothing was added: the configuration database did not take the devices.")));
    // When the device is refused, nothing that belongs to it may remain: no storage, no rights,
    // and no word to the server about a device that does not exist.
    QCOMPARE(m_fx.count("devices"), 0);
    QCOMPARE(m_fx.count("storage"), 0);
    QCOMPARE(m_fx.count("channel_rights"), 0);
    QVERIFY(m_fx.journal().isEmpty());
    QVERIFY(FakeSteward::calls().isEmpty());
}

void tst_AddWizard::addComplete_serverRefuses()
{
    // Used in place of startServer(): the records can be stored, but no server answers when it is
    // told about them.
    QVERIFY(m_fx.pointAtDeadPort());
    QVERIFY(useNetwork({ simDevice("Gate", "127.0.10.12", { 14 }, 2) }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    CAddComplete complete;
    complete.addDevices(page->table());
    QCOMPARE(answerer.texts(), QStringList({ "Server error, restart the server!" }));
    QCOMPARE(FakeSteward::calls(), QStringList({ "stop Orvel_Server", "start Orvel_Server" }));
    // The failing server does not undo the adding. The device stays stored and the result page
    // counts it.
    QCOMPARE(complete.deviceCount(), 1);
    QCOMPARE(complete.channelCount(), 2);
    QCOMPARE(m_fx.count("devices"), 1);

    // A stop that fails is not followed by a start.
    FakeSteward::reset();
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), 0);
    // A different address is needed: the first device is stored by now, and a new scan would leave
    // it out as known.
    QVERIFY(useNetwork({ simDevice("Yard", "127.0.10.13", { 14 }, 1) }));
    QScopedPointer<CAutoAddDevice> again(scanned(nullptr));
    answerer.answer(QStringLiteral("OK"));
    CAddComplete second;
    second.addDevices(again->table());
    QCOMPARE(FakeSteward::calls(), QStringList({ "stop Orvel_Server" }));
}

void tst_AddWizard::addComplete_nothingChecked()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    QVERIFY(useNetwork({ simDevice("Lock", "127.0.10.14", { 14 }, 1, "other") }));
    QScopedPointer<CAutoAddDevice> page(scanned(nullptr));
    QVERIFY(!page->table()->isChecked(0));
    // No answer is prepared, because no message is expected; one that appears all the same is
    // recorded in seen() and fails the test.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    DebugLines::clear();
    CAddComplete complete;
    QSignalSpy finished(&complete, &CAddComplete::addFinish);
    complete.addDevices(page->table());
    // The end is reported even when there was nothing to add, so whoever waits for the signal is
    // not left waiting.
    QCOMPARE(finished.count(), 1);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(m_fx.count("devices"), 0);
    QVERIFY(m_fx.journal().isEmpty());
    QVERIFY(FakeSteward::calls().isEmpty());
    // The missing log line shows that the step for the channel rights was not entered at all, and
    // not only that it wrote nothing.
    QVERIFY(!DebugLines::contains(QStringLiteral("SetChannelRightsParam")));
}

// ---- the road from the main window ---------------------------------------------------

void tst_AddWizard::endToEnd_fromMainWindow()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("root", 1) };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY(useNetwork({ simDevice("Lobby", "127.0.10.11", { 13, 14 }, 2), simDevice("Gate", "127.0.10.12", { 14 }, 1) }));
    // Takes the place of the login dialog, which does not run here. Name and type match the user
    // stored above and are set before the main window is built.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));

    // Driven as a user would, while the wizard runs modally.
    QStringList steps;
    QString problem;
    // trigger() below returns only after the wizard has closed. The steps are therefore taken from
    // a timer, which goes on firing inside the wizard's own event loop.
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        // Until the wizard is the active modal window there is nothing to drive, and the tick is
        // simply let go.
        auto* wizard = qobject_cast<CAddHardware*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        auto* pages = wizard->findChild<QStackedWidget*>();
        QPushButton* next = button(wizard, "btnNext");
        QWidget* page = pages->currentWidget();
        // A step is noted before it acts. Saving a picture runs the event loop for longer than the
        // twenty milliseconds between two ticks, so the timer fires again in the middle of it;
        // without the note the same page would be handled twice.
        if (qobject_cast<CAddType*>(page) && !steps.contains("type")) {
            steps << "type";
            if (problem.isEmpty())
                problem = ScreenGrab::save(wizard, QStringLiteral("add-hardware-type.png"));
            QTest::mouseClick(wizard->findChild<QLabel*>(QStringLiteral("lbAuto")), Qt::LeftButton);
        } else if (qobject_cast<CIPFilter*>(page) && !steps.contains("ranges")) {
            steps << "ranges";
            auto* filter = qobject_cast<CIPFilter*>(page);
            filter->addIPRange();
            auto edits = filter->rows().at(0)->findChildren<QLineEdit*>(QStringLiteral("edtIpRanges"));
            QTest::keyClicks(edits[0], QStringLiteral("127.0.10.1"));
            QTest::keyClicks(edits[1], QStringLiteral("127.0.10.254"));
            edits[2]->setText(QStringLiteral("80,37777"));
            if (problem.isEmpty())
                problem = ScreenGrab::save(wizard, QStringLiteral("add-hardware-ranges.png"));
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (qobject_cast<CManufacturer*>(page) && !steps.contains("makers")) {
            steps << "makers";
            if (problem.isEmpty())
                problem = ScreenGrab::save(wizard, QStringLiteral("add-hardware-manufacturers.png"));
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (auto* scan = qobject_cast<CAutoAddDevice*>(page)) {
            // Next is enabled as soon as the searches end, even if logins are still running. So
            // the driver also waits for both ticks, for the check threads to end and for their
            // results to reach the rows.
            if (!steps.contains("scan") && next->isEnabled() && scan->checkedCount() == 2
                && CAutoCheckThread::running() == 0 && scan->table()->model()->checkingCount() == 0) {
                steps << "scan";
                QTest::mouseClick(next, Qt::LeftButton);
            }
        } else if (qobject_cast<CAddComplete*>(page) && !steps.contains("done")) {
            // OK is the Cancel button under another text. While the adding runs it is hidden, so
            // both its visibility and its text are checked before it is pressed.
            QPushButton* ok = button(wizard, "btnCancel");
            if (ok->isVisible() && ok->text() == QLatin1String("OK")) {
                steps << "done";
                QTest::mouseClick(ok, Qt::LeftButton);
            }
        }
    });
    driver.start(20);
    QAction* add = nullptr;
    for (QAction* action : window.findChild<QMenuBar*>()->findChildren<QAction*>())
        if (action->text() == QLatin1String("Add Hardware..."))
            add = action;
    QVERIFY(add);
    // Blocks until the driver has pressed OK on the last page.
    add->trigger();
    driver.stop();
    QCOMPARE(steps, QStringList({ "type", "ranges", "makers", "scan", "done" }));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(m_fx.count("devices"), 2);
    // Two channels from the first device and one from the second. The first also answers over two
    // protocols and must not be stored twice.
    QCOMPARE(m_fx.count("channels"), 3);
    // The summary in front and the counts below it show what is stored now.
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CDeviceInfo"));
    QCOMPARE(window.findChild<CDeviceInfo*>()->findChild<QTableWidget*>()->rowCount(), 2);
    QCOMPARE(window.findChild<QStatusBar*>()->currentMessage(), QStringLiteral("There are 2 device 3 channel"));
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/127.0.10.11")));
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/127.0.10.12")));
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/127.0.10.11/Camera 1")));
    const auto journal = m_fx.journal();
    QCOMPARE(journal.size(), 2);
    // Both devices travel in one message; the server is not told about each one separately.
    QCOMPARE(journal.at(0).recordsOfType("device").size(), 2);
}

// In the first row the sum runs 200 + 32 = 232, then 232 + 32 = 264, which is over 256 and leaves
// that recorder out, then three times 1 up to 235. That makes 4 devices and 35 channels added, and
// 5 devices with the one stored before.
void tst_AddWizard::endToEnd_channelLimitAndResultPage_data()
{
    QTest::addColumn<int>("storedChannels");
    QTest::addColumn<QList<int>>("channels");           // of the devices found, at 127.0.13.1, .2, ...
    QTest::addColumn<bool>("refuse");                   // the database refuses the devices
    QTest::addColumn<QStringList>("messages");          // shown while adding, in order
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<int>("storedDevices");             // afterwards, the stored one included

    const QString limit = QStringLiteral("The chosen devices would bring your system to");
    // 200 + 32 + 32 + 3 passes 256 although only five rows are checked; the
    // second recorder does not fit whole, the cameras after it still do.
    QTest::newRow("a recorder left out whole")
        << 200 << QList<int>{ 32, 32, 1, 1, 1 } << false << QStringList{ limit } << "Your devices are ready to use"
        << "added 4 device(s) 35 channel(s)"
        << "1 device(s) not added, as their channels would pass the channel limit:\n127.0.13.2" << 5;
    // All 256 channels are in use, so even a single one finds no room. Both devices are listed as
    // left out, and only the stored one remains.
    QTest::newRow("nothing fits")
        << 256 << QList<int>{ 1, 1 } << false << QStringList{ limit } << "No devices were added"
        << "No device and no channel were added to your system."
        << "2 device(s) not added, as their channels would pass the channel limit:\n127.0.13.1, 127.0.13.2" << 1;
    // 10 + 2 is well below the limit, so no question about channels comes up and the database's
    // message is the only one.
    QTest::newRow("database refuses")
        << 10 << QList<int>{ 2 } << true << QStringList{ "Database error, add a device failure!" }
        << "Your devices could not be added"
        << "Nothing was added: the configuration database did not take the devices." << QString() << 1;
}

void tst_AddWizard::endToEnd_channelLimitAndResultPage()
{
    QFETCH(int, storedChannels);
    QFETCH(QList<int>, channels);
    QFETCH(bool, refuse);
    QFETCH(QStringList, messages);
    QFETCH(QString, title);
    QFETCH(QString, counts);
    QFETCH(QString, leftOut);
    QFETCH(int, storedDevices);

    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("root", 1) };
    QVERIFY(m_fx.addUsers(users));
    TestDevice big = makeDevice("Big", "127.0.0.60", 80, storedChannels);
    QVERIFY(m_fx.storeDevice(big));
    QJsonArray devices;
    for (int i = 0; i < channels.size(); ++i)
        devices.append(simDevice(QStringLiteral("D%1").arg(i + 1), QStringLiteral("127.0.13.%1").arg(i + 1), { 14 },
                                 channels.at(i)));
    QVERIFY(useNetwork(devices));
    // Comes after the large device has been stored, since the refusal would stop that insert as
    // well.
    if (refuse)
        QVERIFY(m_fx.refuse("devices", "INSERT"));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The wizard is a modal window itself. Unless it is ignored, the answerer would take it for an
    // unexpected message and close it.
    answerer.ignore(QStringLiteral("CAddHardware"));
    for (const QString& message : messages)
        answerer.answer(message.startsWith(QLatin1String("Has exceeded")) ? QStringLiteral("Add") : QStringLiteral("OK"));
    QStringList steps;
    QString shownTitle, shownCounts, shownLeftOut, grabProblem;
    // The function is called again and again while the wizard is open, takes at most one step per
    // call and remembers in steps what is done. An empty return text means the run went through.
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        QWidget* page = WizardRunner::currentPage(wizard);
        QPushButton* next = WizardRunner::button(wizard, "btnNext");
        if (qobject_cast<CAddType*>(page) && !steps.contains("type")) {
            steps << "type";
            QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lbAuto")), Qt::LeftButton);
        } else if ((qobject_cast<CIPFilter*>(page) || qobject_cast<CManufacturer*>(page)) && next->isEnabled()) {
            // One branch serves both pages and notes the class name, so the comparison of the
            // steps below also proves their order and would show a page visited twice.
            steps << page->metaObject()->className();
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (auto* scan = qobject_cast<CAutoAddDevice*>(page)) {
            if (!steps.contains("scan") && next->isEnabled() && scan->checkedCount() == channels.size()
                && CAutoCheckThread::running() == 0 && scan->table()->model()->checkingCount() == 0) {
                steps << "scan";
                // Devices are considered in row order when the room for channels runs out. Sorting
                // by address fixes which one is left out and the order in which the result page
                // names them.
                FoundTable::clickHeader(scan->table(), CAutoTableModel::AddressColumn);
                QTest::mouseClick(next, Qt::LeftButton);
            }
        } else if (auto* complete = qobject_cast<CAddComplete*>(page)) {
            // The button is hidden while the adding is under way, so the texts are read only once
            // the result is there.
            if (steps.contains("done") || !WizardRunner::button(wizard, "btnCancel")->isVisible())
                return;
            // The labels are told apart by position: 0 is the title and 1 the counts. A label put
            // in front of them in the page would shift both.
            const QList<QLabel*> labels = complete->findChildren<QLabel*>();
            shownTitle = labels.at(0)->text();
            shownCounts = labels.at(1)->text();
            auto* leftOutLabel = complete->findChild<QLabel*>(QStringLiteral("lbLeftOut"));
            // A label that is missing or hidden counts as an empty text, which is what the data
            // expects when no device was left out.
            shownLeftOut = leftOutLabel && leftOutLabel->isVisibleTo(complete) ? leftOutLabel->text() : QString();
            if (grabProblem.isEmpty())
                grabProblem = ScreenGrab::save(wizard, QStringLiteral("add-hardware-result-%1.png")
                                                           .arg(QString::fromLatin1(QTest::currentDataTag())
                                                                    .replace(QLatin1Char(' '), QLatin1Char('-'))));
            // The step is noted only if OK could be pressed; otherwise the next call tries again.
            if (WizardRunner::pressOk(wizard))
                steps << "done";
        }
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "CIPFilter", "CManufacturer", "scan", "done" }));
    QVERIFY2(grabProblem.isEmpty(), qPrintable(grabProblem));
    QCOMPARE(answerer.texts().size(), messages.size());
    // Only the beginning of each message is compared, as the channel question goes on with figures
    // that differ between the data rows.
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(answerer.texts().at(i).startsWith(messages.at(i)), qPrintable(answerer.texts().at(i)));
    // The title is looked for between the brackets of its markup, so it has to be the whole text
    // of its element and not part of a longer sentence.
    QVERIFY2(shownTitle.contains(QLatin1Char('>') + title + QLatin1Char('<')), qPrintable(shownTitle));
    QVERIFY2(shownCounts.contains(counts), qPrintable(shownCounts));
    QCOMPARE(shownLeftOut, leftOut);

    // No device is stored with part of its channels.
    QCOMPARE(m_fx.count("devices"), storedDevices);
    int total = 0;
    for (const QByteArray& bytes : m_fx.rows("devices")) {
        const auto device = recordFrom<__tagZkDeviceParam>(bytes);
        // The number of channels a device claims in its record must equal the channel rows stored
        // for it, for the device stored beforehand too.
        QCOMPARE(m_fx.count("channels", QStringLiteral("device_guid = '%1'").arg(txt(device.deviceGuid))),
                 device.channelCount);
        total += device.channelCount;
    }
    // Over the data rows the totals are 235, 256 and 10; the middle one shows that a full system
    // is still within the limit.
    QVERIFY(total <= 256);
}

QTEST_MAIN(tst_AddWizard)
#include "tst_addwizard.moc"
