#ifndef AUTOHIDETOOLBAR_H
#define AUTOHIDETOOLBAR_H

#include "trellis_qt5_global.h"

#include <QFrame>

class AutoHideSupportWidget;
class QPropertyAnimation;
class QTimer;

// A bar along the bottom edge of its host that slides up while the pointer
// is over the host and slides away after five idle seconds or when the
// pointer leaves.
class TRELLIS_QT5_EXPORT AutoHideToolBar : public QFrame
{
    Q_OBJECT

signals:
    void toolBarIsHided(bool hide);

public:
    explicit AutoHideToolBar(AutoHideSupportWidget* host);

    // Sets the bar's height and shows the bar.
    void setToolBarMaxHeight(int h);
    // While stopped, the bar stays where it is whatever the pointer does.
    void stopAuto(bool stop);

    bool isToolBarHidden() const { return m_hidden; }
    int toolBarMaxHeight() const { return m_barHeight; }

protected slots:
    void onParentSizeChanged(QSize parentSize);
    void onParentMouseEntered();
    void onParentMouseLeaved();
    void onParentMouseMoved();
    void onNoActionTimer();
    void onAnimationFinished();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setAutoHide(bool hide);

    int m_barHeight = 30;
    int m_hostWidth = -1;
    int m_hostHeight = -1;
    QPropertyAnimation* m_animation = nullptr;
    int m_idleTicks = 0;
    QTimer* m_idleTimer = nullptr;
    bool m_hidden = true;
    bool m_pointerOverBar = false;
    bool m_stopped = false;
    bool m_reshowPending = false;
};

#endif
