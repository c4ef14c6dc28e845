// The alarm lamp's phases on the shared counter, and the window base.
#include "alarmflashwidget.h"
#include "flashphase.h"
#include "mainwindowbase.h"

#include <QTimer>
#include <QtTest>

namespace {

// Calls the timer slot by name through the meta-object, and DirectConnection runs it before the
// call returns. No event loop or real time is involved, and an unknown slot name fails the check.
void tick(AlarmFlashWidget* lamp)
{
    QVERIFY(QMetaObject::invokeMethod(lamp, "onTimer", Qt::DirectConnection));
}

// Ticks until the lamp's phase flips, which also empties the shared counter.
void tickToFlip(AlarmFlashWidget* lamp)
{
    const bool was = lamp->isLit();
    // The cap ends the loop for a lamp that does not flip, so the caller's checks fail instead of
    // the test hanging.
    for (int i = 0; i < 1000 && lamp->isLit() == was; ++i)
        tick(lamp);
}

// How many ticks each of the next phases lasts.
QList<int> phaseLengths(AlarmFlashWidget* lamp, int phases)
{
    // The first length is only a full phase if the counter is empty on entry, so callers run
    // tickToFlip() first. A phase that does not end is reported as 1000 ticks.
    QList<int> lengths;
    for (int p = 0; p < phases; ++p) {
        const bool was = lamp->isLit();
        int ticks = 0;
        while (lamp->isLit() == was && ticks < 1000) {
            tick(lamp);
            ++ticks;
        }
        lengths << ticks;
    }
    return lengths;
}

} // namespace

class TestFlash : public QObject
{
    Q_OBJECT
private slots:
    void phaseTable_data();
    void phaseTable();
    void startKeepsTimesGivenZero();
    void startTwiceKeepsOneTimer();
    void phasesOfOneLamp();
    void twoLampsShareTheCounter();
    void stopLeavesTheLampDark();
    void windowBase();
};

// In these rows a tick adds 100 to the counter and compares the sum with the time of the current
// phase. Reaching the limit is enough: 100 + 100 = 200 ends the lit phase and empties the counter,
// while 600 + 100 = 700 is still short of 800.
void TestFlash::phaseTable_data()
{
    QTest::addColumn<unsigned int>("counter");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("flips");
    QTest::addColumn<unsigned int>("after");
    // lit 200, dark 800
    QTest::newRow("lit, 0 -> 100") << 0u << true << false << 100u;
    QTest::newRow("lit, 100 -> 200 ends it") << 100u << true << true << 0u;
    QTest::newRow("dark, 600 -> 700") << 600u << false << false << 700u;
    QTest::newRow("dark, 700 -> 800 ends it") << 700u << false << true << 0u;
    // A counter far past the limit, as can be left by a lamp with longer phases, ends the phase on
    // the next tick and is emptied, not reduced by 800.
    QTest::newRow("counter already past") << 5000u << false << true << 0u;
}

void TestFlash::phaseTable()
{
    QFETCH(unsigned int, counter);
    QFETCH(bool, lit);
    QFETCH(bool, flips);
    QFETCH(unsigned int, after);
    QCOMPARE(FlashPhase::tick(&counter, lit, 200, 800), flips);
    QCOMPARE(counter, after);
}

void TestFlash::startKeepsTimesGivenZero()
{
    AlarmFlashWidget lamp;
    auto* timer = lamp.findChild<QTimer*>();
    QVERIFY(timer && !timer->isActive());
    // One zero drops the whole pair: the 300 is not taken over either and both times stay at 500.
    // The timer starts all the same.
    lamp.startFlash(0, 300);
    QCOMPARE(lamp.litTime(), 500u);
    QCOMPARE(lamp.darkTime(), 500u);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    lamp.startFlash(200, 0);
    QCOMPARE(lamp.litTime(), 500u);
    lamp.startFlash(200, 800);
    QCOMPARE(lamp.litTime(), 200u);
    QCOMPARE(lamp.darkTime(), 800u);
}

void TestFlash::startTwiceKeepsOneTimer()
{
    AlarmFlashWidget lamp;
    lamp.startFlash(500, 500);
    lamp.startFlash(500, 500);
    QCOMPARE(lamp.findChildren<QTimer*>().size(), 1);
    auto* timer = lamp.findChild<QTimer*>();
    const int id = timer->timerId();
    lamp.startFlash(300, 300);
    // Not restarted: the same running timer.
    QCOMPARE(timer->timerId(), id);
}

