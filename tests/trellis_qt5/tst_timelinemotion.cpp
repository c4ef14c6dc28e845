/*
 * Sends synthetic mouse events to a time line widget and checks how its middle time and its
 * signals respond to dragging, coasting and playback. Most tests show a 1000-pixel widget, where
 * one pixel is 300 ms, set a known middle and attach signal spies before acting. Timer handlers
 * are either called directly, for exact arithmetic while no event loop runs, or left to the real
 * timers through a waiting macro. Coasting depends on how long the button was held, so flick()
 * reports bounds on that duration and the tests derive their expected speeds from them.
 */
#include "probetimeline.h"
#include "timelinetesting.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

using namespace TimeLineTesting;

// Dragging, coasting, setting the middle and playing.
class TestTimeLineMotion : public QObject
{
    Q_OBJECT

private:
    static bool mouse(QWidget& w, QEvent::Type type, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint pos(x, 45);
        // A release reports no held buttons, as Qt does for a real one. A move must report its
        // button as held: QApplication drops button-less moves for widgets without mouse tracking,
        // and the widget would not see the drag.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, pos, w.mapToGlobal(pos),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
        // Mouse events start out accepted, so false here means that the widget ignored the event.
        return event.isAccepted();
    }

    struct Flick
    {
        qint64 unitsLow;
        qint64 unitsHigh;
    };
    // Presses at 700, moves to 700 - distance, holds for holdMs and
    // releases; returns the bounds of the press duration in 25-ms units as
    // the widget could have measured it.
    static Flick flick(QWidget& w, int distance, int holdMs)
    {
        // The widget reads its own clock somewhere inside the two mouse() calls, so each call is
        // bracketed by two readings. Press at 0..1 ms and release at 106..107 ms give 105 / 25 = 4
        // and 107 / 25 = 4, which is unambiguous; bounds of 99 and 101 ms would give 3 and 4.
        QElapsedTimer clock;
        clock.start();
        const qint64 beforePress = clock.elapsed();
        mouse(w, QEvent::MouseButtonPress, 700);
        const qint64 afterPress = clock.elapsed();
        mouse(w, QEvent::MouseMove, 700 - distance);
        // Sleeping blocks the event loop, so no timer of the widget can fire while the button is
        // held.
        if (holdMs > 0)
            QTest::qSleep(holdMs);
        const qint64 beforeRelease = clock.elapsed();
        mouse(w, QEvent::MouseButtonRelease, 700 - distance);
        const qint64 afterRelease = clock.elapsed();
        return Flick{(beforeRelease - afterPress) / 25, (afterRelease - beforePress) / 25};
    }

private slots:
    void pressWithoutMovementDoesNothing();
    // Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for
    // the test of the same name.
    void dragAnnouncedOncePastTheThreshold_data();
    void dragAnnouncedOncePastTheThreshold();
    void dragMovesTheMiddleByWholePixels();
    void otherButtonsAreIgnored();
    void flickCoastsByTheDecayingSpeed();
    void coastingRunsOnItsTimerAndStops();
    void pressStopsCoasting();
    void quickReleaseStopsAtOnce();
    void stopInertiaOnlyAnnouncesARunningCoast();
    void settingTheMiddle();
    void labelsShowAPointingHand();
    void playSteps_data();
    void playSteps();
    void playRunsOnItsTimerUntilStopped();
    void playControlTypesOutsideTheRangeAreIgnored();
    void speedNoneKeepsTheClockStill();
    void playLoopsInsideTheSelection_data();
    void playLoopsInsideTheSelection();
    void playContinuesFromADraggedMiddle();
};

void TestTimeLineMotion::pressWithoutMovementDoesNothing()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(at(10, 0, 0));
    QSignalSpy moved(&t, &TimeLine::dragMoved);
    QSignalSpy stopped(&t, &TimeLine::dragMovingStop);
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
    QVERIFY(mouse(t, QEvent::MouseButtonPress, 500));
    QVERIFY(mouse(t, QEvent::MouseButtonRelease, 500));
    // The event loop runs here, so a coast wrongly started by the release would show up as a
    // signal or a changed middle.
    QTest::qWait(120);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(t.middleDateTime(), at(10, 0, 0));
}

