/*
 * Runs the zkmysqld program both as a registered service and as a bare process, and checks from
 * outside what it registers, logs, stores and leaves running, and what the SQL accounts may do.
 * init() gives each test a temporary state folder through ORVEL_STATE_DIR, which the registry, the
 * service and the search for leftover processes share. The usual path is a free port in
 * ORVEL_TEST_DATABASE_PORT, then install(), StartSevice(), SQL through query() or queryAs(), and
 * StopSevice(). The port has to be set before install(), which reads it. portExposure() stands
 * apart: it hands two written files to PortCheck and starts no service.
 */
#include "portcheck.h"
#include "programguard.h"
#include "serviceprocess.h"
#include "serviceregistry.h"
#include "steward.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Binds a loopback socket to port 0, the value left by the zeroed address, so that the kernel
// picks an unused port, and then asks which one it was. The socket is closed before returning,
// since the server has to bind the same port itself.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    // Goes in as the room available and comes back as the size written.
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is kept in network byte order: 34176 is stored as the bytes 0x85 0x80, which a
    // little-endian machine would read as 32901 without the conversion.
    return ntohs(addr.sin_port);
}

// The tests need ORVEL_BIN_DIR: unset, it reads as empty and the path becomes /Database/bin at the
// root.
QString databaseBin()
{
    return qEnvironmentVariable("ORVEL_BIN_DIR") + "/Database/bin";
}

// Processes whose command line names the given folder.
QList<long> processesUsing(const QString& folder)
{
    QList<long> found;
    const QStringList pids = QDir("/proc").entryList(QDir::Dirs);
    for (const QString& p : pids) {
        bool ok = false;
        const long pid = p.toLong(&ok);
        // Entries such as "self" or "sys" are no numbers and drop out here. So does this test
        // process, which cleanup() must not kill.
        if (!ok || pid == ::getpid())
            continue;
        // A process may end between the listing and this point; its file then fails to open and it
        // counts as not using the folder.
        QFile cmdline("/proc/" + p + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(folder.toLocal8Bit())
            && ServiceProcess::startTicks(pid) != 0)
            found << pid;
    }
    return found;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so m_state is new for each row while
// m_guard lasts as long as the test object.
class TestZkMysqld : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolLinksSitBesideTheServiceProgram();
    void installRegistersTheFixedPort();
    void badArgumentsRegisterNothing_data();
    void badArgumentsRegisterNothing();
    void serviceRunsTheConfigurationDatabase();
    void serverGoesDownWithAKilledServiceProgram();
    void createsItsDataWhereTheMachineNameResolvesNowhere();
    void saysWhyItsDataCannotBeMade();
    void importAccountReachesTheScratchSchemaOnly();
    void importAccountPasswordSetBack();
    void resetProcedureMadeAgainOnEveryStart();
    void portExposure_data();
    void portExposure();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    int install(const QStringList& args);
    ServiceEntry entry() const;
    bool query(int port, const QString& sql, QVariant* value = nullptr);
    bool queryAs(int port, const QString& user, const QString& schema, const QString& sql);

    // Held by pointer so that cleanup() decides when the folder goes: after the service is stopped
    // and stray processes are killed.
    QTemporaryDir* m_state = nullptr;
};

void TestZkMysqld::init()
{
    m_state = new QTemporaryDir;
    QVERIFY(m_state->isValid());
    // Child processes inherit the variable, so the program run by install() and the service calls
    // made in this process work on the same registry and folder.
    qputenv("ORVEL_STATE_DIR", m_state->path().toLocal8Bit());
    // A port set by the test before would carry over otherwise, and installRegistersTheFixedPort()
    // counts on the variable being unset.
    qunsetenv("ORVEL_TEST_DATABASE_PORT");
}

// A failed check leaves its test at once and skips the StopSevice() at the end, so the service is
// stopped here again. Processes are looked up by the folder's path, so that comes before the
// folder is deleted.
void TestZkMysqld::cleanup()
{
    StopSevice("VORORUZ");
    // A server that escaped would hold its port and folder.
    for (const long pid : processesUsing(m_state->path()))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    delete m_state;
    m_state = nullptr;
}

