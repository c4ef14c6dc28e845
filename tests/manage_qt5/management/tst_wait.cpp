// The busy box and the configuration export/import: the worker against the
// test database through stand-in tools that note how they were called, and
// the box as the main window's commands run it.
#include "backuptools.h"
#include "logmessagehandler.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "programguard.h"
#include "restorecheck.h"
#include "sqlconnection.h"
#include "sqloperating.h"
#include "steward.h"
#include "testdatabase.h"
#include "testworkdir.h"
#include "wait.h"
#include "watchprocess.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

using namespace BackupTools;

// Joins the table into one string ordered by id, so a single comparison covers count, ids and
// names whatever order the server reads rows in: the two rows of prepareBackup give "1=Camera
// 1,2=Gate ü". A row whose name is NULL would drop out of the string, because CONCAT with NULL is
// NULL and GROUP_CONCAT skips it.
QString tableText(const TestDatabase& db)
{
    return db.scalar("SELECT GROUP_CONCAT(CONCAT(id, '=', name) ORDER BY id SEPARATOR ',') FROM cameras");
}

// What an export or import showed: its message boxes as "title|text" and
// the captions of its file dialogs.
QStringList windowsOf(const ModalAnswerer& answerer, const QString& kind)
{
    // Keeps the order in which the windows appeared. The tests compare the whole list, so a box
    // too many, one missing or two swapped all fail.
    QStringList out;
    for (const ModalAnswerer::Seen& seen : answerer.seen())
        if (seen.kind == kind)
            out << (kind == QLatin1String("box") ? seen.title + "|" + seen.text : seen.title);
    return out;
}

// A file that ends as a complete dump does, with statements from its third
// line on.
QByteArray endedLikeADump(const QByteArray& statements)
{
    return "-- MariaDB dump\n/*!40101 SET NAMES utf8mb4 */;\n" + statements + "\nUNLOCK TABLES;\n"
           "-- Dump completed on 2026-01-01  0:00:00\n";
}

// What an account may do, as the server lists it.
QStringList grantsOf(const TestDatabase& db, const QByteArray& account)
{
    // Borrows the connection that the test database registered under this name; false means it is
    // not opened here, so db must still be alive and connected.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("testdb_") + QString::fromUtf8(db.schema()), false));
    QStringList out;
    // The server treats the same user name at two hosts as two accounts with separate rights, so
    // both are listed. A host for which the query fails adds no lines.
    for (const char* host : {"127.0.0.1", "localhost"})
        if (q.exec(QStringLiteral("SHOW GRANTS FOR '%1'@'%2'").arg(QString::fromLatin1(account), QLatin1String(host))))
            while (q.next())
                out << q.value(0).toString();
    return out;
}

// The indexes of the schema's tables, as "table.index(columns)".
QString indexesOf(const TestDatabase& db)
{
    // The inner query makes one line per index with its columns in key order, the outer one sorts
    // and joins them, for example "users.PRIMARY(guid)". Column order is kept because an index
    // over (a, b) serves other lookups than one over (b, a). Uniqueness and prefix lengths are not
    // part of the text.
    return db.scalar("SELECT GROUP_CONCAT(i ORDER BY i SEPARATOR ' ') FROM (SELECT CONCAT(TABLE_NAME, '.', INDEX_NAME, "
                     "'(', GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX), ')') AS i FROM information_schema.STATISTICS "
                     "WHERE TABLE_SCHEMA = DATABASE() GROUP BY TABLE_NAME, INDEX_NAME) AS x");
}

} // namespace

// Tests the export and import worker directly first, then the same work through the busy box with
// its dialogs answered by a script. Small tests use their own TestDatabase and TestWorkDir with
// one cameras table; tests about the shape of the configuration use m_fx and the dump in m_backup.
// init() and cleanup() decide between them how long m_fx lives, so a test only calls one of the
// prepare methods and never tears down itself.
class TestWait : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs the slots in the order they are declared. A slot whose name ends in _data fills
    // the rows for the slot of the same name, which then runs once per row with init() before it
    // and cleanup() after it.
    void roundTripRestoresData();
    void exportReplacesExistingFile();
    void failedExportKeepsBackup_data();
    void failedExportKeepsBackup();
    void failedImport_data();
    void failedImport();
    void modeDecidesNotProgramPath();
    void clientCommandsRefused_data();
    void clientCommandsRefused();
    void clientLinesInTheUsersWords_data();
    void clientLinesInTheUsersWords();
    void fileReachingBeyondItsTablesRefused_data();
    void fileReachingBeyondItsTablesRefused();
    void tableOfAnotherShapeRefused_data();
    void tableOfAnotherShapeRefused();
    void backupsOfThisAndEarlierVersionsRestore_data();
    void backupsOfThisAndEarlierVersionsRestore();
    void statementsOfAnExportOnly_data();
    void statementsOfAnExportOnly();
    void passwordOfTheImportAccountStays_data();
    void passwordOfTheImportAccountStays();
    void importAccountPasswordSetBackBeforeEachImport();

    void boxLooks();
    void exportThroughBox();
    void exportCancelled();
    void importThroughBox_data();
    void importThroughBox();
    void importDeclined();
    void importRestartsRunningService();
    void boxCannotBeClosedWhileWorking();
    void exportIntoAFolderThatCannotBeWritten();
    void exportWithTheDatabaseStoppedSaysSo();
    void importRestartFailsWhenThePortIsTaken();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    // A table with two rows, and a complete dump of it in dir/name.
    bool prepareBackup(TestDatabase& db, const TestWorkDir& dir, const QString& name);
    // The program's own tables holding two users and a device with its
    // storage, the real tools beside the working folder, and a dump of it
    // all in m_backup.
    bool prepareConfiguration();
    // The same for the rows of a table of refusals, which each check that
    // the configuration stayed as it was: its rows share the first one's.
    bool prepareSharedConfiguration();
    // Imports file (written with contents) with the real client.
    bool importFile(const QByteArray& contents, QString* reason);
    // Set up by prepareConfiguration() and torn down by init() or cleanup(), not by the tests.
    OpFixture m_fx;
    // The dump made by the last prepareConfiguration(). Tests import it as it is or with
    // statements added behind it, so it must hold the users ann and bob.
    QByteArray m_backup;
    // The test function whose rows share the configuration set up now.
    QByteArray m_sharedBy;
    // Why the last prepareConfiguration() failed, for the message of the check that called it.
    QString m_error;
    // Full paths of the real client tools, found once in initTestCase(). The scripts written into
    // each working folder run these when a test wants real behaviour.
    QString m_dump;
    QString m_client;
    // Holds the service registry (services.ini) for the whole run, so a service registered by one
    // test is still known to the next.
    QTemporaryDir m_state;
};

void TestWait::initTestCase()
{
    // The tools go by a MySQL and a MariaDB name depending on the installation, so both are given.
    // Without them the run fails here, and Qt Test then skips the test functions instead of
    // letting each fail for an unclear reason.
    m_dump = realTool("mysqldump", "mariadb-dump");
    m_client = realTool("mysql", "mariadb");
    QVERIFY2(!m_dump.isEmpty() && !m_client.isEmpty(), "the database's client tools are missing");
    QVERIFY(m_state.isValid());
    // The recording service this test may register stays in its own folder.
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(m_state.path()));
    // The program's log lines land in each test's working folder.
    qInstallMessageHandler(logMessageHandler);
}

// Lets a configuration live on from row to row of one test function, and ends it as soon as
// another function begins.
void TestWait::init()
{
    // The function name is the same for all rows of a function, so between two rows of
    // tableOfAnotherShapeRefused nothing is torn down, while the first row of the next function
    // finds another name. With no shared configuration the name is empty and tearDown() runs as
    // well, even before the first setUp(), so it has to cope with a fixture that holds nothing.
    if (m_sharedBy != QTest::currentTestFunction()) {
        m_fx.tearDown();
        m_sharedBy.clear();
    }
}

// Runs after every row, also when a check returned early. A test that called
// prepareConfiguration() directly leaves m_sharedBy empty, so its configuration goes here.
void TestWait::cleanup()
{
    // A row that failed may have left the configuration changed.
    if (m_sharedBy.isEmpty() || QTest::currentTestFailed()) {
        // Clearing the name along with the fixture makes the next row build a new configuration.
        // If it stayed, prepareSharedConfiguration() would report success for tables that no
        // longer exist.
        m_fx.tearDown();
        m_sharedBy.clear();
    }
    // clientCommandsRefused sets these to commands that create a marker file. They are removed
    // here because a failed check leaves that function early, and later tools would inherit them.
    for (const char* name : {"EDITOR", "VISUAL", "PAGER"})
        qunsetenv(name);
}

// Setting up takes a database, users, a device and a real export, so refusal tests with many rows
// do it once. This holds only while a row leaves the configuration as the following rows need it;
// a test that imports successfully or changes rights has to call prepareConfiguration() instead.
bool TestWait::prepareSharedConfiguration()
{
    const QByteArray function = QTest::currentTestFunction();
    if (m_sharedBy == function)
        return true;
    if (!prepareConfiguration())
        return false;
    // Noted only after the set-up succeeded, so a half-built configuration is not taken for a
    // finished one by the next row.
    m_sharedBy = function;
    return true;
}

