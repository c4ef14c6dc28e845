// The busy box and the configuration export/import: the worker against the
// test database through stand-in tools that note how they were called, and
// the box as the main window's commands run it.
#include "logmessagehandler.h"
#include "modalanswerer.h"
#include "sqloperating.h"
#include "steward.h"
#include "testdatabase.h"
#include "testworkdir.h"
#include "wait.h"
#include "watchprocess.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QString realTool(const QString& name, const QString& other)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(other);
    return path;
}

// A stand-in tool at path: notes its arguments and the option file it was
// given into path + ".calls", then does what behaviour says (shell text).
bool writeTool(const QString& path, const QString& behaviour)
{
    const QString script = QStringLiteral(
        "#!/bin/sh\n"
        "log='%1.calls'\n"
        "{ printf 'ARGS'; for a; do printf ' [%s]' \"$a\"; done; echo; } >> \"$log\"\n"
        "case \"$1\" in --defaults-extra-file=*) f=${1#--defaults-extra-file=}\n"
        "  echo \"MODE $(stat -c %a \"$f\")\" >> \"$log\"\n"
        "  grep -qx 'password=739204' \"$f\" && echo PASSWORD-IN-FILE >> \"$log\";;\n"
        "esac\n"
        "%2\n").arg(path, behaviour);
    return writeFile(path, script.toUtf8())
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs the real tool on the test's own schema instead of the installation's.
QString realBehaviour(const QString& tool, const QByteArray& schema)
{
    return QStringLiteral("for a; do shift; if [ \"$a\" = farsight ]; then set -- \"$@\" '%1'; else set -- \"$@\" \"$a\"; fi; done\n"
                          "exec '%2' \"$@\"").arg(QString::fromUtf8(schema), tool);
}

bool runWorker(CSQLOperating& worker, QString* reason = nullptr, int timeoutMs = 60000)
{
    QSignalSpy done(&worker, &CSQLOperating::operationDone);
    worker.start();
    if (!worker.wait(timeoutMs))
        return false;
    QCoreApplication::processEvents();   // the queued report
    if (done.size() != 1)
        return false;
    if (reason)
        *reason = done.at(0).at(1).toString();
    return done.at(0).at(0).toBool();
}

// What an export or import showed: its message boxes as "title|text" and
// the captions of its file dialogs.
QStringList windowsOf(const ModalAnswerer& answerer, const QString& kind)
{
    QStringList out;
    for (const ModalAnswerer::Seen& seen : answerer.seen())
        if (seen.kind == kind)
            out << (kind == QLatin1String("box") ? seen.title + "|" + seen.text : seen.title);
    return out;
}

} // namespace

class TestWait : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void roundTripRestoresData();
    void exportReplacesExistingFile();
    void failedExportKeepsBackup_data();
    void failedExportKeepsBackup();
    void failedImport_data();
    void failedImport();
    void exportDecidedByProgramPath();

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
    void useTestDatabase(const TestWorkDir& dir);
    QString m_dump;
    QString m_client;
    QTemporaryDir m_state;
};

void TestWait::initTestCase()
{
    m_dump = realTool("mysqldump", "mariadb-dump");
    m_client = realTool("mysql", "mariadb");
    QVERIFY2(!m_dump.isEmpty() && !m_client.isEmpty(), "the database's client tools are missing");
    QVERIFY(m_state.isValid());
    // The recording service this test may register stays in its own folder.
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(m_state.path()));
    // The program's log lines land in each test's working folder.
    qInstallMessageHandler(logMessageHandler);
}

void TestWait::useTestDatabase(const TestWorkDir& dir)
{
    Q_UNUSED(dir)
    QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
    settings.setValue("/SQL/PORT", QString::number(TestDatabase::port()));
}

void TestWait::roundTripRestoresData()
{
    TestDatabase db("wait_roundtrip");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    QVERIFY(db.exec("CREATE TABLE cameras (id INT PRIMARY KEY, name VARCHAR(64))"));
    QVERIFY(db.exec("INSERT INTO cameras VALUES (1, 'Camera 1'), (2, 'Gate ü')"));

    TestWorkDir dir;
    QVERIFY(dir.isValid());
    useTestDatabase(dir);
    const QString dump = dir.filePath("Database/bin/mysqldump");
    const QString client = dir.filePath("Database/bin/mysql");
    QVERIFY(writeTool(dump, realBehaviour(m_dump, db.schema())));
    QVERIFY(writeTool(client, realBehaviour(m_client, db.schema())));
    const QString backup = dir.filePath("backup.sql");

    CSQLOperating exporter(dump, backup);
    QVERIFY(runWorker(exporter));
    QVERIFY(readFile(backup).contains("Gate ü"));

    QVERIFY(db.exec("DELETE FROM cameras WHERE id = 1"));
    QVERIFY(db.exec("UPDATE cameras SET name = 'changed' WHERE id = 2"));
    QVERIFY(db.exec("CREATE TABLE extra (id INT)"));

    CSQLOperating importer(client, backup);
    QVERIFY(runWorker(importer));
    QCOMPARE(db.scalar("SELECT GROUP_CONCAT(name ORDER BY id SEPARATOR ',') FROM cameras"), QString("Camera 1,Gate ü"));

    // Both tools reached the program's database with the fixed account, and
    // the password only through a private option file.
    for (const QString& tool : {dump, client}) {
        const QByteArray calls = readFile(tool + ".calls");
        QVERIFY2(calls.startsWith("ARGS [--defaults-extra-file="), calls.constData());
        QVERIFY(calls.contains(QStringLiteral(" [--host=127.0.0.1] [--port=%1] [-umarlow] [farsight]\n").arg(TestDatabase::port()).toUtf8()));
        QVERIFY(calls.contains("\nMODE 600\n"));
        QVERIFY(calls.contains("PASSWORD-IN-FILE"));
        const QByteArray arguments = calls.split('\n').first();
        QVERIFY2(!arguments.contains("739204") && !arguments.contains("[-p"), arguments.constData());
    }
    // Neither the option file nor a partial dump is left behind.
    QCOMPARE(QDir(dir.path()).entryList({"backup.sql*"}, QDir::Files), QStringList{"backup.sql"});
}

