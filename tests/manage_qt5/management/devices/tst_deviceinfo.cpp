// The hardware summary page against the test database: the rows it shows,
// the web link and the properties dialog it opens; and the page driven from
// the main window as a user reaches it.
#include "deviceinfo.h"
#include "hardwareproperties.h"
#include "login.h"
#include "management.h"

#include "fakesteward.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "screengrab.h"
#include "treeprobe.h"
#include "urlcapture.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// One line per row: the cell texts joined by " | ".
QStringList rows(const QTableWidget* table)
{
    // A cell without an item is written as "-", which keeps it apart from an item with empty text.
    // The web column is the latter: its cell holds an icon and shows as two spaces between the
    // bars.
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("-"));
        out << cells.join(QStringLiteral(" | "));
    }
    return out;
}

// Takes the first table found below the page; it belongs to the page and must not be deleted by
// the caller.
QTableWidget* table(QWidget* page)
{
    return page->findChild<QTableWidget*>();
}

// The cell needs an item, as its rectangle is looked up through it. That rectangle is in viewport
// coordinates, so the events go to the viewport and not to the table. When the cell opens a modal
// dialog, this does not return until the dialog is closed.
void doubleClick(QTableWidget* table, int row, int column)
{
    // The press of the first click, then the second press as a double-click.
    const QRect rect = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// The view's own measure of a column's cells (public through the base).
int viewMeasure(const QTableView* table, int column)
{
    // The function is virtual, so calling it through the base class still runs the table view's
    // own version.
    return static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column);
}

} // namespace

class tst_DeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void builds_anEmptyTable();
    void initInfo_everyDevice_inListOrder();
    void initInfo_columnsFitWhatIsShown();
    void initInfo_oneName_data();
    void initInfo_oneName();
    void initInfo_unreadableDatabase_leavesTableEmpty();
    void webLink_opensBrowser_notTheDialog();
    void otherCell_opensProperties();
    void mainWindow_pageAndRename();
    void mainWindow_propertiesWithTheServerDown_data();
    void mainWindow_propertiesWithTheServerDown();

private:
    // Returns an empty list when a device could not be stored, so callers check for a size of 3
    // before going on.
    QList<TestDevice> seedThree();
    // Set up and torn down around each test and each data row, so changes to the database or the
    // server address do not reach the next one.
    OpFixture m_fx;
};

// The skin is applied once, before a page exists, so that widths and pictures are taken with the
// styled fonts and margins.
void tst_DeviceInfo::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
    QVERIFY(ScreenGrab::applySkin());
}

void tst_DeviceInfo::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

// The fixture is named after the test function. The rows of a data-driven test share that name, so
// each depends on the tearDown in cleanup() before it.
void tst_DeviceInfo::init()
{
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
}

void tst_DeviceInfo::cleanup()
{
    m_fx.tearDown();
}

// The three devices cover the driver column's cases: Gate keeps the protocol it is made with and
// shows as Zelkor, Yard is ONVIF, and Hall has the unlisted 99, which shows as UNKNOWN.
QList<TestDevice> tst_DeviceInfo::seedThree()
{
    TestDevice gate = makeDevice("Gate", "127.0.0.11", 8081, 4);
    TestDevice yard = makeDevice("Yard", "127.0.0.12", 80, 1, 5);
    yard.device.protocol = ZK_PROTOCOL_ONVIF;
    yard.device.httpPort = 0;
    TestDevice hall = makeDevice("Hall", "127.0.0.13", 37777, 16, 6);
    hall.device.protocol = 99;
    // Goes through pointers so that storeDevice gets the variables themselves; anything it fills
    // in is then part of the list returned below, whose GUIDs the tests compare with the table.
    for (TestDevice* d : { &gate, &yard, &hall })
        if (!m_fx.storeDevice(*d))
            return {};
    return { gate, yard, hall };
}

// The columns and headers must be there from construction, before initInfo() has been called.
void tst_DeviceInfo::builds_anEmptyTable()
{
    CDeviceInfo page;
    QTableWidget* t = table(&page);
    QCOMPARE(t->rowCount(), 0);
    QCOMPARE(t->columnCount(), 6);
    QStringList headers;
    for (int c = 0; c < 6; ++c)
        headers << t->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, QStringList({ "Hardware Device Name", "Video\nChannels", "Address", "WWW", "Port",
                                    "Device\nDriver" }));
    QVERIFY(t->verticalHeader()->isHidden());
    // The name takes the spare width; the others are at least as given, and as their headers.
    QCOMPARE(t->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    // Lower bounds and not exact widths, because the header's size depends on the font: the column
    // takes 80 or what its header needs, whichever is larger.
    QVERIFY(t->columnWidth(1) >= 80);
    QVERIFY(t->columnWidth(1) >= t->horizontalHeader()->sectionSizeHint(1));
    QVERIFY(t->columnWidth(2) >= 140);
    QVERIFY(page.findChild<QLabel*>()->text().contains(QStringLiteral("Hardware Device Summary:")));
}

