/*
 * Makes a slider that returns to its rest value after a press or a release and reports value
 * changes as a direction and a force.
 */
#include "flexibleslider.h"

#include "sliderrules.h"

#include <QVariant>

FlexibleSlider::FlexibleSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    setProperty("sliderType", QStringLiteral("typeFlexibleSlider"));
    setRange(0, 10);
    setValue(5);
    setSingleStep(1);
    // Connected after the range and value are set, so the setup reports nothing.
    connect(this, &QSlider::sliderReleased, this, &FlexibleSlider::onSliderReleased);
    connect(this, &QSlider::valueChanged, this, &FlexibleSlider::onValueChanged);
}

void FlexibleSlider::autoCenter()
{
    setValue(SliderRules::restValue(maximum()));
}

void FlexibleSlider::onSliderReleased()
{
    autoCenter();
}

void FlexibleSlider::onValueChanged(int value)
{
    if (!m_report)
        return;
    const SliderRules::Drag drag = SliderRules::dragOf(value, maximum());
    emit handleDragging(drag.direction, drag.force);
}

void FlexibleSlider::mousePressEvent(QMouseEvent* event)
{
    // A press grabs the handle but never moves the value by itself.
    m_report = false;
    // The base class may move the value on a press; reports stay off until autoCenter has undone
    // that.
    QSlider::mousePressEvent(event);
    autoCenter();
    m_report = true;
}
