// A round direction pad: a ring of arc buttons with outward chevrons around
// a centre button, drawn by hand. Hovering lights an arc; press and release
// report the button in an eight-direction numbering.
#ifndef RINGCONTROLBUTTON_H
#define RINGCONTROLBUTTON_H

#include "trellis_qt5_global.h"

#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QVector>
#include <QWidget>

class TRELLIS_QT5_EXPORT RingControlButton : public QWidget
{
    Q_OBJECT

public:
    explicit RingControlButton(QWidget* parent = nullptr);

    void createButtons(int count, double gap, double centreGap, double margin, double outerRadius,
                       double innerRadius);
    void createMask();
    void setBkColor(const QRadialGradient& gradient);
    void setSelectedBkColor(const QRadialGradient& gradient);
    void setBorderPen(const QPen& pen);

    int hoveredButton() const { return m_hovered; }
    const QVector<QPainterPath>& buttonPaths() const { return m_paths; }
    double sweep() const { return m_sweep; }

signals:
    // operation: 0 pressed, 1 released.
    void buttonClicked(int btn, int operation);

protected:
    double calcSweep(int count);
    void calcMyArcInfo(const double& angle, QPointF& outerStart, QPointF& innerEnd);
    int indexAtPos(const QPointF& pos);
    void sendSignal(int operation);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    virtual void drawArrow(QPainter* painter);

private:
    QVector<QPainterPath> m_paths;
    double m_gap = 3;
    double m_centreGap = 10;
    double m_margin = 0;
    double m_outerRadius = 50;
    double m_innerRadius = 25;
    int m_hovered = -1;
    double m_startAngle = 0;
    double m_sweep = 0;
    QRadialGradient m_background;
    QRadialGradient m_hoveredBackground;
    QPen m_borderPen;
};

#endif
