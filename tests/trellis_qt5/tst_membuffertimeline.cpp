/*
 * Checks when the buffered time line rebuilds its record pixmap and what the slim line asks of its
 * data source. A subclass counts the rebuilds, a recording source logs locks, range questions and
 * queries, and a recording paint device logs what is drawn. The count of paints while playing is
 * shared by the lines, so a test first paints up to a rebuild and counts from there. Repaints and
 * grabs are synchronous, which makes those counts exact.
 */
#include "membuffertimeline.h"
#include "recordingdatasource.h"
#include "recordingpaintdevice.h"
#include "simpletimeline.h"
#include "timelinetesting.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <cstring>

using namespace TimeLineTesting;

namespace {

// Counts how often the record pixmap is rebuilt.
template <class Base>
class Counting : public Base
{
public:
    using Base::Base;
    // Showing a line already paints it, so tests set this to zero or remember its value before
    // they count.
    int rebuilds = 0;

    // Public way in for a test that wants the record drawing alone, on a painter of its own.
    void drawRecordDataOn(const QRect& rect, QPainter& painter) { Base::drawRecordData(rect, painter); }

protected:
    void drawMemRecrodDataPixmap(const QRect& rect) override
    {
        // Counts, then lets the base class do the real rebuild, so that the pixels stay genuine.
        ++rebuilds;
        Base::drawMemRecrodDataPixmap(rect);
    }
};

using CountingBuffer = Counting<MemBufferTimeLine>;
using CountingSimple = Counting<SimpleTimeLine>;

} // namespace

// The buffered time line's pixmap and its refresh while playing, and the
// slim per-channel time line.
class TestMemBufferTimeLine : public QObject
{
    Q_OBJECT

private:
    // Paints until the shared play counter makes a line rebuild; false when
    // 25 paints pass without one.
    static bool paintUntilRebuilt(CountingBuffer& line)
    {
        // One full round of the shared count must contain a rebuild, wherever earlier tests left
        // it. On success the count has just begun anew, which is the starting point the callers
        // rely on.
        for (int i = 0; i < MemBufferTimeLine::PlayRebuildEvery; ++i) {
            const int before = line.rebuilds;
            line.repaint();
            if (line.rebuilds != before)
                return true;
        }
        return false;
    }

private slots:
    void rebuildsOnEveryPaintWhileStill();
    void rebuildsOnEvery25thPaintWhilePlaying();
    void playingLinesShareTheCount();
    void pixmapHoldsTheGroovesAndIsReusedWhilePlaying();
    void pixmapStandsBelowTheTickBand();
    void simpleLineWithoutSourceHasNoGroove();
    void simpleLineAsksForItsChannel();
    void simpleLineWithoutChannelAsksWithNull();
    void simpleLineCentreLineAndLabels();
    void simpleLineAtAnyHeight_data();
    void simpleLineAtAnyHeight();
};

void TestMemBufferTimeLine::rebuildsOnEveryPaintWhileStill()
{
    CountingBuffer line;
    QVERIFY(show(line, 600, 60));
    line.rebuilds = 0;
    for (int i = 0; i < 3; ++i)
        line.repaint();
    QCOMPARE(line.rebuilds, 3);
}

void TestMemBufferTimeLine::rebuildsOnEvery25thPaintWhilePlaying()
{
    CountingBuffer line;
    QVERIFY(show(line, 600, 60));
    line.setPlayControlType(TimeLine::ControlForward);
    QVERIFY(paintUntilRebuilt(line));
    // The paints are synchronous; the play timer never gets to run here.
    line.rebuilds = 0;
    for (int i = 0; i < 24; ++i)
        line.repaint();
    QCOMPARE(line.rebuilds, 0);
    line.repaint();
    QCOMPARE(line.rebuilds, 1);
    for (int i = 0; i < 25; ++i)
        line.repaint();
    QCOMPARE(line.rebuilds, 2);

    // Stopped again, every paint rebuilds.
    line.setPlayControlType(TimeLine::ControlStop);
    line.repaint();
    line.repaint();
    // Two from before plus one for each of the two paints: a stopped line does not use the count.
    QCOMPARE(line.rebuilds, 4);
}

void TestMemBufferTimeLine::playingLinesShareTheCount()
{
    CountingBuffer a;
    CountingBuffer b;
    QVERIFY(show(a, 600, 60));
    QVERIFY(show(b, 600, 60));
    a.setPlayControlType(TimeLine::ControlForward);
    b.setPlayControlType(TimeLine::ControlForward);
    QVERIFY(paintUntilRebuilt(a));
    a.rebuilds = b.rebuilds = 0;
    // 24 more paints over both lines reuse; the 25th rebuilds, on b.
    for (int i = 0; i < 12; ++i) {
        // Line b paints first, so the 24 paints end on a and the 25th falls to b. With a count for
        // each line, neither would be due after 12 or 13 paints.
        b.repaint();
        a.repaint();
    }
    QCOMPARE(a.rebuilds + b.rebuilds, 0);
    b.repaint();
    QCOMPARE(b.rebuilds, 1);
    QCOMPARE(a.rebuilds, 0);
    a.setPlayControlType(TimeLine::ControlStop);
    b.setPlayControlType(TimeLine::ControlStop);
}

