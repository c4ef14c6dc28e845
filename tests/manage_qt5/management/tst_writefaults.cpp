// The write path under faults: a refusing trigger, the connection killed
// between two steps, the server stopped or hanging, a server that refuses
// prepared statements. Whatever fails, the rows after equal the rows before
// and the result is the one the operation promises.
#include "commitcutproxy.h"
#include "deviceoperation.h"
#include "opfixture.h"
#include "programguard.h"
#include "stepfaults.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <functional>

Q_DECLARE_METATYPE(CommitCutProxy::Cut)

namespace {

// True once every thread of the process shows the stopped state.
bool allThreadsStopped(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (ids.isEmpty())
        return false;
    for (const QString& id : ids) {
        QFile stat(tasks.filePath(id + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        const int close = text.lastIndexOf(')');
        if (close < 0 || close + 2 >= text.size() || text.at(close + 2) != 'T')
            return false;
    }
    return true;
}

} // namespace

namespace {

const QStringList kTables = { "devices", "channels", "storage", "channel_rights", "users",
                              "view_groups", "group_views", "view_layouts", "layout_windows" };

// Every stored record of the configuration, table by table.
QStringList snapshot(TestDatabase* db)
{
    QStringList out;
    for (const QString& table : kTables)
        out << table + ":" + tableDigest(db, table);
    return out;
}

// A database server of the test's own, for faults that touch the whole server.
class PrivateServer
{
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        return run({ "start", m_dir.path() });
    }
    ~PrivateServer() { run({ "stop", m_dir.path() }); }
    // Starts it again on its data and port.
    bool restart()
    {
        return run({ "start", m_dir.path(), QString::number(port()) }, QStringLiteral("/scripts/db.sh"));
    }

    bool run(const QStringList& arguments, const QString& script = QStringLiteral("/tests/dbfixture.sh"))
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(qEnvironmentVariable("ORVEL_SOURCE_DIR") + script, arguments);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    int port() const { return readFile("port").toInt(); }
    QString adminConnection() const { return QStringLiteral("private_admin_%1").arg(port()); }
    qint64 pid() const { return readFile("mariadbd.pid").toLongLong(); }

    // Runs a statement as the server's administrator.
    bool admin(const QString& sql)
    {
        const QString name = adminConnection();
        {
            QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                           : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(port());
            db.setUserName(QStringLiteral("orvel_fixture"));
            db.setPassword(QString::fromLatin1(readFile("fixture-admin")));
            if (!db.isOpen() && !db.open())
                return false;
            QSqlQuery q(db);
            if (q.exec(sql))
                return true;
            qWarning() << sql << q.lastError().text();
        }
        return false;
    }

private:
    QByteArray readFile(const char* name) const
    {
        QFile f(m_dir.filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    QTemporaryDir m_dir { QDir::tempPath() + QStringLiteral("/orvel-faults-XXXXXX") };
};

} // namespace

class tst_WriteFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void connectionKilledBetweenSteps_data();
    void connectionKilledBetweenSteps();
    void addDeviceWhoseCommitAnswerIsLost_data();
    void addDeviceWhoseCommitAnswerIsLost();
    void deletesRefused_data();
    void deletesRefused();
    void retryAfterServerFailureKeepsFirstRows();
    void reAddingADeviceChangesNothing();
    void nextCallConnectsAgain();
    void searchOwnerDestroyedWithSearchOpen();
    void accountRightsAndFileAccess();
    void serverStoppedAndHanging();
    void preparedStatementsRefused();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    void seed();
    int run(const QString& operation);

    OpFixture m_fx;
    TestDevice m_stored;
    QString m_userGuid;
};

void tst_WriteFaults::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
    if (TestDatabase::port() == 0)
        QSKIP("no test database server");
}

void tst_WriteFaults::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

void tst_WriteFaults::init()
{
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
    DebugLines::atStep(QString(), nullptr);
}

void tst_WriteFaults::cleanup()
{
    DebugLines::atStep(QString(), nullptr);
    m_fx.tearDown();
}

// Two users with a device of two channels between them, stored for real.
void tst_WriteFaults::seed()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("ann", 1), makeUser("bob", 2) };
    CDeviceOperation op;
    for (auto& user : users)
        QCOMPARE(op.addUser(&user), 0);
    m_userGuid = RecordField::text(users[1].guid);
    m_stored = makeDevice("Gate", "127.0.0.31", 8000, 2);
    QCOMPARE(op.addDevice(&m_stored.device, 1, m_stored.channels.data(), 2), 0);
}