// The threshold is not symmetric: 2 px to the left is enough, while to the right 3 px is not and 4
// px is. The row with 502 and then 504 shows that the distance counts from the press, since
// neither single move of 2 px to the right would reach it.
void TestTimeLineMotion::dragAnnouncedOncePastTheThreshold_data()
{
    // Mouse positions after a press at 500; leftward moves are positive drags.
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("announced");
    QTest::newRow("2 px left") << QList<int>{498} << 1;
    QTest::newRow("2 px right") << QList<int>{502} << 0;
    QTest::newRow("3 px right") << QList<int>{503} << 0;
    QTest::newRow("4 px right") << QList<int>{504} << 1;
    QTest::newRow("2 then 4 px right") << QList<int>{502, 504} << 1;
    QTest::newRow("once per press") << QList<int>{499, 498, 490, 400} << 1;
    QTest::newRow("left then back right") << QList<int>{498, 510} << 1;
}

void TestTimeLineMotion::dragAnnouncedOncePastTheThreshold()
{
    QFETCH(QList<int>, path);
    QFETCH(int, announced);
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    QSignalSpy moved(&t, &TimeLine::dragMoved);
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
    mouse(t, QEvent::MouseButtonPress, 500);
    for (int x : path)
        QVERIFY(mouse(t, QEvent::MouseMove, x));
    QCOMPARE(moved.count(), announced);
    // The middle follows the mouse from the first move, even below the threshold, so there is one
    // change per move. Only the dragMoved announcement waits for the threshold.
    QCOMPARE(changed.count(), path.size());
    for (const QList<QVariant>& args : changed)
        QCOMPARE(args.at(1).toBool(), false);
    t.stopInertia();
}

void TestTimeLineMotion::dragMovesTheMiddleByWholePixels()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60)); // 300 ms per pixel
    t.setMiddleDateTime(at(10, 0, 0, 123));
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
    mouse(t, QEvent::MouseButtonPress, 500);
    mouse(t, QEvent::MouseMove, 490);
    const QDateTime first = t.middleDateTime();
    // The first step snaps onto the pixel grid of the origin.
    QVERIFY(qAbs(at(10, 0, 0, 123).msecsTo(first) - 3000) < 300);
    QCOMPARE(changed.last().at(0).toDateTime(), first);
    mouse(t, QEvent::MouseMove, 480);
    QCOMPARE(first.msecsTo(t.middleDateTime()), 3000);
    // Dragging to the right brings earlier times under the centre line.
    mouse(t, QEvent::MouseMove, 530);
    // From 490 to 530 is 40 px to the right, which is 40 * 300 = 12000 ms back.
    QCOMPARE(first.msecsTo(t.middleDateTime()), -12000);
    t.stopInertia();
}

void TestTimeLineMotion::otherButtonsAreIgnored()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(at(10, 0, 0));
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        QVERIFY(!mouse(t, QEvent::MouseButtonPress, 500, b));
        QVERIFY(!mouse(t, QEvent::MouseMove, 400, b));
        QVERIFY(!mouse(t, QEvent::MouseButtonRelease, 400, b));
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(t.middleDateTime(), at(10, 0, 0));
}

