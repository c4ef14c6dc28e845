/*
 * Checks the plain functions that move the time line, judge a dragged handle, place buttons and
 * masks, pick record colours and gather record points. The tests come in pairs: a slot ending in
 * _data fills a table, and Qt Test calls the slot of the same name once per row, which fetches the
 * columns and compares results with them. No state passes from row to row, so a rule is pinned
 * down by adding a row. Many rows sit right on a limit or one step beyond it. The last pair works
 * differently: it paints the same points twice, directly and through RecordRuns, and compares the
 * images.
 */
#include "recordpointstyle.h"
#include "recordruns.h"
#include "timelinekinetics.h"
#include "timeselectionrules.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QtTest>

// The plain rules behind the time line's movement, selection and record
// colours.
class TestTimeLineRules : public QObject
{
    Q_OBJECT

private:
    static QDateTime at(int h, int m, int s, int ms = 0)
    {
        return QDateTime(QDate(2023, 5, 10), QTime(h, m, s, ms));
    }

private slots:
    // Qt Test pairs the slots by name alone. A renamed slot must take its _data partner along, or
    // its QFETCH finds no column.
    void dragThreshold_data();
    void dragThreshold();
    void inertiaSpeed_data();
    void inertiaSpeed();
    void coastingDistanceAndTicks_data();
    void coastingDistanceAndTicks();
    void playSteps_data();
    void playSteps();
    void playLoopsInsideTheSelection_data();
    void playLoopsInsideTheSelection();
    void leftHandleDrag_data();
    void leftHandleDrag();
    void rightHandleDrag_data();
    void rightHandleDrag();
    void quickButtons_data();
    void quickButtons();
    void mask_data();
    void mask();
    void recordColours_data();
    void recordColours();
    void recordRunsPaintAsPointsWould_data();
    void recordRunsPaintAsPointsWould();
};

// The dead zone is lopsided: 1 already counts as a move, while -2 and -3 do not and -4 does. One
// limit on the absolute value could not satisfy these rows.
void TestTimeLineRules::dragThreshold_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("moved");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("+1") << 1 << true;
    QTest::newRow("+2") << 2 << true;
    QTest::newRow("-2") << -2 << false;
    QTest::newRow("-3") << -3 << false;
    QTest::newRow("-4") << -4 << true;
}

void TestTimeLineRules::dragThreshold()
{
    QFETCH(int, distance);
    QFETCH(bool, moved);
    QCOMPARE(TimeLineKinetics::dragCountsAsMove(distance), moved);
}

// The rows fit distance / (elapsed / 25), both divisions dropping the remainder. 124 ms hold 4
// whole ticks of 25 ms, so 200 / 4 = 50; 125 ms hold 5, so 200 / 5 = 40.
void TestTimeLineRules::inertiaSpeed_data()
{
    QTest::addColumn<int>("distance");
    // Qt Test asserts that a streamed value has exactly the type of its column, hence the qint64
    // casts in the rows.
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("speed");
    QTest::newRow("200 px in 100 ms") << 200 << qint64(100) << 50;
    QTest::newRow("200 px in 124 ms") << 200 << qint64(124) << 50;
    QTest::newRow("200 px in 125 ms") << 200 << qint64(125) << 40;
    QTest::newRow("rightward flick") << -200 << qint64(100) << -50;
    // 24 ms hold no whole tick. The result has to be 0 here, since the division has nothing to
    // divide by.
    QTest::newRow("under 25 ms") << 200 << qint64(24) << 0;
    QTest::newRow("exactly 25 ms") << 200 << qint64(25) << 200;
    QTest::newRow("slow drag") << 20 << qint64(1000) << 0;
    // -7 over 2 ticks is -3.5 and gives -3; rounding down would give -4.
    QTest::newRow("truncates toward zero") << -7 << qint64(50) << -3;
    // The plain formula would give 200 / -4 = -50, but a negative time must yield no speed.
    QTest::newRow("clock went backwards") << 200 << qint64(-100) << 0;
}

void TestTimeLineRules::inertiaSpeed()
{
    QFETCH(int, distance);
    QFETCH(qint64, elapsed);
    QFETCH(int, speed);
    QCOMPARE(TimeLineKinetics::inertiaSpeed(distance, elapsed), speed);
}