int tst_WriteFaults::run(const QString& operation)
{
    CDeviceOperation op;
    if (operation == "addDevice") {
        TestDevice dev = makeDevice("Door", "127.0.0.32", 8000, 3, 3);
        return op.addDevice(&dev.device, 1, dev.channels.data(), 3);
    }
    if (operation == "addUser") {
        __tagZkUserInfo user = makeUser("carl", 2);
        return op.addUser(&user);
    }
    if (operation == "deleteDevice")
        return op.deleteDevice(&m_stored.device, 1, m_stored.channels.data(), 2);
    return op.deleteUser(m_userGuid);
}

void tst_WriteFaults::connectionKilledBetweenSteps_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("step");
    const QList<QPair<QString, QStringList>> steps = {
        { "addDevice", { "SetChannelRightsParam", "SetStorageInfo", "SetDeviceParam: " } },
        { "addUser", { "SetViewGroupData", "SetChannelRightsParam", "SetUserInfo: " } },
        { "deleteDevice", { "SetDeviceParam: ", "SetStorageInfo: ", "SetChannelRightsParam: " } },
        { "deleteUser", { "SetUserInfo: ", "SetChannelRightsParam: ", "SetViewGroupData: " } },
    };
    for (const auto& op : steps)
        for (const QString& step : op.second)
            QTest::addRow("%s after %s", qPrintable(op.first), qPrintable(step.trimmed())) << op.first << step;
}

// The connection dies after a step was written (after the last one: just
// before the commit). Nothing of the operation may stay, nothing may be
// written again on a new connection, and the recording server hears nothing.
void tst_WriteFaults::connectionKilledBetweenSteps()
{
    QFETCH(QString, operation);
    QFETCH(QString, step);
    seed();
    const QStringList before = snapshot(m_fx.database());
    const int journalBefore = m_fx.journal().size();

    DebugLines::clear();
    DebugLines::atStep(step, [this] { QVERIFY2(m_fx.killProgramConnections(), "no connection of the program found"); });
    QCOMPARE(run(operation), -1);
    QVERIFY2(!DebugLines::stepPending(), "the fault never ran");
    QCOMPARE(snapshot(m_fx.database()), before);
    QCOMPARE(m_fx.journal().size(), journalBefore);
    QVERIFY(!DebugLines::contains(" LINK SERVER "));
}

void tst_WriteFaults::addDeviceWhoseCommitAnswerIsLost_data()
{
    using Cut = CommitCutProxy::Cut;
    QTest::addColumn<Cut>("cut");
    QTest::addColumn<int>("result");
    QTest::newRow("cut after the server committed") << Cut::AfterCommit << 0;
    QTest::newRow("cut before the server got the commit") << Cut::BeforeCommit << -1;
    QTest::newRow("commit refused") << Cut::RefuseCommit << -1;
}

// The connection breaks while the server commits an added device: the call
// tells what the server kept, the recording server hears of the device
// exactly when it was kept, and adding it again is refused exactly then.
void tst_WriteFaults::addDeviceWhoseCommitAnswerIsLost()
{
    QFETCH(CommitCutProxy::Cut, cut);
    QFETCH(int, result);
    seed();
    CommitCutProxy proxy(TestDatabase::port());
    QVERIFY(proxy.start());
    QCOMPARE(m_fx.info()->ConnectDatabase(TestDatabase::host(), proxy.port(), TestDatabase::user(),
                                          TestDatabase::password(), m_fx.database()->schema()), 0);
    const QStringList before = snapshot(m_fx.database());
    const QStringList journalBefore = ServerJournal::calls(m_fx.journal());

    TestDevice dev = makeDevice("Door", "127.0.0.32", 8000, 3, 3);
    proxy.arm(cut);
    CDeviceOperation op;
    QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 3), result);
    QVERIFY2(proxy.fired(), "the connection was never cut");
    if (result == 0) {
        const QString guid = txt(dev.device.deviceGuid);
        QCOMPARE(m_fx.count("devices", QStringLiteral("guid = '%1'").arg(guid)), 1);
        QCOMPARE(m_fx.count("channels", QStringLiteral("device_guid = '%1'").arg(guid)), 3);
        QStringList channels;
        for (const auto& c : dev.channels)
            channels << QStringLiteral("'%1'").arg(txt(c.channelGuid));
        const QString ofChannels = QStringLiteral("channel_guid IN (%1)").arg(channels.join(','));
        QCOMPARE(m_fx.count("storage", ofChannels), 3);
        QCOMPARE(m_fx.count("channel_rights", ofChannels), 6);
        QCOMPARE(ServerJournal::calls(m_fx.journal()), journalBefore + QStringList({ "device 1", "storage 101" }));
    } else {
        QCOMPARE(snapshot(m_fx.database()), before);
        QCOMPARE(ServerJournal::calls(m_fx.journal()), journalBefore);
    }
    QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 3), result == 0 ? -1 : 0);
}

