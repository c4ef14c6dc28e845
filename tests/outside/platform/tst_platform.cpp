/*
 * Tests the time stamp text and the crash handler. The first tests call the formatting functions
 * directly, with edge values and against the C library's calendar. The crash tests cannot crash
 * this process, so runChild() copies a small program into a temporary folder, starts it with a
 * prefix and a mode, and turns the way it ended into one number. The tests then look in that
 * folder for the dump and for the mark left by a restarted copy. Each test has its own folder, so
 * no files carry over.
 */
#include "crashdump.h"
#include "timestamptext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves the declaration of environ to the program; it is passed on so that the child gets
// the same environment, TZ included.
extern char** environ;

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void timeStampTextOfEdgeValues_data();
    void timeStampTextOfEdgeValues();
    void timeStampTextIsLocalTime();
    void safeDigitsAgreeWithTheCalendar_data();
    void safeDigitsAgreeWithTheCalendar();
    void crashLeavesANamedDump_data();
    void crashLeavesANamedDump();
    void dumpReplacesAnOlderFileOfTheSameSecond();
    void noCrashNoDump();
    void badPrefixIsRefused();
    void crashStartsTheProgramAgain();
    void earlyCrashAfterRestartStartsNothing();
    void restartNeedsInstall();

private:
    // Runs the crash program copied into folder; the signal that ended it,
    // or -exit code.
    int runChild(const QString& folder, const QString& prefix, const QString& mode);
};

void TestPlatform::timeStampTextOfEdgeValues_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QByteArray>("text");

    // Zero gives a text of zeros with separators, not 1970; second 1, in the next test, is
    // formatted as a normal date.
    QTest::newRow("zero") << qint64(0) << QByteArray("0000-00-00 00:00:00");
    QTest::newRow("beyond any calendar") << std::numeric_limits<qint64>::max() << QByteArray();
    // About 9500 years after 1970, so the year no longer fits four digits and the result is empty.
    QTest::newRow("five-digit year") << qint64(300000000000LL) << QByteArray();
}

void TestPlatform::timeStampTextOfEdgeValues()
{
    QFETCH(qint64, time);
    QFETCH(QByteArray, text);
    QCOMPARE(timeStampText(time), text);
}

void TestPlatform::timeStampTextIsLocalTime()
{
    // Fixed zones, so the result does not depend on the machine's.
    const QByteArray oldTz = qgetenv("TZ");
    // In these zone strings the sign counts westward: CET-1 is one hour ahead of UTC, EST5 five
    // hours behind. So midnight UTC on 1 January 2017, 1483228800, becomes 19:00 on 31 December
    // 2016.
    const struct {
        const char* tz;
        qint64 time;
        const char* text;
    } cases[] = {
        {"UTC0", 1492419968, "20170417090608"},
        {"UTC0", 951825599, "20000229115959"},
        {"UTC0", 1, "19700101000001"},
        {"UTC0", -1, "19691231235959"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1492419968, "20170417110608"}, // summer time
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1484643968, "20170117100608"}, // winter time
        {"EST5", 1483228800, "20161231190000"},                        // the day before
    };
    for (const auto& c : cases) {
        qputenv("TZ", c.tz);
        // Makes the C library take up the changed TZ before the next conversion.
        tzset();
        QCOMPARE(timeStampText(c.time), QByteArray(c.text));
    }
    // A variable that did not exist is removed again instead of being left behind empty.
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

void TestPlatform::safeDigitsAgreeWithTheCalendar_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QByteArray>("digits");

    QTest::newRow("epoch") << qint64(0) << QByteArray("19700101000000");
    QTest::newRow("leap day 2000") << qint64(951782400) << QByteArray("20000229000000");
    QTest::newRow("end of 1999") << qint64(946684799) << QByteArray("19991231235959");
    // 2100 is divisible by 100 but not by 400, so 28 February is followed by 1 March.
    QTest::newRow("no leap day 2100") << qint64(4107542400) << QByteArray("21000301000000");
    QTest::newRow("leap day 2024 noon") << qint64(1709208000) << QByteArray("20240229120000");
    QTest::newRow("last second") << qint64(253402300799LL) << QByteArray("99991231235959");
    // One second later the year would need five digits; the function then writes fourteen zeros,
    // as it does for negative times.
    QTest::newRow("past the last") << qint64(253402300800LL) << QByteArray("00000000000000");
    QTest::newRow("before 1970") << qint64(-1) << QByteArray("00000000000000");
}

