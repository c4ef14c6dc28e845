// The device windows, opened as the user opens them with long device names
// and counts of several digits, in every shipped language: each page of the
// add-hardware wizard on both of its roads (the manual check page with a
// long failure), the default credentials, modify device and hardware
// properties dialogs and the hardware summary page. No text cut, no widget
// covering another or lying outside its parent, every table column in view.
#include "addcomplete.h"
#include "addhardware.h"
#include "addtype.h"
#include "autoadddevice.h"
#include "autocheckthread.h"
#include "foundtable.h"
#include "defaultcredentials.h"
#include "deviceinfo.h"
#include "devlogincfg.h"
#include "hardwareproperties.h"
#include "cedit.h"
#include "ipfilter.h"
#include "ipfiltermodel.h"
#include "manualadddevice.h"
#include "manualcheckdevice.h"
#include "manualdevicetable.h"
#include "manualtablemodel.h"
#include "manufacturer.h"
#include "modifydev.h"

#include "layoutrun.h"
#include "login.h"
#include "management.h"
#include "opfixture.h"
#include "screengrab.h"
#include "treeprobe.h"
#include "windowonscreen.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

namespace {

// Names with no space to break at: a found recorder's (with its number, up
// to 62 bytes), the stored recorder's and its first camera's (63 bytes, all
// the field holds, the recorder's in capitals) and its second camera's, as
// many bytes in Chinese.
const QString kLongName = QStringLiteral("ParkhausNordeinfahrtUeberwachungsrekorderHauptgebaeudeEbene");
// All 63 bytes are capitals of one byte each; init() compares the record with this text to show
// that the field took it uncut.
const QString kStoredName = QStringLiteral("UEBERWACHUNGSREKORDERPARKHAUSNORDEINFAHRTHAUPTGEBAEUDEEBENEDREI");
const QString kLongCamera = QStringLiteral("EinfahrtsrampeUntergeschossKennzeichenerfassungKameraNordseite1");
// 21 characters of three UTF-8 bytes each, 21 * 3 = 63, so the name fills the field as full as the
// Latin ones do with a third of the characters.
const QString kChineseCamera = QString::fromUtf8("\u505c\u8f66\u573a\u5317\u5165\u53e3\u7b2c\u4e09\u5c42\u76d1"
                                                 "\u63a7\u6444\u50cf\u673a\u5907\u7528\u901a\u9053\u56db\u53f7\u673a");

QJsonObject simDevice(const QString& name, const QString& address, int channels, const QString& password)
{
    return QJsonObject{ { "name", name }, { "serialNumber", "SN" + address.section(QLatin1Char('.'), 3) + "X2026" }, { "kind", 102 },
                        { "protocols", QJsonArray{ 13, 14 } }, { "address", address }, { "port", 37777 },
                        { "httpPort", 8080 }, { "rtspPort", 554 }, { "channels", channels },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "administrator" }, { "password", password } } } },
                        { "subnetMask", "255.255.255.0" }, { "gateway", "127.0.0.1" }, { "dns", "127.0.0.53" },
                        { "dhcp", false }, { "reachable", true } };
}

// Finds a button at any depth below the parent by its object name, which stays the same in every
// language, unlike its text. The result is null when there is no such button.
QPushButton* button(QWidget* parent, const char* name)
{
    return parent->findChild<QPushButton*>(QLatin1String(name));
}

// Replaces a field's text by key presses. Unlike setText(), these pass through the field's
// validator or input mask and emit textEdited, as a user's typing does. The old text is cleared
// first because the keys would otherwise add to it.
void type(QWidget* row, const char* field, const QString& text)
{
    auto* edit = row->findChild<QLineEdit*>(QLatin1String(field));
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

// Each data row is one window in one language. init() builds a fresh fixture, simulator and stored
// recorder for the row, windows() picks the road, and the road drives the real widgets and hands
// each page to the shared walk, whose faults are judged once at the end.
class DeviceLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void windows_data();
    void windows();

private:
    // Plain methods and not slots, since Qt Test runs every private slot as a test of its own.
    // They need m_walk set, so windows() is their only caller.
    void scanRoad();
    void scanNothingFound();
    void manualRoad();
    void dialogs();
    void summaryPage();

    OpFixture m_fx;
    QTemporaryDir m_dir;
    // Points to the walk on the stack of windows() and is valid only while a road runs; null
    // otherwise.
    LayoutRun::Walk* m_walk = nullptr;
    // Rebuilt by init() for each row and kept, so that dialogs() can open the hardware properties
    // by its GUID and compare the name shown.
    TestDevice m_stored;
};