// The speed drops by one before each move, so a start at 50 travels 49 + 48 + ... + 1 = 1225 in 49
// ticks. A start at 1 stops at once, having moved nothing.
void TestTimeLineRules::coastingDistanceAndTicks_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("ticks");
    QTest::newRow("50") << 50 << 1225 << 49;
    QTest::newRow("-50") << -50 << -1225 << 49;
    QTest::newRow("2") << 2 << 1 << 1;
    QTest::newRow("1") << 1 << 0 << 0;
}

void TestTimeLineRules::coastingDistanceAndTicks()
{
    QFETCH(int, speed);
    QFETCH(int, distance);
    QFETCH(int, ticks);
    int moved = 0;
    int movingTicks = 0;
    int v = speed;
    // The bound ends the test with a failed comparison, not a hang, should the speed stop reaching
    // 0.
    for (int guard = 0; guard < 1000; ++guard) {
        v = TimeLineKinetics::decelerate(v, 1);
        if (v == 0)
            break;
        moved += v;
        ++movingTicks;
    }
    QCOMPARE(moved, distance);
    QCOMPARE(movingTicks, ticks);
    QCOMPARE(TimeLineKinetics::decelerate(0, 1), 0);
    // A deceleration larger than the speed left must stop at 0 from either side. Overshooting to
    // -4 or 4 would send the line back the other way.
    QCOMPARE(TimeLineKinetics::decelerate(1, 5), 0);
    QCOMPARE(TimeLineKinetics::decelerate(-1, 5), 0);
}

// Steps double from 5 ms at speed 0 to 640 ms at speed 7. A speed outside that range falls back to
// 40 ms, the step of speed 3.
void TestTimeLineRules::playSteps_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("step");
    const int steps[] = {5, 10, 20, 40, 80, 160, 320, 640};
    for (int speed = 0; speed < 8; ++speed)
        QTest::addRow("speed %d", speed) << speed << steps[speed];
    QTest::newRow("speed 9") << 9 << 40;
    QTest::newRow("speed 8") << 8 << 40;
    QTest::newRow("speed -1") << -1 << 40;
}

void TestTimeLineRules::playSteps()
{
    QFETCH(int, speed);
    QFETCH(int, step);
    QCOMPARE(TimeLineKinetics::playStepMs(speed), step);
    // With selecting off the bounds play no part, so invalid QDateTime values are passed for them.
    const TimeLineKinetics::PlayStep forward =
        TimeLineKinetics::playStep(at(10, 0, 0), speed, false, false, QDateTime(), QDateTime());
    QCOMPARE(forward.middle, at(10, 0, 0).addMSecs(step));
    QVERIFY(!forward.jumped);
    const TimeLineKinetics::PlayStep backward =
        TimeLineKinetics::playStep(at(10, 0, 0), speed, true, false, QDateTime(), QDateTime());
    QCOMPARE(backward.middle, at(10, 0, 0).addMSecs(-step));
}

// All rows play at speed 3, thus 40 ms a step, against a selection from 10:00:00 to 10:01:00. Both
// ends belong to the selection: landing on one is no jump, passing it is. A jump lands exactly on
// the opposite end and drops the excess, so 10:00:59.990 + 40 ms gives 10:00:00.000 and not
// 10:00:00.030.
void TestTimeLineRules::playLoopsInsideTheSelection_data()
{
    QTest::addColumn<QDateTime>("middle");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<bool>("selecting");
    QTest::addColumn<QDateTime>("expected");
    QTest::addColumn<bool>("jumped");
    QTest::newRow("forward past the end wraps to the start")
        << at(10, 0, 59, 990) << false << true << at(10, 0, 0) << true;
    QTest::newRow("forward onto the end stays") << at(10, 0, 59, 960) << false << true
                                                << at(10, 1, 0) << false;
    QTest::newRow("backward past the start wraps to the end")
        << at(10, 0, 0, 10) << true << true << at(10, 1, 0) << true;
    QTest::newRow("backward onto the start stays") << at(10, 0, 0, 40) << true << true
                                                   << at(10, 0, 0) << false;
    // The step is judged by where it lands: 09:00:00.040 is still before the start, so even
    // playing forward jumps there.
    QTest::newRow("forward from before the range jumps in")
        << at(9, 0, 0) << false << true << at(10, 0, 0) << true;
    QTest::newRow("backward from after the range jumps in")
        << at(11, 0, 0) << true << true << at(10, 1, 0) << true;
    QTest::newRow("without selection runs on") << at(10, 0, 59, 990) << false << false
                                                << at(10, 1, 0, 30) << false;
}