// Works in a fixed order: the database and working folder first, then the rows, then the tools,
// and last the export that reads those rows through those tools. On return the current folder
// holds Database/bin with both tools and backup.sql.
bool TestWait::prepareConfiguration()
{
    if (!m_fx.setUp(QStringLiteral("wait_restore"))) {
        m_error = m_fx.error();
        return false;
    }
    // The worker is not told which database to use; it takes the program's current connection.
    // That has to point at the fixture's database before the export below.
    useDatabase(*m_fx.database());
    std::vector<__tagZkUserInfo> users{makeUser(QStringLiteral("ann"), 1), makeUser(QStringLiteral("bob"), 5)};
    TestDevice door = makeDevice(QStringLiteral("Door"), QStringLiteral("127.0.0.31"), 8000, 2);
    // Resolved only after setUp(), since the paths depend on the current folder.
    const QString dump = QDir::current().filePath(QStringLiteral("Database/bin/mysqldump"));
    const QString client = QDir::current().filePath(QStringLiteral("Database/bin/mysql"));
    if (!m_fx.addUsers(users) || !m_fx.storeDeviceWithStorage(door) || !writeTool(dump, realBehaviour(m_dump))
        || !writeTool(client, realBehaviour(m_client))) {
        m_error = QStringLiteral("cannot store the configuration or write the tools");
        return false;
    }
    CSQLOperating exporter(dump, QDir::current().filePath(QStringLiteral("backup.sql")), CSQLOperating::Export);
    if (!runWorker(exporter, &m_error))
        return false;
    m_backup = readFile(QDir::current().filePath(QStringLiteral("backup.sql")));
    // A dump without user rows would make the later tests pass or fail for the wrong reason, so it
    // counts as a failed set-up.
    return m_backup.contains("INSERT INTO `users`");
}

// Needs prepareConfiguration() first, which puts the client in place and chooses the database. It
// returns false both when the file cannot be written and when the import is refused, and in the
// first case reason stays untouched; tests that expect a refusal therefore check the text as well
// as the result.
bool TestWait::importFile(const QByteArray& contents, QString* reason)
{
    const QString file = QDir::current().filePath(QStringLiteral("restore.sql"));
    if (!writeFile(file, contents))
        return false;
    CSQLOperating importer(QDir::current().filePath(QStringLiteral("Database/bin/mysql")), file, CSQLOperating::Import);
    return runWorker(importer, reason);
}

// Leaves more behind than the dump: db becomes the program's current database and dir holds both
// tools, so a test can import straight away. It may be called once per database, because creating
// cameras a second time fails.
bool TestWait::prepareBackup(TestDatabase& db, const TestWorkDir& dir, const QString& name)
{
    useDatabase(db);
    // The ü needs two bytes in UTF-8, so a wrong character set anywhere between export and import
    // would change this name.
    if (!db.exec("CREATE TABLE cameras (id INT PRIMARY KEY, name VARCHAR(64))")
        || !db.exec("INSERT INTO cameras VALUES (1, 'Camera 1'), (2, 'Gate ü')"))
        return false;
    const QString dump = dir.filePath("Database/bin/mysqldump");
    const QString client = dir.filePath("Database/bin/mysql");
    if (!writeTool(dump, realBehaviour(m_dump)) || !writeTool(client, realBehaviour(m_client)))
        return false;
    CSQLOperating exporter(dump, dir.filePath(name), CSQLOperating::Export);
    return runWorker(exporter);
}

void TestWait::roundTripRestoresData()
{
    TestDatabase db("wait_roundtrip");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(prepareBackup(db, dir, "backup.sql"));
    const QString backup = dir.filePath("backup.sql");
    QVERIFY(readFile(backup).contains("Gate ü"));

    // One change of each kind since the backup: a row gone, a row altered, a table added. The
    // import has to undo the first two and leave the third alone.
    QVERIFY(db.exec("DELETE FROM cameras WHERE id = 1"));
    QVERIFY(db.exec("UPDATE cameras SET name = 'changed' WHERE id = 2"));
    QVERIFY(db.exec("CREATE TABLE extra (id INT)"));

    const QString dump = dir.filePath("Database/bin/mysqldump");
    const QString client = dir.filePath("Database/bin/mysql");
    CSQLOperating importer(client, backup, CSQLOperating::Import);
    QVERIFY(runWorker(importer));
    // Row 1 is back and row 2 has its old name. Had the import only inserted missing rows, row 2
    // would still read "changed".
    QCOMPARE(tableText(db), QString("1=Camera 1,2=Gate ü"));
    // Tables the file does not hold stay; the scratch schema is gone.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_NAME = 'extra' AND TABLE_SCHEMA = DATABASE()"), QString("1"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '%1_import'")
                           .arg(QString::fromUtf8(db.schema()))), QString("0"));

    // Both tools reached the program's own database (host, port and schema
    // of its connection), the password only through a private option file
    // and no other; the import as the account that reaches only the scratch
    // schema, with the client's commands and local files shut off.
    const QString connection = QStringLiteral(" [--default-character-set=utf8mb4] [--protocol=TCP] [--host=127.0.0.1] [--port=%1] ")
                                   .arg(TestDatabase::port());
    // The script notes its arguments in brackets in a .calls file beside itself. The expected text
    // is one unbroken run up to the line end, so an extra, missing or reordered option fails. The
    // export names the schema itself, the import the same name with _import added.
    const QByteArray exportCalls = readFile(dump + ".calls");
    QVERIFY2(exportCalls.contains((connection + QStringLiteral("[-umarlow] [--single-transaction] [%1]\n").arg(QString::fromUtf8(db.schema()))).toUtf8()),
             exportCalls.constData());
    const QByteArray importCalls = readFile(client + ".calls");
    QVERIFY2(importCalls.contains((connection + QStringLiteral("[-umarlow_import] [--binary-mode] [--sandbox] [--local-infile=0] [%1_import]\n")
                                                    .arg(QString::fromUtf8(db.schema()))).toUtf8()),
             importCalls.constData());
    // The database tools accept --defaults-file only as their first argument, hence the check on
    // the very start of the line. Mode 600 means that the option file with the password can be
    // read by its owner alone.
    for (const QByteArray& calls : {exportCalls, importCalls}) {
        QVERIFY2(calls.startsWith("ARGS [--defaults-file="), calls.constData());
        QVERIFY(calls.contains("\nMODE 600\n"));
        QVERIFY(calls.contains("PASSWORD-IN-FILE"));
        // The first line is the argument list. A password there would show in the process list to
        // other users of the computer, while the lines after it only describe the option file.
        const QByteArray arguments = calls.split('\n').first();
        QVERIFY2(!arguments.contains("739204") && !arguments.contains("[-p"), arguments.constData());
    }
    // Neither the option file nor a partial dump is left behind.
    QCOMPARE(QDir(dir.path()).entryList({"backup.sql*"}, QDir::Files), QStringList{"backup.sql"});
}

// Needs no database: whatever the tool prints becomes the file, so a script with one echo stands
// for the dump.
void TestWait::exportReplacesExistingFile()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    const QString dump = dir.filePath("Database/bin/mysqldump");
    QVERIFY(writeTool(dump, "echo '-- the new dump'"));
    const QString backup = dir.filePath("backup.sql");
    // Much longer than the new dump, which is 16 bytes with its line end. If the export wrote over
    // the old file without replacing it, the rest of the 10000 letters would still follow.
    QVERIFY(writeFile(backup, QByteArray(10000, 'o')));

    CSQLOperating exporter(dump, backup, CSQLOperating::Export);
    QVERIFY(runWorker(exporter));
    QCOMPARE(readFile(backup), QByteArray("-- the new dump\n"));
}

void TestWait::failedExportKeepsBackup_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<QString>("reason");
    // The tool prints part of a dump before it fails, so success cannot be judged by output alone.
    // The reason joins the exit code with the tool's error output.
    QTest::newRow("exit code") << "echo partial; echo 'Access denied' >&2; exit 2" << 30000 << "ended with 2: Access denied";
    // The shell sends itself a signal it cannot catch, so there is no exit code and no error text
    // to report.
    QTest::newRow("killed") << "echo partial; kill -9 $$" << 30000 << "crashed";
    // The shell notes its own process id and then becomes sleep through exec, which keeps that id.
    // Stopping the tool thus stops the sleep itself, and the test can look for this very process
    // afterwards.
    QTest::newRow("too slow") << "echo partial; echo $$ > \"$0.pid\"; exec sleep 30" << 500 << "did not finish in 500 ms";
}

// However the tool fails, yesterday's backup must keep its contents and no second backup.sql file
// may stay beside it.
void TestWait::failedExportKeepsBackup()
{
    QFETCH(QString, behaviour);
    QFETCH(int, timeLimitMs);
    QFETCH(QString, reason);
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    const QString dump = dir.filePath("Database/bin/mysqldump");
    QVERIFY(writeTool(dump, behaviour));
    const QString backup = dir.filePath("backup.sql");
    QVERIFY(writeFile(backup, "-- yesterday's backup\n"));

    CSQLOperating exporter(dump, backup, CSQLOperating::Export);
    exporter.setTimeLimit(timeLimitMs);
    QElapsedTimer clock;
    clock.start();
    QString said;
    QVERIFY(!runWorker(exporter, &said));
    QVERIFY2(said.contains(reason), qPrintable(said));
    // Far below the 30 seconds that the slow tool would sleep, so an export that waited for its
    // end would fail here even if it reported the time limit.
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(readFile(backup), QByteArray("-- yesterday's backup\n"));
    QCOMPARE(QDir(dir.path()).entryList({"backup.sql*"}, QDir::Files), QStringList{"backup.sql"});
    // A tool over its time was stopped, not left running.
    const QByteArray pid = readFile(dump + ".pid").trimmed();
    // Signal 0 delivers nothing and only asks whether the process exists. The check is repeated
    // for a while because a stopped process may take a moment to disappear. Only the slow row
    // writes an id; for the others the text is empty and there is nothing to look for.
    if (!pid.isEmpty())
        QTRY_VERIFY(::kill(pid.toInt(), 0) != 0);
}

