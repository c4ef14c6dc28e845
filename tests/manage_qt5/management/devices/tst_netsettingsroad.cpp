// The network settings dialog opened from the scan's found-device table, from
// the main window: a device that took new settings is shown, checked, stored
// and sent to the recording server where it answers now.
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
#include "login.h"
#include "management.h"
#include "manufacturer.h"
#include "modifydev.h"

#include "fakesteward.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "whenmodal.h"
#include "wizardrunner.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The devices differ in kind, channels, name and place, and share the account that useNetwork
// stores as a default login. Their "port" is 37777 and their HTTP port 80; it is the HTTP port
// that the table shows and the database later holds.
QJsonObject simDevice(const QString& name, const QString& serial, int kind, const QString& address, int channels)
{
    return QJsonObject{ { "name", name }, { "serialNumber", serial }, { "kind", kind },
                        { "protocols", QJsonArray{ 13 } }, { "address", address }, { "port", 37777 },
                        { "httpPort", 80 }, { "rtspPort", 554 }, { "channels", channels },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", "admin123" } } } },
                        { "subnetMask", "255.0.0.0" }, { "gateway", "127.0.0.1" }, { "dns", "127.0.0.53" },
                        { "dhcp", false }, { "reachable", true } };
}

// Same way of typing as a user who replaces the whole text. The cursor goes to position 0 because
// a field with an input mask would otherwise take the keys from wherever the cursor was left.
void retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    field->setCursorPosition(0);
    QTest::keyClicks(field, text);
}

// Looks a device up by its address, so the tests need not rely on the order in which the scan
// found them. It gives -1 when no row has the address, which is how the test notices that a moved
// device is not shown at its new place.
int rowOf(const CDeviceTable* table, const QString& address)
{
    for (int i = 0; i < table->rowCount(); ++i)
        if (txt(table->deviceAt(i).address) == address)
            return i;
    return -1;
}

// Gives the text the user sees in the cell, not the device record behind it.
QString cellText(const CDeviceTable* table, int row, int column)
{
    return FoundTable::cell(table, row, column).data().toString();
}

} // namespace

// Each test goes through the wizard by means of a function that WizardRunner calls again and
// again. It looks at the current page, does one thing if the page is ready, and notes it in a list
// of steps. Results are kept in locals and compared after the wizard has closed.
class tst_NetSettingsRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void movedDevice_isShownCheckedAndStoredWhereItAnswers_data();
    void movedDevice_isShownCheckedAndStoredWhereItAnswers();
    void ontoAStoredAddress_warnsBeforeSending();

private:
    bool useNetwork(const QJsonArray& devices);
    OpFixture m_fx;
    // The simulated network on disk. useNetwork writes it for each test, and the simulator changes
    // it when a device takes new settings.
    QString m_catalogue;
    QTemporaryDir m_dir;
};

void tst_NetSettingsRoad::initTestCase()
{
    DebugLines::install();
    QVERIFY(m_dir.isValid());
    m_catalogue = m_dir.filePath(QStringLiteral("devices.json"));
    qputenv("ORVEL_SIM_DEVICES", m_catalogue.toLocal8Bit());
}

void tst_NetSettingsRoad::cleanupTestCase()
{
    // Check threads may still be using the SDK, so they are waited for before it is shut down.
    CAutoCheckThread::waitForAll(5000);
    ZkClientSDKCleanup();
}

// The SDK is not started here. Each test calls useNetwork with its own devices, and that starts
// it.
void tst_NetSettingsRoad::init()
{
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
    FakeSteward::reset();
    ZkSimReset();
}

void tst_NetSettingsRoad::cleanup()
{
    // The threads must have ended before the fixture they may still be working with is taken down.
    QVERIFY(CAutoCheckThread::waitForAll(5000));
    m_fx.tearDown();
}