void TestTimeLineRules::playLoopsInsideTheSelection()
{
    QFETCH(QDateTime, middle);
    QFETCH(bool, backwards);
    QFETCH(bool, selecting);
    QFETCH(QDateTime, expected);
    QFETCH(bool, jumped);
    const TimeLineKinetics::PlayStep step =
        TimeLineKinetics::playStep(middle, 3, backwards, selecting, at(10, 0, 0), at(10, 1, 0));
    QCOMPARE(step.middle, expected);
    QCOMPARE(step.jumped, jumped);
}

// The border test is on leftX + dx: 10 - 7 = 3 still moves the handle, 10 - 8 = 2 scrolls instead.
// Rightward the handle may reach rightEdge + 1 = 520, and 521 is ignored.
void TestTimeLineRules::leftHandleDrag_data()
{
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<int>("action");
    QTest::newRow("free move") << 400 << -10 << 519 << int(TimeSelectionRules::MoveHandle);
    QTest::newRow("to column 3") << 10 << -7 << 519 << int(TimeSelectionRules::MoveHandle);
    QTest::newRow("to column 2 scrolls") << 10 << -8 << 519 << int(TimeSelectionRules::ScrollEarlier);
    QTest::newRow("far past the border scrolls") << 10 << -500 << 519
                                                 << int(TimeSelectionRules::ScrollEarlier);
    QTest::newRow("up to right edge + 1") << 400 << 120 << 519 << int(TimeSelectionRules::MoveHandle);
    QTest::newRow("past right edge + 1") << 400 << 121 << 519 << int(TimeSelectionRules::IgnoreDrag);
}

void TestTimeLineRules::leftHandleDrag()
{
    QFETCH(int, leftX);
    QFETCH(int, dx);
    QFETCH(int, rightEdge);
    QFETCH(int, action);
    // Both sides are compared as int because the table holds the action in an int column.
    QCOMPARE(int(TimeSelectionRules::leftHandleDrag(leftX, dx, rightEdge)), action);
}

void TestTimeLineRules::rightHandleDrag_data()
{
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("action");
    // Width 800: the border is reached when edge + dx + 1 >= 798.
    QTest::newRow("free move") << 519 << 10 << 400 << int(TimeSelectionRules::MoveHandle);
    // 700 + 96 + 1 = 797 stays below 798; one pixel more reaches it and scrolls.
    QTest::newRow("just before the border") << 700 << 96 << 400 << int(TimeSelectionRules::MoveHandle);
    QTest::newRow("at the border scrolls") << 700 << 97 << 400 << int(TimeSelectionRules::ScrollLater);
    // The edge is the last column inside the range, so 519 - 120 + 1 = 400 just meets the left
    // handle. One pixel further would cross it, and the drag is ignored.
    QTest::newRow("down to the left handle") << 519 << -120 << 400 << int(TimeSelectionRules::MoveHandle);
    QTest::newRow("past the left handle") << 519 << -121 << 400 << int(TimeSelectionRules::IgnoreDrag);
}

void TestTimeLineRules::rightHandleDrag()
{
    QFETCH(int, rightEdge);
    QFETCH(int, dx);
    QFETCH(int, leftX);
    QFETCH(int, action);
    QCOMPARE(int(TimeSelectionRules::rightHandleDrag(rightEdge, dx, leftX, 800)), action);
}

// The buttons appear only for a handle out of view, on the side where it left. Columns 0 and 800
// still count as in view, so the conditions are below 0 and above the width.
void TestTimeLineRules::quickButtons_data()
{
    QTest::addColumn<int>("handleX");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("right");
    // Width 800, W = 799.
    QTest::newRow("off to the left") << -1 << QRect(5, 5, 16, 16) << QRect(26, 5, 16, 16);
    QTest::newRow("at column 0") << 0 << QRect() << QRect();
    QTest::newRow("at the width") << 800 << QRect() << QRect();
    // The right-hand pair is placed from W: 799 - 41 = 758 and 799 - 20 = 779.
    QTest::newRow("off to the right") << 801 << QRect(758, 5, 16, 16) << QRect(779, 5, 16, 16);
}

void TestTimeLineRules::quickButtons()
{
    QFETCH(int, handleX);
    QFETCH(QRect, left);
    QFETCH(QRect, right);
    QCOMPARE(TimeSelectionRules::leftQuickButton(handleX, 800), left);
    QCOMPARE(TimeSelectionRules::rightQuickButton(handleX, 800), right);
}

