// The ring control button: its geometry as tables, then the widget driven by
// the pointer.
#include "ringcontrolbutton.h"
#include "ringgeometry.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// The defaults describe the ring most tests use: a square of 100 by 100 with centre (50, 50), arcs
// between radius 25 and 50, and a centre disc of radius 25 - 10 = 15. Tests that name other radii
// must move their expected points as well.
RingGeometry::Ring ring(int count, double gap = 3, double centreGap = 10, double margin = 0, double outer = 50,
                        double inner = 25)
{
    RingGeometry::Ring r;
    r.count = count;
    r.gap = gap;
    r.centreGap = centreGap;
    r.margin = margin;
    r.outerRadius = outer;
    r.innerRadius = inner;
    return r;
}

// A point at a radius and angle (degrees, counter-clockwise, y up) around a centre.
QPointF polar(QPointF centre, double radius, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    // The sine is subtracted because widget y grows downwards. Radius 37 at 90 degrees around (50,
    // 50) gives (50, 13), above the centre.
    return QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
}

// Delivers a mouse event straight to the widget, so its handlers have finished when this returns
// and results can be checked at once. A move has no button that caused it, hence NoButton; the
// buttons argument says what is held down and lets a caller send a drag.
void send(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void moveTo(QWidget* w, QPointF pos) { send(w, QEvent::MouseMove, pos, Qt::NoButton); }
void press(QWidget* w, QPointF pos) { send(w, QEvent::MouseButtonPress, pos, Qt::LeftButton); }
// The buttons state is the one after the event, so a release of the only held button carries
// NoButton while a press carries LeftButton.
void release(QWidget* w, QPointF pos) { send(w, QEvent::MouseButtonRelease, pos, Qt::NoButton); }

} // namespace

// The first three pairs check RingGeometry's plain functions without a widget; the rest build a
// RingControlButton and send it events. Three numberings must be kept apart: the count passed in,
// the index of a path, with the centre disc last, and the number that buttonClicked reports.
class TestRingControlButton : public QObject
{
    Q_OBJECT
private slots:
    void sweep_data();
    void sweep();
    void indexAtPos_data();
    void indexAtPos();
    void numbering_data();
    void numbering();

    void buildsItsSquare();
    void pressAndReleaseReportTheHoveredButton();
    void pressOnOneArcReleaseOnAnother();
    void singleArcReportsZeroAnywhere();
    void hoverLightsOneArcAtATime();
    void maskFollowsTheButtons();
    void createButtonsAgainReplacesEverything();
    void zeroSizedRing();
};

void TestRingControlButton::sweep_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("sweep");
    // One of the buttons is the centre, so 8 arcs share the circle: 360 / 8 = 45 degrees each,
    // less the gap of 3 on both sides, leaves 39.
    QTest::newRow("9 buttons") << 9 << 3.0 << 39.0;
    QTest::newRow("5 buttons") << 5 << 3.0 << 84.0;
    QTest::newRow("5 buttons, gap 5") << 5 << 5.0 << 80.0;
    // The share of each arc is cut to whole degrees before the gaps come off: 360 / 7 becomes 51,
    // and 51 - 6 = 45.
    QTest::newRow("8 buttons: 360/7 is cut to 51") << 8 << 3.0 << 45.0;
    QTest::newRow("3 buttons") << 3 << 3.0 << 174.0;
    // With two buttons or fewer there is at most one arc, which has no neighbour to keep a gap
    // from, so the gap is ignored.
    QTest::newRow("2 buttons: one whole ring") << 2 << 3.0 << 360.0;
    QTest::newRow("1 button") << 1 << 3.0 << 360.0;
    QTest::newRow("0 buttons") << 0 << 3.0 << 360.0;
}

void TestRingControlButton::sweep()
{
    QFETCH(int, count);
    QFETCH(double, gap);
    QFETCH(double, sweep);
    QCOMPARE(RingGeometry::sweep(count, gap), sweep);
}

