// The main window's commands as a user reaches them (context menu, menus)
// against the test database and a running recording server: deleting
// devices and users, the restart of the recording service on a failed
// delete, the help, and export/import. The service manager is scripted
// (fakesteward), so every stop and start and its result can be seen.
#include "management.h"
#include "services.h"
#include "wait.h"
#include "testfiles.h"
#include "findwidgets.h"

#include "debuglines.h"
#include "fakesteward.h"
#include "login.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "pagecalls.h"
#include "sqlconnection.h"
#include "sqloperating.h"
#include "treeprobe.h"
#include "urlcapture.h"
#include "zkclientsdk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

namespace {

// A server GUID other than ZK_LOCAL_SERVER_GUID, which storeDevice() uses by default; a device
// stored under it must survive "Delete All Hardware".
const QString kOtherServer = QStringLiteral("0D3C61B2-5E7A-4F0B-9C11-7A2B44E0C9D1");
// In the form FakeSteward::startsAndStops() returns its calls, oldest first, so a list { kStop,
// kStart } checks the order too and a lone kStop says that no start was tried.
const QString kStop = QStringLiteral("stop Orvel_Server");
const QString kStart = QStringLiteral("start Orvel_Server");

// Gives each box as title|text|answer, for example "Orvel|Delete Hardware Device?|Yes". Comparing
// the whole list finds a missing box, an extra one and a wrong order alike. The three-argument
// arg() fills all places in one pass, so a percent sign in a box's text is not taken for a place.
QStringList seenBoxes(const ModalAnswerer& answerer)
{
    QStringList out;
    for (const auto& seen : answerer.seen())
        out << QStringLiteral("%1|%2|%3").arg(seen.title, seen.text, seen.answer);
    return out;
}

// Runs the event loop until it ends, doing first; the loop ends with -1
// once first has returned and nothing ended it within the time given, and
// with -999 when it hangs.
int runEventLoop(const std::function<void()>& first, int settleMs = 300)
{
    QTimer guard;
    guard.setSingleShot(true);
    // The timer also fires inside the nested loop of a dialog, and exit() ends the nested loops
    // with the outer one, so a box nobody answers does not hold the test beyond 20 seconds.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-999); });
    guard.start(20000);
    // Settled once no busy box has shown for settleMs: an import or export
    // runs on a thread of its own and tells its end only when it is done.
    QTimer settle;
    QElapsedTimer quiet;
    // Every 20 ms the visible top-level windows are searched for a CWait. Each one found sets the
    // clock back to zero, so with the default of 300 the loop ends with -1 at the first tick more
    // than 300 ms after the last sighting. A command that ends the program, such as an import with
    // 773, ends the loop earlier with its own code.
    QObject::connect(&settle, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<CWait*>(window))
                quiet.restart();
        }
        if (quiet.hasExpired(settleMs))
            QCoreApplication::exit(-1);
    });
    // quiet and settle start only after first() has returned. Time spent in the dialogs first()
    // opens therefore does not count as quiet, and -1 cannot come while a command still waits for
    // an answer.
    QTimer::singleShot(0, [&] {
        first();
        quiet.start();
        settle.start(20);
    });
    return QApplication::exec();
}

// Another program's writer on a connection of its own: it adds a rights row
// of one channel and the storage row of another, in one transaction.
class OtherWriter
{
public:
    // A connection with a name of its own is a separate session on the server, so its transaction
    // and locks are foreign to the program's. Qt ties a connection to the thread that made it, so
    // an OtherWriter must be built in the thread that uses it. A failed open is kept in m_error
    // and comes out at the first run().
    OtherWriter(const TestDatabase* db, const QString& name) : m_name(name)
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        c.setHostName(QString::fromLatin1(TestDatabase::host()));
        c.setPort(TestDatabase::port());
        c.setUserName(QString::fromLatin1(TestDatabase::adminUser()));
        c.setPassword(QString::fromLatin1(TestDatabase::adminPassword()));
        c.setDatabaseName(QString::fromUtf8(db->schema()));
        m_open = c.open();
        if (!m_open)
            m_error = c.lastError().text();
    }
    ~OtherWriter()
    {
        // database(name, false) fetches the handle without opening it again. The temporary is gone
        // at the end of the statement, as removeDatabase() needs: it warns when a handle or query
        // still uses the connection.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool run(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (m_open && q.exec(sql))
            return true;
        m_error = m_open ? q.lastError().text() : m_error;
        return false;
    }
    // Writes one rights row and one storage row for two different channels, so a delete has to
    // deal with foreign rows in both tables. It opens no transaction: after run("START
    // TRANSACTION") both rows stay uncommitted until COMMIT; without it each insert commits by
    // itself under the server's default autocommit.
    bool add(const QString& rightsChannel, const QString& storageChannel)
    {
        // The whole struct goes into the rec column as raw bytes, so fields not set here must hold
        // zero and not leftover memory.
        auto rights = zeroed<__tagZkUserChannelRights>();
        RecordField::setText(rights.guid, newGuidText());
        RecordField::setText(rights.channelGuid, rightsChannel);
        RecordField::setText(rights.userGuid, newGuidText());
        const __tagZkStorageInfo storage = makeStorage(storageChannel);
        QSqlQuery r(QSqlDatabase::database(m_name, false)), s(QSqlDatabase::database(m_name, false));
        r.prepare(QStringLiteral("INSERT INTO channel_rights (guid, channel_guid, user_guid, rec) VALUES (?, ?, ?, ?)"));
        r.addBindValue(txt(rights.guid));
        r.addBindValue(rightsChannel);
        r.addBindValue(txt(rights.userGuid));
        r.addBindValue(QByteArray(reinterpret_cast<const char*>(&rights), sizeof rights));
        s.prepare(QStringLiteral("INSERT INTO storage (channel_guid, rec) VALUES (?, ?)"));
        s.addBindValue(storageChannel);
        s.addBindValue(QByteArray(reinterpret_cast<const char*>(&storage), sizeof storage));
        if (r.exec() && s.exec())
            return true;
        m_error = r.lastError().isValid() ? r.lastError().text() : s.lastError().text();
        return false;
    }
    // Whether another transaction waits for a lock; -1 when unknown.
    int lockWaits()
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        // INNODB_TRX covers the whole database server, so any waiting transaction counts, not just
        // the program's. The caller tests for a value above 0, so -1 reads as no wait seen yet.
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_state = 'LOCK WAIT'"))
            || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    QString error() const { return m_error; }

private:
    QString m_name;
    bool m_open = false;
    QString m_error;
};

} // namespace