void tst_WriteFaults::deletesRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("table");
    QTest::newRow("device: storage refused") << "deleteDevice" << "storage";
    QTest::newRow("device: rights refused") << "deleteDevice" << "channel_rights";
    QTest::newRow("device: channels refused") << "deleteDevice" << "channels";
    QTest::newRow("user: rights refused") << "deleteUser" << "channel_rights";
    QTest::newRow("user: view group refused") << "deleteUser" << "view_groups";
    QTest::newRow("user: windows refused") << "deleteUser" << "layout_windows";
}

// A delete that cannot remove everything removes nothing and says so.
void tst_WriteFaults::deletesRefused()
{
    QFETCH(QString, operation);
    QFETCH(QString, table);
    seed();
    const QStringList before = snapshot(m_fx.database());
    const int journalBefore = m_fx.journal().size();
    QVERIFY2(m_fx.refuse(table, "DELETE"), qPrintable(m_fx.error()));
    QCOMPARE(run(operation), -1);
    QCOMPARE(snapshot(m_fx.database()), before);
    QCOMPARE(m_fx.journal().size(), journalBefore);
}

// A -2 leaves the first attempt's rows; trying again must not take them away.
void tst_WriteFaults::retryAfterServerFailureKeepsFirstRows()
{
    seed();
    QVERIFY(m_fx.pointAtDeadPort());
    TestDevice dev = makeDevice("Door", "127.0.0.32", 8000, 2, 3);
    CDeviceOperation op;
    QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 2), -2);
    const QStringList afterFirst = snapshot(m_fx.database());
    QCOMPARE(m_fx.count("storage", QStringLiteral("channel_guid = '%1'").arg(RecordField::text(dev.channels[0].channelGuid))), 1);

    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 2), -1);
    QCOMPARE(snapshot(m_fx.database()), afterFirst);
}

// An add of a record that exists is refused and leaves the stored one alone.
void tst_WriteFaults::reAddingADeviceChangesNothing()
{
    seed();
    const QStringList before = snapshot(m_fx.database());
    TestDevice again = makeDevice("Gate again", "127.0.0.33", 8000, 1);
    again.device = m_stored.device;
    RecordField::setText(again.channels[0].deviceGuid, RecordField::text(m_stored.device.deviceGuid));
    CDeviceOperation op;
    QCOMPARE(op.addDevice(&again.device, 1, again.channels.data(), 1), -1);
    QCOMPARE(snapshot(m_fx.database()), before);

    // The same with a channel that exists: its storage row is the old one.
    TestDevice sameChannel = makeDevice("Other", "127.0.0.34", 8000, 1);
    sameChannel.channels[0] = m_stored.channels[0];
    RecordField::setText(sameChannel.channels[0].deviceGuid, RecordField::text(sameChannel.device.deviceGuid));
    QCOMPARE(op.addDevice(&sameChannel.device, 1, sameChannel.channels.data(), 1), -1);
    QCOMPARE(snapshot(m_fx.database()), before);
}

// A broken connection fails the call that meets it; later calls connect anew.
void tst_WriteFaults::nextCallConnectsAgain()
{
    seed();
    QVERIFY(m_fx.killProgramConnections());
    // Reads outside a transaction may try a fresh connection at once.
    __tagZkUserInfoList* users = m_fx.info()->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false);
    QVERIFY(users);
    QCOMPARE(users->count, 2);
    m_fx.info()->ReleaseUserInfo(users);

    QVERIFY(m_fx.killProgramConnections());
    QCOMPARE(run("addUser"), 0);
    QCOMPARE(m_fx.database()->scalar("SELECT COUNT(*) FROM users"), QString("3"));
}

