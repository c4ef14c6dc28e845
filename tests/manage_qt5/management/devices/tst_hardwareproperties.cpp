// The hardware properties dialog against the test database and a recording
// server: what it shows, its rules (names, channel limit, default ports) and
// what "OK" writes to the database and sends to the server.
#include "deviceinfo.h"
#include "hardwareproperties.h"
#include "layoutrun.h"
#include "login.h"
#include "management.h"

#include "modalanswerer.h"
#include "opfixture.h"
#include "screengrab.h"
#include "stepfaults.h"
#include "treeprobe.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTreeWidget>
#include <QValidator>
#include <QtTest>

namespace {

// Looks the field up by its object name, at any depth and whether or not its page is showing. An
// unknown name gives null, and the callers use the result at once, so a renamed field in the
// dialog has to be renamed in these tests too.
QLineEdit* edit(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QLatin1String(name));
}

QTableWidget* channelTable(QWidget* dialog)
{
    return dialog->findChild<QTableWidget*>(QStringLiteral("channelTable"));
}

// Turns the whole table into one string per row, "[x] Camera 1" or "[ ] Camera 1": the box comes
// from column 0, the name from column 1. One comparison then covers names, boxes, row order and
// row count together.
QStringList channelRows(QWidget* dialog)
{
    QStringList rows;
    QTableWidget* table = channelTable(dialog);
    for (int row = 0; row < table->rowCount(); ++row)
        rows << QStringLiteral("%1 %2").arg(table->item(row, 0)->checkState() == Qt::Checked ? "[x]" : "[ ]",
                                            table->item(row, 1)->text());
    return rows;
}