// The delete tests follow one path: fill the database through m_fx, start the recording server or
// cut it off, script the service results, open the window, queue the answers, then run the
// command. The outcome is compared in places that must agree: the boxes seen, the service calls,
// the database rows and the server's journal. Boxes are modal, so answers are queued before the
// command, in the order the boxes come.
class ManagementCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void deleteDevice_data();
    void deleteDevice();
    void deleteAllDevices_data();
    void deleteAllDevices();
    void deleteAllWhileAnotherWriterAdds_data();
    void deleteAllWhileAnotherWriterAdds();
    void deleteUser_data();
    void deleteUser();
    void answeringNoChangesNothing_data();
    void answeringNoChangesNothing();
    void commandsNeedTheirItem_data();
    void commandsNeedTheirItem();
    void restartFromMenu_data();
    void restartFromMenu();
    void busyWhileServiceWorks_data();
    void busyWhileServiceWorks();
    void help_data();
    void help();
    void helpThatCannotOpenSaysWhereItIs();
    void exportAndImport_data();
    void exportAndImport();
    void exportAndImportAskOverTheWindow();

private:
    TestDevice storeDevice(const QString& name, int channels, int firstCamera,
                           const QString& server = QStringLiteral(ZK_LOCAL_SERVER_GUID));
    // Runs the context menu entry on the item at path, answering the boxes;
    // the task button (if any) builds the group first.
    void runMenuEntry(Management& window, const QString& button, const QString& path, const QString& entry,
                      ModalAnswerer& answerer);

    // Shared by the tests but set up anew for each run in init(), so rows counted in a table are
    // the ones that run stored.
    OpFixture m_fx;
};

void ManagementCommandsTest::initTestCase()
{
    // The SDK is started once for the whole program and released in cleanupTestCase(). DebugLines
    // goes in here as well, before any test clears, counts or hooks the log lines.
    ZkInitClientSDK();
    DebugLines::install();
}

void ManagementCommandsTest::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

void ManagementCommandsTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("commands")), qPrintable(m_fx.error()));
    // The scripted results, the recorded calls and the current user are global and would otherwise
    // pass from one row to the next: a stop result of 0 left by one row would make the next row's
    // restart fail.
    FakeSteward::reset();
    PageCalls::clear();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
}

void ManagementCommandsTest::cleanup()
{
    // help() writes this file beside the test program, outside the fixture. Left there, the web
    // address of its last row would still be in force when helpThatCannotOpenSaysWhereItIs()
    // expects the local page.
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/OrvelManagementConfig.ini"));
    m_fx.tearDown();
}

TestDevice ManagementCommandsTest::storeDevice(const QString& name, int channels, int firstCamera, const QString& server)
{
    static int address = 20;
    TestDevice device = makeDevice(name, QStringLiteral("127.0.0.%1").arg(++address), 8000, channels, firstCamera, server);
    // A failed store is only logged, as a QVERIFY cannot return from a function with a value; the
    // caller's counts or tree items then miss the device.
    if (!m_fx.storeDevice(device))
        qWarning("cannot store device %s", qPrintable(name));
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : device.channels)
        storage.push_back(makeStorage(txt(c.channelGuid)));
    // One storage entry per channel, so the two tables start with equal counts. A device without
    // channels has nothing to send.
    if (!storage.empty())
        m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), int(storage.size()));
    return device;
}

void ManagementCommandsTest::runMenuEntry(Management& window, const QString& button, const QString& path,
                                          const QString& entry, ModalAnswerer& answerer)
{
    QTreeWidget* tree = TreeProbe::tree(window);
    // A click on the task button builds the group again and with it new items, so item is looked
    // up after it. An empty button leaves the tree as it stands, which answeringNoChangesNothing()
    // needs to compare items.
    if (!button.isEmpty())
        TreeProbe::clickTaskButton(window, button);
    QTreeWidgetItem* item = TreeProbe::item(tree, path);
    QVERIFY2(item, qPrintable(path));
    const QStringList menu = TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, item), entry);
    QVERIFY2(menu.join(QLatin1Char(',')).contains(entry), qPrintable(menu.join(QLatin1Char(','))));
    QVERIFY(answerer.waitAllAnswered());
}

// ---- deleting one device ------------------------------------------------------------

void ManagementCommandsTest::deleteDevice_data()
{
    QTest::addColumn<QString>("server");          // "up", "down", or operation codes it refuses
    QTest::addColumn<bool>("databaseRefuses");
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<QString>("message");         // empty: none
    QTest::addColumn<QStringList>("steward");
    QTest::addColumn<bool>("goneFromDatabase");
    QTest::addColumn<bool>("journalled");

    // The rows show the order of the steps: the database comes first. When it refuses, nothing is
    // sent to the server and the device stays; when the server refuses or is down, the device is
    // already gone from the database. Both failures end in a message and a restart of the service.
    QTest::newRow("deleted") << "up" << false << 1 << "" << QStringList() << true << true;
    QTest::newRow("database refuses") << "up" << true << 1 << "Data Delete failed, restart the server!"
                                      << QStringList { kStop, kStart } << false << false;
    QTest::newRow("server refuses") << "3" << false << 1 << "Server error, restart the server!"
                                    << QStringList { kStop, kStart } << true << false;
    QTest::newRow("server down") << "down" << false << 1 << "Server error, restart the server!"
                                 << QStringList { kStop, kStart } << true << false;
    // A stop result of 0 is a failure: the start is not tried, so kStop stands alone, and a
    // further box names the service.
    QTest::newRow("server refuses, stop fails") << "3" << false << 0 << "Server error, restart the server!"
                                                << QStringList { kStop } << true << false;
    QTest::newRow("database refuses, stop fails") << "up" << true << 0 << "Data Delete failed, restart the server!"
                                                  << QStringList { kStop } << false << false;
}