// Replaces the simulated network and restarts the SDK on it, giving true only when the SDK has
// started. The file is closed before the restart so that its full text is on disk.
bool tst_NetSettingsRoad::useNetwork(const QJsonArray& devices)
{
    QFile file(m_catalogue);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(QJsonObject{ { "devices", devices } }).toJson());
    file.close();
    QVector<LoginConfigEntry> credentials;
    // The tests never type a login for the scan. The found devices pass their checks with this
    // default entry, which matches the account in simDevice.
    credentials.append(DefaultCredentials::entry(QStringLiteral("admin"), QStringLiteral("admin123")));
    DefaultCredentials::write(credentials);
    ZkClientSDKCleanup();
    ZkSimReset();
    return ZkInitClientSDK() == 0;
}

// Office NVR answers at 127.0.10.20, port 80; the dialog moves it. A device
// that took a new address or port shows it, is checked there again and
// stored and sent there; one that only took another gateway keeps its place.
void tst_NetSettingsRoad::movedDevice_isShownCheckedAndStoredWhereItAnswers_data()
{
    // The columns are typed into the dialog in each row, changed or not. In "gateway only" the
    // address and port equal the old ones, so the device must be found again in the place it had.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("httpPort");
    QTest::addColumn<QString>("gateway");

    QTest::newRow("new address and port") << "127.0.10.55" << "8080" << "127.0.0.1";
    QTest::newRow("new port only") << "127.0.10.20" << "8081" << "127.0.0.1";
    QTest::newRow("gateway only") << "127.0.10.20" << "80" << "127.0.0.9";
}

