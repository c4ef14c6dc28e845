/*
 * Turns the painter's callbacks into entries in the device's lists. The painter reports changed
 * state through updateState() before it draws, and each draw call then stores its geometry with a
 * copy of the pen or brush current at that moment. Coordinates go through the transform first, so
 * tests compare device positions, whatever translation the painted code used.
 */
#include "recordingpaintengine.h"

#include "recordingpaintdevice.h"

#include <QTextItem>

RecordingPaintEngine::RecordingPaintEngine(RecordingPaintDevice* device)
    : QPaintEngine(QPaintEngine::AllFeatures)
    , m_device(device)
{
}

void RecordingPaintEngine::updateState(const QPaintEngineState& state)
{
    // Only the parts flagged as dirty are taken over; the others keep the value from an earlier
    // call.
    if (state.state() & QPaintEngine::DirtyPen)
        m_pen = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush)
        m_brush = state.brush();
    if (state.state() & QPaintEngine::DirtyTransform)
        m_transform = state.transform();
}

void RecordingPaintEngine::drawLines(const QLineF* lines, int lineCount)
{
    for (int i = 0; i < lineCount; ++i)
        m_device->lines.append({m_transform.map(lines[i]), m_pen});
}

void RecordingPaintEngine::drawLines(const QLine* lines, int lineCount)
{
    for (int i = 0; i < lineCount; ++i)
        m_device->lines.append({m_transform.map(QLineF(lines[i])), m_pen});
}

void RecordingPaintEngine::drawPoints(const QPointF* points, int pointCount)
{
    for (int i = 0; i < pointCount; ++i)
        m_device->points.append({m_transform.map(points[i]), m_pen});
}

void RecordingPaintEngine::drawPoints(const QPoint* points, int pointCount)
{
    for (int i = 0; i < pointCount; ++i)
        m_device->points.append({m_transform.map(QPointF(points[i])), m_pen});
}

void RecordingPaintEngine::drawRects(const QRectF* rects, int rectCount)
{
    // The pen is not kept, so a rectangle that is only outlined also lands in fills, with whatever
    // brush was set.
    for (int i = 0; i < rectCount; ++i)
        m_device->fills.append({m_transform.mapRect(rects[i]), m_brush});
}

void RecordingPaintEngine::drawRects(const QRect* rects, int rectCount)
{
    // QRectF keeps the integer width and height, so a 10 by 5 QRect is recorded as 10 by 5.
    for (int i = 0; i < rectCount; ++i)
        m_device->fills.append({m_transform.mapRect(QRectF(rects[i])), m_brush});
}

void RecordingPaintEngine::drawTextItem(const QPointF& p, const QTextItem& textItem)
{
    m_device->texts.append({m_transform.map(p), textItem.text(), m_pen});
}

// The source rectangle is ignored: size is that of the whole pixmap, even when only a part of it
// is drawn.
void RecordingPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF&)
{
    m_device->pixmaps.append({m_transform.mapRect(r), pm.size()});
}