void TestRingControlButton::indexAtPos_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("index");
    // 100 x 100, centre (50, 50), ring from 25 to 50, centre disc radius 15.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("9: arc %1").arg(i))) << 9 << 37.0 << 45.0 * i << i;
    // Arc 1 is centred on 45 degrees and reaches 39 / 2 = 19.5 to either side, so 19 degrees off
    // its middle is just inside.
    QTest::newRow("9: edge of arc 1") << 9 << 37.0 << 45.0 + 19 << 1;
    // Arc 0 ends at 19.5 degrees and arc 1 starts at 25.5, so 22.5 is the middle of the gap and
    // hits no path.
    QTest::newRow("9: gap between arcs 0 and 1") << 9 << 37.0 << 22.5 << -1;
    QTest::newRow("9: centre") << 9 << 0.0 << 0.0 << 8;
    QTest::newRow("9: edge of the centre") << 9 << 14.0 << 100.0 << 8;
    // Radius 20 lies between the disc's edge at 15 and the ring's inner edge at 25, which belongs
    // to no button.
    QTest::newRow("9: between centre and ring") << 9 << 20.0 << 0.0 << -1;
    QTest::newRow("9: outside the ring") << 9 << 52.0 << 0.0 << -1;
    QTest::newRow("5: right") << 5 << 37.0 << 0.0 << 0;
    QTest::newRow("5: up") << 5 << 37.0 << 90.0 << 1;
    QTest::newRow("5: left") << 5 << 37.0 << 180.0 << 2;
    QTest::newRow("5: down") << 5 << 37.0 << 270.0 << 3;
    // Four arcs sweep 84 degrees, 42 to each side: 41 still hits arc 0, while 45 in the next row
    // falls in the gap from 42 to 48.
    QTest::newRow("5: 41 degrees is still right") << 5 << 37.0 << 41.0 << 0;
    QTest::newRow("5: gap at 45 degrees") << 5 << 37.0 << 45.0 << -1;
    QTest::newRow("5: centre") << 5 << 5.0 << 30.0 << 4;
    QTest::newRow("2: anywhere on the ring") << 2 << 37.0 << 123.0 << 0;
    QTest::newRow("2: the ring all round") << 2 << 30.0 << 359.0 << 0;
    QTest::newRow("2: centre") << 2 << 0.0 << 0.0 << 1;
    QTest::newRow("2: between") << 2 << 20.0 << 0.0 << -1;
}

void TestRingControlButton::indexAtPos()
{
    QFETCH(int, count);
    QFETCH(double, radius);
    QFETCH(double, angle);
    QFETCH(int, index);
    const auto paths = RingGeometry::paths(ring(count));
    // The centre disc is one of the count, and a ring has at least two paths, one arc and the
    // disc, even when fewer buttons are asked for.
    QCOMPARE(paths.size(), qMax(count, 2));
    QCOMPARE(RingGeometry::indexAt(paths, polar(QPointF(50, 50), radius, angle)), index);
}

void TestRingControlButton::numbering_data()
{
    QTest::addColumn<int>("paths");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<int>("number");   // -1: nothing is reported
    QTest::newRow("5: none") << 5 << -1 << -1;
    QTest::newRow("5: right") << 5 << 0 << 0;
    // With five paths the arc index is doubled, so a direction reports the same number as in a
    // ring of nine: up is index 1 here and index 2 there, and both report 2. The centre, index 4,
    // becomes 8.
    QTest::newRow("5: up") << 5 << 1 << 2;
    QTest::newRow("5: left") << 5 << 2 << 4;
    QTest::newRow("5: down") << 5 << 3 << 6;
    QTest::newRow("5: centre") << 5 << 4 << 8;
    // An index past the last path counts as no button. This matters when a ring is rebuilt with
    // fewer buttons while an old index is still held.
    QTest::newRow("5: stale index of a larger ring") << 5 << 7 << -1;
    QTest::newRow("9: none") << 9 << -1 << -1;
    for (int i = 0; i <= 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("9: %1").arg(i))) << 9 << i << i;
    QTest::newRow("2: arc") << 2 << 0 << 0;
    QTest::newRow("2: centre") << 2 << 1 << 0;
    // With two paths the answer is 0 whatever is hovered, even -1, so such a ring reports presses
    // outside its paths too.
    QTest::newRow("2: outside") << 2 << -1 << 0;
    QTest::newRow("4: any") << 4 << 2 << 0;
}

void TestRingControlButton::numbering()
{
    QFETCH(int, paths);
    QFETCH(int, hovered);
    QFETCH(int, number);
    QCOMPARE(RingGeometry::buttonNumber(paths, hovered), number);
}

