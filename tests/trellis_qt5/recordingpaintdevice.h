#ifndef RECORDINGPAINTDEVICE_H
#define RECORDINGPAINTDEVICE_H

#include <QBrush>
#include <QLineF>
#include <QPaintDevice>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <memory>

class RecordingPaintEngine;

// A paint device that keeps what was drawn on it as plain values, so that a
// test can ask "which lines, points, texts and fills, in which colour".
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct Line { QLineF line; QPen pen; };
    struct Point { QPointF point; QPen pen; };
    struct Text { QPointF baseline; QString text; QPen pen; };
    struct Fill { QRectF rect; QBrush brush; };
    struct Pixmap { QRectF target; QSize size; };

    RecordingPaintDevice(int width, int height);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    QVector<Line> lines;
    QVector<Point> points;
    QVector<Text> texts;
    QVector<Fill> fills;
    QVector<Pixmap> pixmaps;

    void clear();
    // Texts whose string equals text.
    QVector<Text> textsEqual(const QString& text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_width;
    int m_height;
    std::unique_ptr<RecordingPaintEngine> m_engine;
};

#endif
