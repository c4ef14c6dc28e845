// The client's frame in each language it ships, every area and window the
// operator opens from it, with counts of several digits: no text cut,
// nothing covered or out of place, every column in view. A picture of each
// checked window is left for a person to look at (see LayoutPicture).
#include "alarmdatamanager.h"
#include "alertdesk.h"
#include "calendarpicker.h"
#include "layoutpicture.h"
#include "lklogic.h"
#include "lktabbar.h"
#include "lktoolbar.h"
#include "lktoolbarlive.h"
#include "lktoolbarrecorded.h"
#include "mainwindow.h"
#include "simulatedalarms.h"
#include "tabwidget.h"
#include "timeline.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionTab>
#include <QtTest>

class TestLookoutLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows_data();
    void windows();
    void toolBarWordsClearOfItsScrollBar_data();
    void toolBarWordsClearOfItsScrollBar();

private:
    void chooseTab(MainWindow& window, int index);
    void tabImagesClearOfTheirWords(LkTabBar* bar);
    // Checks a shown window; its findings join m_report.
    void check(QWidget* window, const QString& name);

    QString m_language;
    QString m_report;
};

void TestLookoutLayout::initTestCase()
{
    QVERIFY(LkLogic::instance()->init(qApp));
}

void TestLookoutLayout::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
    AlarmDataManager::ReleaseInstance();
}

void TestLookoutLayout::chooseTab(MainWindow& window, int index)
{
    LkTabBar* tabs = window.toolBar()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(window.currentArea(), index);
    QTest::qWait(20);
}

// The bar paints each tab's picture itself, where no layout check sees it:
// the words must start clear of it.
void TestLookoutLayout::tabImagesClearOfTheirWords(LkTabBar* bar)
{
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const QRect words = QStyle::alignedRect(bar->layoutDirection(), Qt::AlignCenter,
                                                metrics.size(Qt::TextShowMnemonic, option.text), room);
        const QRect image = bar->imageRect(i);
        if (image.isEmpty() || words.intersects(image) || !bar->rect().contains(bar->tabRect(i)))
            m_report += QStringLiteral("tab bar [%1]: \"%2\": its picture %3,%4 %5x%6 and words %7..%8\n")
                            .arg(m_language, option.text).arg(image.x()).arg(image.y()).arg(image.width())
                            .arg(image.height()).arg(words.left()).arg(words.right());
    }
}

void TestLookoutLayout::check(QWidget* window, const QString& name)
{
    const QString problems = LayoutPicture::checkAndSave(window, name, m_language);
    if (!problems.isEmpty())
        m_report += problems + QLatin1Char('\n');
}

void TestLookoutLayout::windows_data()
{
    QTest::addColumn<QString>("language");
    // The frame takes its language from the system's; these are the two it carries.
    QTest::newRow("en_US") << QStringLiteral("en_US");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
}

void TestLookoutLayout::windows()
{
    QFETCH(QString, language);
    m_language = language;
    m_report.clear();
    QLocale::setDefault(QLocale(language));
    AlarmDataManager::ReleaseInstance();

    MainWindow window;
    QCOMPARE(window.login(QStringLiteral("Schichtleitung Nordflügel")), 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    tabImagesClearOfTheirWords(window.toolBar()->tabBar());

    // Live, with a few views (more scroll the tabs, as a tab bar does) and
    // the layout the logic reports.
    auto* views = window.findChild<TabWidget*>(QStringLiteral("views"));
    QVERIFY(views);
    auto* add = views->findChild<QPushButton*>(QStringLiteral("addNewTabBtn"));
    QVERIFY(add);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(window.toolBar()->liveBar()->findChild<QPushButton*>(QStringLiteral("camView_3x2")),
                      Qt::LeftButton);
    check(&window, QStringLiteral("lookout-live"));
    // The close-all button names the other action once pressed.
    QTest::mouseClick(window.toolBar()->liveBar()->findChild<QPushButton*>(QStringLiteral("video_Disable")),
                      Qt::LeftButton);
    check(&window, QStringLiteral("lookout-live-closed"));

    // A view torn out of the tabs, at the size it opens with.
    const QList<QPushButton*> tearOut = views->tabBar()->findChildren<QPushButton*>(QStringLiteral("independentBtn"));
    QVERIFY(!tearOut.isEmpty());
    QWidget* page = views->widget(views->count() - 1);
    QTest::mousePress(views->tabBar()->tabButton(views->count() - 1, QTabBar::RightSide)
                          ->findChild<QPushButton*>(QStringLiteral("independentBtn")),
                      Qt::LeftButton);
    QVERIFY(page->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(page));
    check(page, QStringLiteral("lookout-view-window"));
    page->close();

    // Playback, with exports counted in three digits.
    chooseTab(window, 1);
    LkLogic::instance()->setExportTaskCount(127);
    QTest::mouseClick(window.toolBar()->playbackBar()->findChild<QPushButton*>(QStringLiteral("export_Export")),
                      Qt::LeftButton);
    check(&window, QStringLiteral("lookout-playback"));
    // The time line's calendar, opened from its date.
    TimeLine* timeLine = window.timeLine();
    auto* date = timeLine->findChild<QLabel*>(QStringLiteral("dateLabel"));
    QVERIFY(date);
    QTest::mouseClick(date, Qt::LeftButton, {}, date->rect().center());
    auto* picker = timeLine->findChild<CalendarPicker*>();
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    check(picker, QStringLiteral("lookout-playback-calendar"));
    picker->hide();
    LkLogic::instance()->setExportTaskCount(0);

    // Administration, with alarms enough for three-digit counters, the
    // processing panel folded as it opens and unfolded.
    chooseTab(window, 2);
    window.alarmSource()->emitAlarms(190);
    auto* alarms = window.findChild<Alertdesk*>();
    QVERIFY(alarms);
    QTRY_COMPARE(alarms->findChild<QLabel*>(QStringLiteral("unsettledCounterNumber"))->text().size(), 3);
    check(&window, QStringLiteral("lookout-administration"));
    QTest::mouseClick(alarms->findChild<QPushButton*>(QStringLiteral("alarmProcessCollapse")), Qt::LeftButton);
    QTest::qWait(20);
    check(&window, QStringLiteral("lookout-administration-process"));

    chooseTab(window, 3);
    QTest::mouseClick(window.toolBar()->findChild<QPushButton*>(QStringLiteral("help_About")), Qt::LeftButton);
    check(&window, QStringLiteral("lookout-help"));

    QVERIFY2(m_report.isEmpty(), qPrintable(m_report));
}

void TestLookoutLayout::toolBarWordsClearOfItsScrollBar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char* language : {"en_US", "zh_CN"}) {
        QTest::addRow("%s 1024x768", language) << QString::fromLatin1(language) << QSize(1024, 768);
        QTest::addRow("%s 1280x1024", language) << QString::fromLatin1(language) << QSize(1280, 1024);
    }
}

