// The service checks at start-up, against a scripted service manager and
// registration programs that only note their arguments and exit as told.
#include "fakesteward.h"
#include "modalanswerer.h"
#include "monitoringservice.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Queued behind the expected answers, it is left over when the right number of boxes appears.
const QString noBox = QStringLiteral("<no such button>");
// What a service's log held before this start, and what it says when a start fails.
const QString earlierLine = QStringLiteral("stopped after an earlier run");
// The tests hand this to FakeSteward and look for it again in the box, so it only has to differ
// from earlierLine; no port is opened.
const QString failureLine = QStringLiteral("cannot start: the port 34176 on 127.0.0.1 is taken (Address already in use)");

// A failed start shows the service's word on it under the message, not
// hidden in the details, and nothing the log held before the start.
bool showsStartFailureReason(const ModalAnswerer::Seen& box)
{
    // The informative text must match in full, so an older log line mixed into it fails. The
    // detail need only contain the line, as it may show more of the log.
    return box.informative == QStringLiteral("The service's last message: ") + failureLine
        && box.detail.contains(failureLine);
}

// Writes a registration program that records its arguments and exits with code.
bool writeProgram(const QString& path, const QString& argsFile, int code)
{
    // Opening a file does not create its folders, and Database/bin does not exist yet in the fresh
    // temporary folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The script writes one argument per line, and the quotes keep an argument with a space in one
    // piece. With code 3 its last line is "exit 3". The arguments file comes into being only when
    // the script runs, which is how the tests tell whether registration was tried.
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n").arg(argsFile).arg(code).toUtf8());
    f.close();
    // The file is closed by now, as Linux does not execute a file that is still open for writing.
    // A newly created file lacks the execute permission, so it is set here.
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool writeLog(const QString& path)
{
    QFile f(path);
    // write returns the number of bytes or -1, so a failed write gives false just as a failed open
    // does.
    return f.open(QIODevice::WriteOnly) && f.write(earlierLine.toUtf8() + '\n') > 0;
}

// Drops the empty piece behind the final line end: "-install\nVORORUZ\n" splits into three parts
// and comes back as two. A file that cannot be opened gives an empty list.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Each test scripts FakeSteward, runs one check of CMonitoringService on a temporary folder, and
// then compares the boxes shown, the service calls made and the arguments the registration program
// received.
class TestMonitoringService : public QObject
{
    Q_OBJECT
private slots:
    // FakeSteward is used through static functions, so what one row sets or records would reach
    // the next. QTest calls init before every row, not just once per test function.
    void init() { FakeSteward::reset(); }

    void database_data();
    void database();
    void recording_data();
    void recording();
    void startFailureWithoutAWordFromTheService();
};

void TestMonitoringService::database_data()
{
    // As the row names say, status 3 is running, 4 stopped, 1 missing and 0 an error; 7 stands for
    // an unexpected value, which is treated like running. A startResult of 0 is a failed start.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("programPresent");
    QTest::addColumn<int>("installExit");
    QTest::addColumn<int>("startResult");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("timerStopped");

    const QStringList checkOnly{"check VORORUZ"};
    const QStringList checkStart{"check VORORUZ", "start VORORUZ"};
    const QString startFailed = "Mysql service is stopped,Start Service Failed";

    QTest::newRow("running") << 3 << true << 0 << 1 << QStringList() << checkOnly << false << false;
    QTest::newRow("unexpected status") << 7 << true << 0 << 1 << QStringList() << checkOnly << false << false;
    QTest::newRow("stopped, starts without asking") << 4 << true << 0 << 1 << QStringList() << checkStart << false << false;
    QTest::newRow("stopped, start fails") << 4 << true << 0 << 0 << QStringList{startFailed} << checkStart << false << true;
    QTest::newRow("error") << 0 << true << 0 << 1 << QStringList{"Mysql service Error"} << checkOnly << false << true;
    // The status is checked once: after a successful registration the start follows without a
    // second check.
    QTest::newRow("missing, registered and started") << 1 << true << 0 << 1 << QStringList() << checkStart << true << false;
    QTest::newRow("missing, registered, start fails") << 1 << true << 0 << 0 << QStringList{startFailed} << checkStart << true << true;
    // The program runs and exits with 3, so installed is true, but no start is tried. It is the
    // one row with a message that leaves the timer running.
    QTest::newRow("missing, registration fails")
        << 1 << true << 3 << 1 << QStringList{"Registration Mysql Service Failed"} << checkOnly << true << false;
    QTest::newRow("missing, no program")
        << 1 << false << 0 << 1 << QStringList{"Mysql service does not exist!"} << checkOnly << false << true;
}

void TestMonitoringService::database()
{
    QFETCH(int, status);
    QFETCH(bool, programPresent);
    QFETCH(int, installExit);
    QFETCH(int, startResult);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, calls);
    QFETCH(bool, installed);
    QFETCH(bool, timerStopped);
    const QString startFailed = "Mysql service is stopped,Start Service Failed";

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString argsFile = dir.filePath("zkmysqld.args");
    if (programPresent)
        QVERIFY(writeProgram(dir.filePath("Database/bin/zkmysqld"), argsFile, installExit));
    FakeSteward::setStatus("VORORUZ", status);
    FakeSteward::setStartResult("VORORUZ", startResult);

    FakeSteward::setStateDir(dir.path());
    // The log must hold an older line before the check runs; otherwise the test could not tell
    // whether the box picks out the words of this start.
    QVERIFY(writeLog(dir.filePath("VORORUZ.log")));
    FakeSteward::setStartMessage("VORORUZ", failureLine);

    // The monitor gets the same folder in which writeProgram put Database/bin/zkmysqld, or left it
    // out for the "no program" row.
    CMonitoringService monitor(dir.path(), nullptr);
    auto* timer = monitor.findChild<QTimer*>();
    QVERIFY(timer);
    // The interval is one hour, so the timer does not fire during the row and is inactive at the
    // end only if MysqlStatus stopped it.
    timer->start(3600000);   // so that a stop can be seen

    ModalAnswerer answerer;
    // The answers are queued before the call, because a modal box holds MysqlStatus until somebody
    // answers it. There is one OK for each expected message.
    for (int i = 0; i < messages.size(); ++i)
        answerer.answer("OK");
    answerer.answer(noBox);   // catches one box too many
    monitor.MysqlStatus();

    QStringList seen;
    for (const auto& box : answerer.seen()) {
        QCOMPARE(box.title, QString("Orvel"));
        seen << box.text;
        // Failures: a warning with the reason behind it.
        QCOMPARE(box.icon, int(QMessageBox::Warning));
        QVERIFY2(!box.detail.isEmpty(), qPrintable(box.text));
        // In the row where registration fails the script exits with 3, and the details must pass
        // that code on.
        if (installExit != 0 && box.text.startsWith("Registration"))
            QVERIFY2(box.detail.contains("code 3"), qPrintable(box.detail));
        if (box.text == startFailed)
            QVERIFY2(showsStartFailureReason(box), qPrintable(box.informative + "\n" + box.detail));
    }
    QCOMPARE(seen, messages);
    QCOMPARE(FakeSteward::calls(), calls);
    // Tells whether registration was tried, not whether it worked: the file is there even when the
    // script exits with an error.
    QCOMPARE(QFile::exists(argsFile), installed);
    if (installed)
        QCOMPARE(readLines(argsFile), (QStringList{"-install", "VORORUZ"}));
    QCOMPARE(!timer->isActive(), timerStopped);
}

