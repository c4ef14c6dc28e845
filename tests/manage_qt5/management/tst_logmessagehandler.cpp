// The program's own log lines: form, place, and no loss under several threads.
#include "logmessagehandler.h"
#include "testworkdir.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <vector>

namespace {

// Reads by relative path, so it finds the log of whichever folder is current. A log that cannot be
// opened gives an empty array, which split('\n') turns into one empty line; a missing log
// therefore fails the callers' counts.
QByteArray logContents()
{
    QFile f("Orvel_Management.log");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Restores the test's own handler however the test ends.
struct HandlerScope
{
    HandlerScope() : previous(qInstallMessageHandler(logMessageHandler)) {}
    // A failed QVERIFY returns from the test function, so a plain statement at its end would be
    // skipped; a destructor is not.
    ~HandlerScope() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

} // namespace

class TestLogMessageHandler : public QObject
{
    Q_OBJECT
private slots:
    void line_data();
    void line();
    void appendsInWorkingFolder();
    void severalThreads();
};

void TestLogMessageHandler::line_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // %D marks where line() puts the day name. The space after the message belongs to the form.
    QTest::newRow("debug") << int(QtDebugMsg) << "hello" << "<2017-04-17 09:06:08 %D> <Debug:> hello ";
    QTest::newRow("warning") << int(QtWarningMsg) << "w" << "<2017-04-17 09:06:08 %D> <Warning:> w ";
    QTest::newRow("critical") << int(QtCriticalMsg) << "c" << "<2017-04-17 09:06:08 %D> <Critical:> c ";
    QTest::newRow("fatal") << int(QtFatalMsg) << "f" << "<2017-04-17 09:06:08 %D> <Fatal:> f ";
    QTest::newRow("info has no prefix") << int(QtInfoMsg) << "i" << "<2017-04-17 09:06:08 %D> <> i ";
    QTest::newRow("placeholders kept") << int(QtDebugMsg) << "%1 %2 <x>" << "<2017-04-17 09:06:08 %D> <Debug:> %1 %2 <x> ";
    // Two spaces remain: one before the empty message and one after it.
    QTest::newRow("empty") << int(QtDebugMsg) << "" << "<2017-04-17 09:06:08 %D> <Debug:>  ";
}

void TestLogMessageHandler::line()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    const QDateTime time(QDate(2017, 4, 17), QTime(9, 6, 8));
    // The short day name follows the system's locale, so it is computed; 17 April 2017 is a
    // Monday, "Mon" in English.
    expected.replace("%D", QLocale::system().dayName(time.date().dayOfWeek(), QLocale::ShortFormat));
    QCOMPARE(logLine(QtMsgType(type), time, message), expected);
}

void TestLogMessageHandler::appendsInWorkingFolder()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    QFile old("Orvel_Management.log");
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Earlier content shows appending: a handler that truncated the file would lose this line.
    old.write("earlier line\r\n");
    old.close();
    {
        // The block ends before the checks, so their own messages go to the test's handler again
        // and not into the log.
        HandlerScope scope;
        qDebug().noquote() << "first";
        // Lines without content are left out.
        qDebug() << "";
        qDebug().noquote() << "  \t ";
        qWarning("%s", "");
        qWarning("second %d", 2);
    }
    const QList<QByteArray> lines = logContents().split('\n');
    QCOMPARE(lines.size(), 4);   // three lines and the empty rest after the last end
    QCOMPARE(lines.at(0), QByteArray("earlier line\r"));
    // Splitting at '\n' leaves the '\r' on each line, so the pattern demands it before the end.
    const QRegularExpression form(R"(^<\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \S+> <(Debug|Warning):> (.*) \r$)");
    auto first = form.match(QString::fromUtf8(lines.at(1)));
    auto second = form.match(QString::fromUtf8(lines.at(2)));
    QVERIFY2(first.hasMatch(), lines.at(1).constData());
    QVERIFY2(second.hasMatch(), lines.at(2).constData());
    QCOMPARE(first.captured(1), QString("Debug"));
    QCOMPARE(first.captured(2), QString("first"));
    QCOMPARE(second.captured(1), QString("Warning"));
    QCOMPARE(second.captured(2), QString("second 2"));
    QVERIFY(lines.at(3).isEmpty());
}

void TestLogMessageHandler::severalThreads()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    const int threads = 8;
    const int perThread = 250;
    {
        HandlerScope scope;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            // t is copied because the loop goes on changing it; perThread is a compile-time
            // constant and needs no capture.
            workers.emplace_back(QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    qDebug().noquote() << QStringLiteral("thread %1 line %2 ü").arg(t).arg(i);
            }));
            workers.back()->start();
        }
        for (auto& w : workers)
            QVERIFY(w->wait(30000));
    }
    QList<QByteArray> lines = logContents().split('\n');
    QVERIFY(lines.last().isEmpty());
    lines.removeLast();
    QCOMPARE(lines.size(), threads * perThread);
    // A count of 8 * 250 = 2000 lines could hide one line lost and another doubled; the set of
    // distinct texts would then hold 1999.
    QSet<QString> seen;
    const QRegularExpression form(R"(^<[^>]+> <Debug:> (thread \d+ line \d+ ü) \r$)");
    for (const QByteArray& line : lines) {
        const auto m = form.match(QString::fromUtf8(line));
        QVERIFY2(m.hasMatch(), line.constData());
        seen.insert(m.captured(1));
    }
    QCOMPARE(seen.size(), threads * perThread);
}

QTEST_MAIN(TestLogMessageHandler)
#include "tst_logmessagehandler.moc"
