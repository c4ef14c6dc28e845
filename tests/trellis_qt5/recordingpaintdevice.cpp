/*
 * Gives painters an engine that appends what they draw to this device's public lists, and reports
 * a fixed 96 dpi, 32-bit surface of the given size. The lists grow across painters until clear()
 * empties them.
 */
#include "recordingpaintdevice.h"

#include "recordingpaintengine.h"

RecordingPaintDevice::RecordingPaintDevice(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_engine(std::make_unique<RecordingPaintEngine>(this))
{
}

// Defined here, where the engine's type is complete; the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return m_engine.get();
}

void RecordingPaintDevice::clear()
{
    lines.clear();
    points.clear();
    texts.clear();
    fills.clear();
    pixmaps.clear();
}

QVector<RecordingPaintDevice::Text> RecordingPaintDevice::textsEqual(const QString& text) const
{
    QVector<Text> found;
    for (const Text& t : texts) {
        if (t.text == text)
            found.append(t);
    }
    return found;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_width;
    case PdmHeight:
        return m_height;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmWidthMM:
        // Millimetres at 96 dpi in whole numbers, 25.4 / 96 scaled by ten: 960 pixels give 254 mm.
        return m_width * 254 / 960;
    case PdmHeightMM:
        return m_height * 254 / 960;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The same ratio of 1, in the fixed-point scale Qt expects for this metric.
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
