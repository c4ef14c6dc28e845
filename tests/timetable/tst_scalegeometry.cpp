// The day ruler's arithmetic without a window: pixels and times, the drawing
// area, marker and band placement, drag rules and joining.
#include "scalegeometry.h"
#include "scheduletext.h"

#include <QtTest>

// Lets QVector<ScaleGeometry::Span> be a column of the join test's data table. The macro has to
// stand at global scope and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(ScaleGeometry::Span)

namespace {
// 500 pixels wide: the axis is 460 pixels long.
const ScaleGeometry kRuler(500, 50);
// 1480 pixels wide: one pixel is one minute, so every minute can be reached.
const ScaleGeometry kMinuteRuler(1480, 50);

// Holds for kMinuteRuler alone, whose axis has 1440 pixels for 1440 minutes. On kRuler a pixel is
// about 3.13 minutes.
int minuteX(int minutes) { return 20 + minutes; }
}

// The slots share nothing but the two constant rulers, so they can run in any order or singly.
// kRuler shows what truncation and rounding do on a coarse axis; kMinuteRuler takes the pixel
// scale out of the picture, leaving the rounding and joining rules on their own.
class TestScaleGeometry : public QObject
{
    Q_OBJECT

private slots:
    void pixelToTime_data();
    void pixelToTime();
    void rounding_data();
    void rounding();
    void timeToPixel_data();
    void timeToPixel();
    void drawingArea_data();
    void drawingArea();
    void markerAndBand();
    void dragLength_data();
    void dragLength();
    void clampedLeft_data();
    void clampedLeft();
    void movedTimes_data();
    void movedTimes();
    void scaleMarks();
    void join_data();
    void join();
};

void TestScaleGeometry::pixelToTime_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("time");
    QTest::newRow("axis start") << 20 << "00:00";
    QTest::newRow("left of the axis is clamped") << 10 << "00:00";
    // (250 - 20) * 1440 / 460 = 720 minutes.
    QTest::newRow("noon") << 250 << "12:00";
    QTest::newRow("axis end") << 480 << "24:00";
    QTest::newRow("right of the axis is clamped") << 700 << "24:00";
    // 459 * 1440 / 460 is 1436.9, cut to 1436, or 23:56, which rounds down to 23:55. On this ruler
    // 24:00 is therefore reached from x = 480 on, not from the last column of the drawing area.
    QTest::newRow("last pixel before the end") << 479 << "23:55";
}

void TestScaleGeometry::pixelToTime()
{
    QFETCH(int, x);
    QFETCH(QString, time);
    QCOMPARE(kRuler.pixelToTime(x), time);
}

void TestScaleGeometry::rounding_data()
{
    // Minutes past the last multiple of 10: 1,2 down; 3,4 up to 5; 6,7 down to 5; 8,9 up.
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("time");
    QTest::newRow("0") << 60 << "01:00";
    QTest::newRow("1") << 61 << "01:00";
    QTest::newRow("2") << 62 << "01:00";
    QTest::newRow("3") << 63 << "01:05";
    QTest::newRow("4") << 64 << "01:05";
    QTest::newRow("5") << 65 << "01:05";
    QTest::newRow("6") << 66 << "01:05";
    QTest::newRow("7") << 67 << "01:05";
    QTest::newRow("8") << 68 << "01:10";
    QTest::newRow("9") << 69 << "01:10";
    // 01:58 rounds up to 60 minutes past one, which has to become 02:00 and not 01:60.
    QTest::newRow("58 carries the hour") << 118 << "02:00";
    QTest::newRow("59 carries the hour") << 119 << "02:00";
    // The end of the day reads 24:00, never 00:00; otherwise a period reaching midnight would end
    // before its start.
    QTest::newRow("23:58 reads 24:00") << 1438 << "24:00";
    QTest::newRow("23:57 reads 23:55") << 1437 << "23:55";
}

