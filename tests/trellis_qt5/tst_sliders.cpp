// The spring-back slider, the stepping slider and the indicator label.
#include "flexibleslider.h"
#include "indicatorlabel.h"
#include "myslider.h"
#include "sliderrules.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// Delivers a left-button mouse event straight to the widget and returns once it has been handled,
// so a test can check the result on its next line. The caller passes the buttons held after the
// event: LeftButton for a press or a move, NoButton for a release.
void send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // Qt gives a move no causing button; only the held buttons tell a drag from a hover.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Asks the style where it draws the handle. QSlider::initStyleOption is protected, so the option
// is filled by hand from the slider's public state. The style places the handle by sliderPosition,
// so the result holds only until the slider next moves.
QRect handleRect(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// Where the handle's centre would be at a value.
QPoint pointFor(QSlider* slider, int value)
{
    const QRect handle = handleRect(slider);
    QStyleOptionSlider option;
    option.initFrom(slider);
    // The handle's left edge travels over the width less one handle. With a 20 pixel handle in a
    // 220 pixel slider the span is 200; value 8 of 0..10 gives x 160, and half a handle more gives
    // 170. This holds for a horizontal slider that is not inverted.
    const int span = slider->width() - handle.width();
    const int x = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    return QPoint(x + handle.width() / 2, handle.center().y());
}

// Copies the recorded calls into a plain list, which QCOMPARE can match in one go against a
// literal list of argument lists.
QList<QVariantList> calls(const QSignalSpy& spy)
{
    QList<QVariantList> out;
    for (const auto& call : spy)
        out << call;
    return out;
}

} // namespace

// Functions ending in _data supply rows for the test of the same name. drags and zones check the
// SliderRules arithmetic without any widget; the others send events to real widgets.
class TestSliders : public QObject
{
    Q_OBJECT
private slots:
    void drags_data();
    void drags();
    void zones_data();
    void zones();

    void flexibleSliderRestsInTheMiddle();
    void flexibleSliderDragAndSpringBack();
    void flexibleSliderDraggedToTheEnd();
    void flexibleSliderClickAwayFromTheHandle();
    void mySliderEndZonesAndClicks();
    void mySliderDragIsReported();

    void indicatorLightsAndTurns();
};

void TestSliders::drags_data()
{
    // The middle is maximum / 2 in whole numbers. Direction is 0 below it, 1 above it and 2 on it,
    // and force is the distance from it: value 4 of 10 gives 0 and 1. For maximum 7 the middle is
    // 3, so value 3 is at rest.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("force");
    QTest::newRow("rest") << 5 << 10 << 2 << 0;
    QTest::newRow("0") << 0 << 10 << 0 << 5;
    QTest::newRow("4") << 4 << 10 << 0 << 1;
    QTest::newRow("6") << 6 << 10 << 1 << 1;
    QTest::newRow("10") << 10 << 10 << 1 << 5;
    QTest::newRow("odd maximum rests at 3") << 3 << 7 << 2 << 0;
    QTest::newRow("maximum 0") << 0 << 0 << 2 << 0;
}

void TestSliders::drags()
{
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(int, direction);
    QFETCH(int, force);
    const SliderRules::Drag drag = SliderRules::dragOf(value, maximum);
    QCOMPARE(drag.direction, direction);
    QCOMPARE(drag.force, force);
}

void TestSliders::zones_data()
{
    // The low zone is x below 20, the high zone x above width - 20. For width 200 that makes 19
    // and 181 the outermost hits, 20 and 180 the first misses. With width 0 the zones overlap: x 5
    // counts as low because that zone is tested first, while x 30 misses it and is above -20.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("next");
    // 0..10
    QTest::newRow("x 5 steps down") << 5 << 200 << 10 << 9;
    QTest::newRow("x 19 steps down") << 19 << 200 << 4 << 3;
    QTest::newRow("x 20 is no zone") << 20 << 200 << 4 << 4;
    QTest::newRow("at the minimum") << 5 << 200 << 0 << 0;
    QTest::newRow("x 181 steps up") << 181 << 200 << 4 << 5;
    QTest::newRow("x 180 is no zone") << 180 << 200 << 4 << 4;
    QTest::newRow("x 190 at the maximum") << 190 << 200 << 10 << 10;
    QTest::newRow("x 100") << 100 << 200 << 10 << 10;
    QTest::newRow("zero width: low zone first") << 5 << 0 << 4 << 3;
    QTest::newRow("zero width, x 30") << 30 << 0 << 4 << 5;
}

void TestSliders::zones()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(int, value);
    QFETCH(int, next);
    // zoneAt turns the position into a zone and stepped applies it within 0..10, so each row
    // covers both, including the stop at either limit.
    QCOMPARE(SliderRules::stepped(SliderRules::zoneAt(x, width), value, 0, 10), next);
}

void TestSliders::flexibleSliderRestsInTheMiddle()
{
    FlexibleSlider slider(Qt::Horizontal);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 10);
    QCOMPARE(slider.value(), 5);
    QCOMPARE(slider.singleStep(), 1);
    QCOMPARE(slider.property("sliderType").toString(), QStringLiteral("typeFlexibleSlider"));
}

