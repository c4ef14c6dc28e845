#ifndef PROBETIMELINE_H
#define PROBETIMELINE_H

#include "timeline.h"

#include <QPainter>
#include <QStringList>
#include <QVector>

// A time line whose drawing steps can be called from a test and that notes
// the ticks it is asked to draw and the order of the steps.
class ProbeTimeLine : public TimeLine
{
public:
    struct TickCall
    {
        int x;
        int y;
        QDateTime time;
    };

    using TimeLine::TimeLine;

    QVector<TickCall> tickCalls;

    bool playing() const { return isPlayTimerActive(); }
    QStringList steps;

    // Public so that a test can call each step on a painter of its own.
    void drawTickMarks(const QRect& rect, QPainter& painter) override
    {
        steps << QStringLiteral("ticks %1").arg(rect.top());
        TimeLine::drawTickMarks(rect, painter);
    }
    void drawOneTickMark(const int& x, const int& y, const QDateTime& dt, QPainter& painter) override
    {
        tickCalls.append({x, y, dt});
        TimeLine::drawOneTickMark(x, y, dt, painter);
    }
    void drawRecordData(const QRect& rect, QPainter& painter) override
    {
        steps << QStringLiteral("records %1").arg(rect.top());
        TimeLine::drawRecordData(rect, painter);
    }
    void drawMask(const QRect& rect, QPainter& painter) override
    {
        steps << QStringLiteral("mask %1").arg(rect.top());
        TimeLine::drawMask(rect, painter);
    }
    void drawMiddleDateTime(QPainter& painter) override
    {
        steps << QStringLiteral("middle");
        TimeLine::drawMiddleDateTime(painter);
    }
    void drawDraggingTime(QPainter& painter) override
    {
        steps << QStringLiteral("panels");
        TimeLine::drawDraggingTime(painter);
    }
};

#endif
