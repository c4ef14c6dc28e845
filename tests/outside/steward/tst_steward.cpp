/*
 * Registers a small helper program as a service, starts and stops it through the steward
 * functions, and checks the outcome in the registry, in /proc and on the port. Each test has its
 * own state folder, passed in the environment variable ORVEL_STATE_DIR, so the calls of one test
 * share one services.ini and see nothing of other tests. Services run detached and do not end with
 * the test, so the tests note the names they register and cleanup stops them while the folder
 * still exists. Some tests write services.ini by hand to reach states that registration would not
 * produce.
 */
#include "programguard.h"
#include "serviceprocess.h"
#include "serviceregistry.h"
#include "steward.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Lets the kernel choose a port, reads the choice back and closes the socket, so that the helper
// can bind the same number.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero from this initialisation, and binding to port 0 asks the kernel for a
    // free one.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Stands in a data row for a path that is not known yet: the data function runs before init has
// made the state folder. The test replaces it with a real file.
const char ORVEL_TEST_PLAIN_FILE[] = "<plain file>";

// The helper must lie in the same folder as the test program.
QString helperPath()
{
    return QCoreApplication::applicationDirPath() + "/steward_testservice";
}

// A start time of 0 is taken to mean that there is no such process.
bool processExists(long pid)
{
    return ServiceProcess::startTicks(pid) != 0;
}

} // namespace

class TestSteward : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateDirComesFromTheEnvironment();
    void statusReadsTheRegistry_data();
    void statusReadsTheRegistry();
    void registrationRefusesWhatCannotRun_data();
    void registrationRefusesWhatCannotRun();
    void registrationKeepsArgumentsExactly();
    void startWaitsUntilReadyAndStopEndsIt();
    void greetingServersAreReadyWhenTheySpeak_data();
    void greetingServersAreReadyWhenTheySpeak();
    void startFailsHonestly_data();
    void startFailsHonestly();
    void listenerInAChildCountsAndDiesWithTheService();
    void stopEscalatesToKill();
    void aReusedProcessIdIsNeverSignalled();
    void twoStartsAtOnceRunOneProcess();
    void optionsAreChecked();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    // Notes the name for cleanup and returns whether the registration was accepted.
    bool registerHelper(const QString& name, const QStringList& args);
    ServiceEntry entry(const QString& name) const;
    void writeRegistry(const QByteArray& text) const;

    QTemporaryDir* m_state = nullptr;
    // Names of the services that cleanup has to stop. A test that calls RegisterService itself and
    // then starts the service must add the name by hand.
    QStringList m_started;
};

void TestSteward::init()
{
    m_state = new QTemporaryDir;
    QVERIFY(m_state->isValid());
    // The steward functions read this variable anew on later calls, so setting it here moves them
    // to the new folder although they ran with another one before.
    qputenv("ORVEL_STATE_DIR", m_state->path().toLocal8Bit());
    m_started.clear();
}

// Runs after a failed test too. The services are stopped first, because StopSevice finds the
// process through the registry in the folder that is deleted next. Its result is ignored, since a
// name may belong to a service that never started or was never registered.
void TestSteward::cleanup()
{
    for (const QString& name : qAsConst(m_started))
        StopSevice(name.toUtf8().constData());
    delete m_state;
    m_state = nullptr;
}

bool TestSteward::registerHelper(const QString& name, const QStringList& args)
{
    QList<QByteArray> bytes;
    for (const QString& a : args)
        bytes << a.toUtf8();
    // These are bare pointers into the byte arrays, so bytes must stay alive and unchanged until
    // RegisterService has returned.
    std::vector<const char*> argv;
    for (const QByteArray& b : qAsConst(bytes))
        argv.push_back(b.constData());
    // The list carries no length; the null pointer marks its end.
    argv.push_back(nullptr);
    // Noted before the registration, so that cleanup knows the name whatever happens next.
    m_started << name;
    return RegisterService(name.toUtf8().constData(), helperPath().toUtf8().constData(), argv.data()) != 0;
}

// Loads the registry from disk on each call, so a test sees what was really stored and not an old
// copy. A registry that does not load and an unknown name both give a default entry.
ServiceEntry TestSteward::entry(const QString& name) const
{
    ServiceRegistry registry(m_state->path().toStdString());
    if (!registry.load())
        return {};
    const ServiceEntry* e = registry.find(name.toStdString());
    // Returned as a copy, because the registry that owns the entry ends with this function.
    return e ? *e : ServiceEntry{};
}