// Clicks a cell as a user does; on the "Enable" column, onto its box.
void clickCell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    // Scrolled into view first, because visualItemRect() gives a place in the viewport, and a
    // click on a row outside it would not reach the item.
    table->scrollToItem(item);
    QRect rect = table->visualItemRect(item);
    // The centre of the cell may lie beside the box, and a click there toggles nothing. So the
    // style is asked where it draws the indicator inside this cell. Without HasCheckIndicator the
    // style would lay the cell out with no box in it.
    if (column == 0) {
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.rect = rect;
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        rect = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    }
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Clears the field and then types key by key, so the field's validator judges each key as it would
// a user's; setText() would go past it. The keys are sent to the widget itself, so the field need
// not be on the page in front. No editingFinished comes from this, which is why leave() exists.
void retype(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

// Raises the signal a field sends when the user moves on, without depending on real focus changes,
// which need an active window. Raised this way it also reaches the dialog for an empty or
// unfinished text, where QLineEdit itself may hold it back on account of the validator.
void leave(QLineEdit* field)
{
    QMetaObject::invokeMethod(field, "editingFinished");
}

// Another window's write, straight into a stored record: a text field of
// the record (and its column, when it has one) set to text.
bool storeBehind(const TestDatabase* db, const QString& table, const QString& guid, const QString& column,
                 size_t offset, size_t size, const QString& text)
{
    // With an empty column name only the record bytes change. The user name is stored that way in
    // these tests, while a name is kept both in a column and inside the record, and the two must
    // stay alike.
    const QString setColumn = column.isEmpty() ? QString() : QStringLiteral("%1 = '%2', ").arg(column, text);
    // SQL's INSERT() overwrites size bytes of the record in place and counts positions from 1,
    // while offsetof() counts from 0, hence the offset + 1. RPAD fills the rest of the field with
    // zero bytes, so no tail of a longer old text survives: "Gate North" in a field of n bytes is
    // followed by n - 10 zeros. The record keeps its length.
    return db->exec(QStringLiteral("UPDATE %1 SET %2rec = INSERT(rec, %3, %4, CAST(RPAD('%5', %4, CHAR(0)) AS BINARY)) "
                                   "WHERE guid = '%6'")
                        .arg(table, setColumn)
                        .arg(offset + 1)
                        .arg(size)
                        .arg(text, guid));
}

// The hardware summary from the main window's task button; the dialog is
// opened by a double-click on the device's row, as the user opens it.
CDeviceInfo* hardwarePage(Management& window)
{
    // The window has to be on screen before a button in it can be clicked. Null comes back when it
    // is not exposed in time or no page is found, so each caller checks the result before using
    // it. The page belongs to the window and must not be used after it is gone.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    return window.findChild<CDeviceInfo*>();
}

// A single click on the row comes first, then the double-click at the same point, as from a real
// mouse. The dialog or message opens modally from inside the double-click, so the answer or the
// WhenModal handler must be in place before this is called; nothing after the call runs until the
// dialog has closed.
void openProperties(CDeviceInfo* page, int row)
{
    auto* table = page->findChild<QTableWidget*>();
    const QRect rect = table->visualItemRect(table->item(row, CDeviceInfo::AddressColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls init() and cleanup()
// around each one, and around each row of a _data slot. The tests with the mainWindow_ prefix
// reach the dialog through the real main window and its hardware page; the others construct it
// directly, without a parent.
class tst_HardwareProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void shows_theDevice();
    void hardwareType_data();
    void hardwareType();
    void peerToPeer_showsSerial_andKeepsNetworkOnOk();
    void channelLimit_at256();
    void nameRule();
    void nameUnreadable_nothingSavedUnderIt();
    void defaultPorts_restoreTheLoadedValue();
    void ok_writesDatabaseAndServer();
    void ok_refusedWhilePortLacksAcceptableInput_data();
    void ok_refusedWhilePortLacksAcceptableInput();
    void refusedWrite_oneMessage_data();
    void refusedWrite_oneMessage();
    void unknownDevice_writesNothing();
    void mainWindow_okKeepsWhatAnotherWindowStored();
    void mainWindow_refusedOkKeepsTheDialogAndItsEdits_data();
    void mainWindow_refusedOkKeepsTheDialogAndItsEdits();
    void mainWindow_unreadableDeviceIsNotOffered_data();
    void mainWindow_unreadableDeviceIsNotOffered();
    void mainWindow_summaryShowsWhatIsStoredAfterTheDialog_data();
    void mainWindow_summaryShowsWhatIsStoredAfterTheDialog();
    void cancel_writesNothing();
    void screenshots();

private:
    // One object for the whole class, but set up afresh by init() before each test and each data
    // row. No test may count on devices stored by another one, so each stores what it needs
    // itself.
    OpFixture m_fx;
};

void tst_HardwareProperties::initTestCase()
{
    DebugLines::install();
    // The SDK is started once for the whole run and released in cleanupTestCase(), not around each
    // test.
    ZkInitClientSDK();
}

void tst_HardwareProperties::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

void tst_HardwareProperties::init()
{
    // The fixture is given the name of the running test function. A failure here stops the test
    // before its body runs, with the fixture's own error as the message.
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
}

void tst_HardwareProperties::cleanup()
{
    // A failed check returns from the test function at once, so whatever has to be undone after a
    // failure belongs here and not at the end of a test.
    m_fx.tearDown();
}

void tst_HardwareProperties::shows_theDevice()
{
    TestDevice gate = makeDevice("Gate", "127.0.0.21", 8081, 3);
    // Index 1 is the second camera, so the dialog has to show "[ ] Camera 2" between two ticked
    // rows: the box is the reverse of the stored flag.
    gate.channels[1].disabled = 1;
    QVERIFY(m_fx.storeDevice(gate));

    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Hardware Properties"));
    QCOMPARE(dialog.size(), QSize(750, 650));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("top")));
    QCOMPARE(edit(&dialog, "hardwareName")->text(), QStringLiteral("Gate"));
    {
        // 21 whole characters, as many as the field takes, and not one more.
        const QValidator* cap = edit(&dialog, "hardwareName")->validator();
        QVERIFY(cap);
        // Each of these characters takes three bytes in UTF-8, 63 for the 21. A plain ASCII name
        // is cut at 21 as well in the summary test, so the cap counts characters and not bytes.
        // Invalid, rather than Intermediate, is what makes the line edit drop the extra key.
        QString text(21, QChar(0x4E2D));
        int pos = 0;
        QCOMPARE(cap->validate(text, pos), QValidator::Acceptable);
        text += QLatin1Char('a');
        QCOMPARE(cap->validate(text, pos), QValidator::Invalid);
    }
    QCOMPARE(channelRows(&dialog), QStringList({ "[x] Camera 1", "[ ] Camera 2", "[x] Camera 3" }));
    // The comparison is exact: the name cell must have lost the default flags that let a user
    // select or edit it, and the cell of the box may have nothing but the tick added.
    QCOMPARE(channelTable(&dialog)->item(0, 1)->flags(), Qt::ItemIsEnabled);
    QCOMPARE(channelTable(&dialog)->item(0, 0)->flags(), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    QCOMPARE(edit(&dialog, "address")->text(), QStringLiteral("127.0.0.21"));
    QVERIFY(!edit(&dialog, "address")->isEnabled());
    QCOMPARE(edit(&dialog, "httpPort")->text(), QStringLiteral("8081"));
    QCOMPARE(edit(&dialog, "rtspPort")->text(), QStringLiteral("554"));
    QCOMPARE(edit(&dialog, "userName")->text(), QStringLiteral("admin"));
    QCOMPARE(edit(&dialog, "password")->text(), QStringLiteral("secret"));
    QCOMPARE(edit(&dialog, "password")->echoMode(), QLineEdit::Password);
    QCOMPARE(edit(&dialog, "hardwareType")->text(), QStringLiteral("Zelkor IPC"));

    // The tree switches the pages.
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("devSetTree"));
    // The pages are told apart by isVisible(), which is false for every child while the dialog
    // itself is hidden. These checks therefore depend on the show() above.
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Name and Video Channels"));
    QVERIFY(edit(&dialog, "hardwareName")->isVisible());
    QVERIFY(!edit(&dialog, "httpPort")->isVisible());
    // Making the second entry current is enough to switch the page; no click is sent. The check
    // needs both halves, one field appearing and the other going away.
    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(edit(&dialog, "httpPort")->isVisible());
    QVERIFY(!edit(&dialog, "hardwareName")->isVisible());
}

void tst_HardwareProperties::hardwareType_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    // The first word follows the protocol and the second the device kind, each on its own.
    // Protocol 42 has no maker's name and gives "UNKNOWN", yet kind 102 beside it still gives
    // "NVR".
    QTest::newRow("onvif camera") << 14 << 201 << "ONVIF IPC";
    QTest::newRow("unlisted maker, NVR") << 42 << 102 << "UNKNOWN NVR";
    QTest::newRow("fisheye") << 13 << 208 << "Zelkor FISHEYE";
}

