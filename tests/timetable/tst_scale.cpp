// The day ruler as a user drives it: drawing periods, moving, joining and
// deleting markers, and laying them out again after a resize.
#include "label.h"
#include "mouse.h"
#include "scale.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {
// One pixel per minute: x = 20 + minutes of the day.
const int kWidth = 1480;
const int kHeight = 50;
// The fixed y of 30 lies inside the drawing area, which for a height of 50 runs from row 25 to row
// 44. Times hold for a ruler kWidth wide: at(8) is x = 500 and at(24) is x = 1460, where the axis
// ends.
QPoint at(int hours, int minutes = 0) { return QPoint(20 + hours * 60 + minutes, 30); }

// Keeps the order of markers(), so comparisons against it check the order of the markers as well
// as their times.
QStringList spans(const CScale& ruler)
{
    QStringList result;
    for (const CLabel* marker : ruler.markers())
        result << marker->startTime() + QLatin1Char('-') + marker->endTime();
    return result;
}
}

// Each test builds its own CScale, so nothing carries over between slots. Drags are sent as mouse
// events straight to the ruler or to one of its markers, and results are read back through
// markers() and periodText(). The constructor argument selects the day, counted from 0, and shifts
// the slot numbers by 288 five-minute slots per day.
class TestScale : public QObject
{
    Q_OBJECT

private slots:
    void drawing_data();
    void drawing();
    void drawnMarkerIsPlacedAndConnected();
    void drawnOverlapJoins();
    void touchingMarkersStayApart();
    void droppingOntoAnotherJoins();
    void movingStopsAtTheEnds_data();
    void movingStopsAtTheEnds();
    void deletingFromTheMenu();
    void resizeKeepsTimes();
    void readPeriodsAreNotJoined();
    void slotPairsAndAddedItems();
    void paintsMarkersAndScale();
};

void TestScale::drawing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("markers");

    QTest::newRow("rightwards") << kWidth << at(8) << at(17) << QStringList { "08:00-17:00" };
    QTest::newRow("leftwards gives the release as start") << kWidth << at(10) << at(8) << QStringList { "08:00-10:00" };
    QTest::newRow("whole day") << kWidth << at(0) << QPoint(kWidth + 50, 30) << QStringList { "00:00-24:00" };
    // x = 1459 is the last column where a press counts. It stands for minute 1439, which rounds up
    // to 24:00, so a leftward drag can still cover the whole day; the release at x = 0 is clamped
    // to 00:00.
    QTest::newRow("whole day leftwards") << kWidth << QPoint(kWidth - 21, 30) << QPoint(0, 30)
                                         << QStringList { "00:00-24:00" };
    // The release at x = 5 is clamped to 00:00, the time of the press, so the drag has no length
    // and leaves no marker.
    QTest::newRow("both ends 00:00") << kWidth << at(0) << QPoint(5, 30) << QStringList {};
    QTest::newRow("both ends 24:00") << kWidth << QPoint(kWidth - 21, 30) << QPoint(kWidth + 9, 30) << QStringList {};
    // 10:02 rounds down to 10:00, so both ends read the same time and no marker appears.
    QTest::newRow("under five minutes") << kWidth << at(10) << at(10, 2) << QStringList {};
    QTest::newRow("five minutes") << kWidth << at(10) << at(10, 5) << QStringList { "10:00-10:05" };
    QTest::newRow("press left of the axis") << kWidth << QPoint(19, 30) << at(5) << QStringList {};
    QTest::newRow("press above the area") << kWidth << QPoint(300, 24) << at(5) << QStringList {};
    QTest::newRow("press below the area") << kWidth << QPoint(300, kHeight - 5) << at(5) << QStringList {};
    QTest::newRow("press right of x = w - 21") << 500 << QPoint(480, 30) << QPoint(100, 30) << QStringList {};
    // The axis is 460 pixels long here, about 3.13 minutes per pixel. x = 250 is minute 720, and x
    // = 251 is minute 723, which rounds up to 12:05, so a single pixel of movement is enough for a
    // marker.
    QTest::newRow("coarse ruler snaps to 5 minutes") << 500 << QPoint(250, 30) << QPoint(251, 30)
                                                     << QStringList { "12:00-12:05" };
}

