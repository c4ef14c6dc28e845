// A slider whose two 20-pixel end zones step the value by one, like arrow
// buttons, and which does not page on a click beside the handle.
#ifndef MYSLIDER_H
#define MYSLIDER_H

#include "trellis_qt5_global.h"

#include <QSlider>

class TRELLIS_QT5_EXPORT MySlider : public QSlider
{
    Q_OBJECT

public:
    explicit MySlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void myValueChanged(int value);

protected slots:
    void onValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_report = true;
};

#endif
