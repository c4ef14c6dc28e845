/*
 * Checks how a tool bar slides in and out at the bottom edge of its host on enter, move, leave,
 * resize and timer ticks. Each test gets a fresh host and bar from init(), and the helpers deliver
 * events, ticks and the end of a slide synchronously. A spy on toolBarIsHided counts the changes,
 * with true for hidden. The signal comes when a slide starts, so geometry is compared only after
 * finishSlide(), except where a resize empties the bar.
 */
#include "autohidesupportwidget.h"
#include "autohidetoolbar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The bar is driven with synthetic events and its timer slot called
// directly, so no test waits for real seconds.
class TestAutoHideToolBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostReportsItsEvents();
    void startsHiddenWithoutGeometry();
    void enteringSlidesTheBarUp();
    void movingKeepsTheBarShown();
    void stillPointerHidesOnTheFifthTick();
    void pointerOnTheBarKeepsItShown();
    void leavingHidesAtOnce();
    void maxHeightShowsTheBar();
    void stoppedBarIgnoresEverything();
    void resizeDuringSlideShowsAgainAfterIt();
    void resizeWhileStillEmptiesTheBar();

private:
    void enterHost() { send(m_host, QEvent::Enter); }
    void leaveHost() { send(m_host, QEvent::Leave); }
    void moveOverHost()
    {
        // The point lies inside the 320 by 200 host and above the shown bar, which begins at y
        // 170. No button is pressed, as in a plain hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_host, &move);
    }
    // Called by name, so renaming the slot still compiles but fails here at run time. Within one
    // thread the call runs before invokeMethod returns.
    void tick() { QVERIFY(QMetaObject::invokeMethod(m_bar, "onNoActionTimer")); }
    void finishSlide()
    {
        QPropertyAnimation* slide = m_bar->findChild<QPropertyAnimation*>();
        // Jumping to the full duration also applies the end value, so the bar has its final
        // geometry on return.
        slide->setCurrentTime(slide->duration()); // ends it: finished() is emitted
    }
    bool timerRunning() const { return m_bar->findChild<QTimer*>()->isActive(); }
    static void send(QWidget* to, QEvent::Type type)
    {
        // Carries nothing but its type, which is all that enter and leave need here.
        QEvent event(type);
        QApplication::sendEvent(to, &event);
    }

    AutoHideSupportWidget* m_host = nullptr;
    AutoHideToolBar* m_bar = nullptr;
};

void TestAutoHideToolBar::init()
{
    m_host = new AutoHideSupportWidget;
    m_bar = new AutoHideToolBar(m_host);
    m_host->resize(320, 200);
    m_host->show();
    // A hidden widget gets its resize event only when shown. Waiting here puts the first one
    // behind us, so later resizes reach the bar at once and spies do not count it.
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void TestAutoHideToolBar::cleanup()
{
    // The bar is a child of the host and is deleted with it, so its pointer is only reset.
    delete m_host;
    m_host = nullptr;
    m_bar = nullptr;
}

void TestAutoHideToolBar::hostReportsItsEvents()
{
    // Without mouse tracking, Qt would report moves only while a button is held, and a hovering
    // pointer would go unnoticed.
    QVERIFY(m_host->testAttribute(Qt::WA_MouseTracking));
    QSignalSpy size(m_host, &AutoHideSupportWidget::sizeChanged);
    QSignalSpy entered(m_host, &AutoHideSupportWidget::mouseEntered);
    QSignalSpy left(m_host, &AutoHideSupportWidget::mouseLeaved);
    QSignalSpy moved(m_host, &AutoHideSupportWidget::mouseMoved);

    m_host->resize(400, 250);
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.at(0).at(0).toSize(), QSize(400, 250));
    enterHost();
    moveOverHost();
    moveOverHost();
    leaveHost();
    QCOMPARE(entered.count(), 1);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(left.count(), 1);
}

void TestAutoHideToolBar::startsHiddenWithoutGeometry()
{
    QVERIFY(m_bar->isToolBarHidden());
    QCOMPARE(m_bar->parentWidget(), m_host);
    // The bar has no size until its first slide lays it out.
    QCOMPARE(m_bar->geometry(), QRect(0, 0, 0, 0));
    QVERIFY(!timerRunning());
}

void TestAutoHideToolBar::enteringSlidesTheBarUp()
{
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    enterHost();
    QCOMPARE(hided.count(), 1);
    QCOMPARE(hided.at(0).at(0).toBool(), false);
    QVERIFY(!m_bar->isToolBarHidden());
    QVERIFY(timerRunning());
    QCOMPARE(m_bar->findChild<QTimer*>()->interval(), 1000);
    QPropertyAnimation* slide = m_bar->findChild<QPropertyAnimation*>();
    QCOMPARE(slide->duration(), 300);
    // The slide starts just below the visible area, at y equal to the host's height of 200, and
    // ends one bar height higher, at 200 - 30 = 170.
    QCOMPARE(slide->startValue().toRect(), QRect(0, 200, 320, 30));
    finishSlide();
    QCOMPARE(m_bar->geometry(), QRect(0, 170, 320, 30));

    // Entering again while shown starts no second slide.
    enterHost();
    QCOMPARE(hided.count(), 1);
}

void TestAutoHideToolBar::movingKeepsTheBarShown()
{
    // A move shows a hidden bar just as entering does. The spy is created after that, so it counts
    // only what follows.
    moveOverHost();
    finishSlide();
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    // 60 ticks in all, far beyond the limit of five, but a move after every second one restarts
    // the count.
    for (int i = 0; i < 30; ++i) {
        tick();
        tick();
        moveOverHost();
    }
    QCOMPARE(hided.count(), 0);
    QVERIFY(!m_bar->isToolBarHidden());
    QCOMPARE(m_bar->geometry(), QRect(0, 170, 320, 30));
}