// Replaces the coasting timer with direct calls of its handler, so that the number of ticks and
// the distance covered can be compared exactly.
void TestTimeLineMotion::flickCoastsByTheDecayingSpeed()
{
    // 200 px held for about 100 ms: 4 units of 25 ms, a speed of 50 px per
    // tick that coasts 49 + 48 + ... + 1 px. The duration is measured around
    // the widget's own clock; an ambiguous measurement is tried again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        TimeLine t;
        QVERIFY(show(t, 1000, 60));
        t.setMiddleDateTime(at(10, 0, 0));
        QSignalSpy stopped(&t, &TimeLine::dragMovingStop);
        const Flick f = flick(t, 200, 105);
        // Without a single certain unit count the speed is unknown, and a count of zero would also
        // divide by zero below.
        if (f.unitsLow != f.unitsHigh || f.unitsLow < 1)
            continue;
        const int speed = int(200 / f.unitsLow);
        const QDateTime released = t.middleDateTime();
        QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
        int ticks = 0;
        // The cap ends the loop if the coast never announces its stop; the check after it then
        // fails instead of hanging.
        while (stopped.isEmpty() && ticks < 1000) {
            t.onTimerInertia();
            ++ticks;
        }
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(changed.count(), speed - 1);
        // The speed drops by one before each step, so the pixels sum to speed * (speed - 1) / 2.
        // For a speed of 50 that is 1225 px, or 367500 ms.
        QCOMPARE(released.msecsTo(t.middleDateTime()), 300LL * speed * (speed - 1) / 2);
        if (f.unitsLow == 4) {
            QCOMPARE(changed.count(), 49);
            QCOMPARE(released.msecsTo(t.middleDateTime()), 1225LL * 300);
        }
        return;
    }
    QFAIL("the press duration could not be measured unambiguously");
}

void TestTimeLineMotion::coastingRunsOnItsTimerAndStops()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(at(10, 0, 0));
    QSignalSpy moved(&t, &TimeLine::dragMoved);
    QSignalSpy stopped(&t, &TimeLine::dragMovingStop);
    const Flick f = flick(t, 30, 30); // at most 29 ticks of 40 ms
    // The upper bound keeps the slowest possible speed at 30 / 14 = 2 or more, so at least one
    // pixel of coasting is certain.
    QVERIFY(f.unitsHigh >= 1 && f.unitsHigh <= 14);
    const long long slowest = 30 / f.unitsHigh;
    const QDateTime released = t.middleDateTime();
    // The event loop has not run since the release, so the coast is still pending here.
    QCOMPARE(stopped.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 5000);
    QCOMPARE(moved.count(), 1);
    // Only a lower bound is checked, because the real duration may have been shorter than the
    // longest estimate and the coast correspondingly faster.
    QVERIFY(released.msecsTo(t.middleDateTime()) >= 300LL * slowest * (slowest - 1) / 2);
    const QDateTime coasted = t.middleDateTime();
    QTest::qWait(120);
    QCOMPARE(t.middleDateTime(), coasted);
    QCOMPARE(stopped.count(), 1);
}

void TestTimeLineMotion::pressStopsCoasting()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    QSignalSpy stopped(&t, &TimeLine::dragMovingStop);
    const Flick f = flick(t, 200, 30); // a speed of 200 or 100: coasts for seconds
    // Below 50 units the speed is at least 200 / 49 = 4, so a coast is certainly under way when
    // the second press arrives.
    QVERIFY(f.unitsHigh < 50);
    QCOMPARE(stopped.count(), 0);
    mouse(t, QEvent::MouseButtonPress, 300);
    QCOMPARE(stopped.count(), 1);
    const QDateTime held = t.middleDateTime();
    QTest::qWait(120);
    QCOMPARE(t.middleDateTime(), held);
    mouse(t, QEvent::MouseButtonRelease, 300);
    // The second press had no movement, so its release neither starts a coast nor announces
    // another stop.
    QCOMPARE(stopped.count(), 1);
}

// A press shorter than one 25-ms unit gives no speed to coast with: the release announces the stop
// itself and the middle stays put. Attempts in which the upper bound reaches a full unit are
// repeated, since the widget might have measured one.
void TestTimeLineMotion::quickReleaseStopsAtOnce()
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        TimeLine t;
        QVERIFY(show(t, 1000, 60));
        QSignalSpy stopped(&t, &TimeLine::dragMovingStop);
        const Flick f = flick(t, 50, 0);
        if (f.unitsHigh != 0)
            continue;
        QCOMPARE(stopped.count(), 1);
        const QDateTime released = t.middleDateTime();
        QTest::qWait(120);
        QCOMPARE(t.middleDateTime(), released);
        QCOMPARE(stopped.count(), 1);
        return;
    }
    QFAIL("could not release within 25 ms");
}

