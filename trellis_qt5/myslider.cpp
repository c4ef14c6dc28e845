/*
 * Turns a press in an end zone into one step of the value and hands other presses to QSlider
 * without letting them move the value.
 */
#include "myslider.h"

#include "sliderrules.h"

#include <QDebug>
#include <QMouseEvent>
#include <QVariant>

MySlider::MySlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    setProperty("sliderType", QStringLiteral("typeMySlider"));
    connect(this, &QSlider::valueChanged, this, &MySlider::onValueChanged);
}

void MySlider::onValueChanged(int value)
{
    if (m_report)
        emit myValueChanged(value);
}

void MySlider::mousePressEvent(QMouseEvent* event)
{
    const SliderRules::Zone zone = SliderRules::zoneAt(event->pos().x(), width());
    if (zone != SliderRules::NoZone) {
        const int next = SliderRules::stepped(zone, value(), minimum(), maximum());
        if (next != value()) {
            setValue(next);
            qDebug("MySlider,setValue() ,value:%d", next);
        }
        event->accept();
        return;
    }
    // Beside the handle nothing pages; on the handle a drag starts.
    const int before = value();
    // QSlider may page on this press. The value is put back at once, and the flag keeps
    // myValueChanged silent for both changes.
    m_report = false;
    QSlider::mousePressEvent(event);
    setValue(before);
    m_report = true;
}
