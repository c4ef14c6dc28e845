// Nothing a test started outlives it, however it ends: a test in miniature
// (leftovers_victim) starts a child, a detached service and a folder, and
// is then killed at its time-out by a CTest of its own, wired as every test
// here is (cleanup.cmake), or returns early.
#include "leftovers.h"
#include "programguard.h"
#include "serviceprocess.h"
#include "testfiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class TestLeftovers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aTimedOutTestLeavesNothingRunning();
    void aTestThatReturnsEndsWhatItStarted();
    void aTagThatOnlyBeginsAlikeIsLeftAlone();
    void aProcessStartedDuringTheCleanUpIsEnded();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    struct Notes {
        QList<QPair<long, unsigned long long>> processes;   // the test, its child, its service
        QString folder;
    };
    static Notes readNotes(const QString& path);
    // Runs a program to its end; its output and exit code.
    static int run(const QString& program, const QStringList& arguments, QByteArray* output,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    QString victimTag() const;
    // Starts the victim's sleeping program with tag in its environment.
    static bool startTagged(QProcess* p, const QString& tag);
    static bool hasEnded(const std::vector<Leftovers::Ended>& ended, qint64 pid);

    QTemporaryDir* m_work = nullptr;
};

void TestLeftovers::init()
{
    m_work = new QTemporaryDir;
    QVERIFY(m_work->isValid());
}

void TestLeftovers::cleanup()
{
    // Whatever escaped a failed check goes here at the latest.
    Leftovers::endTagged(victimTag().toStdString());
    delete m_work;
    m_work = nullptr;
}

QString TestLeftovers::victimTag() const
{
    return QString::fromStdString(m_guard.tag()) + QStringLiteral("/victim");
}

TestLeftovers::Notes TestLeftovers::readNotes(const QString& path)
{
    Notes notes;
    const QList<QByteArray> lines = readFile(path).split('\n');
    for (int i = 0; i < 3 && i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).split(' ');
        if (fields.size() == 2)
            notes.processes.append({fields.at(0).toLong(), fields.at(1).toULongLong()});
    }
    notes.folder = QString::fromLocal8Bit(lines.value(3));
    return notes;
}

int TestLeftovers::run(const QString& program, const QStringList& arguments, QByteArray* output,
                       const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    const bool finished = p.waitForFinished(120000);
    *output = p.readAll();
    return finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void TestLeftovers::aTimedOutTestLeavesNothingRunning()
{
    const QDir work(m_work->path());
    const QString notesPath = work.filePath("notes");
    const QString scratch = work.filePath("scratch");
    const QString state = work.filePath("state");
    QVERIFY(work.mkpath("project"));
    QVERIFY(writeFile(work.filePath("project/CMakeLists.txt"),
                      QStringLiteral("cmake_minimum_required(VERSION 3.16)\n"
                                     "project(victim NONE)\n"
                                     "enable_testing()\n"
                                     "include(\"%1/tests/cleanup.cmake\")\n"
                                     "add_test(NAME victim COMMAND \"%2\" hang \"%3\")\n"
                                     "set_tests_properties(victim PROPERTIES TIMEOUT 4 ENVIRONMENT \"ORVEL_STATE_DIR=%4\")\n"
                                     "orvel_clean_around_test(victim \"%5\" \"%6\" \"%7\" \"%4\")\n")
                          .arg(QStringLiteral(ORVEL_SOURCE_DIR), QStringLiteral(LEFTOVERS_VICTIM), notesPath, state,
                               QStringLiteral(LEFTOVERS_TOOL), victimTag(), scratch)
                          .toUtf8()));

    QByteArray output;
    QCOMPARE(run(QStringLiteral(CMAKE_COMMAND), {"-S", work.filePath("project"), "-B", work.filePath("build")}, &output),
             0);
    QProcess ctest;
    ctest.setWorkingDirectory(work.filePath("build"));
    ctest.setProcessChannelMode(QProcess::MergedChannels);
    ctest.start(QStringLiteral(CTEST_COMMAND), {"-V"});
    QVERIFY(ctest.waitForFinished(120000));
    output = ctest.readAll();
    QVERIFY2(output.contains("victim ") && output.contains("Timeout"), output.constData());

    const Notes notes = readNotes(notesPath);
    QVERIFY2(notes.processes.size() == 3 && !notes.folder.isEmpty(), output.constData());
    // The test and its child went with the time-out's kill; the service,
    // detached, escaped that and was ended by the clean-up after it.
    for (const auto& p : notes.processes) {
        QVERIFY(p.second != 0);
        QVERIFY2(ServiceProcess::startTicks(p.first) != p.second, qPrintable(QString::number(p.first)));
    }
    QVERIFY2(output.contains("ended what the test left running"), output.constData());
    QVERIFY(!QFileInfo::exists(notes.folder));
    QVERIFY(!QFileInfo::exists(scratch));
    QVERIFY(!QFileInfo::exists(state));
}

void TestLeftovers::aTestThatReturnsEndsWhatItStarted()
{
    const QDir work(m_work->path());
    QVERIFY(work.mkpath("scratch"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Leftovers::tagVariable), victimTag());
    env.insert("ORVEL_STATE_DIR", work.filePath("state"));
    env.insert("TMPDIR", work.filePath("scratch"));
    QByteArray output;
    QCOMPARE(run(QStringLiteral(LEFTOVERS_VICTIM), {"return", work.filePath("notes")}, &output, env), 0);

    const Notes notes = readNotes(work.filePath("notes"));
    QCOMPARE(notes.processes.size(), 3);
    for (const auto& p : notes.processes)
        QVERIFY2(ServiceProcess::startTicks(p.first) != p.second, qPrintable(QString::number(p.first)));
    QVERIFY(!QFileInfo::exists(notes.folder));
}

bool TestLeftovers::startTagged(QProcess* p, const QString& tag)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Leftovers::tagVariable), tag);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(LEFTOVERS_VICTIM), {QStringLiteral("sleep")});
    return p->waitForStarted();
}