// Writes the text as it is, without the checks of RegisterService, and replaces earlier content.
// The file is closed on return, so the next steward call reads all of it.
void TestSteward::writeRegistry(const QByteArray& text) const
{
    QFile f(m_state->filePath("services.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestSteward::stateDirComesFromTheEnvironment()
{
    // None of these three folders exists yet, so the call has to make the parents as well.
    const QString own = m_state->filePath("a/b/state");
    qputenv("ORVEL_STATE_DIR", own.toLocal8Bit());
    QCOMPARE(QString::fromLocal8Bit(StewardStateDir()), own);
    QVERIFY(QFileInfo(own).isDir());

    // A relative folder is made absolute, since services run elsewhere.
    QDir::setCurrent(m_state->path());
    qputenv("ORVEL_STATE_DIR", "rel");
    QCOMPARE(QString::fromLocal8Bit(StewardStateDir()), m_state->filePath("rel"));

    qunsetenv("ORVEL_STATE_DIR");
    // Kept so that it can be put back at the end; the variable belongs to the whole process.
    const QByteArray oldXdg = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", m_state->filePath("xdg").toLocal8Bit());
    QCOMPARE(QString::fromLocal8Bit(StewardStateDir()), m_state->filePath("xdg/orvel"));

    // A folder that cannot be made is no folder.
    QFile blocker(m_state->filePath("file"));
    // A plain file in place of a parent folder stops the creation even for root, whom missing
    // permissions would not stop.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("ORVEL_STATE_DIR", m_state->filePath("file/state").toLocal8Bit());
    QVERIFY(StewardStateDir() == nullptr);
    // Without a state folder the status is an error and not "not installed", because nothing can
    // be known about the service.
    QCOMPARE(CheckServiceStatus("X"), SERVICE_STATUS_ERROR);
    QCOMPARE(StartSevice("X"), 0);

    // A null array means that the variable was not set, which is not the same as set to nothing,
    // so it is removed again instead of being set empty.
    if (oldXdg.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", oldXdg);
    qputenv("ORVEL_STATE_DIR", m_state->path().toLocal8Bit());
}

void TestSteward::statusReadsTheRegistry_data()
{
    QTest::addColumn<QByteArray>("registry");
    QTest::addColumn<bool>("registryIsFolder");
    QTest::addColumn<int>("status");

    // Empty text means that no file is written at all, so this row tests a missing registry and
    // not an empty one.
    QTest::newRow("no registry") << QByteArray() << false << SERVICE_STATUS_NOT_INSTALLED;
    QTest::newRow("other service") << QByteArray("[Other]\nprogram=/bin/true\n") << false
                                   << SERVICE_STATUS_NOT_INSTALLED;
    QTest::newRow("never started") << QByteArray("[Svc]\nprogram=/bin/true\n") << false
                                   << SERVICE_STATUS_STOPPED;
    // Lines starting with # are skipped, and the section alone is enough for the service to count
    // as installed.
    QTest::newRow("bare section") << QByteArray("# note\n[Svc]\n") << false << SERVICE_STATUS_STOPPED;
    // This id is above the largest process id Linux gives out, so no running process can have it.
    QTest::newRow("process gone") << QByteArray("[Svc]\nprogram=/bin/true\npid=999999999\nstarted=5\n")
                                  << false << SERVICE_STATUS_STOPPED;
    // One bad line spoils the whole registry, although the section asked for is there and has a
    // program.
    QTest::newRow("line without key") << QByteArray("[Svc]\nprogram=/bin/true\nrubbish\n") << false
                                      << SERVICE_STATUS_ERROR;
    QTest::newRow("key before a section") << QByteArray("program=/bin/true\n[Svc]\n") << false
                                          << SERVICE_STATUS_ERROR;
    QTest::newRow("pid not a number") << QByteArray("[Svc]\npid=abc\n") << false << SERVICE_STATUS_ERROR;
    QTest::newRow("unknown ready rule") << QByteArray("[Svc]\nready=soon\n") << false << SERVICE_STATUS_ERROR;
    QTest::newRow("registry is a folder") << QByteArray() << true << SERVICE_STATUS_ERROR;
}

void TestSteward::statusReadsTheRegistry()
{
    QFETCH(QByteArray, registry);
    QFETCH(bool, registryIsFolder);
    QFETCH(int, status);
    if (registryIsFolder)
        QVERIFY(QDir(m_state->path()).mkdir("services.ini"));
    else if (!registry.isEmpty())
        writeRegistry(registry);
    QCOMPARE(CheckServiceStatus("Svc"), status);
    // A registry that cannot be understood blocks every change as well. RegisterService in
    // particular must not replace it with a new one, which would lose the services recorded there.
    if (status == SERVICE_STATUS_ERROR) {
        QCOMPARE(StartSevice("Svc"), 0);
        QCOMPARE(StopSevice("Svc"), 0);
        QCOMPARE(RegisterService("Svc", "/bin/true", nullptr), 0);
    }
}

void TestSteward::registrationRefusesWhatCannotRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");

    QTest::newRow("relative program") << "Svc" << "steward_testservice" << "idle";
    QTest::newRow("missing program") << "Svc" << "/nonexistent/program" << "idle";
    QTest::newRow("not executable") << "Svc" << QString(ORVEL_TEST_PLAIN_FILE) << "idle";
    QTest::newRow("folder") << "Svc" << "/tmp" << "idle";
    QTest::newRow("empty name") << "" << helperPath() << "idle";
    QTest::newRow("name with blank") << "My Svc" << helperPath() << "idle";
    // The name becomes a section header in services.ini, where a bracket of its own would end the
    // header early.
    QTest::newRow("name with bracket") << "Svc]" << helperPath() << "idle";
    // Written out as it is, this argument would put a second line into the registry and set the
    // ready rule.
    QTest::newRow("argument with line break") << "Svc" << helperPath() << "idle\nready=running";
}

void TestSteward::registrationRefusesWhatCannotRun()
{
    QFETCH(QString, name);
    QFETCH(QString, program);
    QFETCH(QString, argument);
    if (program == ORVEL_TEST_PLAIN_FILE) {
        program = m_state->filePath("plain");
        QFile plain(program);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // The content is a valid script start, so the missing execute bit, set up just below, is
        // the only reason left to refuse it.
        plain.write("#!/bin/sh\n");
        plain.close();
        QVERIFY(plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    const QByteArray arg = argument.toUtf8();
    const char* argv[] = {arg.constData(), nullptr};
    QCOMPARE(RegisterService(name.toUtf8().constData(), program.toUtf8().constData(), argv), 0);
    // A refused registration must leave no entry. Asking for a badly formed name is no error, it
    // is just not installed; only the null name below is an error.
    QCOMPARE(CheckServiceStatus(name.toUtf8().constData()), SERVICE_STATUS_NOT_INSTALLED);
    QCOMPARE(RegisterService("Svc", nullptr, argv), 0);
    QCOMPARE(CheckServiceStatus(nullptr), SERVICE_STATUS_ERROR);
}

void TestSteward::registrationKeepsArgumentsExactly()
{
    // A program folder with a blank, and arguments that look like registry syntax.
    QTemporaryDir programDir;
    const QString program = programDir.filePath("Orvel Watch");
    // Copied under another name because the helper's own path need not contain a blank.
    QVERIFY(QFile::copy(helperPath(), program));
    const int port = freePort();
    // The helper uses only the mode, the port and the delay and ignores the rest, so the odd
    // arguments can be passed without changing what it does.
    const QStringList args = {"listen", QString::number(port), "0", " lead=ing", "[x]", "", "#"};
    QList<QByteArray> bytes;
    std::vector<const char*> argv;
    for (const QString& a : args)
        bytes << a.toUtf8();
    for (const QByteArray& b : qAsConst(bytes))
        argv.push_back(b.constData());
    argv.push_back(nullptr);
    m_started << "Orvel_Server";
    QVERIFY(RegisterService("Orvel_Server", program.toUtf8().constData(), argv.data()));
    // Registering again replaces the command.
    QVERIFY(RegisterService("Orvel_Server", program.toUtf8().constData(), argv.data()));
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);

    QVERIFY(StartSevice("Orvel_Server"));
    const long pid = entry("Orvel_Server").pid;
    QFile cmdline(QString("/proc/%1/cmdline").arg(pid));
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    // /proc shows the program and each argument followed by a zero byte, so even the empty
    // argument is visible, as two zero bytes in a row.
    QByteArray expected = program.toUtf8() + '\0';
    for (const QByteArray& b : qAsConst(bytes))
        expected += b + '\0';
    QCOMPARE(cmdline.readAll(), expected);
}

void TestSteward::startWaitsUntilReadyAndStopEndsIt()
{
    const int port = freePort();
    // It listens only after 400 ms: a start that returned early would find the port closed.
    QVERIFY(registerHelper("Svc", {"listen", QString::number(port), "400"}));
    QVERIFY(SetServiceOption("Svc", "ready", QString("listen %1").arg(port).toUtf8().constData()));
    QCOMPARE(CheckServiceStatus("Svc"), SERVICE_STATUS_STOPPED);

    QVERIFY(StartSevice("Svc") != 0);
    // Asked once and without waiting: the port must already be open when StartSevice returns.
    QVERIFY(ServiceProcess::portAnswers(port));
    QCOMPARE(CheckServiceStatus("Svc"), SERVICE_STATUS_RUNNING);

    const ServiceEntry e = entry("Svc");
    QVERIFY(e.pid > 0);
    QVERIFY(processExists(e.pid));
    // Detached: neither our child nor in our session, working in the state
    // folder and told where it is.
    QFile stat(QString("/proc/%1/stat").arg(e.pid));
    QVERIFY(stat.open(QIODevice::ReadOnly));
    // The second field is the program name in parentheses and may contain blanks, so the split
    // begins after the last closing one. What remains is state, parent, process group and session,
    // at 0 to 3.
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    QVERIFY(fields.at(1).toLong() != ::getpid());
    // A session id equal to its own process id means that the service leads a session of its own.
    QCOMPARE(fields.at(3).toLong(), e.pid); // session id
    QCOMPARE(QFileInfo(QString("/proc/%1/cwd").arg(e.pid)).symLinkTarget(), m_state->path());
    QFile environ(QString("/proc/%1/environ").arg(e.pid));
    QVERIFY(environ.open(QIODevice::ReadOnly));
    QVERIFY(environ.readAll().split('\0').contains("ORVEL_STATE_DIR=" + m_state->path().toLocal8Bit()));

    // Starting a running service starts nothing new.
    QVERIFY(StartSevice("Svc") != 0);
    // The same process id shows that the second start found the running service and left it alone.
    QCOMPARE(entry("Svc").pid, e.pid);

    QVERIFY(StopSevice("Svc") != 0);
    QVERIFY(!processExists(e.pid));
    QVERIFY(!ServiceProcess::portAnswers(port));
    QCOMPARE(CheckServiceStatus("Svc"), SERVICE_STATUS_STOPPED);
    // Stopping also clears the recorded id, so the entry no longer points at a process.
    QCOMPARE(entry("Svc").pid, 0L);
    QVERIFY(StopSevice("Svc") != 0); // already stopped is stopped

    QVERIFY(StartSevice("Svc") != 0);
    // A new id proves that a new process was started after the stop.
    QVERIFY(entry("Svc").pid != e.pid);
    QCOMPARE(CheckServiceStatus("Svc"), SERVICE_STATUS_RUNNING);
}

void TestSteward::greetingServersAreReadyWhenTheySpeak_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("servesOnReturn");

    // "listen N" is met while the server still only queues connections.
    QTest::newRow("greets") << "greets" << true;
    // Here the start returns as soon as the port is open, about four seconds before the helper
    // accepts anything, so no greeting can be read yet.
    QTest::newRow("listen") << "listen" << false;
}

// In greet mode the helper opens its port at once but says "hello" only after 4000 ms. No start
// timeout is set here, so the default has to be longer than those four seconds, or the "greets"
// row fails.
void TestSteward::greetingServersAreReadyWhenTheySpeak()
{
    QFETCH(QString, rule);
    QFETCH(bool, servesOnReturn);
    const int port = freePort();
    // Serves long after a start that waits for listening alone has
    // returned, however slowly the machine runs.
    QVERIFY(registerHelper("Svc", {"greet", QString::number(port), "4000"}));
    QVERIFY(SetServiceOption("Svc", "ready", QString("%1 %2").arg(rule).arg(port).toUtf8().constData()));
    QVERIFY(StartSevice("Svc") != 0);
    QCOMPARE(ServiceProcess::portGreets(port), servesOnReturn);
}

void TestSteward::startFailsHonestly_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<bool>("unexecutable");
    QTest::addColumn<int>("maxMs");

    // Chosen once for all rows, so that the last port row can name the same port in its arguments
    // and in its rule.
    const QString port = QString::number(freePort());
    // A "listen" without a port number is a valid rule, unlike a bare "greets", which
    // optionsAreChecked expects to be refused.
    QTest::newRow("ends at once") << QStringList{"exit", "3"} << "listen" << false << 5000;
    // An exit code of 0 does not help: a service that has ended is not running.
    QTest::newRow("ends at once though only running counts") << QStringList{"exit", "0"} << "running"
                                                             << false << 5000;
    QTest::newRow("never listens") << QStringList{"idle"} << "listen" << false << 5000;
    QTest::newRow("listens on another port")
        << QStringList{"listen", port} << QString("listen %1").arg(freePort()) << false << 5000;
    QTest::newRow("listens but never greets")
        << QStringList{"listen", port} << QString("greets %1").arg(port) << false << 5000;
    // The bit is taken away after the registration, which would otherwise refuse the program
    // before any start.
    QTest::newRow("program lost its execute bit") << QStringList{"idle"} << "running" << true << 5000;
}

void TestSteward::startFailsHonestly()
{
    QFETCH(QStringList, args);
    QFETCH(QString, ready);
    QFETCH(bool, unexecutable);
    QFETCH(int, maxMs);

    // Works on a copy of the helper, because one row removes the execute bit and the other tests
    // still need the original.
    QTemporaryDir programDir;
    const QString program = programDir.filePath("service");
    QVERIFY(QFile::copy(helperPath(), program));
    QList<QByteArray> bytes;
    std::vector<const char*> argv;
    for (const QString& a : args)
        bytes << a.toUtf8();
    for (const QByteArray& b : qAsConst(bytes))
        argv.push_back(b.constData());
    argv.push_back(nullptr);
    m_started << "Svc";
    QVERIFY(RegisterService("Svc", program.toUtf8().constData(), argv.data()));
    QVERIFY(SetServiceOption("Svc", "ready", ready.toUtf8().constData()));
    // Far below the 5000 ms allowed for the whole call, so a row that never gets ready ends in
    // time even on a slow machine.
    QVERIFY(SetServiceOption("Svc", "start_timeout_ms", "600"));
    if (unexecutable)
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner));

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(StartSevice("Svc"), 0);
    QVERIFY(clock.elapsed() < maxMs);
    // Nothing is left running that the registry would not show.
    QCOMPARE(CheckServiceStatus("Svc"), SERVICE_STATUS_STOPPED);
    // The helper writes its process id here on every start, since services run in the state
    // folder. The file is missing when the program could not be run, and then there is nothing to
    // look for.
    QFile starts(m_state->filePath("starts.txt"));
    if (starts.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : starts.readAll().split('\n')) {
            if (!line.isEmpty())
                QVERIFY2(!processExists(line.toLong()), line.constData());
        }
    }
}