void tst_DeviceInfo::initInfo_everyDevice_inListOrder()
{
    const QList<TestDevice> seeded = seedThree();
    QCOMPARE(seeded.size(), 3);
    CDeviceInfo page;
    page.initInfo(QString());
    QTableWidget* t = table(&page);
    QCOMPARE(rows(t), QStringList({ "Gate | 4 | 127.0.0.11 |  | 8081 | Zelkor",
                                    "Yard | 1 | 127.0.0.12 |  | 80 | ONVIF",
                                    "Hall | 16 | 127.0.0.13 |  | 37777 | UNKNOWN" }));
    // The first cell carries the device's GUID, which identifies the row even though names can be
    // changed. The web cell carries its URL in the same role.
    QCOMPARE(t->item(0, 0)->data(Qt::UserRole).toString(), txt(seeded[0].device.deviceGuid));
    QCOMPARE(t->item(2, 0)->data(Qt::UserRole).toString(), txt(seeded[2].device.deviceGuid));
    QCOMPARE(t->item(0, 3)->data(Qt::UserRole).toString(), QStringLiteral("http://127.0.0.11:8081"));
    // Port 80 is the default for http, so Yard's link has no port while Gate's ends in :8081.
    QCOMPARE(t->item(1, 3)->data(Qt::UserRole).toString(), QStringLiteral("http://127.0.0.12"));
    QVERIFY(!t->item(0, 3)->icon().isNull());
    // Enabled and nothing more: cells can be neither selected nor edited, so a double-click does
    // not open an editor in the cell.
    for (int row = 0; row < t->rowCount(); ++row)
        for (int column = 0; column < t->columnCount(); ++column)
            QCOMPARE(t->item(row, column)->flags(), Qt::ItemIsEnabled);
    // Columns without a GUID or a link carry no user data at all.
    QVERIFY(!t->item(0, 1)->data(Qt::UserRole).isValid());

    // A second fill replaces the rows, it does not add to them.
    page.initInfo(QString());
    QCOMPARE(t->rowCount(), 3);

    // The page is not shown in this test, so it is given a size for the picture. An empty string
    // from save() means success.
    page.resize(900, 300);
    const QString problem = ScreenGrab::save(&page, QStringLiteral("hardware-summary.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_DeviceInfo::initInfo_columnsFitWhatIsShown()
{
    QCOMPARE(seedThree().size(), 3);
    // Makes the ports 8081, 80, 37777 and 8081 from top to bottom, so the widest is in neither the
    // first nor the last row.
    TestDevice last = makeDevice("Gate 2", "127.0.0.14", 8081, 1, 22);
    QVERIFY(m_fx.storeDevice(last));
    CDeviceInfo page;
    page.resize(900, 300);
    // Shown before it is filled, so that the view measures its cells with the final style and
    // layout.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.initInfo(QString());
    QTableWidget* t = table(&page);
    QCOMPARE(t->rowCount(), 4);
    // The one picture of the web link, not one read per row or per fill.
    const qint64 picture = t->item(0, CDeviceInfo::WebColumn)->icon().cacheKey();
    // Equal cache keys mean the icons share one picture. The second fill makes new rows, and these
    // must still have the key from the first.
    page.initInfo(QString());
    for (int row = 0; row < t->rowCount(); ++row)
        QCOMPARE(t->item(row, CDeviceInfo::WebColumn)->icon().cacheKey(), picture);
    // Sized as the view itself measures its cells and header, the widest
    // port (37777) in the middle of the rows.
    QHeaderView* header = t->horizontalHeader();
    // These two columns must match exactly: the wider of the cells' measure and the header's, with
    // nothing added.
    for (int column : { CDeviceInfo::WebColumn, CDeviceInfo::PortColumn })
        QCOMPARE(t->columnWidth(column), qMax(viewMeasure(t, column), header->sectionSizeHint(column)));
    // Shows that the seeded data can catch a wrong method: the first row's 8081 is narrower than
    // the column's 37777, so a width taken from the first row alone would be too small.
    QVERIFY(viewMeasure(t, CDeviceInfo::PortColumn) > t->sizeHintForIndex(t->model()->index(0, 4)).width());
    QVERIFY(t->columnWidth(CDeviceInfo::DriverColumn) >= viewMeasure(t, CDeviceInfo::DriverColumn));
}

void tst_DeviceInfo::initInfo_oneName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("known") << "Yard" << QStringList({ "Yard | 1 | 127.0.0.12 |  | 80 | ONVIF" });
    QTest::newRow("unknown") << "Nowhere" << QStringList();
    // Names are matched exactly, so "yard" does not find "Yard".
    QTest::newRow("case differs") << "yard" << QStringList();
}

void tst_DeviceInfo::initInfo_oneName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, shown);
    QCOMPARE(seedThree().size(), 3);
    CDeviceInfo page;
    // The table is filled with all three devices first. An empty result afterwards then proves
    // that the old rows were removed and not that none were ever there.
    page.initInfo(QString());
    page.initInfo(name);
    QCOMPARE(rows(table(&page)), shown);
}

