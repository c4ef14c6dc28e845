// The set-up scripts as a fresh machine runs them: the private database
// server made where the machine's name resolves nowhere, and its failures
// said plainly; the database service's port kept out of the system's range
// for outgoing connections without touching what else is reserved.
#include "portcheck.h"
#include "programaccount.h"
#include "programguard.h"
#include "testfiles.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Linux never picks a port listed here by itself for an outgoing connection, while a program that
// asks for the port by number still gets it.
const QString kernelList = QStringLiteral("/proc/sys/net/ipv4/ip_local_reserved_ports");

// Paths hang on ORVEL_SOURCE_DIR, so the variable must be set: without it "scripts/db.sh" becomes
// "/scripts/db.sh".
QString script(const QString& name)
{
    return qEnvironmentVariable("ORVEL_SOURCE_DIR") + QLatin1Char('/') + name;
}

// The code stays -1 unless the program ended normally, so a crash or a time-out can't pass for an
// exit status of 0, 1 or 77.
struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// The input is the name of a file to connect to standard input, not the text itself; an empty name
// leaves standard input as it is.
Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
        const QString& input = QString())
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!input.isEmpty())
        p.setStandardInputFile(input);
    p.start(program, arguments);
    Run r;
    // Waits up to three minutes. On a time-out, what was printed so far is still collected, and
    // the process is killed when p goes out of scope.
    if (p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit)
        r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Listening without a port number lets the system choose one. The probe closes on return, so the
// database can then bind that port; 0 means that listening failed.
int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// Whether "a,b-c,..." holds port, as the database service reads the list.
bool inPortList(int port, const QString& list)
{
    // The kernel's file and the test's own both end in a newline, which is trimmed before the list
    // is parsed.
    return PortCheck::inPortList(port, list.trimmed().toStdString());
}

} // namespace

class TestScripts : public QObject
{
    Q_OBJECT
private slots:
    void databaseWhereTheMachineNameResolvesNowhere();
    void databaseSaysWhyItsDataCannotBeMade();
    void reservePort_data();
    void reservePort();
    void reservePortWithoutTheRight();
    void reservePortInTheKernel();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;
};

// The first argument to nameless.sh is a scratch folder and the rest is the command it runs. The
// query then goes through the chosen port from outside that script, which shows that the server
// outlives the start command and answers.
void TestScripts::databaseWhereTheMachineNameResolvesNowhere()
{
    QTemporaryDir dir;
    QTemporaryDir scratch;
    QVERIFY(dir.isValid() && scratch.isValid());
    const int port = freePort();
    const Run started = run(script("tests/support/nameless.sh"),
                            {scratch.path(), script("scripts/db.sh"), "start", dir.path(), QString::number(port)},
                            QProcessEnvironment::systemEnvironment());
    // This comes before the check for 0, so that a machine without the needed namespaces skips the
    // test instead of failing it.
    if (started.code == 77)
        QSKIP("no user and mount namespaces here to take the machine's name away");
    QVERIFY2(started.code == 0, (started.out + started.err).constData());
    QString error;
    QVERIFY2(ProgramAccount::value(port, "SELECT 1", &error).toInt() == 1, qPrintable(error));
    // Stopping needs only the folder given to start, not the port.
    QCOMPARE(run(script("scripts/db.sh"), {"stop", dir.path()}, QProcessEnvironment::systemEnvironment()).code, 0);
}

void TestScripts::databaseSaysWhyItsDataCannotBeMade()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A plain file named "data" blocks the folder of that name, so the start has to fail at that
    // step whatever rights the user has.
    QVERIFY(writeFile(dir.filePath("data"), "a file where the folder belongs"));
    const Run started = run(script("scripts/db.sh"), {"start", dir.path(), QString::number(freePort())},
                            QProcessEnvironment::systemEnvironment());
    QCOMPARE(started.code, 1);
    // The message must open the error output: anything printed before it fails the test. The
    // tool's own reason may follow anywhere after it.
    QVERIFY2(started.err.startsWith(QStringLiteral("creating the database files in %1/data failed; the output of ")
                                        .arg(dir.path())
                                        .toUtf8()),
             started.err.constData());
    QVERIFY2(started.err.contains("Can't create database directory"), started.err.constData());
}