// The SDK calls back on its own thread until a search is closed: an owner
// destroyed with a search open must close it and wait for that thread.
void tst_WriteFaults::searchOwnerDestroyedWithSearchOpen()
{
    ZkSimReset();
    QVERIFY(ZkSimCloseGate(ZK_SIM_GATE_SEARCH) == 0);
    qRegisterMetaType<ZK_DEVICE_PARAM>("ZK_DEVICE_PARAM");
    qRegisterMetaType<ZK_DEVICE_NET_PARAM>("ZK_DEVICE_NET_PARAM");
    std::atomic<bool> alive { true };
    std::atomic<int> late { 0 };
    std::atomic<int> reports { 0 };

    auto* op = new CDeviceOperation;
    QObject::connect(op, &CDeviceOperation::deviceInfo, op, [&](ZK_DEVICE_PARAM, ZK_DEVICE_NET_PARAM) {
        ++reports;
        if (!alive)
            ++late;
    }, Qt::DirectConnection);
    const int first = op->openSearchDevice(ZK_KIND_IPC, ZK_PROTOCOL_PRIVATE, 1);
    const int second = op->openSearchDevice(ZK_KIND_IPC, ZK_PROTOCOL_ONVIF, 1);
    QVERIFY(first >= 0 && second >= 0);
    QCOMPARE(ZkSimWaitHeld(ZK_SIM_GATE_SEARCH, 2, 5000), 0);

    delete op;
    alive = false;
    // Both searches ended while their owner still lived: each sent its end.
    QCOMPARE(reports.load(), 2);
    QCOMPARE(ZkSimHeld(ZK_SIM_GATE_SEARCH), 0);
    QVERIFY(ZkSimOpenGate(ZK_SIM_GATE_SEARCH) == 0);
    QTest::qWait(300);
    QCOMPARE(late.load(), 0);
    QCOMPARE(ZkSdkCloseSearchDevice(first), 0);
    ZkSimReset();
}