void ManagementCommandsTest::deleteDevice()
{
    QFETCH(QString, server);
    QFETCH(bool, databaseRefuses);
    QFETCH(int, stopResult);
    QFETCH(QString, message);
    QFETCH(QStringList, steward);
    QFETCH(bool, goneFromDatabase);
    QFETCH(bool, journalled);

    // Gate has two cameras, Yard one. Deleting Gate must leave one device, one channel and one
    // storage entry; a failed database delete leaves 2, 3 and 3.
    const TestDevice gate = storeDevice(QStringLiteral("Gate"), 2, 1);
    const TestDevice yard = storeDevice(QStringLiteral("Yard"), 1, 3);
    // Anything but "up" and "down" is an operation code handed to --refuse. 3 is the delete: the
    // journal of a delete that works reads "device 3".
    if (server == QLatin1String("down"))
        QVERIFY(m_fx.pointAtDeadPort());
    else if (server == QLatin1String("up"))
        QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    else
        QVERIFY2(m_fx.startServer({ "--refuse", server }), qPrintable(m_fx.error()));
    if (databaseRefuses)
        QVERIFY2(m_fx.refuse(QStringLiteral("devices"), QStringLiteral("DELETE")), qPrintable(m_fx.error()));
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), stopResult);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("Yes"));
    if (!message.isEmpty())
        answerer.answer(QStringLiteral("OK"));
    if (stopResult == 0)
        answerer.answer(QStringLiteral("OK"));
    // Cleared after the window is up, so that its start-up calls and lines do not mix with those
    // of the command.
    PageCalls::clear();
    DebugLines::clear();
    // Ends in one of three results, seen in the log line below: -1 when the database refuses,
    // whatever the server would do; 0 for success; -2 when the rows are gone but the server did
    // not take the delete.
    runMenuEntry(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate"),
                 QStringLiteral("Delete Hardware Device"), answerer);
    // The log says what was written, how much, and how it ended.
    const int result = databaseRefuses ? -1 : server == QLatin1String("up") ? 0 : -2;
    // Once: the write path logs it, the command does not log it again.
    QVERIFY2(DebugLines::all().count(
                 QStringLiteral("Configuration write, delete devices: 1 record(s), result %1").arg(result)) == 1,
             qPrintable(DebugLines::all().join(QLatin1Char('\n'))));

    QStringList boxes { "Orvel|Delete Hardware Device?|Yes" };
    if (!message.isEmpty()) {
        boxes << QStringLiteral("Orvel|%1|OK").arg(message);
        // value(1) gives an empty entry when no second box came, where at(1) would assert, so a
        // missing box ends in a failed comparison and not in a crash.
        QCOMPARE(answerer.seen().value(1).icon, int(QMessageBox::Warning));
    }
    // A restart that failed is said, naming the service.
    if (stopResult == 0)
        boxes << QStringLiteral("Orvel|The service Orvel_Server could not be stopped, so it was not started again.|OK");
    QCOMPARE(seenBoxes(answerer), boxes);
    QCOMPARE(FakeSteward::startsAndStops(), steward);

    const QString gateGuid = txt(gate.device.deviceGuid);
    const QString where = QStringLiteral("guid = '%1'").arg(gateGuid);
    QCOMPARE(m_fx.count(QStringLiteral("devices"), where), goneFromDatabase ? 0 : 1);
    QCOMPARE(m_fx.count(QStringLiteral("channels")), goneFromDatabase ? 1 : 3);
    QCOMPARE(m_fx.count(QStringLiteral("storage")), goneFromDatabase ? 1 : 3);
    QCOMPARE(m_fx.count(QStringLiteral("devices")), goneFromDatabase ? 1 : 2);
    const auto journal = m_fx.journal();
    if (journalled) {
        QCOMPARE(ServerJournal::calls(journal), QStringList { "device 3" });
        // The server must get the device record byte for byte as it was stored, in a single call.
        QCOMPARE(journal.at(0).recordsOfType(QStringLiteral("device")), QList<QByteArray> { bytesOf(gate.device) });
    } else {
        QCOMPARE(ServerJournal::calls(journal), QStringList());
    }

    // The hardware group is built again from what the database holds. A
    // deleted device's page is left for the root and the welcome page; a
    // device still there stays chosen, its page in front.
    QTreeWidget* tree = TreeProbe::tree(window);
    QCOMPARE(TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate")) == nullptr, goneFromDatabase);
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/Yard")));
    if (goneFromDatabase) {
        // The empty path is the tree's root item, and endsWith() on the list looks at the last
        // page call.
        QCOMPARE(tree->currentItem(), TreeProbe::item(tree, QString()));
        QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("QWidget"));
        QVERIFY(PageCalls::calls().endsWith(QStringLiteral("hardware.initInfo Surveillance Server")));
    } else {
        QCOMPARE(tree->currentItem(), TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate")));
        QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CDeviceInfo"));
        QVERIFY(PageCalls::calls().endsWith(QStringLiteral("hardware.initInfo Gate")));
    }
}

// ---- deleting all devices -----------------------------------------------------------

void ManagementCommandsTest::deleteAllDevices_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("databaseRefuses");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("steward");

    QTest::newRow("three devices") << 3 << false << "" << QStringList();
    // The question is asked for an empty installation too, but after "Yes" there is nothing to
    // write: no server call and no message.
    QTest::newRow("empty installation") << 0 << false << "" << QStringList();
    QTest::newRow("database refuses") << 3 << true << "Data Delete failed, restart the server!"
                                      << QStringList { kStop, kStart };
}

void ManagementCommandsTest::deleteAllDevices()
{
    QFETCH(int, devices);
    QFETCH(bool, databaseRefuses);
    QFETCH(QString, message);
    QFETCH(QStringList, steward);

    QList<QByteArray> ours;
    // Device 1 gets no channels, Device 2 one starting at camera 3, Device 3 two starting at
    // camera 5, so a device without channels is among those deleted. With Elsewhere's one that
    // makes 4 channels, and as many storage entries.
    for (int d = 0; d < devices; ++d)
        ours << bytesOf(storeDevice(QStringLiteral("Device %1").arg(d + 1), d, 1 + d * 2).device);
    // Another server's device is never this server's to delete.
    storeDevice(QStringLiteral("Elsewhere"), 1, 9, kOtherServer);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    if (databaseRefuses)
        QVERIFY2(m_fx.refuse(QStringLiteral("devices"), QStringLiteral("DELETE")), qPrintable(m_fx.error()));
    const int channelsBefore = m_fx.count(QStringLiteral("channels"));
    const int storageBefore = m_fx.count(QStringLiteral("storage"));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("Yes"));
    if (!message.isEmpty())
        answerer.answer(QStringLiteral("OK"));
    PageCalls::clear();
    runMenuEntry(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices"),
                 QStringLiteral("Delete All Hardware"), answerer);

    QStringList boxes { "Orvel|Delete All Hardware?|Yes" };
    if (!message.isEmpty())
        boxes << QStringLiteral("Orvel|%1|OK").arg(message);
    QCOMPARE(seenBoxes(answerer), boxes);
    QCOMPARE(FakeSteward::startsAndStops(), steward);

    // With no devices nothing is deleted, so the empty row expects unchanged counts just as a
    // refusal does: devices + 1, which here is Elsewhere alone.
    const bool deleted = devices > 0 && !databaseRefuses;
    QCOMPARE(m_fx.count(QStringLiteral("devices")), deleted ? 1 : devices + 1);
    QCOMPARE(m_fx.count(QStringLiteral("channels")), deleted ? 1 : channelsBefore);
    QCOMPARE(m_fx.count(QStringLiteral("storage")), deleted ? 1 : storageBefore);
    // One delete with all of this server's devices; nothing at all for none.
    const auto journal = m_fx.journal();
    // All records travel in one call, in the order they were stored; a call per device would give
    // three entries here.
    QCOMPARE(ServerJournal::calls(journal), deleted ? QStringList { "device 3" } : QStringList());
    if (deleted)
        QCOMPARE(journal.at(0).recordsOfType(QStringLiteral("device")), ours);

    // The group stays chosen, its page in front, filled again.
    QTreeWidget* tree = TreeProbe::tree(window);
    // After a refusal the group shows 3 items, not 4: the other server's device is not listed.
    QCOMPARE(TreeProbe::item(tree, QStringLiteral("Hardware Devices"))->childCount(), deleted ? 0 : devices);
    QCOMPARE(tree->currentItem(), TreeProbe::item(tree, QStringLiteral("Hardware Devices")));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CDeviceInfo"));
    QVERIFY(PageCalls::calls().endsWith(QStringLiteral("hardware.initInfo ")));
}