// In child mode the registered process only waits, and the process it forked owns the port. The
// start must therefore accept a listener further down, and the stop must reach it too. The port is
// polled at the end because the child may close it a moment later than its parent ends.
void TestSteward::listenerInAChildCountsAndDiesWithTheService()
{
    const int port = freePort();
    QVERIFY(registerHelper("Svc", {"child", QString::number(port)}));
    QVERIFY(SetServiceOption("Svc", "ready", QString("listen %1").arg(port).toUtf8().constData()));
    QVERIFY(StartSevice("Svc") != 0);
    QVERIFY(ServiceProcess::portAnswers(port));
    QVERIFY(StopSevice("Svc") != 0);
    // The listening child went with it.
    QTRY_VERIFY_WITH_TIMEOUT(!ServiceProcess::portAnswers(port), 5000);
}

// The helper ignores SIGTERM in this mode, so only a kill can end it.
void TestSteward::stopEscalatesToKill()
{
    const int port = freePort();
    QVERIFY(registerHelper("Svc", {"stubborn", QString::number(port)}));
    QVERIFY(SetServiceOption("Svc", "stop_timeout_ms", "300"));
    QVERIFY(StartSevice("Svc") != 0);
    const long pid = entry("Svc").pid;

    QElapsedTimer clock;
    clock.start();
    QVERIFY(StopSevice("Svc") != 0);
    // The service gets its full 300 ms to end by itself before it is killed.
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(!processExists(pid));
    QCOMPARE(CheckServiceStatus("Svc"), SERVICE_STATUS_STOPPED);
}