void DeviceLayoutTest::initTestCase()
{
    // As the program's application does: every window keeps itself on its screen.
    WindowOnScreen::keepEveryWindow();
    QVERIFY(m_dir.isValid());
    // The path goes into the environment before init() starts the SDK for the first row. The
    // directory is a member, so the catalogue stays on disk until the test object is destroyed.
    const QString catalogue = m_dir.filePath(QStringLiteral("devices.json"));
    qputenv("ORVEL_SIM_DEVICES", catalogue.toLocal8Bit());
    // Ten recorders of long names and 16 channels, two of them refusing
    // the default credentials.
    QJsonArray devices;
    for (int i = 0; i < 10; ++i)
        devices.append(simDevice(kLongName + QString::number(i + 1), QStringLiteral("127.0.20.%1").arg(101 + i),
                                 16, i < 8 ? QStringLiteral("Admin#12345") : QStringLiteral("other")));
    QFile file(catalogue);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject{ { "devices", devices } }).toJson());
    // Closing flushes the buffer, so the whole catalogue is on disk before anything reads it.
    file.close();
    QVERIFY(ScreenGrab::applySkin());
}

void DeviceLayoutTest::cleanupTestCase()
{
    // Check threads may still be using the SDK, so they are waited for before it is cleaned up.
    CAutoCheckThread::waitForAll(5000);
    ZkClientSDKCleanup();
}

// Runs before every row. The order matters: the fixture comes first, then the credentials and the
// SDK, then the server, and the recorder is stored last.
void DeviceLayoutTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("layoutdevices")), qPrintable(m_fx.error()));
    // The same pair that the first eight recorders of the catalogue accept.
    const LoginConfigEntry pair =
        DefaultCredentials::entry(QStringLiteral("administrator"), QStringLiteral("Admin#12345"));
    DefaultCredentials::write(QVector<LoginConfigEntry>(1, pair));
    // The SDK is taken down, the simulator reset and the SDK started again, so no row sees the
    // logins or state of the one before.
    ZkClientSDKCleanup();
    ZkSimReset();
    QCOMPARE(ZkInitClientSDK(), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    // Its address lies just below the catalogue's 101 to 110, so the stored recorder is none of
    // the simulated ones and does not take one of them out of the scan.
    m_stored = makeDevice(kStoredName, QStringLiteral("127.0.20.100"), 8000, 32);
    RecordField::setText(m_stored.channels[0].name, kLongCamera);
    RecordField::setText(m_stored.channels[1].name, kChineseCamera);
    // The names sit in fixed-size fields. Comparing them after the copy proves that nothing was
    // cut, without which the layout would be tested with shorter names than intended.
    QCOMPARE(QByteArray(m_stored.device.name), kStoredName.toUtf8());
    QCOMPARE(QByteArray(m_stored.channels[0].name), kLongCamera.toUtf8());
    QCOMPARE(QByteArray(m_stored.channels[1].name).size(), 63);
    QVERIFY(m_fx.storeDevice(m_stored));
}

void DeviceLayoutTest::cleanup()
{
    // Threads started by a wizard can outlive it, so they must end before the fixture they work
    // with is torn down.
    QVERIFY(CAutoCheckThread::waitForAll(5000));
    m_fx.tearDown();
}

void DeviceLayoutTest::windows_data()
{
    // These names are compared word for word in windows(). A new one needs its own branch there,
    // or it would run the hardware summary.
    LayoutRun::addRows({ "scan road", "scan road, no new device", "manual road", "device dialogs", "hardware summary" });
}