void TestScaleGeometry::rounding()
{
    QFETCH(int, minutes);
    QFETCH(QString, time);
    QCOMPARE(kMinuteRuler.pixelToTime(minuteX(minutes)), time);
}

void TestScaleGeometry::timeToPixel_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("x");
    QTest::newRow("00:00") << "00:00" << 20;
    QTest::newRow("06:00") << "06:00" << 135;
    QTest::newRow("12:00") << "12:00" << 250;
    // 480 * 460 / 1440 is 153.3; the fraction is dropped, giving 20 + 153. Since both directions
    // truncate, turning a time into a pixel and back may lose minutes before rounding.
    QTest::newRow("08:00 truncated") << "08:00" << 173;
    QTest::newRow("24:00 is width - 20") << "24:00" << 480;
}

void TestScaleGeometry::timeToPixel()
{
    QFETCH(QString, time);
    QFETCH(int, x);
    QCOMPARE(kRuler.timeToPixel(time), x);
    // On the minute ruler a time lands exactly on its minute.
    QCOMPARE(kMinuteRuler.timeToPixel(time), minuteX(ScheduleText::minutesOf(time)));
}

// For 500 by 50 the area is x from 20 to 479 and y from 25 to 44, all four bounds included. Each
// bound is tested by a point on it and the point just outside it, except the top left corner,
// which covers two bounds at once.
void TestScaleGeometry::drawingArea_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top left corner") << 20 << 25 << true;
    QTest::newRow("left of x = 20") << 19 << 30 << false;
    QTest::newRow("x = 479") << 479 << 30 << true;
    // x = 480 is the pixel of 24:00, yet it lies outside the area: the end of the axis can be read
    // as a time but is no place to press.
    QTest::newRow("right of x = 479") << 480 << 30 << false;
    QTest::newRow("above y = 25") << 100 << 24 << false;
    QTest::newRow("bottom row h - 6") << 100 << 44 << true;
    QTest::newRow("below h - 6") << 100 << 45 << false;
}

void TestScaleGeometry::drawingArea()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);
    QCOMPARE(kRuler.inDrawingArea(x, y), inside);
}

// QRect built from two points includes both corners. 10:00 falls on 20 + 191 = 211, so the marker
// for 08:00-10:00 ends at 210 and leaves 211 to a marker that starts at 10:00.
void TestScaleGeometry::markerAndBand()
{
    // From the pixel of the start to one pixel before the pixel of the end.
    QCOMPARE(kRuler.markerRect("08:00", "10:00"), QRect(QPoint(173, 25), QPoint(210, 45)));
    QCOMPARE(kRuler.markerRect("00:00", "24:00"), QRect(QPoint(20, 25), QPoint(479, 45)));
    QCOMPARE(kMinuteRuler.markerRect("08:00", "10:00"), QRect(minuteX(480), 25, 120, 21));

    // The band starts as a single column at the pressed time and ends at row 44, one row above the
    // bottom of a marker.
    QCOMPARE(kRuler.bandAt("12:00"), QRect(QPoint(250, 25), QPoint(250, 44)));
    // The band's right edge is one pixel before the pointer, in the same way as a marker's right
    // edge is one pixel before its end time.
    QCOMPARE(kRuler.bandRight(250), 249);
    QCOMPARE(kRuler.bandRight(10), 19);     // never left of 19
    QCOMPARE(kRuler.bandRight(900), 479);   // the pointer beyond the end stops at 24:00
}

// The length does not depend on the direction of the drag, so 10:00 to 08:00 is 120 minutes as
// well. Five minutes, one step of the grid, is enough for a marker, and equal ends give none.
void TestScaleGeometry::dragLength_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("release");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("marker");
    QTest::newRow("rightwards") << "08:00" << "10:00" << 120 << true;
    QTest::newRow("leftwards") << "10:00" << "08:00" << 120 << true;
    QTest::newRow("whole day") << "00:00" << "24:00" << 1440 << true;
    QTest::newRow("whole day leftwards") << "24:00" << "00:00" << 1440 << true;
    QTest::newRow("five minutes") << "10:00" << "10:05" << 5 << true;
    QTest::newRow("both 00:00") << "00:00" << "00:00" << 0 << false;
    QTest::newRow("both 24:00") << "24:00" << "24:00" << 0 << false;
}