void TestFlash::phasesOfOneLamp()
{
    AlarmFlashWidget lamp;
    lamp.startFlash(200, 800);
    // Ticks from the running timer would add to the shared counter and spoil the lengths.
    lamp.findChild<QTimer*>()->stop();   // the test ticks by hand
    // Other lamps may have left a remainder in the shared counter; running to a flip clears it,
    // but leaves open which phase comes next.
    tickToFlip(&lamp);
    // From an empty counter: 2 ticks lit, 8 dark (or 8 dark, then 2 lit).
    const QList<int> lengths = phaseLengths(&lamp, 4);
    if (lamp.isLit())
        QCOMPARE(lengths, QList<int>({2, 8, 2, 8}));
    else
        QCOMPARE(lengths, QList<int>({8, 2, 8, 2}));

    // Never started, so it uses the default 500 and 500: five ticks of 100 for each phase.
    AlarmFlashWidget plain;
    tickToFlip(&plain);
    QCOMPARE(phaseLengths(&plain, 2), QList<int>({5, 5}));
}

void TestFlash::twoLampsShareTheCounter()
{
    AlarmFlashWidget first;
    AlarmFlashWidget second;
    tickToFlip(&first);
    QVERIFY(first.isLit());   // it was dark
    // Each lamp's tick adds to the same counter: 500 ms are reached after
    // five ticks in all, not five each.
    int ticks = 0;
    // The first lamp makes ticks one, three and five, so the counter reads 500 on its third turn
    // and it goes dark. The second lamp still ticks in that round, hence 6 in the check below;
    // separate counters would need 10.
    while (first.isLit() && ticks < 100) {
        tick(&first);
        tick(&second);
        ticks += 2;
    }
    QVERIFY(ticks <= 6);
    QVERIFY(!first.isLit());
}

void TestFlash::stopLeavesTheLampDark()
{
    AlarmFlashWidget lamp;
    lamp.resize(20, 20);
    lamp.setStyleSheet(QStringLiteral("background: black"));
    // A plain QWidget subclass does not paint its style sheet background without this attribute,
    // and the pixel checks need a background known not to be red.
    lamp.setAttribute(Qt::WA_StyledBackground);
    lamp.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lamp));
    tickToFlip(&lamp);
    if (!lamp.isLit())
        tickToFlip(&lamp);
    QVERIFY(lamp.isLit());
    // The pixel (10, 10) is the middle of the 20 x 20 lamp and so lies inside the disc.
    QCOMPARE(lamp.grab().toImage().pixelColor(10, 10), QColor(255, 0, 0));
    // Corners stay outside the disc.
    QVERIFY(lamp.grab().toImage().pixelColor(0, 0) != QColor(255, 0, 0));

    lamp.startFlash(500, 500);
    lamp.stopFlash();
    QVERIFY(!lamp.findChild<QTimer*>()->isActive());
    QVERIFY(!lamp.isLit());
    QVERIFY(lamp.grab().toImage().pixelColor(10, 10) != QColor(255, 0, 0));
    // A later start begins dark.
    lamp.startFlash(500, 500);
    QVERIFY(!lamp.isLit());
}

void TestFlash::windowBase()
{
    MainWindowBase window;
    // Masking leaves just the frameless bit, so this checks that the base window keeps its frame
    // whatever other flags are set.
    QCOMPARE(window.windowFlags() & Qt::FramelessWindowHint, Qt::WindowFlags());
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMax();
    // showMax() means full screen here, not maximised. The window system may apply the state late,
    // hence the retrying check.
    QTRY_VERIFY(window.isFullScreen());
    window.showNormal();
    QTRY_VERIFY(!window.isFullScreen());
    window.dragMove(QPoint(40, 30));
    // The point is the new window position itself, not an offset from the old one.
    QCOMPARE(window.pos(), QPoint(40, 30));
    window.showMin();
    QVERIFY(window.windowState() & Qt::WindowMinimized);

    // The slots are virtual: a derived window's own take over.
    const QMetaObject* meta = window.metaObject();
    // indexOfSlot() wants normalised signatures without spaces and gives -1 for an unknown slot.
    for (const char* slot : {"showMax()", "showMin()", "showNormal()", "dragMove(QPoint)"})
        QVERIFY2(meta->indexOfSlot(slot) >= 0, slot);
}

QTEST_MAIN(TestFlash)
#include "tst_flash.moc"
