#include "probetimeline.h"
#include "recordingdatasource.h"
#include "recordingpaintdevice.h"
#include "timelinetesting.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace TimeLineTesting;

// How the time line asks its record-data source while drawing the grooves.
class TestTimeLineData : public QObject
{
    Q_OBJECT

private:
    // Draws the grooves of t (width 1000, level 0, 300 ms per pixel) on a
    // recording device.
    static void drawGrooves(ProbeTimeLine& t, RecordingPaintDevice& device)
    {
        QPainter painter(&device);
        t.drawRecordData(QRect(0, 30, t.width(), 30), painter);
    }
    static QVector<RecordingPaintDevice::Point> pointsIn(const RecordingPaintDevice& device,
                                                         int grooveY)
    {
        QVector<RecordingPaintDevice::Point> found;
        for (const RecordingPaintDevice::Point& p : device.points) {
            if (qAbs(p.point.y() - grooveY) <= 2)
                found.append(p);
        }
        return found;
    }

private slots:
    void baseSourceReportsNothing();
    void withoutSourceTwoEmptyGrooves();
    void emptyRangeLocksOnceAndAsksNoColumn();
    void everyColumnAskedInsideTheLock();
    void columnsFollowAMiddleMovedByPixels();
    void secondQueryOnlyWhenTheFirstGaveNothing();
    void upperGrooveFirstAnswerLowerGrooveCombined();
    void undrawnCombinationsLeaveTheGroovesEmpty();
    void paintingKeepsLockAndUnlockPaired();
    void groovesOutsideTheAreaAreNotAskedFor_data();
    void groovesOutsideTheAreaAreNotAskedFor();

private:
    const QDateTime m_middle = at(10, 0, 0, 500);
};

void TestTimeLineData::baseSourceReportsNothing()
{
    TimeLineDataMgrBase base;
    auto type = static_cast<__enumZkRecordType>(7);
    auto mode = static_cast<__enumZkRecordMode>(9);
    QVERIFY(!base.recordTypeAtThisTime(type, mode, 1000u, true));
    QVERIFY(!base.recordTypeAtThisTime(type, mode, 1000u, "guid"));
    QVERIFY(!base.recordTypeAtThisTime(type, mode, 1000u, static_cast<const char*>(nullptr)));
    QCOMPARE(int(type), 7);
    QCOMPARE(int(mode), 9);
    QVERIFY(!base.hasRecordInTimeRange(m_middle, m_middle.addSecs(60)));
    base.lock();
    base.unlock();

    // A time line given the bare base draws empty grooves.
    ProbeTimeLine t;
    t.setTimeLineDataMgr(&base);
    QVERIFY(show(t, 1000, 60));
    RecordingPaintDevice device(1000, 60);
    drawGrooves(t, device);
    QVERIFY(device.points.isEmpty() && device.fills.isEmpty());
    QCOMPARE(device.lines.size(), 2);
}

void TestTimeLineData::withoutSourceTwoEmptyGrooves()
{
    ProbeTimeLine t;
    t.setDataGrooveBkColor(Groove);
    QVERIFY(show(t, 1000, 60));
    RecordingPaintDevice device(1000, 60);
    drawGrooves(t, device);
    QCOMPARE(device.lines.size(), 2);
    QCOMPARE(device.lines.at(0).line, QLineF(0, 34, 1000, 34));
    QCOMPARE(device.lines.at(1).line, QLineF(0, 50, 1000, 50));
    for (const RecordingPaintDevice::Line& l : device.lines) {
        QCOMPARE(l.pen.color(), Groove);
        QCOMPARE(l.pen.widthF(), 8.0);
        QCOMPARE(l.pen.capStyle(), Qt::SquareCap);
        QCOMPARE(l.pen.joinStyle(), Qt::BevelJoin);
    }
    QVERIFY(device.points.isEmpty() && device.fills.isEmpty());
}

void TestTimeLineData::emptyRangeLocksOnceAndAsksNoColumn()
{
    RecordingDataSource source;
    source.rangeAnswer = false;
    ProbeTimeLine t;
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1000, 60));
    t.updateTimeRange(3);
    t.setMiddleDateTime(m_middle);
    source.clearLog();
    RecordingPaintDevice device(1000, 60);
    drawGrooves(t, device);
    QCOMPARE(source.events, QStringList({"lock", "range", "unlock"}));
    QVERIFY(source.queries.isEmpty());
    // The range asked is the level's span around the middle.
    QCOMPARE(source.rangeFrom, m_middle.addSecs(-1800));
    QCOMPARE(source.rangeTo, m_middle.addSecs(1800));
    QCOMPARE(device.lines.size(), 2);
}