void TestWait::failedImport_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // The real client on a file cut off at the end of its first table.
    QTest::newRow("truncated backup") << "real" << "truncated" << "does not end as a complete dump";
    // The real client loads the start, then meets a statement the server
    // refuses.
    QTest::newRow("fails half way") << "real" << "broken" << "of the file was refused: You have an error in your SQL syntax";
    // cat reads the whole input first, so the tool fails by its exit code and not because its
    // input was cut short. The error text names no line of the file, so the reason shows the exit
    // code and the tool's words.
    QTest::newRow("exit code") << "cat > /dev/null; echo 'ERROR 2002: cannot connect' >&2; exit 1" << "complete"
                               << "ended with 1: ERROR 2002: cannot connect";
    QTest::newRow("killed") << "kill -9 $$" << "complete" << "crashed";
    // This tool would report success, so the refusal can only come from the program's own look at
    // the file.
    QTest::newRow("no such file") << "cat > /dev/null; exit 0" << "missing" << "does not end as a complete dump";
    // Ends as a complete dump does and the tool succeeds, yet there is no table in it. Without its
    // own check such an import would be reported as a success that restored nothing.
    QTest::newRow("nothing of ours") << "cat > /dev/null; exit 0" << "empty dump"
                                     << "The file holds no tables of this database.";
}

// A failure at any stage must leave the live tables untouched and remove the scratch schema. The
// test builds a good two-table dump, changes the live data, and then imports a damaged file or
// uses a failing tool.
void TestWait::failedImport()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    TestDatabase db("wait_failedimport");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(prepareBackup(db, dir, "good.sql"));
    // A second table, so that a cut between tables is a whole first table.
    QVERIFY(db.exec("CREATE TABLE users (id INT PRIMARY KEY, name VARCHAR(64))"));
    QVERIFY(db.exec("INSERT INTO users VALUES (7, 'admin')"));
    // Exports again over good.sql, because prepareBackup() made it before the users table existed.
    CSQLOperating exporter(dir.filePath("Database/bin/mysqldump"), dir.filePath("good.sql"), CSQLOperating::Export);
    QVERIFY(runWorker(exporter));
    const QByteArray good = readFile(dir.filePath("good.sql"));
    QVERIFY(good.contains("`users`") && good.contains("-- Dump completed"));

    // What the user has now, which a failed import must leave exactly so.
    QVERIFY(db.exec("UPDATE cameras SET name = 'today' WHERE id = 1"));
    // The live rows now differ from the dump in both tables: cameras has "today" where the dump
    // has "Camera 1", users has operator where the dump has admin. A failed import that had
    // already replaced one table would show.
    QVERIFY(db.exec("DELETE FROM users"));
    QVERIFY(db.exec("INSERT INTO users VALUES (8, 'operator')"));
    const QString camerasBefore = tableText(db);
    const QString usersBefore = db.scalar("SELECT GROUP_CONCAT(name) FROM users");

    const QString backup = dir.filePath("backup.sql");
    // Cutting at the DROP TABLE of users leaves cameras whole, so the file is valid SQL up to its
    // end. For "broken" the replacement adds "INSERT INTO `users` VALUES (7,)" after the drop, and
    // the semicolon that followed the drop now ends it. For "missing" no file is written at all.
    if (file == "truncated")
        QVERIFY(writeFile(backup, good.left(good.indexOf("DROP TABLE IF EXISTS `users`"))));
    else if (file == "broken")
        QVERIFY(writeFile(backup, QByteArray(good).replace("DROP TABLE IF EXISTS `users`", "DROP TABLE IF EXISTS `users`;\nINSERT INTO `users` VALUES (7,)")));
    else if (file == "complete")
        QVERIFY(writeFile(backup, good));
    else if (file == "empty dump")
        QVERIFY(writeFile(backup, "-- Dump completed on 2026-01-01\n"));

    const QString client = dir.filePath("Database/bin/mysql");
    // The real client is already in place from prepareBackup(); other behaviours replace it only
    // now, after the exports are done.
    if (behaviour != "real")
        QVERIFY(writeTool(client, behaviour));
    CSQLOperating importer(client, backup, CSQLOperating::Import);
    QString said;
    QVERIFY(!runWorker(importer, &said));
    QVERIFY2(said.contains(reason), qPrintable(said));

    QCOMPARE(tableText(db), camerasBefore);
    QCOMPARE(db.scalar("SELECT GROUP_CONCAT(name) FROM users"), usersBefore);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '%1_import'")
                           .arg(QString::fromUtf8(db.schema()))), QString("0"));
}

void TestWait::modeDecidesNotProgramPath()
{
    // A folder named after the dump tool does not make an import an export:
    // the chosen backup is read, never overwritten.
    TestDatabase db("wait_mode");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(prepareBackup(db, dir, "backup.sql"));
    const QByteArray backup = readFile(dir.filePath("backup.sql"));
    QVERIFY(db.exec("UPDATE cameras SET name = 'changed' WHERE id = 2"));

    // The folder name makes the client's full path contain "mysqldump". A worker that looked for
    // that word in the path would run an export here and replace the backup.
    const QString client = dir.filePath("mysqldump-tools/mysql");
    QVERIFY(writeTool(client, realBehaviour(m_client)));
    CSQLOperating importer(client, dir.filePath("backup.sql"), CSQLOperating::Import);
    QVERIFY(runWorker(importer));
    QCOMPARE(readFile(dir.filePath("backup.sql")), backup);
    QCOMPARE(tableText(db), QString("1=Camera 1,2=Gate ü"));

    // And an export writes the file whatever its tool is called.
    const QString writer = dir.filePath("tools/writer");
    // The name says nothing about dumping, and still its output "exported" with the line end has
    // to land in the file.
    QVERIFY(writeTool(writer, "echo exported"));
    CSQLOperating exporter(writer, dir.filePath("out.sql"), CSQLOperating::Export);
    QVERIFY(runWorker(exporter));
    QCOMPARE(readFile(dir.filePath("out.sql")), QByteArray("exported\n"));
}

// A backup carries SQL only: the client's own commands (a shell, other
// files, output files, a pager, an editor) and files of this computer are
// refused at their line, and nothing of them runs.
void TestWait::clientCommandsRefused_data()
{
    QTest::addColumn<QString>("statements");
    QTest::addColumn<QString>("reason");
    // The reason names the command as it stands in the file, with its backslash in the short form
    // and as a plain word in the long one. MARKER and OTHER in the rows below are replaced with
    // real paths when the row runs.
    const QString command = QStringLiteral("holds the command %1 of the database client; a backup carries SQL only.");
    QTest::newRow("shell") << "\\! touch MARKER" << command.arg("\\!");
    QTest::newRow("shell, long form") << "system touch MARKER" << command.arg("system");
    // This row and the next put the command behind other text on the line, so looking only at how
    // a line starts would not find it. In the next one the statement is not even finished when the
    // command comes.
    QTest::newRow("shell after a statement") << "SELECT 2; \\! touch MARKER" << command.arg("\\!");
    QTest::newRow("shell inside a statement") << "SELECT 2 \\! touch MARKER\n;" << command.arg("\\!");
    QTest::newRow("other file") << "\\. OTHER" << command.arg("\\.");
    QTest::newRow("other file, long form") << "source OTHER" << command.arg("source");
    QTest::newRow("output file") << "\\T MARKER" << command.arg("\\T");
    QTest::newRow("output file, long form") << "tee MARKER" << command.arg("tee");
    QTest::newRow("pager") << "\\P touch MARKER" << command.arg("\\P");
    QTest::newRow("pager, long form") << "pager touch MARKER" << command.arg("pager");
    // The sandbox alone lets the editor run.
    QTest::newRow("editor") << "\\e" << command.arg("\\e");
    QTest::newRow("editor, long form") << "edit" << command.arg("edit");
    QTest::newRow("reconnect") << "\\r" << command.arg("\\r");
    QTest::newRow("file of this computer") << "CREATE TABLE l (rec BLOB); LOAD DATA LOCAL INFILE 'OTHER' INTO TABLE l (rec);"
                                           << "reads a file of this computer (LOAD DATA LOCAL); a backup carries SQL only.";
}

