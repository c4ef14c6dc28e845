/*
 * Declares a paint engine that passes lines, points, rectangles, texts and pixmaps on to the lists
 * of the device that created it. The device owns the engine and hands it a pointer to itself, so
 * the back pointer needs no ownership. Pen, brush and transform are cached here between state
 * updates.
 */
#ifndef RECORDINGPAINTENGINE_H
#define RECORDINGPAINTENGINE_H

#include <QPaintEngine>
#include <QPen>
#include <QBrush>

class RecordingPaintDevice;

// Engine of RecordingPaintDevice: claims every feature so that the painter
// hands it lines, points and texts as they were asked for.
class RecordingPaintEngine : public QPaintEngine
{
public:
    explicit RecordingPaintEngine(RecordingPaintDevice* device);

    // Clears nothing, so the drawings of successive painters add up in the device.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override;

    void drawLines(const QLineF* lines, int lineCount) override;
    void drawLines(const QLine* lines, int lineCount) override;
    void drawPoints(const QPointF* points, int pointCount) override;
    void drawPoints(const QPoint* points, int pointCount) override;
    void drawRects(const QRectF* rects, int rectCount) override;
    void drawRects(const QRect* rects, int rectCount) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    // Paths and polygons leave no entry, so a test cannot see shapes that Qt draws through them,
    // such as ellipses.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

private:
    RecordingPaintDevice* m_device;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

#endif
