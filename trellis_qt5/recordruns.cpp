/*
 * Gathers points into one pixel row per height, then paints each stretch of equal colour as one
 * rectangle. The order is begin(), canTake() before each add(), then fill(), which drops the bands
 * but keeps the width.
 */
#include "recordruns.h"

#include <QPainter>

namespace {
const int Margin = RecordRuns::PointSize / 2;   // a point's block reaches this far left of it
} // namespace

void RecordRuns::begin(int width)
{
    m_width = qMax(0, width);
    m_bands.clear();
}

bool RecordRuns::canTake(int x, int y, QRgb colour) const
{
    // An opaque colour is never 0, the value fill() takes for an empty column.
    if (qAlpha(colour) != 255 || x < 0 || x > m_width + 1)
        return false;
    // fill() paints band by band, so overlapping bands would lose the order of their points.
    for (const Band& band : m_bands) {
        if (band.y != y && qAbs(band.y - y) < PointSize)
            return false;
    }
    return true;
}

void RecordRuns::add(int x, int y, QRgb colour)
{
    Band* band = nullptr;
    for (Band& b : m_bands) {
        if (b.y == y)
            band = &b;
    }
    if (!band) {
        // Columns -Margin .. width + 1 + PointSize - 1 - Margin.
        m_bands.append(Band{y, QVector<QRgb>(m_width + 2 + PointSize, 0)});
        band = &m_bands.last();
    }
    // Fills indices x .. x + 3: with width 100 the largest x, 101, reaches 104 of 0 .. 105.
    for (int column = x - Margin; column < x - Margin + PointSize; ++column)
        band->pixels[column + Margin] = colour;
}

void RecordRuns::fill(QPainter& painter)
{
    for (const Band& band : m_bands) {
        const int top = band.y - Margin;
        const int count = band.pixels.size();
        int i = 0;
        while (i < count) {
            const QRgb colour = band.pixels.at(i);
            int end = i + 1;
            while (end < count && band.pixels.at(end) == colour)
                ++end;
            if (colour != 0)
                painter.fillRect(i - Margin, top, end - i, PointSize, QColor::fromRgba(colour));
            i = end;
        }
    }
    m_bands.clear();
}