void TestScale::drawing()
{
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, markers);
    CScale ruler(0);
    ruler.resize(width, kHeight);
    Mouse::drag(&ruler, from, to);
    QCOMPARE(spans(ruler), markers);
}

void TestScale::drawnMarkerIsPlacedAndConnected()
{
    CScale ruler(2);
    ruler.resize(kWidth, kHeight);
    Mouse::drag(&ruler, at(8), at(17));
    QCOMPARE(ruler.markers().size(), 1);
    CLabel* marker = ruler.markers().first();
    QCOMPARE(marker->parentWidget(), &ruler);
    // The ruler is never shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() asks whether the marker would appear together with its ruler.
    QVERIFY(marker->isVisibleTo(&ruler));
    // 9 hours at one pixel per minute give a width of 540; the height is 50 - 29 = 21, rows 25 to
    // 45.
    QCOMPARE(marker->geometry(), QRect(at(8).x(), 25, 9 * 60, kHeight - 29));
    QCOMPARE(marker->toolTip(), QStringLiteral("08:00 -> 17:00"));
    // Slots are five minutes long and count through the week: day 2 starts at 2 * 288 = 576, 08:00
    // adds 96 and 17:00 adds 204.
    QCOMPARE(ruler.periodText(), QStringLiteral("(672,780)"));   // Wednesday
}

void TestScale::drawnOverlapJoins()
{
    CScale ruler(0);
    ruler.resize(kWidth, kHeight);
    Mouse::drag(&ruler, at(8), at(10));
    // Drawn leftwards on purpose: the new period 09:00-11:00 has to be put in order before it is
    // joined with 08:00-10:00.
    Mouse::drag(&ruler, at(11), at(9));
    QCOMPARE(spans(ruler), QStringList { "08:00-11:00" });
    QCOMPARE(ruler.markers().first()->toolTip(), QStringLiteral("08:00 -> 11:00"));
}

void TestScale::touchingMarkersStayApart()
{
    CScale ruler(0);
    ruler.resize(kWidth, kHeight);
    Mouse::drag(&ruler, at(8), at(10));
    Mouse::drag(&ruler, at(10), at(12));
    QCOMPARE(spans(ruler), (QStringList { "08:00-10:00", "10:00-12:00" }));
    QCOMPARE(ruler.periodText(), QStringLiteral("(96,120);(120,144)"));
}

void TestScale::droppingOntoAnotherJoins()
{
    CScale ruler(0);
    ruler.resize(kWidth, kHeight);
    Mouse::drag(&ruler, at(8), at(10));
    Mouse::drag(&ruler, at(10), at(12));
    CLabel* second = ruler.markers().at(1);

    // Grab the second marker in its middle and move the pointer 30 minutes
    // left; the events come in the marker's own (moving) coordinates.
    const QPoint grip = at(11, 0);
    // The position is mapped again at each call because every move shifts the marker. Starting at
    // x = 620, the grip is local x = 60; after the first move the marker is at 610, so the ruler
    // point 650 is local x = 40, another 20 pixels to the left. Positions mapped once in advance
    // would be wrong after the first move.
    const auto onMarker = [&](QPoint rulerPoint) { return second->mapFrom(&ruler, rulerPoint); };
    Mouse::press(second, onMarker(grip));
    Mouse::move(second, onMarker(grip - QPoint(10, 0)));
    QCOMPARE(second->toolTip(), QStringLiteral("09:50 -> 11:50"));
    Mouse::move(second, onMarker(grip - QPoint(30, 0)));
    QCOMPARE(second->x(), at(9, 30).x());
    QCOMPARE(second->toolTip(), QStringLiteral("09:30 -> 11:30"));
    QCOMPARE(ruler.markers().size(), 2);   // joined only when dropped
    Mouse::release(second, onMarker(grip - QPoint(30, 0)));

    QCOMPARE(spans(ruler), QStringList { "08:00-11:30" });
    // The marker that was dropped survives and takes over the other's range, so the pointer stays
    // usable after the join.
    QCOMPARE(ruler.markers().first(), second);
    QCOMPARE(second->geometry(), QRect(at(8).x(), 25, 210, kHeight - 29));
}