void TestMemBufferTimeLine::pixmapHoldsTheGroovesAndIsReusedWhilePlaying()
{
    RecordingDataSource source;
    source.spans.append({0, 0xffffffffu, 2, 1, true, QByteArray()});
    CountingBuffer line;
    paintDistinctly(line);
    line.setTimeLineDataMgr(&source);
    QVERIFY(show(line, 600, 60));

    QImage image = line.grab().toImage();
    // Down column 100: the groove at 31, records at 36 and 52 in two separate grooves, and
    // background between them at 42.
    QCOMPARE(pixel(image, 100, 31), Groove);
    QCOMPARE(pixel(image, 100, 36), QColor(0, 240, 0));
    QCOMPARE(pixel(image, 100, 52), QColor(0, 240, 0));
    QCOMPARE(pixel(image, 100, 42), Background);

    line.setPlayControlType(TimeLine::ControlForward);
    int before = line.rebuilds;
    // A grab is a paint too and advances the count. Stopping at the first rebuild means the next
    // 24 grabs must reuse the pixmap.
    for (int i = 0; i < 25 && line.rebuilds == before; ++i)
        line.grab();
    QVERIFY(line.rebuilds > before);
    // The records vanish, but the cached grooves are shown until the next rebuild.
    source.spans.clear();
    before = line.rebuilds;
    int stalePaints = 0;
    for (;;) {
        image = line.grab().toImage();
        // Checked before the pixel, because the rebuilding paint already shows the emptied groove;
        // only the paints before it still show the old records.
        if (line.rebuilds != before)
            break;
        QCOMPARE(pixel(image, 100, 36), QColor(0, 240, 0));
        ++stalePaints;
    }
    QCOMPARE(stalePaints, 24);
    QCOMPARE(pixel(image, 100, 36), Groove);
    line.setPlayControlType(TimeLine::ControlStop);
}

void TestMemBufferTimeLine::pixmapStandsBelowTheTickBand()
{
    CountingBuffer line;
    QVERIFY(show(line, 600, 70));
    // The 70 px line less the 30 px tick band leaves 40 px, the height of the rectangle drawn
    // below.
    RecordingPaintDevice device(600, 70);
    {
        // The inner block destroys the painter, and so ends the painting, before the device's log
        // is read.
        QPainter painter(&device);
        line.drawRecordDataOn(QRect(0, 30, 600, 40), painter);
    }
    QCOMPARE(device.pixmaps.size(), 1);
    QCOMPARE(device.pixmaps.first().target, QRectF(0, 30, 600, 40));
    QCOMPARE(device.pixmaps.first().size, QSize(600, 40));
    // The grooves went into the pixmap, not onto the widget.
    QVERIFY(device.lines.isEmpty());
}

void TestMemBufferTimeLine::simpleLineWithoutSourceHasNoGroove()
{
    SimpleTimeLine line;
    paintDistinctly(line);
    QCOMPARE(line.minimumHeight(), 25);
    QVERIFY(show(line, 600, 60));
    const QImage image = line.grab().toImage();
    for (int y : {31, 34, 37, 47, 50})
        QCOMPARE(pixel(image, 100, y), Background);
}

void TestMemBufferTimeLine::simpleLineAsksForItsChannel()
{
    RecordingDataSource source;
    source.spans.append({0, 0xffffffffu, 5, 1, false, QByteArray("chan-1")});
    CountingSimple line;
    paintDistinctly(line);
    line.setTimeLineDataMgr(&source);
    QVERIFY(show(line, 600, 60));

    char guid[] = "chan-1";
    line.setChannelGUID(guid);
    // The caller's buffer may change or go away after the call.
    std::strcpy(guid, "XXXXX");
    source.clearLog();
    const QImage image = line.grab().toImage();

    QCOMPARE(source.events.first(), QStringLiteral("lock"));
    QCOMPARE(source.events.at(1), QStringLiteral("range"));
    QCOMPARE(source.events.last(), QStringLiteral("unlock"));
    // Two queries for each column, with columns 2 px apart and both ends included: 600 / 2 + 1 =
    // 301 columns, so 602 queries.
    QCOMPARE(source.queries.size(), 2 * (600 / 2 + 1));
    for (const RecordingDataSource::Query& q : source.queries) {
        QVERIFY(q.perChannel);
        QVERIFY(!q.channelNull);
        QCOMPARE(q.channel, QByteArray("chan-1"));
        QVERIFY(q.insideLock);
    }
    // One groove, with the channel's records in it.
    QCOMPARE(pixel(image, 100, 31), Groove);
    QCOMPARE(pixel(image, 100, 36), QColor(0, 128, 0));
    // The slim line has a single groove, so this row, where the buffered line has its second, is
    // background.
    QCOMPARE(pixel(image, 100, 50), Background);

    // Without a range of records, no column is asked.
    source.rangeAnswer = false;
    source.clearLog();
    line.grab();
    // The lock is still released when the source reports no range.
    QCOMPARE(source.events, QStringList({"lock", "range", "unlock"}));
}

