// The built program started as a user starts it on a fresh machine, in
// folders of its own: it registers and starts the database service,
// registers the recording service, and connects to the database. It stops
// where the login dialog would show.
#include "programaccount.h"
#include "programguard.h"
#include "steward.h"
#include "testworkdir.h"
#include "testfiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

} // namespace

class TestManagementStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void freshMachine();
    void secondStartFindsServicesInPlace();
    void crashLeavesDump();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    int startProgram(QByteArray* output);

    QTemporaryDir m_state;
    QTemporaryDir m_tmp;
    TestWorkDir* m_work = nullptr;
    int m_port = 0;
};

void TestManagementStart::initTestCase()
{
    QVERIFY(m_state.isValid() && m_tmp.isValid());
    m_work = new TestWorkDir;
    QVERIFY(m_work->isValid());
    m_port = freePort();
    QVERIFY(m_port > 0);
    // The services of this test live in its own state folder; Steward here
    // reads the same one.
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(m_state.path()));
    QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
    settings.setValue("/SQL/PORT", QString::number(m_port));
}

void TestManagementStart::cleanupTestCase()
{
    if (CheckServiceStatus("VORORUZ") == SERVICE_STATUS_RUNNING)
        QVERIFY(StopSevice("VORORUZ"));
    if (CheckServiceStatus("Orvel_Server") == SERVICE_STATUS_RUNNING)
        QVERIFY(StopSevice("Orvel_Server"));
    delete m_work;
}

int TestManagementStart::startProgram(QByteArray* output)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ORVEL_STATE_DIR", m_state.path());
    env.insert("TMPDIR", m_tmp.path());
    env.insert("ORVEL_TEST_DATABASE_PORT", QString::number(m_port));
    env.insert("ORVEL_EXIT_BEFORE_LOGIN", "1");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(qEnvironmentVariable("ORVEL_BIN_DIR") + "/management", {});
    // A message box would wait for an answer that never comes.
    const bool finished = program.waitForFinished(180000);
    if (!finished) {
        program.kill();
        program.waitForFinished();
    }
    *output = program.readAll() + readFile("Orvel_Management.log");
    return finished && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1000;
}

void TestManagementStart::freshMachine()
{
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_NOT_INSTALLED);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_NOT_INSTALLED);

    QByteArray output;
    QCOMPARE(startProgram(&output), 0);

    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_RUNNING);
    // Registered by its own program, and left for the next start.
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
    const QByteArray registry = readFile(m_state.filePath("services.ini"));
    QVERIFY(registry.contains("/Orvel Watch\n"));
    QVERIFY(registry.contains("/Database/bin/zkmysqld\n"));

    QVERIFY2(output.contains(QStringLiteral(" LINK SQL  127.0.0.1 %1 marlow ****** farsight ").arg(m_port).toUtf8()),
             output.constData());
    QVERIFY2(!output.contains("cannot connect"), output.constData());

    // The log of this run, read back: one format, no empty line, what happened.
    const QStringList lines = QString::fromUtf8(readFile("Orvel_Management.log")).split(QStringLiteral("\r\n"));
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines.last(), QString());   // the file ends with a line end
    const QRegularExpression format(QStringLiteral("^<\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\S+> <(Debug|Warning|Critical|Fatal):> .*\\S.* $"));
    for (const QString& line : lines.mid(0, lines.size() - 1))
        QVERIFY2(format.match(line).hasMatch(), qPrintable(line));
    QVERIFY2(QRegularExpression(QStringLiteral("<Debug:> Orvel Management 7\\.1\\.12\\.5 started, process \\d+ $"))
                 .match(lines.first()).hasMatch(),
             qPrintable(lines.first()));
    const QString log = lines.join(QLatin1Char('\n'));
    for (const QString& expected : { QStringLiteral("Database/bin/zkmysqld: succeeded"),
                                     QStringLiteral("Service VORORUZ start: succeeded"),
                                     QStringLiteral("/Orvel Watch: succeeded") })
        QVERIFY2(log.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + log));
    QVERIFY(!log.contains(QStringLiteral("739204")));
    // The database was reached: loading made the configuration tables.
    QString error;
    const QVariant tables = ProgramAccount::value(
        m_port, "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'farsight'", &error);
    QVERIFY2(tables.toInt() > 0, qPrintable(error));
    // The single-instance name was let go at the end.
    QVERIFY(QDir(m_tmp.path()).entryList({"Orvel_Management"}, QDir::System).isEmpty());
}

void TestManagementStart::secondStartFindsServicesInPlace()
{
    // With both services running nothing is registered or asked again.
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_RUNNING);
    {
        // The recording server listens on its fixed port.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 8685))
            QSKIP("the recording server's port 8685 is taken on this machine");
    }
    QVERIFY(StartSevice("Orvel_Server"));
    const QByteArray registry = readFile(m_state.filePath("services.ini"));

    QByteArray output;
    QCOMPARE(startProgram(&output), 0);
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_RUNNING);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    QCOMPARE(readFile(m_state.filePath("services.ini")), registry);
}

void TestManagementStart::crashLeavesDump()
{
    // Held at the database warning (nobody listens on the port), then crashed.
    TestWorkDir work;
    QVERIFY(work.isValid());
    {
        QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
        settings.setValue("/SQL/PORT", QString::number(freePort()));
    }
    const QDir bin(qEnvironmentVariable("ORVEL_BIN_DIR"));
    const QStringList dumpPattern{"Orvel Management 7.1.12.5_*.dmp"};
    const QStringList before = bin.entryList(dumpPattern, QDir::Files);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ORVEL_STATE_DIR", m_state.path());
    env.insert("TMPDIR", m_tmp.path());
    program.setProcessEnvironment(env);
    program.start(bin.filePath("management"), {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(readFile("Orvel_Management.log").contains("LINK SQL"), 60000);
    QTest::qWait(300);
    ::kill(pid_t(program.processId()), SIGSEGV);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);

    QStringList made = bin.entryList(dumpPattern, QDir::Files);
    for (const QString& name : before)
        made.removeAll(name);
    for (const QString& name : made)
        QFile::remove(bin.filePath(name));
    QCOMPARE(made.size(), 1);
    QVERIFY2(QRegularExpression("^Orvel Management 7\\.1\\.12\\.5_\\d{14}\\.dmp$").match(made.first()).hasMatch(),
             qPrintable(made.first()));
}

QTEST_MAIN(TestManagementStart)
#include "tst_managementstart.moc"