void TestScale::movingStopsAtTheEnds_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("times");
    // The marker starts at x = 860 and is 120 wide. Shifted by 900 it would pass the end, so it
    // stops at 1460 - 120 = 1340, which is 22:00. The length of two hours is kept at both ends.
    QTest::newRow("against the right end") << 900 << "22:00-24:00";
    QTest::newRow("against the left end") << -2000 << "00:00-02:00";
}

void TestScale::movingStopsAtTheEnds()
{
    QFETCH(int, shift);
    QFETCH(QString, times);
    CScale ruler(0);
    ruler.resize(kWidth, kHeight);
    Mouse::drag(&ruler, at(14), at(16));
    CLabel* marker = ruler.markers().first();
    Mouse::press(marker, QPoint(5, 5));
    Mouse::move(marker, QPoint(5 + shift, 5));
    Mouse::release(marker, QPoint(5 + shift, 5));
    QCOMPARE(spans(ruler), QStringList { times });
    QVERIFY(marker->x() >= 20);
    QVERIFY(marker->x() + marker->width() + 20 <= kWidth);
    if (shift > 0)
        QCOMPARE(marker->x() + marker->width() + 20, kWidth);   // its right edge 20 pixels inside
}

void TestScale::deletingFromTheMenu()
{
    CScale ruler(0);
    ruler.resize(kWidth, kHeight);
    ruler.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ruler));
    Mouse::drag(&ruler, at(8), at(10));
    Mouse::drag(&ruler, at(12), at(14));
    QCOMPARE(ruler.periodText(), QStringLiteral("(96,120);(144,168)"));
    // A QPointer turns null when its object is destroyed, which lets the end of the test tell a
    // hidden marker from a deleted one.
    QPointer<CLabel> first = ruler.markers().first();

    // Choose "Delete" in the menu once it is up.
    QString offered;
    // The timer has to be armed before the context menu event is sent: the menu's choice is made
    // while that event is still being handled. The lambda writes to offered by reference, which is
    // fine because offered lives until the test returns.
    QTimer::singleShot(50, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The texts of all actions are run together, so the comparison with "Delete" also fails if
        // the menu offers a further entry with text.
        for (QAction* action : menu->actions())
            offered += action->text();
        // No entry is selected when the menu opens, so Down selects the first one and Return
        // triggers it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), first->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(first, &event);

    QCOMPARE(offered, QStringLiteral("Delete"));
    QVERIFY(event.isAccepted());
    QCOMPARE(ruler.periodText(), QStringLiteral("(144,168)"));
    QCOMPARE(ruler.markers().size(), 1);
    // Gone for good once control is back in the event loop, not inside its own menu.
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    // Runs the pending deferred deletions now, since the test itself does not return to an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
}

void TestScale::resizeKeepsTimes()
{
    CScale ruler(0);
    ruler.resize(kWidth, kHeight);
    ruler.show();   // a hidden widget gets its resize event only when shown
    QVERIFY(QTest::qWaitForWindowExposed(&ruler));
    Mouse::drag(&ruler, at(6), at(9, 30));
    Mouse::drag(&ruler, at(20), at(24));
    // 700 pixels of axis now hold 1440 minutes, so not every five-minute step has round pixels.
    // The times must stay as drawn, and the rectangles are worked out afresh from them: 06:00 goes
    // to 20 + 175 = 195.
    ruler.resize(740, 60);
    QCOMPARE(spans(ruler), (QStringList { "06:00-09:30", "20:00-24:00" }));
    const ScaleGeometry g(740, 60);
    for (const CLabel* marker : ruler.markers())
        QCOMPARE(marker->geometry(), g.markerRect(marker->startTime(), marker->endTime()));
}