void TestMonitoringService::recording_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("programPresent");
    QTest::addColumn<int>("installExit");
    // The button pressed on the question whether to open the service; empty in the rows where no
    // question is expected.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("startResult");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("installed");

    const QString question = "Orvel Service is stopped,whether to open service?";
    const QStringList checkOnly{"check Orvel_Server"};
    const QStringList checkStart{"check Orvel_Server", "start Orvel_Server"};

    QTest::newRow("running") << 3 << true << 0 << "" << 1 << QStringList() << checkOnly << false;
    QTest::newRow("unexpected status") << 2 << true << 0 << "" << 1 << QStringList() << checkOnly << false;
    // Unlike the database service, a stopped recording service is started only after a Yes. With
    // No the check stays the only call.
    QTest::newRow("stopped, yes") << 4 << true << 0 << "Yes" << 1 << QStringList{question} << checkStart << false;
    QTest::newRow("stopped, no") << 4 << true << 0 << "No" << 1 << QStringList{question} << checkOnly << false;
    QTest::newRow("stopped, yes, start fails")
        << 4 << true << 0 << "Yes" << 0 << QStringList{question, "Start Orvel Service Failed"} << checkStart << false;
    QTest::newRow("error") << 0 << true << 0 << "" << 1 << QStringList{"Orvel Service Error"} << checkOnly << false;
    // A start would succeed here, yet none is expected: after registration the recording service
    // is left stopped, without a box or a question.
    QTest::newRow("missing, registered, not started") << 1 << true << 0 << "" << 1 << QStringList() << checkOnly << true;
    QTest::newRow("missing, registration fails")
        << 1 << true << 1 << "" << 1 << QStringList{"Registration Orvel Service Failed"} << checkOnly << true;
    QTest::newRow("missing, no program")
        << 1 << false << 0 << "" << 1 << QStringList{"Orvel Service does not exist!"} << checkOnly << false;
}

