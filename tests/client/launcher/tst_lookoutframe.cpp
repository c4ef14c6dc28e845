#include "alarmdatamanager.h"
#include "alarmmodel.h"
#include "alertdesk.h"
#include "calendarpicker.h"
#include "exporttasknumdecorator.h"
#include "findwidgets.h"
#include "layoutcheck.h"
#include "layoutpicture.h"
#include "lklogic.h"
#include "lktabbar.h"
#include "lktoolbar.h"
#include "lktoolbarhelp.h"
#include "lktoolbarlive.h"
#include "lktoolbarrecorded.h"
#include "mainwindow.h"
#include "messageiconwidget.h"
#include "simulatedalarms.h"
#include "tabwidget.h"
#include "timeline.h"

#include <QApplication>
#include <QCursor>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimeEdit>
#include <QtTest>

#include <ctime>

// The client's frame driven as the operator does: tabs, buttons, the
// logic's answers, the alarm page; pictures of each tab go where
// LayoutPicture puts them.
class TestLookoutFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveTab();
    void liveViewsAreTabs();
    void playbackTab();
    void administrationTabShowsTheAlarms();
    void helpTab();
    void newTabOutlivesTheLastView_data();
    void newTabOutlivesTheLastView();
    void newTabKeepsItsPlaceUnderThePointer_data();
    void newTabKeepsItsPlaceUnderThePointer();
    void newTabFollowsWhileTheTabsHaveRoom_data();
    void newTabFollowsWhileTheTabsHaveRoom();
    void leavingAHeldNewTabSidewaysMovesNoButtonUnderThePointer();
    void exportCountRisesPastNinetyNine();
    void goToASkippedHourLandsAfterIt();

private:
    // The views of the Live area, the window at that size, Live chosen.
    TabWidget* liveViews(const QSize& size);
    QPoint inWindow(QWidget* w) { return w->mapTo(m_window, w->rect().center()); }
    // The pointer to a place in the window: the window system's own too,
    // where there is one, so that it tells the same.
    void pointTo(const QPoint& at)
    {
        QCursor::setPos(m_window->mapToGlobal(at));
        QTest::mouseMove(m_window->windowHandle(), at);
    }
    void closeViewsDownTo(TabWidget* views, int count);
    QString save(const QString& name);
    void chooseTab(int index);
    QPushButton* button(QWidget* bar, const char* name) { return bar->findChild<QPushButton*>(name); }

    MainWindow* m_window = nullptr;
    QString m_screens;
};

void TestLookoutFrame::initTestCase()
{
    m_screens = LayoutPicture::folder("en_US");
    QVERIFY(QDir().mkpath(m_screens));
    QVERIFY(LkLogic::instance()->init(qApp));
    m_window = new MainWindow;
    m_window->hide();
    QCOMPARE(m_window->login("alice"), 1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->windowTitle(), QString("Orvel Lookout - alice"));
}

void TestLookoutFrame::cleanupTestCase()
{
    delete m_window;
    AlarmDataManager::ReleaseInstance();
}

// The picture of the window as it is now, and what a look at it would find:
// a nearly blank picture, text cut, widgets covered or out of place.
QString TestLookoutFrame::save(const QString& name)
{
    QTest::qWait(30);
    const QImage image = m_window->grab().toImage();
    // Named apart from the layout test's pictures of the same areas.
    if (!image.save(m_screens + "/frame-" + name))
        return "cannot write " + name;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    if (colours.size() < 8)
        return name + " is nearly blank";
    return LayoutCheck::report(name, "en_US", LayoutCheck::check(m_window));
}

void TestLookoutFrame::chooseTab(int index)
{
    LkTabBar* tabs = m_window->toolBar()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
    QCOMPARE(m_window->currentArea(), index);
}