// Arranges that anything which does run leaves a trace, then checks that there is none: no marker
// file, and a configuration equal to the one before.
void TestWait::clientCommandsRefused()
{
    QFETCH(QString, statements);
    QFETCH(QString, reason);
    QVERIFY2(prepareSharedConfiguration(), qPrintable(m_error));
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString marker = outside.filePath("marker");
    const QString other = outside.filePath("other.sql");
    // Were this file read by the client, it would create the marker and empty the users table, so
    // either check below would notice.
    QVERIFY(writeFile(other, ("\\! touch " + marker + "\nDELETE FROM users;\n").toUtf8()));
    // The editor and pager the client would start.
    for (const char* name : {"EDITOR", "VISUAL", "PAGER"})
        qputenv(name, QFile::encodeName("touch " + marker));
    // Replaced in the statements only. The expected reasons name the command and not its argument,
    // so they need no paths.
    statements.replace("MARKER", marker).replace("OTHER", other);
    const QStringList before = m_fx.database()->snapshot();

    QString said;
    QVERIFY(!importFile(endedLikeADump(statements.toUtf8()), &said));
    QVERIFY2(said.startsWith("Line 3 of the file ") && said.contains(reason), qPrintable(said));
    QVERIFY2(said.endsWith("The configuration was not changed."), qPrintable(said));
    QVERIFY(!QFile::exists(marker));
    QCOMPARE(m_fx.database()->snapshot(), before);
}

// Every refusal the client can print, read without a server of that
// version: its own commands named, a file of this computer (either error the
// server may give for it), anything else in the server's words.
void TestWait::clientLinesInTheUsersWords_data()
{
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<QString>("refusal");
    // The first arg() call fills the line number and the second the command, since each call
    // replaces the lowest number still open.
    const QString command = QStringLiteral("Line %1 of the file holds the command %2 of the database client; a backup carries SQL only.");
    const QString local = QStringLiteral("Line %1 of the file reads a file of this computer (LOAD DATA LOCAL); a backup carries SQL only.");
    QTest::newRow("local file disabled (4166)")
        << QByteArray("ERROR 4166 (HY000) at line 7: The used command is not allowed because the server or client has disabled "
                      "the local infile capability\n")
        << local.arg(7);
    QTest::newRow("local file not allowed (1148)")
        << QByteArray("ERROR 1148 (42000) at line 12: The used command is not allowed with this server version\n") << local.arg(12);
    // The client words the place differently when it knows the file's name. The line number has to
    // be found in this form too, and the path must not get into the refusal.
    QTest::newRow("local file, naming the file")
        << QByteArray("ERROR 1148 (42000) at line 4 in file: '/tmp/x.sql': The used command is not allowed with this server version\n")
        << local.arg(4);
    QTest::newRow("unknown command") << QByteArray("ERROR at line 3: Unknown command '\\!'.\n") << command.arg(3).arg("\\!");
    QTest::newRow("unknown command, no stop") << QByteArray("ERROR at line 5: Unknown command '\\T'\n") << command.arg(5).arg("\\T");
    // A client that does not take "system" as its own command sends the word to the server, which
    // answers with a syntax error. The word after "near" is then the only sign that a client
    // command was meant.
    QTest::newRow("syntax near system")
        << QByteArray("ERROR 1064 (42000) at line 9: You have an error in your SQL syntax; check the manual that corresponds to "
                      "your server version for the right syntax to use near 'system touch /tmp/m' at line 1\n")
        << command.arg(9).arg("system");
    // The same error with a line break before "near" and the word in capitals. The refusal still
    // names the command in small letters.
    QTest::newRow("syntax near system, words on the next line")
        << QByteArray("ERROR 1064 (42000) at line 9: You have an error in your SQL syntax; check the manual that corresponds to "
                      "your server version for the right syntax to use\nnear 'SYSTEM touch' at line 1\n")
        << command.arg(9).arg("system");
    // Only begins with the command's name, so it is an ordinary syntax error and is given in the
    // server's words. Comparing just the first six letters would blame a client command here.
    QTest::newRow("syntax near another word")
        << QByteArray("ERROR 1064 (42000) at line 2: You have an error in your SQL syntax; check the manual that corresponds to "
                      "your server version for the right syntax to use near 'systems' at line 1\n")
        << "Line 2 of the file was refused: You have an error in your SQL syntax; check the manual that corresponds to "
           "your server version for the right syntax to use near 'systems' at line 1";
    QTest::newRow("sandbox") << QByteArray("ERROR at line 1: This command is not supported in the prompt in sandbox mode.\n")
                             << "Line 1 of the file holds a command of the database client; a backup carries SQL only.";
    QTest::newRow("another error in the server's words")
        << QByteArray("ERROR 1142 (42000) at line 6: DROP command denied to user 'imp'@'localhost' for table `t`\n")
        << "Line 6 of the file was refused: DROP command denied to user 'imp'@'localhost' for table `t`";
    QTest::newRow("first error line counts")
        << QByteArray("warning: something\nERROR 1148 (42000) at line 8: not allowed\nERROR at line 9: Unknown command '\\!'.\n")
        << local.arg(8);
    // Without a line number the text says nothing about the file, and the result is empty. An
    // import then reports how the tool ended, as the "exit code" row of failedImport expects.
    QTest::newRow("no line named") << QByteArray("ERROR 2002 (HY000): Can't connect to local server\n") << QString();
    QTest::newRow("nothing") << QByteArray() << QString();
}

void TestWait::clientLinesInTheUsersWords()
{
    QFETCH(QByteArray, errors);
    QFETCH(QString, refusal);
    QCOMPARE(RestoreCheck::clientRefusal(errors), refusal);
}

// The file is loaded by an account that may work in the scratch schema
// only: it cannot touch the live tables, make schemas, give rights, or
// bring triggers, views, routines or events. Should an installation give
// that account more, what it brought is still refused.
void TestWait::fileReachingBeyondItsTablesRefused_data()
{
    QTest::addColumn<QString>("statements");
    // True gives the import account extra rights on its scratch schema before the import.
    QTest::addColumn<bool>("wider");
    QTest::addColumn<QString>("reason");
    // Statements no export holds are refused before anything runs.
    const QString notWritten = QStringLiteral("Line %1 of the file holds a statement that no export writes (%2");
    QTest::newRow("delete in the live schema, then a broken statement")
        << "DELETE FROM LIVE.users;\nTHIS IS NO SQL;" << false << notWritten.arg(3).arg("DELETE FROM `");
    QTest::newRow("drop a live table") << "DROP TABLE LIVE.users;" << false << notWritten.arg(3).arg("DROP TABLE `");
    QTest::newRow("move a table into the live schema")
        << "CREATE TABLE users2 (x INT);\nRENAME TABLE users2 TO LIVE.users2;" << false
        << notWritten.arg(4).arg("RENAME TABLE users2 TO `");
    QTest::newRow("use the live schema") << "USE LIVE;\nDELETE FROM users;" << false << notWritten.arg(3).arg("USE `");
    QTest::newRow("make a schema") << "CREATE DATABASE orvel_elsewhere;" << false
                                   << notWritten.arg(3).arg("CREATE DATABASE orvel_elsewhere)");
    QTest::newRow("give rights") << "GRANT ALL ON LIVE.* TO 'marlow_import'@'127.0.0.1';" << false
                                 << notWritten.arg(3).arg("GRANT ALL ON `");
    const QString trigger = QStringLiteral("CREATE TABLE t (a INT);\nCREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW SET NEW.a = 1;");
    const QString view = QStringLiteral("CREATE VIEW v AS SELECT 1 AS a;");
    const QString routine = QStringLiteral("CREATE PROCEDURE p() DELETE FROM LIVE.users;");
    const QString event = QStringLiteral("CREATE EVENT e ON SCHEDULE AT CURRENT_TIMESTAMP + INTERVAL 1 DAY DO DELETE FROM LIVE.users;");
    // Even where the account could make them, they do not run.
    for (bool wider : {false, true}) {
        const QString more = wider ? QStringLiteral(", wider rights") : QString();
        QTest::newRow(qPrintable("trigger" + more)) << trigger << wider << notWritten.arg(4).arg("CREATE TRIGGER tr BEFORE");
        QTest::newRow(qPrintable("view" + more)) << view << wider << notWritten.arg(3).arg("CREATE VIEW v AS SELECT 1 AS a)");
        QTest::newRow(qPrintable("routine" + more)) << routine << wider << notWritten.arg(3).arg("CREATE PROCEDURE p() DELETE");
        QTest::newRow(qPrintable("event" + more)) << event << wider << notWritten.arg(3).arg("CREATE EVENT e ON SCHEDULE");
    }
    QTest::newRow("sequence") << "CREATE SEQUENCE s;" << false << notWritten.arg(3).arg("CREATE SEQUENCE s)");
    // A CREATE TABLE passes the check of the statements, so this one is refused for what it made:
    // a table that keeps old versions of its rows is not a plain one, even under the name of a
    // table that the configuration has.
    QTest::newRow("versioned table") << "CREATE TABLE users (x INT) WITH SYSTEM VERSIONING;" << false
                                     << "The file brings `users`, which is no plain table (system versioned)";
    // The server keeps every table in its own folder.
    QTest::newRow("table kept elsewhere") << "CREATE TABLE elsewhere (a INT) DATA DIRECTORY = 'OUTSIDE';" << false
                                          << "The file brings the table `elsewhere`, which this configuration does not have.";
}