void TestAutoHideToolBar::stillPointerHidesOnTheFifthTick()
{
    enterHost();
    finishSlide();
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    for (int i = 0; i < 4; ++i)
        tick();
    QCOMPARE(hided.count(), 0);
    tick();
    QCOMPARE(hided.count(), 1);
    QCOMPARE(hided.at(0).at(0).toBool(), true);
    // State and timer change as soon as the hiding slide starts; only the geometry has to wait for
    // its end.
    QVERIFY(m_bar->isToolBarHidden());
    QVERIFY(!timerRunning());
    finishSlide();
    QCOMPARE(m_bar->geometry(), QRect(0, 200, 320, 30));

    // The next move brings it back, counting from zero again.
    moveOverHost();
    QCOMPARE(hided.count(), 2);
    QCOMPARE(hided.at(1).at(0).toBool(), false);
    // Had the old count survived the hide, one of these four ticks would hide the bar again.
    for (int i = 0; i < 4; ++i)
        tick();
    QVERIFY(!m_bar->isToolBarHidden());
}

void TestAutoHideToolBar::pointerOnTheBarKeepsItShown()
{
    enterHost();
    finishSlide();
    send(m_bar, QEvent::Enter);
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    // Ten times the usual limit, to show that ticks do not hide the bar while the pointer is on
    // it.
    for (int i = 0; i < 50; ++i)
        tick();
    QCOMPARE(hided.count(), 0);
    QVERIFY(!m_bar->isToolBarHidden());

    // Off the bar but still on the host: hidden after five more ticks.
    send(m_bar, QEvent::Leave);
    for (int i = 0; i < 5; ++i)
        tick();
    QCOMPARE(hided.count(), 1);
    QVERIFY(m_bar->isToolBarHidden());
}

void TestAutoHideToolBar::leavingHidesAtOnce()
{
    enterHost();
    finishSlide();
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    // No tick is sent: leaving the host skips the wait for the fifth one.
    leaveHost();
    QCOMPARE(hided.count(), 1);
    QCOMPARE(hided.at(0).at(0).toBool(), true);
    QVERIFY(m_bar->isToolBarHidden());
    QVERIFY(!timerRunning());
    finishSlide();
    QCOMPARE(m_bar->geometry(), QRect(0, 200, 320, 30));

    // Leaving a hidden bar changes nothing.
    leaveHost();
    QCOMPARE(hided.count(), 1);
}

void TestAutoHideToolBar::maxHeightShowsTheBar()
{
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    // Nothing has entered the host yet, so the new height alone brings the bar up. It ends at 200
    // - 40 = 160.
    m_bar->setToolBarMaxHeight(40);
    QCOMPARE(m_bar->toolBarMaxHeight(), 40);
    QCOMPARE(hided.count(), 1);
    QCOMPARE(hided.at(0).at(0).toBool(), false);
    finishSlide();
    QCOMPARE(m_bar->geometry(), QRect(0, 160, 320, 40));
}

void TestAutoHideToolBar::stoppedBarIgnoresEverything()
{
    enterHost();
    finishSlide();
    // Stopped only after the slide has ended, so the bar is frozen in its shown place.
    m_bar->stopAuto(true);
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    leaveHost();
    for (int i = 0; i < 10; ++i)
        tick();
    enterHost();
    moveOverHost();
    m_bar->setToolBarMaxHeight(50);
    QCOMPARE(hided.count(), 0);
    QVERIFY(!m_bar->isToolBarHidden());
    // Still 30 high at y 170: the height of 50 set while stopped does not move the bar.
    QCOMPARE(m_bar->geometry(), QRect(0, 170, 320, 30));

    m_bar->stopAuto(false);
    leaveHost();
    // One hide in total, so the events ignored while stopped are not made up for later.
    QCOMPARE(hided.count(), 1);
    QVERIFY(m_bar->isToolBarHidden());
}

void TestAutoHideToolBar::resizeDuringSlideShowsAgainAfterIt()
{
    enterHost();
    // Created after the enter, so that the first show is not counted and the one signal expected
    // below belongs to the fresh slide.
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    m_host->resize(500, 300); // the slide is still running
    QCOMPARE(m_bar->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(hided.count(), 0);
    finishSlide(); // the old slide ends, a fresh one starts for the new size
    QCOMPARE(hided.count(), 1);
    QCOMPARE(hided.at(0).at(0).toBool(), false);
    // The second call ends the fresh slide, which uses the new size: y is 300 - 30 = 270 and the
    // width 500.
    finishSlide();
    QCOMPARE(m_bar->geometry(), QRect(0, 270, 500, 30));
}

void TestAutoHideToolBar::resizeWhileStillEmptiesTheBar()
{
    enterHost();
    finishSlide();
    QSignalSpy hided(m_bar, &AutoHideToolBar::toolBarIsHided);
    // With no slide running, the resize empties the bar without a signal, and no new slide follows
    // by itself.
    m_host->resize(500, 300);
    QCOMPARE(m_bar->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(hided.count(), 0);
    // The next hide lays the bar out for the new size.
    leaveHost();
    finishSlide();
    // Hidden means just below the new host height, so y is 300, at the full new width.
    QCOMPARE(m_bar->geometry(), QRect(0, 300, 500, 30));
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAutoHideToolBar)
#include "tst_autohidetoolbar.moc"