// Rows another program adds to the channels being deleted, while "Delete All
// Hardware" runs: each goes with its channel, or the delete fails and keeps
// every channel; no row is ever left behind without its channel.
void ManagementCommandsTest::deleteAllWhileAnotherWriterAdds_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("deleted");

    // Uncommitted when the delete reads, committed while it waits.
    QTest::newRow("committed while the delete reads") << "commit while waiting" << true;
    // Uncommitted until the delete has given up.
    QTest::newRow("held past the delete") << "hold" << false;
    // Sent after the delete has read its rows, before it deletes them.
    QTest::newRow("sent after the reads") << "after reads" << true;
}

void ManagementCommandsTest::deleteAllWhileAnotherWriterAdds()
{
    QFETCH(QString, when);
    QFETCH(bool, deleted);

    TestDevice gate = storeDevice(QStringLiteral("Gate"), 2, 1);
    storeDevice(QStringLiteral("Yard"), 1, 3);
    const QString rightsChannel = txt(gate.channels.at(0).channelGuid);
    const QString storageChannel = txt(gate.channels.at(1).channelGuid);
    // The second camera has no storage row yet: the other program adds it.
    QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM storage WHERE channel_guid = '%1'").arg(storageChannel)));
    std::vector<__tagZkUserInfo> users { makeUser(QStringLiteral("viewer")) };
    QVERIFY(m_fx.addUsers(users));
    std::vector<__tagZkUserChannelRights> rights;
    for (const QString& channel : { rightsChannel, storageChannel }) {
        auto row = zeroed<__tagZkUserChannelRights>();
        RecordField::setText(row.guid, newGuidText());
        RecordField::setText(row.channelGuid, channel);
        std::memcpy(row.userGuid, users.front().guid, ZK_GUID_LEN);
        // Sets the run of flag bytes that begins at cameraRight to 1; it relies on the
        // ZK_RIGHT_FLAG_COUNT flags lying next to each other in the record.
        std::memset(&row.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
        rights.push_back(row);
    }
    QCOMPARE(m_fx.info()->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rights.data(), int(rights.size())), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    // The other program works on a thread of its own, as it would in its
    // own process; "after reads" runs it between the delete's steps.
    std::promise<QString> added;
    // added tells this thread that the foreign rows are in but not committed, or why not, an empty
    // text meaning success; release tells the writer that the delete is over. Waiting on added
    // before the window opens makes sure the delete meets the open transaction.
    std::promise<void> release;
    std::atomic<bool> sawWait { false };
    std::thread other;
    QString lateAdd;
    if (when != QLatin1String("after reads")) {
        other = std::thread([&] {
            OtherWriter writer(m_fx.database(), QStringLiteral("other_writer_thread"));
            if (!writer.run(QStringLiteral("START TRANSACTION")) || !writer.add(rightsChannel, storageChannel)) {
                added.set_value(writer.error());
                return;
            }
            added.set_value(QString());
            // Here the row locks stay until the command has returned, so the delete runs into the
            // server's lock wait limit and fails.
            if (when == QLatin1String("hold")) {
                release.get_future().wait();
            } else {
                // Commits once the delete waits for it; well inside the
                // server's lock wait either way.
                QElapsedTimer waited;
                waited.start();
                // Looks every 20 ms for up to 2 seconds and stops as soon as a waiting transaction
                // shows. If none does, or lockWaits() gives -1 throughout, the commit follows
                // after the 2 seconds.
                while (!waited.hasExpired(2000) && !(sawWait = writer.lockWaits() > 0))
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            writer.run(QStringLiteral("COMMIT"));
        });
        const QString error = added.get_future().get();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else {
        // The writer runs inside the delete, at its "SetDeviceParam: " step, and the delete cannot
        // go on until it returns. If that text changes in the write path, the writer does not run,
        // lateAdd stays empty and the last check of this test fails.
        DebugLines::atStep(QStringLiteral("SetDeviceParam: "), [&] {
            // The delete's locks cannot go while this writer holds up its thread, so waiting
            // longer would gain nothing: after 1 second the insert gives up and its error lands in
            // lateAdd.
            OtherWriter writer(m_fx.database(), QStringLiteral("other_writer_step"));
            // A writer that waits longer lands after the delete has ended.
            if (!writer.run(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"))
                || !writer.add(rightsChannel, storageChannel))
                lateAdd = writer.error();
        });
    }

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("Yes"));
    if (!deleted)
        answerer.answer(QStringLiteral("OK"));
    runMenuEntry(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices"),
                 QStringLiteral("Delete All Hardware"), answerer);
    release.set_value();
    if (other.joinable())
        other.join();
    // The hook refers to local variables of this function, so it must be gone before they are.
    DebugLines::atStep(QString(), {});

    QStringList boxes { "Orvel|Delete All Hardware?|Yes" };
    if (!deleted)
        boxes << QStringLiteral("Orvel|Data Delete failed, restart the server!|OK");
    QCOMPARE(seenBoxes(answerer), boxes);
    QCOMPARE(m_fx.count(QStringLiteral("devices")), deleted ? 0 : 2);
    QCOMPARE(m_fx.count(QStringLiteral("channels")), deleted ? 0 : 3);
    // Nothing without its channel, whichever way it went.
    QCOMPARE(m_fx.count(QStringLiteral("channel_rights"), QStringLiteral("channel_guid NOT IN (SELECT guid FROM channels)")), 0);
    QCOMPARE(m_fx.count(QStringLiteral("storage"), QStringLiteral("channel_guid NOT IN (SELECT guid FROM channels)")), 0);
    // Rights: two stored above and one from the writer. Storage: three from storeDevice(), less
    // the one deleted above, plus the writer's.
    if (!deleted) {
        // Kept, with what the other program added once it committed.
        QCOMPARE(m_fx.count(QStringLiteral("channel_rights")), 3);
        QCOMPARE(m_fx.count(QStringLiteral("storage")), 3);
    }
    // An error is wanted here: it shows that the delete held locks from its reads on and kept the
    // insert out. An empty lateAdd means that the rows got in.
    if (when == QLatin1String("after reads"))
        QVERIFY2(!lateAdd.isEmpty(), "the other program's rows were added between the delete's reads and deletes");
}

// ---- deleting a user -------------------------------------------------------------------

void ManagementCommandsTest::deleteUser_data()
{
    QTest::addColumn<bool>("databaseRefuses");
    QTest::newRow("deleted") << false;
    QTest::newRow("database refuses") << true;
}

void ManagementCommandsTest::deleteUser()
{
    QFETCH(bool, databaseRefuses);
    storeDevice(QStringLiteral("Gate"), 1, 1);
    std::vector<__tagZkUserInfo> users { makeUser("root", 1), makeUser("bob", 5), makeUser("eve", 5) };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    if (databaseRefuses)
        QVERIFY2(m_fx.refuse(QStringLiteral("users"), QStringLiteral("DELETE")), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("Yes"));
    if (databaseRefuses)
        answerer.answer(QStringLiteral("OK"));
    DebugLines::clear();
    runMenuEntry(window, QStringLiteral("m_BtnUserInfo"), QStringLiteral("Users/bob"), QStringLiteral("Delete User"),
                 answerer);
    QVERIFY2(DebugLines::all().count(QStringLiteral("Configuration write, delete user: 1 record(s), result %1")
                                         .arg(databaseRefuses ? -1 : 0)) == 1,
             qPrintable(DebugLines::all().join(QLatin1Char('\n'))));

    QStringList boxes { "Orvel|Delete this user?|Yes" };
    if (databaseRefuses)
        boxes << "Orvel|Remove user failed!|OK";
    QCOMPARE(seenBoxes(answerer), boxes);
    if (databaseRefuses)
        QCOMPARE(answerer.seen().last().icon, int(QMessageBox::Warning));
    const QString bob = QStringLiteral("guid = '%1'").arg(txt(users[1].guid));
    QCOMPARE(m_fx.count(QStringLiteral("users"), bob), databaseRefuses ? 1 : 0);
    QCOMPARE(m_fx.count(QStringLiteral("users")), databaseRefuses ? 3 : 2);
    // User writes never touch the recording server or its service.
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    QCOMPARE(FakeSteward::startsAndStops(), QStringList());
    // The users group is rebuilt at once: a deleted user leaves the tree and
    // the group's summary comes forward; a refused one stays chosen.
    QTreeWidget* tree = TreeProbe::tree(window);
    QCOMPARE(TreeProbe::item(tree, QStringLiteral("Users/bob")) == nullptr, !databaseRefuses);
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Users/eve")));
    // Unlike a deleted device, which hands the choice to the root, a deleted user hands it to its
    // group, and CUserInfo stays in front in both cases.
    QCOMPARE(TreeProbe::path(tree->currentItem()), databaseRefuses ? QStringLiteral("Users/bob")
                                                                   : QStringLiteral("Users"));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CUserInfo"));
}

// ---- "No" --------------------------------------------------------------------------------

void ManagementCommandsTest::answeringNoChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("question");

    QTest::newRow("delete all") << "m_BtnDeviceInfo" << "Hardware Devices" << "Delete All Hardware"
                                << "Delete All Hardware?";
    QTest::newRow("delete device") << "m_BtnDeviceInfo" << "Hardware Devices/Gate" << "Delete Hardware Device"
                                   << "Delete Hardware Device?";
    QTest::newRow("delete user") << "m_BtnUserInfo" << "Users/bob" << "Delete User" << "Delete this user?";
}

void ManagementCommandsTest::answeringNoChangesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, path);
    QFETCH(QString, entry);
    QFETCH(QString, question);
    storeDevice(QStringLiteral("Gate"), 2, 1);
    std::vector<__tagZkUserInfo> users { makeUser("root", 1), makeUser("bob", 5) };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    // The group is built and the item chosen before the state is noted, so the command starts from
    // exactly what before holds. The button is then left out of runMenuEntry(), as another click
    // would build the group again.
    TreeProbe::clickTaskButton(window, button);
    QTreeWidgetItem* item = TreeProbe::item(tree, path);
    QVERIFY(item);
    TreeProbe::click(tree, item);
    const QStringList before = TreeProbe::lines(tree);
    PageCalls::clear();

    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("No"));
    runMenuEntry(window, QString(), path, entry, answerer);

    QCOMPARE(seenBoxes(answerer), QStringList { QStringLiteral("Orvel|%1|No").arg(question) });
    QCOMPARE(m_fx.count(QStringLiteral("devices")), 1);
    QCOMPARE(m_fx.count(QStringLiteral("channels")), 2);
    QCOMPARE(m_fx.count(QStringLiteral("users")), 2);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    QCOMPARE(FakeSteward::startsAndStops(), QStringList());
    // Not even the tree: the same items, the same current item.
    QCOMPARE(TreeProbe::lines(tree), before);
    // Compares the pointers: a tree built again with the same texts would pass the line above but
    // hold new items.
    QCOMPARE(tree->currentItem(), item);
}