// Besides the refusal and the unchanged snapshot, it looks at what a snapshot of the live schema
// cannot show: new schemas, new rights and files outside the server's folder.
void TestWait::fileReachingBeyondItsTablesRefused()
{
    QFETCH(QString, statements);
    QFETCH(bool, wider);
    QFETCH(QString, reason);
    // Not the shared configuration, since the wider rows change rights on the scratch schema. Each
    // row gets its own, which cleanup() removes.
    QVERIFY2(prepareConfiguration(), qPrintable(m_error));
    TestDatabase& db = *m_fx.database();
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    statements.replace("LIVE", "`" + QString::fromUtf8(db.schema()) + "`").replace("OUTSIDE", outside.path());
    if (wider) {
        // In the schema part of a GRANT an underscore matches any character, so it is escaped to
        // name this scratch schema alone. Both host entries of the account need the rights, as the
        // server may match either one.
        for (const char* host : {"127.0.0.1", "localhost"})
            QVERIFY(db.exec(QStringLiteral("GRANT TRIGGER, CREATE VIEW, SHOW VIEW, CREATE ROUTINE, ALTER ROUTINE, EVENT "
                                           "ON `%1`.* TO 'marlow_import'@'%2'")
                                .arg(QString::fromUtf8(db.scratchSchema()).replace("_", "\\_"), QLatin1String(host))));
    }
    // Taken after the rights are given, just before the import, so only the import can make a
    // difference. The count below makes sure that there are users to lose.
    const QStringList before = db.snapshot();
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM users"), QString("2"));

    QString said;
    QVERIFY(!importFile(endedLikeADump(statements.toUtf8()), &said));
    QVERIFY2(said.startsWith(reason), qPrintable(said));
    QVERIFY2(said.endsWith("The configuration was not changed."), qPrintable(said));
    QCOMPARE(db.snapshot(), before);
    // The import account got no rights on the live schema, nor any beyond
    // the schemas (other tests give it rights on their scratch schemas).
    const QString live = "`" + QString::fromUtf8(db.schema()) + "`.*";
    // The server lists a schema as it was written in the GRANT, plainly or with escaped
    // underscores. Both spellings are searched, for otherwise a right given in the other form
    // would be missed.
    const QString liveAsPattern = "`" + QString::fromUtf8(db.schema()).replace("_", "\\_") + "`.*";
    for (const QString& line : grantsOf(db, TestDatabase::importUser())) {
        QVERIFY2(!line.contains(live) && !line.contains(liveAsPattern), qPrintable(line));
        // USAGE on *.* stands for an account without global rights and is listed for an ordinary
        // account, so it is the one global line that is accepted.
        QVERIFY2(!line.contains(" ON *.* ") || line.startsWith("GRANT USAGE ON *.* "), qPrintable(line));
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME IN "
                                      "('orvel_elsewhere', '%1')").arg(QString::fromUtf8(db.scratchSchema()))),
             QString("0"));
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Every table of the file must be one of the configuration's, in its
// shape; otherwise the file is refused, naming the table.
void TestWait::tableOfAnotherShapeRefused_data()
{
    // True puts the statements behind a full dump, so they alter a table that was right until
    // then. False gives a file with nothing but the statements.
    QTest::addColumn<bool>("afterDump");   // false: the statements alone
    QTest::addColumn<QString>("statements");
    QTest::addColumn<QString>("reason");
    const QString users = QStringLiteral("The table `users` in the file ");
    // The comparison goes column by column and names the first that differs, with what the file
    // has and what the configuration has. Here that is already column 1, so the columns missing
    // after it are not mentioned.
    QTest::newRow("one column only") << false << "CREATE TABLE users (x int);"
                                     << users + "differs from this configuration's table in column 1: `x` int(11) NULL "
                                                "instead of `seq` bigint(20) NOT NULL auto_increment.";
    // Moving rec to the front leaves the same set of columns, but rec now stands in column 1 where
    // seq belongs. Rows of a dump carry no column names, so the order matters.
    QTest::newRow("columns in another order") << true << "ALTER TABLE users MODIFY rec BLOB NOT NULL FIRST;"
                                              << users + "differs from this configuration's table in column 1: `rec` blob NOT NULL";
    QTest::newRow("column of another type") << true << "ALTER TABLE users MODIFY rec MEDIUMBLOB NOT NULL;"
                                            << users + "differs from this configuration's table in column 5: `rec` mediumblob";
    QTest::newRow("column that may be empty") << true << "ALTER TABLE users MODIFY rec BLOB;"
                                              << users + "differs from this configuration's table in column 5: `rec` blob NULL";
    // The conversion changes all text columns of the table. The first of them is guid in column 2,
    // and that is the one reported.
    QTest::newRow("text of another collation")
        << true << "ALTER TABLE users CONVERT TO CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;"
        << users + "differs from this configuration's table in column 2: `guid` varchar(255) COLLATE utf8mb4_general_ci NOT NULL "
                     "instead of `guid` varchar(255) COLLATE utf8mb4_bin NOT NULL.";
    // The table has five columns, so the added one is compared as column 6 against "no column".
    // The next row is the reverse case: column 5 is missing in the file.
    QTest::newRow("a column more") << true << "ALTER TABLE users ADD note INT;"
                                   << users + "differs from this configuration's table in column 6: `note` int(11) NULL instead of no column.";
    QTest::newRow("a column fewer") << true << "ALTER TABLE users DROP rec;"
                                    << users + "differs from this configuration's table in column 5: no column instead of `rec` blob NOT NULL.";
    QTest::newRow("numbers not counted") << true << "ALTER TABLE users MODIFY seq BIGINT NOT NULL;"
                                         << users + "differs from this configuration's table in column 1: `seq` bigint(20) NOT NULL instead";
    // Keys are compared once the columns agree, the primary key first and then the unique ones.
    // The text lists all keys of both sides, so the user sees what is missing.
    QTest::newRow("no primary key") << true << "ALTER TABLE users DROP PRIMARY KEY;"
                                    << users + "has the keys UNIQUE (`seq`) instead of PRIMARY KEY (`guid`), UNIQUE (`seq`).";
    QTest::newRow("another primary key") << true << "ALTER TABLE users DROP PRIMARY KEY, ADD PRIMARY KEY (name);"
                                         << users + "has the keys PRIMARY KEY (`name`), UNIQUE (`seq`) instead of";
    // A blob can be indexed only by a prefix, hence rec(16), and the length is part of the
    // reported key.
    QTest::newRow("a unique key more") << true << "ALTER TABLE users ADD UNIQUE (rec(16));"
                                       << users + "has the keys PRIMARY KEY (`guid`), UNIQUE (`rec`(16)), UNIQUE (`seq`) instead of";
    // The index keeps its name but covers another column, so a comparison by name alone would let
    // it pass. Not every difference in lookup indexes is refused:
    // backupsOfThisAndEarlierVersionsRestore accepts one over user_guid alone.
    QTest::newRow("lookup index over other columns")
        << true << "ALTER TABLE channel_rights DROP INDEX channel_rights_user_guid_seq, ADD INDEX channel_rights_user_guid_seq (seq);"
        << "The table `channel_rights` in the file has the keys ";
    // With the checks off the constraint can be added although the users' guids do not occur in
    // servers. The row gives no rule for updates, and the server reports that as RESTRICT.
    QTest::newRow("a foreign key") << true
                                   << "SET FOREIGN_KEY_CHECKS = 0;\nALTER TABLE users ADD CONSTRAINT owner FOREIGN KEY (guid) "
                                      "REFERENCES servers (guid) ON DELETE CASCADE;"
                                   << users + "has the constraints FOREIGN KEY `owner` REFERENCES `servers` ON UPDATE RESTRICT "
                                              "ON DELETE CASCADE instead of none.";
    QTest::newRow("a check") << true << "ALTER TABLE users ADD CONSTRAINT few CHECK (user_type < 100);"
                             << users + "has the constraints CHECK `few` (`user_type` < 100) instead of none.";
    QTest::newRow("another engine") << true << "ALTER TABLE users ENGINE = Aria;"
                                    << users + "uses the engine Aria instead of InnoDB.";
    QTest::newRow("other table options") << true << "ALTER TABLE users STATS_PERSISTENT = 0;"
                                         << users + "has the table options stats_persistent=0 instead of none.";
    QTest::newRow("a table this configuration does not have")
        << true << "CREATE TABLE imported (id INT);" << "The file brings the table `imported`, which this configuration does not have.";
}

void TestWait::tableOfAnotherShapeRefused()
{
    QFETCH(bool, afterDump);
    QFETCH(QString, statements);
    QFETCH(QString, reason);
    QVERIFY2(prepareSharedConfiguration(), qPrintable(m_error));
    // Makes the live data differ from the dump, which still holds bob, so a restore in spite of
    // the refusal would bring him back. The rows share one configuration: from the second row on
    // bob is already gone and this deletes nothing, which is why the snapshot comes after it.
    QVERIFY(m_fx.database()->exec("DELETE FROM users WHERE name = 'bob'"));
    const QStringList before = m_fx.database()->snapshot();

    QString said;
    QVERIFY2(!importFile(afterDump ? dumpFollowedBy(m_backup, statements.toUtf8()) : endedLikeADump(statements.toUtf8()), &said),
             "a table of another shape was restored");
    QVERIFY2(said.startsWith(reason), qPrintable(said));
    QVERIFY2(said.endsWith("The configuration was not changed."), qPrintable(said));
    QCOMPARE(m_fx.database()->snapshot(), before);
    // Loads the configuration anew through the library, to show that the program can still work
    // with the tables and finds ann alone. The list belongs to the library and goes back through
    // ReleaseUserInfo().
    QCOMPARE(m_fx.info()->LoadSystemInfo(), 0);
    __tagZkUserInfoList* users = m_fx.info()->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false);
    QVERIFY(users);
    QCOMPARE(users->count, 1);
    QCOMPARE(txt(users->list[0].name), QString("ann"));
    m_fx.info()->ReleaseUserInfo(users);
}