void TestSteward::aReusedProcessIdIsNeverSignalled()
{
    // A process that happens to have the recorded id, but started at another time.
    QProcess bystander;
    bystander.start(helperPath(), {"idle"});
    QVERIFY(bystander.waitForStarted());
    const long pid = bystander.processId();
    // Process id and start time together identify a process; the id alone may be given to another
    // one later.
    const unsigned long long started = ServiceProcess::startTicks(pid);
    QVERIFY(started != 0);
    // The id is right but the start time is one tick off, so the entry describes a process that is
    // gone and whose id now belongs to the bystander.
    writeRegistry(QString("[Svc]\nprogram=%1\narguments=1\nargument1=idle\npid=%2\nstarted=%3\n")
                      .arg(helperPath()).arg(pid).arg(started + 1).toUtf8());

    QCOMPARE(CheckServiceStatus("Svc"), SERVICE_STATUS_STOPPED);
    // The recorded process counts as ended, so there is nothing to stop and the call succeeds.
    QVERIFY(StopSevice("Svc") != 0);
    QThread::msleep(100);
    QCOMPARE(bystander.state(), QProcess::Running);
    // The registry does not know this process as its own, so the test has to end it itself.
    bystander.kill();
    bystander.waitForFinished();
}

void TestSteward::twoStartsAtOnceRunOneProcess()
{
    const int port = freePort();
    // The delay of 300 ms keeps the first start busy waiting while the second one comes in.
    QVERIFY(registerHelper("Svc", {"listen", QString::number(port), "300"}));
    int results[2] = {0, 0};
    // Each thread writes its own element, and both are read only after the joins, so no lock is
    // needed.
    std::thread a([&] { results[0] = StartSevice("Svc"); });
    std::thread b([&] { results[1] = StartSevice("Svc"); });
    a.join();
    b.join();
    QVERIFY(results[0] != 0);
    QVERIFY(results[1] != 0);
    QFile starts(m_state->filePath("starts.txt"));
    QVERIFY(starts.open(QIODevice::ReadOnly));
    // Every helper process adds one line, so a single line means that the two successful starts
    // share one process.
    QCOMPARE(starts.readAll().trimmed().split('\n').size(), 1);
    QCOMPARE(CheckServiceStatus("Svc"), SERVICE_STATUS_RUNNING);
}

