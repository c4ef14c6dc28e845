/*
 * Runs the client as a child process from a copy in a temporary folder and judges it by what it
 * leaves there: trace.txt, Lookout.log, dump files and the exit code. Each test hands start() a
 * plan that steers the run, then reads the calls back with traces(), grouped by process. A plan
 * holds entries parted by semicolons, each headed by the argument of the process it is for, or by
 * "-" for the one started without arguments. Restarted copies are detached, so tests poll the
 * trace for their last line before they judge them.
 */
#include "programguard.h"
#include "timestamp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The client is started as a process in a folder of its own, its outside
// calls traced (see lookouttrace.cpp); restarted copies trace into the
// same file under their own process ids.
class TestLookoutStart : public QObject
{
    Q_OBJECT

private slots:
    void timeStamp();
    void startUpInOrder();
    void glIntegrationOffUnlessGiven_data();
    void glIntegrationOffUnlessGiven();
    void loginGetsTheFirstArgument_data();
    void loginGetsTheFirstArgument();
    void noStartWithoutLogicOrLogin_data();
    void noStartWithoutLogicOrLogin();
    void otherExitCodesAreReturned();
    void exitCode773StartsAUserRestart();
    void crashWritesADumpAndStartsOneCopy();
    void crashRightAfterACrashRestartStartsNoCopy();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    // The defaults are what start() returns when the program could not be copied or did not
    // finish, so a test that expects code 0 or a crash fails on them.
    struct Run {
        int exitCode = -1;
        bool crashed = false;
    };
    // Runs the client in folder with the plan and arguments.
    Run start(const QTemporaryDir& folder, const QString& plan, const QStringList& args = {},
              const QString& glIntegration = QString());
    // Trace lines by process, in order of first appearance.
    QList<QPair<QString, QStringList>> traces(const QTemporaryDir& folder) const;
    QStringList dumps(const QTemporaryDir& folder) const;
    static QStringList expectedStart(const QString& folder, const QString& argument);
};

// A line holds a process id, a space and the call. Only the first space parts them, so "412
// run(front desk)" gives "412" and "run(front desk)". Without a trace file the list is empty;
// callers that use value(0) then get an empty list of calls.
QList<QPair<QString, QStringList>> TestLookoutStart::traces(const QTemporaryDir& folder) const
{
    QList<QPair<QString, QStringList>> byProcess;
    QFile file(folder.filePath("trace.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return byProcess;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QString pid = line.section(' ', 0, 0);
        const QString call = line.section(' ', 1);
        // A linear search keeps the order in which processes appeared, which a map sorted by id
        // would lose. Tests rely on it: entry 0 is the process they started, entry 1 the restarted
        // copy.
        auto it = std::find_if(byProcess.begin(), byProcess.end(), [&](const auto& p) { return p.first == pid; });
        if (it == byProcess.end())
            byProcess.append({pid, {call}});
        else
            it->second.append(call);
    }
    return byProcess;
}

QStringList TestLookoutStart::dumps(const QTemporaryDir& folder) const
{
    // Gives bare file names, without the folder, as the crash test compares them with names it
    // builds itself.
    return QDir(folder.path()).entryList({"*.dmp"}, QDir::Files);
}

TestLookoutStart::Run TestLookoutStart::start(const QTemporaryDir& folder, const QString& plan,
                                              const QStringList& args, const QString& glIntegration)
{
    Run run;
    const QString program = folder.filePath("Orvel Lookout");
    // The log and the dumps are looked for beside the program, so it runs from a copy in the
    // test's own folder. If LOOKOUT_TRACED_PROGRAM is not set, the copy fails and the default Run
    // goes back.
    if (!QFile::exists(program) && !QFile::copy(qEnvironmentVariable("LOOKOUT_TRACED_PROGRAM"), program))
        return run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LOOKOUT_TRACE_FILE", folder.filePath("trace.txt"));
    env.insert("LOOKOUT_TRACE_PLAN", plan);
    // A value inherited from the session running the tests would otherwise show up in the trace
    // and break the expected "none".
    env.remove("QT_XCB_GL_INTEGRATION");
    if (!glIntegration.isEmpty())
        env.insert("QT_XCB_GL_INTEGRATION", glIntegration);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, args);
    // False after a minute, or at once if the program cannot start. Leaving the function then
    // destroys the QProcess, which kills a child that is still running.
    if (!process.waitForFinished(60000))
        return run;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    // The code means something only after a normal exit; the crash tests look at crashed instead.
    run.exitCode = process.exitCode();
    return run;
}