void tst_NetSettingsRoad::movedDevice_isShownCheckedAndStoredWhereItAnswers()
{
    QFETCH(QString, address);
    QFETCH(QString, httpPort);
    QFETCH(QString, gateway);

    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("root", 1) };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY(useNetwork({ simDevice("Office NVR", "ZK102N0001", 102, "127.0.10.20", 8),
                         simDevice("Lobby Camera", "ZK201A0001", 201, "127.0.10.11", 1) }));
    // Set directly in place of a login, and before the main window is built, so the window opens
    // for the user just added to the database.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The wizard and the settings dialog are modal too, but the test operates them itself.
    // Anything else that pops up is closed and its text kept, so the empty list checked later
    // means that no message appeared.
    answerer.ignore(QStringLiteral("CAddHardware"));
    answerer.ignore(QStringLiteral("CModifyDev"));
    // This list is the memory between calls. A normal run ends with type, moved, scan and done;
    // each entry keeps its branch from running a second time.
    QStringList steps;
    QString shownAddress, shownPort;
    bool checkedAfterMove = false;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        QWidget* page = WizardRunner::currentPage(wizard);
        QPushButton* next = WizardRunner::button(wizard, "btnNext");
        if (qobject_cast<CAddType*>(page) && !steps.contains("type")) {
            steps << "type";
            QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lbAuto")), Qt::LeftButton);
        } else if ((qobject_cast<CIPFilter*>(page) || qobject_cast<CManufacturer*>(page)) && next->isEnabled()) {
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (auto* scan = qobject_cast<CAutoAddDevice*>(page)) {
            CDeviceTable* table = scan->table();
            // The scan and the logins run in the background. The table is at rest when Next is
            // enabled, no check thread runs and no row is still being checked; acting earlier
            // could open the dialog on a row that is about to change.
            const bool settled = next->isEnabled() && CAutoCheckThread::running() == 0
                && table->model()->checkingCount() == 0;
            // Both devices must have passed their first check, so that the check after the move is
            // a new result.
            if (!steps.contains("moved") && settled && scan->checkedCount() == 2) {
                const int row = rowOf(table, QStringLiteral("127.0.10.20"));
                QVERIFY(row >= 0);
                // Has to be armed before the double click. The dialog runs its own event loop
                // inside that click, and the function given here is called from there while the
                // dialog is open.
                WhenModal<CModifyDev> settings([&](CModifyDev* dialog) {
                    retype(dialog->findChild<QLineEdit*>(QStringLiteral("address")), address);
                    retype(dialog->findChild<QLineEdit*>(QStringLiteral("httpPort")), httpPort);
                    retype(dialog->findChild<QLineEdit*>(QStringLiteral("gateway")), gateway);
                    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("password")),
                                     QStringLiteral("admin123"));
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("modify")), Qt::LeftButton);
                });
                const QPoint at = FoundTable::centreOf(table, row, CAutoTableModel::AddressColumn);
                // An item view accepts a double click only on the cell it last saw pressed, so a
                // plain click on the same point goes first. The events go to the viewport, which
                // is the widget that receives the mouse in a scrolling view.
                QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QVERIFY(settings.done());
                steps << "moved";
            } else if (steps.contains("moved") && !steps.contains("scan") && settled) {
                const int row = rowOf(table, address);
                steps << "scan";
                if (row < 0) {
                    // Closing ends the run instead of leaving it to wait for a page that will not
                    // come. The comparison of the steps then fails, because "done" is missing.
                    wizard->close();    // no row at the new address: nothing to add there
                    return;
                }
                // Read now because the table goes away with the wizard. The comparisons take place
                // after the run.
                shownAddress = cellText(table, row, CAutoTableModel::AddressColumn);
                shownPort = cellText(table, row, CAutoTableModel::PortColumn);
                checkedAfterMove = table->isChecked(row);
                QTest::mouseClick(next, Qt::LeftButton);
            }
        } else if (qobject_cast<CAddComplete*>(page) && !steps.contains("done")) {
            // The step is noted only when the press succeeded; otherwise the next call tries
            // again.
            if (WizardRunner::pressOk(wizard))
                steps << "done";
        }
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "moved", "scan", "done" }));
    QVERIFY2(answerer.texts().isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('|'))));

    // The row showed the device where it answers, and its login passed there.
    QCOMPARE(shownAddress, address);
    QCOMPARE(shownPort, httpPort);
    QVERIFY(checkedAfterMove);

    // Stored and sent to the recording server at the new place.
    QCOMPARE(m_fx.count("devices"), 2);
    // Begins zeroed, so if no row has the serial number, the address compared below is empty and
    // the test fails there.
    __tagZkDeviceParam stored = zeroed<__tagZkDeviceParam>();
    for (const QByteArray& bytes : m_fx.rows("devices")) {
        const auto device = recordFrom<__tagZkDeviceParam>(bytes);
        // The serial number is what stays the same through the move, so the device is recognised
        // by it and not by its address.
        if (txt(device.serialNumber) == QLatin1String("ZK102N0001"))
            stored = device;
    }
    QCOMPARE(txt(stored.address), address);
    // Both ports follow the dialog. In the first row each is 8080, while the simulated device's
    // "port" is still described as 37777.
    QCOMPARE(stored.port, httpPort.toInt());
    QCOMPARE(stored.httpPort, httpPort.toInt());
    QCOMPARE(txt(stored.userName), QStringLiteral("admin"));
    QCOMPARE(txt(stored.password), QStringLiteral("admin123"));
    // Goes through every device record the server received. Each one for this serial number must
    // carry the new place, and the flag demands that there was at least one.
    bool sent = false;
    for (const ServerJournal::Entry& entry : m_fx.journal()) {
        for (const QByteArray& bytes : entry.recordsOfType("device")) {
            const auto device = recordFrom<__tagZkDeviceParam>(bytes);
            if (txt(device.serialNumber) == QLatin1String("ZK102N0001")) {
                QCOMPARE(txt(device.address), address);
                QCOMPARE(device.port, httpPort.toInt());
                sent = true;
            }
        }
    }
    QVERIFY(sent);
}