// A dump restores exactly what was exported. A dump of an earlier version,
// whose lookup indexes were of other columns or missing, restores too: the
// configuration library puts its own in place when it loads the tables.
void TestWait::backupsOfThisAndEarlierVersionsRestore_data()
{
    QTest::addColumn<QString>("statements");
    QTest::newRow("as exported") << QString();
    // Adding and dropping in one ALTER TABLE leaves no moment without an index on the column.
    // These older indexes cover one column each, and the import must take them although the
    // configuration now uses others.
    QTest::newRow("column-only lookup indexes")
        << "ALTER TABLE channel_rights DROP INDEX channel_rights_user_guid_seq, ADD INDEX channel_rights_user_guid (user_guid);\n"
           "ALTER TABLE channels DROP INDEX channels_device_guid_seq, ADD INDEX channels_device_guid (device_guid);";
    QTest::newRow("no lookup indexes") << "ALTER TABLE channel_rights DROP INDEX channel_rights_user_guid_seq, "
                                          "DROP INDEX channel_rights_channel_guid_seq;";
}

// The live configuration is changed after the export, so that a restore which did nothing could
// not pass. Afterwards carl has to be gone, and bob and the device back.
void TestWait::backupsOfThisAndEarlierVersionsRestore()
{
    QFETCH(QString, statements);
    QVERIFY2(prepareConfiguration(), qPrintable(m_error));
    TestDatabase& db = *m_fx.database();
    const QStringList exported = db.snapshot();
    const QString indexes = indexesOf(db);
    // Changed since the backup: a user more, a user and a device less.
    std::vector<__tagZkUserInfo> more{makeUser(QStringLiteral("carl"), 2)};
    QVERIFY(m_fx.addUsers(more));
    QVERIFY(db.exec("DELETE FROM users WHERE name = 'bob'"));
    QVERIFY(db.exec("DELETE FROM devices"));
    QVERIFY(db.snapshot() != exported);

    QString said;
    QVERIFY2(importFile(statements.isEmpty() ? m_backup : dumpFollowedBy(m_backup, statements.toUtf8()), &said), qPrintable(said));
    // The exact comparison has to come before LoadSystemInfo() and fits only the unchanged dump.
    // With older indexes the tables still differ from the exported ones at this point.
    if (statements.isEmpty())
        QCOMPARE(db.snapshot(), exported);
    // Loading replaces the older indexes with the library's own, so the comparison of the indexes
    // is valid only after this call.
    QCOMPARE(m_fx.info()->LoadSystemInfo(), 0);
    QCOMPARE(indexesOf(db), indexes);
    // Each entry of a snapshot is cut at its bars, and only the first and the last part are kept:
    // "a|b|c|d" becomes "ad". That compares table by table without the parts in between.
    QStringList contents, exportedContents;
    for (const QString& table : db.snapshot())
        contents << table.section('|', 0, 0) + table.section('|', -1);
    for (const QString& table : exported)
        exportedContents << table.section('|', 0, 0) + table.section('|', -1);
    QCOMPARE(contents, exportedContents);
    QCOMPARE(db.scalar("SELECT GROUP_CONCAT(name ORDER BY name) FROM users"), QString("ann,bob"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '%1'")
                           .arg(QString::fromUtf8(db.scratchSchema()))), QString("0"));
}

// What the dump tool writes passes; a statement of any other kind, or one of
// its kinds that reaches further than a dump does, is refused at its line.
void TestWait::statementsOfAnExportOnly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("refusal");   // empty: accepted
    // Covers what a reader of statements could trip over: comments that the server runs, a
    // semicolon and an escaped quote inside a string, a string that ends in an escaped backslash,
    // comment signs inside a string, and NULL, signed, exponent and hexadecimal values. The
    // semicolon in the first string must not end the INSERT.
    QTest::newRow("the dump tool's own lines")
        << QByteArray("/*M!999999\\- enable the sandbox mode */ \n-- MariaDB dump\n"
                      "/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;\n"
                      "/*!40101 SET NAMES utf8mb4 */;\n/*!40103 SET TIME_ZONE='+00:00' */;\n"
                      "/*!40014 SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0 */;\n"
                      "/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;\n"
                      "/*M!100616 SET @OLD_NOTE_VERBOSITY=@@NOTE_VERBOSITY, NOTE_VERBOSITY=0 */;\n"
                      "DROP TABLE IF EXISTS `users`;\n/*!40101 SET @saved_cs_client     = @@character_set_client */;\n"
                      "/*!40101 SET character_set_client = utf8mb4 */;\n"
                      "CREATE TABLE `users` (\n  `seq` bigint(20) NOT NULL AUTO_INCREMENT,\n  `rec` blob NOT NULL,\n"
                      "  PRIMARY KEY (`seq`)\n) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;\n"
                      "/*!40101 SET character_set_client = @saved_cs_client */;\n"
                      "LOCK TABLES `users` WRITE;\n/*!40000 ALTER TABLE `users` DISABLE KEYS */;\n"
                      "INSERT INTO `users` VALUES (1,_binary 'a\\0\\'b;\\\\',NULL,-2.5e-3),(2,'x -- y /* z',0x1F);\n"
                      "/*!40000 ALTER TABLE `users` ENABLE KEYS */;\nUNLOCK TABLES;\n"
                      "/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;\n-- Dump completed on 2026-01-01\n")
        << QString();
    const QString notWritten = QStringLiteral("Line 2 of the file holds a statement that no export writes (%1");
    const QByteArray head = "-- MariaDB dump\n";
    QTest::newRow("own password") << head + "SET PASSWORD = PASSWORD('x');" << notWritten.arg("SET PASSWORD = PASSWORD('x'))");
    QTest::newRow("own password emptied") << head + "set password = '';" << notWritten.arg("set password = '')");
    QTest::newRow("password in a comment the server runs")
        << head + "/*!40101 SET PASSWORD = '' */;" << notWritten.arg("SET PASSWORD = ''");
    // The first statement is one that a dump writes, and so would be saving @@sql_mode in a
    // variable. The password hides as a second item of that list, so all items of a SET have to be
    // looked at.
    QTest::newRow("password beside a setting")
        << head + "/*!40101 SET NAMES utf8mb4 */; SET @a = @@sql_mode, PASSWORD = '';" << notWritten.arg("SET @a");
    QTest::newRow("password after a statement in one comment")
        << head + "/*!40101 SET NAMES utf8mb4; SET PASSWORD = '' */;" << notWritten.arg("SET PASSWORD");
    // The file holds 'a\\' here: the two backslashes are one escaped character and the quote after
    // them closes the string. Reading the second backslash together with the quote would swallow
    // the SET PASSWORD as text.
    QTest::newRow("password after a string ending in a backslash")
        << head + "INSERT INTO `t` VALUES ('a\\\\');SET PASSWORD = '';" << notWritten.arg("SET PASSWORD");
    QTest::newRow("global setting") << head + "SET GLOBAL read_only = 1;" << notWritten.arg("SET GLOBAL");
    QTest::newRow("global setting, other form") << head + "SET @@global.read_only = 1;" << notWritten.arg("SET @@global");
    // Under this mode the server no longer takes a backslash as an escape, so strings further down
    // would end elsewhere for the server than for the check. The setting is refused because
    // everything after it depends on it.
    QTest::newRow("quotes read otherwise")
        << head + "SET SQL_MODE='NO_BACKSLASH_ESCAPES';" << notWritten.arg("SET SQL_MODE='NO_BACKSLASH_ESCAPES')");
    // In this character set a backslash byte can be the second half of a character, so again the
    // server and the check would disagree about where a string ends.
    QTest::newRow("character set that hides quotes") << head + "SET NAMES gbk;" << notWritten.arg("SET NAMES gbk)");
    // A dump fills its variables from the server's own settings and later sets those back. A
    // variable with a value from the file could bring in a character set that is refused when
    // named directly, so it is refused as well.
    QTest::newRow("user variable from the file")
        << head + "SET @saved = 'gbk';" << notWritten.arg("SET @saved = 'gbk')");
    QTest::newRow("rows read from elsewhere")
        << head + "INSERT INTO `users` SELECT * FROM farsight.users;" << notWritten.arg("INSERT INTO `users` SELECT");
    QTest::newRow("rows that call something")
        << head + "INSERT INTO `users` VALUES (SLEEP(30));" << notWritten.arg("INSERT INTO `users` VALUES (SLEEP");
    QTest::newRow("table of another schema")
        << head + "DROP TABLE IF EXISTS farsight.users;" << notWritten.arg("DROP TABLE IF EXISTS farsight.users)");
    // Between backticks a backslash is an ordinary character, so the name ends at the next
    // backtick and the SET PASSWORD after it is a statement of its own. Treating the backslash as
    // an escape would hide it in the name.
    QTest::newRow("backslash in a name")
        << head + "LOCK TABLES `a\\`;SET PASSWORD='';-- ` WRITE;" << notWritten.arg("LOCK TABLES `a\\`");
    // The semicolon belongs to the open string, so the refused text runs to the end of the file
    // and includes it. A string or comment left open counts as a refusal and not as an end of the
    // search.
    QTest::newRow("string never closed") << head + "INSERT INTO `t` VALUES ('a);" << notWritten.arg("INSERT INTO `t` VALUES ('a);");
    QTest::newRow("comment never closed") << head + "/* SET PASSWORD = '';" << notWritten.arg("/* SET PASSWORD");
    // Whatever is left after the last semicolon is judged too.
    QTest::newRow("statement without end") << head + "SET PASSWORD = ''" << notWritten.arg("SET PASSWORD = '')");
    QTest::newRow("client command first")
        << head + "SELECT 1;\n\\! touch x;" << QString("Line 3 of the file holds the command \\! of the database client");
}