void TestMemBufferTimeLine::simpleLineWithoutChannelAsksWithNull()
{
    RecordingDataSource source;
    SimpleTimeLine line;
    line.setTimeLineDataMgr(&source);
    QVERIFY(show(line, 200, 40));
    line.setChannelGUID("chan-2");
    // Null must drop the earlier channel: the line goes on using the per-channel query, but with a
    // null channel.
    line.setChannelGUID(nullptr);
    source.clearLog();
    line.grab();
    QVERIFY(!source.queries.isEmpty());
    for (const RecordingDataSource::Query& q : source.queries) {
        QVERIFY(q.perChannel);
        QVERIFY(q.channelNull);
    }
}

void TestMemBufferTimeLine::simpleLineCentreLineAndLabels()
{
    SimpleTimeLine line;
    paintDistinctly(line);
    QVERIFY(show(line, 600, 60));
    line.setMiddleDateTime(at(7, 6, 5, 4));
    const QImage image = line.grab().toImage();
    QCOMPARE(pixel(image, 300, 20), CentreLine);
    // The centre line crosses the tick band but does not run on into the groove band.
    QCOMPARE(pixel(image, 300, 35), Background);
    QCOMPARE(line.findChild<QLabel*>(QStringLiteral("dateLabel"))->text(), QStringLiteral("2023-05-10"));
    QCOMPARE(line.findChild<QLabel*>(QStringLiteral("timeLabel"))->text(), QStringLiteral("07:06:05.004"));

    // It plays in real time unless told otherwise.
    line.setPlayControlType(TimeLine::ControlForward);
    line.onTimerPlay();
    // The slot is called directly, and one step adds 40 ms: 5.004 s becomes 5.044 s.
    QCOMPARE(line.middleDateTime(), at(7, 6, 5, 44));
    line.setPlayControlType(TimeLine::ControlStop);
}

namespace {

int g_warnings = 0;
QtMessageHandler g_previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ++g_warnings;
    // Passes the message on so that it still appears in the test output. The pointer must hold the
    // handler returned by qInstallMessageHandler() before the first message arrives.
    g_previousHandler(type, context, message);
}

} // namespace

void TestMemBufferTimeLine::simpleLineAtAnyHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("grooveShows");
    // The groove band starts below the 30-px tick band.
    for (int h : {25, 26, 29, 30})
        QTest::addRow("%d px", h) << h << false;
    // From 31 px on at least one row is left for the groove; the smallest heights check that such
    // a thin band draws without warnings.
    for (int h : {31, 33, 37, 38, 45, 60})
        QTest::addRow("%d px", h) << h << true;
}

void TestMemBufferTimeLine::simpleLineAtAnyHeight()
{
    QFETCH(int, height);
    QFETCH(bool, grooveShows);
    RecordingDataSource source;
    source.spans.append({0, 0xffffffffu, 0, 2, false, QByteArray()}); // red, upper half
    SimpleTimeLine line;
    paintDistinctly(line);
    line.setTimeLineDataMgr(&source);
    QVERIFY(show(line, 400, height));
    QCOMPARE(line.height(), height);

    for (bool playing : {false, true}) {
        line.setPlayControlType(playing ? TimeLine::ControlForward : TimeLine::ControlStop);
        source.clearLog();
        g_warnings = 0;
        g_previousHandler = qInstallMessageHandler(countWarnings);
        QImage image;
        for (int i = 0; i < MemBufferTimeLine::PlayRebuildEvery; ++i)
            image = line.grab().toImage();
        // Put back before the checks, since a failing check returns from the test at once and
        // would leave the counting handler installed.
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(g_warnings, 0);
        if (grooveShows) {
            QVERIFY(!source.queries.isEmpty());
            // At most 402 queries for a rebuild at 400 px width. While playing, 25 paints may
            // rebuild once; while stopped, all 25 may, giving 10050.
            QVERIFY(source.queries.size() <= (playing ? 1 : MemBufferTimeLine::PlayRebuildEvery) * 2 * (400 / 2 + 1));
            QCOMPARE(pixel(image, 100, 30), QColor(255, 0, 0));
        } else {
            // With no room for the groove the source is not even locked. On failure the first five
            // events are printed.
            QVERIFY2(source.events.isEmpty(), qPrintable(source.events.mid(0, 5).join(',')));
            QCOMPARE(pixel(image, 100, height - 1), Background);
        }
        // Each lock taken during the paints has to be matched by an unlock.
        QCOMPARE(source.lockDepth, 0);
    }
    line.setPlayControlType(TimeLine::ControlStop);
}

QTEST_MAIN(TestMemBufferTimeLine)
#include "tst_membuffertimeline.moc"