// A bar wider than the window scrolls sideways; its scroll bar has a row of
// its own, so every button's words and every group title stay whole in
// view once scrolled to, and nothing needs scrolling up and down.
void TestLookoutLayout::toolBarWordsClearOfItsScrollBar()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    m_language = language;
    m_report.clear();
    QLocale::setDefault(QLocale(language));
    AlarmDataManager::ReleaseInstance();

    MainWindow window;
    QCOMPARE(window.login(QStringLiteral("Schichtleitung Nordflügel")), 1);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.width(), size.width());

    bool scrolled = false;
    for (int tab = 0; tab < 4; ++tab) {
        chooseTab(window, tab);
        QScrollArea* area = nullptr;
        for (QScrollArea* a : window.toolBar()->findChildren<QScrollArea*>())
            area = a->isVisible() ? a : area;
        QVERIFY(area);
        const QString page = window.toolBar()->tabBar()->tabText(tab);
        if (area->verticalScrollBar()->isVisible())
            m_report += QStringLiteral("%1 [%2]: scrolls up and down\n").arg(page, language);
        QScrollBar* sideways = area->horizontalScrollBar();
        scrolled = scrolled || sideways->isVisible();
        QList<QWidget*> worded;
        for (QPushButton* b : area->widget()->findChildren<QPushButton*>())
            if (b->isVisibleTo(area->widget()) && !b->text().isEmpty())
                worded << b;
        for (QLabel* l : area->widget()->findChildren<QLabel*>())
            if (l->isVisibleTo(area->widget()) && !l->text().isEmpty())
                worded << l;
        QVERIFY(!worded.isEmpty());
        for (QWidget* w : worded) {
            area->ensureWidgetVisible(w, 0, 0);
            QCoreApplication::processEvents();
            const QRect inView(w->mapTo(area->viewport(), QPoint()), w->size());
            const QString text = w->property("text").toString();
            if (!area->viewport()->rect().contains(inView))
                m_report += QStringLiteral("%1 [%2]: \"%3\" at %4,%5 %6x%7 in a view of %8x%9\n")
                                .arg(page, language, text)
                                .arg(inView.x()).arg(inView.y()).arg(inView.width()).arg(inView.height())
                                .arg(area->viewport()->width()).arg(area->viewport()->height());
            const QRect bar(sideways->mapTo(area, QPoint()), sideways->size());
            if (sideways->isVisible() && bar.intersects(QRect(w->mapTo(area, QPoint()), w->size())))
                m_report += QStringLiteral("%1 [%2]: \"%3\" under the scroll bar\n").arg(page, language, text);
        }
        sideways->setValue(sideways->maximum());
        check(&window, QStringLiteral("lookout-toolbar-%1-%2x%3").arg(tab).arg(size.width()).arg(size.height()));
        sideways->setValue(0);
    }
    // The narrow window is the one that scrolls.
    if (size.width() <= 1024)
        QVERIFY(scrolled);
    QVERIFY2(m_report.isEmpty(), qPrintable(m_report));
}

QTEST_MAIN(TestLookoutLayout)
#include "tst_lookoutlayout.moc"