// Gives the program's exit code, or -1 if it did not start, took more than 30 seconds or was ended
// by a signal. No exit code is negative, so the callers' comparisons with 0 and 2 fail on it.
int TestZkMysqld::install(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(databaseBin() + "/zkmysqld", args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

// Loads the registry from disk on each call, so it shows what another process, such as the one run
// by install(), has just written. An unreadable registry and a missing name both give an empty
// entry.
ServiceEntry TestZkMysqld::entry() const
{
    ServiceRegistry registry(m_state->path().toStdString());
    if (!registry.load())
        return {};
    const ServiceEntry* e = registry.find("VORORUZ");
    // Copied out, because the registry object it was looked up in ends with this call.
    return e ? *e : ServiceEntry{};
}

// Runs one statement as the program's own account. The result tells whether login and statement
// worked, not whether there was a row: with an empty result it is true and *value stays as it was.
// Otherwise *value gets the first column of the first row.
bool TestZkMysqld::query(int port, const QString& sql, QVariant* value)
{
    bool ok = false;
    {
        // The inner block ends db and the query before removeDatabase() below, which Qt wants
        // called when nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "zk");
        db.setHostName("127.0.0.1");
        db.setPort(port);
        db.setUserName("marlow");
        db.setPassword("739204");
        db.setDatabaseName("farsight");
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(sql);
            if (!ok)
                qWarning() << q.lastError().text();
            if (ok && value && q.next())
                *value = q.value(0);
        } else {
            qWarning() << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("zk");
    return ok;
}

// Like query(), but with a chosen account and schema, and silent on failure, since callers often
// expect a refusal. False covers a refused login as well as a refused statement. The password is
// fixed here, which is how importAccountPasswordSetBack() notices that the account's password was
// changed.
bool TestZkMysqld::queryAs(int port, const QString& user, const QString& schema, const QString& sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "zk_as");
        db.setHostName("127.0.0.1");
        db.setPort(port);
        db.setUserName(user);
        db.setPassword("739204");
        db.setDatabaseName(schema);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(sql);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("zk_as");
    return ok;
}

void TestZkMysqld::toolLinksSitBesideTheServiceProgram()
{
    for (const char* tool : {"mysql", "mysqldump"}) {
        const QFileInfo link(databaseBin() + "/" + QLatin1String(tool));
        QVERIFY2(link.isSymLink(), tool);
        // For a link that points nowhere canonicalFilePath() is empty, so a dangling link fails
        // here although it passed the check above.
        QVERIFY2(QFileInfo(link.canonicalFilePath()).isExecutable(), tool);
    }
    QVERIFY(QFileInfo(databaseBin() + "/zkmysqld").isExecutable());
}

void TestZkMysqld::installRegistersTheFixedPort()
{
    QCOMPARE(install({"-install", "VORORUZ"}), 0);
    const ServiceEntry e = entry();
    // The registry has to hold the path with symbolic links resolved, whatever path the program
    // was called by.
    QCOMPARE(QString::fromStdString(e.program), QFileInfo(databaseBin() + "/zkmysqld").canonicalFilePath());
    QCOMPARE(e.arguments, (std::vector<std::string>{"-run", "VORORUZ", "-port", "34176"}));
    // The readiness rule must name the same port as the arguments, or a start would wait on a port
    // that is not served.
    QCOMPARE(e.ready, std::string("greets 34176"));
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_STOPPED);
    // Registering again changes nothing but the command.
    QCOMPARE(install({"-install", "VORORUZ"}), 0);
    // Four arguments, not eight: the second registration replaces the first instead of adding to
    // it.
    QCOMPARE(entry().arguments.size(), size_t(4));
}

// The first seven rows are refused for their arguments. The last has good arguments and is refused
// for the port in the environment alone.
void TestZkMysqld::badArgumentsRegisterNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("testPort");

    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("install without name") << QStringList{"-install"} << QString();
    QTest::newRow("install with two names") << QStringList{"-install", "VORORUZ", "X"} << QString();
    // The name also becomes a folder and a log file in the state folder, so "../" in it would lead
    // outside.
    QTest::newRow("install with a path as name") << QStringList{"-install", "../VORORUZ"} << QString();
    QTest::newRow("unknown switch") << QStringList{"/install", "VORORUZ"} << QString();
    QTest::newRow("run without port") << QStringList{"-run", "VORORUZ"} << QString();
    QTest::newRow("run on port 0") << QStringList{"-run", "VORORUZ", "-port", "0"} << QString();
    QTest::newRow("test port is no port") << QStringList{"-install", "VORORUZ"} << "34x";
}

