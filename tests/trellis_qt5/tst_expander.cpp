/*
 * Drives an expander with synthetic clicks, enter and leave events and direct calls, then checks
 * what shows from outside: hidden flags, chevron direction, parents, layouts and grabbed pixels.
 * Inner widgets are reached by object name or by a telling property, so those names and sizes are
 * part of what the tests pin down. Replaced content goes away by deferred deletion, so the tests
 * flush DeferredDelete events before asking a QPointer whether a widget survived. Each test builds
 * its own expander, and no state passes from one to the next.
 */
#include "expander.h"
#include "indicatorlabel.h"
#include "widgettesting.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTesting;

// The expander: collapsed at start, toggled by its header, content replaced
// safely, and the header's colour schemes.
class TestExpander : public QObject
{
    Q_OBJECT

private slots:
    void collapsedAtStart();
    void headerClicksToggle();
    void replacingTheContent();
    void contentDeletedByTheHostIsNotTouched();
    void contentLayoutReplacesTheContent();
    void headerColours_data();
    void headerColours();
    void settingRepaintsOnlyOnChange();
    void dragThumb();
    void screenshot();

private:
    // Searches the whole child tree by object name and gives null when nothing matches, so
    // renaming the frame in the widget breaks nearly all tests here.
    static QFrame* header(Expander& e) { return e.findChild<QFrame*>(QStringLiteral("expanderHeader")); }
    static IndicatorLabel* chevron(Expander& e)
    {
        return e.findChild<IndicatorLabel*>(QStringLiteral("expanderHeaderIndicator"));
    }
};

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the watched widget still paints itself while
        // being counted.
        return false;
    }
};

} // namespace