// The calls from the making of the application object to the successful start of the logic.
// Callers put the "run(...)" line in front and add the login and what follows. The argument
// changes a single line: "crash_restart" makes the restart wait for "later", while an empty
// argument or "user_restart" gives "0".
QStringList TestLookoutStart::expectedStart(const QString& folder, const QString& argument)
{
    QStringList calls{
        "QApplication(GL integration: none)",
        "CrashDump::install(Orvel Client 6.1.42.4_)",
        QString("CrashDump::setRestart(crash_restart, %1)").arg(argument == "crash_restart" ? "later" : "0"),
        "Hw_Set_Log_File(" + folder + "/Lookout.log, 10485760, 20, )",
        "Hw_Set_Log_Level(300)",
        "Hw_Write_Log(600, main, Start Lookout IP:  Port: 0)",
        "setOrganizationName(Zelkor)",
        "setOrganizationDomain(zelkor.example)",
        "setApplicationName(Lookout)",
        "ZkInitClientSDK()",
        "ZkSdkRegisterNetAccessPlugin(13, 902, Partnergate.dll)",
        "ZkSdkRegisterNetAccessPlugin(14, 201, Probegate.dll)",
        "ZkSdkRegisterCodecOutputPlugin(0, 0, Paintgate.dll)",
        "ZkSdkRegisterCodecOutputPlugin(0, 1, Paintgate.dll)",
        "ZkSdkRegisterNetAccessPlugin(13, 201, Relaygate.dll)",
        "ZkSdkRegisterNetAccessPlugin(13, 101, Relaygate.dll)",
        "ZkSdkRegisterNetAccessPlugin(13, 102, Streamgate.dll)",
        "ZkSdkRegisterNetAccessPlugin(13, 106, Streamgate.dll)",
        "ZkSdkRegisterNetAccessPlugin(13, 108, Tunnelgate.dll)",
        "ZkSdkRegisterNetAccessPlugin(13, 110, Tunnelgate.dll)",
        "ZkSdkRegisterNetAccessPlugin(13, 208, Relaygate.dll)",
        "LkLogic::init(app) -> 1",
    };
    return calls;
}

void TestLookoutStart::timeStamp()
{
    // Zero gives fourteen zeros, not the date 1970-01-01.
    QCOMPARE(Lookout::timeStampText(0), QByteArray("00000000000000"));
    const QByteArray oldTz = qgetenv("TZ");
    // The text is in local time, so the zone is fixed to make the digits the same on every
    // machine. The C library takes up a changed TZ reliably only after tzset().
    qputenv("TZ", "UTC0");
    tzset();
    QCOMPARE(Lookout::timeStampText(1492419968), QByteArray("20170417090608"));
    // One second before noon on a leap day: checks 29 February as well as two-digit minutes and
    // seconds.
    QCOMPARE(Lookout::timeStampText(951825599), QByteArray("20000229115959"));
    // Central European time, with summer time from the last Sunday in March to the last in
    // October. The same 17 April instant is then two hours ahead of UTC, so 09:06:08 becomes
    // 11:06:08.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    QCOMPARE(Lookout::timeStampText(1492419968), QByteArray("20170417110608"));
    // A null value means TZ was not set at all, which differs from set but empty. Each state is
    // put back as it was, so later tests and the clients they start see the original zone.
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

void TestLookoutStart::startUpInOrder()
{
    QTemporaryDir folder;
    const Run run = start(folder, "-:exit=0");
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 0);
    const auto byProcess = traces(folder);
    QCOMPARE(byProcess.size(), 1);
    // The lists are compared whole, so a call that is added, dropped or moved in the start-up
    // fails here until expectedStart() is changed too.
    QStringList expected = QStringList{"run()"} + expectedStart(folder.path(), QString());
    expected << "MainWindow::login() -> 1 hidden"
             << "QApplication::exec() shown exit 0"
             << "~MainWindow()"
             << "ZkClientSDKCleanup()";
    QCOMPARE(byProcess.first().second, expected);

    // The log beside the program holds the start line; lines of level 300
    // and up are written.
    QFile log(folder.filePath("Lookout.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Start Lookout IP:  Port: 0"));
    // A normal end leaves no dump behind.
    QVERIFY(dumps(folder).isEmpty());
}

// The client draws no OpenGL: Qt on X is told before the application object
// is made not to load its GL integration, unless told otherwise from outside.
void TestLookoutStart::glIntegrationOffUnlessGiven_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("traced");
    QTest::newRow("nothing given") << QString() << "QApplication(GL integration: none)";
    QTest::newRow("GLX given") << "xcb_glx" << "QApplication(GL integration: xcb_glx)";
}