void TestWait::exportReplacesExistingFile()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    const QString dump = dir.filePath("Database/bin/mysqldump");
    QVERIFY(writeTool(dump, "echo '-- the new dump'"));
    const QString backup = dir.filePath("backup.sql");
    QVERIFY(writeFile(backup, QByteArray(10000, 'o')));

    CSQLOperating exporter(dump, backup);
    QVERIFY(runWorker(exporter));
    QCOMPARE(readFile(backup), QByteArray("-- the new dump\n"));
}

void TestWait::failedExportKeepsBackup_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<QString>("reason");
    QTest::newRow("exit code") << "echo partial; echo 'Access denied' >&2; exit 2" << 30000 << "ended with 2: Access denied";
    QTest::newRow("killed") << "echo partial; kill -9 $$" << 30000 << "crashed";
    QTest::newRow("too slow") << "echo partial; echo $$ > \"$0.pid\"; exec sleep 30" << 500 << "did not finish in 500 ms";
}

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

    CSQLOperating exporter(dump, backup);
    exporter.setTimeLimit(timeLimitMs);
    QElapsedTimer clock;
    clock.start();
    QString said;
    QVERIFY(!runWorker(exporter, &said));
    QVERIFY2(said.contains(reason), qPrintable(said));
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(readFile(backup), QByteArray("-- yesterday's backup\n"));
    QCOMPARE(QDir(dir.path()).entryList({"backup.sql*"}, QDir::Files), QStringList{"backup.sql"});
    // A tool over its time was stopped, not left running.
    const QByteArray pid = readFile(dump + ".pid").trimmed();
    if (!pid.isEmpty())
        QTRY_VERIFY(::kill(pid.toInt(), 0) != 0);
}

void TestWait::failedImport_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("reason");
    QTest::newRow("exit code") << "cat > /dev/null; echo 'ERROR 2002: cannot connect' >&2; exit 1" << true
                               << "ended with 1: ERROR 2002: cannot connect";
    QTest::newRow("killed") << "kill -9 $$" << true << "crashed";
    QTest::newRow("no such file") << "cat > /dev/null; exit 0" << false << "did not start";
}

void TestWait::failedImport()
{
    QFETCH(QString, behaviour);
    QFETCH(bool, fileExists);
    QFETCH(QString, reason);
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    const QString client = dir.filePath("Database/bin/mysql");
    QVERIFY(writeTool(client, behaviour));
    const QString backup = dir.filePath("backup.sql");
    if (fileExists)
        QVERIFY(writeFile(backup, "SELECT 1;\n"));
    CSQLOperating importer(client, backup);
    QString said;
    QVERIFY(!runWorker(importer, &said));
    QVERIFY2(said.contains(reason), qPrintable(said));
}

void TestWait::exportDecidedByProgramPath()
{
    // "mysqldump" anywhere in the path makes an export: the output lands in the file.
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    const QString tool = dir.filePath("mysqldump-tools/client");
    QVERIFY(writeTool(tool, "echo exported"));
    const QString file = dir.filePath("out.sql");
    CSQLOperating worker(tool, file);
    QVERIFY(runWorker(worker));
    QCOMPARE(readFile(file), QByteArray("exported\n"));

    // Any other program reads the file instead.
    const QString reader = dir.filePath("tools/mysql");
    QVERIFY(writeTool(reader, QStringLiteral("cat > '%1'").arg(dir.filePath("seen.sql"))));
    CSQLOperating importer(reader, file);
    QVERIFY(runWorker(importer));
    QCOMPARE(readFile(dir.filePath("seen.sql")), QByteArray("exported\n"));
    QCOMPARE(readFile(file), QByteArray("exported\n"));
}

void TestWait::boxLooks()
{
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

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.chooseFile(target);
    driver.answer("OK");
    CWait wait(nullptr);
    wait.setText("Export Configuration...");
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
    driver.chooseFile(QString());
    CWait wait(nullptr);
    QVERIFY(!wait.exportOrImport(0));
    QVERIFY(!wait.isWorking());
    QVERIFY(driver.pending() == 0);
    QVERIFY(!QFile::exists(dir.filePath("Database/bin/mysqldump.calls")));
}