void tst_HardwareProperties::hardwareType()
{
    QFETCH(int, protocol);
    QFETCH(int, kind);
    QFETCH(QString, shown);
    TestDevice dev = makeDevice("Cam", "127.0.0.22", 80, 1);
    dev.device.protocol = protocol;
    dev.device.deviceKind = kind;
    RecordField::setText(dev.device.serialNumber, QStringLiteral("00:11:22:33:44:55"));
    QVERIFY(m_fx.storeDevice(dev));
    // The dialog is not shown in this test, so the constructor alone must have read the device and
    // filled the fields.
    CHardwareProperties dialog(txt(dev.device.deviceGuid), nullptr);
    QCOMPARE(edit(&dialog, "hardwareType")->text(), shown);
    QCOMPARE(edit(&dialog, "serialNumber")->text(), QStringLiteral("00:11:22:33:44:55"));
    QVERIFY(!edit(&dialog, "serialNumber")->isEnabled());
}

void tst_HardwareProperties::peerToPeer_showsSerial_andKeepsNetworkOnOk()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    // Names under .invalid are reserved and never resolve, so no real host can be reached by this
    // address.
    TestDevice relay = makeDevice("Relay", "relay.example.invalid", 80, 1);
    relay.device.deviceKind = ZK_KIND_P2P_108;
    RecordField::setText(relay.device.serialNumber, QStringLiteral("P2P-SERIAL-7"));
    QVERIFY(m_fx.storeDevice(relay));

    CHardwareProperties dialog(txt(relay.device.deviceGuid), nullptr);
    dialog.show();
    // For this kind the address field shows the serial number, and the serial number field stays
    // empty. What is on screen is therefore not what is stored as the address, and OK must not
    // write it back.
    QCOMPARE(edit(&dialog, "address")->text(), QStringLiteral("P2P-SERIAL-7"));
    QCOMPARE(edit(&dialog, "serialNumber")->text(), QString());
    QVERIFY(!dialog.findChild<QGroupBox*>(QStringLiteral("networkGroup"))->isEnabled());
    // This kind has no name of its own to show, so only the maker and the blank that joins the two
    // are left.
    QCOMPARE(edit(&dialog, "hardwareType")->text(), QStringLiteral("Zelkor "));

    retype(edit(&dialog, "hardwareName"), QStringLiteral("Relay 2"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);

    // The expected record is the stored one with nothing but the name replaced. Comparing all its
    // bytes would catch "P2P-SERIAL-7" being saved as the address, or a port being rewritten from
    // the disabled group.
    auto expected = relay.device;
    RecordField::setText(expected.name, QStringLiteral("Relay 2"));
    const QList<QByteArray> stored = m_fx.rows("devices");
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.at(0), bytesOf(expected));    // address and both ports as read
    const auto journal = m_fx.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.at(0).recordsOfType("device"), QList<QByteArray>({ bytesOf(expected) }));
}

void tst_HardwareProperties::channelLimit_at256()
{
    // 254 enabled elsewhere, and this device's two enabled with one disabled: 256.
    TestDevice big = makeDevice("Big", "127.0.0.30", 80, 254, 100);
    QVERIFY(m_fx.storeDevice(big));
    TestDevice gate = makeDevice("Gate", "127.0.0.31", 80, 3);
    gate.channels[2].disabled = 1;
    QVERIFY(m_fx.storeDevice(gate));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* table = channelTable(&dialog);

    // The answer is queued before the click, because the message box runs its own event loop
    // inside the click and the test gets control back only after the box has closed.
    answerer.answer(QStringLiteral("OK"));
    // 254 + 2 = 256 channels are enabled at this point, so the third box would make 257. It is
    // refused with one message and the box goes back to unticked.
    clickCell(table, 2, 0);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    QCOMPARE(answerer.seen().at(0).text,
             QStringLiteral("Have exceeded the maximum number of channels supported, please disable other channels"));
    QCOMPARE(channelRows(&dialog), QStringList({ "[x] Camera 1", "[x] Camera 2", "[ ] Camera 3" }));

    // Clicking names changes nothing; one box off makes room for another.
    for (int i = 0; i < 3; ++i)
        clickCell(table, 0, 1);
    // Turning camera 1 off leaves 255, and camera 3 then brings the count to 256 again, which is
    // allowed. That the count of messages stays at 1 shows the limit itself is not refused.
    clickCell(table, 0, 0);
    clickCell(table, 2, 0);
    QCOMPARE(channelRows(&dialog), QStringList({ "[ ] Camera 1", "[x] Camera 2", "[x] Camera 3" }));
    QCOMPARE(answerer.seen().size(), 1);

    // From the keyboard as well: the limit holds.
    answerer.answer(QStringLiteral("OK"));
    // The state is set on the item without any mouse click, so the limit must be tied to the
    // change of the item and not to a click. It would be channel 257 again. Exactly one more
    // message is expected, so putting the box back must not set off the check a second time.
    table->item(0, 0)->setCheckState(Qt::Checked);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(channelRows(&dialog), QStringList({ "[ ] Camera 1", "[x] Camera 2", "[x] Camera 3" }));
}

void tst_HardwareProperties::nameRule()
{
    TestDevice gate = makeDevice("Gate", "127.0.0.41", 80, 1);
    TestDevice porch = makeDevice("Porch", "127.0.0.42", 80, 1);
    QVERIFY(m_fx.storeDevice(gate));
    QVERIFY(m_fx.storeDevice(porch));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    dialog.show();
    QLineEdit* name = edit(&dialog, "hardwareName");

    answerer.answer(QStringLiteral("OK"));
    // "Porch" belongs to the other stored device. On leaving the field the user gets the message
    // and the loaded name returns, so a refused name does not stay in the field.
    retype(name, QStringLiteral("Porch"));
    leave(name);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList({ "Name already exists, modify the invalid!" }));
    QCOMPARE(name->text(), QStringLiteral("Gate"));

    // The check has to leave out the device being edited; otherwise its own stored name would
    // count as taken.
    retype(name, QStringLiteral("Gate"));    // its own name
    leave(name);
    name->clear();                           // nothing: the loaded name comes back
    leave(name);
    QCOMPARE(name->text(), QStringLiteral("Gate"));
    retype(name, QStringLiteral("Gate West"));
    leave(name);
    QCOMPARE(name->text(), QStringLiteral("Gate West"));
    // Still the one message from "Porch": neither its own name, nor an empty field, nor a free
    // name raised another.
    QCOMPARE(answerer.seen().size(), 1);
}

