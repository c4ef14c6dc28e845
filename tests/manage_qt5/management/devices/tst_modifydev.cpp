// The device network settings dialog against the simulated devices: what it
// shows, the SDK calls it makes and in which order, its messages, and what
// the device holds afterwards.
#include "modifydev.h"

#include "debuglines.h"
#include "layoutrun.h"
#include "modalanswerer.h"
#include "recordfield.h"
#include "screengrab.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using RecordField::zeroed;

namespace {

// One complete round of SDK calls in the order the dialog must make them. It is used twice in the
// comparisons: as the prefixes to look for among the debug lines, and as the expected result when
// no step is left out.
const QStringList sdkSteps { "ZkSdkConnectDevice: ", "ZkSdkLoginDevice: ", "ZkSdkSetNetParam: ",
                             "ZkSdkLogoutDevice: ", "ZkSdkDisConnectDevice: " };

// The fixed values, such as RTSP port 5554, the gateway, the DNS address and DHCP switched on,
// repeat those in scanned(). The dialog therefore opens with what the simulated device holds, and
// a later difference comes from the test's typing.
QJsonObject simDevice(const QString& name, const QString& serial, int protocol, const QString& address, int httpPort)
{
    return QJsonObject{ { "name", name }, { "serialNumber", serial }, { "kind", 201 },
                        { "protocols", QJsonArray{ protocol } }, { "address", address }, { "port", 37777 },
                        { "httpPort", httpPort }, { "rtspPort", 5554 }, { "channels", 4 },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", "admin123" } } } },
                        { "subnetMask", "255.0.0.0" }, { "gateway", "127.0.0.1" }, { "dns", "127.0.0.53" },
                        { "dhcp", true }, { "reachable", true } };
}

// The device as a scan reports it.
ZK_DEVICE_NET_PARAM scanned(int protocol, const QString& address, int httpPort)
{
    // Starts from a zeroed record, so text not set here is empty. The protocol decides which
    // fields the dialog shows and sends; the address and HTTP port have to match a device written
    // by init if the test is to connect.
    auto s = zeroed<ZK_DEVICE_NET_PARAM>();
    s.protocol = protocol;
    s.deviceKind = ZK_KIND_IPC;
    RecordField::setText(s.serialNumber, QStringLiteral("SN"));
    RecordField::setText(s.subnetMask, QStringLiteral("255.0.0.0"));
    RecordField::setText(s.gateway, QStringLiteral("127.0.0.1"));
    RecordField::setText(s.name, QStringLiteral("Lobby"));
    RecordField::setText(s.address, address);
    s.httpPort = httpPort;
    s.rtspPort = 5554;
    RecordField::setText(s.dns, QStringLiteral("127.0.0.53"));
    s.channelCount = 4;
    s.dhcp = 1;
    return s;
}

// Finds a field by its object name. The result is null when the dialog has no line edit of that
// name.
QLineEdit* edit(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QLatin1String(name));
}

void retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    field->setCursorPosition(0);
    QTest::keyClicks(field, text);
}

} // namespace

// Each test drives the dialog with real clicks and keys, then looks at three traces: the SDK calls
// in the debug lines, the message boxes caught by the answerer, and the device list on disk, which
// the simulator rewrites when a device takes new settings.
class tst_ModifyDev : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void shows_data();
    void shows();
    void modify_sendsTheTypedSettings_inCallOrder();
    void onvif_sendsOnlyAddressAndMask();
    void wrongPassword_closesTheConnection_andAllowsAnotherTry();
    void connectionRefused();
    void deviceRefusesSettings_stillClosesTheConnection();
    void incompleteSettings_areRefusedBeforeConnecting_data();
    void incompleteSettings_areRefusedBeforeConnecting();
    void screenshots();

private:
    QJsonObject storedDevice(const QString& serial) const;
    QTemporaryDir m_dir;
    // Path of the simulated device list. init writes it, the simulator finds it through the
    // environment variable, and storedDevice reads it back.
    QString m_catalogue;
};

