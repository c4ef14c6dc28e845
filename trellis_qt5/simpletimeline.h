#ifndef SIMPLETIMELINE_H
#define SIMPLETIMELINE_H

#include "membuffertimeline.h"

#include <QByteArray>

// A slim time line with one record groove for one channel.
class TRELLIS_QT5_EXPORT SimpleTimeLine : public MemBufferTimeLine
{
    Q_OBJECT
public:
    explicit SimpleTimeLine(QWidget* parent = nullptr);

    // The text is copied; null asks for no particular channel.
    void setChannelGUID(const char* guid);

protected:
    void drawMiddleDateTime(QPainter& painter) override;
    void drawMemRecrodDataPixmap(const QRect& rect) override;

private:
    void myDrawRecordData(const QRect& rect, QPainter& painter);

    QByteArray m_channelGuid;
    bool m_hasChannel = false;
};

#endif