void tst_DeviceInfo::initInfo_unreadableDatabase_leavesTableEmpty()
{
    QCOMPARE(seedThree().size(), 3);
    CDeviceInfo page;
    page.initInfo(QString());
    // The failed connection is the setup here: it leaves the shared database object without a
    // usable connection. The second fill must then drop the rows of the first, as they can no
    // longer be confirmed.
    QVERIFY(m_fx.info()->ConnectDatabase("127.0.0.1", 1, "nobody", "", "nothing") < 0);
    page.initInfo(QString());
    QCOMPARE(table(&page)->rowCount(), 0);
}

void tst_DeviceInfo::webLink_opensBrowser_notTheDialog()
{
    QCOMPARE(seedThree().size(), 3);
    // Has to exist before the clicks, so that the opened links are recorded here.
    UrlCapture urls;
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CDeviceInfo page;
    page.initInfo(QString());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    doubleClick(table(&page), 0, CDeviceInfo::WebColumn);
    doubleClick(table(&page), 1, CDeviceInfo::WebColumn);
    QCOMPARE(urls.urls(), QList<QUrl>({ QUrl("http://127.0.0.11:8081"), QUrl("http://127.0.0.12") }));
    // Gives a dialog that opens late the time to appear and be recorded before the list is checked
    // for being empty.
    QTest::qWait(100);
    QVERIFY(answerer.seen().isEmpty());
}

void tst_DeviceInfo::otherCell_opensProperties()
{
    // The server is needed because OK in the properties dialog reports the change to it; the
    // journal at the end counts what arrived.
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    QCOMPARE(seedThree().size(), 3);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CDeviceInfo page;
    QSignalSpy changed(&page, &CDeviceInfo::dataChange);
    page.initInfo(QString());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Each double-click opens a dialog of its own for its row; it is gone once closed.
    QString shownName;
    // The double-click is blocked while the dialog is open, so the name is read by a timer that
    // fires inside the dialog's own event loop. The lookups are checked because it also fires when
    // no such dialog is in front.
    QTimer peek;
    connect(&peek, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<CHardwareProperties*>(QApplication::activeModalWidget()))
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("hardwareName")))
                shownName = name->text();
    });
    peek.start(5);
    // The answer is queued before the double-click, since no line after it runs until the dialog
    // has closed.
    answerer.answer(QStringLiteral("OK"));
    doubleClick(table(&page), 2, CDeviceInfo::PortColumn);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(shownName, QStringLiteral("Hall"));
    QCOMPARE(answerer.seen().at(0).className, QStringLiteral("CHardwareProperties"));
    QCOMPARE(changed.count(), 1);

    answerer.answer(QStringLiteral("Cancel"));
    doubleClick(table(&page), 0, CDeviceInfo::NameColumn);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(shownName, QStringLiteral("Gate"));
    // Still 1 from the OK before: Cancel must not announce a change, or the main window would
    // reload for nothing.
    QCOMPARE(changed.count(), 1);
    QVERIFY(page.findChildren<CHardwareProperties*>().isEmpty());
    // Two dialogs were closed but one entry is expected, so Cancel sends nothing to the server.
    QCOMPARE(m_fx.journal().size(), 1);
}