void tst_HardwareProperties::nameUnreadable_nothingSavedUnderIt()
{
    TestDevice gate = makeDevice("Gate", "127.0.0.41", 80, 1);
    QVERIFY(m_fx.storeDevice(gate));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    QSignalSpy changed(&dialog, &CHardwareProperties::dataChange);
    dialog.show();
    QLineEdit* name = edit(&dialog, "hardwareName");
    // Done only after the dialog has loaded the device. With the table under another name every
    // query on it fails while the connection still works and the row stays whole, so it can be
    // compared at the end.
    QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE devices TO devices_away")));
    retype(name, QStringLiteral("Porch"));
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    // The table gets its name back before the comparisons, since the last of them reads it.
    QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE devices_away TO devices")));
    QCOMPARE(answerer.texts(), QStringList({ "Database error, the name cannot be checked!" }));
    // Unchecked, nothing is saved under it; the typed name stays for another OK.
    QCOMPARE(name->text(), QStringLiteral("Porch"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_fx.rows("devices"), QList<QByteArray>({ bytesOf(gate.device) }));
}

void tst_HardwareProperties::defaultPorts_restoreTheLoadedValue()
{
    // Both stored ports differ from the defaults 80 and 554, so a port that was restored can be
    // told from one left at its default.
    TestDevice gate = makeDevice("Gate", "127.0.0.51", 8081, 1);
    gate.device.rtspPort = 8554;
    QVERIFY(m_fx.storeDevice(gate));
    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    auto* http = dialog.findChild<QCheckBox*>(QStringLiteral("defaultHttpPort"));
    auto* rtsp = dialog.findChild<QCheckBox*>(QStringLiteral("defaultRtspPort"));
    QCOMPARE(http->text(), QStringLiteral("Use default HTTP port"));
    QVERIFY(!http->isChecked());

    // 9000 is typed before the box is ticked. Unticking brings back 8081, the value loaded from
    // the database, and not what was typed in between.
    retype(edit(&dialog, "httpPort"), QStringLiteral("9000"));
    http->setChecked(true);
    QCOMPARE(edit(&dialog, "httpPort")->text(), QStringLiteral("80"));
    QVERIFY(!edit(&dialog, "httpPort")->isEnabled());
    http->setChecked(false);
    QCOMPARE(edit(&dialog, "httpPort")->text(), QStringLiteral("8081"));
    QVERIFY(edit(&dialog, "httpPort")->isEnabled());

    rtsp->setChecked(true);
    QCOMPARE(edit(&dialog, "rtspPort")->text(), QStringLiteral("554"));
    QVERIFY(!edit(&dialog, "rtspPort")->isEnabled());
    rtsp->setChecked(false);
    QCOMPARE(edit(&dialog, "rtspPort")->text(), QStringLiteral("8554"));
}

void tst_HardwareProperties::ok_writesDatabaseAndServer()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice gate = makeDevice("Gate", "127.0.0.61", 8081, 3);
    QVERIFY(m_fx.storeDevice(gate));
    TestDevice other = makeDevice("Other", "127.0.0.62", 80, 1, 9);
    QVERIFY(m_fx.storeDevice(other));
    // Taken before the dialog opens, to prove at the end that saving one device leaves the channel
    // rows of another alone.
    const QList<QByteArray> otherChannelRows = m_fx.rows("channels", QStringLiteral("device_guid = '%1'")
                                                                         .arg(txt(other.device.deviceGuid)));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    QSignalSpy changed(&dialog, &CHardwareProperties::dataChange);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    retype(edit(&dialog, "hardwareName"), QStringLiteral("Gate East"));
    clickCell(channelTable(&dialog), 1, 0);
    // The network page is not the one in front here. The fields take the keys all the same,
    // because they are sent to the widgets directly, and OK has to save both pages whichever is
    // showing.
    retype(edit(&dialog, "httpPort"), QStringLiteral("8090"));
    retype(edit(&dialog, "rtspPort"), QStringLiteral("8554"));
    retype(edit(&dialog, "userName"), QStringLiteral("root"));
    retype(edit(&dialog, "password"), QStringLiteral("n3w"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);

    QVERIFY(answerer.seen().isEmpty());
    // One save gives one signal, however many fields and boxes were changed.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!dialog.isVisible());

    auto device = gate.device;
    RecordField::setText(device.name, QStringLiteral("Gate East"));
    // The dialog has a single HTTP field, but the record holds the value twice. Both port and
    // httpPort must follow it, here from 8081 to 8090.
    device.port = 8090;
    device.httpPort = 8090;
    device.rtspPort = 8554;
    RecordField::setText(device.userName, QStringLiteral("root"));
    RecordField::setText(device.password, QStringLiteral("n3w"));
    QList<QByteArray> channels;
    // Only index 1 was clicked, so camera 2 alone becomes disabled; every other byte of the three
    // channel records stays as stored. The lists are compared in order, so the rows must come back
    // in the order of the channels.
    for (size_t i = 0; i < gate.channels.size(); ++i) {
        auto c = gate.channels[i];
        c.disabled = i == 1 ? 1 : 0;
        channels << bytesOf(c);
    }
    QCOMPARE(m_fx.rows("devices", QStringLiteral("guid = '%1'").arg(txt(device.deviceGuid))),
             QList<QByteArray>({ bytesOf(device) }));
    QCOMPARE(m_fx.rows("channels", QStringLiteral("device_guid = '%1'").arg(txt(device.deviceGuid))), channels);
    // Nothing of the other device changed.
    QCOMPARE(m_fx.rows("channels", QStringLiteral("device_guid = '%1'").arg(txt(other.device.deviceGuid))),
             otherChannelRows);

    const auto journal = m_fx.journal();
    // The save reaches the server as a single call that carries the device record and all three
    // channels, the two unchanged ones included.
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.at(0).call, QStringLiteral("device"));
    QCOMPARE(journal.at(0).code, 2);
    QCOMPARE(journal.at(0).recordsOfType("device"), QList<QByteArray>({ bytesOf(device) }));
    QCOMPARE(journal.at(0).recordsOfType("channel"), channels);
}

