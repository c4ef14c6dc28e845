/*
 * Slides the bar in and out by animating its geometry in answer to the host's signals. Every slide
 * goes through setAutoHide, which also starts or stops the idle timer and records the new state.
 * While the bar is out, the timer counts ticks, and pointer entries and moves over the host set
 * the count back to zero.
 */
#include "autohidetoolbar.h"

#include "autohidesupportwidget.h"

#include <QPropertyAnimation>
#include <QTimer>

namespace {
const int kSlideMs = 300;
const int kTickMs = 1000;
const int kIdleTicksBeforeHiding = 4; // hidden on the fifth tick
} // namespace

AutoHideToolBar::AutoHideToolBar(AutoHideSupportWidget* host)
    : QFrame(host)
    , m_animation(new QPropertyAnimation(this, "geometry", this))
    , m_idleTimer(new QTimer(this))
{
    connect(m_animation, &QPropertyAnimation::finished, this, &AutoHideToolBar::onAnimationFinished);
    connect(m_idleTimer, &QTimer::timeout, this, &AutoHideToolBar::onNoActionTimer);
    if (host) {
        connect(host, &AutoHideSupportWidget::sizeChanged, this, &AutoHideToolBar::onParentSizeChanged);
        connect(host, &AutoHideSupportWidget::mouseEntered, this, &AutoHideToolBar::onParentMouseEntered);
        connect(host, &AutoHideSupportWidget::mouseLeaved, this, &AutoHideToolBar::onParentMouseLeaved);
        connect(host, &AutoHideSupportWidget::mouseMoved, this, &AutoHideToolBar::onParentMouseMoved);
    }
}

void AutoHideToolBar::setToolBarMaxHeight(int h)
{
    m_barHeight = h;
    setAutoHide(false);
}

void AutoHideToolBar::stopAuto(bool stop)
{
    m_stopped = stop;
}

void AutoHideToolBar::setAutoHide(bool hide)
{
    if (m_stopped)
        return;
    // In a 640 x 480 host a bar 30 high is shown at y 450 and hidden at y 480, just past the
    // bottom edge.
    const QRect shown(0, m_hostHeight - m_barHeight, m_hostWidth, m_barHeight);
    const QRect hidden(0, m_hostHeight, m_hostWidth, m_barHeight);
    m_animation->setDuration(kSlideMs);
    if (hide) {
        m_idleTimer->stop();
        m_animation->setStartValue(shown);
        m_animation->setEndValue(hidden);
    } else {
        m_idleTimer->start(kTickMs);
        m_animation->setStartValue(hidden);
        m_animation->setEndValue(shown);
    }
    m_animation->start();
    // Set as the slide begins, not when it ends, so that pointer moves during the slide do not
    // start it over.
    m_hidden = hide;
    emit toolBarIsHided(hide);
}

void AutoHideToolBar::onParentSizeChanged(QSize parentSize)
{
    m_hostWidth = parentSize.width();
    m_hostHeight = parentSize.height();
    setGeometry(QRect(0, 0, 0, 0));
    // A slide under way still aims at the old size; it is left to end, then one with the new size
    // follows.
    if (m_animation->state() == QAbstractAnimation::Running)
        m_reshowPending = true;
}

void AutoHideToolBar::onAnimationFinished()
{
    if (m_reshowPending) {
        setAutoHide(false);
        m_reshowPending = false;
    }
}

void AutoHideToolBar::onParentMouseEntered()
{
    m_idleTicks = 0;
    if (m_hidden)
        setAutoHide(false);
}

void AutoHideToolBar::onParentMouseMoved()
{
    m_idleTicks = 0;
    if (m_hidden)
        setAutoHide(false);
}

void AutoHideToolBar::onParentMouseLeaved()
{
    // The idle timer may have hidden the bar already; a second hide would replay the slide from
    // the shown position.
    if (!m_hidden)
        setAutoHide(true);
}

void AutoHideToolBar::onNoActionTimer()
{
    // A pointer resting on the bar holds the count where it is.
    if (m_pointerOverBar)
        return;
    if (++m_idleTicks > kIdleTicksBeforeHiding)
        setAutoHide(true);
}

void AutoHideToolBar::enterEvent(QEvent* event)
{
    m_pointerOverBar = true;
    QFrame::enterEvent(event);
}

void AutoHideToolBar::leaveEvent(QEvent* event)
{
    m_pointerOverBar = false;
    QFrame::leaveEvent(event);
}