void TestSliders::flexibleSliderDragAndSpringBack()
{
    FlexibleSlider slider(Qt::Horizontal);
    slider.resize(220, 24);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy spy(&slider, &FlexibleSlider::handleDragging);

    // Pressing on the handle starts the drag but reports nothing, since the value has not changed
    // yet.
    send(&slider, QEvent::MouseButtonPress, handleRect(&slider).center(), Qt::LeftButton);
    QVERIFY(slider.isSliderDown());
    QCOMPARE(spy.size(), 0);
    // One move for each value, so that each step yields a report of its own: 6, 7 and 8 lie 1, 2
    // and 3 above the middle.
    for (int v = 6; v <= 8; ++v)
        send(&slider, QEvent::MouseMove, pointFor(&slider, v), Qt::LeftButton);
    QCOMPARE(slider.value(), 8);
    QCOMPARE(calls(spy), QList<QVariantList>({{1, 1}, {1, 2}, {1, 3}}));

    spy.clear();
    // Letting go at 8 gives a single report of rest, direction 2 with force 0, and the value
    // returns to 5.
    send(&slider, QEvent::MouseButtonRelease, pointFor(&slider, 8), Qt::NoButton);
    QCOMPARE(calls(spy), QList<QVariantList>({{2, 0}}));
    QCOMPARE(slider.value(), 5);
}

void TestSliders::flexibleSliderDraggedToTheEnd()
{
    FlexibleSlider slider(Qt::Horizontal);
    slider.resize(220, 24);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy spy(&slider, &FlexibleSlider::handleDragging);
    send(&slider, QEvent::MouseButtonPress, handleRect(&slider).center(), Qt::LeftButton);
    // A point left of the widget must clamp to the minimum. The value jumps from 5 to 0, so only
    // the last report is checked: direction 0, force 5.
    send(&slider, QEvent::MouseMove, QPoint(-30, handleRect(&slider).center().y()), Qt::LeftButton);
    QCOMPARE(slider.value(), 0);
    QCOMPARE(spy.last(), QVariantList({0, 5}));
    send(&slider, QEvent::MouseButtonRelease, QPoint(-30, 10), Qt::NoButton);
    QCOMPARE(slider.value(), 5);
}

void TestSliders::flexibleSliderClickAwayFromTheHandle()
{
    FlexibleSlider slider(Qt::Horizontal);
    slider.resize(220, 24);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy spy(&slider, &FlexibleSlider::handleDragging);
    // Value 9 lies in the groove, clear of the handle resting at 5. A plain QSlider would normally
    // move towards such a press; here neither value nor signal may follow.
    const QPoint far = pointFor(&slider, 9);
    send(&slider, QEvent::MouseButtonPress, far, Qt::LeftButton);
    send(&slider, QEvent::MouseButtonRelease, far, Qt::NoButton);
    QCOMPARE(spy.size(), 0);
    QCOMPARE(slider.value(), 5);
}

void TestSliders::mySliderEndZonesAndClicks()
{
    MySlider slider(Qt::Horizontal);
    QCOMPARE(slider.property("sliderType").toString(), QStringLiteral("typeMySlider"));
    slider.setRange(0, 10);
    slider.setValue(10);
    slider.resize(200, 24);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy spy(&slider, &MySlider::myValueChanged);

    // At width 200, x 190 is in the high zone, but the value is already at the maximum, so the
    // step changes nothing and must stay silent.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(190, 12));
    QCOMPARE(slider.value(), 10);
    QCOMPARE(spy.size(), 0);

    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(5, 12));
    QCOMPARE(slider.value(), 9);
    QCOMPARE(calls(spy), QList<QVariantList>({{9}}));

    spy.clear();
    slider.setValue(10);
    // Drops whatever setValue reported, so the click in the middle is counted from zero.
    spy.clear();
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(100, 12));
    QCOMPARE(slider.value(), 10);
    QCOMPARE(spy.size(), 0);
}

void TestSliders::mySliderDragIsReported()
{
    MySlider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.setValue(5);
    slider.resize(200, 24);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy spy(&slider, &MySlider::myValueChanged);
    const QPoint handle = handleRect(&slider).center();
    // The press must land outside both 20 pixel end zones, or it would step the value instead of
    // taking hold of the handle.
    QVERIFY(handle.x() > 20 && handle.x() < 180);
    send(&slider, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    QCOMPARE(spy.size(), 0);
    send(&slider, QEvent::MouseMove, pointFor(&slider, 7), Qt::LeftButton);
    send(&slider, QEvent::MouseButtonRelease, pointFor(&slider, 7), Qt::NoButton);
    QCOMPARE(slider.value(), 7);
    // How many reports a drag makes is left open; the last one must carry the final value.
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last(), QVariantList({7}));
}

void TestSliders::indicatorLightsAndTurns()
{
    IndicatorLabel label;
    QCOMPARE(label.size(), QSize(15, 13));
    QCOMPARE(int(label.direction()), 1);
    QCOMPARE(label.color(), QColor(Qt::white));
    label.setStyleSheet(QStringLiteral("background: black"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Renders the label afresh on every call, so it shows the current direction. White on the
    // black background gives a grey of 255 against 0, well to either side of 128.
    auto lit = [&](QPoint p) { return qGray(label.grab().toImage().pixel(p)) > 128; };
    // Pointing down: the point 4 pixels below the centre (7, 6), the arms up.
    QVERIFY(lit(QPoint(7, 10)));
    QVERIFY(!lit(QPoint(7, 2)));

    // Sent directly, so the hover colour does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&label, &enter);
    QCOMPARE(label.color(), QColor(126, 152, 175));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    QCOMPARE(label.color(), QColor(Qt::white));

    // Direction 0 mirrors the arrow: the point now lies 4 pixels above the centre, at y 2, and y
    // 10 goes dark.
    label.updateDirection(IndicatorLabel::IndicatorDirection(0));
    QCOMPARE(int(label.direction()), 0);
    QVERIFY(lit(QPoint(7, 2)));
    QVERIFY(!lit(QPoint(7, 10)));
}

// The macro supplies main with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSliders)
#include "tst_sliders.moc"