void tst_HardwareProperties::ok_refusedWhilePortLacksAcceptableInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The first three rows leave the field empty and go on to the refusal. In the last, the keys
    // 7, 0, 0, 0 are taken, while the fifth would make 70000, above 65535, and is dropped, which
    // leaves the valid port 7000. A lone 0 is dropped in the same way, as ports start at 1.
    QTest::newRow("http empty") << "httpPort" << "" << "";
    QTest::newRow("rtsp empty") << "rtspPort" << "" << "";
    QTest::newRow("zero cannot be typed") << "httpPort" << "0" << "";
    QTest::newRow("above 65535 cannot be typed") << "rtspPort" << "70000" << "7000";
}

void tst_HardwareProperties::ok_refusedWhilePortLacksAcceptableInput()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice gate = makeDevice("Gate", "127.0.0.71", 8081, 1);
    QVERIFY(m_fx.storeDevice(gate));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    QSignalSpy changed(&dialog, &CHardwareProperties::dataChange);
    dialog.show();
    retype(edit(&dialog, qPrintable(field)), typed);
    QCOMPARE(edit(&dialog, qPrintable(field))->text(), shown);
    if (!shown.isEmpty())
        return;    // typed as far as a port goes; nothing to refuse
    // Whichever of the two ports is empty, the same single message covers both fields.
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList({ "Enter HTTP and RTSP ports from 1 to 65535." }));
    QVERIFY(dialog.isVisible());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_fx.rows("devices"), QList<QByteArray>({ bytesOf(gate.device) }));
    // The server is running in this test, so an empty journal means that nothing was sent, not
    // that nobody was listening.
    QVERIFY(m_fx.journal().isEmpty());
}

void tst_HardwareProperties::refusedWrite_oneMessage_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("kept");
    // Nothing kept: the dialog stays with the edits, and nothing changed to be shown.
    QTest::newRow("database refuses") << "database" << "OK" << "Device information modify failed!" << false;
    // The database kept it: the restart offered is declined here (see tst_deviceinfo for both answers).
    QTest::newRow("server unreachable")
        << "server" << "No"
        << "The device information was saved, but the recording server could not be told of it. "
           "Restart the recording server now?"
        << true;
}

void tst_HardwareProperties::refusedWrite_oneMessage()
{
    QFETCH(QString, refusal);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, kept);
    TestDevice gate = makeDevice("Gate", "127.0.0.81", 80, 1);
    QVERIFY(m_fx.storeDevice(gate));
    // The two refusals strike on different sides of the save. In the first the server is up but
    // the update is refused; reading still works, so the dialog loads and the name can be checked.
    // In the second the database takes the change and only the call to the server fails.
    if (refusal == QLatin1String("database")) {
        QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
        QVERIFY(m_fx.refuse("devices", "UPDATE"));
    } else {
        QVERIFY(m_fx.pointAtDeadPort());
    }

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    QStringList seenAtSignal;
    // Copies the messages seen so far at the moment of the signal, which makes the order of the
    // two testable. The list stays empty when no signal comes, as is expected where the database
    // refuses.
    connect(&dialog, &CHardwareProperties::dataChange, this, [&] { seenAtSignal = answerer.texts(); });
    dialog.show();
    retype(edit(&dialog, "hardwareName"), QStringLiteral("Renamed"));
    answerer.answer(answer);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList({ message }));
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    // The message came first, then the signal.
    QCOMPARE(seenAtSignal, kept ? answerer.texts() : QStringList());
    // The dialog closes as soon as the database has kept the change, even though the server was
    // not told; it stays open only when nothing was stored.
    QCOMPARE(dialog.isVisible(), !kept);
    QCOMPARE(edit(&dialog, "hardwareName")->text(), QStringLiteral("Renamed"));
    QCOMPARE(m_fx.count("devices", QStringLiteral("name = 'Renamed'")), kept ? 1 : 0);
    QVERIFY(m_fx.journal().isEmpty());
}