void TestSteward::optionsAreChecked()
{
    // Options belong to an existing entry, and setting one does not create the service.
    QCOMPARE(SetServiceOption("Svc", "ready", "running"), 0); // not registered
    QVERIFY(registerHelper("Svc", {"idle"}));
    QVERIFY(SetServiceOption("Svc", "ready", "running"));
    QVERIFY(SetServiceOption("Svc", "ready", "listen 34176"));
    QCOMPARE(SetServiceOption("Svc", "ready", "listen 0"), 0);
    // Ports end at 65535, and 0 is not a port a service can be reached on.
    QCOMPARE(SetServiceOption("Svc", "ready", "listen 70000"), 0);
    QCOMPARE(SetServiceOption("Svc", "ready", "listen x"), 0);
    QCOMPARE(SetServiceOption("Svc", "ready", "greets"), 0);
    QVERIFY(SetServiceOption("Svc", "ready", "greets 8685"));
    QVERIFY(SetServiceOption("Svc", "ready", "listen 34176"));
    QCOMPARE(SetServiceOption("Svc", "start_timeout_ms", "-1"), 0);
    // The whole text must be a number; the leading 12 is not enough.
    QCOMPARE(SetServiceOption("Svc", "stop_timeout_ms", "12x"), 0);
    QCOMPARE(SetServiceOption("Svc", "colour", "blue"), 0);
    // The refused values after the last good one have changed nothing in the stored rule.
    QCOMPARE(entry("Svc").ready, std::string("listen 34176"));
    // Options survive a new registration of the same service.
    QVERIFY(registerHelper("Svc", {"idle", "again"}));
    QCOMPARE(entry("Svc").ready, std::string("listen 34176"));
    // The new registration has replaced the one old argument by two, while the ready rule stayed.
    QCOMPARE(entry("Svc").arguments.size(), size_t(2));
}

// Creates a QCoreApplication without a GUI, which helperPath needs to find the program's folder.
QTEST_GUILESS_MAIN(TestSteward)
#include "tst_steward.moc"