// A camera item carries its device's GUID too: a delete or a change reached
// with any other item current than its own asks nothing, opens nothing and
// deletes nothing.
void ManagementCommandsTest::commandsNeedTheirItem_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");      // "-": no current item
    QTest::addColumn<QString>("command");

    QTest::newRow("device delete on a camera") << "m_BtnDeviceInfo" << "Hardware Devices/Gate/Camera 1" << "DelDevice";
    QTest::newRow("device delete on the group") << "m_BtnDeviceInfo" << "Hardware Devices" << "DelDevice";
    QTest::newRow("device delete without item") << "m_BtnDeviceInfo" << "-" << "DelDevice";
    QTest::newRow("user delete on the group") << "m_BtnUserInfo" << "Users" << "DelUser";
    QTest::newRow("user delete without item") << "m_BtnUserInfo" << "-" << "DelUser";
    QTest::newRow("user change on a camera") << "m_BtnDeviceInfo" << "Hardware Devices/Gate/Camera 1" << "ChaUser";
    QTest::newRow("user change on a device") << "m_BtnDeviceInfo" << "Hardware Devices/Gate" << "ChaUser";
    QTest::newRow("user change on the group") << "m_BtnUserInfo" << "Users" << "ChaUser";
    QTest::newRow("user change without item") << "m_BtnUserInfo" << "-" << "ChaUser";
}

void ManagementCommandsTest::commandsNeedTheirItem()
{
    QFETCH(QString, button);
    QFETCH(QString, path);
    QFETCH(QString, command);
    storeDevice(QStringLiteral("Gate"), 2, 1);
    std::vector<__tagZkUserInfo> users { makeUser("root", 1), makeUser("bob", 5) };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, button);
    if (path != QLatin1String("-"))
        TreeProbe::click(tree, TreeProbe::item(tree, path));
    // Makes sure of the starting point: a click on the task button alone leaves no current item,
    // and a click on the item sets one.
    QCOMPARE(tree->currentItem() == nullptr, path == QLatin1String("-"));

    // A window that opens all the same is noted and closed.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The "Yes" is queued though no question may come. Should one come, it would be confirmed, and
    // the counts below would show the deletion as well.
    answerer.answer(QStringLiteral("Yes"));
    // Calls the commands directly, past the context menu, since the check under test is the
    // command's own.
    if (command == QLatin1String("DelDevice"))
        window.DelDevice();
    else if (command == QLatin1String("DelUser"))
        window.DelUser();
    else
        window.ChaUser();
    // Success is the unused answer: after 300 ms the "Yes" must still be waiting.
    QVERIFY(!answerer.waitAllAnswered(300));
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(m_fx.count(QStringLiteral("devices")), 1);
    QCOMPARE(m_fx.count(QStringLiteral("channels")), 2);
    QCOMPARE(m_fx.count(QStringLiteral("users")), 2);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
}