void tst_HardwareProperties::unknownDevice_writesNothing()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice gate = makeDevice("Gate", "127.0.0.91", 80, 2);
    QVERIFY(m_fx.storeDevice(gate));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // A freshly made GUID that no stored device has; the stored device is there to show that it is
    // left untouched.
    CHardwareProperties dialog(newGuidText(), nullptr);
    QSignalSpy changed(&dialog, &CHardwareProperties::dataChange);
    // Shown all the same, it offers nothing to edit or write.
    dialog.show();
    QCOMPARE(channelTable(&dialog)->rowCount(), 0);
    QVERIFY(!edit(&dialog, "hardwareName")->isEnabled());
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("ok"))->isEnabled());
    // Hidden again so that exec() starts from a closed dialog. show() displays the disabled form
    // without a message, while exec() gives the reason and returns Rejected.
    dialog.hide();
    // Opened, it tells why it does not open, and whoever listed the device refreshes.
    answerer.answer(QStringLiteral("OK"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList({ "The device could not be read!" }));
    QCOMPARE(answerer.seen().at(0).informative, QStringLiteral("The device is no longer stored."));
    // One signal although nothing was written: it tells the caller that its list is out of date.
    // Showing the dialog earlier did not send it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_fx.rows("devices"), QList<QByteArray>({ bytesOf(gate.device) }));
    QVERIFY(m_fx.journal().isEmpty());
}

void tst_HardwareProperties::mainWindow_summaryShowsWhatIsStoredAfterTheDialog_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("typed");                 // into the name field
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("status");
    // The status line adds up the channels of all listed devices: 3 of Gate and 2 of Door make 5.
    // Once Gate is gone, Door's 2 remain.
    QTest::newRow("renamed") << "rename" << "Gate North" << QStringList{ "Gate North", "Door" }
                             << "There are 2 device 5 channel";
    // Cut at 21 characters, just after a blank: stored without it.
    QTest::newRow("renamed past the cap") << "rename" << "Gate Cam with a very long name"
                                          << QStringList{ "Gate Cam with a very", "Door" }
                                          << "There are 2 device 5 channel";
    QTest::newRow("no longer stored") << "gone" << QString() << QStringList{ "Door" } << "There are 1 device 2 channel";
}