void TestScaleGeometry::dragLength()
{
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(int, minutes);
    QFETCH(bool, marker);
    QCOMPARE(ScaleGeometry::dragMinutes(press, release), minutes);
    QCOMPARE(ScaleGeometry::makesMarker(press, release), marker);
}

void TestScaleGeometry::clampedLeft_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("markerWidth");
    QTest::addColumn<int>("left");
    QTest::newRow("free") << 200 << 50 << 200;
    QTest::newRow("left of the axis") << 5 << 50 << 20;
    // The marker's end may reach the axis end at 480, so the largest left edge for a width of 50
    // is 480 - 50 = 430.
    QTest::newRow("against the right end") << 460 << 50 << 430;
    QTest::newRow("exactly at the right end") << 430 << 50 << 430;
}

void TestScaleGeometry::clampedLeft()
{
    QFETCH(int, wanted);
    QFETCH(int, markerWidth);
    QFETCH(int, left);
    QCOMPARE(kRuler.clampedLeft(wanted, markerWidth), left);
}

void TestScaleGeometry::movedTimes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("markerWidth");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("exact scale") << 1480 << minuteX(570) << 120 << "09:30" << "11:30";
    // 173 and 38 are the position and width of the 08:00-10:00 marker on this ruler. Its left edge
    // reads minute 478, rounded to 08:00; its right edge 211 reads minute 597, rounded down to
    // 09:55. Each end is converted separately, so the length can change by a step.
    QTest::newRow("ends snap on their own") << 500 << 173 << 38 << "08:00" << "09:55";
    // 256 reads minute 738 and 257 minute 741, and both round to 12:20. The end is then pushed to
    // five minutes after the start, so a period is never empty.
    QTest::newRow("narrow marker keeps five minutes") << 500 << 256 << 1 << "12:20" << "12:25";
    // Both ends read 24:00. The end cannot go past the day, so here the start gives way by five
    // minutes.
    QTest::newRow("zero width at the end") << 500 << 480 << 0 << "23:55" << "24:00";
}