// Exit code 2 is not enough: the service must stay unregistered and its folder unmade, which for
// the "-run" rows shows that the refusal came before any data was prepared.
void TestZkMysqld::badArgumentsRegisterNothing()
{
    QFETCH(QStringList, args);
    QFETCH(QString, testPort);
    if (!testPort.isEmpty())
        qputenv("ORVEL_TEST_DATABASE_PORT", testPort.toLocal8Bit());
    QCOMPARE(install(args), 2);
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_NOT_INSTALLED);
    QVERIFY(!QFileInfo::exists(m_state->filePath("VORORUZ")));
}

void TestZkMysqld::serviceRunsTheConfigurationDatabase()
{
    const int port = freePort();
    qputenv("ORVEL_TEST_DATABASE_PORT", QByteArray::number(port));
    QCOMPARE(install({"-install", "VORORUZ"}), 0);

    QVERIFY(StartSevice("VORORUZ") != 0);
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_RUNNING);
    // Ready means the account can log in at once.
    QVERIFY(query(port, "CREATE TABLE kept (v INT)"));
    // This row is what the second start further down has to find again.
    QVERIFY(query(port, "INSERT INTO kept VALUES (7)"));
    QVERIFY(QFileInfo(m_state->filePath("VORORUZ/data")).isDir());

    // The client tools beside the service program reach it.
    QProcess dump;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MYSQL_PWD", "739204");
    dump.setProcessEnvironment(env);
    // "--no-defaults" has to come first among the options; it keeps the machine's own option files
    // from changing the outcome.
    dump.start(databaseBin() + "/mysqldump",
               {"--no-defaults", "-h127.0.0.1", QString("-P%1").arg(port), "-umarlow", "farsight"});
    QVERIFY(dump.waitForFinished(30000));
    QCOMPARE(dump.exitCode(), 0);
    QVERIFY(dump.readAllStandardOutput().contains("INSERT INTO `kept` VALUES"));

    QVERIFY(StopSevice("VORORUZ") != 0);
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_STOPPED);
    // Checked without waiting, so StopSevice() may return only when the server has let go of the
    // port and its processes are gone.
    QVERIFY(!ServiceProcess::portAnswers(port));
    QVERIFY(processesUsing(m_state->path()).isEmpty());

    // A second start keeps the data.
    QVERIFY(StartSevice("VORORUZ") != 0);
    QVariant v;
    QVERIFY(query(port, "SELECT v FROM kept", &v));
    // Reading 7 back proves that the second start used the existing data folder rather than
    // preparing a new one.
    QCOMPARE(v.toInt(), 7);
    QVERIFY(StopSevice("VORORUZ") != 0);
}

// SIGKILL cannot be caught, so the service program gets no chance to stop its server. The server
// has to go down all the same, and the same port and folder must then serve again.
void TestZkMysqld::serverGoesDownWithAKilledServiceProgram()
{
    const int port = freePort();
    qputenv("ORVEL_TEST_DATABASE_PORT", QByteArray::number(port));
    QCOMPARE(install({"-install", "VORORUZ"}), 0);
    QVERIFY(StartSevice("VORORUZ") != 0);

    ::kill(static_cast<pid_t>(entry().pid), SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_STOPPED, 10000);
    // The server must not linger on the port, or the next start would fail.
    (void)QTest::qWaitFor([this] { return processesUsing(m_state->path()).isEmpty(); }, 30000);
    // The result of the wait is dropped above; this fresh look decides. What it finds is printed
    // before QFAIL, because cleanup() kills the processes and deletes the logs.
    if (!processesUsing(m_state->path()).isEmpty()) {
        for (const long pid : processesUsing(m_state->path())) {
            QFile cmdline(QString("/proc/%1/cmdline").arg(pid));
            cmdline.open(QIODevice::ReadOnly);
            // The kernel separates the arguments with zero bytes, which become spaces to make the
            // line readable.
            qWarning() << pid << cmdline.readAll().replace('\0', ' ');
        }
        system(("tail -n 30 '" + m_state->filePath("VORORUZ/mariadbd.err") + "' '"
                + m_state->filePath("VORORUZ.log") + "' >&2").toLocal8Bit().constData());
        QFAIL("the server outlived its service program");
    }
    QVERIFY(StartSevice("VORORUZ") != 0);
    QVERIFY(query(port, "SELECT 1"));
}

