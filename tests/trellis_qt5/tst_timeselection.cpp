/*
 * Checks the time line widget's selected range against exact columns and times on one fixed scale.
 * A fixture shows the widget, sets scale and middle, turns select mode on and looks up the two
 * handles and two quick buttons, so a test starts from the range 10:00:00 to 10:00:36. The tests
 * then act through synthetic mouse events or by calling the drag and border timer handlers
 * directly, and read back geometry, times, signals and recorded painting. The handles stand for
 * times, not columns, so a new middle or scale moves them on screen.
 */
#include "probetimeline.h"
#include "recordingpaintdevice.h"
#include "timelinetesting.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace TimeLineTesting;

// The selected time range: handles, their drags and border scrolling, the
// quick buttons, the mask and the panels.
class TestTimeSelection : public QObject
{
    Q_OBJECT

private:
    // Width 800, 300 ms per pixel, middle 10:00:00, select mode on.
    struct Fixture
    {
        // The pointers below refer to children of this widget, so they are valid only while the
        // fixture lives.
        ProbeTimeLine line;
        QWidget* left = nullptr;
        QWidget* right = nullptr;
        QPushButton* leftQuick = nullptr;
        QPushButton* rightQuick = nullptr;

        // Returns false when showing fails or a child is not found. The QVERIFY around the call
        // then ends the test before a null pointer is used.
        bool setUp()
        {
            paintDistinctly(line);
            if (!show(line, 800, 60))
                return false;
            // Scale and middle are set before select mode, because turning it on places the range
            // from the current middle.
            line.setPixelPrecision(300);
            line.setMiddleDateTime(at(10, 0, 0));
            line.setSelectMode(true);
            QList<QWidget*> handles;
            for (QWidget* w : line.findChildren<QWidget*>()) {
                // Matching the class name at run time finds the handles without needing their type
                // here.
                if (qstrcmp(w->metaObject()->className(), "TimeSelectHandle") == 0)
                    handles.append(w);
            }
            if (handles.size() != 2)
                return false;
            // Child order alone tells the handles apart: the left one has to come first among the
            // widget's children.
            left = handles.at(0);
            right = handles.at(1);
            leftQuick = line.findChild<QPushButton*>(QStringLiteral("leftQuickBtn"));
            rightQuick = line.findChild<QPushButton*>(QStringLiteral("rightQuickBtn"));
            return leftQuick && rightQuick;
        }
    };

