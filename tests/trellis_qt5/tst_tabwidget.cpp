/*
 * Runs a TabWidget through real windows and simulated mouse input, then checks signals, visibility
 * and geometry. A button press is expected to travel from the TabBar's signal to the TabWidget's,
 * while the page count stays as it was, because adding and closing pages is left to the host. The
 * geometry checks come after pending events have been processed, since the add button is placed in
 * response to layout. Every test builds its own widget, so the tests share no state and can run in
 * any order.
 */
#include "tabbar.h"
#include "tabwidget.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTesting;

// The tab widget: tab buttons acting on press, requests instead of actions,
// and the "New Tab" button following the last tab.
class TestTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void everyTabCarriesTwoButtons();
    void newTabButtonWaitsForTheFirstLayout();
    void buttonPressesRequest_data();
    void buttonPressesRequest();
    void newTabButtonFollowsTheLastTab();
    void newTabButtonStaysInsideWithManyTabs_data();
    void newTabButtonStaysInsideWithManyTabs();
    void hidingTheBarHidesTheButton();
    void newTabButtonOutlivesTheLastTab();
    void screenshot();

private:
    // The tab widget takes ownership of the pages. Numbering starts again at "View 1" on each
    // call, so titles repeat when a test adds tabs in several goes; tests identify tabs by index.
    static void addTabs(TabWidget& w, int n)
    {
        for (int i = 0; i < n; ++i)
            w.addTab(new QLabel(QStringLiteral("page %1").arg(i)), QStringLiteral("View %1").arg(i + 1));
    }
    // The widget on the tab's right side, which holds its two buttons. It is null for an index
    // without a tab.
    static QWidget* container(TabWidget& w, int index)
    {
        return w.tabBar()->tabButton(index, QTabBar::RightSide);
    }
    // Looks the button up by object name, so the tests need no accessor; renaming the object would
    // make this return null.
    static QPushButton* addButton(TabWidget& w)
    {
        return w.findChild<QPushButton*>(QStringLiteral("addNewTabBtn"));
    }
};

void TestTabWidget::everyTabCarriesTwoButtons()
{
    TabWidget w;
    QVERIFY(qobject_cast<TabBar*>(w.tabBar()));
    QVERIFY(w.tabBar()->usesScrollButtons());
    addTabs(w, 2);
    for (int i = 0; i < 2; ++i) {
        QWidget* c = container(w, i);
        QVERIFY(c);
        QCOMPARE(c->parentWidget(), w.tabBar());
        // The tab's data is its container's address as a number. Tab data moves along with its
        // tab, so the pairing holds even when indexes shift.
        QCOMPARE(w.tabBar()->tabData(i).toLongLong(), static_cast<qint64>(reinterpret_cast<quintptr>(c)));
        const struct
        {
            const char* name;
            const char* tip;
        } buttons[] = {{"independentBtn", "Independent Window"}, {"closeTabBtn", "Close Tab"}};
        for (const auto& b : buttons) {
            auto* button = c->findChild<QPushButton*>(QLatin1String(b.name));
            QVERIFY2(button, b.name);
            QCOMPARE(button->toolTip(), QString::fromLatin1(b.tip));
            QCOMPARE(button->property("buttonType").toString(), QStringLiteral("typeToolBtn"));
            // The style may draw the buttons smaller, but never beyond 16 by 16.
            QCOMPARE(button->maximumSize(), QSize(16, 16));
        }
    }
    QPushButton* add = addButton(w);
    QVERIFY(add);
    QCOMPARE(add->toolTip(), QStringLiteral("New Tab"));
    QCOMPARE(add->property("buttonType").toString(), QStringLiteral("typeIconBtn"));
    QSignalSpy requested(&w, &TabWidget::tabAddRequested);
    QVERIFY(showAndWait(w));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(w.count(), 2); // the host adds pages, not the widget
}

void TestTabWidget::newTabButtonWaitsForTheFirstLayout()
{
    TabWidget w;
    w.resize(500, 200);
    // isHidden rather than !isVisible: in a window that is not shown yet no child is visible, so
    // only isHidden proves that the button itself was hidden.
    QVERIFY(addButton(w)->isHidden());
    addTabs(w, 1);
    QVERIFY(showAndWait(w));
    QCoreApplication::processEvents();
    QVERIFY(addButton(w)->isVisible());
}

void TestTabWidget::buttonPressesRequest_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tab");
    // Tab numbers count from 0. Tab 0 is the current one after adding, so the rows for tabs 1 and
    // 2 show that the request names the pressed button's tab and not the current tab.
    QTest::newRow("close third") << "closeTabBtn" << 2;
    QTest::newRow("close first") << "closeTabBtn" << 0;
    QTest::newRow("independent second") << "independentBtn" << 1;
    QTest::newRow("independent third") << "independentBtn" << 2;
}