void TestExpander::collapsedAtStart()
{
    Expander e(QStringLiteral("camera.png"), QStringLiteral("Cameras"));
    QFrame* h = header(e);
    QVERIFY(h);
    QCOMPARE(h->maximumHeight(), 30);
    QCOMPARE(chevron(e)->direction(), IndicatorLabel::Down);
    QVERIFY(!e.isSetting());
    auto* icon = e.findChild<QLabel*>(QStringLiteral("expanderHeaderIcon"));
    QVERIFY(icon);
    QCOMPARE(icon->maximumSize(), QSize(30, 24));
    bool titled = false;
    // The title label is looked up by its text among all labels in the header, the icon's label
    // included.
    for (QLabel* l : h->findChildren<QLabel*>())
        titled = titled || l->text() == QLatin1String("Cameras");
    QVERIFY(titled);
    QCOMPARE(e.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(e.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    auto* content = new QLabel(QStringLiteral("content"));
    e.addContentWidget(content);
    // The expander is not shown in this test, so isVisible() would be false in either state;
    // isHidden() reads the area's own flag.
    QVERIFY(content->parentWidget()->isHidden());
}

void TestExpander::headerClicksToggle()
{
    Expander e(QStringLiteral("camera.png"), QStringLiteral("Cameras"));
    auto* content = new QLabel(QStringLiteral("content"));
    e.addContentWidget(content);
    QVERIFY(showAndWait(e));
    // The content need not be hidden itself: isVisible() is also false when an ancestor, here the
    // content area, is hidden.
    QVERIFY(!content->isVisible());

    // mouseClick delivers press and release before it returns, so the result can be checked at
    // once without waiting.
    QTest::mouseClick(header(e), Qt::LeftButton);
    QVERIFY(content->isVisible());
    QCOMPARE(chevron(e)->direction(), IndicatorLabel::Up);
    // Only the left button toggles; a right click has to leave the open state alone.
    QTest::mouseClick(header(e), Qt::RightButton);
    QVERIFY(content->isVisible());
    QTest::mouseClick(header(e), Qt::LeftButton);
    QVERIFY(!content->isVisible());
    QCOMPARE(chevron(e)->direction(), IndicatorLabel::Down);

    // Unlike a click, expand() takes the wanted state instead of flipping the present one.
    e.expand(true);
    QVERIFY(content->isVisible());
    e.expand(false);
    QVERIFY(!content->isVisible());
}

// Walks one expander through same widget, new widget, null, null again and new widget, with the
// same area expected to hold the content throughout. The area is opened before the steps that
// collapse it, since otherwise a missing collapse would go unnoticed.
void TestExpander::replacingTheContent()
{
    Expander e(QStringLiteral("camera.png"), QStringLiteral("Cameras"));
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
    e.addContentWidget(first);
    QWidget* area = first->parentWidget();
    e.expand(true);

    // The current content again: kept, and the expander collapses.
    e.addContentWidget(first);
    // deleteLater() only posts an event. Without this flush a wrongly scheduled deletion of the
    // widget would not have happened yet, and the check below would pass regardless.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    QVERIFY(area->isHidden());

    // A second widget replaces and deletes the first.
    QPointer<QLabel> second = new QLabel(QStringLiteral("second"));
    e.expand(true);
    e.addContentWidget(second);
    QVERIFY(area->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(second->parentWidget(), area);

    // Null removes the old content and leaves the state as it was.
    e.expand(true);
    e.addContentWidget(nullptr);
    // Null is the one case that does not collapse: the area stays open, though empty, and the
    // chevron still points up.
    QVERIFY(!area->isHidden());
    QCOMPARE(chevron(e)->direction(), IndicatorLabel::Up);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);

    // And again null, then a new widget: nothing is deleted twice.
    e.addContentWidget(nullptr);
    QPointer<QLabel> third = new QLabel(QStringLiteral("third"));
    e.addContentWidget(third);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(third);
    // One item means that the replaced widgets left no entries behind in the area's layout.
    QCOMPARE(area->layout()->count(), 1);
}

void TestExpander::contentDeletedByTheHostIsNotTouched()
{
    Expander e(QStringLiteral("camera.png"), QStringLiteral("Cameras"));
    auto* first = new QLabel(QStringLiteral("first"));
    e.addContentWidget(first);
    // Deleting a widget directly takes it out of its parent and layout, but a plain pointer kept
    // by the expander would dangle. The next addContentWidget() must therefore notice that the old
    // content is gone before trying to remove it.
    delete first;
    QPointer<QLabel> second = new QLabel(QStringLiteral("second"));
    e.addContentWidget(second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second);
}

void TestExpander::contentLayoutReplacesTheContent()
{
    Expander e(QStringLiteral("camera.png"), QStringLiteral("Cameras"));
    e.setContentLayout(nullptr); // ignored
    QPointer<QLabel> widget = new QLabel(QStringLiteral("widget"));
    e.addContentWidget(widget);
    QWidget* area = widget->parentWidget();
    e.expand(true);

    auto* layout = new QGridLayout;
    QPointer<QLabel> inLayout = new QLabel(QStringLiteral("in layout"));
    layout->addWidget(inLayout);
    e.setContentLayout(layout);
    // A QWidget refuses a new layout while it still has one, so this equality also shows that the
    // area's former layout was removed first.
    QCOMPARE(area->layout(), layout);
    QVERIFY(area->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!widget);
    QVERIFY(inLayout);
    // Installing a layout reparents the widgets it manages, which makes the area the owner of the
    // label.
    QCOMPARE(inLayout->parentWidget(), area);

    // A content widget now goes into the host's layout.
    QPointer<QLabel> later = new QLabel(QStringLiteral("later"));
    e.addContentWidget(later);
    QCOMPARE(later->parentWidget(), area);
    // Two items: the label that came with the layout stays, and the content widget is added next
    // to it instead of replacing it.
    QCOMPARE(layout->count(), 2);
}

void TestExpander::headerColours_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("middle"); // the gradient half-way down
    QTest::newRow("normal") << false << false << QColor(17, 21, 23);
    QTest::newRow("normal hover") << false << true << QColor(49, 51, 54);
    QTest::newRow("setting") << true << false << QColor(255, 184, 72);
    QTest::newRow("setting hover") << true << true << QColor(255, 203, 74);
}

void TestExpander::headerColours()
{
    QFETCH(bool, setting);
    QFETCH(bool, hovered);
    QFETCH(QColor, middle);
    // The empty title keeps letters away from the pixel sampled at x = 120.
    Expander e(QStringLiteral("camera.png"), QString());
    e.resize(300, 80);
    QVERIFY(showAndWait(e));
    if (hovered) {
        // The event is sent straight to the header, so the real pointer's position does not
        // matter. It comes before enableSetting(), so the setting row also checks a scheme change
        // while hovered.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(header(e), &enter);
    }
    e.enableSetting(setting);
    QCOMPARE(e.isSetting(), setting);
    const QImage image = header(e)->grab().toImage();
    const QColor got(image.pixel(120, 15));
    // Each channel may be off by 4, for example red 13 to 21 for an expected 17, which leaves room
    // for gradient rounding.
    QVERIFY2(qAbs(got.red() - middle.red()) <= 4 && qAbs(got.green() - middle.green()) <= 4
                 && qAbs(got.blue() - middle.blue()) <= 4,
             qPrintable(got.name()));
    // Compared exactly and for all rows: the top edge has the same colour in each scheme.
    QCOMPARE(QColor(image.pixel(120, 0)), QColor(84, 92, 95)); // light top edge

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(header(e), &leave);
    const QColor after(header(e)->grab().toImage().pixel(120, 15));
    // The expected reds are 255 in the setting rows and 17 or 49 in the normal ones, so 200 splits
    // the two schemes.
    QCOMPARE(after.red() > 200, setting);
}

void TestExpander::settingRepaintsOnlyOnChange()
{
    Expander e(QStringLiteral("camera.png"), QStringLiteral("Cameras"));
    e.resize(300, 80);
    QVERIFY(showAndWait(e));
    // Lets paints still due from showing the window pass before the counter is attached, so that
    // counting starts from a quiet header.
    QCoreApplication::processEvents();
    PaintCounter counter;
    header(e)->installEventFilter(&counter);
    e.enableSetting(true);
    QTRY_COMPARE(counter.count, 1);
    e.enableSetting(true);
    // A paint that should not come cannot be polled for, so the test gives a stray one 50 ms to
    // arrive.
    QTest::qWait(50);
    QCOMPARE(counter.count, 1);
    e.enableSetting(false);
    QTRY_COMPARE(counter.count, 2);
    QVERIFY(!e.isSetting());
}

void TestExpander::dragThumb()
{
    Expander e(QStringLiteral("camera.png"), QStringLiteral("Cameras"));
    QWidget* thumb = nullptr;
    // The thumb is recognised by its fixed height of 12 among the direct children; if several
    // matched, the last would be taken.
    for (QWidget* w : e.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->maximumHeight() == 12 && w->minimumHeight() == 12)
            thumb = w;
    QVERIFY(thumb);
    QVERIFY(thumb->isHidden());
    QEvent enter(QEvent::Enter);
    // sendEvent reaches hidden widgets too, so the cursor change can be tested without showing the
    // thumb.
    QApplication::sendEvent(thumb, &enter);
    QCOMPARE(thumb->cursor().shape(), Qt::SizeVerCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(thumb, &leave);
    QCOMPARE(thumb->cursor().shape(), Qt::ArrowCursor);
}

void TestExpander::screenshot()
{
    QWidget host;
    // The QWidget rule matches labels as well, so without the transparent background each label
    // would paint a dark box over its header.
    host.setStyleSheet(QStringLiteral("QWidget { background: #23272c; } QLabel { color: white; background: transparent; }"));
    auto* layout = new QVBoxLayout(&host);
    auto* open = new Expander(QStringLiteral("camera.png"), QStringLiteral("Cameras"), &host);
    open->addContentWidget(new QLabel(QStringLiteral("Gate\nHall\nYard")));
    open->expand(true);
    auto* closed = new Expander(QStringLiteral("view.png"), QStringLiteral("Views"), &host);
    closed->addContentWidget(new QLabel(QStringLiteral("hidden")));
    auto* setting = new Expander(QStringLiteral("alarm.png"), QStringLiteral("Alarms"), &host);
    setting->enableSetting(true);
    layout->addWidget(open);
    layout->addWidget(closed);
    layout->addWidget(setting);
    // The stretch takes up the spare height, which keeps the three expanders packed at the top.
    layout->addStretch(1);
    host.resize(260, 220);
    QVERIFY(showAndWait(host));
    QCOMPARE(saveScreenshot(host, QStringLiteral("expander")), QString());
}

QTEST_MAIN(TestExpander)
#include "tst_expander.moc"