void TestRingControlButton::buildsItsSquare()
{
    RingControlButton button;
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    QVERIFY(button.testAttribute(Qt::WA_MouseTracking));
    QVERIFY(button.buttonPaths().isEmpty());
    button.createButtons(9, 3, 10, 0, 50, 25);
    QCOMPARE(button.size(), QSize(100, 100));
    QCOMPARE(button.minimumSize(), button.maximumSize());
    QCOMPARE(button.buttonPaths().size(), 9);
    QCOMPARE(button.sweep(), 39.0);
    // The centre disc: radius 25 - 10.
    QCOMPARE(button.buttonPaths().last().boundingRect(), QRectF(35, 35, 30, 30));

    // A second call with a margin: the side is 2 * (40 + 4) = 88 and the centre moves to (44, 44).
    // The point 30 above it lies between radius 20 and 40, so it hits arc 1, the upper one.
    button.createButtons(5, 3, 10, 4, 40, 20);
    QCOMPARE(button.size(), QSize(88, 88));
    QCOMPARE(RingGeometry::indexAt(button.buttonPaths(), QPointF(44, 44 - 30)), 1);
}

void TestRingControlButton::pressAndReleaseReportTheHoveredButton()
{
    RingControlButton button;
    button.createButtons(5, 3, 10, 0, 50, 25);
    button.show();
    QSignalSpy spy(&button, &RingControlButton::buttonClicked);
    const QPointF up = polar(QPointF(50, 50), 37, 90);
    // The move must come first: press and release report the button that the last move found, not
    // the one under their own position.
    moveTo(&button, up);
    press(&button, up);
    release(&button, up);
    QCOMPARE(spy.size(), 2);
    // The first value is the button number, 2 for the upper arc; the second is 0 for a press and 1
    // for a release.
    QCOMPARE(spy.at(0), QVariantList({2, 0}));
    QCOMPARE(spy.at(1), QVariantList({2, 1}));

    spy.clear();
    moveTo(&button, QPointF(50, 50));
    press(&button, QPointF(50, 50));
    release(&button, QPointF(50, 50));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0), QVariantList({8, 0}));

    // Outside every path nothing is reported.
    spy.clear();
    // Inside the widget's square but about 68 pixels from its centre, well beyond the outer radius
    // of 50.
    moveTo(&button, QPointF(2, 2));
    press(&button, QPointF(2, 2));
    release(&button, QPointF(2, 2));
    QCOMPARE(spy.size(), 0);
}

void TestRingControlButton::pressOnOneArcReleaseOnAnother()
{
    RingControlButton button;
    button.createButtons(9, 3, 10, 0, 50, 25);
    button.show();
    QSignalSpy spy(&button, &RingControlButton::buttonClicked);
    const QPointF upperLeft = polar(QPointF(50, 50), 37, 135);
    const QPointF down = polar(QPointF(50, 50), 37, 270);
    moveTo(&button, upperLeft);
    press(&button, upperLeft);
    // Sent with the left button held, as in a real drag. The hovered arc follows the pointer
    // during it, so the release reports 6 (270 / 45) although the press reported 3 (135 / 45).
    send(&button, QEvent::MouseMove, down, Qt::LeftButton);
    release(&button, down);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0), QVariantList({3, 0}));
    QCOMPARE(spy.at(1), QVariantList({6, 1}));

    // Released outside every path: no release reported.
    spy.clear();
    moveTo(&button, upperLeft);
    press(&button, upperLeft);
    send(&button, QEvent::MouseMove, QPointF(1, 99), Qt::LeftButton);
    release(&button, QPointF(1, 99));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), QVariantList({3, 0}));
}

void TestRingControlButton::singleArcReportsZeroAnywhere()
{
    RingControlButton button;
    button.createButtons(1, 3, 10, 0, 50, 25);
    QCOMPARE(button.buttonPaths().size(), 2);
    button.show();
    QSignalSpy spy(&button, &RingControlButton::buttonClicked);
    // The centre disc, a point on the ring at radius 40, and a corner outside both: each press
    // reports 0.
    for (const QPointF p : {QPointF(50, 50), QPointF(90, 50), QPointF(1, 1)}) {
        moveTo(&button, p);
        press(&button, p);
    }
    QCOMPARE(spy.size(), 3);
    for (const auto& call : spy)
        QCOMPARE(call, QVariantList({0, 0}));
}