// Settings that would put the device on a stored device's address are sent
// only after a warning: "Cancel" sends nothing and keeps the dialog open,
// "Send" sends them.
void tst_NetSettingsRoad::ontoAStoredAddress_warnsBeforeSending()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("root", 1) };
    QVERIFY(m_fx.addUsers(users));
    // Stored in the database but absent from the simulated network, so the scan finds a single
    // row. Its port 80 is also the one the recorder keeps, so address and port would both
    // coincide.
    TestDevice door = makeDevice("Door", "127.0.10.60", 80, 1);
    QVERIFY(m_fx.storeDevice(door));
    QVERIFY(useNetwork({ simDevice("Office NVR", "ZK102N0001", 102, "127.0.10.20", 8) }));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddHardware"));
    answerer.ignore(QStringLiteral("CModifyDev"));
    // The answers are used in the order they are queued: the first press of "modify" meets
    // "Cancel", the second meets "Send".
    answerer.answer(QStringLiteral("Cancel"));
    answerer.answer(QStringLiteral("Send"));
    // Reads the simulated device's address from disk at the moment of the call, so it tells
    // whether the settings had been sent by then. The network has one device, hence the first
    // entry. An unreadable file gives an empty text, which fails the comparisons.
    const auto catalogueAddress = [this] {
        QFile file(m_catalogue);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QJsonArray devices = QJsonDocument::fromJson(file.readAll()).object().value("devices").toArray();
        return devices.at(0).toObject().value("address").toString();
    };
    QStringList steps;
    QString afterCancel;
    bool openAfterCancel = false;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        QWidget* page = WizardRunner::currentPage(wizard);
        QPushButton* next = WizardRunner::button(wizard, "btnNext");
        if (qobject_cast<CAddType*>(page) && !steps.contains("type")) {
            steps << "type";
            QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lbAuto")), Qt::LeftButton);
        } else if ((qobject_cast<CIPFilter*>(page) || qobject_cast<CManufacturer*>(page)) && next->isEnabled()) {
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (auto* scan = qobject_cast<CAutoAddDevice*>(page)) {
            CDeviceTable* table = scan->table();
            // Leaves at once while the table is not at rest or the single device is not listed
            // yet, and also after the move, so the dialog is opened once.
            if (steps.contains("moved") || !next->isEnabled() || CAutoCheckThread::running() != 0
                || table->model()->checkingCount() != 0 || table->rowCount() != 1)
                return;
            steps << "moved";
            WhenModal<CModifyDev> settings([&](CModifyDev* dialog) {
                retype(dialog->findChild<QLineEdit*>(QStringLiteral("address")), QStringLiteral("127.0.10.60"));
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("password")), QStringLiteral("admin123"));
                auto* modify = dialog->findChild<QPushButton*>(QStringLiteral("modify"));
                // Returns after the warning has been answered with "Cancel". What the device holds
                // and whether the dialog is still open can therefore be read straight away, before
                // the second press sends the settings.
                QTest::mouseClick(modify, Qt::LeftButton);
                afterCancel = catalogueAddress();
                openAfterCancel = dialog->isVisible();
                QTest::mouseClick(modify, Qt::LeftButton);
            });
            const QPoint at = FoundTable::centreOf(table, 0, CAutoTableModel::AddressColumn);
            QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QVERIFY(settings.done());
            // Adding the device is no part of this test, so the wizard is closed here and the
            // steps end at "moved".
            wizard->close();
        }
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "moved" }));
    const QString warning = QStringLiteral("127.0.10.60 is the address of the stored device \"Door\": both would be "
                                           "reached there. Send the settings anyway?");
    // The same warning twice shows that the question is asked again at the second press; the
    // earlier "Cancel" is not remembered.
    QCOMPARE(answerer.texts(), QStringList({ warning, warning }));
    QCOMPARE(afterCancel, QStringLiteral("127.0.10.20"));
    QVERIFY(openAfterCancel);
    // The address had not changed after "Cancel" and has changed now, so it was the "Send" that
    // moved the device.
    QCOMPARE(catalogueAddress(), QStringLiteral("127.0.10.60"));
}

QTEST_MAIN(tst_NetSettingsRoad)
#include "tst_netsettingsroad.moc"