void TestScale::readPeriodsAreNotJoined()
{
    CScale ruler(0);
    ruler.resize(kWidth, kHeight);
    // Slot 100 is minute 500, 08:20, and slot 120 is minute 600, 10:00. The next period, 09:10 to
    // 10:50, overlaps it and still stays a marker of its own.
    ruler.addPeriod(QStringLiteral("100,120"));
    ruler.addPeriod(QStringLiteral("110,130"));
    QCOMPARE(spans(ruler), (QStringList { "08:20-10:00", "09:10-10:50" }));
    // Touching one of them joins them.
    CLabel* second = ruler.markers().at(1);
    // No move is sent between press and release: the release alone starts the joining.
    Mouse::press(second, QPoint(3, 3));
    Mouse::release(second, QPoint(3, 3));
    QCOMPARE(spans(ruler), QStringList { "08:20-10:50" });
}

void TestScale::slotPairsAndAddedItems()
{
    CScale sunday(6);
    sunday.resize(kWidth, kHeight);
    QCOMPARE(sunday.slotPairText("22:00", "24:00"), QStringLiteral("1992,2016"));
    // Times off the grid are cut down to their slot: 10:02 is 1728 + 120 and 10:12 is 1728 + 122.
    QCOMPARE(sunday.slotPairText("10:02", "10:12"), QStringLiteral("1848,1850"));
    sunday.addPeriod(sunday.slotPairText("22:00", "24:00"));
    // 2016 is 7 * 288, the end of the week. The pair becomes 00:00-24:00 of the ruler's own day,
    // so on this ruler it is written back as 1728 to 2016.
    sunday.addPeriod(QStringLiteral("0,2016"));    // a full day on any ruler
    sunday.addPeriod(QStringLiteral("0,0"));       // nothing
    sunday.addPeriod(QStringLiteral("2000,1990")); // reversed: nothing
    sunday.addPeriod(QStringLiteral("1990"));      // half an item: nothing
    QCOMPARE(spans(sunday), (QStringList { "22:00-24:00", "00:00-24:00" }));
    QCOMPARE(sunday.markers().at(1)->geometry(), QRect(20, 25, kWidth - 40, kHeight - 29));
    QCOMPARE(sunday.periodText(), QStringLiteral("(1992,2016);(1728,2016)"));
    sunday.clearPeriods();
    QVERIFY(sunday.markers().isEmpty());
    QCOMPARE(sunday.periodText(), QString());
}

void TestScale::paintsMarkersAndScale()
{
    CScale ruler(0);
    ruler.resize(kWidth, kHeight);
    ruler.addPeriod(QStringLiteral("96,120"));
    const QImage image = ruler.grab().toImage();
    const QColor inside = image.pixelColor(at(9).x(), 40);
    // Three pixels right of the hour line and above the ticks, which start at row 32, so this
    // point shows plain background.
    const QColor outside = image.pixelColor(at(13).x() + 3, 28);
    // Compares colour channels with a margin instead of exact values: the marker must have clearly
    // more red and blue than green, while the background must be nearly grey.
    QVERIFY2(inside.red() > inside.green() + 40 && inside.blue() > inside.green() + 40, qPrintable(inside.name()));
    QVERIFY2(qAbs(outside.red() - outside.green()) < 10, qPrintable(outside.name()));
    // An hour line is drawn on each hour.
    const QColor line = image.pixelColor(at(13).x(), 28);
    QVERIFY2(line.lightness() < outside.lightness(), qPrintable(line.name()));
}

// Widgets and menus need a QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestScale)
#include "tst_scale.moc"
