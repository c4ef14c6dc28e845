// A spring-back slider, a joystick on one axis: it rests in the middle,
// reports to which side and how far its handle is dragged, and snaps back
// when released.
#ifndef FLEXIBLESLIDER_H
#define FLEXIBLESLIDER_H

#include "trellis_qt5_global.h"

#include <QSlider>

class TRELLIS_QT5_EXPORT FlexibleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit FlexibleSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    // direction: 0 towards the minimum, 1 towards the maximum, 2 at rest.
    void handleDragging(int direction, int force);

protected slots:
    void onSliderReleased();
    void onValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void autoCenter();

    bool m_report = true;
};

#endif