void TestTimeLineMotion::stopInertiaOnlyAnnouncesARunningCoast()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    QSignalSpy stopped(&t, &TimeLine::dragMovingStop);
    t.stopInertia();
    QCOMPARE(stopped.count(), 0);
    flick(t, 200, 30);
    t.stopInertia();
    QCOMPARE(stopped.count(), 1);
    const QDateTime held = t.middleDateTime();
    QTest::qWait(120);
    QCOMPARE(t.middleDateTime(), held);
}

void TestTimeLineMotion::settingTheMiddle()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
    t.setMiddleDateTime(at(8, 7, 6, 5));
    QCOMPARE(t.middleDateTime(), at(8, 7, 6, 5)); // exact, off the pixel grid
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toDateTime(), at(8, 7, 6, 5));
    // The second signal argument is true for a middle set from outside and false for steps made by
    // dragging or playing.
    QCOMPARE(changed.last().at(1).toBool(), true);

    // This also requires the message: Qt Test fails the test if it is not printed. An invalid time
    // must leave the middle alone and emit nothing.
    QTest::ignoreMessage(QtDebugMsg, "setMiddleDateTime() dt: invalid.");
    t.setMiddleDateTime(QDateTime());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(t.middleDateTime(), at(8, 7, 6, 5));
}

// The events go to the labels, but the cursor is read from the time line itself, which has to
// react to its children being entered and left.
void TestTimeLineMotion::labelsShowAPointingHand()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    for (const char* name : {"dateLabel", "timeLabel"}) {
        QLabel* label = t.findChild<QLabel*>(QLatin1String(name));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(label, &enter);
        QCOMPARE(t.cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QCOMPARE(t.cursor().shape(), Qt::ArrowCursor);
    }
}

// The step is 5 ms doubled once per speed level: 5 * 2^3 = 40, 5 * 2^5 = 160 and 5 * 2^7 = 640.
// Speed 9 steps like speed 3, with 40 ms. Type 4 plays forwards and type 3 backwards, which
// negates the step.
void TestTimeLineMotion::playSteps_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::newRow("forwards at 7") << 7 << 4 << 640;
    QTest::newRow("forwards at 9") << 9 << 4 << 40;
    QTest::newRow("forwards at 3") << 3 << 4 << 40;
    QTest::newRow("backwards at 0") << 0 << 3 << -5;
    QTest::newRow("backwards at 5") << 5 << 3 << -160;
}

void TestTimeLineMotion::playSteps()
{
    QFETCH(int, speed);
    QFETCH(int, type);
    QFETCH(int, step);
    ProbeTimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(at(10, 0, 0, 7));
    t.setPlaySpeed(TimeLine::TimeLineSpeed(speed));
    t.setPlayControlType(TimeLine::TimeLineControlType(type));
    QVERIFY(t.playing());
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
    t.onTimerPlay();
    t.onTimerPlay();
    // The start at 7 ms shows that playing adds to the exact middle without snapping to the pixel
    // grid: two steps of 40 ms end at 87 ms.
    QCOMPARE(t.middleDateTime(), at(10, 0, 0, 7).addMSecs(2 * step));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toDateTime(), t.middleDateTime());
    QCOMPARE(changed.last().at(1).toBool(), false);
    t.setPlayControlType(TimeLine::ControlStop);
}

void TestTimeLineMotion::playRunsOnItsTimerUntilStopped()
{
    ProbeTimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(at(10, 0, 0));
    t.setPlayControlType(TimeLine::ControlForward);
    QCOMPARE(t.playControlType(), TimeLine::ControlForward);
    QTRY_VERIFY(t.middleDateTime() >= at(10, 0, 0, 120));
    t.setPlayControlType(TimeLine::ControlPause);
    QVERIFY(!t.playing());
    const QDateTime paused = t.middleDateTime();
    // Whatever number of ticks the timer managed, the distance is made of whole 40-ms steps.
    QCOMPARE(at(10, 0, 0).msecsTo(paused) % 40, 0);
    QTest::qWait(100);
    QCOMPARE(t.middleDateTime(), paused);
    // The speed may change while playing; stop ends it the same way as pause.
    t.setPlayControlType(TimeLine::ControlBackward);
    t.setPlaySpeed(TimeLine::SpeedSixteenfold);
    QTRY_VERIFY(t.middleDateTime() < paused.addMSecs(-640));
    t.setPlayControlType(TimeLine::ControlStop);
    QVERIFY(!t.playing());
}