void TestScaleGeometry::movedTimes()
{
    QFETCH(int, width);
    QFETCH(int, left);
    QFETCH(int, markerWidth);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QString gotStart, gotEnd;
    ScaleGeometry(width, 50).movedTimes(left, markerWidth, &gotStart, &gotEnd);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

void TestScaleGeometry::scaleMarks()
{
    QCOMPARE(kRuler.hourLineX(0), 20);
    QCOMPARE(kRuler.hourLineX(12), 250);
    QCOMPARE(kRuler.hourLineX(24), 480);
    // The line of hour 2 is at 20 + 38 = 58, and its label starts 15 pixels to the left of it.
    QCOMPARE(kRuler.hourLabelX(2), 43);
    QCOMPARE(kRuler.quarterTickX(0, 1), 24);
    // 23:45 is minute 1425, and 1425 * 460 / 1440 is 455.2, cut to 455 and added to the 20 pixels
    // of margin.
    QCOMPARE(kRuler.quarterTickX(23, 3), 475);
    QCOMPARE(kRuler.tickTop(), 32);
    QCOMPARE(kRuler.tickBottom(), 42);
    // A low ruler cuts the ticks at h - 5.
    QCOMPARE(ScaleGeometry(500, 30).tickTop(), 22);
    // Ten pixels below the top would be 32, outside a ruler of height 30, so the tick ends at 30 -
    // 5 = 25.
    QCOMPARE(ScaleGeometry(500, 30).tickBottom(), 25);
}

namespace {
// Takes rectangle and times from the same ruler so that they agree, as join() is expected to leave
// them.
ScaleGeometry::Span span(const QString& start, const QString& end)
{
    return { kMinuteRuler.markerRect(start, end), start, end };
}
}

// sender is the index of the marker that was drawn or dropped, and absorbed lists the indexes of
// the markers it swallowed, in the order of the walk.
void TestScaleGeometry::join_data()
{
    QTest::addColumn<QVector<ScaleGeometry::Span>>("spans");
    QTest::addColumn<int>("sender");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QVector<int>>("absorbed");

    // On the minute ruler the first rectangle ends at x = 619 and the second starts at 620, so
    // they share no pixel.
    QTest::newRow("touching periods stay apart")
        << QVector<ScaleGeometry::Span> { span("08:00", "10:00"), span("10:00", "12:00") } << 1 << "10:00-12:00"
        << QVector<int> {};
    QTest::newRow("overlap to the left takes the other's start")
        << QVector<ScaleGeometry::Span> { span("08:00", "10:00"), span("09:00", "11:00") } << 1 << "08:00-11:00"
        << QVector<int> { 0 };
    QTest::newRow("overlap to the right takes the other's end")
        << QVector<ScaleGeometry::Span> { span("09:00", "11:00"), span("08:00", "10:00") } << 1 << "08:00-11:00"
        << QVector<int> { 0 };
    QTest::newRow("sender covers the other")
        << QVector<ScaleGeometry::Span> { span("09:00", "10:00"), span("08:00", "11:00") } << 1 << "08:00-11:00"
        << QVector<int> { 0 };
    QTest::newRow("other covers the sender")
        << QVector<ScaleGeometry::Span> { span("08:00", "11:00"), span("09:00", "10:00") } << 1 << "08:00-11:00"
        << QVector<int> { 0 };
    // The sender 11:00-13:30 first takes in 09:00-12:00 and becomes 09:00-13:30, then takes in
    // 13:00-14:00 and becomes 09:00-14:00. The period from 15:00 is not reached.
    QTest::newRow("several in one walk")
        << QVector<ScaleGeometry::Span> { span("09:00", "12:00"), span("13:00", "14:00"), span("11:00", "13:30"),
                                          span("15:00", "16:00") }
        << 2 << "09:00-14:00" << QVector<int> { 0, 1 };
    // The walk goes through the list once. 11:30-12:00 is checked while the sender still ends at
    // 11:00; the next marker then stretches the sender to 11:45, but the first is not looked at
    // again, so the two end up overlapping.
    QTest::newRow("an earlier marker met only after growing stays apart")
        << QVector<ScaleGeometry::Span> { span("11:30", "12:00"), span("10:30", "11:45"), span("09:00", "11:00") }
        << 2 << "09:00-11:45" << QVector<int> { 1 };
}

void TestScaleGeometry::join()
{
    QFETCH(QVector<ScaleGeometry::Span>, spans);
    QFETCH(int, sender);
    QFETCH(QString, joined);
    QFETCH(QVector<int>, absorbed);
    // join() changes the vector in place, so the rectangles from before are needed for the
    // comparison at the end. Absorbed spans stay in the vector with their old rectangles, which
    // keeps all indexes valid; taking them out is left to the caller.
    const QVector<ScaleGeometry::Span> before = spans;
    QCOMPARE(ScaleGeometry::join(&spans, sender), absorbed);
    const ScaleGeometry::Span& s = spans.at(sender);
    QCOMPARE(s.start + QLatin1Char('-') + s.end, joined);
    // The joined rectangle is the marker of the joined times.
    QCOMPARE(s.rect, kMinuteRuler.markerRect(s.start, s.end));
    // Nobody else changed.
    for (int i = 0; i < spans.size(); ++i)
        if (i != sender)
            QCOMPARE(spans.at(i).rect, before.at(i).rect);
}


// Only arithmetic and strings are tested, so no application object is created. A test that needs a
// widget would not work under this macro.
QTEST_APPLESS_MAIN(TestScaleGeometry)
#include "tst_scalegeometry.moc"