// The masks cover what lies outside the selection. The column leftX is already selected, so the
// mask before it is 400 wide for 400; rightEdge is selected too, so the mask after it starts at
// 520 and is 800 - 520 = 280 wide.
void TestTimeLineRules::mask_data()
{
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");
    const QRect area(0, 30, 800, 30);
    QTest::newRow("both ends in view") << 400 << 519 << QRect(0, 30, 400, 30) << QRect(520, 30, 280, 30);
    QTest::newRow("left end off to the left") << -50 << 519 << QRect() << QRect(520, 30, 280, 30);
    QTest::newRow("right end off to the right") << 400 << 900 << QRect(0, 30, 400, 30) << QRect();
    // Masks are cut to the area. With the right edge at -100 the later mask is the whole area and
    // does not start at -99, and the earlier one equals a default QRect.
    QTest::newRow("whole range off to the left") << -300 << -100 << QRect() << area;
    QTest::newRow("whole range off to the right") << 900 << 1000 << area << QRect();
}

void TestTimeLineRules::mask()
{
    QFETCH(int, leftX);
    QFETCH(int, rightEdge);
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    const QRect area(0, 30, 800, 30);
    QCOMPARE(TimeSelectionRules::maskBefore(area, leftX), before);
    QCOMPARE(TimeSelectionRules::maskAfter(area, rightEdge), after);
}

void TestTimeLineRules::recordColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("dy");
    // Mode 2 ignores the type: even 9, which mode 1 has no row for, is drawn red.
    for (int type : {0, 1, 2, 3, 5, 9})
        QTest::addRow("mode 2, type %d", type) << type << 2 << true << QColor(255, 0, 0) << -2;
    QTest::newRow("mode 1, type 1") << 1 << 1 << true << QColor(255, 160, 152) << -2;
    QTest::newRow("mode 1, type 2") << 2 << 1 << true << QColor(0, 240, 0) << 2;
    QTest::newRow("mode 1, type 5") << 5 << 1 << true << QColor(0, 128, 0) << 2;
    // Type 3 is drawn in mode 2 but not in mode 1, so whether a record shows depends on both
    // values together.
    QTest::newRow("mode 1, type 3") << 3 << 1 << false << QColor() << 0;
    QTest::newRow("mode 1, type 0") << 0 << 1 << false << QColor() << 0;
    QTest::newRow("mode 0, type 1") << 1 << 0 << false << QColor() << 0;
    QTest::newRow("mode 3, type 1") << 1 << 3 << false << QColor() << 0;
}

void TestTimeLineRules::recordColours()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(bool, drawn);
    QFETCH(QColor, colour);
    QFETCH(int, dy);
    QColor got;
    int gotDy = 0;
    QCOMPARE(RecordPointStyle::lookup(type, mode, got, gotDy), drawn);
    // For a record that is not drawn only the return value counts; what happens to the colour and
    // offset is left open.
    if (drawn) {
        QCOMPARE(got, colour);
        QCOMPARE(gotDy, dy);
    }
}

// Record points gathered into runs give exactly the pixels that the points
// painted one by one with the record pen give, overlaps and edges included;
// a point that cannot join (an overlapping band, a colour that is not
// opaque) makes the gathered ones be drawn first.
struct RunPoint {
    int x;
    int y;
    // Carries alpha as well: qRgb sets it to 255, while qRgba can make the point translucent.
    QRgb colour;
};
// Needed before the vector can be a column type for addColumn and QFETCH, and only possible once
// RunPoint is complete.
Q_DECLARE_METATYPE(QVector<RunPoint>)