void TestTimeLineMotion::playControlTypesOutsideTheRangeAreIgnored()
{
    ProbeTimeLine t;
    t.setPlayControlType(TimeLine::ControlForward);
    // Rejected values must change neither the stored type nor the running state; the same is
    // checked below for a stopped time line.
    for (int type : {5, 0, -1}) {
        t.setPlayControlType(TimeLine::TimeLineControlType(type));
        QCOMPARE(t.playControlType(), TimeLine::ControlForward);
        QVERIFY(t.playing());
    }
    t.setPlayControlType(TimeLine::ControlStop);
    t.setPlayControlType(TimeLine::TimeLineControlType(5));
    QCOMPARE(t.playControlType(), TimeLine::ControlStop);
    QVERIFY(!t.playing());
}

// The control type is stored even though no playback starts, so playControlType() and playing()
// can disagree.
void TestTimeLineMotion::speedNoneKeepsTheClockStill()
{
    ProbeTimeLine t;
    t.setPlaySpeed(TimeLine::SpeedNone);
    t.setPlayControlType(TimeLine::ControlForward);
    QCOMPARE(t.playControlType(), TimeLine::ControlForward);
    QVERIFY(!t.playing());
}

// A step that would leave the selection lands exactly on its opposite end, and the overshoot is
// not carried over. Forwards, 59.990 s + 40 ms passes 10:01:00 and gives 10:00:00; backwards, 10
// ms - 40 ms passes 10:00:00 and gives 10:01:00. Such a jump is signalled with true, an ordinary
// step with false.
void TestTimeLineMotion::playLoopsInsideTheSelection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QDateTime>("middle");
    QTest::addColumn<QDateTime>("expected");
    QTest::addColumn<bool>("jump");
    QTest::newRow("forwards past the end") << 4 << at(10, 0, 59, 990) << at(10, 0, 0) << true;
    QTest::newRow("forwards inside") << 4 << at(10, 0, 30) << at(10, 0, 30, 40) << false;
    QTest::newRow("backwards past the start") << 3 << at(10, 0, 0, 10) << at(10, 1, 0) << true;
}

void TestTimeLineMotion::playLoopsInsideTheSelection()
{
    QFETCH(int, type);
    QFETCH(QDateTime, middle);
    QFETCH(QDateTime, expected);
    QFETCH(bool, jump);
    ProbeTimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.setSelectMode(true);
    t.setTimeLineLeftHandleTime(at(10, 0, 0));
    t.setTimeLineRightHandleTime(at(10, 1, 0));
    t.setMiddleDateTime(middle);
    t.setPlayControlType(TimeLine::TimeLineControlType(type));
    // The spy is attached after the middle is set, so it counts the playing step alone.
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
    t.onTimerPlay();
    QCOMPARE(t.middleDateTime(), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toDateTime(), expected);
    QCOMPARE(changed.last().at(1).toBool(), jump);
    t.setPlayControlType(TimeLine::ControlStop);
}

// Playing goes on while the button is held, and its next step starts from the dragged middle
// rather than from a position remembered when playing began.
void TestTimeLineMotion::playContinuesFromADraggedMiddle()
{
    ProbeTimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.setMiddleDateTime(at(10, 0, 0));
    t.setPlayControlType(TimeLine::ControlForward);
    mouse(t, QEvent::MouseButtonPress, 500);
    mouse(t, QEvent::MouseMove, 400);
    const QDateTime dragged = t.middleDateTime();
    t.onTimerPlay();
    QCOMPARE(t.middleDateTime(), dragged.addMSecs(40));
    t.stopInertia();
    t.setPlayControlType(TimeLine::ControlStop);
}

QTEST_MAIN(TestTimeLineMotion)
#include "tst_timelinemotion.moc"
