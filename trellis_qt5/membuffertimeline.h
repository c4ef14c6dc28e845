#ifndef MEMBUFFERTIMELINE_H
#define MEMBUFFERTIMELINE_H

#include "timeline.h"

#include <QPixmap>

// A time line that keeps its record grooves in a pixmap and, while it plays,
// redraws them only on every 25th paint counted over all buffered time lines.
class TRELLIS_QT5_EXPORT MemBufferTimeLine : public TimeLine
{
    Q_OBJECT
public:
    static constexpr int PlayRebuildEvery = 25;

    explicit MemBufferTimeLine(QWidget* parent = nullptr);

protected:
    void drawRecordData(const QRect& rect, QPainter& painter) override;
    virtual void drawMemRecrodDataPixmap(const QRect& rect);

    // A painter on the record pixmap, set up like one on the widget.
    void beginPixmapPainter(QPainter& painter, const QRect& rect);

private:
    QPixmap m_recordPixmap;
    // Shared so that many playing time lines take turns at the expensive
    // redraw instead of all redrawing on the same paint.
    static int s_playPaintCount;
};

#endif