// Only the path is settled here. The file does not exist until init writes it, which also happens
// before the SDK is started.
void tst_ModifyDev::initTestCase()
{
    DebugLines::install();
    QVERIFY(m_dir.isValid());
    m_catalogue = m_dir.filePath(QStringLiteral("devices.json"));
    qputenv("ORVEL_SIM_DEVICES", m_catalogue.toLocal8Bit());
}

void tst_ModifyDev::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

// Puts both devices back as they were, since an earlier test may have moved one. The SDK is
// stopped before the file is replaced and started after it, so it works with the new content.
void tst_ModifyDev::init()
{
    ZkClientSDKCleanup();
    QFile file(m_catalogue);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QJsonArray devices { simDevice("Lobby", "SN-LOBBY", 13, "127.0.10.11", 8081),
                               simDevice("Gate", "SN-GATE", 14, "127.0.10.12", 80) };
    file.write(QJsonDocument(QJsonObject{ { "devices", devices } }).toJson());
    file.close();
    ZkSimReset();
    QCOMPARE(ZkInitClientSDK(), 0);
    // Cleared last, so that lines written while the SDK restarts are not counted among the
    // dialog's steps.
    DebugLines::clear();
}

// Reads the file again on every call, so it shows what the device holds at that moment. An
// unreadable file or an unknown serial number gives an empty object, and an address compared
// against it fails instead of crashing.
QJsonObject tst_ModifyDev::storedDevice(const QString& serial) const
{
    QFile file(m_catalogue);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("devices").toArray())
        if (v.toObject().value("serialNumber").toString() == serial)
            return v.toObject();
    return {};
}

void tst_ModifyDev::shows_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("own protocol") << int(ZK_PROTOCOL_PRIVATE);
    QTest::newRow("onvif") << int(ZK_PROTOCOL_ONVIF);
}

// Nothing is connected here, so both rows can use the same address; the protocol alone changes
// what is shown.
void tst_ModifyDev::shows()
{
    QFETCH(int, protocol);
    CModifyDev dialog(scanned(protocol, QStringLiteral("127.0.10.11"), 8081), nullptr);
    // The dialog has to be shown before the checks below, because isVisible is false for all
    // children of a window that is not.
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Modify Device Configuration Information"));
    QCOMPARE(edit(&dialog, "deviceName")->text(), QStringLiteral("Lobby"));
    QVERIFY(!edit(&dialog, "deviceName")->isEnabled());
    QCOMPARE(edit(&dialog, "address")->text(), QStringLiteral("127.0.10.11"));
    QCOMPARE(edit(&dialog, "address")->inputMask(), QStringLiteral("000.000.000.000"));
    QCOMPARE(edit(&dialog, "subnetMask")->text(), QStringLiteral("255.0.0.0"));
    QCOMPARE(edit(&dialog, "httpPort")->text(), QStringLiteral("8081"));
    QCOMPARE(edit(&dialog, "rtspPort")->text(), QStringLiteral("5554"));
    QCOMPARE(edit(&dialog, "userName")->text(), QStringLiteral("admin"));
    QCOMPARE(edit(&dialog, "password")->text(), QString());
    QCOMPARE(edit(&dialog, "password")->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.findChild<QCheckBox*>("dhcp")->text(), QStringLiteral("DHCP Eanble"));
    QVERIFY(dialog.findChild<QCheckBox*>("dhcp")->isChecked());

    // An ONVIF device shows only name, address, mask, user name and password.
    const bool onvif = protocol == ZK_PROTOCOL_ONVIF;
    for (const char* hidden : { "gateway", "dns", "httpPort", "rtspPort" })
        QCOMPARE(edit(&dialog, hidden)->isVisible(), !onvif);
    QCOMPARE(dialog.findChild<QCheckBox*>("dhcp")->isVisible(), !onvif);
    // Collects the captions that can really be seen: five for ONVIF, nine otherwise. Both lists
    // are sorted because the order in which child widgets are found is no part of the check. A
    // caption left behind without its field would make the lists differ.
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible())
            labels << label->text();
    labels.sort();
    QStringList expected { "Device Name:", "IP Address:", "Subnet Mask", "Username:", "Password" };
    if (!onvif)
        expected << "GateWay:" << "DNS:" << "HTTP Port" << "RTSP Port:";
    expected.sort();
    QCOMPARE(labels, expected);
}