// ---- restart, help ----------------------------------------------------------------------

void ManagementCommandsTest::restartFromMenu_data()
{
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<int>("startResult");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("message");   // empty: success stays silent
    QTest::newRow("restarted") << 1 << 1 << QStringList { kStop, kStart } << "";
    QTest::newRow("start fails") << 1 << 0 << QStringList { kStop, kStart }
                                 << "The service Orvel_Server was stopped but could not be started again.";
    QTest::newRow("stop fails: no start") << 0 << 1 << QStringList { kStop }
                                          << "The service Orvel_Server could not be stopped, so it was not started again.";
}

void ManagementCommandsTest::restartFromMenu()
{
    QFETCH(int, stopResult);
    QFETCH(int, startResult);
    QFETCH(QStringList, calls);
    QFETCH(QString, message);
    // 1 stands for success and 0 for failure in both results.
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), stopResult);
    FakeSteward::setStartResult(QStringLiteral("Orvel_Server"), startResult);

    Management window;
    window.show();
    QAction* restart = menuAction(window, QStringLiteral("Restart Recording Server service"));
    QVERIFY(restart);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    if (!message.isEmpty())
        answerer.answer(QStringLiteral("OK"));
    restart->trigger();
    QCOMPARE(FakeSteward::startsAndStops(), calls);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    if (message.isEmpty()) {
        QVERIFY(answerer.seen().isEmpty());
        return;
    }
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen box = answerer.seen().first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // owner is the class name of the window the box belongs to: the main window, not the busy box
    // that was up during the restart.
    QCOMPARE(box.owner, QStringLiteral("Management"));
    QVERIFY(box.expected);
}

void ManagementCommandsTest::busyWhileServiceWorks_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("shown");   // the busy box's texts, in order
    // Status 3 is a running service and 4 a stopped one, as the state label checked below shows.
    // The same start/stop button therefore stops in the third row and starts in the fourth.
    QTest::newRow("menu restart") << "menu" << 3 << QStringList { "Stopping Orvel_Server...", "Starting Orvel_Server..." };
    QTest::newRow("page restart") << "restart" << 3 << QStringList { "Stopping Orvel_Server...", "Starting Orvel_Server..." };
    QTest::newRow("page stop") << "start/stop" << 3 << QStringList { "Stopping Orvel_Server..." };
    QTest::newRow("page start") << "start/stop" << 4 << QStringList { "Starting Orvel_Server..." };
}

// A service that takes seconds to stop or start: meanwhile the busy box
// says what the program waits for, and the window goes on painting.
void ManagementCommandsTest::busyWhileServiceWorks()
{
    QFETCH(QString, from);
    QFETCH(int, status);
    QFETCH(QStringList, shown);
    FakeSteward::setStatus(QStringLiteral("Orvel_Server"), status);
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget* row = nullptr;
    if (from != QLatin1String("menu")) {
        TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnServics"));
        // The service stands in row 0 of the table: its state in column 1, the start/stop button
        // in column 2, the restart button in column 3.
        row = window.findChild<CServices*>()->findChild<QTableWidget*>();
        auto* state = qobject_cast<QLabel*>(row->cellWidget(0, 1));
        // The page may learn the state some time after it opens. A click before that could find
        // the start/stop button in the wrong role.
        QTRY_COMPARE_WITH_TIMEOUT(state->text(), QString(status == 3 ? "Started" : "Stopped"), 3000);
    }

    // Watched from the event loop: it runs only while the window does.
    QStringList seen;
    int ticks = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, &window, [&] {
        ++ticks;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<CWait*>(top);
            // A text is noted only when it differs from the last one, so a box seen on 30 ticks
            // gives a single entry.
            if (box && box->isVisible() && (seen.isEmpty() || seen.last() != box->text()))
                seen << box->text();
        }
    });
    watch.start(20);
    // Set only now, so that reading the state above was not slowed. Each stop or start then takes
    // 600 ms, about 30 ticks of the 20 ms timer; the check below asks for 20 per text, so 40 for a
    // restart, which leaves room for late ticks.
    FakeSteward::setDelay(600);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    if (from == QLatin1String("restart"))
        answerer.answer(QStringLiteral("OK"));   // "Restart Service successfully"
    if (from == QLatin1String("menu"))
        menuAction(window, QStringLiteral("Restart Recording Server service"))->trigger();
    else
        QTest::mouseClick(qobject_cast<QPushButton*>(row->cellWidget(0, from == QLatin1String("restart") ? 3 : 2)),
                          Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    watch.stop();
    FakeSteward::setDelay(0);
    QCOMPARE(seen, shown);
    // About every 20 ms of the waits, the window's own loop ran.
    QVERIFY2(ticks >= 20 * shown.size(), qPrintable(QString::number(ticks)));
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<CWait*>(top) || !top->isVisible());
    // Only the page's restart reports success in a box; the menu's restart and the start/stop
    // button stay silent.
    QVERIFY(answerer.seen().size() == (from == QLatin1String("restart") ? 1 : 0));
}

void ManagementCommandsTest::help_data()
{
    QTest::addColumn<QString>("setting");   // "-": no settings file
    QTest::addColumn<QString>("opened");    // "local": the shipped help page

    QTest::newRow("no settings file") << "-" << "local";
    QTest::newRow("empty address") << "" << "local";
    QTest::newRow("web address") << "http://127.0.0.1:8080/manual/index.html" << "http://127.0.0.1:8080/manual/index.html";
}

void ManagementCommandsTest::help()
{
    QFETCH(QString, setting);
    QFETCH(QString, opened);
    const QString programDir = QCoreApplication::applicationDirPath();
    if (setting != QLatin1String("-")) {
        // settings goes out of scope at the end of the block and writes the file then, before the
        // window's help command reads it.
        QSettings settings(programDir + QStringLiteral("/OrvelManagementConfig.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Help/URL"), setting);
    }

    Management window;
    QAction* help = menuAction(window, QStringLiteral("Help..."));
    QVERIFY(help);
    // Takes the address in place of the system's opener, so nothing is opened. It must exist
    // before trigger().
    UrlCapture capture;
    help->trigger();
    QCOMPARE(capture.urls().size(), 1);
    const QUrl url = capture.urls().first();
    if (opened != QLatin1String("local")) {
        QCOMPARE(url, QUrl(opened));
        return;
    }
    // The program folder's own help page, as a well-formed file address.
    QCOMPARE(url.toString(), QStringLiteral("file://") + programDir + QStringLiteral("/help/index.htm"));
    // The text above has three slashes, as programDir begins with one; with an empty host the
    // address counts as local and gives back a plain path.
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), programDir + QStringLiteral("/help/index.htm"));

    // What the build ships there is a page of ours.
    const QByteArray page = readFile(qEnvironmentVariable("ORVEL_BIN_DIR") + QStringLiteral("/help/index.htm"));
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    QVERIFY(page.contains("<title>Orvel Management Help</title>"));
}