// The program's account works on its own schemas only, and the server gives
// nobody files: read back from the server itself.
void tst_WriteFaults::accountRightsAndFileAccess()
{
    TestDatabase* db = m_fx.database();
    QSqlQuery grants(QSqlDatabase::database(QStringLiteral("testdb_") + QString::fromUtf8(db->schema()), false));
    QStringList lines;
    for (const char* host : { "127.0.0.1", "localhost" }) {
        QVERIFY(grants.exec(QStringLiteral("SHOW GRANTS FOR 'marlow'@'%1'").arg(QLatin1String(host))));
        while (grants.next())
            lines << grants.value(0).toString();
    }
    QVERIFY(!lines.isEmpty());
    for (const QString& line : lines) {
        QVERIFY2(!line.contains("GRANT OPTION"), qPrintable(line));
        QVERIFY2(!line.contains(QRegularExpression("\\bFILE\\b")), qPrintable(line));
        if (line.contains(" ON *.* "))
            QVERIFY2(line.startsWith("GRANT USAGE ON *.*"), qPrintable(line));
    }
    QVERIFY(lines.join('\n').contains(QStringLiteral("`farsight`.*")));
    QVERIFY(lines.join('\n').contains(QStringLiteral("`farsight\\_import`.*")));
    // The account an import loads its file with: the scratch schemas only,
    // and there nothing but tables.
    QStringList importLines;
    for (const char* host : { "127.0.0.1", "localhost" }) {
        QVERIFY(grants.exec(QStringLiteral("SHOW GRANTS FOR 'marlow_import'@'%1'").arg(QLatin1String(host))));
        while (grants.next())
            importLines << grants.value(0).toString();
    }
    QVERIFY(importLines.join('\n').contains(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, INDEX, ALTER, "
                                                           "LOCK TABLES ON `farsight\\_import`.* TO `marlow_import`@`127.0.0.1`")));
    // Other tests on this server give the account more on their own scratch
    // schemas on purpose; what the service and this test's schema got is
    // what counts here.
    const QString ownScratch = "`" + QString::fromUtf8(db->scratchSchema()).replace("_", "\\_") + "`.*";
    for (const QString& line : importLines) {
        if (line.startsWith("GRANT USAGE ON *.*"))
            continue;
        if (!line.contains(QStringLiteral("`farsight\\_import`.*")) && !line.contains(ownScratch)
            && !line.contains(" ON *.* "))
            continue;
        QVERIFY2(QRegularExpression("^GRANT [A-Z ,]+ ON `[A-Za-z0-9\\\\_]+\\\\_import`\\.\\* TO ").match(line).hasMatch(), qPrintable(line));
        for (const char* right : { "ALL", "GRANT OPTION", "FILE", "TRIGGER", "VIEW", "ROUTINE", "EVENT", "EXECUTE", "SUPER" })
            QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(right)))), qPrintable(line));
    }
    // No table keeps its files outside the server's folder.
    QCOMPARE(db->scalar("SELECT @@have_symlink"), QString("DISABLED"));
    QCOMPARE(db->scalar("SELECT @@secure_file_priv"), QString("/dev/null/"));
    QCOMPARE(db->scalar("SELECT @@bind_address"), QString("127.0.0.1"));

    // As the program's account: no files, no other schema.
    QSqlDatabase own = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("as_program"));
    own.setHostName(QStringLiteral("127.0.0.1"));
    own.setPort(TestDatabase::port());
    own.setUserName(QStringLiteral("marlow"));
    own.setPassword(QStringLiteral("739204"));
    own.setDatabaseName(QString::fromUtf8(db->schema()));
    QVERIFY2(own.open(), qPrintable(own.lastError().text()));
    {
        QSqlQuery q(own);
        QVERIFY(q.exec("SELECT LOAD_FILE('/etc/hostname') IS NULL") && q.next());
        QVERIFY(q.value(0).toBool());
        QVERIFY(!q.exec("SELECT 'x' INTO DUMPFILE '/tmp/orvel-should-not-exist'"));
        QVERIFY(!QFile::exists("/tmp/orvel-should-not-exist"));
        QVERIFY(!q.exec("SELECT COUNT(*) FROM mysql.user"));
        QVERIFY(!q.exec("CREATE DATABASE orvel_not_allowed"));
        QVERIFY(!q.exec("GRANT ALL ON *.* TO 'marlow'@'127.0.0.1'"));
    }
    own.close();
    QSqlDatabase::removeDatabase(QStringLiteral("as_program"));

    // As the import account: the program's schema is out of reach.
    QSqlDatabase importer = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("as_importer"));
    importer.setHostName(QStringLiteral("127.0.0.1"));
    importer.setPort(TestDatabase::port());
    importer.setUserName(QStringLiteral("marlow_import"));
    importer.setPassword(QStringLiteral("739204"));
    QVERIFY2(importer.open(), qPrintable(importer.lastError().text()));
    {
        QSqlQuery q(importer);
        QVERIFY(!q.exec(QStringLiteral("USE `%1`").arg(QString::fromUtf8(db->schema()))));
        QVERIFY(!q.exec(QStringLiteral("SELECT COUNT(*) FROM `%1`.users").arg(QString::fromUtf8(db->schema()))));
        QVERIFY(!q.exec("CREATE DATABASE orvel_not_allowed"));
        QVERIFY(q.exec(QStringLiteral("CREATE DATABASE `%1`").arg(QString::fromUtf8(db->scratchSchema()))));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE `%1`.t (a INT)").arg(QString::fromUtf8(db->scratchSchema()))));
        QVERIFY(!q.exec(QStringLiteral("CREATE TRIGGER `%1`.tr BEFORE INSERT ON `%1`.t FOR EACH ROW SET NEW.a = 1")
                            .arg(QString::fromUtf8(db->scratchSchema()))));
        QVERIFY(q.exec(QStringLiteral("DROP DATABASE `%1`").arg(QString::fromUtf8(db->scratchSchema()))));
    }
    importer.close();
    QSqlDatabase::removeDatabase(QStringLiteral("as_importer"));
}