void TestTimeLineData::everyColumnAskedInsideTheLock()
{
    RecordingDataSource source; // no spans: every first query finds nothing
    ProbeTimeLine t;
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(m_middle);
    source.clearLog();
    RecordingPaintDevice device(1000, 60);
    drawGrooves(t, device);

    QCOMPARE(source.events.first(), QStringLiteral("lock"));
    QCOMPARE(source.events.at(1), QStringLiteral("range"));
    QCOMPARE(source.events.last(), QStringLiteral("unlock"));
    QCOMPARE(source.events.count(QStringLiteral("lock")), 1);
    QCOMPARE(source.events.count(QStringLiteral("unlock")), 1);
    // Two columns per step from the centre, 501 steps, two queries each.
    QCOMPARE(source.queries.size(), 4 * (1000 / 2 + 1));
    for (const RecordingDataSource::Query& q : source.queries) {
        QVERIFY(q.insideLock);
        QVERIFY(!q.perChannel);
    }
    // Right of the centre first, then at and left of it; 300 ms per column.
    const unsigned int t0 = m_middle.toSecsSinceEpoch();
    const unsigned int expected[][2] = {{0, t0 + 0}, {2, t0 - 0}, {4, t0 + 0}, {6, t0 - 0},
                                        {8, t0 + 0}, {10, t0 - 0}, {12, t0 + 1}, {14, t0 - 0},
                                        {16, t0 + 1}, {18, t0 - 1}};
    for (const auto& e : expected)
        QCOMPARE(source.queries.at(int(e[0])).time, e[1]);
    QCOMPARE(source.queries.at(4 * 500).time, t0 + 150);     // column 1001
    QCOMPARE(source.queries.at(4 * 500 + 2).time, t0 - 150); // column 0
}

void TestTimeLineData::columnsFollowAMiddleMovedByPixels()
{
    RecordingDataSource source;
    ProbeTimeLine t;
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(m_middle);
    for (long long offset : {0LL, 123456LL, -98765LL}) {
        t.setXOffset(offset);
        source.clearLog();
        RecordingPaintDevice device(1000, 60);
        drawGrooves(t, device);
        // The centre column asks for the second of the moved middle.
        QCOMPARE(qint64(source.queries.at(2).time), t.middleDateTime().toSecsSinceEpoch());
    }
}

void TestTimeLineData::secondQueryOnlyWhenTheFirstGaveNothing()
{
    RecordingDataSource source;
    const unsigned int t0 = m_middle.toSecsSinceEpoch();
    source.spans.append({t0 + 10, t0 + 40, 2, 1, true, QByteArray()});
    // A span whose mode alone is set still counts as an answer.
    source.spans.append({t0 - 40, t0 - 10, 0, 1, true, QByteArray()});
    source.spans.append({0, 0xffffffffu, 5, 1, false, QByteArray()});
    ProbeTimeLine t;
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(m_middle);
    source.clearLog();
    RecordingPaintDevice device(1000, 60);
    drawGrooves(t, device);

    int firstQueries = 0;
    int secondQueries = 0;
    for (int i = 0; i < source.queries.size(); ++i) {
        const RecordingDataSource::Query& q = source.queries.at(i);
        if (q.flag) {
            ++firstQueries;
            const bool answered = (q.time >= t0 + 10 && q.time <= t0 + 40)
                                  || (q.time >= t0 - 40 && q.time <= t0 - 10);
            const bool followed = i + 1 < source.queries.size() && !source.queries.at(i + 1).flag;
            QCOMPARE(followed, !answered);
            if (followed)
                QCOMPARE(source.queries.at(i + 1).time, q.time);
        } else {
            ++secondQueries;
            QVERIFY(i > 0 && source.queries.at(i - 1).flag);
        }
    }
    QCOMPARE(firstQueries, 2 * 501);
    // 31 s on either side at 300 ms per column were answered by the first query.
    QVERIFY(secondQueries < firstQueries - 150);
    QVERIFY(secondQueries > 0);
}