void ManagementCommandsTest::helpThatCannotOpenSaysWhereItIs()
{
    // No opener here (the offscreen platform has none, and no handler is set).
    Management window;
    window.show();
    QAction* help = menuAction(window, QStringLiteral("Help..."));
    QVERIFY(help);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    help->trigger();
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen box = answerer.seen().first();
    QVERIFY(box.expected);
    QVERIFY2(box.text.contains(QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.htm")), qPrintable(box.text));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    QCOMPARE(box.owner, QStringLiteral("Management"));
}

// ---- export and import ------------------------------------------------------------------

void ManagementCommandsTest::exportAndImport_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");       // what the chosen file holds
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("detail");     // of the last box
    QTest::addColumn<int>("exitCode");       // -1: still running
    QTest::addColumn<QStringList>("steward");

    const QString warning = QStringLiteral("Orvel|This action will overwrite the current data, to determine whether");
    // Answers are given in the order of the dialogs. "backup.sql" is replaced by its full path
    // later, and an empty text cancels the file dialog.
    QTest::newRow("export") << "Export Configuration..." << "" << QStringList { "backup.sql", "OK" }
                            << QStringList { "file dialog|Export Configuration", "Orvel|Export Configuration Success!" }
                            << "" << -1 << QStringList();
    QTest::newRow("export cancelled") << "Export Configuration..." << "" << QStringList { "" }
                                      << QStringList { "file dialog|Export Configuration" } << "" << -1 << QStringList();
    // Only the import that works ends the loop with 773 and restarts the service; in the other
    // rows the window goes on and the loop settles with -1.
    QTest::newRow("import") << "Import Configuration..." << "backup" << QStringList { "Yes", "backup.sql", "OK" }
                            << QStringList { warning, "file dialog|Import Configuration", "Orvel|Import Configuration Success!" }
                            << "" << 773 << QStringList { kStop, kStart };
    QTest::newRow("import of a cut-off file") << "Import Configuration..." << "cut" << QStringList { "Yes", "backup.sql", "OK" }
                            << QStringList { warning, "file dialog|Import Configuration", "Orvel|Import Configuration failed!" }
                            << "does not end as a complete dump does." << -1 << QStringList();
    // This file does reach the database client; the difference is found after that, and the
    // configuration must still be as it was.
    QTest::newRow("import of a table of another shape") << "Import Configuration..." << "another shape"
                            << QStringList { "Yes", "backup.sql", "OK" }
                            << QStringList { warning, "file dialog|Import Configuration", "Orvel|Import Configuration failed!" }
                            << "The table `users` in the file differs from this configuration's table in column 1"
                            << -1 << QStringList();
    QTest::newRow("import of a file that runs a command") << "Import Configuration..." << "command"
                            << QStringList { "Yes", "backup.sql", "OK" }
                            << QStringList { warning, "file dialog|Import Configuration", "Orvel|Import Configuration failed!" }
                            << "Line 2 of the file holds the command \\! of the database client; a backup carries SQL only."
                            << -1 << QStringList();
    // Refused before it runs: the import account keeps the program's password.
    QTest::newRow("import of a file that sets a password") << "Import Configuration..." << "password"
                            << QStringList { "Yes", "backup.sql", "OK" }
                            << QStringList { warning, "file dialog|Import Configuration", "Orvel|Import Configuration failed!" }
                            << "holds a statement that no export writes (SET PASSWORD = PASSWORD('x'))"
                            << -1 << QStringList();
    QTest::newRow("import declined") << "Import Configuration..." << "backup" << QStringList { "No" }
                                     << QStringList { warning } << "" << -1 << QStringList();
}

void ManagementCommandsTest::exportAndImport()
{
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, detail);
    QFETCH(int, exitCode);
    QFETCH(QStringList, steward);

    // Export and import reach the database the program uses: the test's.
    SqlConnection connection {};
    // qstrncpy() cuts a text that is too long to the field's size and ends it with a zero, so an
    // overlong name would show as a failed connection and not as overwritten memory.
    qstrncpy(connection.host, TestDatabase::host().constData(), sizeof connection.host);
    connection.port = TestDatabase::port();
    qstrncpy(connection.user, TestDatabase::user().constData(), sizeof connection.user);
    qstrncpy(connection.password, TestDatabase::password().constData(), sizeof connection.password);
    qstrncpy(connection.database, m_fx.database()->schema().constData(), sizeof connection.database);
    connection.complete = true;
    SqlConnection::setCurrent(connection);
    std::vector<__tagZkUserInfo> users { makeUser("root", 1), makeUser("bob", 5) };
    QVERIFY(m_fx.addUsers(users));

    // Stand-in tools beside the working folder, where the busy box looks for
    // them; the client notes what it read and hands it to the real one.
    const auto realTool = [](const char* name, const char* other) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        return path.isEmpty() ? QStandardPaths::findExecutable(QLatin1String(other)) : path;
    };
    const QString client = realTool("mysql", "mariadb");
    const QString dumper = realTool("mysqldump", "mariadb-dump");
    QVERIFY(!client.isEmpty() && !dumper.isEmpty());
    const QString tools = QDir::currentPath() + QStringLiteral("/Database/bin/");
    const QString backup = QDir::currentPath() + QStringLiteral("/backup.sql");
    // Writes a fixed text in place of a dump, so the exact content of an exported file is known:
    // "-- the dump" and a line end.
    QVERIFY(writeFile(tools + QStringLiteral("mysqldump"), "#!/bin/sh\necho '-- the dump'\n"));
    // tee keeps a copy of all input in mysql.read beside the script and passes it on to the real
    // client with the same arguments. An import thus really runs, and the test can still see what
    // was read.
    QVERIFY(writeFile(tools + QStringLiteral("mysql"),
                      QStringLiteral("#!/bin/sh\ntee \"$0.read\" | '%1' \"$@\"\n").arg(client).toUtf8()));
    for (const char* tool : { "mysqldump", "mysql" })
        QVERIFY(QFile::setPermissions(tools + QLatin1String(tool), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Yesterday's configuration: root and bob.
    QByteArray yesterday;
    if (!file.isEmpty()) {
        CSQLOperating exporter(dumper, backup, CSQLOperating::Export);
        // The spy is connected directly and notes the signal in the exporter's thread, so it is
        // filled although wait() keeps this thread's event loop from running.
        QSignalSpy exported(&exporter, &CSQLOperating::operationDone);
        exporter.start();
        QVERIFY(exporter.wait(60000));
        QVERIFY(exported.size() == 1 && exported.at(0).at(0).toBool());
        yesterday = readFile(backup);
    }
    if (file == QLatin1String("cut"))
        yesterday.truncate(yesterday.lastIndexOf("-- Dump completed"));
    else if (file == QLatin1String("another shape"))
        yesterday = "-- yesterday\nCREATE TABLE users (x INT);\n-- Dump completed\n";
    else if (file == QLatin1String("command"))
        yesterday = "-- yesterday\n\\! touch " + QFile::encodeName(QDir::currentPath()) + "/marker\n-- Dump completed\n";
    else if (file == QLatin1String("password"))
        yesterday.insert(yesterday.lastIndexOf("-- Dump completed"), "SET PASSWORD = PASSWORD('x');\n");
    if (!file.isEmpty())
        QVERIFY(writeFile(backup, yesterday));
    // Today's: a user more.
    std::vector<__tagZkUserInfo> late { makeUser("late", 5) };
    // Added after the backup was made, so the user "late" tells the two states apart: absent after
    // an import that worked, present otherwise.
    QVERIFY(m_fx.addUsers(late));
    const QStringList today = m_fx.database()->snapshot();
    for (QString& answer : answers)
        if (answer == QLatin1String("backup.sql"))
            answer = backup;

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* action = menuAction(window, entry);
    QVERIFY(action);
    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));   // the busy box runs by itself
    // The full path or an empty text goes to a file dialog, anything else is the button of a box.
    for (const QString& answer : answers) {
        if (answer == backup || answer.isEmpty())
            driver.chooseFile(answer);
        else
            driver.answer(answer);
    }
    const int code = runEventLoop([&] { action->trigger(); });

    QCOMPARE(code, exitCode);
    QStringList seen;
    for (const ModalAnswerer::Seen& window : driver.seen()) {
        if (window.kind == QLatin1String("file")) {
            seen << QStringLiteral("file dialog|") + window.title;
            if (answers.contains(backup))
                QCOMPARE(window.answer, backup);   // the dialog took the path
        } else {
            seen << window.title + QLatin1Char('|') + window.text;
        }
    }
    QCOMPARE(seen.mid(0, dialogs.size()), dialogs);
    QVERIFY2(driver.seen().last().detail.contains(detail), qPrintable(driver.seen().last().detail));
    QCOMPARE(FakeSteward::startsAndStops(), steward);
    // The second condition leaves out the cancelled export, which has one answer and writes no
    // file.
    if (entry == QLatin1String("Export Configuration...") && answers.size() > 1)
        QCOMPARE(readFile(backup), QByteArray("-- the dump\n"));
    // The client read the file unless it was cut off, held what no export
    // writes, or was not chosen.
    const bool read = entry.startsWith(QLatin1String("Import")) && answers.size() > 1 && file != QLatin1String("cut")
        && file != QLatin1String("command") && file != QLatin1String("password");
    // In the rows refused beforehand mysql.read must be empty or missing: the file was turned down
    // before any of it reached the client.
    QCOMPARE(readFile(tools + QStringLiteral("mysql.read")), read ? yesterday : QByteArray());
    QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/marker")));
    // Yesterday's users after an import that went through; today's, every
    // table as it was, after any other.
    if (exitCode == 773)
        QCOMPARE(m_fx.database()->scalar("SELECT GROUP_CONCAT(name ORDER BY name) FROM users"), QString("bob,root"));
    else
        QCOMPARE(m_fx.database()->snapshot(), today);
    // The next import can still log in.
    {
        // Logs in as the import account with the program's password; a password statement that had
        // run would make this fail. The block drops importer before removeDatabase(), which needs
        // the connection to be unused.
        QSqlDatabase importer = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("as_importer"));
        importer.setHostName(QString::fromLatin1(TestDatabase::host()));
        importer.setPort(TestDatabase::port());
        importer.setUserName(QString::fromLatin1(TestDatabase::importUser()));
        importer.setPassword(QString::fromLatin1(TestDatabase::password()));
        QVERIFY2(importer.open(), qPrintable(importer.lastError().text()));
        importer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("as_importer"));
}