void DeviceLayoutTest::windows()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    // Made before any window, so the language's texts are loaded when the widgets are built.
    LayoutRun::Walk walk(language);
    QVERIFY2(walk.textsLoaded(), qPrintable(walk.textsError()));
    m_walk = &walk;
    if (window == QLatin1String("scan road"))
        scanRoad();
    else if (window == QLatin1String("scan road, no new device"))
        scanNothingFound();
    else if (window == QLatin1String("manual road"))
        manualRoad();
    else if (window == QLatin1String("device dialogs"))
        dialogs();
    else
        summaryPage();
    // A failed QVERIFY inside a road returns from that road only, so control still comes back here
    // and the pointer is reset before the walk goes out of scope.
    m_walk = nullptr;
    // Judged after the whole road, so one run lists the faults of all its pages, one to a line.
    const QStringList faults = walk.faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void DeviceLayoutTest::scanRoad()
{
    CAddHardware wizard(nullptr);
    auto* pages = wizard.findChild<QStackedWidget*>();
    m_walk->check(&wizard, QStringLiteral("add hardware, type"));
    QTest::mouseClick(wizard.findChild<QLabel*>(QStringLiteral("lbAuto")), Qt::LeftButton);
    // The cast gives null if another page is in front, so the check after it also proves that the
    // click turned the page. The later pages are tested the same way.
    auto* filter = qobject_cast<CIPFilter*>(pages->currentWidget());
    QVERIFY(filter);
    filter->addIPRange();
    // The three fields of a range row share one object name and are told apart by position: 0 is
    // the first address, 1 the last, 2 the ports. The range 100 to 200 covers all ten recorders,
    // and 37777 is the port they are given.
    const auto edits = filter->rows().at(0)->findChildren<QLineEdit*>(QStringLiteral("edtIpRanges"));
    QTest::keyClicks(edits[0], QStringLiteral("127.0.20.100"));
    QTest::keyClicks(edits[1], QStringLiteral("127.0.20.200"));
    edits[2]->setText(QStringLiteral("8080,37777"));
    m_walk->check(&wizard, QStringLiteral("add hardware, ranges"));
    QTest::mouseClick(button(&wizard, "btnNext"), Qt::LeftButton);
    QVERIFY(qobject_cast<CManufacturer*>(pages->currentWidget()));
    m_walk->check(&wizard, QStringLiteral("add hardware, manufacturers"));
    QTest::mouseClick(button(&wizard, "btnNext"), Qt::LeftButton);
    auto* scan = qobject_cast<CAutoAddDevice*>(pages->currentWidget());
    QVERIFY(scan);
    QElapsedTimer clock;
    clock.start();
    // qWait() keeps the event loop running, so the scan's results can reach the table. After ten
    // seconds the loop gives up and the check below decides.
    while (scan->scanning() && clock.elapsed() < 10000)
        QTest::qWait(5);
    QVERIFY(FoundTable::settled(scan->table()));
    m_walk->check(&wizard, QStringLiteral("add hardware, scan"));
    QTest::mouseClick(button(&wizard, "btnNext"), Qt::LeftButton);
    // Both conditions are polled together, because the result page may come to the front before
    // its button is shown.
    QTRY_VERIFY_WITH_TIMEOUT(button(&wizard, "btnCancel")->isVisible()
                                 && qobject_cast<CAddComplete*>(pages->currentWidget()),
                             10000);
    QTest::qWait(50);
    m_walk->check(&wizard, QStringLiteral("add hardware, result"));
}

// A range where no device answers: the scan page shows its table empty, its
// header over no rows.
void DeviceLayoutTest::scanNothingFound()
{
    CAddHardware wizard(nullptr);
    auto* pages = wizard.findChild<QStackedWidget*>();
    // No page is checked before the scan page here, so the wizard is shown by hand before the
    // first click.
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QTest::mouseClick(wizard.findChild<QLabel*>(QStringLiteral("lbAuto")), Qt::LeftButton);
    auto* filter = qobject_cast<CIPFilter*>(pages->currentWidget());
    QVERIFY(filter);
    filter->addIPRange();
    const auto edits = filter->rows().at(0)->findChildren<QLineEdit*>(QStringLiteral("edtIpRanges"));
    QTest::keyClicks(edits[0], QStringLiteral("127.0.30.1"));
    QTest::keyClicks(edits[1], QStringLiteral("127.0.30.20"));
    edits[2]->setText(QStringLiteral("8080,37777"));
    QTest::mouseClick(button(&wizard, "btnNext"), Qt::LeftButton);
    QVERIFY(qobject_cast<CManufacturer*>(pages->currentWidget()));
    QTest::mouseClick(button(&wizard, "btnNext"), Qt::LeftButton);
    auto* scan = qobject_cast<CAutoAddDevice*>(pages->currentWidget());
    QVERIFY(scan);
    QElapsedTimer clock;
    clock.start();
    while (scan->scanning() && clock.elapsed() < 10000)
        QTest::qWait(5);
    QVERIFY(FoundTable::settled(scan->table()));
    m_walk->check(&wizard, QStringLiteral("add hardware, scan, no new device"));
}

