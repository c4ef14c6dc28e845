/*
 * A timer ticks every kTickMs, and each tick asks FlashPhase whether the current lit or dark time
 * is over; if so, the lamp flips and repaints.
 */
#include "alarmflashwidget.h"

#include "flashphase.h"

#include <QPainter>
#include <QTimer>

namespace {
// Shared by every lamp: any lamp's flip starts it again for all, so several
// lamps flashing at once blink faster. GUI thread only.
unsigned int s_elapsedMs = 0;
} // namespace

AlarmFlashWidget::AlarmFlashWidget(QWidget* parent)
    : QWidget(parent)
    , m_brush(QColor(255, 0, 0), Qt::SolidPattern)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &AlarmFlashWidget::onTimer);
}

void AlarmFlashWidget::startFlash(unsigned int litTime, unsigned int darkTime)
{
    if (litTime != 0 && darkTime != 0) {
        m_litTime = litTime;
        m_darkTime = darkTime;
    }
    // A repeated start takes the new times but leaves a running timer alone, since restarting it
    // would put off the next tick.
    if (!m_timer->isActive())
        m_timer->start(int(FlashPhase::kTickMs));
}

void AlarmFlashWidget::stopFlash()
{
    m_timer->stop();
    m_lit = false;
    update();
}

void AlarmFlashWidget::onTimer()
{
    if (!FlashPhase::tick(&s_elapsedMs, m_lit, m_litTime, m_darkTime))
        return;
    m_lit = !m_lit;
    update();
}

void AlarmFlashWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_lit)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_brush);
    // QRect counts both corner points as inside, so a 20 pixel wide lamp spans columns 0 to 19.
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}
