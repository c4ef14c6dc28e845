#include "alarmdatamanager.h"
#include "alarmmodel.h"
#include "alertdesk.h"
#include "exporttasknumdecorator.h"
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
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTimeEdit>
#include <QtTest>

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

private:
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

QTEST_MAIN(TestLookoutFrame)
#include "tst_lookoutframe.moc"