void TestLookoutStart::glIntegrationOffUnlessGiven()
{
    QFETCH(QString, given);
    QFETCH(QString, traced);
    QTemporaryDir folder;
    const Run run = start(folder, "-:exit=0", {}, given);
    QCOMPARE(run.exitCode, 0);
    const auto byProcess = traces(folder);
    QCOMPARE(byProcess.size(), 1);
    // Entry 0 is the "run(...)" line, so the application object is entry 1. The size is checked
    // first because at() must not be called beyond the end.
    QVERIFY(byProcess.first().second.size() > 1);
    QCOMPARE(byProcess.first().second.at(1), traced);
}

void TestLookoutStart::loginGetsTheFirstArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("login");

    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one") << QStringList{"alice"} << "alice";
    QTest::newRow("several") << QStringList{"alice", "bob", "carol"} << "alice";
    // One argument holding a space must reach the login whole, not cut at the space.
    QTest::newRow("with a space") << QStringList{"front desk"} << "front desk";
}

void TestLookoutStart::loginGetsTheFirstArgument()
{
    QFETCH(QStringList, args);
    QFETCH(QString, login);
    QTemporaryDir folder;
    const Run run = start(folder, "", args);
    QCOMPARE(run.exitCode, 0);
    const QStringList calls = traces(folder).value(0).second;
    // The trace shows all the arguments while the login gets just the first: "alice", "bob",
    // "carol" gives run(alice, bob, carol) but login(alice).
    QCOMPARE(calls.first(), "run(" + args.join(", ") + ")");
    QVERIFY2(calls.contains("MainWindow::login(" + login + ") -> 1 hidden"), qPrintable(calls.join('\n')));
}

void TestLookoutStart::noStartWithoutLogicOrLogin_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<QString>("logLine");

    // When the logic fails, no window appears in the trace, yet the SDK is still cleaned up. The
    // failed logins below add the window, which must be gone before that clean-up.
    QTest::newRow("init false") << "-:init=0"
                                << QStringList{"LkLogic::init(app) -> 0",
                                               "Hw_Write_Log(600, main, The client logic did not start; Lookout ends.)",
                                               "ZkClientSDKCleanup()"}
                                << "The client logic did not start";
    QTest::newRow("login 0") << "-:login=0"
                             << QStringList{"LkLogic::init(app) -> 1", "MainWindow::login() -> 0 hidden",
                                            "Hw_Write_Log(600, main, No user logged in (login result 0); Lookout ends.)",
                                            "~MainWindow()", "ZkClientSDKCleanup()"}
                             << "No user logged in (login result 0)";
    // A result that is neither 0 nor 1 ends the client too, so success cannot be tested as "not
    // zero".
    QTest::newRow("login 2") << "-:login=2"
                             << QStringList{"LkLogic::init(app) -> 1", "MainWindow::login() -> 2 hidden",
                                            "Hw_Write_Log(600, main, No user logged in (login result 2); Lookout ends.)",
                                            "~MainWindow()", "ZkClientSDKCleanup()"}
                             << "No user logged in (login result 2)";
}

