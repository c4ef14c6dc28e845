// Read and write of a full week of 170 periods: how many schedules a second.
// Not a test; run by hand:  bench_scheduletext [QtTest options]
#include "scheduletext.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// 170 ten-minute periods spread over the week, the longest slot numbers
// included: 25 a day from Monday to Saturday, 20 on Sunday.
QString fullWeekText()
{
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day) {
        const int count = day < 6 ? 25 : 20;
        for (int i = 0; i < count; ++i)
            week.days[day].append({ i * 55, i * 55 + 10 });
    }
    return ScheduleText::weekText(week);
}

} // namespace

class BenchScheduleText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readAndWriteBytes();
    void readAndWriteText();
    void schedulesPerSecond();

private:
    QString m_text;
    QByteArray m_bytes;
};

void BenchScheduleText::initTestCase()
{
    m_text = fullWeekText();
    m_bytes = m_text.toLatin1();
    QCOMPARE(ScheduleText::readWeek(m_text).periodCount(), 170);
    QVERIFY(ScheduleText::fitsRecord(m_text));
}

void BenchScheduleText::readAndWriteBytes()
{
    ScheduleWeek week;
    QByteArray out;
    QBENCHMARK {
        ScheduleText::readWeek(m_bytes.constData(), m_bytes.size(), &week);
        ScheduleText::writeWeek(week, &out);
    }
    QCOMPARE(out, m_bytes);
}

void BenchScheduleText::readAndWriteText()
{
    // As the grid does it: QString in, QString out.
    QString out;
    QBENCHMARK {
        out = ScheduleText::weekText(ScheduleText::readWeek(m_text));
    }
    QCOMPARE(out, m_text);
}

void BenchScheduleText::schedulesPerSecond()
{
    ScheduleWeek week;
    QByteArray out;
    qint64 rounds = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        for (int i = 0; i < 1000; ++i) {
            ScheduleText::readWeek(m_bytes.constData(), m_bytes.size(), &week);
            ScheduleText::writeWeek(week, &out);
        }
        rounds += 1000;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    QCOMPARE(out, m_bytes);
    qInfo().noquote() << QStringLiteral("%1 schedules of %2 periods (%3 characters) read and written per second")
                             .arg(qRound64(rounds / seconds))
                             .arg(week.periodCount())
                             .arg(m_bytes.size());
}

QTEST_APPLESS_MAIN(BenchScheduleText)
#include "bench_scheduletext.moc"