void TestLookoutFrame::liveTab()
{
    QWidget* live = m_window->toolBar()->liveBar();
    QCOMPARE(m_window->currentArea(), 0);
    // A layout: the logic answers with the view state, which checks the button.
    QTest::mouseClick(button(live, "camView_1"), Qt::LeftButton);
    QTest::mouseClick(button(live, "camView_3x2"), Qt::LeftButton);
    QTRY_VERIFY(button(live, "camView_3x2")->isChecked());
    QVERIFY(!button(live, "camView_1")->isChecked());
    QCOMPARE(m_window->lastNotice(), QString("Command 2: layout 4"));
    // The image size: the logic's image-size state reaches both bars.
    QTest::mouseClick(button(live, "imgSize_Normal"), Qt::LeftButton);
    QTRY_VERIFY(button(live, "imgSize_Normal")->isChecked());
    QTest::mouseClick(button(live, "imgSize_Stretch"), Qt::LeftButton);
    QTRY_VERIFY(!button(live, "imgSize_Normal")->isChecked());
    QVERIFY(button(live, "imgSize_Stretch")->isChecked());
    QVERIFY(button(m_window->toolBar()->playbackBar(), "imgSize_Stretch")->isChecked());
    QTest::mouseClick(button(live, "ptz_up"), Qt::LeftButton);
    QCOMPARE(m_window->lastNotice(), QString("PTZ 13 released at speed 2"));
    // The English wording of the group title.
    bool cameras = false;
    for (QLabel* label : live->findChildren<QLabel*>())
        cameras = cameras || label->text() == "Cameras";
    QVERIFY(cameras);
    const QString problem = save("lookout-live.png");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The views stand in tabs that the operator adds, closes and tears out.
void TestLookoutFrame::liveViewsAreTabs()
{
    auto* views = m_window->findChild<TabWidget*>("views");
    QVERIFY(views && views->isVisible());
    QCOMPARE(views->count(), 1);
    auto* add = views->findChild<QPushButton*>("addNewTabBtn");
    QVERIFY(add);
    QTRY_VERIFY(add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(views->count(), 3);
    QCOMPARE(views->tabText(2), QString("View 3"));
    QCOMPARE(views->currentIndex(), 2);
    auto tabButton = [views](int index, const char* name) {
        return views->tabBar()->tabButton(index, QTabBar::RightSide)->findChild<QPushButton*>(name);
    };
    QWidget* second = views->widget(1);
    QTest::mousePress(tabButton(1, "independentBtn"), Qt::LeftButton);
    QCOMPARE(views->count(), 2);
    QVERIFY(second->isWindow() && second->isVisible());
    QCOMPARE(second->windowTitle(), QString("View 2"));
    QCOMPARE(second->parent(), static_cast<QObject*>(m_window));
    second->close();
    QTest::mousePress(tabButton(1, "closeTabBtn"), Qt::LeftButton);
    QCOMPARE(views->count(), 1);
    QCOMPARE(views->tabText(0), QString("View 1"));
    const QString problem = save("lookout-live-views.png");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestLookoutFrame::playbackTab()
{
    chooseTab(1);
    QCOMPARE(m_window->lastNotice(), QString("Tab changed to 2"));
    LkToolBarRecorded* bar = m_window->toolBar()->playbackBar();
    bar->dateEdit()->setDate(QDate(2024, 2, 29));
    bar->timeEdit()->setTime(QTime(23, 59, 59));
    QTest::mouseClick(button(bar, "gtt_Go"), Qt::LeftButton);
    QCOMPARE(m_window->lastNotice(), QString("Command 12: go to 2024-02-29 23:59:59"));
    QCOMPARE(m_window->timeLine()->middleDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
    // An export: the logic counts it and the badge shows the count.
    LkLogic::instance()->setExportTaskCount(0);
    QTest::mouseClick(button(bar, "export_Export"), Qt::LeftButton);
    QTest::mouseClick(button(bar, "export_Export"), Qt::LeftButton);
    QVERIFY(bar->exportBadge()->messageIcon()->isVisible());
    QCOMPARE(bar->exportBadge()->messageIcon()->message(), QString("2"));
    const QString problem = save("lookout-playback.png");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestLookoutFrame::administrationTabShowsTheAlarms()
{
    chooseTab(2);
    auto* page = m_window->findChild<Alertdesk*>();
    QVERIFY(page && page->isVisible());
    // The alarms handed over at login show once the page is shown.
    QVERIFY(page->model()->rowCount() >= 12);
    const int before = page->model()->rowCount();
    AlarmDataManager* store = AlarmDataManager::instance();
    QCOMPARE(page->model()->rowCount(), store->count());
    m_window->alarmSource()->emitAlarms(3);
    QTRY_COMPARE(page->model()->rowCount(), before + 3);
    QCOMPARE(page->model()->data(page->model()->index(0, 0)).toInt(), 1);
    const QString problem = save("lookout-administration.png");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestLookoutFrame::helpTab()
{
    chooseTab(3);
    QTest::mouseClick(button(m_window->toolBar()->helpBar(), "help_About"), Qt::LeftButton);
    QCOMPARE(m_window->lastNotice(), QString("Command 18"));
    auto* help = m_window->findChild<QLabel*>("helpNotice");
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->text(), QString("Command 18"));
    const QString problem = save("lookout-help.png");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

TabWidget* TestLookoutFrame::liveViews(const QSize& size)
{
    m_window->resize(size);
    LkTabBar* tabs = m_window->toolBar()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QTest::qWait(30);
    return m_window->findChild<TabWidget*>("views");
}

void TestLookoutFrame::closeViewsDownTo(TabWidget* views, int count)
{
    // Bounded: a button that does not answer leaves the count as it is.
    for (int tries = 0; views->count() > count && tries < 100; ++tries)
        QTest::mousePress(views->tabBar()->tabButton(0, QTabBar::RightSide)->findChild<QPushButton*>("closeTabBtn"),
                          Qt::LeftButton);
    for (int tries = 0; views->count() < count && tries < 100; ++tries)
        QTest::mouseClick(views->findChild<QPushButton*>("addNewTabBtn"), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void TestLookoutFrame::newTabOutlivesTheLastView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

// "Close Tab" on the only view leaves "New Tab" where it can be clicked.
void TestLookoutFrame::newTabOutlivesTheLastView()
{
    QFETCH(QSize, size);
    TabWidget* views = liveViews(size);
    closeViewsDownTo(views, 2);
    QCOMPARE(views->count(), 2);
    QWindow* window = m_window->windowHandle();
    while (views->count() > 0) {
        const QPoint close =
            inWindow(views->tabBar()->tabButton(0, QTabBar::RightSide)->findChild<QPushButton*>("closeTabBtn"));
        QTest::mousePress(window, Qt::LeftButton, {}, close);
        QTest::mouseRelease(window, Qt::LeftButton, {}, close);
        QCoreApplication::processEvents();
    }
    pointTo(inWindow(m_window->findChild<QLabel*>("liveNotice")));
    auto* add = views->findChild<QPushButton*>("addNewTabBtn");
    QTRY_VERIFY(add->isVisible());
    QVERIFY2(add->width() >= 16 && add->height() >= 16,
             qPrintable(QString("%1x%2").arg(add->width()).arg(add->height())));
    QVERIFY(views->rect().contains(add->geometry()));
    // Nothing lies over it: the window finds it under its middle.
    QCOMPARE(m_window->childAt(inWindow(add)), add);
    const QString problem = save(QString("lookout-live-no-views-%1x%2.png").arg(size.width()).arg(size.height()));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(add));
    QCOMPARE(views->count(), 1);
    QVERIFY(views->currentWidget()->isVisible());
    QTRY_COMPARE(add->x(), views->tabBar()->geometry().right() + TabWidget::NewTabGap);
}

void TestLookoutFrame::newTabKeepsItsPlaceUnderThePointer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("views");
    // Whether "+" stays under the pointer every time: where the tabs scroll
    // or are about to. With few tabs it follows the last one, and the
    // pointer is left on the new view's words, which only choose it.
    QTest::addColumn<bool>("stays");
    // 0: as many views as fit before the tabs scroll; the next one makes them.
    QTest::newRow("1280x1024, one view") << QSize(1280, 1024) << 1 << false;
    QTest::newRow("1280x1024, the last that fit") << QSize(1280, 1024) << 0 << true;
    QTest::newRow("1280x1024, eleven views") << QSize(1280, 1024) << 11 << true;
    QTest::newRow("1024x768, one view") << QSize(1024, 768) << 1 << false;
    QTest::newRow("1024x768, the last that fit") << QSize(1024, 768) << 0 << true;
}

// Clicks in a row at the one place, the pointer resting there: what lies
// under it after each is "+" again, or the words of the view just added,
// never a tab's button that would tear a view out or close it, nor a
// scroll arrow. Once the pointer leaves the tabs, "+" follows the last tab
// again.
void TestLookoutFrame::newTabKeepsItsPlaceUnderThePointer()
{
    QFETCH(QSize, size);
    QFETCH(int, views);
    QFETCH(bool, stays);
    TabWidget* tabs = liveViews(size);
    closeViewsDownTo(tabs, qMax(views, 1));
    QCOMPARE(tabs->count(), qMax(views, 1));
    auto scrolls = [tabs] { return tabs->tabBar()->width() < tabs->tabBar()->sizeHint().width(); };
    if (views == 0) {
        while (!scrolls() && tabs->count() < 40)
            closeViewsDownTo(tabs, tabs->count() + 1);
        QVERIFY(scrolls());
        QTest::mousePress(tabs->tabBar()->tabButton(tabs->count() - 1, QTabBar::RightSide)
                              ->findChild<QPushButton*>("closeTabBtn"),
                          Qt::LeftButton);
        QTRY_VERIFY(!scrolls());
    }
    QWindow* window = m_window->windowHandle();
    auto* add = tabs->findChild<QPushButton*>("addNewTabBtn");
    QTRY_COMPARE(add->x(), tabs->tabBar()->geometry().right() + TabWidget::NewTabGap);
    const QPoint pointer = inWindow(add);
    if (QGuiApplication::platformName() != "offscreen"
        && !QGuiApplication::primaryScreen()->geometry().contains(m_window->mapToGlobal(pointer)))
        QSKIP("\"+\" lies beyond this screen's edge, where no pointer goes");
    // From below the views onto "+", as a hand on the mouse goes there.
    pointTo(inWindow(m_window->findChild<QLabel*>("liveNotice")));
    pointTo(pointer);
    QTRY_VERIFY(add->underMouse());
    int count = tabs->count();
    QWidget* under = add;
    for (int click = 0; click < 12; ++click) {
        const bool onAdd = under == add;
        // Some the moment after the one before, as a double click.
        QTest::mouseClick(window, Qt::LeftButton, {}, pointer, click % 4 == 1 ? 600 : 20);
        QCoreApplication::processEvents();
        QCOMPARE(tabs->count(), onAdd ? ++count : count);
        under = m_window->childAt(pointer);
        const bool onNewest = under == tabs->tabBar()
                              && tabs->tabBar()->tabAt(tabs->tabBar()->mapFrom(m_window, pointer)) == count - 1;
        QVERIFY2(under == add || (!stays && onNewest),
                 qPrintable(QString("after %1 views: %2 \"%3\" under the pointer")
                                .arg(count)
                                .arg(under->metaObject()->className())
                                .arg(under->objectName())));
        // The new view is the one in view, and nothing was torn out.
        QCOMPARE(tabs->currentIndex(), count - 1);
        const QRect newest = tabs->tabBar()->tabRect(count - 1);
        QVERIFY2(tabs->tabBar()->rect().contains(newest),
                 qPrintable(QString("tab at %1..%2, bar %3 wide").arg(newest.left()).arg(newest.right())
                                .arg(tabs->tabBar()->width())));
        QVERIFY(tabs->rect().contains(add->geometry()));
        for (QLabel* page : m_window->findChildren<QLabel*>("viewPage"))
            QVERIFY2(!page->isWindow() || !page->isVisible(), qPrintable(page->windowTitle()));
    }
    QVERIFY(count > qMax(views, 1));
    // Tabs scrolled out of the bar are what a scrolling bar shows: a picture only.
    QTest::qWait(30);
    QVERIFY(m_window->grab().save(m_screens + QString("/frame-lookout-live-adding-%1-%2.png").arg(size.width()).arg(views)));

    pointTo(inWindow(m_window->findChild<QLabel*>("liveNotice")));
    // The bar as wide as its tabs, or as the room left of "+" at the far right.
    QTRY_VERIFY(tabs->tabBar()->width() == tabs->tabBar()->sizeHint().width()
                || add->geometry().right() == tabs->width() - 1);
    QCOMPARE(add->x(), tabs->tabBar()->geometry().right() + TabWidget::NewTabGap);
    QVERIFY(tabs->rect().contains(add->geometry()));
    closeViewsDownTo(tabs, 1);
}

void TestLookoutFrame::newTabFollowsWhileTheTabsHaveRoom_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

// "+" clicked, the pointer moved along the strip onto "+" in its new place,
// clicked again, and so on: while the tabs have room, all of them show and
// none scrolls out of the bar, the first ones included.
void TestLookoutFrame::newTabFollowsWhileTheTabsHaveRoom()
{
    QFETCH(QSize, size);
    TabWidget* tabs = liveViews(size);
    closeViewsDownTo(tabs, 1);
    QWindow* window = m_window->windowHandle();
    auto* add = tabs->findChild<QPushButton*>("addNewTabBtn");
    QTabBar* bar = tabs->tabBar();
    auto fits = [&] { return bar->x() + bar->sizeHint().width() - 1 + TabWidget::NewTabGap + add->height() <= tabs->width(); };
    pointTo(inWindow(m_window->findChild<QLabel*>("liveNotice")));
    int clicks = 0;
    for (; clicks < 30; ++clicks) {
        QTRY_COMPARE(add->x(), bar->geometry().right() + TabWidget::NewTabGap);
        const QPoint onAdd = inWindow(add);
        // Along the strip, a few pixels at a time, onto "+".
        const QPoint from = inWindow(bar->tabButton(bar->count() - 1, QTabBar::RightSide)) + QPoint(-4, 0);
        for (int x = from.x(); x < onAdd.x(); x += 6)
            pointTo(QPoint(x, onAdd.y()));
        pointTo(onAdd);
        QTRY_VERIFY(add->underMouse());
        QTest::mouseClick(window, Qt::LeftButton, {}, onAdd);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCOMPARE(tabs->count(), clicks + 2);
        if (!fits())
            break;
        QVERIFY2(bar->width() == bar->sizeHint().width(),
                 qPrintable(QString("%1 views: bar %2 px wide, its tabs %3").arg(tabs->count()).arg(bar->width())
                                .arg(bar->sizeHint().width())));
        for (int t = 0; t < tabs->count(); ++t)
            QVERIFY2(bar->rect().contains(bar->tabRect(t)), qPrintable(QString("%1 views: tab %2 out of view")
                                                                           .arg(tabs->count()).arg(t)));
    }
    QVERIFY2(clicks >= 3, "the tabs ran out of room before the fourth view");
    pointTo(inWindow(m_window->findChild<QLabel*>("liveNotice")));
    closeViewsDownTo(tabs, 1);
}

// With "+" held under the pointer as the tabs scroll, the pointer moving off
// it sideways, a few pixels at a time: the strip does not move under it, so
// no tab's button lands there; below the strip, "+" follows the last tab again.
void TestLookoutFrame::leavingAHeldNewTabSidewaysMovesNoButtonUnderThePointer()
{
    TabWidget* tabs = liveViews(QSize(1024, 768));
    closeViewsDownTo(tabs, 1);
    QTabBar* bar = tabs->tabBar();
    auto* add = tabs->findChild<QPushButton*>("addNewTabBtn");
    auto scrolls = [bar] { return bar->width() < bar->sizeHint().width(); };
    // As many views as fit; the click that follows makes the tabs scroll.
    while (!scrolls() && tabs->count() < 40)
        closeViewsDownTo(tabs, tabs->count() + 1);
    closeViewsDownTo(tabs, tabs->count() - 1);
    QTRY_VERIFY(!scrolls());
    QTRY_COMPARE(add->x(), bar->geometry().right() + TabWidget::NewTabGap);
    const QPoint onAdd = inWindow(add);
    pointTo(inWindow(m_window->findChild<QLabel*>("liveNotice")));
    pointTo(onAdd);
    QTRY_VERIFY(add->underMouse());
    const int count = tabs->count();
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, onAdd);
    QCoreApplication::processEvents();
    QCOMPARE(tabs->count(), count + 1);
    QTRY_VERIFY(scrolls());
    QCOMPARE(m_window->childAt(onAdd), add);

    const int right = tabs->mapTo(m_window, QPoint(tabs->width() - 1, 0)).x();
    for (int x = onAdd.x() + 2; x <= right; x += 2) {
        const QPoint at(x, onAdd.y());
        pointTo(at);
        QTest::qWait(x % 16 == 0 ? 120 : 10);
        const QWidget* under = m_window->childAt(at);
        QVERIFY2(!under || (under->objectName() != "independentBtn" && under->objectName() != "closeTabBtn"),
                 qPrintable(QString("%1 px right of \"+\": %2 under the pointer").arg(x - onAdd.x())
                                .arg(under->objectName())));
    }
    pointTo(inWindow(m_window->findChild<QLabel*>("liveNotice")));
    QTRY_COMPARE(add->x(), bar->geometry().right() + TabWidget::NewTabGap);
    QTRY_VERIFY(bar->width() == bar->sizeHint().width() || add->geometry().right() == tabs->width() - 1);
    closeViewsDownTo(tabs, 1);
}

// Export tasks piling up past 99: the badge never reads a smaller number
// than it showed before.
void TestLookoutFrame::exportCountRisesPastNinetyNine()
{
    chooseTab(1);
    LkToolBarRecorded* bar = m_window->toolBar()->playbackBar();
    MessageIconWidget* badge = bar->exportBadge()->messageIcon();
    LkLogic::instance()->setExportTaskCount(98);
    QTest::mouseClick(button(bar, "export_Export"), Qt::LeftButton);
    QCOMPARE(badge->message(), QString("99"));
    QTest::mouseClick(button(bar, "export_Export"), Qt::LeftButton);
    QVERIFY(badge->isVisible());
    QCOMPARE(badge->message(), QString("99+"));
    // All of it on the badge, the badge on the button's corner.
    QVERIFY(QFontMetrics(badge->fittingFont(badge->message())).horizontalAdvance(badge->message()) <= badge->width() - 2);
    QVERIFY(bar->exportBadge()->rect().contains(badge->geometry()));
    const QString problem = save("lookout-playback-many-exports.png");
    LkLogic::instance()->setExportTaskCount(0);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// 02:30 on the day Berlin's clocks go from 02:00 to 03:00 names no moment:
// both the Playback bar's "Go" and the time line's calendar land on 03:00,
// and show it.
void TestLookoutFrame::goToASkippedHourLandsAfterIt()
{
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    auto restoreZone = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        tzset();
    });
    const QDateTime landing(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC);

    chooseTab(1);
    TimeLine* timeLine = m_window->timeLine();
    timeLine->setMiddleDateTime(QDateTime(QDate(2026, 3, 28), QTime(12, 0)));
    LkToolBarRecorded* bar = m_window->toolBar()->playbackBar();
    bar->dateEdit()->setDate(QDate(2026, 3, 29));
    bar->timeEdit()->setTime(QTime(2, 30));
    QTest::mouseClick(button(bar, "gtt_Go"), Qt::LeftButton);
    QVERIFY(timeLine->middleDateTime().isValid());
    QCOMPARE(timeLine->middleDateTime().toUTC(), landing);
    QCOMPARE(m_window->lastNotice(), QString("Command 12: go to 2026-03-29 03:00:00"));
    QCOMPARE(bar->timeEdit()->text(), QString("03:00:00"));

    timeLine->setMiddleDateTime(QDateTime(QDate(2026, 3, 29), QTime(1, 45)));
    auto* timeLabel = timeLine->findChild<QLabel*>("timeLabel");
    QTest::mouseClick(timeLabel, Qt::LeftButton, {}, QPoint(10, 10));
    auto* picker = timeLine->findChild<CalendarPicker*>();
    QTRY_VERIFY(picker->isVisible());
    picker->findChild<QTimeEdit*>()->setTime(QTime(2, 30));
    QTest::mouseClick(buttonByText(picker, "Go to"), Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    QCOMPARE(timeLine->middleDateTime().toUTC(), landing);
    QTRY_COMPARE(timeLabel->text(), QString("03:00:00.000"));
}

QTEST_MAIN(TestLookoutFrame)
#include "tst_lookoutframe.moc"