// Each row gives the list before, the script's arguments and the list expected after. With no
// argument the port is 34176.
void TestScripts::reservePort_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("after");
    QTest::newRow("none reserved") << "" << QStringList() << "34176";
    QTest::newRow("others kept") << "1000-1002,5000" << QStringList() << "1000-1002,5000,34176";
    // No range covers 34176 here, so it is added, and at the end rather than in numeric order.
    QTest::newRow("neighbours are no match") << "34175,34177" << QStringList() << "34175,34177,34176";
    QTest::newRow("already reserved") << "34176" << QStringList() << "34176";
    // 34176 lies between 34000 and 35000, so the list must come back unchanged, with no second
    // entry for the port.
    QTest::newRow("inside a reserved range") << "8000,34000-35000" << QStringList() << "8000,34000-35000";
    QTest::newRow("at the end of a range") << "34170-34176" << QStringList() << "34170-34176";
    QTest::newRow("another port") << "34176" << QStringList{"40000"} << "34176,40000";
}

void TestScripts::reservePort()
{
    QFETCH(QString, before);
    QFETCH(QStringList, arguments);
    QFETCH(QString, after);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString list = dir.filePath("reserved");
    QVERIFY(writeFile(list, before.toUtf8() + '\n'));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the script at a temporary file in place of the kernel's list, so these rows need no
    // root and leave the machine alone.
    env.insert("ORVEL_RESERVED_PORTS_FILE", list);

    const Run r = run(script("scripts/reserveport.sh"), arguments, env);
    QCOMPARE(r.code, 0);
    QCOMPARE(QString::fromUtf8(readFile(list)).trimmed(), after);
    // The script reports a reservation just when it changed the list; for "34170-34176" it must
    // not.
    QCOMPARE(r.out.contains("reserved the port"), after != before);
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    // The list as written keeps the port out of the range for outgoing
    // connections as the database service reads it.
    const QString range = dir.filePath("range");
    // Both ports used by the rows, 34176 and 40000, lie between 32768 and 60999, so only the
    // reserved list can keep them out of this range.
    QVERIFY(writeFile(range, "32768\t60999\n"));
    const int port = arguments.isEmpty() ? 34176 : arguments.first().toInt();
    const std::string exposure = PortCheck::exposure(port, range.toStdString(), list.toStdString());
    QVERIFY2(exposure.empty(), exposure.c_str());
}

void TestScripts::reservePortWithoutTheRight()
{
    // The machine's own list, as a user who is not root: it stays as it is,
    // and the script says so and goes on.
    const QString before = QString::fromUtf8(readFile(kernelList));
    // The port must not be reserved yet, or the script would have nothing to change and no reason
    // to complain. With 40001-40003 reserved, the loop settles on 40004.
    int port = 40001;
    while (inPortList(port, before))
        ++port;
    // With -s, bash reads the script from standard input and takes the port as its first argument.
    // This process opens the file, so the user switched to below needs no access to the source
    // folder.
    QStringList arguments{"-s", "--", QString::number(port)};
    QString program = "bash";
    // Root could write the list, so the script is run under another user and group with no
    // supplementary groups. The setpriv options have to come before the bash command they apply
    // to.
    if (::geteuid() == 0) {
        arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "bash"} + arguments;
        program = "setpriv";
    }
    const Run r = run(program, arguments, QProcessEnvironment::systemEnvironment(), script("scripts/reserveport.sh"));
    // Lacking the right is a warning, not a failure: the exit status stays 0.
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains(QStringLiteral("the port %1 of the database service is not reserved: only root may change %2")
                                .arg(port)
                                .arg(kernelList)
                                .toUtf8()),
             r.err.constData());
    QCOMPARE(QString::fromUtf8(readFile(kernelList)), before);
}

// Works on the machine's real list and leaves 34176 reserved there afterwards.
void TestScripts::reservePortInTheKernel()
{
    if (::geteuid() != 0)
        QSKIP("only root may reserve ports");
    const QString before = QString::fromUtf8(readFile(kernelList));
    const Run r = run(script("scripts/reserveport.sh"), {}, QProcessEnvironment::systemEnvironment());
    QVERIFY2(r.code == 0 && r.err.isEmpty(), r.err.constData());
    const QString after = QString::fromUtf8(readFile(kernelList));
    QVERIFY2(inPortList(34176, after), qPrintable(after));
    // Whatever was reserved stays reserved.
    for (const QString& item : before.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Ports are compared, not text, because the kernel rewrites the list sorted and merged:
        // 34175,34177 plus 34176 reads back as 34175-34177. An item such as 1000-1002 is checked
        // at both ends; a single 5000 is its own first and last.
        const QStringList ends = item.split(QLatin1Char('-'));
        for (int port : {ends.first().toInt(), ends.last().toInt()})
            QVERIFY2(inPortList(port, after), qPrintable(before + " -> " + after));
    }
}

QTEST_GUILESS_MAIN(TestScripts)
#include "tst_scripts.moc"