void TestTimeLineRules::recordRunsPaintAsPointsWould_data()
{
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 240, 0), dark = qRgb(0, 128, 0), salmon = qRgb(255, 160, 152);
    QTest::addColumn<QVector<RunPoint>>("points");
    QTest::newRow("one point") << QVector<RunPoint>{{10, 10, red}};
    QTest::newRow("a run") << QVector<RunPoint>{{5, 10, red}, {6, 10, red}, {7, 10, red}, {8, 10, red}};
    // Marks are four pixels wide and overlap, so the later point wins. Green stays visible in a
    // single column, left of the last red here and right of it in the next row, which makes the
    // order of points matter.
    QTest::newRow("colours meeting, left first") << QVector<RunPoint>{{9, 10, red}, {10, 10, green}, {11, 10, red}};
    QTest::newRow("colours meeting, right first") << QVector<RunPoint>{{11, 10, red}, {10, 10, green}, {9, 10, red}};
    // As the time line asks: outward from the centre, right column first.
    QVector<RunPoint> outward;
    // The centre is 10, so the pairs run from 11 and 10 out to 21 and 0. The two halves change
    // colour at different periods, 3 and 4, to mix long and short runs.
    for (int g = 0; g <= 10; ++g) {
        outward.append({10 + g + 1, 10, g % 3 ? salmon : red});
        outward.append({10 - g, 10, g % 4 ? red : salmon});
    }
    QTest::newRow("outward from the centre") << outward;
    // Marks four wide at 4 and 9 leave one column blank between them, which a run must not fill.
    QTest::newRow("a gap") << QVector<RunPoint>{{3, 10, red}, {4, 10, red}, {9, 10, red}};
    // At a width of 20 the columns 0 to 21 can all join; -1 and 22, in the rows on outside
    // columns, cannot.
    QTest::newRow("both edges") << QVector<RunPoint>{{0, 10, red}, {1, 10, dark}, {20, 10, green}, {21, 10, red}};
    QTest::newRow("two bands") << QVector<RunPoint>{{5, 8, salmon}, {5, 12, dark}, {6, 8, salmon}, {6, 12, green}};
    QTest::newRow("an overlapping band") << QVector<RunPoint>{{5, 10, red}, {6, 11, green}, {7, 10, dark}};
    QTest::newRow("not opaque") << QVector<RunPoint>{{5, 10, red}, {6, 10, qRgba(0, 0, 255, 128)}, {7, 10, dark}};
    QTest::newRow("an overlapping band, one row short of clear")
        << QVector<RunPoint>{{5, 10, red}, {6, 13, green}, {7, 10, dark}};
    QTest::newRow("outside the columns, left") << QVector<RunPoint>{{0, 10, red}, {-1, 10, green}, {1, 10, red}};
    QTest::newRow("outside the columns, right") << QVector<RunPoint>{{21, 10, red}, {22, 10, green}, {20, 10, red}};
}

void TestTimeLineRules::recordRunsPaintAsPointsWould()
{
    QFETCH(QVector<RunPoint>, points);
    const int width = 20;
    QImage expected(width, 24, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QImage actual = expected;
    // The pen gives the four-pixel square marks that the runs must reproduce.
    QPen pen(QBrush(Qt::red), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    {
        QPainter painter(&expected);
        for (const RunPoint& p : points) {
            // fromRgba keeps the alpha. Building the QColor straight from the QRgb would make the
            // translucent point opaque.
            pen.setColor(QColor::fromRgba(p.colour));
            painter.setPen(pen);
            painter.drawPoint(p.x, p.y);
        }
    }
    // Counts refusals by canTake, including a point that joins after the gathered ones are drawn.
    int drawnAlone = 0;
    {
        QPainter painter(&actual);
        RecordRuns runs;
        runs.begin(width);
        for (const RunPoint& p : points) {
            if (runs.canTake(p.x, p.y, p.colour)) {
                runs.add(p.x, p.y, p.colour);
                continue;
            }
            ++drawnAlone;
            // The gathered points came first, so they must be on the image before this one can lie
            // on top of them.
            runs.fill(painter);
            // Emptying the runs may remove the conflict, as with another band. A point still
            // refused is painted directly.
            if (runs.canTake(p.x, p.y, p.colour)) {
                runs.add(p.x, p.y, p.colour);
                continue;
            }
            pen.setColor(QColor::fromRgba(p.colour));
            painter.setPen(pen);
            painter.drawPoint(p.x, p.y);
        }
        runs.fill(painter);
        QVERIFY(runs.isEmpty());
    }
    // Both painters have gone out of scope by now, so all drawing has ended before the images are
    // compared.
    QCOMPARE(actual, expected);
    // The expectation hangs on the row names, so renaming a row, or adding one that must break,
    // means adjusting these prefixes.
    const bool mustBreak = QByteArray(QTest::currentDataTag()).startsWith("an overlapping")
        || QByteArray(QTest::currentDataTag()).startsWith("not opaque")
        || QByteArray(QTest::currentDataTag()).startsWith("outside the columns");
    // Equal pixels alone would also result if every point were refused and drawn singly. This
    // shows that gathering takes place wherever it can.
    QCOMPARE(drawnAlone > 0, mustBreak);
}

// Only a QCoreApplication is made; painting into a QImage needs no display.
QTEST_GUILESS_MAIN(TestTimeLineRules)
#include "tst_timelinerules.moc"
