// A base frame for top-level windows drawn without a system title bar: the
// window's own title-bar buttons and drag handling call these slots.
#ifndef MAINWINDOWBASE_H
#define MAINWINDOWBASE_H

#include "trellis_qt5_global.h"

#include <QFrame>

class TRELLIS_QT5_EXPORT MainWindowBase : public QFrame
{
    Q_OBJECT

public:
    explicit MainWindowBase(QWidget* parent = nullptr);

public slots:
    // Full screen, not merely maximised.
    virtual void showMax();
    virtual void showMin();
    virtual void showNormal();
    // point: the new top-left corner in the parent's (for a window, the screen's) coordinates.
    virtual void dragMove(const QPoint& point);
};

#endif