// The import's question and both file dialogs stand over the main window,
// not over the busy box that is not up yet; the file dialogs start in the
// user's home, then in the folder used last.
void ManagementCommandsTest::exportAndImportAskOverTheWindow()
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    QVERIFY(home.isValid() && elsewhere.isValid());
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // A failed QVERIFY returns early, so HOME is put back by a destructor; the change affects the
    // whole process, not just this function.
    struct RestoreHome
    {
        QByteArray value;
        ~RestoreHome() { qputenv("HOME", value); }
    } restoreHome { previousHome };
    const QString tools = QDir::currentPath() + QStringLiteral("/Database/bin/");
    QVERIFY(writeFile(tools + QStringLiteral("mysqldump"), "#!/bin/sh\necho '-- the dump'\n"));
    QVERIFY(QFile::setPermissions(tools + QStringLiteral("mysqldump"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString backup = QDir(elsewhere.path()).filePath(QStringLiteral("backup.sql"));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    // Import, declined at its file; export into another folder; both again.
    driver.answer(QStringLiteral("Yes"));
    // A null path cancels the dialog. The cancelled import must leave no trace: the export after
    // it still starts in the home folder.
    driver.chooseFile(QString());
    runEventLoop([&] { menuAction(window, QStringLiteral("Import Configuration..."))->trigger(); });
    driver.chooseFile(backup);
    driver.answer(QStringLiteral("OK"));
    runEventLoop([&] { menuAction(window, QStringLiteral("Export Configuration..."))->trigger(); });
    // The box that reports success comes from the busy box when the export's thread is done, so it
    // may need time.
    QVERIFY(driver.waitAllAnswered(30000));
    driver.chooseFile(QString());
    runEventLoop([&] { menuAction(window, QStringLiteral("Export Configuration..."))->trigger(); });
    driver.answer(QStringLiteral("Yes"));
    driver.chooseFile(QString());
    runEventLoop([&] { menuAction(window, QStringLiteral("Import Configuration..."))->trigger(); });
    QVERIFY(driver.waitAllAnswered());

    QStringList seen;
    // Each entry reads kind|title|owner|directory. The two folders have random names, so they are
    // replaced by ~ and elsewhere, and the list can be written out in full.
    for (const ModalAnswerer::Seen& shown : driver.seen())
        seen << QStringLiteral("%1|%2|%3|%4").arg(shown.kind, shown.title, shown.owner,
                                                   QString(shown.directory)
                                                       .replace(home.path(), QStringLiteral("~"))
                                                       .replace(elsewhere.path(), QStringLiteral("elsewhere")));
    // Import and export share the folder used last: after backup.sql was saved in elsewhere, both
    // dialogs open there. The success box belongs to CWait, as the busy box is up by then, while
    // the question before an import belongs to the main window.
    QCOMPARE(seen, QStringList({ "box|Orvel|Management|", "file|Import Configuration|Management|~",
                                 "file|Export Configuration|Management|~", "box|Orvel|CWait|",
                                 "file|Export Configuration|Management|elsewhere", "box|Orvel|Management|",
                                 "file|Import Configuration|Management|elsewhere" }));
    QCOMPARE(readFile(backup), QByteArray("-- the dump\n"));
}

QTEST_MAIN(ManagementCommandsTest)
#include "tst_managementcommands.moc"