// After the dialog, the summary in front and the counts below it show what
// is stored: a new name, or a device another window deleted meanwhile.
void tst_HardwareProperties::mainWindow_summaryShowsWhatIsStoredAfterTheDialog()
{
    QFETCH(QString, change);
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QFETCH(QString, status);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice gate = makeDevice("Gate", "127.0.0.64", 8081, 3);
    QVERIFY(m_fx.storeDevice(gate));
    TestDevice door = makeDevice("Door", "127.0.0.65", 8081, 2, 4);
    QVERIFY(m_fx.storeDevice(door));
    // These tests go through no login and set the current user themselves, before the main window
    // is built.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    CDeviceInfo* page = hardwarePage(window);
    QVERIFY(page);
    auto* table = page->findChild<QTableWidget*>();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(window.findChild<QStatusBar*>()->currentMessage(), QStringLiteral("There are 2 device 5 channel"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The answerer is there for message boxes. The dialog itself is modal too and has to be left
    // to the WhenModal handler below.
    answerer.ignore(QStringLiteral("CHardwareProperties"));
    const QString guid = txt(gate.device.deviceGuid);
    int row = -1;
    // The row is looked up by name, so the test does not depend on the order in which the page
    // lists the devices.
    for (int i = 0; i < table->rowCount(); ++i)
        if (table->item(i, CDeviceInfo::NameColumn)->text() == QLatin1String("Gate"))
            row = i;
    QVERIFY(row >= 0);
    // The rows are deleted while the page still lists the device. The double-click therefore meets
    // a stale row and has to end in a message, after which the row must go from the table and the
    // counts.
    if (change == QLatin1String("gone")) {
        QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM channels WHERE device_guid = '%1'").arg(guid)));
        QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM devices WHERE guid = '%1'").arg(guid)));
        answerer.answer(QStringLiteral("OK"));
        openProperties(page, row);
        QVERIFY(answerer.waitAllAnswered());
    } else {
        const WhenModal<CHardwareProperties> renamed([&](CHardwareProperties* dialog) {
            retype(edit(dialog, "hardwareName"), typed);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
            // Had OK been refused, the dialog would stay open and openProperties() would not
            // return. Closing it here lets the checks below report the failure.
            if (dialog->isVisible())
                dialog->reject();
        });
        openProperties(page, row);
        QVERIFY(renamed.done());
        QCOMPARE(answerer.texts(), QStringList());
    }
    // Runs the event loop for a moment, so that anything the page left for later is done before
    // the table is read.
    QTest::qWait(50);

    QStringList shown;
    for (int i = 0; i < table->rowCount(); ++i)
        shown << table->item(i, CDeviceInfo::NameColumn)->text();
    shown.sort();
    names.sort();
    QCOMPARE(shown, names);
    QCOMPARE(window.findChild<QStatusBar*>()->currentMessage(), status);
    // These names are taken from the record bytes and not from the name column, so the capped and
    // trimmed name must be in the record as well as on the page.
    QStringList stored;
    for (const QByteArray& bytes : m_fx.rows("devices"))
        stored << txt(recordFrom<__tagZkDeviceParam>(bytes).name);
    stored.sort();
    QCOMPARE(stored, names);
}

void tst_HardwareProperties::cancel_writesNothing()
{
    // The server is started although nothing should reach it; otherwise the empty journal at the
    // end would prove nothing.
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice gate = makeDevice("Gate", "127.0.0.95", 80, 1);
    QVERIFY(m_fx.storeDevice(gate));
    CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
    QSignalSpy changed(&dialog, &CHardwareProperties::dataChange);
    dialog.show();
    retype(edit(&dialog, "hardwareName"), QStringLiteral("Renamed"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_fx.rows("devices"), QList<QByteArray>({ bytesOf(gate.device) }));
    QVERIFY(m_fx.journal().isEmpty());
}

void tst_HardwareProperties::screenshots()
{
    // Both pages, a camera turned off among the channels, in each shipped
    // language: nothing cut, covered or out of place, and a picture to look at.
    QVERIFY(ScreenGrab::applySkin());
    // The skin is a style sheet on the whole application. The guard takes it off on every way out,
    // a failed check included, so that it does not change sizes and colours in other tests.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    TestDevice gate = makeDevice("Gate", "127.0.0.99", 8081, 4);
    gate.channels[3].disabled = 1;
    RecordField::setText(gate.device.serialNumber, QStringLiteral("00:11:22:33:44:55"));
    QVERIFY(m_fx.storeDevice(gate));
    QStringList faults;
    for (const QString& language : LayoutRun::languages()) {
        // The texts of a language are loaded before the dialog of that round is built, and each
        // round builds a new one.
        LayoutRun::Walk walk(language);
        QVERIFY2(walk.textsLoaded(), qPrintable(walk.textsError()));
        CHardwareProperties dialog(txt(gate.device.deviceGuid), nullptr);
        walk.check(&dialog, QStringLiteral("hardware properties, channels"));
        auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("devSetTree"));
        QVERIFY(tree);
        tree->setCurrentItem(tree->topLevelItem(1));
        walk.check(&dialog, QStringLiteral("hardware properties, network"));
        // Faults are collected over both pages and all languages and reported together at the end,
        // so one run shows them all instead of stopping at the first.
        faults << walk.faults();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// While the dialog is open another window renames the device and a camera
// and changes the device's user name; the user turns one camera off and
// changes the RTSP port. OK writes those two changes over what is stored now.
void tst_HardwareProperties::mainWindow_okKeepsWhatAnotherWindowStored()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice gate = makeDevice("Gate", "127.0.0.61", 8081, 3);
    QVERIFY(m_fx.storeDevice(gate));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    CDeviceInfo* page = hardwarePage(window);
    QVERIFY(page);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CHardwareProperties"));
    const QString deviceGuid = txt(gate.device.deviceGuid);
    // Kept as a lambda of its own because a failed QVERIFY returns from the function it stands in.
    // It then leaves only act(), and the handler below still closes the dialog.
    const auto act = [&](CHardwareProperties* dialog) {
        // Written after the dialog has loaded, so its fields still hold "Gate", "admin" and
        // "Camera 1". If OK wrote back all its fields, it would undo these changes.
        QVERIFY(storeBehind(m_fx.database(), QStringLiteral("devices"), deviceGuid, QStringLiteral("name"),
                            offsetof(__tagZkDeviceParam, name), sizeof gate.device.name, QStringLiteral("Gate North")));
        QVERIFY(storeBehind(m_fx.database(), QStringLiteral("devices"), deviceGuid, QString(),
                            offsetof(__tagZkDeviceParam, userName), sizeof gate.device.userName,
                            QStringLiteral("operator")));
        QVERIFY(storeBehind(m_fx.database(), QStringLiteral("channels"), txt(gate.channels[0].channelGuid),
                            QStringLiteral("name"), offsetof(__tagZkChannelParam, name),
                            sizeof gate.channels[0].name, QStringLiteral("Lobby")));
        clickCell(channelTable(dialog), 1, 0);
        retype(edit(dialog, "rtspPort"), QStringLiteral("8554"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    };
    bool closed = false;
    const WhenModal<CHardwareProperties> edited([&](CHardwareProperties* dialog) {
        act(dialog);
        // Read before reject(), which would close the dialog in any case and hide whether OK had
        // done so.
        closed = !dialog->isVisible();
        dialog->reject();
    });
    openProperties(page, 0);
    QVERIFY(edited.done());
    QVERIFY(closed);
    QCOMPARE(answerer.texts(), QStringList());

    // The expected record joins both sides: name and user name from the other window, the RTSP
    // port from this dialog.
    auto device = gate.device;
    RecordField::setText(device.name, QStringLiteral("Gate North"));
    RecordField::setText(device.userName, QStringLiteral("operator"));
    device.rtspPort = 8554;
    QList<QByteArray> channels;
    for (size_t i = 0; i < gate.channels.size(); ++i) {
        auto c = gate.channels[i];
        // The two changes fall on different channels: camera 1 has its new name and stays enabled,
        // camera 2 keeps its name and is disabled.
        if (i == 0)
            RecordField::setText(c.name, QStringLiteral("Lobby"));
        c.disabled = i == 1 ? 1 : 0;
        channels << bytesOf(c);
    }
    QCOMPARE(m_fx.rows("devices", QStringLiteral("guid = '%1'").arg(deviceGuid)), QList<QByteArray>({ bytesOf(device) }));
    QCOMPARE(m_fx.rows("channels", QStringLiteral("device_guid = '%1'").arg(deviceGuid)), channels);
    // The recording server heard what was stored.
    const auto journal = m_fx.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.at(0).recordsOfType("device"), QList<QByteArray>({ bytesOf(device) }));
    QCOMPARE(journal.at(0).recordsOfType("channel"), channels);
    // The device tree of the main window must show the new name too, although the user did not
    // type it in this dialog.
    QVERIFY(TreeProbe::item(TreeProbe::tree(window), QStringLiteral("Hardware Devices/Gate North")));
}

void tst_HardwareProperties::mainWindow_refusedOkKeepsTheDialogAndItsEdits_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    // Both rows share the same main message; only the informative text below it tells a refused
    // write from a database that cannot be reached.
    QTest::newRow("write refused") << "refused" << "The database did not take the changes; none of them was kept.";
    QTest::newRow("database stopped") << "stopped" << "The database cannot be reached.";
}

// OK refused: the message with its reason, and the dialog stays open with
// the user's edits; OK once the database takes it again saves them.
void tst_HardwareProperties::mainWindow_refusedOkKeepsTheDialogAndItsEdits()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice gate = makeDevice("Gate", "127.0.0.62", 8081, 2);
    QVERIFY(m_fx.storeDevice(gate));
    const QString before = tableDigest(m_fx.database(), QStringLiteral("devices"));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    CDeviceInfo* page = hardwarePage(window);
    QVERIFY(page);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CHardwareProperties"));
    bool closedAfterRetry = false;
    const auto act = [&](CHardwareProperties* dialog) {
        // The edits come first and the fault after them, so the dialog has loaded normally and
        // only the save can fail. One edit belongs to the device record and one to a channel,
        // because both must survive the refusal.
        retype(edit(dialog, "userName"), QStringLiteral("root"));
        clickCell(channelTable(dialog), 0, 0);
        if (fault == QLatin1String("refused"))
            QVERIFY(m_fx.refuse("devices", "UPDATE"));
        else
            QVERIFY(m_fx.stopDatabase());
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("ok"));
        answerer.answer(QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(answerer.waitAllAnswered());
        QCOMPARE(answerer.texts(), QStringList({ "Device information modify failed!" }));
        QCOMPARE(answerer.seen().at(0).informative, reason);
        QVERIFY(dialog->isVisible());
        QCOMPARE(edit(dialog, "userName")->text(), QStringLiteral("root"));
        QCOMPARE(channelRows(dialog), QStringList({ "[ ] Camera 1", "[x] Camera 2" }));
        QCOMPARE(tableDigest(m_fx.database(), QStringLiteral("devices")), before);
        QVERIFY(m_fx.journal().isEmpty());

        // Takes away just the fault that was set above. The refusal is a trigger named after the
        // table and the operation, so dropping it lets updates through again.
        if (fault == QLatin1String("refused"))
            QVERIFY(m_fx.database()->exec(QStringLiteral("DROP TRIGGER `refuse_devices_UPDATE`")));
        else
            QVERIFY(m_fx.restartDatabase());
        // Nothing is typed again before the second click: the edits still in the dialog must be
        // enough. No answer is queued either, as this save should raise no message.
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    const WhenModal<CHardwareProperties> refused([&](CHardwareProperties* dialog) {
        act(dialog);
        closedAfterRetry = !dialog->isVisible();
        // A check that failed inside leaves the dialog open: it must not hang the test.
        dialog->reject();
    });
    openProperties(page, 0);
    QVERIFY(refused.done());
    QVERIFY(closedAfterRetry);
    // The one message is that of the first OK; the retry went through in silence.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(txt(recordFrom<__tagZkDeviceParam>(m_fx.rows("devices").value(0)).userName), QStringLiteral("root"));
    const QList<QByteArray> camera1 = m_fx.rows("channels", QStringLiteral("guid = '%1'").arg(txt(gate.channels[0].channelGuid)));
    QCOMPARE(camera1.size(), 1);
    // The channel edit was saved by the retry as well, not just the user name.
    QCOMPARE(recordFrom<__tagZkChannelParam>(camera1.at(0)).disabled, 1);
}

void tst_HardwareProperties::mainWindow_unreadableDeviceIsNotOffered_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    // A missing channel table must count as a failed read of the device. Taken for a device
    // without channels, it would open the dialog with an empty list.
    QTest::newRow("database stopped") << "stopped" << "The database cannot be reached.";
    QTest::newRow("channels unreadable") << "channels" << "The database cannot be reached.";
    QTest::newRow("device removed meanwhile") << "removed" << "The device is no longer stored.";
}

// The device listed on the page cannot be read when its row is opened: no
// dialog of blank or partial fields, but the reason.
void tst_HardwareProperties::mainWindow_unreadableDeviceIsNotOffered()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    TestDevice gate = makeDevice("Gate", "127.0.0.63", 8081, 2);
    QVERIFY(m_fx.storeDevice(gate));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    CDeviceInfo* page = hardwarePage(window);
    QVERIFY(page);
    // The device has to be listed before the fault is set, since a row is needed to double-click.
    QCOMPARE(page->findChild<QTableWidget*>()->rowCount(), 1);
    if (fault == QLatin1String("stopped"))
        QVERIFY(m_fx.stopDatabase());
    else if (fault == QLatin1String("channels"))
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE channels TO channels_away")));
    else
        QVERIFY(m_fx.database()->exec(
            QStringLiteral("DELETE FROM devices WHERE guid = '%1'").arg(txt(gate.device.deviceGuid))));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    openProperties(page, 0);
    QVERIFY(answerer.waitAllAnswered());
    // Put back before the comparisons, because a failed one ends the test there.
    if (fault == QLatin1String("channels"))
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE channels_away TO channels")));
    QCOMPARE(answerer.texts(), QStringList({ "The device could not be read!" }));
    QCOMPARE(answerer.seen().at(0).informative, reason);
    // No dialog object may be left under the main window either, not even a hidden one.
    QVERIFY(window.findChildren<CHardwareProperties*>().isEmpty());
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in this source file and not in a header, so the moc output has to be included below it.
QTEST_MAIN(tst_HardwareProperties)
#include "tst_hardwareproperties.moc"