void TestTimeLineData::upperGrooveFirstAnswerLowerGrooveCombined()
{
    RecordingDataSource source;
    const unsigned int t0 = m_middle.toSecsSinceEpoch();
    source.spans.append({t0 + 30, t0 + 60, 1, 1, true, QByteArray()}); // columns 600..700
    source.spans.append({0, 0xffffffffu, 5, 1, false, QByteArray()});
    ProbeTimeLine t;
    t.setDataGrooveBkColor(Groove);
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(m_middle);
    QImage image(1000, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        t.drawRecordData(QRect(0, 30, 1000, 30), painter);
    }
    // A record point is a 4 x 4 block centred on it: columns x - 2 .. x + 1.
    // Columns 600..703 show seconds t0+30 .. t0+60 at 300 ms per column.
    const QColor salmon(255, 160, 152), dark(0, 128, 0);
    for (int x = 0; x < 1000; ++x) {
        const bool first = x >= 598 && x <= 704;
        // Upper groove (centre row 34): upper half salmon where the first
        // answer has a record, the groove elsewhere; the lower half empty.
        QCOMPARE(image.pixelColor(x, 31), first ? salmon : Groove);
        QCOMPARE(image.pixelColor(x, 35), Groove);
        // Lower groove (centre row 50): the first answer where there was
        // one, the second (lower half, dark green) elsewhere; the second's
        // blocks reach two columns into the first's from either side.
        QCOMPARE(image.pixelColor(x, 47), first ? salmon : Groove);
        const bool second = x <= 600 || x >= 702;
        QCOMPARE(image.pixelColor(x, 51), second ? dark : Groove);
    }
}

void TestTimeLineData::undrawnCombinationsLeaveTheGroovesEmpty()
{
    RecordingDataSource source;
    source.spans.append({0, 0xffffffffu, 3, 1, true, QByteArray()});
    source.spans.append({0, 0xffffffffu, 3, 1, false, QByteArray()});
    ProbeTimeLine t;
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1000, 60));
    source.clearLog();
    RecordingPaintDevice device(1000, 60);
    drawGrooves(t, device);
    QVERIFY(device.points.isEmpty() && device.fills.isEmpty());
    // Type 3 answered the first query, so the second is never asked.
    for (const RecordingDataSource::Query& q : source.queries)
        QVERIFY(q.flag);
}

void TestTimeLineData::paintingKeepsLockAndUnlockPaired()
{
    RecordingDataSource source;
    source.spans.append({0, 0xffffffffu, 2, 1, true, QByteArray()});
    TimeLine t;
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 500, 60));
    for (bool range : {true, false, true}) {
        source.rangeAnswer = range;
        source.clearLog();
        t.repaint();
        QCOMPARE(source.events.count(QStringLiteral("lock")), 1);
        QCOMPARE(source.events.count(QStringLiteral("unlock")), 1);
        QCOMPARE(source.lockDepth, 0);
    }
}

void TestTimeLineData::groovesOutsideTheAreaAreNotAskedFor_data()
{
    QTest::addColumn<int>("areaHeight");
    QTest::addColumn<bool>("upperAsked");
    QTest::addColumn<bool>("lowerAsked");
    // Grooves on rows 30..37 and 46..53 for an area from row 30.
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("negative") << -5 << false << false;
    QTest::newRow("first row of the upper groove") << 1 << true << false;
    QTest::newRow("upper groove only") << 16 << true << false;
    QTest::newRow("first row of the lower groove") << 17 << true << true;
    QTest::newRow("both") << 30 << true << true;
}

void TestTimeLineData::groovesOutsideTheAreaAreNotAskedFor()
{
    QFETCH(int, areaHeight);
    QFETCH(bool, upperAsked);
    QFETCH(bool, lowerAsked);
    RecordingDataSource source; // nothing recorded: the second query is due everywhere
    ProbeTimeLine t;
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1000, 60));
    source.clearLog();
    RecordingPaintDevice device(1000, 60);
    {
        QPainter painter(&device);
        t.drawRecordData(QRect(0, 30, 1000, areaHeight), painter);
    }
    int first = 0;
    int second = 0;
    for (const RecordingDataSource::Query& q : source.queries)
        ++(q.flag ? first : second);
    QCOMPARE(first, upperAsked || lowerAsked ? 2 * (1000 / 2 + 1) : 0);
    QCOMPARE(second, lowerAsked ? 2 * (1000 / 2 + 1) : 0);
    if (!upperAsked && !lowerAsked)
        QVERIFY(source.events.isEmpty());
    QCOMPARE(source.lockDepth, 0);
}

QTEST_MAIN(TestTimeLineData)
#include "tst_timelinedata.moc"