void tst_DeviceInfo::mainWindow_pageAndRename()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    QCOMPARE(seedThree().size(), 3);
    // There is no login in this test, so the current user is set directly, before the main window
    // is built.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CDeviceInfo"));
    auto* page = window.findChild<CDeviceInfo*>();
    QCOMPARE(rows(table(page)).size(), 3);
    QString problem = ScreenGrab::save(&window, QStringLiteral("main-window-hardware-summary.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QTreeWidget* tree = TreeProbe::tree(window);
    // Choosing one device in the tree narrows the page from three rows to that device's own.
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate")));
    QCOMPARE(rows(table(page)), QStringList({ "Gate | 4 | 127.0.0.11 |  | 8081 | Zelkor" }));

    // Renamed in the properties dialog: the tree shows the new name.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTimer rename;
    // The check for the old name makes this act once. After the field is set to "Front Gate" the
    // next tick no longer matches, so a single OK is queued.
    connect(&rename, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<CHardwareProperties*>(QApplication::activeModalWidget())) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("hardwareName"));
            if (name && name->text() == QLatin1String("Gate")) {
                name->setText(QStringLiteral("Front Gate"));
                answerer.answer(QStringLiteral("OK"));
            }
        }
    });
    // Started before the double-click, which blocks until the dialog is gone, and stopped right
    // after it, so that it cannot act on a later dialog.
    rename.start(5);
    doubleClick(table(page), 0, CDeviceInfo::AddressColumn);
    rename.stop();
    QVERIFY(answerer.waitAllAnswered());
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/Front Gate")));
    QVERIFY(!TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate")));
    // The page was showing Gate alone; pressing the task button again fills it with the whole
    // list, read anew with the changed name.
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    QVERIFY(rows(table(page)).contains(QStringLiteral("Front Gate | 4 | 127.0.0.11 |  | 8081 | Zelkor")));
}

void tst_DeviceInfo::mainWindow_propertiesWithTheServerDown_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("restart");
    // Yes must stop the server before starting it; No must lead to neither call.
    QTest::newRow("restart") << "Yes" << QStringList{ "stop Orvel_Server", "start Orvel_Server" };
    QTest::newRow("later") << "No" << QStringList();
}

void tst_DeviceInfo::mainWindow_propertiesWithTheServerDown()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, restart);
    TestDevice gate = makeDevice("Gate", "127.0.0.11", 8081, 1);
    QVERIFY(m_fx.storeDevice(gate));
    // Comes after the device is stored: the database stays usable while the server's address leads
    // nowhere, so saving works and telling the server fails.
    QVERIFY(m_fx.pointAtDeadPort());
    // Clears the recorded calls, so the list compared below holds those of this row alone.
    FakeSteward::reset();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    auto* page = window.findChild<CDeviceInfo*>();

    // The dialog is driven here; the answerer takes the message it shows.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // Without this the answerer would treat the properties dialog as unexpected and close it
    // before the new name is typed.
    answerer.ignore(QStringLiteral("CHardwareProperties"));
    const WhenModal<CHardwareProperties> renamed([&](CHardwareProperties* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("hardwareName"))->setText(QStringLiteral("Front Gate"));
        // Queued before the click on OK, because the message appears during that click and holds
        // it until answered.
        answerer.answer(answer);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    doubleClick(table(page), 0, CDeviceInfo::AddressColumn);
    // Confirms that the dialog did appear and was driven; otherwise the later checks would fail
    // with less to go on.
    QVERIFY(renamed.done());
    QVERIFY(answerer.waitAllAnswered());
    // The database kept the change: the message says so, and offers the restart.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    QCOMPARE(answerer.seen().at(0).text,
             QStringLiteral("The device information was saved, but the recording server could not be told of it. "
                            "Restart the recording server now?"));
    // Checked for both answers: the rename stays in the database whether or not the restart is
    // accepted.
    QCOMPARE(m_fx.count("devices", QStringLiteral("name = 'Front Gate'")), 1);
    QStringList calls;
    // Calls that begin with "check " are left out, so the number of status queries does not matter
    // and the comparison covers the stop and start calls in their order.
    for (const QString& call : FakeSteward::calls())
        if (!call.startsWith(QLatin1String("check ")))
            calls << call;
    QCOMPARE(calls, restart);
    QVERIFY(TreeProbe::item(TreeProbe::tree(window), QStringLiteral("Hardware Devices/Front Gate")));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// code has to be included below it.
QTEST_MAIN(tst_DeviceInfo)
#include "tst_deviceinfo.moc"