void TestTabWidget::buttonPressesRequest()
{
    QFETCH(QString, button);
    QFETCH(int, tab);
    TabWidget w;
    w.resize(600, 200);
    addTabs(w, 3);
    QVERIFY(showAndWait(w));
    auto* bar = qobject_cast<TabBar*>(w.tabBar());
    // Both signals are watched on both objects, which shows that the bar emits the request and
    // that the widget passes it on.
    QSignalSpy barClose(bar, &QTabBar::tabCloseRequested);
    QSignalSpy widgetClose(&w, &QTabWidget::tabCloseRequested);
    QSignalSpy barIndependent(bar, &TabBar::tabIndependentRequested);
    QSignalSpy widgetIndependent(&w, &TabWidget::tabIndependentRequested);
    auto* target = container(w, tab)->findChild<QPushButton*>(button);
    QVERIFY(target);

    // The request goes out on the press already.
    QTest::mousePress(target, Qt::LeftButton);
    // Chooses the pair of spies that must fire; the bar's other spy must stay empty.
    const bool close = button == QLatin1String("closeTabBtn");
    QSignalSpy& fromBar = close ? barClose : barIndependent;
    QSignalSpy& fromWidget = close ? widgetClose : widgetIndependent;
    QCOMPARE(fromBar.count(), 1);
    QCOMPARE(fromWidget.count(), 1);
    QCOMPARE(fromBar.at(0).at(0).toInt(), tab);
    QCOMPARE(fromWidget.at(0).at(0).toInt(), tab);
    QTest::mouseRelease(target, Qt::LeftButton);
    // The release must not send the request a second time, as a handler on both press and click
    // would.
    QCOMPARE(fromBar.count(), 1);
    QCOMPARE((close ? barIndependent : barClose).count(), 0);
    QCOMPARE(w.count(), 3);
}

void TestTabWidget::newTabButtonFollowsTheLastTab()
{
    TabWidget w;
    w.resize(700, 200);
    // Shown while still empty, so each tab added below has to move the button in a live window.
    QVERIFY(showAndWait(w));
    QPushButton* add = addButton(w);
    int lastRight = -1;
    for (int n = 1; n <= 4; ++n) {
        addTabs(w, 1);
        QCoreApplication::processEvents();
        const QRect bar = w.tabBar()->geometry();
        // QRect::right() is the last column inside the bar, so + 5 leaves a gap of 4 pixels: a bar
        // over columns 0 to 99 puts the button at 104.
        QCOMPARE(add->pos(), QPoint(bar.right() + 5, bar.top()));
        // The button is a square as high as the bar and follows the bar's height.
        QCOMPARE(add->size(), QSize(bar.height(), bar.height()));
        // tabRect is relative to the bar; shifting it by the bar's position makes it comparable
        // with the button, which is placed in the tab widget.
        const QRect lastTab = w.tabBar()->tabRect(n - 1).translated(bar.topLeft());
        QVERIFY(add->x() > lastTab.right());
        QVERIFY(add->x() > lastRight);
        lastRight = add->x();
    }
    w.removeTab(3);
    QCoreApplication::processEvents();
    QCOMPARE(add->x(), w.tabBar()->geometry().right() + 5);
    // lastRight still holds the position with four tabs, so removing one must bring the button
    // back to the left.
    QVERIFY(add->x() < lastRight);
}

void TestTabWidget::newTabButtonStaysInsideWithManyTabs_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("tabs");
    QTest::newRow("500 px, 12 tabs") << 500 << 12;
    QTest::newRow("300 px, 30 tabs") << 300 << 30;
    QTest::newRow("just too many for 700 px") << 700 << 6;
}

void TestTabWidget::newTabButtonStaysInsideWithManyTabs()
{
    QFETCH(int, width);
    QFETCH(int, tabs);
    TabWidget w;
    w.resize(width, 200);
    addTabs(w, tabs);
    QVERIFY(showAndWait(w));
    QCoreApplication::processEvents();
    QPushButton* add = addButton(w);
    // The bar gives up the room once, and then rests.
    QSignalSpy relayouts(qobject_cast<TabBar*>(w.tabBar()), &TabBar::tabLayoutChanged);
    // Shrinking the bar for the button causes a layout of its own, which could trigger the next
    // one without end. The spy starts after things have settled, so a single relayout in these 50
    // ms fails the test.
    QTest::qWait(50);
    QCOMPARE(relayouts.count(), 0);
    const QRect bar = w.tabBar()->geometry();
    // More tabs than fit: the bar scrolls them.
    QVERIFY(w.tabBar()->tabRect(tabs - 1).right() > bar.width());

    QVERIFY(add->isVisible());
    QVERIFY2(w.rect().contains(add->geometry()), qPrintable(QStringLiteral("button at %1..%2 in %3 px")
                                                               .arg(add->x())
                                                               .arg(add->geometry().right())
                                                               .arg(w.width())));
    QCOMPARE(add->pos(), QPoint(bar.right() + 5, bar.top()));
    QCOMPARE(add->size(), QSize(bar.height(), bar.height()));
    // Nothing covers it: a click there lands on it.
    const QPoint centre = add->geometry().center();
    // childAt returns the topmost visible child at the point, so a scroll button or the bar lying
    // over the add button would be found here instead.
    QCOMPARE(w.childAt(centre), add);
    QSignalSpy requested(&w, &TabWidget::tabAddRequested);
    QTest::mouseClick(w.childAt(centre), Qt::LeftButton);
    QCOMPARE(requested.count(), 1);

    // Once the tabs fit again, the button follows the last tab once more.
    while (w.count() > 2)
        w.removeTab(w.count() - 1);
    QCoreApplication::processEvents();
    const QRect fitted = w.tabBar()->geometry();
    // With two tabs left the bar must take its full preferred width again and not keep the
    // narrower one from the crowded state.
    QCOMPARE(fitted.width(), w.tabBar()->sizeHint().width());
    QCOMPARE(add->x(), fitted.right() + 5);
    // And a widget made narrow again keeps it inside.
    addTabs(w, tabs);
    // Crowds the bar a second time and takes away 50 pixels, 500 becoming 450, so the room has to
    // be found on a resize too.
    w.resize(width - 50, 200);
    QCoreApplication::processEvents();
    QVERIFY(w.rect().contains(add->geometry()));
    QCOMPARE(add->x(), w.tabBar()->geometry().right() + 5);
}

