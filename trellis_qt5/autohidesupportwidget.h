#ifndef AUTOHIDESUPPORTWIDGET_H
#define AUTOHIDESUPPORTWIDGET_H

#include "trellis_qt5_global.h"

#include <QWidget>

// A widget that reports its size changes and the pointer's comings, goings
// and moves as signals, so that an AutoHideToolBar can follow them.
class TRELLIS_QT5_EXPORT AutoHideSupportWidget : public QWidget
{
    Q_OBJECT

signals:
    void sizeChanged(const QSize& newSize);
    void mouseEntered();
    void mouseLeaved();
    void mouseMoved();

public:
    explicit AutoHideSupportWidget(QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

#endif
