#ifndef INDICATORLABEL_H
#define INDICATORLABEL_H

#include "trellis_qt5_global.h"

#include <QColor>
#include <QLabel>

// A 15 x 13 chevron pointing up, down, left or right that lights up under
// the pointer.
class TRELLIS_QT5_EXPORT IndicatorLabel : public QLabel
{
    Q_OBJECT

public:
    // The numeric values are part of the interface.
    enum IndicatorDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

    explicit IndicatorLabel(IndicatorDirection direction = Down, QWidget* parent = nullptr);

    void updateDirection(IndicatorDirection direction);
    IndicatorDirection direction() const { return m_direction; }
    QColor color() const { return m_color; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    IndicatorDirection m_direction;
    QColor m_color;
};

#endif