void TestRingControlButton::hoverLightsOneArcAtATime()
{
    RingControlButton button;
    button.createButtons(9, 3, 10, 0, 50, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Inside the arc, off its chevron and border.
    const QPointF right = polar(QPointF(50, 50), 30, 10);
    // Ten degrees lies within arc 0, which ends at 19.5; 55 lies within arc 1, which runs from
    // 25.5 to 64.5.
    const QPointF upperRight = polar(QPointF(50, 50), 30, 55);
    // Grabs the widget anew on each call, so the colour read always reflects the current hover
    // state.
    auto shade = [&](QPointF p) { return button.grab().toImage().pixelColor(p.toPoint()); };

    QCOMPARE(shade(right), QColor(90, 90, 90));
    moveTo(&button, right);
    QCOMPARE(button.hoveredButton(), 0);
    QCOMPARE(shade(right), QColor(177, 180, 183));
    // Across the gap: the first goes dark before the next lights.
    moveTo(&button, polar(QPointF(50, 50), 30, 22.5));
    QCOMPARE(button.hoveredButton(), -1);
    QCOMPARE(shade(right), QColor(90, 90, 90));
    moveTo(&button, upperRight);
    QCOMPARE(button.hoveredButton(), 1);
    QCOMPARE(shade(upperRight), QColor(177, 180, 183));
    QCOMPARE(shade(right), QColor(90, 90, 90));

    // No move event follows once the pointer has left, so the leave event itself has to clear the
    // hovered arc.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(button.hoveredButton(), -1);
    QCOMPARE(shade(upperRight), QColor(90, 90, 90));
}

void TestRingControlButton::maskFollowsTheButtons()
{
    RingControlButton button;
    // Called before any buttons exist: with no paths to cover, the mask stays empty.
    button.createMask();
    QVERIFY(button.mask().isEmpty());
    button.createButtons(9, 3, 10, 0, 50, 25);
    button.createMask();
    const QRegion mask = button.mask();
    QVERIFY(mask.contains(QPoint(50, 50)));
    QVERIFY(mask.contains(polar(QPointF(50, 50), 37, 90).toPoint()));
    QVERIFY(!mask.contains(QPoint(2, 2)));
    // The mask follows the paths and not the square, so the empty band at radius 20 between disc
    // and ring is cut out as well.
    QVERIFY(!mask.contains(polar(QPointF(50, 50), 20, 0).toPoint()));
}

void TestRingControlButton::createButtonsAgainReplacesEverything()
{
    RingControlButton button;
    button.createButtons(9, 3, 10, 0, 50, 25);
    button.show();
    moveTo(&button, polar(QPointF(50, 50), 37, 315));
    QCOMPARE(button.hoveredButton(), 7);
    button.createButtons(5, 3, 10, 0, 30, 15);
    QCOMPARE(button.buttonPaths().size(), 5);
    QCOMPARE(button.size(), QSize(60, 60));
    // The pointer has not moved yet.
    QCOMPARE(button.hoveredButton(), 7);
    QSignalSpy spy(&button, &RingControlButton::buttonClicked);
    // The press lands on the new centre disc, but the held index is still 7. A ring of five has no
    // such path, so nothing is reported until a move finds index 4, which reports 8.
    press(&button, QPointF(30, 30));
    QCOMPARE(spy.size(), 0);
    moveTo(&button, QPointF(30, 30));
    press(&button, QPointF(30, 30));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), QVariantList({8, 0}));
}

void TestRingControlButton::zeroSizedRing()
{
    // With both radii zero there are still nine paths, so code that indexes them keeps working,
    // but the point tested hits none of them.
    const auto paths = RingGeometry::paths(ring(9, 3, 10, 0, 0, 0));
    QCOMPARE(paths.size(), 9);
    QCOMPARE(RingGeometry::side(ring(9, 3, 10, 0, 0, 0)), 0);
    QCOMPARE(RingGeometry::indexAt(paths, QPointF(5, 5)), -1);

    RingControlButton button;
    button.createButtons(9, 3, 10, 0, 0, 0);
    QCOMPARE(button.size(), QSize(0, 0));
    button.createMask();
    // Painted into an image of its own, since a window of no size is never painted.
    button.createButtons(0, 3, 10, 0, 0, 0);
    QImage image(4, 4, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
    image.fill(Qt::black);
    button.render(&image);
    QSignalSpy spy(&button, &RingControlButton::buttonClicked);
    press(&button, QPointF(0, 0));
    // No move came before this press, yet it reports: asking for 0 buttons gives a ring of two
    // paths, whose number is 0 whatever is hovered.
    QCOMPARE(spy.size(), 1);
}

QTEST_MAIN(TestRingControlButton)
#include "tst_ringcontrolbutton.moc"