// A server that is stopped during an operation, or hangs, costs a few
// seconds and no rows; once it is back, the program connects again.
void tst_WriteFaults::serverStoppedAndHanging()
{
    // The pause after a failed connect, shortened: the test waits for its end.
    qputenv("ORVEL_RECONNECT_PAUSE_MS", "300");
    const auto fullPause = qScopeGuard([] { qunsetenv("ORVEL_RECONNECT_PAUSE_MS"); });
    PrivateServer server;
    QVERIFY(server.start());
    CSystemInfo* info = m_fx.info();
    QCOMPARE(info->ConnectDatabase("127.0.0.1", server.port(), "marlow", "739204", "farsight"), 0);
    QCOMPARE(info->LoadSystemInfo(), 0);
    {
        __tagZkUserInfo first = makeUser("ann", 1);
        CDeviceOperation op;
        QCOMPARE(op.addUser(&first), 0);
    }
    QVERIFY(server.admin("SELECT 1"));
    const auto rows = [&] {
        QSqlQuery q(QSqlDatabase::database(server.adminConnection(), false));
        QStringList out;
        for (const QString& table : kTables)
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM farsight.`%1`").arg(table)) && q.next())
                out << table + "=" + q.value(0).toString();
        return out;
    };
    const QStringList before = rows();

    // Stopped after the first step of a device add.
    const qint64 serverPid = server.pid();
    DebugLines::atStep("SetChannelRightsParam", [&] { ::kill(pid_t(serverPid), SIGKILL); });
    {
        TestDevice dev = makeDevice("Door", "127.0.0.32", 8000, 2);
        CDeviceOperation op;
        QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 2), -1);
    }
    QTRY_VERIFY(::kill(pid_t(serverPid), 0) != 0);
    QVERIFY(server.restart());
    QSqlDatabase::database(server.adminConnection(), false).close();
    QVERIFY(server.admin("SELECT 1"));
    QCOMPARE(rows(), before);

    // Back again: the next calls connect anew (after the short pause that
    // keeps a dead server from costing a wait per call).
    const auto readBack = [info] {
        __tagZkUserInfoList* back = info->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false);
        info->ReleaseUserInfo(back);
        return back != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(readBack(), 3000);

    // Hanging: the server takes the connection and never answers.
    QVERIFY(::kill(pid_t(server.pid()), SIGSTOP) == 0);
    // The stop reaches the server's threads a moment after kill() returns;
    // a query sent before that would still be answered.
    QTRY_VERIFY(allThreadsStopped(server.pid()));
    QElapsedTimer clock;
    clock.start();
    __tagZkUserInfoList* users = info->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false);
    const qint64 readMs = clock.elapsed();
    clock.restart();
    __tagZkUserInfo late = makeUser("late", 2);
    int added = 0;
    {
        CDeviceOperation op;
        added = op.addUser(&late);
    }
    const qint64 writeMs = clock.elapsed();
    ::kill(pid_t(server.pid()), SIGCONT);
    qInfo("a hanging database held a read %lld ms and a write %lld ms", readMs, writeMs);
    QVERIFY(users == nullptr);
    QCOMPARE(added, -1);
    QVERIFY2(readMs < 8000, qPrintable(QString::number(readMs)));
    QVERIFY2(writeMs < 8000, qPrintable(QString::number(writeMs)));
    QCOMPARE(rows(), before);
}

// Values never travel inside the statement text: a server that refuses to
// prepare statements gets no write at all.
void tst_WriteFaults::preparedStatementsRefused()
{
    PrivateServer server;
    QVERIFY(server.start());
    CSystemInfo* info = m_fx.info();
    QCOMPARE(info->ConnectDatabase("127.0.0.1", server.port(), "marlow", "739204", "farsight"), 0);
    QCOMPARE(info->LoadSystemInfo(), 0);
    {
        __tagZkUserInfo first = makeUser("ann", 1);
        CDeviceOperation op;
        QCOMPARE(op.addUser(&first), 0);
    }
    QVERIFY(server.admin("SET GLOBAL max_prepared_stmt_count = 0"));
    const auto count = [&](const QString& table) {
        QSqlQuery q(QSqlDatabase::database(server.adminConnection(), false));
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM farsight.`%1`").arg(table)) && q.next() ? q.value(0).toInt() : -1;
    };
    TestDevice dev = makeDevice("Door", "127.0.0.32", 8000, 2);
    CDeviceOperation op;
    QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 2), -1);
    __tagZkUserInfo second = makeUser("bob", 2);
    QCOMPARE(op.addUser(&second), -1);
    QVERIFY(info->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false) == nullptr);
    QVERIFY(server.admin("SET GLOBAL max_prepared_stmt_count = 16382"));
    QCOMPARE(count("devices"), 0);
    QCOMPARE(count("channels"), 0);
    QCOMPARE(count("storage"), 0);
    QCOMPARE(count("users"), 1);
}

QTEST_GUILESS_MAIN(tst_WriteFaults)
#include "tst_writefaults.moc"