void TestPlatform::safeDigitsAgreeWithTheCalendar()
{
    QFETCH(qint64, seconds);
    QFETCH(QByteArray, digits);
    // Fourteen digits and the terminating zero. Filling it with 'x' first makes a digit or
    // terminator that was not written show up in the comparison.
    char out[15];
    std::memset(out, 'x', sizeof(out));
    CrashDump::formatLocalDigits(seconds, out);
    QCOMPARE(QByteArray(out), digits);

    // And a sweep over every day of four centuries against the C library.
    if (seconds == 0) {
        // The step is one second short of a day, so no date is skipped and the time of day moves
        // back a second each round: 1 January 00:00:00, 1 January 23:59:59, 2 January 23:59:58.
        // The end lies about 390 years after 1970.
        for (qint64 s = 0; s < 4102444800LL * 3; s += 86400 - 1) {
            const time_t t = static_cast<time_t>(s);
            struct tm utc;
            // The expected digits are UTC, so the function must format the seconds as given,
            // without adding a zone offset.
            gmtime_r(&t, &utc);
            char expected[32];
            std::snprintf(expected, sizeof(expected), "%04d%02d%02d%02d%02d%02d", utc.tm_year + 1900,
                          utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
            CrashDump::formatLocalDigits(s, out);
            if (std::strcmp(out, expected) != 0)
                QFAIL(qPrintable(QString("%1: %2 instead of %3").arg(s).arg(out, expected)));
        }
    }
}

// Signals come back positive and exit codes negated, so one number tells them apart: exit code 3
// gives -3, a normal end 0. The failures -1000 and -1001 lie outside the range of exit codes,
// which ends at 255.
int TestPlatform::runChild(const QString& folder, const QString& prefix, const QString& mode)
{
    const QString program = folder + "/crashdump_child";
    // A second run in the same folder uses the copy already there.
    if (!QFile::exists(program)
        && !QFile::copy(QCoreApplication::applicationDirPath() + "/crashdump_child", program))
        return -1000;
    // These arrays own the bytes that argv points to, so they must live until the child has been
    // started.
    const QByteArray p = program.toLocal8Bit();
    const QByteArray a = prefix.toLocal8Bit();
    const QByteArray m = mode.toLocal8Bit();
    char* argv[] = {const_cast<char*>(p.constData()), const_cast<char*>(a.constData()),
                    const_cast<char*>(m.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
        return -1001;
    int status = 0;
    // Blocks until the child has ended, so its dump is complete when the caller looks for it.
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
}

void TestPlatform::crashLeavesANamedDump_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signal");

    const QString management = "Orvel Management 7.1.12.5_";
    const QString client = "Orvel Client 6.1.42.4_";
    QTest::newRow("null pointer") << management << "segv" << SIGSEGV;
    QTest::newRow("abort") << management << "abort" << SIGABRT;
    QTest::newRow("division by zero") << client << "fpe" << SIGFPE;
    QTest::newRow("illegal instruction") << client << "ill" << SIGILL;
    // The endless recursion uses up the stack, so the handler can't run on the one that
    // overflowed.
    QTest::newRow("stack overflow") << management << "stack" << SIGSEGV;
    QTest::newRow("in another thread") << client << "thread" << SIGSEGV;
    // The child's three threads fault at about the same time, and the test still expects exactly
    // one dump.
    QTest::newRow("in three threads at once") << client << "threads" << SIGSEGV;
}

void TestPlatform::crashLeavesANamedDump()
{
    QFETCH(QString, prefix);
    QFETCH(QString, mode);
    QFETCH(int, signal);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // The second of the crash is unknown, but it lies between these two readings; the stamp in the
    // file name must match one of the seconds from before to after.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(runChild(folder.path(), prefix, mode), signal);
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const QStringList dumps = QDir(folder.path()).entryList({"*.dmp"}, QDir::Files);
    QCOMPARE(dumps.size(), 1);
    // The prefix contains dots, which would match any character if they were not escaped.
    const QRegularExpression name("^" + QRegularExpression::escape(prefix) + R"((\d{14})\.dmp$)");
    const auto match = name.match(dumps.first());
    QVERIFY2(match.hasMatch(), qPrintable(dumps.first()));
    QStringList possible;
    for (qint64 t = before; t <= after; ++t)
        possible << QString::fromLatin1(timeStampText(t));
    QVERIFY2(possible.contains(match.captured(1)), qPrintable(match.captured(1) + " not in " + possible.join(',')));

    QFile dump(folder.filePath(dumps.first()));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(dump.readAll());
    // The first line repeats the file name without its extension.
    QVERIFY(text.startsWith(prefix + match.captured(1) + "\n"));
    QVERIFY2(text.contains(QString("\nsignal: %1 (").arg(signal)), qPrintable(text.left(300)));
    // Only these modes write through a null pointer, so only they have a known fault address.
    if (mode == "segv" || mode == "thread" || mode == "threads")
        QVERIFY(text.contains("\nfault address: 0x0000000000000000\n"));
    // Cuts out the text between the two headings, so that the program's name in the memory map
    // can't satisfy the check on the backtrace.
    const QString backtrace = text.section("\nbacktrace:\n", 1).section("memory map:\n", 0, 0);
    QVERIFY2(backtrace.contains("crashdump_child"), qPrintable(backtrace));
    const QString maps = text.section("memory map:\n", 1);
    QVERIFY(maps.contains(folder.path() + "/crashdump_child"));
}

void TestPlatform::dumpReplacesAnOlderFileOfTheSameSecond()
{
    QTemporaryDir folder;
    const QString prefix = "Orvel Management 7.1.12.5_";
    // Long old files under every name the crash can take.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (qint64 t = now; t < now + 10; ++t) {
        QFile old(folder.filePath(prefix + timeStampText(t) + ".dmp"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // One megabyte of a single letter: if the file were overwritten without being cut, a long
        // run of it would remain after the new text.
        old.write(QByteArray(1 << 20, 'J'));
    }
    QCOMPARE(runChild(folder.path(), prefix, "segv"), SIGSEGV);
    int replaced = 0;
    for (const QString& f : QDir(folder.path()).entryList({"*.dmp"}, QDir::Files)) {
        QFile dump(folder.filePath(f));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray content = dump.readAll();
        // Only a file the crash has written starts with the prefix; the old ones start with the
        // filler.
        if (content.startsWith(prefix.toLatin1())) {
            ++replaced;
            QVERIFY(!content.contains(QByteArray(64, 'J')));
        }
    }
    QCOMPARE(replaced, 1);
}

void TestPlatform::noCrashNoDump()
{
    QTemporaryDir folder;
    QCOMPARE(runChild(folder.path(), "Orvel Client 6.1.42.4_", "none"), 0);
    QVERIFY(QDir(folder.path()).entryList({"*.dmp"}, QDir::Files).isEmpty());
}

void TestPlatform::badPrefixIsRefused()
{
    QTemporaryDir folder;
    // -3 is the child's exit code for a refused install. It returns before it looks at the mode,
    // so "segv" does not crash here.
    QCOMPARE(runChild(folder.path(), "../Orvel Client 6.1.42.4_", "segv"), -3);
    QCOMPARE(runChild(folder.path(), QString(300, 'x'), "segv"), -3);
    QVERIFY(QDir(folder.path()).entryList({"*.dmp"}, QDir::Files).isEmpty());
}

void TestPlatform::crashStartsTheProgramAgain()
{
    QTemporaryDir folder;
    QCOMPARE(runChild(folder.path(), "Orvel Client 6.1.42.4_", "restart"), SIGSEGV);
    QCOMPARE(QDir(folder.path()).entryList({"*.dmp"}, QDir::Files).size(), 1);
    // The copy runs detached: wait for its mark.
    QFile marker(folder.filePath("restarted"));
    // The file exists as soon as it is opened, before its line is written, so the wait also asks
    // for some content.
    QTRY_VERIFY_WITH_TIMEOUT(marker.exists() && marker.size() > 0, 10000);
    QVERIFY(marker.open(QIODevice::ReadOnly));
    // Each start appends one line, so a single line means a single restart.
    QCOMPARE(marker.readAll().count('\n'), 1);
}

void TestPlatform::earlyCrashAfterRestartStartsNothing()
{
    QTemporaryDir folder;
    // The child sets a restart time one hour ahead and crashes at once: the dump is still written,
    // but no copy is started.
    QCOMPARE(runChild(folder.path(), "Orvel Client 6.1.42.4_", "restart-late"), SIGSEGV);
    QCOMPARE(QDir(folder.path()).entryList({"*.dmp"}, QDir::Files).size(), 1);
    // A copy would have marked within a fraction of this.
    QTest::qWait(1500);
    QVERIFY(!QFile::exists(folder.filePath("restarted")));
}

// Installing counts per process: the child programs did it for themselves only, so here the
// request must be refused.
void TestPlatform::restartNeedsInstall()
{
    // This process never installed the handler.
    QVERIFY(!CrashDump::setRestart("again", 0));
}

// Needs no display: the tests use only the program's folder and the event loop, which a core
// application provides.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