void TestMonitoringService::recording()
{
    QFETCH(int, status);
    QFETCH(bool, programPresent);
    QFETCH(int, installExit);
    QFETCH(QString, answer);
    QFETCH(int, startResult);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, calls);
    QFETCH(bool, installed);
    const QString question = "Orvel Service is stopped,whether to open service?";

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath("Orvel Watch");
    const QString argsFile = dir.filePath("watch.args");
    if (programPresent)
        QVERIFY(writeProgram(program, argsFile, installExit));
    FakeSteward::setStatus("Orvel_Server", status);
    FakeSteward::setStartResult("Orvel_Server", startResult);
    FakeSteward::setStateDir(dir.path());
    QVERIFY(writeLog(dir.filePath("Orvel_Server.log")));
    FakeSteward::setStartMessage("Orvel_Server", failureLine);

    CMonitoringService monitor(dir.path(), nullptr);
    ModalAnswerer answerer;
    if (!answer.isEmpty())
        answerer.answer(answer);
    // The question, if there is one, has already taken the first answer, so the OKs begin with the
    // second message. "stopped, yes, start fails" has two messages and queues Yes, OK and noBox.
    for (int i = answer.isEmpty() ? 0 : 1; i < messages.size(); ++i)
        answerer.answer("OK");
    answerer.answer(noBox);
    monitor.serverStatus();

    QStringList seen;
    for (const auto& box : answerer.seen()) {
        seen << box.text;
        // The question reports no failure, so it needs neither the warning icon nor details. Its
        // text is already in seen and still counts in the comparison of messages.
        if (box.text == question)
            continue;
        QCOMPARE(box.icon, int(QMessageBox::Warning));
        QVERIFY2(!box.detail.isEmpty(), qPrintable(box.text));
        if (box.text == "Start Orvel Service Failed")
            QVERIFY2(showsStartFailureReason(box), qPrintable(box.informative + "\n" + box.detail));
    }
    QCOMPARE(seen, messages);
    QCOMPARE(FakeSteward::calls(), calls);
    QCOMPARE(QFile::exists(argsFile), installed);
    // This program is given its own path as the only argument, not "-install" and a name. The path
    // contains a space, so if it were split there would be more than one line here.
    if (installed)
        QCOMPARE(readLines(argsFile), QStringList{program});
}

void TestMonitoringService::startFailureWithoutAWordFromTheService()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The same case as "stopped, start fails" in database_data, but no start message is set, so
    // the log keeps only its earlier line.
    FakeSteward::setStatus("VORORUZ", 4);
    FakeSteward::setStartResult("VORORUZ", 0);
    FakeSteward::setStateDir(dir.path());
    QVERIFY(writeLog(dir.filePath("VORORUZ.log")));

    CMonitoringService monitor(dir.path(), nullptr);
    ModalAnswerer answerer;
    answerer.answer("OK");
    answerer.answer(noBox);
    monitor.MysqlStatus();

    // Also guards the calls of first() below, which need a list that is not empty.
    QCOMPARE(answerer.seen().size(), 1);
    // The log's earlier lines are no reason for this start's failure.
    QCOMPARE(answerer.seen().first().informative, QString("The service wrote no message while starting."));
    // The older lines are still offered in the details, where they do not pass for the reason.
    QVERIFY(answerer.seen().first().detail.contains(earlierLine));
}

QTEST_MAIN(TestMonitoringService)
#include "tst_monitoringservice.moc"