// Runs the program directly with "-run", without registry or StartSevice(), because it has to run
// inside the script's surroundings.
void TestZkMysqld::createsItsDataWhereTheMachineNameResolvesNowhere()
{
    const int port = freePort();
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcess service;
    service.setProcessChannelMode(QProcess::MergedChannels);
    service.start(qEnvironmentVariable("ORVEL_SOURCE_DIR") + "/tests/support/nameless.sh",
                  {scratch.path(), databaseBin() + "/zkmysqld", "-run", "VORORUZ", "-port", QString::number(port)});
    QVERIFY(service.waitForStarted());
    // Ends on a greeting or on the program's end, so an early failure does not cost the full two
    // minutes. The state must be looked at afterwards to tell the two apart.
    const bool serves = QTest::qWaitFor(
        [&] { return service.state() == QProcess::NotRunning || ServiceProcess::portGreets(port); }, 120000);
    // Comes before the check below, which would report a machine without namespaces as a failure
    // instead of skipping it.
    if (service.state() == QProcess::NotRunning && service.exitCode() == 77)
        QSKIP("no user and mount namespaces here to take the machine's name away");
    QVERIFY2(serves && service.state() == QProcess::Running,
             (service.readAll() + readFile(m_state->filePath("VORORUZ/install.log"))).constData());
    QVERIFY(query(port, "SELECT 1"));
    // Sends SIGTERM to the process started above; the exit code 0 has to come back through that
    // same process.
    service.terminate();
    QVERIFY(service.waitForFinished(60000));
    QCOMPARE(service.exitCode(), 0);
}

// Puts a plain file where the data folder belongs, so creating the database must fail. The last
// log line then has to name the folder, the exit code, the cause and the log with the details.
void TestZkMysqld::saysWhyItsDataCannotBeMade()
{
    qputenv("ORVEL_TEST_DATABASE_PORT", QByteArray::number(freePort()));
    QCOMPARE(install({"-install", "VORORUZ"}), 0);
    const QString data = m_state->filePath("VORORUZ/data");
    QVERIFY(writeFile(data, "a file where the folder belongs"));

    QCOMPARE(StartSevice("VORORUZ"), 0);
    // Trimmed before splitting: "a\nb\n" would otherwise give an empty third element, and that
    // would be taken for the last line.
    const QList<QByteArray> lines = readFile(m_state->filePath("VORORUZ.log")).trimmed().split('\n');
    const QString last = QString::fromLocal8Bit(lines.last());
    QVERIFY2(last.startsWith("zkmysqld: creating the database files in " + data + " failed: ")
                 && last.contains("ended with the code") && last.contains("Can't create database directory")
                 && last.contains(m_state->filePath("VORORUZ/install.log")),
             qPrintable(last));
}

// An import loads its file as an account of its own that reaches the
// scratch schema only; a data folder prepared before that account existed
// gets it at its next start.
void TestZkMysqld::importAccountReachesTheScratchSchemaOnly()
{
    const int port = freePort();
    qputenv("ORVEL_TEST_DATABASE_PORT", QByteArray::number(port));
    QCOMPARE(install({"-install", "VORORUZ"}), 0);
    QVERIFY(StartSevice("VORORUZ") != 0);
    // The order matters. The schema must exist before the import account can open it, and table t
    // before the trigger, so that the trigger is refused for lack of rights and not for a missing
    // table. IF NOT EXISTS and OR REPLACE let the whole check run a second time.
    const auto importerWorks = [&] {
        return query(port, "CREATE DATABASE IF NOT EXISTS farsight_import")
            && queryAs(port, "marlow_import", "farsight_import", "CREATE OR REPLACE TABLE t (a INT)")
            && !queryAs(port, "marlow_import", "farsight", "SELECT 1")
            && !queryAs(port, "marlow_import", "farsight_import", "CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW SET NEW.a = 1");
    };
    QVERIFY(importerWorks());

    // As an earlier version left it: no import account, the earlier mark.
    // (The server's administrator is the system user that runs it.)
    const QString folder = m_state->filePath("VORORUZ");
    const passwd* me = ::getpwuid(::geteuid());
    QVERIFY(me);
    QProcess admin;
    admin.start(databaseBin() + "/mysql", {"--no-defaults", "--socket=" + folder + "/mariadbd.sock",
                                           "-u" + QString::fromLocal8Bit(me->pw_name),
                                           "-e", "DROP USER 'marlow_import'@'127.0.0.1', 'marlow_import'@'localhost'"});
    QVERIFY(admin.waitForFinished(30000));
    QCOMPARE(admin.exitCode(), 0);
    // Shows that the drop took effect; without this the check after the restart would prove
    // nothing.
    QVERIFY(!queryAs(port, "marlow_import", "farsight_import", "SELECT 1"));
    QVERIFY(StopSevice("VORORUZ") != 0);
    // Renamed while the service is stopped, so the next start meets the earlier mark and has to
    // add the account.
    QVERIFY(QFile::rename(folder + "/prepared-import-reset", folder + "/prepared-own-schema"));

    QVERIFY(StartSevice("VORORUZ") != 0);
    QVERIFY(importerWorks());
    QVERIFY(QFile::exists(folder + "/prepared-import-reset"));
    QVERIFY(StopSevice("VORORUZ") != 0);
}