void TestWait::statementsOfAnExportOnly()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, refusal);
    // Works on the bytes alone, without a server or a file, so these rows need no configuration.
    const QString said = RestoreCheck::statementRefusal(file);
    if (refusal.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said));
    else
        QVERIFY2(said.startsWith(refusal), qPrintable(said));
}

// A backup that sets the import account's password is refused before it
// runs: the configuration stays, the account still logs in, and the next
// import goes through.
void TestWait::passwordOfTheImportAccountStays_data()
{
    // True puts the statement behind the whole dump, where everything before it is valid.
    QTest::addColumn<bool>("afterDump");
    QTest::addColumn<QString>("statements");
    QTest::newRow("hashed") << false << "SET PASSWORD = PASSWORD('x');";
    QTest::newRow("empty") << false << "SET PASSWORD = '';";
    QTest::newRow("in a comment the server runs") << false << "/*!40101 SET PASSWORD = '' */;";
    QTest::newRow("after a whole dump") << true << "SET PASSWORD = PASSWORD('x');";
}

void TestWait::passwordOfTheImportAccountStays()
{
    QFETCH(bool, afterDump);
    QFETCH(QString, statements);
    QVERIFY2(prepareConfiguration(), qPrintable(m_error));
    TestDatabase& db = *m_fx.database();
    // Lets the second import prove itself: bob is missing until the untouched dump brings him
    // back.
    QVERIFY(db.exec("DELETE FROM users WHERE name = 'bob'"));
    const QStringList before = db.snapshot();

    QString said;
    QVERIFY(!importFile(afterDump ? dumpFollowedBy(m_backup, statements.toUtf8()) : endedLikeADump(statements.toUtf8()),
                        &said));
    // The line is left open because it depends on the length of the dump when the statement
    // follows it. Text may stand between the bracket and the SET.
    QVERIFY2(said.contains(QRegularExpression("^Line \\d+ of the file holds a statement that no export writes \\(.*SET "
                                              "PASSWORD")),
             qPrintable(said));
    QVERIFY2(said.endsWith("The configuration was not changed."), qPrintable(said));
    QCOMPARE(db.snapshot(), before);
    // The unchanged snapshot says nothing about accounts, so the login is tried on its own. A
    // changed password would also break the imports of other tests on this server.
    QString error;
    QVERIFY2(importAccountLogsIn(&error), qPrintable(error));

    QVERIFY2(importFile(m_backup, &said), qPrintable(said));
    QCOMPARE(db.scalar("SELECT GROUP_CONCAT(name ORDER BY name) FROM users"), QString("ann,bob"));
}

// However the import account's password was changed (here by hand, as
// an administrator may), the next import sets it back and goes through.
void TestWait::importAccountPasswordSetBackBeforeEachImport()
{
    QVERIFY2(prepareConfiguration(), qPrintable(m_error));
    TestDatabase& db = *m_fx.database();
    // Sets both host entries of the account, since either may be used for the login. It stops at
    // the first that fails and then returns false.
    const auto setPassword = [&db](const QString& password) {
        return db.exec(QStringLiteral("SET PASSWORD FOR '%1'@'127.0.0.1' = PASSWORD('%2')")
                           .arg(QString::fromLatin1(TestDatabase::importUser()), password))
            && db.exec(QStringLiteral("SET PASSWORD FOR '%1'@'localhost' = PASSWORD('%2')")
                           .arg(QString::fromLatin1(TestDatabase::importUser()), password));
    };
    // Other tests on this server import too.
    const auto restore = qScopeGuard([&] { setPassword(QString::fromLatin1(TestDatabase::password())); });
    QVERIFY(db.exec("DELETE FROM users WHERE name = 'bob'"));
    // The guard already stands at this point, so the usual password comes back even if a check
    // below ends the test early.
    QVERIFY(setPassword(QStringLiteral("changed behind its back")));
    // Shows that the change took effect; otherwise the import below would succeed without having
    // set anything back.
    QVERIFY(!importAccountLogsIn());

    QString said;
    QVERIFY2(importFile(m_backup, &said), qPrintable(said));
    QCOMPARE(db.scalar("SELECT GROUP_CONCAT(name ORDER BY name) FROM users"), QString("ann,bob"));
    QVERIFY(importAccountLogsIn());
}

void TestWait::boxLooks()
{
    // No export or import is started, so the box has no worker. In that state close() has to work,
    // while boxCannotBeClosedWhileWorking covers the other one.
    CWait wait(nullptr);
    QVERIFY(wait.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(wait.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(wait.size(), QSize(200, 50));
    wait.setText("Detect Services...");
    auto* label = wait.findChild<QLabel*>();
    QVERIFY(label);
    QCOMPARE(label->text(), QString("Detect Services..."));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    // Without a worker the start-up can close it.
    wait.show();
    QVERIFY(wait.isVisible());
    wait.close();
    QVERIFY(!wait.isVisible());
}

void TestWait::exportThroughBox()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeTool(dir.filePath("Database/bin/mysqldump"), "echo '-- dump'"));
    const QString target = dir.filePath("BackupData.sql");

    // Windows that the script does not expect are closed and not waited for, so a surprise fails
    // the comparison instead of blocking the test. The busy box is a dialog itself and has to be
    // exempt, or it would be taken for such a surprise.
    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.chooseFile(target);
    driver.answer("OK");
    CWait wait(nullptr);
    wait.setText("Export Configuration...");
    // 0 exports and 1 imports. The call shows the file dialog itself and returns true once there
    // is work to do; exec() then keeps the box open until the work has ended. All answers must be
    // queued before this call.
    QVERIFY(wait.exportOrImport(0));
    wait.exec();

    QCOMPARE(windowsOf(driver, "file"), QStringList{"Export Configuration"});
    QCOMPARE(windowsOf(driver, "box"), QStringList{"Orvel|Export Configuration Success!"});
    QVERIFY(!wait.isVisible());
    QCOMPARE(readFile(target), QByteArray("-- dump\n"));
}

void TestWait::exportCancelled()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeTool(dir.filePath("Database/bin/mysqldump"), "echo '-- dump'"));
    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    // An empty path stands for a cancelled file dialog. The call then returns false, and exec()
    // must not follow, as no worker would end the box.
    driver.chooseFile(QString());
    CWait wait(nullptr);
    QVERIFY(!wait.exportOrImport(0));
    QVERIFY(!wait.isWorking());
    QVERIFY(driver.pending() == 0);
    // The script writes its .calls file whenever it runs, so a missing file shows that the tool
    // was not started.
    QVERIFY(!QFile::exists(dir.filePath("Database/bin/mysqldump.calls")));
}

void TestWait::importThroughBox_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::newRow("success") << "real" << "Import Configuration Success!" << "";
    QTest::newRow("tool fails") << "cat > /dev/null; echo 'ERROR 1045: Access denied' >&2; exit 1"
                                << "Import Configuration failed!" << "ERROR 1045: Access denied";
}

// An import asks before it overwrites anything, then asks for the file, then reports. After a
// success it also restarts the recording service, which can add one more box.
void TestWait::importThroughBox()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, outcome);
    QFETCH(QString, detail);
    TestDatabase db("wait_importbox");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(prepareBackup(db, dir, "BackupData.sql"));
    if (behaviour != "real")
        QVERIFY(writeTool(dir.filePath("Database/bin/mysql"), behaviour));
    const QString source = dir.filePath("BackupData.sql");

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.answer("Yes");
    driver.chooseFile(source);
    const bool succeeds = behaviour == "real";
    driver.answer("OK");
    // The second OK is for the warning about the service, which follows a successful import only.
    // Queued for the failing row it would be left over.
    if (succeeds)
        driver.answer("OK");
    CWait wait(nullptr);
    wait.setText("Import Configuration...");
    QVERIFY(wait.exportOrImport(1));
    wait.exec();

    // No recording service here: after a success the stop fails, no start is
    // tried, and the user is told; a failed import restarts nothing.
    QStringList boxes{"Orvel|This action will overwrite the current data, to determine whether", "Orvel|" + outcome};
    if (succeeds)
        boxes << "Orvel|The service Orvel_Server could not be stopped, so it was not started again.";
    QCOMPARE(windowsOf(driver, "box"), boxes);
    // Counts file dialogs as well as boxes: 0 is the question, 1 the file dialog and 2 the result.
    const ModalAnswerer::Seen result = driver.seen().at(2);
    QCOMPARE(result.icon, int(detail.isEmpty() ? QMessageBox::Information : QMessageBox::Warning));
    QVERIFY2(result.detail.contains(detail), qPrintable(result.detail));
    // After a success the last window is the warning about the service; after a failure it is the
    // result itself, which is a warning too.
    QCOMPARE(driver.seen().last().icon, int(QMessageBox::Warning));
    QCOMPARE(windowsOf(driver, "file"), QStringList{"Import Configuration"});
    QCOMPARE(wait.succeeded(), behaviour == "real");
    // No recording service here: after a success the stop fails and no start
    // is tried; after a failure no restart is even tried.
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_NOT_INSTALLED);
    QCOMPARE(wait.text(), behaviour == "real" ? QString("Restart service...") : QString("Import Configuration..."));
    QVERIFY(!wait.isVisible());
}