bool TestLeftovers::hasEnded(const std::vector<Leftovers::Ended>& ended, qint64 pid)
{
    return std::any_of(ended.cbegin(), ended.cend(), [pid](const Leftovers::Ended& e) { return e.pid == pid; });
}

// Tests run side by side, and one's tag may begin with another's
// (tst_timeline beside tst_timelinescale): the clean-up of one ends none of
// the other's.
void TestLeftovers::aTagThatOnlyBeginsAlikeIsLeftAlone()
{
    QProcess mine;
    QProcess longer;
    QVERIFY(startTagged(&mine, victimTag()));
    QVERIFY(startTagged(&longer, victimTag() + QStringLiteral("scale")));
    const auto endLonger = qScopeGuard([this] { Leftovers::endTagged(victimTag().toStdString() + "scale"); });

    bool stillRunning = true;
    const std::vector<Leftovers::Ended> ended = Leftovers::endTagged(victimTag().toStdString(), &stillRunning);
    QVERIFY2(!hasEnded(ended, longer.processId()),
             "the clean-up ended a process whose tag only begins with the test's tag");
    QVERIFY2(!longer.waitForFinished(200), "the process of the longer tag is gone");
    QVERIFY2(hasEnded(ended, mine.processId()), "the process of the test's own tag was not ended");
    QVERIFY(mine.waitForFinished(10000));
    QVERIFY(!stillRunning);
}

// A test's process may start another while the clean-up is ending it: here
// one starts before the second pass and one before the third, each after a
// pass that ended something. The clean-up ends them all and finds none left.
void TestLeftovers::aProcessStartedDuringTheCleanUpIsEnded()
{
    QProcess first;
    QProcess late[2];
    QVERIFY(startTagged(&first, victimTag()));
    bool started[2] = {false, false};
    bool stillRunning = true;
    const std::vector<Leftovers::Ended> ended =
        Leftovers::endTagged(victimTag().toStdString(), &stillRunning, [&](int pass) {
            if (pass == 1 || pass == 2)
                started[pass - 1] = startTagged(&late[pass - 1], victimTag());
        });

    QVERIFY2(started[0] && started[1], "the clean-up ended after its first pass that ended something");
    QVERIFY2(hasEnded(ended, first.processId()), "the process there from the start was not ended");
    QVERIFY2(hasEnded(ended, late[0].processId()), "the process started before the second pass was not ended");
    QVERIFY2(hasEnded(ended, late[1].processId()), "the process started before the third pass was not ended");
    for (QProcess* p : {&first, &late[0], &late[1]})
        QVERIFY(p->waitForFinished(10000));
    QVERIFY(!stillRunning);
}

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