// Whatever became of the import account's password, the program's account
// sets it back before an import, and every start of the service does too.
void TestZkMysqld::importAccountPasswordSetBack()
{
    const int port = freePort();
    qputenv("ORVEL_TEST_DATABASE_PORT", QByteArray::number(port));
    QCOMPARE(install({"-install", "VORORUZ"}), 0);
    QVERIFY(StartSevice("VORORUZ") != 0);
    // The start's own setting back is done once it says it listens.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(m_state->filePath("VORORUZ.log")).contains("listening on"), 10000);
    const QString folder = m_state->filePath("VORORUZ");
    const passwd* me = ::getpwuid(::geteuid());
    QVERIFY(me);
    // The account exists once for each of two host names, and the server treats these as separate
    // accounts. Both are changed, so a login fails whichever one it matches.
    const auto changePassword = [&] {
        QProcess admin;
        admin.start(databaseBin() + "/mysql", {"--no-defaults", "--socket=" + folder + "/mariadbd.sock",
                                               "-u" + QString::fromLocal8Bit(me->pw_name), "-e",
                                               "SET PASSWORD FOR 'marlow_import'@'127.0.0.1' = PASSWORD('x');"
                                               "SET PASSWORD FOR 'marlow_import'@'localhost' = PASSWORD('x');"});
        return admin.waitForFinished(30000) && admin.exitCode() == 0;
    };
    // No schema is named, so this tests the login and nothing about rights on a schema.
    const auto importerIn = [&] { return queryAs(port, "marlow_import", "", "SELECT 1"); };
    QVERIFY(importerIn());

    QVERIFY(changePassword());
    QVERIFY(!importerIn());
    QVERIFY2(query(port, "CALL `orvel_accounts`.`reset_import_account`()"),
             readFile(m_state->filePath("VORORUZ.log")).constData());
    // The import account is back without a restart; the call made through the program's account
    // was enough.
    QVERIFY(importerIn());
    // The call is all the program's account may do there.
    QVERIFY(!query(port, "DROP PROCEDURE `orvel_accounts`.`reset_import_account`"));
    QVERIFY(!query(port, "CREATE TABLE `orvel_accounts`.t (a INT)"));

    // Changed again because the call above has set it right; now the restart has to do the same.
    QVERIFY(changePassword());
    QVERIFY(StopSevice("VORORUZ") != 0);
    QVERIFY(StartSevice("VORORUZ") != 0);
    // Set just after the server is reached, before it says it listens.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(m_state->filePath("VORORUZ.log")).count("listening on") == 2, 10000);
    QVERIFY(importerIn());
    QVERIFY(StopSevice("VORORUZ") != 0);
}

// Dropped while the service ran, the procedure that sets the import
// account's password back is there again after the next start.
void TestZkMysqld::resetProcedureMadeAgainOnEveryStart()
{
    const int port = freePort();
    qputenv("ORVEL_TEST_DATABASE_PORT", QByteArray::number(port));
    QCOMPARE(install({"-install", "VORORUZ"}), 0);
    QVERIFY(StartSevice("VORORUZ") != 0);
    // A start makes the procedure itself, so the drop waits until the log says that this start is
    // through.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(m_state->filePath("VORORUZ.log")).contains("listening on"), 10000);
    const QString folder = m_state->filePath("VORORUZ");
    const passwd* me = ::getpwuid(::geteuid());
    QVERIFY(me);
    QProcess admin;
    admin.start(databaseBin() + "/mysql", {"--no-defaults", "--socket=" + folder + "/mariadbd.sock",
                                           "-u" + QString::fromLocal8Bit(me->pw_name), "-e",
                                           "DROP PROCEDURE `orvel_accounts`.`reset_import_account`"});
    QVERIFY(admin.waitForFinished(30000));
    QCOMPARE(admin.exitCode(), 0);
    // Confirms that the procedure is gone before the restart has to bring it back.
    QVERIFY(!query(port, "CALL `orvel_accounts`.`reset_import_account`()"));

    QVERIFY(StopSevice("VORORUZ") != 0);
    QVERIFY(StartSevice("VORORUZ") != 0);
    // The log goes on across starts, so the second one shows as a count of two; contains() would
    // be met at once by the line from the first.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(m_state->filePath("VORORUZ.log")).count("listening on") == 2, 10000);
    QVERIFY2(query(port, "CALL `orvel_accounts`.`reset_import_account`()"),
             readFile(m_state->filePath("VORORUZ.log")).constData());
    // Still all the program's account may do there.
    QVERIFY(!query(port, "DROP PROCEDURE `orvel_accounts`.`reset_import_account`"));
    QVERIFY(StopSevice("VORORUZ") != 0);
}