// A No at the question ends everything at once: no file dialog, no worker and no call of the
// client.
void TestWait::importDeclined()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeTool(dir.filePath("Database/bin/mysql"), "cat > /dev/null"));
    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.answer("No");
    CWait wait(nullptr);
    QVERIFY(!wait.exportOrImport(1));
    QVERIFY(windowsOf(driver, "file").isEmpty());
    QCOMPARE(windowsOf(driver, "box").size(), 1);
    QVERIFY(!QFile::exists(dir.filePath("Database/bin/mysql.calls")));
}

void TestWait::importRestartsRunningService()
{
    TestDatabase db("wait_importrestart");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(prepareBackup(db, dir, "BackupData.sql"));
    const QString source = dir.filePath("BackupData.sql");

    // The service is a plain sleep of ten minutes, long enough to outlast the test. The list of
    // arguments ends with a null pointer.
    const char* const arguments[] = {"600", nullptr};
    QVERIFY(RegisterService("Orvel_Server", "/bin/sleep", arguments));
    // A sleep never says that it is ready, so being alive has to count as started.
    QVERIFY(SetServiceOption("Orvel_Server", "ready", "running"));
    QVERIFY(StartSevice("Orvel_Server"));
    // Stopped however the test ends.
    struct StopAtEnd
    {
        ~StopAtEnd() { StopSevice("Orvel_Server"); }
    } stopAtEnd;
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    // Keeps the registry as it stands for the first process. Stopping and starting must change it,
    // which is how the test tells a restart from a service that was left running.
    const QByteArray before = readFile(m_state.filePath("services.ini"));

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.answer("Yes");
    driver.chooseFile(source);
    // One OK is enough here: a restart that works is shown in the busy box's own text and not in
    // another message box.
    driver.answer("OK");
    CWait wait(nullptr);
    QVERIFY(wait.exportOrImport(1));
    wait.exec();

    QCOMPARE(wait.text(), QString("Restart Service successfully!"));
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    // A new process, not the old one.
    QVERIFY(readFile(m_state.filePath("services.ini")) != before);
}

void TestWait::boxCannotBeClosedWhileWorking()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // The export takes a second, so the attempts to close the box after 300 ms fall in the middle
    // of the work.
    QVERIFY(writeTool(dir.filePath("Database/bin/mysqldump"), "sleep 1; echo '-- dump'"));
    const QString target = dir.filePath("BackupData.sql");

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.chooseFile(target);
    driver.answer("OK");
    CWait wait(nullptr);
    QVERIFY(wait.exportOrImport(0));
    // Starts as false and is set only inside the timer, so the test also fails if the timer never
    // fired while the box was open.
    bool stayedOpen = false;
    QTimer::singleShot(300, &wait, [&] {
        // Escape, the window's close and reject() are separate ways out of a dialog, and each of
        // them has to be held off while the worker runs. The export must still finish normally
        // afterwards.
        QTest::keyClick(&wait, Qt::Key_Escape);
        wait.close();
        wait.reject();
        stayedOpen = wait.isVisible() && wait.isWorking();
    });
    wait.exec();
    QVERIFY(stayedOpen);
    QCOMPARE(windowsOf(driver, "box"), QStringList{"Orvel|Export Configuration Success!"});
    QCOMPARE(readFile(target), QByteArray("-- dump\n"));
}

void TestWait::exportIntoAFolderThatCannotBeWritten()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeTool(dir.filePath("Database/bin/mysqldump"), "echo '-- dump'"));
    // Not writable even for root.
    const QString target = QStringLiteral("/proc/BackupData.sql");

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.chooseFile(target);
    driver.answer("OK");
    // With an owner window present, the owner of the message box can be told apart: it must be the
    // busy box and not the window behind it.
    QWidget owner;
    CWait wait(&owner);
    QVERIFY(wait.exportOrImport(0));
    wait.exec();

    QCOMPARE(windowsOf(driver, "box"), QStringList{"Orvel|Export Configuration failed!"});
    const ModalAnswerer::Seen box = driver.seen().last();
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    QVERIFY2(box.detail.contains("Nothing can be written in the folder of /proc/BackupData.sql"), qPrintable(box.detail));
    QCOMPARE(box.owner, QString("CWait"));
    QVERIFY(!QFile::exists(target));
    // The log holds the same reason.
    const QByteArray log = readFile("Orvel_Management.log");
    QVERIFY2(log.contains("Export of the configuration to /proc/BackupData.sql: failed: Nothing can be written in the folder"), log.constData());
}

void TestWait::exportWithTheDatabaseStoppedSaysSo()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // A port nobody listens on: the database is not running there.
    int deadPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        deadPort = probe.serverPort();
    }
    SqlConnection c{};
    qstrncpy(c.host, "127.0.0.1", sizeof c.host);
    c.port = deadPort;
    qstrncpy(c.user, TestDatabase::user().constData(), sizeof c.user);
    qstrncpy(c.password, TestDatabase::password().constData(), sizeof c.password);
    qstrncpy(c.database, "farsight", sizeof c.database);
    c.complete = true;
    // Replaces the program's current connection directly, because no test database is wanted here.
    // The account is the usual one, so only the dead port can make the export fail.
    SqlConnection::setCurrent(c);
    const QString dump = dir.filePath("Database/bin/mysqldump");
    // The real dump tool is needed, since the test is about its own error text reaching the user.
    QVERIFY(writeTool(dump, realBehaviour(m_dump)));
    const QString target = dir.filePath("BackupData.sql");

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.chooseFile(target);
    driver.answer("OK");
    CWait wait(nullptr);
    QVERIFY(wait.exportOrImport(0));
    wait.exec();

    QCOMPARE(windowsOf(driver, "box"), QStringList{"Orvel|Export Configuration failed!"});
    const ModalAnswerer::Seen box = driver.seen().last();
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // The tool's own words about the connection.
    QVERIFY2(box.detail.contains("connect", Qt::CaseInsensitive), qPrintable(box.detail));
    QVERIFY(!QFile::exists(target));
    QVERIFY(readFile("Orvel_Management.log").contains("Export of the configuration to " + target.toUtf8() + ": failed: "));
}

void TestWait::importRestartFailsWhenThePortIsTaken()
{
    TestDatabase db("wait_porttaken");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(prepareBackup(db, dir, "BackupData.sql"));
    const QString source = dir.filePath("BackupData.sql");

    // Another program holds the recording server's port.
    QTcpServer squatter;
    // Listens until the end of the test, so the service cannot get the port at any time during the
    // restart.
    QVERIFY(squatter.listen(QHostAddress::LocalHost));
    const QByteArray port = QByteArray::number(squatter.serverPort());
    const QByteArray program = QFile::encodeName(WatchProcess::programPath());
    const char* const arguments[] = {"--serve", "--port", port.constData(), nullptr};
    QVERIFY(RegisterService("Orvel_Server", program.constData(), arguments));
    // The service counts as started once something reports the port as listening for it. It is
    // registered but not started here; the import's restart is what starts it for the first time.
    QVERIFY(SetServiceOption("Orvel_Server", "ready", ("listen " + port).constData()));
    QVERIFY(SetServiceOption("Orvel_Server", "start_timeout_ms", "5000"));
    struct StopAtEnd
    {
        ~StopAtEnd() { StopSevice("Orvel_Server"); }
    } stopAtEnd;

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.answer("Yes");
    driver.chooseFile(source);
    // The first OK answers the success of the import, the second the failed start. The import
    // stays a success although the service did not come back.
    driver.answer("OK");
    driver.answer("OK");
    CWait wait(nullptr);
    QVERIFY(wait.exportOrImport(1));
    wait.exec();

    QCOMPARE(windowsOf(driver, "box"), (QStringList{"Orvel|This action will overwrite the current data, to determine whether",
                                         "Orvel|Import Configuration Success!",
                                         "Orvel|The service Orvel_Server was stopped but could not be started again."}));
    const ModalAnswerer::Seen box = driver.seen().last();
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // The server's own words: it could not listen.
    QVERIFY2(box.detail.contains("cannot listen on 127.0.0.1:" + port), qPrintable(box.detail));
    QCOMPARE(wait.text(), QString("Restart service..."));
    // The service is still registered, so its state is stopped and not "not installed" as in
    // importThroughBox.
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
    const QByteArray log = readFile("Orvel_Management.log");
    QVERIFY2(log.contains("Service Orvel_Server start: failed"), log.constData());
}

// Creates the widget application that the boxes need, then runs the slots. The generated file is
// included below because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestWait)
#include "tst_wait.moc"