    // Sends the event straight to the widget, so the position may lie outside it and the real
    // cursor plays no part. Positions are relative to the widget where it stands at the time of
    // the call, which matters for a handle that moves during its own drag.
    static void mouseOn(QWidget* w, QEvent::Type type, QPoint pos)
    {
        // Qt reports the button that caused the event and the buttons held after it separately: a
        // move has no causing button but the left one held, a release has a causing button and
        // none held.
        QMouseEvent event(type, pos, w->mapToGlobal(pos),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

private slots:
    void selectModePlacesTheRangeRightOfTheMiddle();
    void handlesFollowTheStrip();
    void draggingTheLeftHandleThroughTheMouse();
    void handlesCannotCross();
    void holdingAHandleAtTheBorderScrolls();
    void borderScrollRunsOnItsTimerUntilTheDragEnds();
    void quickButtons();
    void selectModeOffHidesEverything();
    void selectModeOffWhileScrollingAtTheBorderEndsTheDrag();
    void maskDimsOutsideTheRange();
    void panelsWhileAHandleIsHeld();
    void rangeSetFromOutsideIsNotChecked();
    void outOfSelectedArea_data();
    void outOfSelectedArea();
    void handlesLookLikeBrackets();
};

void TestTimeSelection::selectModePlacesTheRangeRightOfTheMiddle()
{
    Fixture f;
    QVERIFY(f.setUp());
    QVERIFY(f.line.isSelectMode());
    // The middle is column 800 / 2 = 400. The end lies 36000 / 300 = 120 columns further, at 520,
    // and the right handle fills the five columns before it, 515 to 519.
    QCOMPARE(f.left->geometry(), QRect(400, 27, 5, 33));
    QCOMPARE(f.right->geometry(), QRect(515, 27, 5, 33)); // right edge at column 519
    QCOMPARE(f.line.timeLineLeftHandleTime(), at(10, 0, 0));
    QCOMPARE(f.line.timeLineRightHandleTime(), at(10, 0, 36));
    QVERIFY(f.left->isVisible() && f.right->isVisible());
    QVERIFY(f.leftQuick->isHidden() && f.rightQuick->isHidden());
}

void TestTimeSelection::handlesFollowTheStrip()
{
    Fixture f;
    QVERIFY(f.setUp());
    f.line.setMiddleDateTime(at(10, 0, 3)); // 10 px later
    QCOMPARE(f.left->x(), 390);
    QCOMPARE(f.right->geometry().right(), 509);
    f.line.setPixelPrecision(600); // zooming out halves the distances
    // The start is now 3 s before the middle, 3000 / 600 = 5 columns. The end is 33 s after it, 55
    // columns, so the right edge is 400 + 55 - 1 = 454.
    QCOMPARE(f.left->x(), 395);
    QCOMPARE(f.right->geometry().right(), 454);
}

void TestTimeSelection::draggingTheLeftHandleThroughTheMouse()
{
    Fixture f;
    QVERIFY(f.setUp());
    QSignalSpy changed(&f.line, &TimeLine::dateTimeChanged);
    // Grabbing at column 2 makes 2 the reference: a move to -8 is a step of -10, and the next move
    // to -3, measured from the shifted handle, is a step of -5.
    mouseOn(f.left, QEvent::MouseButtonPress, QPoint(2, 10));
    // The handle moves under the mouse, so each event is an increment.
    mouseOn(f.left, QEvent::MouseMove, QPoint(-8, 10));
    QCOMPARE(f.left->x(), 390);
    mouseOn(f.left, QEvent::MouseMove, QPoint(-3, 10));
    QCOMPARE(f.left->x(), 385);
    // 15 columns at 300 ms are 4.5 s before 10:00:00.
    QCOMPARE(f.line.timeLineLeftHandleTime(), at(9, 59, 55, 500));
    mouseOn(f.left, QEvent::MouseButtonRelease, QPoint(-3, 10));
    // Moving a handle changes the range, not the middle.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.line.middleDateTime(), at(10, 0, 0));

    // The handler takes a step in pixels: 30 columns add 9 s to the end.
    f.line.onRightSelectHandleDragMoving(30, 0);
    QCOMPARE(f.right->geometry().right(), 549);
    QCOMPARE(f.line.timeLineRightHandleTime(), at(10, 0, 45));
}

void TestTimeSelection::handlesCannotCross()
{
    Fixture f;
    QVERIFY(f.setUp());
    // 400 + 121 = 521 lies beyond the end at 520, so the whole step is refused rather than cut
    // down to fit.
    f.line.onLeftSelectHandleDragMoving(121, 0); // past the right edge + 1
    QCOMPARE(f.left->x(), 400);
    QCOMPARE(f.line.timeLineLeftHandleTime(), at(10, 0, 0));
    // The end would land at 520 - 121 = 399, one column before the start.
    f.line.onRightSelectHandleDragMoving(-121, 0); // past the left handle
    QCOMPARE(f.right->geometry().right(), 519);
    // Meeting exactly is allowed and leaves an empty range, with start and end both at 10:00:36.
    f.line.onLeftSelectHandleDragMoving(120, 0); // up to the right edge + 1
    QCOMPARE(f.left->x(), 520);
    QCOMPARE(f.line.timeLineLeftHandleTime(), at(10, 0, 36));
}

void TestTimeSelection::holdingAHandleAtTheBorderScrolls()
{
    Fixture f;
    QVERIFY(f.setUp());
    QSignalSpy changed(&f.line, &TimeLine::dateTimeChanged);
    // A step that reaches the border does not move the handle; it only arms the scrolling. No
    // event loop runs in this test, so the direct calls to the timer's handler are the only ticks
    // and can be counted exactly.
    f.line.onLeftSelectHandleDragMoving(-398, 0); // would reach column 2
    QCOMPARE(f.left->x(), 400);
    QCOMPARE(changed.count(), 0);
    f.line.onTimerTouchBorder();
    // 20 px earlier, onto the pixel grid; the handle keeps its time and moves
    // inward with the strip.
    const QDateTime first = f.line.middleDateTime();
    // Aligning to the pixel grid may shift the first tick by less than one pixel, 300 ms. Later
    // ticks start on the grid, so the second is compared with exactly -6000 ms.
    QVERIFY(qAbs(first.msecsTo(at(9, 59, 54))) < 300);
    QCOMPARE(changed.count(), 1);
    // The second argument is false for scrolling during a drag, while a click on a quick button
    // sends true.
    QCOMPARE(changed.last().at(1).toBool(), false);
    // The expected column comes from the middle actually reached: 6000 ms give 400 + 20 = 420, and
    // a shorter first tick can truncate to 419.
    QCOMPARE(f.left->x(), int(400 - at(10, 0, 0).msecsTo(first) / 300));
    QVERIFY(f.left->x() >= 419);
    QCOMPARE(f.line.timeLineLeftHandleTime(), at(10, 0, 0));
    f.line.onTimerTouchBorder();
    QCOMPARE(first.msecsTo(f.line.middleDateTime()), -6000);
    QCOMPARE(changed.count(), 2);
    f.line.onSelectHandleDragMoveEnd();

    // Ending the drag and restoring the middle brings the right edge back to 519 for the opposite
    // border.
    f.line.setMiddleDateTime(at(10, 0, 0));
    // 519 + 279 + 1 = 799 is past 798, so this step arms scrolling towards later times.
    f.line.onRightSelectHandleDragMoving(279, 0); // edge + dx + 1 reaches width - 2
    QCOMPARE(f.right->geometry().right(), 519);
    f.line.onTimerTouchBorder();
    QVERIFY(qAbs(f.line.middleDateTime().msecsTo(at(10, 0, 6))) < 300);
    QVERIFY(f.right->geometry().right() <= 500);
    f.line.onSelectHandleDragMoveEnd();
}

void TestTimeSelection::borderScrollRunsOnItsTimerUntilTheDragEnds()
{
    Fixture f;
    QVERIFY(f.setUp());
    QSignalSpy changed(&f.line, &TimeLine::dateTimeChanged);
    mouseOn(f.left, QEvent::MouseButtonPress, QPoint(2, 10));
    mouseOn(f.left, QEvent::MouseMove, QPoint(-500, 10));
    // Here the real timer drives the scrolling, so the test waits for ticks and makes no
    // assumption about their pace.
    QTRY_VERIFY(changed.count() >= 3);
    for (const QList<QVariant>& args : changed)
        QCOMPARE(args.at(1).toBool(), false);
    mouseOn(f.left, QEvent::MouseButtonRelease, QPoint(-500, 10));
    const int ticks = changed.count();
    // Each tick goes back 20 columns, 6000 ms, so three ticks end near 9:59:42. The tolerance
    // again covers the first alignment to the grid.
    QVERIFY(qAbs(f.line.middleDateTime().msecsTo(at(10, 0, 0).addMSecs(-6000LL * ticks))) < 300);
    // The wait runs the event loop, giving a timer that was still active the chance to tick and
    // fail the comparison.
    QTest::qWait(100);
    QCOMPARE(changed.count(), ticks);
    // A move that frees the handle stops the scrolling too.
    f.line.onLeftSelectHandleDragMoving(-1000, 0);
    // By now the strip has carried the left handle well inside the widget, so a step of 5 is an
    // ordinary move.
    f.line.onLeftSelectHandleDragMoving(5, 0);
    const int after = changed.count();
    QTest::qWait(100);
    QCOMPARE(changed.count(), after);
}

void TestTimeSelection::quickButtons()
{
    Fixture f;
    QVERIFY(f.setUp());
    QSignalSpy changed(&f.line, &TimeLine::dateTimeChanged);

    // Scroll the whole range off to the left.
    f.line.setMiddleDateTime(at(10, 3, 30)); // 700 px later
    QVERIFY(f.left->x() < 0 && f.right->x() < 0);
    // Buttons of 16 columns with gaps of 5: the second starts at 5 + 16 + 5 = 26.
    QCOMPARE(f.leftQuick->geometry(), QRect(5, 5, 16, 16));
    QCOMPARE(f.rightQuick->geometry(), QRect(26, 5, 16, 16));
    QVERIFY(f.leftQuick->isVisible() && f.rightQuick->isVisible());
    // Clearing the spy leaves only what the click itself emits.
    changed.clear();
    QTest::mouseClick(f.leftQuick, Qt::LeftButton);
    // Each button centres its own end of the range: the left one goes to the start, the right one
    // further down to the end. With that handle back in view, both buttons hide.
    QCOMPARE(f.line.middleDateTime(), at(10, 0, 0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toDateTime(), at(10, 0, 0));
    QCOMPARE(changed.last().at(1).toBool(), true);
    QVERIFY(f.leftQuick->isHidden() && f.rightQuick->isHidden());

    // And off to the right.
    f.line.setMiddleDateTime(at(9, 57, 30)); // 500 px earlier
    QVERIFY(f.left->x() > 800 && f.right->x() > 800);
    // Mirrored from the right border: 800 - 5 - 16 = 779, and 779 - 5 - 16 = 758.
    QCOMPARE(f.leftQuick->geometry(), QRect(758, 5, 16, 16));
    QCOMPARE(f.rightQuick->geometry(), QRect(779, 5, 16, 16));
    changed.clear();
    QTest::mouseClick(f.rightQuick, Qt::LeftButton);
    QCOMPARE(f.line.middleDateTime(), at(10, 0, 36));
    QCOMPARE(changed.last().at(0).toDateTime(), at(10, 0, 36));
    QCOMPARE(changed.last().at(1).toBool(), true);
    QVERIFY(f.leftQuick->isHidden() && f.rightQuick->isHidden());
}

void TestTimeSelection::selectModeOffHidesEverything()
{
    Fixture f;
    QVERIFY(f.setUp());
    // 150 s move the range 500 columns left, out of view, so the quick buttons are showing when
    // the mode is switched off.
    f.line.setMiddleDateTime(at(10, 2, 30));
    QVERIFY(f.leftQuick->isVisible());
    f.line.setSelectMode(false);
    QVERIFY(!f.line.isSelectMode());
    // isHidden reads each widget's own state, so it would notice a child that was left shown.
    for (QWidget* w : {f.left, f.right, static_cast<QWidget*>(f.leftQuick),
                       static_cast<QWidget*>(f.rightQuick)})
        QVERIFY(w->isHidden());
    // Hidden quick buttons stay hidden however the strip moves.
    f.line.setMiddleDateTime(at(11, 0, 0));
    QVERIFY(f.leftQuick->isHidden());
    // The range is kept while off; turning on places it anew.
    QCOMPARE(f.line.timeLineLeftHandleTime(), at(10, 0, 0));
    f.line.setSelectMode(true);
    QCOMPARE(f.line.timeLineLeftHandleTime(), at(11, 0, 0));
    QCOMPARE(f.line.timeLineRightHandleTime(), at(11, 0, 36));
    QCOMPARE(f.left->x(), 400);
    QVERIFY(f.leftQuick->isHidden());
}

void TestTimeSelection::selectModeOffWhileScrollingAtTheBorderEndsTheDrag()
{
    Fixture f;
    QVERIFY(f.setUp());
    auto* dateLabel = f.line.findChild<QLabel*>(QStringLiteral("dateLabel"));
    auto* timeLabel = f.line.findChild<QLabel*>(QStringLiteral("timeLabel"));
    QVERIFY(dateLabel && timeLabel);
    QSignalSpy changed(&f.line, &TimeLine::dateTimeChanged);
    mouseOn(f.left, QEvent::MouseButtonPress, QPoint(2, 10));
    mouseOn(f.left, QEvent::MouseMove, QPoint(-500, 10));
    QTRY_VERIFY(changed.count() >= 2);
    // The date and time labels give way while a handle is held, so their return below shows that
    // the drag has ended.
    QVERIFY(dateLabel->isHidden() && timeLabel->isHidden());

    // The mouse is released over a hidden handle: no release reaches it.
    f.line.setSelectMode(false);
    const int ticks = changed.count();
    QTest::qWait(150);
    QCOMPARE(changed.count(), ticks);
    QVERIFY(dateLabel->isVisible() && timeLabel->isVisible());

    // Back on, the old drag is over: a move without a press moves nothing.
    f.line.setSelectMode(true);
    const QDateTime middle = f.line.middleDateTime();
    const int x = f.left->x();
    // The event still claims that the left button is held, so only the forgotten press keeps the
    // handle still.
    mouseOn(f.left, QEvent::MouseMove, QPoint(60, 10));
    QTest::qWait(100);
    QCOMPARE(f.left->x(), x);
    QCOMPARE(f.line.middleDateTime(), middle);
    QVERIFY(dateLabel->isVisible() && timeLabel->isVisible());
}

void TestTimeSelection::maskDimsOutsideTheRange()
{
    Fixture f;
    QVERIFY(f.setUp());
    RecordingPaintDevice device(800, 60);
    {
        // The inner block destroys the painter, and so ends painting, before the recording is
        // read.
        QPainter painter(&device);
        f.line.drawMask(QRect(0, 30, 800, 30), painter);
    }
    QCOMPARE(device.fills.size(), 2);
    // Two fills leave the range free: columns 0 to 399 before the start and 520 to 799 from the
    // end on.
    QCOMPARE(device.fills.at(0).rect, QRectF(0, 30, 400, 30));
    QCOMPARE(device.fills.at(1).rect, QRectF(520, 30, 280, 30));
    for (const RecordingPaintDevice::Fill& fill : device.fills)
        QCOMPARE(fill.brush.color(), Mask);

    // In pixels: dimmed outside, not inside, and nothing once select mode is off.
    QImage image = f.line.grab().toImage();
    QCOMPARE(pixel(image, 200, 42), Mask);
    QCOMPARE(pixel(image, 700, 42), Mask);
    QCOMPARE(pixel(image, 450, 42), Background);
    QCOMPARE(pixel(image, 200, 28), Background); // the tick band is never masked
    f.line.setSelectMode(false);
    image = f.line.grab().toImage();
    QCOMPARE(pixel(image, 200, 42), Background);
}

void TestTimeSelection::panelsWhileAHandleIsHeld()
{
    Fixture f;
    QVERIFY(f.setUp());
    auto* dateLabel = f.line.findChild<QLabel*>(QStringLiteral("dateLabel"));
    auto* timeLabel = f.line.findChild<QLabel*>(QStringLiteral("timeLabel"));

    RecordingPaintDevice idle(800, 60);
    {
        QPainter painter(&idle);
        f.line.drawDraggingTime(painter);
    }
    // Without a held handle nothing is drawn, even though a range is selected.
    QVERIFY(idle.texts.isEmpty() && idle.fills.isEmpty());

    mouseOn(f.left, QEvent::MouseButtonPress, QPoint(2, 10));
    QVERIFY(dateLabel->isHidden() && timeLabel->isHidden());
    RecordingPaintDevice held(800, 60);
    {
        QPainter painter(&held);
        f.line.drawDraggingTime(painter);
    }
    // Time panel above the handle, info panel to its left.
    QCOMPARE(held.fills.size(), 2);
    // The time panel is centred on the start, 400 - 45 = 355. The info panel ends 15 columns
    // before it, at 235 + 150 = 385.
    QCOMPARE(held.fills.at(0).rect, QRectF(355, 10, 90, 14));
    QCOMPARE(held.fills.at(0).brush.color(), Background);
    QCOMPARE(held.fills.at(1).rect, QRectF(235, 22, 150, 42));
    QCOMPARE(held.fills.at(1).brush.color(), PanelBackground);
    QStringList texts;
    for (const RecordingPaintDevice::Text& t : held.texts) {
        texts << t.text;
        QCOMPARE(t.pen.color(), PanelText);
    }
    // Times are written without leading zeros, and only the time panel adds the fraction. Its text
    // is painted first, which the check on the right handle below relies on.
    QCOMPARE(texts, QStringList({"10:0:0.0", "Start", "10:0:0", "End", "10:0:36", "Span", "0:0:36"}));
    const auto start = held.textsEqual(QStringLiteral("Start")).first();
    const auto span = held.textsEqual(QStringLiteral("Span")).first();
    QCOMPARE(start.baseline.x(), 238.0);
    QCOMPARE(span.baseline.x(), 238.0);
    // Span is two rows below Start, so a row is 12 pixels high.
    QVERIFY(span.baseline.y() - start.baseline.y() == 24.0);
    // Values are right-aligned in the row, well right of the captions.
    QVERIFY(held.textsEqual(QStringLiteral("0:0:36")).first().baseline.x() > 300);

    mouseOn(f.left, QEvent::MouseButtonRelease, QPoint(2, 10));
    QVERIFY(!dateLabel->isHidden() && !timeLabel->isHidden());

    // The right handle's info panel stands to its right.
    mouseOn(f.right, QEvent::MouseButtonPress, QPoint(2, 10));
    RecordingPaintDevice right(800, 60);
    {
        QPainter painter(&right);
        f.line.drawDraggingTime(painter);
    }
    // The end is at column 520, and the same gap of 15 gives 535.
    QCOMPARE(right.fills.at(1).rect, QRectF(535, 22, 150, 42));
    QCOMPARE(right.texts.first().text, QStringLiteral("10:0:36.0"));
    mouseOn(f.right, QEvent::MouseButtonRelease, QPoint(2, 10));
}

void TestTimeSelection::rangeSetFromOutsideIsNotChecked()
{
    Fixture f;
    QVERIFY(f.setUp());
    QSignalSpy changed(&f.line, &TimeLine::dateTimeChanged);
    // The setters accept a start later than the end and leave the order to the caller; only the
    // drags keep the handles from crossing.
    f.line.setTimeLineLeftHandleTime(at(10, 5, 0));
    f.line.setTimeLineRightHandleTime(at(10, 1, 0));
    QCOMPARE(f.line.timeLineLeftHandleTime(), at(10, 5, 0));
    QCOMPARE(f.line.timeLineRightHandleTime(), at(10, 1, 0));
    // 300 s are 1000 columns, so the handle goes to 1400, outside the widget, without being
    // clamped.
    QCOMPARE(f.left->x(), 1400);
    QCOMPARE(changed.count(), 0);
    f.line.setTimeLineLeftHandleTime(at(9, 59, 0));
    QCOMPARE(f.left->x(), 200);
}

// Both ends belong to the range, as the rows one millisecond outside each end show. With select
// mode off no range applies, so even a time two hours away is not out.
void TestTimeSelection::outOfSelectedArea_data()
{
    QTest::addColumn<bool>("selecting");
    QTest::addColumn<QDateTime>("dt");
    QTest::addColumn<bool>("out");
    QTest::newRow("before") << true << at(9, 59, 59, 999) << true;
    QTest::newRow("at the start") << true << at(10, 0, 0) << false;
    QTest::newRow("at the end") << true << at(10, 0, 36) << false;
    QTest::newRow("after") << true << at(10, 0, 36, 1) << true;
    QTest::newRow("select mode off") << false << at(12, 0, 0) << false;
}

void TestTimeSelection::outOfSelectedArea()
{
    QFETCH(bool, selecting);
    QFETCH(QDateTime, dt);
    QFETCH(bool, out);
    Fixture f;
    QVERIFY(f.setUp());
    if (!selecting)
        f.line.setSelectMode(false);
    QCOMPARE(f.line.isDateTimeOutOfSelectedArea(dt), out);
}

void TestTimeSelection::handlesLookLikeBrackets()
{
    Fixture f;
    QVERIFY(f.setUp());
    const QColor edge(156, 197, 227);
    const QImage left = f.left->grab().toImage();
    const QImage right = f.right->grab().toImage();
    // The left bracket has its upright in column 0 and arms along rows 0 and 32 of the 33, and is
    // open towards the range at column 4. The right one is its mirror image.
    QCOMPARE(pixel(left, 0, 15), edge);
    QCOMPARE(pixel(left, 2, 0), edge);
    QCOMPARE(pixel(left, 2, 32), edge);
    QVERIFY(pixel(left, 4, 15) != edge);
    QCOMPARE(pixel(right, 4, 15), edge);
    QVERIFY(pixel(right, 0, 15) != edge);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestTimeSelection)
#include "tst_timeselection.moc"
