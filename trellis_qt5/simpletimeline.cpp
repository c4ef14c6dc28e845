/*
 * Draws a single groove of record points near the top of the time line for the channel that
 * setChannelGUID() keeps. The pixmap method gets its painter set up by beginPixmapPainter() and
 * passes it on to myDrawRecordData(), which holds the data manager's lock while it asks for the
 * record type column by column.
 */
#include "simpletimeline.h"

#include "recordpointstyle.h"
#include "timelinedatamgrbase.h"

#include <QPainter>

SimpleTimeLine::SimpleTimeLine(QWidget* parent)
    : MemBufferTimeLine(parent)
{
    setMinimumHeight(25);
    setPlaySpeed(SpeedNormal);
}

void SimpleTimeLine::setChannelGUID(const char* guid)
{
    m_hasChannel = guid != nullptr;
    m_channelGuid = m_hasChannel ? QByteArray(guid) : QByteArray();
    update();
}

void SimpleTimeLine::drawMiddleDateTime(QPainter& painter)
{
    painter.save();
    painter.setPen(QPen(QBrush(middleLineGradient()), 4, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    const int m = width() / 2;
    painter.drawLine(m, 5, m, 25);
    painter.restore();
    setLabelTexts();
}

void SimpleTimeLine::drawMemRecrodDataPixmap(const QRect& rect)
{
    QPainter painter;
    beginPixmapPainter(painter, rect);
    myDrawRecordData(QRect(0, 0, rect.width(), rect.height()), painter);
    painter.end();
}

void SimpleTimeLine::myDrawRecordData(const QRect& rect, QPainter& painter)
{
    TimeLineDataMgrBase* mgr = timeLineDataMgr();
    const int y0 = rect.top() + 4;
    // Leaving here comes before lock(), so there is nothing to unlock.
    if (!mgr || !RecordPointStyle::grooveShows(rect, y0))
        return;
    const int w = width();
    mgr->lock();
    painter.save();
    QPen record = recordPen();
    painter.setPen(groovePen(dataGrooveBkColor()));
    painter.drawLine(0, y0, w, y0);
    if (mgr->hasRecordInTimeRange(timeLineLeftTime(), timeLineRightTime())) {
        // constData() gives a non-null pointer even for an empty array, so null has to be passed
        // separately.
        const char* channel = m_hasChannel ? m_channelGuid.constData() : nullptr;
        beginRecordRuns(w);
        const int m = w / 2;
        // Goes from the middle outwards: for w = 100 columns 51, 50, then 52, 49, up to 101, 0.
        // Neighbouring points overlap, so this order decides which colour stays.
        for (int g = 0; g <= m; ++g) {
            for (const int x : {m + g + 1, m - g}) {
                unsigned int t = 0;
                if (!scale().secondAtColumn(x, w, t))
                    continue;
                __enumZkRecordType type = ZK_RECORD_TYPE_NONE;
                __enumZkRecordMode mode = ZK_RECORD_MODE_NONE;
                mgr->recordTypeAtThisTime(type, mode, t, channel);
                drawRecordDataPoint(x, y0, type, mode, record, painter);
            }
        }
        endRecordRuns(painter);
    }
    painter.restore();
    mgr->unlock();
}