void tst_ModifyDev::modify_sendsTheTypedSettings_inCallOrder()
{
    // The answer has to be queued before the click on "modify", because the click does not return
    // while the question is open. A box that was not expected is closed, so it cannot hang the
    // test.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // No database here: whether the new address is taken is not known, and asked.
    answerer.answer(QStringLiteral("Send"));
    CModifyDev dialog(scanned(ZK_PROTOCOL_PRIVATE, QStringLiteral("127.0.10.11"), 8081), nullptr);
    dialog.show();
    retype(edit(&dialog, "address"), QStringLiteral("127.0.20.5"));
    QCOMPARE(edit(&dialog, "address")->text(), QStringLiteral("127.0.20.5"));
    retype(edit(&dialog, "subnetMask"), QStringLiteral("255.255.0.0"));
    retype(edit(&dialog, "gateway"), QStringLiteral("127.0.20.1"));
    retype(edit(&dialog, "dns"), QStringLiteral("127.0.0.2"));
    retype(edit(&dialog, "httpPort"), QStringLiteral("8090"));
    retype(edit(&dialog, "rtspPort"), QStringLiteral("8554"));
    // The scanned device had DHCP on, so one click switches it off. That is the false compared at
    // the end.
    QTest::mouseClick(dialog.findChild<QCheckBox*>("dhcp"), Qt::LeftButton);
    QTest::keyClicks(edit(&dialog, "password"), QStringLiteral("admin123"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("modify"), Qt::LeftButton);

    QCOMPARE(DebugLines::steps(sdkSteps), sdkSteps);
    QCOMPARE(answerer.texts(), QStringList({ "The stored devices could not be read, so it is not known whether "
                                             "another device is stored at 127.0.20.5. Send the settings anyway?" }));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // No handle may remain once the dialog has closed: the logout and the disconnect gave back
    // what the connect and login had opened.
    QCOMPARE(ZkSimOpenHandles(), 0);
    // Reached at the address the scan reported, then told the new one.
    QCOMPARE(ZkSimConnectAttempts("127.0.10.11"), 1);
    QCOMPARE(ZkSimConnectAttempts("127.0.20.5"), 0);
    const QJsonObject stored = storedDevice(QStringLiteral("SN-LOBBY"));
    QCOMPARE(stored.value("address").toString(), QStringLiteral("127.0.20.5"));
    QCOMPARE(stored.value("subnetMask").toString(), QStringLiteral("255.255.0.0"));
    QCOMPARE(stored.value("gateway").toString(), QStringLiteral("127.0.20.1"));
    QCOMPARE(stored.value("dns").toString(), QStringLiteral("127.0.0.2"));
    QCOMPARE(stored.value("httpPort").toInt(), 8090);
    QCOMPARE(stored.value("rtspPort").toInt(), 8554);
    QCOMPARE(stored.value("dhcp").toBool(), false);
}

// Shares the call order with the other protocol and differs in what reaches the device. Address
// and mask are typed, while the port and gateway are changed in their hidden fields to show that
// the dialog leaves them out.
void tst_ModifyDev::onvif_sendsOnlyAddressAndMask()
{
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("Send"));    // no database here to tell whether the address is taken
    CModifyDev dialog(scanned(ZK_PROTOCOL_ONVIF, QStringLiteral("127.0.10.12"), 80), nullptr);
    dialog.show();
    retype(edit(&dialog, "address"), QStringLiteral("127.0.30.7"));
    retype(edit(&dialog, "subnetMask"), QStringLiteral("255.255.255.0"));
    // Hidden fields changed behind the user's back are not sent.
    edit(&dialog, "httpPort")->setText(QStringLiteral("9999"));
    edit(&dialog, "gateway")->clear();
    QTest::keyClicks(edit(&dialog, "password"), QStringLiteral("admin123"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("modify"), Qt::LeftButton);
    QCOMPARE(DebugLines::steps(sdkSteps), sdkSteps);
    const QJsonObject stored = storedDevice(QStringLiteral("SN-GATE"));
    QCOMPARE(stored.value("address").toString(), QStringLiteral("127.0.30.7"));
    QCOMPARE(stored.value("subnetMask").toString(), QStringLiteral("255.255.255.0"));
    QCOMPARE(stored.value("gateway").toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(stored.value("httpPort").toInt(), 80);
    QCOMPARE(stored.value("rtspPort").toInt(), 5554);
    QCOMPARE(stored.value("dhcp").toBool(), true);
}

// Makes two rounds in one dialog. The first fails at the login and must leave nothing open; the
// second corrects the password and goes through, which shows that the failure left the dialog
// usable.
void tst_ModifyDev::wrongPassword_closesTheConnection_andAllowsAnotherTry()
{
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CModifyDev dialog(scanned(ZK_PROTOCOL_PRIVATE, QStringLiteral("127.0.10.11"), 8081), nullptr);
    dialog.show();
    QTest::keyClicks(edit(&dialog, "password"), QStringLiteral("wrong"));
    answerer.answer(QStringLiteral("Ok"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("modify"), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    // One box means that no question about the address came up in this round. The address was left
    // as scanned, and the login error was all there was to report.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("warning"));
    QCOMPARE(answerer.seen().at(0).text, QStringLiteral("User name or Password error"));
    QCOMPARE(answerer.seen().at(0).answer, QStringLiteral("Ok"));
    // The settings are not sent after a refused login, but logout and disconnect still follow, so
    // the connection is not left open.
    QCOMPARE(DebugLines::steps(sdkSteps),
             QStringList({ "ZkSdkConnectDevice: ", "ZkSdkLoginDevice: ", "ZkSdkLogoutDevice: ", "ZkSdkDisConnectDevice: " }));
    QCOMPARE(ZkSimOpenHandles(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(storedDevice(QStringLiteral("SN-LOBBY")).value("address").toString(), QStringLiteral("127.0.10.11"));

    // Without this the steps of the first round would stand in front of those of the second.
    DebugLines::clear();
    // The old password has to be replaced. Plain key clicks would add to it and give
    // "wrongadmin123".
    retype(edit(&dialog, "password"), QStringLiteral("admin123"));
    retype(edit(&dialog, "address"), QStringLiteral("127.0.20.6"));
    answerer.answer(QStringLiteral("Send"));    // no database here to tell whether the address is taken
    QTest::mouseClick(dialog.findChild<QPushButton*>("modify"), Qt::LeftButton);
    QCOMPARE(DebugLines::steps(sdkSteps), sdkSteps);
    // The answerer keeps counting over both rounds: the login warning, then the question about the
    // new address.
    QCOMPARE(answerer.seen().size(), 2);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(storedDevice(QStringLiteral("SN-LOBBY")).value("address").toString(), QStringLiteral("127.0.20.6"));
}

// With the device unreachable the dialog stops after the first call. No login took place, so there
// is none to undo, and no disconnect is expected either. The password can stay empty because the
// login is never reached.
void tst_ModifyDev::connectionRefused()
{
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QVERIFY(ZkSimSetReachable("127.0.10.11", 0) >= 0);
    CModifyDev dialog(scanned(ZK_PROTOCOL_PRIVATE, QStringLiteral("127.0.10.11"), 8081), nullptr);
    dialog.show();
    answerer.answer(QStringLiteral("Ok"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("modify"), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList({ "Connecting device failed" }));
    QCOMPARE(DebugLines::steps(sdkSteps), QStringList({ "ZkSdkConnectDevice: " }));
    QCOMPARE(ZkSimOpenHandles(), 0);
    QVERIFY(dialog.isVisible());
}

// The login succeeds and the device turns down the settings. All five calls still take place.
// Unlike a wrong password or a failed connect, this failure closes the dialog after its message.
void tst_ModifyDev::deviceRefusesSettings_stillClosesTheConnection()
{
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QVERIFY(ZkSimRefuseOperation(ZK_REQ_NET_PARAM_SET, 1) >= 0);
    CModifyDev dialog(scanned(ZK_PROTOCOL_PRIVATE, QStringLiteral("127.0.10.11"), 8081), nullptr);
    dialog.show();
    QTest::keyClicks(edit(&dialog, "password"), QStringLiteral("admin123"));
    answerer.answer(QStringLiteral("Ok"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("modify"), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList({ "Modification fails" }));
    QCOMPARE(DebugLines::steps(sdkSteps), sdkSteps);
    QCOMPARE(ZkSimOpenHandles(), 0);
    QVERIFY(!dialog.isVisible());
}

// Each row spoils one field of settings that are otherwise complete. Address, mask and gateway
// share one message, and the two ports share the other.
void tst_ModifyDev::incompleteSettings_areRefusedBeforeConnecting_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString address = QStringLiteral("Enter complete addresses (four numbers from 0 to 255).");
    QTest::newRow("address emptied") << "address" << "" << address;
    QTest::newRow("address half typed") << "address" << "127.0" << address;
    QTest::newRow("mask emptied") << "subnetMask" << "" << address;
    QTest::newRow("gateway half typed") << "gateway" << "127" << address;
    QTest::newRow("http port emptied") << "httpPort" << "" << "Enter the HTTP and RTSP ports.";
    QTest::newRow("rtsp port emptied") << "rtspPort" << "" << "Enter the HTTP and RTSP ports.";
}

void tst_ModifyDev::incompleteSettings_areRefusedBeforeConnecting()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CModifyDev dialog(scanned(ZK_PROTOCOL_PRIVATE, QStringLiteral("127.0.10.11"), 8081), nullptr);
    dialog.show();
    // With the password filled in, the spoiled field is the one thing that can stop the dialog.
    QTest::keyClicks(edit(&dialog, "password"), QStringLiteral("admin123"));
    retype(edit(&dialog, qPrintable(field)), typed);
    answerer.answer(QStringLiteral("Ok"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("modify"), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList({ message }));
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("warning"));
    // Zero attempts show that the fields are checked before the device is contacted.
    QCOMPARE(ZkSimConnectAttempts("127.0.10.11"), 0);
    QVERIFY(dialog.isVisible());
}

void tst_ModifyDev::screenshots()
{
    // In each shipped language, for both protocols: nothing cut, covered or
    // out of place, and a picture to look at.
    QVERIFY(ScreenGrab::applySkin());
    // Takes the skin off again on every way out, also when a check below leaves the function
    // early, so a later dialog is not drawn with it.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    // Faults are gathered over all languages and reported together at the end. Failing at the
    // first one would hide those in the languages after it.
    QStringList faults;
    for (const QString& language : LayoutRun::languages()) {
        // Made before the two dialogs, so that they are built with this language's texts, and
        // destroyed after them, since locals go in reverse order.
        LayoutRun::Walk walk(language);
        QVERIFY2(walk.textsLoaded(), qPrintable(walk.textsError()));
        CModifyDev dialog(scanned(ZK_PROTOCOL_PRIVATE, QStringLiteral("127.0.10.11"), 8081), nullptr);
        walk.check(&dialog, QStringLiteral("device network settings"));
        CModifyDev onvif(scanned(ZK_PROTOCOL_ONVIF, QStringLiteral("127.0.10.12"), 80), nullptr);
        walk.check(&onvif, QStringLiteral("device network settings, onvif"));
        faults << walk.faults();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_ModifyDev)
#include "tst_modifydev.moc"
