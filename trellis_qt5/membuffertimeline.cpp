#include "membuffertimeline.h"

#include <QPainter>

int MemBufferTimeLine::s_playPaintCount = 0;

MemBufferTimeLine::MemBufferTimeLine(QWidget* parent)
    : TimeLine(parent)
{
}

void MemBufferTimeLine::drawRecordData(const QRect& rect, QPainter& painter)
{
    // A strip no taller than its tick band has no room for grooves: no
    // pixmap to paint on, and no turn of the shared count taken.
    if (rect.isEmpty()) {
        m_recordPixmap = QPixmap();
        return;
    }
    if (!isPlayTimerActive()) {
        drawMemRecrodDataPixmap(rect);
    } else {
        if (s_playPaintCount % PlayRebuildEvery == 0) {
            drawMemRecrodDataPixmap(rect);
            s_playPaintCount = 0;
        }
        ++s_playPaintCount;
    }
    painter.drawPixmap(0, rect.top(), m_recordPixmap);
}

void MemBufferTimeLine::beginPixmapPainter(QPainter& painter, const QRect& rect)
{
    m_recordPixmap = QPixmap(rect.width(), rect.height());
    m_recordPixmap.fill(bkColor().isValid() ? bkColor() : QColor(Qt::transparent));
    painter.begin(&m_recordPixmap);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.setBackground(palette().brush(backgroundRole()));
}

void MemBufferTimeLine::drawMemRecrodDataPixmap(const QRect& rect)
{
    QPainter painter;
    beginPixmapPainter(painter, rect);
    TimeLine::drawRecordData(QRect(0, 0, rect.width(), rect.height()), painter);
    painter.end();
}
