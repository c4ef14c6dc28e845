#ifndef RECORDRUNS_H
#define RECORDRUNS_H

#include "trellis_qt5_global.h"

#include <QRgb>
#include <QVector>

class QPainter;

// The record points of one paint, gathered and drawn as few rectangles as
// give the same pixels: a groove shows long runs of one colour, and one
// rectangle per run costs far less than a stroked point per column.
// A point is the 4 x 4 block that the record pen (4 px wide, square cap)
// paints centred on it: columns x - 2 .. x + 1, rows y - 2 .. y + 1. Points
// overlap their neighbours; as when painted one by one, the later one wins.
class TRELLIS_QT5_EXPORT RecordRuns
{
public:
    static constexpr int PointSize = 4;

    // Forgets every point; points may then lie in columns 0 .. width + 1.
    void begin(int width);
    // False when the point cannot join the gathered ones with the same
    // result (it lies outside the columns, its block overlaps rows of
    // another height, or its colour is not opaque): draw what was gathered
    // first, then the point itself.
    bool canTake(int x, int y, QRgb colour) const;
    // Only a point that canTake() accepts.
    void add(int x, int y, QRgb colour);
    bool isEmpty() const { return m_bands.isEmpty(); }
    // Fills the runs with the painter's current settings otherwise, then
    // forgets them.
    void fill(QPainter& painter);

private:
    struct Band {
        int y;
        QVector<QRgb> pixels;   // per column from -PointSize / 2; 0 where no point is
    };

    int m_width = 0;
    QVector<Band> m_bands;
};

#endif