// A port is exposed when it lies in the range, both ends included, and is not reserved. With 32768
// to 60999, both ends are exposed while 32767 and 61000 are not.
void TestZkMysqld::portExposure_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<QByteArray>("reserved");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("exposed");
    // As the kernel writes its files: the range with a tab, a line's end.
    const QByteArray range = "32768\t60999\n";
    QTest::newRow("reserved file empty") << range << QByteArray() << 34176 << true;
    QTest::newRow("first port of the range") << range << QByteArray("\n") << 32768 << true;
    QTest::newRow("last port of the range") << range << QByteArray("\n") << 60999 << true;
    QTest::newRow("below the range") << range << QByteArray("\n") << 32767 << false;
    QTest::newRow("above the range") << range << QByteArray("\n") << 61000 << false;
    QTest::newRow("a range of one port") << QByteArray("34176 34176\n") << QByteArray() << 34176 << true;
    // Without a range there is nothing the port could lie in, so it counts as not exposed.
    QTest::newRow("range file empty") << QByteArray() << QByteArray() << 34176 << false;
    QTest::newRow("reserved alone") << range << QByteArray("34176\n") << 34176 << false;
    QTest::newRow("reserved in a list") << range << QByteArray("1000-1002,34176,40000\n") << 34176 << false;
    QTest::newRow("last of the list") << range << QByteArray("1000,40000,34176\n") << 34176 << false;
    QTest::newRow("first port of a reserved range") << range << QByteArray("34176-34180\n") << 34176 << false;
    QTest::newRow("last port of a reserved range") << range << QByteArray("8000,34170-34176\n") << 34176 << false;
    // Entries are compared as whole numbers: 34175 and 34177 beside it do not reserve 34176.
    QTest::newRow("neighbours reserved") << range << QByteArray("34175,34177\n") << 34176 << true;
    QTest::newRow("neighbour ranges reserved") << range << QByteArray("34100-34175,34177-34200\n") << 34176 << true;
}

// Whether the system may give the service's port to an outgoing connection,
// read from the two files the kernel keeps, as the service reads them when
// its port is taken.
void TestZkMysqld::portExposure()
{
    QFETCH(QByteArray, range);
    QFETCH(QByteArray, reserved);
    QFETCH(int, port);
    QFETCH(bool, exposed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString rangeFile = dir.filePath("range");
    const QString reservedFile = dir.filePath("reserved");
    QVERIFY(writeFile(rangeFile, range));
    QVERIFY(writeFile(reservedFile, reserved));

    const std::string why = PortCheck::exposure(port, rangeFile.toStdString(), reservedFile.toStdString());
    // An empty text means not exposed, so emptiness and the expected flag have to differ.
    QVERIFY2(why.empty() != exposed, why.empty() ? "not exposed" : why.c_str());
    if (exposed) {
        // Splitting "32768\t60999\n" at white space gives 32768 as field 0 and 60999 as field 1,
        // so the reason must contain "(32768-60999)". Done for exposed rows, whose range file is
        // not empty.
        const QString low = QString::fromLatin1(range).section(QRegularExpression("\\s+"), 0, 0);
        const QString high = QString::fromLatin1(range).section(QRegularExpression("\\s+"), 1, 1);
        QVERIFY2(QString::fromStdString(why).contains(QStringLiteral("(%1-%2)").arg(low, high)), why.c_str());
    }
}

// Runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestZkMysqld)
#include "tst_zkmysqld.moc"