void DeviceLayoutTest::manualRoad()
{
    CAddHardware wizard(nullptr);
    auto* pages = wizard.findChild<QStackedWidget*>();
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    // Keyboard focus takes effect only in the active window, and the rows below are given focus
    // before they are typed in.
    QApplication::setActiveWindow(&wizard);
    QTest::mouseClick(wizard.findChild<QLabel*>(QStringLiteral("lbManual")), Qt::LeftButton);
    auto* entry = qobject_cast<CManualAddDevice*>(pages->currentWidget());
    QVERIFY(entry);
    // One recorder that answers, one with a wrong password: its failure is the long text.
    const QStringList addresses { QStringLiteral("127.0.20.101"), QStringLiteral("127.0.20.110") };
    for (int i = 0; i < addresses.size(); ++i) {
        CManualTableModel* row = entry->addressTable()->row(i);
        row->addressEdit()->setFocus(Qt::MouseFocusReason);
        QTest::qWait(0);
        type(row, "edtHeadIP", addresses.at(i));
        type(row, "edtHeadPort", QStringLiteral("37777"));
        type(row, "edtHeadUser", QStringLiteral("administrator"));
        type(row, "edtHeadPass", QStringLiteral("Admin#12345"));
    }
    m_walk->check(&wizard, QStringLiteral("add hardware, manual entry"));
    QTest::mouseClick(button(&wizard, "btnNext"), Qt::LeftButton);
    auto* checkPage = qobject_cast<CManualCheckDevice*>(pages->currentWidget());
    QVERIFY(checkPage);
    // Next is disabled while the check runs, so its return marks the end of the check.
    QTRY_VERIFY_WITH_TIMEOUT(button(&wizard, "btnNext")->isEnabled(), 10000);
    // The refused recorder's row shows its failure beside "Try again".
    const QString tryAgain = QCoreApplication::translate("CManualCheckModel", "Try again");
    // The buttons are looked up anew at each poll, since a row may create its button late.
    // Visibility is tested too, because a hidden button is still found as a child. The text is
    // translated in the button's own context to match the language of the row.
    auto retryShown = [&] {
        const QList<QPushButton*> buttons = checkPage->findChildren<QPushButton*>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [&](const QPushButton* b) { return b->isVisible() && b->text() == tryAgain; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(retryShown(), 10000);
    QTest::qWait(50);
    m_walk->check(&wizard, QStringLiteral("add hardware, manual check"));
}

void DeviceLayoutTest::dialogs()
{
    {
        CDevLoginCfg dialog;
        m_walk->check(&dialog, QStringLiteral("default credentials"));
    }
    {
        // Starts from all zeros, so every field not set below is empty or 0. Each dialog has its
        // own block and is destroyed before the next one opens.
        auto found = zeroed<ZK_DEVICE_NET_PARAM>();
        found.protocol = ZK_PROTOCOL_PRIVATE;
        found.deviceKind = ZK_KIND_IPC;
        RecordField::setText(found.serialNumber, QStringLiteral("SN101X2026"));
        RecordField::setText(found.subnetMask, QStringLiteral("255.255.255.0"));
        RecordField::setText(found.gateway, QStringLiteral("127.0.0.1"));
        RecordField::setText(found.name, kLongName);
        RecordField::setText(found.address, QStringLiteral("127.0.20.101"));
        found.httpPort = 8080;
        found.rtspPort = 554;
        RecordField::setText(found.dns, QStringLiteral("127.0.0.53"));
        found.channelCount = 32;
        CModifyDev dialog(found, nullptr);
        m_walk->check(&dialog, QStringLiteral("modify device"));
    }
    {
        CHardwareProperties dialog(RecordField::text(m_stored.device.deviceGuid), nullptr);
        auto* tree = dialog.findChild<QTreeWidget*>();
        // Each top-level entry of the tree brings up one page, and its text goes into the label so
        // that a fault names its page. Without a tree the loop does nothing and the dialog is
        // checked once as a whole.
        for (int page = 0; tree && page < tree->topLevelItemCount(); ++page) {
            tree->setCurrentItem(tree->topLevelItem(page));
            m_walk->check(&dialog, QStringLiteral("hardware properties, ") + tree->topLevelItem(page)->text(0));
        }
        if (!tree)
            m_walk->check(&dialog, QStringLiteral("hardware properties"));
        // The stored name, longer than its field, shows its start.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("hardwareName"));
        QVERIFY(name);
        QCOMPARE(name->text(), kStoredName);
        // A line edit scrolls to its cursor, and setText() leaves that at the end. Position 0
        // therefore means that the beginning of the 63 characters is in view.
        QCOMPARE(name->cursorPosition(), 0);
    }
}

// The summary the main window shows for "Hardware Devices", at its opening size.
void DeviceLayoutTest::summaryPage()
{
    // Set before the main window is built, since no login dialog runs here to fill them in.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    // Makes sure the click brought the page to the front; a page behind another would be measured
    // without being seen.
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CDeviceInfo"));
    QTest::qWait(20);
    // The page is part of a window that is already open, so it is checked as it stands there and
    // not opened as a window of its own.
    m_walk->checkShown(window.findChild<CDeviceInfo*>(), QStringLiteral("hardware summary"));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(DeviceLayoutTest)
#include "tst_layoutdevices.moc"