void TestLookoutStart::noStartWithoutLogicOrLogin()
{
    QFETCH(QString, plan);
    QFETCH(QStringList, tail);
    QFETCH(QString, logLine);
    QTemporaryDir folder;
    const Run run = start(folder, plan);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 0);
    const QStringList calls = traces(folder).value(0).second;
    // indexOf() wants the expression to match the whole entry, hence the trailing ".*". It gives
    // -1 when nothing matches, and the check for more than 0 also makes sure that something was
    // traced before.
    const int initAt = calls.indexOf(QRegularExpression("^LkLogic::init.*"));
    QVERIFY(initAt > 0);
    // Taking everything from the logic's start to the end proves that no event loop ran and
    // nothing else followed.
    QCOMPARE(calls.mid(initAt), tail);
    QFile log(folder.filePath("Lookout.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(logLine.toUtf8()));
}

void TestLookoutStart::otherExitCodesAreReturned()
{
    // A process's exit status holds 8 bits here: codes beyond 255 wrap.
    for (const int code : {1, 5, 255}) {
        QTemporaryDir folder;
        const Run run = start(folder, QString("-:exit=%1").arg(code));
        QCOMPARE(run.exitCode, code);
        // The last three lines fix the order of the end: event loop, window, SDK.
        const QStringList calls = traces(folder).value(0).second;
        QCOMPARE(calls.mid(calls.size() - 3),
                 (QStringList{QString("QApplication::exec() shown exit %1").arg(code), "~MainWindow()",
                              "ZkClientSDKCleanup()"}));
        // An ordinary exit code starts no second process.
        QCOMPARE(traces(folder).size(), 1);
    }
}

void TestLookoutStart::exitCode773StartsAUserRestart()
{
    QTemporaryDir folder;
    // Code 773 asks for a restart; the second entry of the plan makes the copy, started with
    // "user_restart", end normally.
    const Run run = start(folder, "-:exit=773;user_restart:exit=0");
    QCOMPARE(run.exitCode, 0);
    const QString program = folder.filePath("Orvel Lookout");
    // The copy may already be writing to the same file; grouping by process keeps its lines out of
    // this list. The copy is started while the window still exists, before the SDK clean-up.
    QStringList first = traces(folder).value(0).second;
    QCOMPARE(first.mid(first.size() - 4),
             (QStringList{"QApplication::exec() shown exit 773",
                          "QProcess::startDetached(" + program + ", user_restart)", "~MainWindow()",
                          "ZkClientSDKCleanup()"}));

    // The detached copy runs the whole start-up with "user_restart".
    QTRY_VERIFY_WITH_TIMEOUT(traces(folder).size() == 2
                                 && traces(folder).at(1).second.last() == "ZkClientSDKCleanup()", 30000);
    QStringList expected = QStringList{"run(user_restart)"} + expectedStart(folder.path(), "user_restart");
    expected << "MainWindow::login(user_restart) -> 1 hidden" << "QApplication::exec() shown exit 0"
             << "~MainWindow()" << "ZkClientSDKCleanup()";
    QCOMPARE(traces(folder).at(1).second, expected);
}

void TestLookoutStart::crashWritesADumpAndStartsOneCopy()
{
    QTemporaryDir folder;
    // The dump's name carries the second of the crash, which the test cannot know exactly. It
    // takes the time on both sides of the run and accepts a name for any second between, both ends
    // included: a run from second 100 to 102 allows three names.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const Run run = start(folder, "-:crash;crash_restart:exit=0");
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY(run.crashed);

    const QStringList found = dumps(folder);
    QCOMPARE(found.size(), 1);
    QStringList possible;
    for (qint64 t = before; t <= after; ++t)
        possible << QString(Lookout::kDumpPrefix) + Lookout::timeStampText(t) + ".dmp";
    QVERIFY2(possible.contains(found.first()), qPrintable(found.first()));

    // A detached copy cannot be waited for through QProcess, so the trace is read again until the
    // clean-up line appears. The size comes first in the condition because at(1) needs two
    // entries.
    QTRY_VERIFY_WITH_TIMEOUT(traces(folder).size() == 2
                                 && traces(folder).at(1).second.last() == "ZkClientSDKCleanup()", 30000);
    const QStringList copy = traces(folder).at(1).second;
    QCOMPARE(copy.first(), QString("run(crash_restart)"));
    // The copy registers its own restart as "later", not "0", which is what keeps a client that
    // crashes at once from restarting without end.
    QVERIFY(copy.contains("CrashDump::setRestart(crash_restart, later)"));
    QVERIFY(copy.contains("MainWindow::login(crash_restart) -> 1 hidden"));
    // Still the first dump alone: the copy ended normally.
    QCOMPARE(dumps(folder).size(), 1);
}

void TestLookoutStart::crashRightAfterACrashRestartStartsNoCopy()
{
    QTemporaryDir folder;
    const Run run = start(folder, "-:crash;crash_restart:crash");
    QVERIFY(run.crashed);
    // The restarted copy crashes too, writes its dump and starts nothing.
    QTRY_VERIFY_WITH_TIMEOUT(traces(folder).size() == 2
                                 && traces(folder).at(1).second.last().endsWith("crash"), 30000);
    const QString secondPid = traces(folder).at(1).first;
    // Gone, or a zombie where nothing reaps orphans.
    auto ended = [&secondPid] {
        // The second field of the stat line is the program's name in brackets, here with a space
        // in it, so the state is taken after the last ")". From "4711 (Orvel Lookout) Z 1" that
        // leaves "Z 1", a zombie. A file that cannot be opened counts as a process that is gone.
        QFile stat("/proc/" + secondPid + "/stat");
        return !stat.open(QIODevice::ReadOnly) || QString::fromLatin1(stat.readAll()).section(')', -1).trimmed().startsWith('Z');
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), 30000);
    // A third copy would trace within this.
    QTest::qWait(2000);
    QCOMPARE(traces(folder).size(), 2);
    // Two dumps, or one when both crashes fell in the same second.
    QVERIFY(dumps(folder).size() >= 1 && dumps(folder).size() <= 2);
}

// No GUI application is needed here, as the windows belong to the child processes.
QTEST_GUILESS_MAIN(TestLookoutStart)
#include "tst_lookoutstart.moc"