void TestTabWidget::hidingTheBarHidesTheButton()
{
    TabWidget w;
    w.resize(600, 200);
    addTabs(w, 2);
    QVERIFY(showAndWait(w));
    QCoreApplication::processEvents();
    QVERIFY(addButton(w)->isVisible());
    w.setTabBarVisible(false);
    QVERIFY(!w.tabBar()->isVisible());
    QVERIFY(!addButton(w)->isVisible());
    // Re-layouts while hidden keep it hidden.
    addTabs(w, 1);
    // Adding a tab and resizing both cause a layout, and placing the button then must not show it
    // again.
    w.resize(650, 200);
    QCoreApplication::processEvents();
    QVERIFY(!addButton(w)->isVisible());
    w.setTabBarVisible(true);
    QVERIFY(w.tabBar()->isVisible());
    // Checked without processing events: showing the bar has to bring the button back at once.
    QVERIFY(addButton(w)->isVisible());
}

// Closing every tab keeps the row the button stands in, and the button the
// size it had: the host can always be asked for a new tab.
void TestTabWidget::newTabButtonOutlivesTheLastTab()
{
    TabWidget w;
    w.resize(600, 200);
    addTabs(w, 3);
    QVERIFY(showAndWait(w));
    QCoreApplication::processEvents();
    QPushButton* add = addButton(w);
    // Noted while tabs exist, as the size the button must keep. The button is as high as the bar,
    // so a bar that collapsed without tabs would shrink it to nothing.
    const QSize side = add->size();
    QVERIFY(side.height() >= 16);
    // The remaining tabs move down after each removal, so index 0 is the next one to go.
    while (w.count() > 0)
        w.removeTab(0);
    QCoreApplication::processEvents();
    QVERIFY(add->isVisible());
    QCOMPARE(add->size(), side);
    QVERIFY(w.rect().contains(add->geometry()));
    QCOMPARE(w.childAt(add->geometry().center()), add);
    QSignalSpy requested(&w, &TabWidget::tabAddRequested);
    QTest::mouseClick(w.childAt(add->geometry().center()), Qt::LeftButton);
    QCOMPARE(requested.count(), 1);
    addTabs(w, 1);
    QCoreApplication::processEvents();
    // The first tab after the empty state must bring back the usual placement, 5 past the bar's
    // last column and level with its top.
    QCOMPARE(add->pos(), QPoint(w.tabBar()->geometry().right() + 5, w.tabBar()->geometry().top()));
    QCOMPARE(add->size(), side);
}

void TestTabWidget::screenshot()
{
    TabWidget w;
    // Strong colours make the buttons easy to tell apart in the saved picture; the selectors rely
    // on the buttonType property and the object names.
    w.setStyleSheet(QStringLiteral(
        "QPushButton[buttonType=\"typeToolBtn\"] { background: #c0c4c8; border: 1px solid #6a6f75; }"
        "QPushButton#closeTabBtn { background: #d46a6a; }"
        "QPushButton#addNewTabBtn { background: #3a7bd5; border: none; }"));
    w.resize(520, 160);
    addTabs(w, 3);
    QVERIFY(showAndWait(w));
    QCoreApplication::processEvents();
    // Comparing the returned text, instead of just testing it, prints it in the log when the check
    // fails.
    QCOMPARE(saveScreenshot(w, QStringLiteral("tabwidget")), QString());
}

// Creates the QApplication and runs the private slots as tests, skipping those ending in _data,
// which only feed their namesakes.
QTEST_MAIN(TestTabWidget)
#include "tst_tabwidget.moc"