void TestWait::importThroughBox_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::newRow("success") << "cat > /dev/null" << "Import Configuration Success!" << "";
    QTest::newRow("tool fails") << "cat > /dev/null; echo 'ERROR 1045: Access denied' >&2; exit 1"
                                << "Import Configuration failed!" << "ERROR 1045: Access denied";
}

void TestWait::importThroughBox()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, outcome);
    QFETCH(QString, detail);
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeTool(dir.filePath("Database/bin/mysql"), behaviour));
    const QString source = dir.filePath("BackupData.sql");
    QVERIFY(writeFile(source, "SELECT 1;\n"));

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.answer("Yes");
    driver.chooseFile(source);
    driver.answer("OK");
    driver.answer("OK");
    CWait wait(nullptr);
    QVERIFY(wait.exportOrImport(1));
    wait.exec();

    // No recording service here: the stop fails, no start is tried, and the user is told.
    QCOMPARE(windowsOf(driver, "box"), (QStringList{"Orvel|This action will overwrite the current data, to determine whether",
                                         "Orvel|" + outcome,
                                         "Orvel|The service Orvel_Server could not be stopped, so it was not started again."}));
    const ModalAnswerer::Seen result = driver.seen().at(2);
    QCOMPARE(result.icon, int(detail.isEmpty() ? QMessageBox::Information : QMessageBox::Warning));
    QVERIFY2(result.detail.contains(detail), qPrintable(result.detail));
    QCOMPARE(driver.seen().last().icon, int(QMessageBox::Warning));
    QCOMPARE(windowsOf(driver, "file"), QStringList{"Import Configuration"});
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_NOT_INSTALLED);
    QCOMPARE(wait.text(), QString("Restart service..."));
    QVERIFY(!wait.isVisible());
}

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
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeTool(dir.filePath("Database/bin/mysql"), "cat > /dev/null"));
    const QString source = dir.filePath("BackupData.sql");
    QVERIFY(writeFile(source, "SELECT 1;\n"));

    const char* const arguments[] = {"600", nullptr};
    QVERIFY(RegisterService("Orvel_Server", "/bin/sleep", arguments));
    QVERIFY(SetServiceOption("Orvel_Server", "ready", "running"));
    QVERIFY(StartSevice("Orvel_Server"));
    // Stopped however the test ends.
    struct StopAtEnd
    {
        ~StopAtEnd() { StopSevice("Orvel_Server"); }
    } stopAtEnd;
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    const QByteArray before = readFile(m_state.filePath("services.ini"));

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.answer("Yes");
    driver.chooseFile(source);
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
    QVERIFY(writeTool(dir.filePath("Database/bin/mysqldump"), "sleep 1; echo '-- dump'"));
    const QString target = dir.filePath("BackupData.sql");

    ModalAnswerer driver(ModalAnswerer::CloseUnexpected);
    driver.ignore(QStringLiteral("CWait"));
    driver.chooseFile(target);
    driver.answer("OK");
    CWait wait(nullptr);
    QVERIFY(wait.exportOrImport(0));
    bool stayedOpen = false;
    QTimer::singleShot(300, &wait, [&] {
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
    QWidget owner;
    CWait wait(&owner);
    QVERIFY(wait.exportOrImport(0));
    wait.exec();

    QCOMPARE(windowsOf(driver, "box"), QStringList{"Orvel|Export Configuration failed!"});
    const ModalAnswerer::Seen box = driver.seen().last();
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    QVERIFY2(box.detail.contains("cannot write in the folder of /proc/BackupData.sql"), qPrintable(box.detail));
    QCOMPARE(box.owner, QString("CWait"));
    QVERIFY(!QFile::exists(target));
    // The log holds the same reason.
    const QByteArray log = readFile("Orvel_Management.log");
    QVERIFY2(log.contains("Export of the configuration to /proc/BackupData.sql: failed: cannot write in the folder"), log.constData());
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
    {
        QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
        settings.setValue("/SQL/PORT", QString::number(deadPort));
    }
    const QString dump = dir.filePath("Database/bin/mysqldump");
    QVERIFY(writeTool(dump, realBehaviour(m_dump, "farsight")));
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
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeTool(dir.filePath("Database/bin/mysql"), "cat > /dev/null"));
    const QString source = dir.filePath("BackupData.sql");
    QVERIFY(writeFile(source, "SELECT 1;\n"));

    // Another program holds the recording server's port.
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::LocalHost));
    const QByteArray port = QByteArray::number(squatter.serverPort());
    const QByteArray program = QFile::encodeName(WatchProcess::programPath());
    const char* const arguments[] = {"--serve", "--port", port.constData(), nullptr};
    QVERIFY(RegisterService("Orvel_Server", program.constData(), arguments));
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
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
    const QByteArray log = readFile("Orvel_Management.log");
    QVERIFY2(log.contains("Service Orvel_Server start: failed"), log.constData());
}

QTEST_MAIN(TestWait)
#include "tst_wait.moc"
