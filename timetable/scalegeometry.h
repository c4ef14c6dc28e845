// The rules of one day ruler without a window: where a time lies on the
// ruler and back, the area a drag may start in, where a marker goes, how a
// dragged marker stops and snaps, and how overlapping markers join.
#ifndef SCALEGEOMETRY_H
#define SCALEGEOMETRY_H

#include "timetable_global.h"

#include <QRect>
#include <QString>
#include <QVector>

class TIMETABLE_EXPORT ScaleGeometry
{
public:
    enum {
        Margin = 20,          // 00:00 lies at x = 20, 24:00 at width - 20
        AreaTop = 25,         // markers and the drawing area start here
        MinimumMinutes = 5    // a shorter drag leaves no marker
    };

    // A marker as the join sees it: its rectangle and its times.
    struct Span
    {
        QRect rect;
        QString start;
        QString end;
    };

    ScaleGeometry(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Length of the time axis.
    int axisLength() const { return m_width - 2 * Margin; }

    int timeToPixel(const QString& time) const;
    int minutesToPixel(int minutes) const;
    // Clamped to the axis and rounded to a 5-minute step; the right end reads "24:00".
    QString pixelToTime(int x) const;

    // Where a press may start a drag.
    bool inDrawingArea(int x, int y) const;
    // The marker of the period from start to end.
    QRect markerRect(const QString& start, const QString& end) const;
    // The band as a drag begins at the press time.
    QRect bandAt(const QString& pressTime) const;
    // The band's right edge while the pointer is at x.
    int bandRight(int x) const;

    // A drag's length in minutes, whichever way it went ("24:00" is 1440).
    static int dragMinutes(const QString& pressTime, const QString& releaseTime);
    static bool makesMarker(const QString& pressTime, const QString& releaseTime);

    // The left edge a marker of the given width may take when it is dragged
    // to wantedLeft: never left of the axis, never past 20 pixels inside the
    // right end.
    int clampedLeft(int wantedLeft, int markerWidth) const;
    // The times of a marker moved to left: each end snapped on its own,
    // the start always before the end.
    void movedTimes(int left, int markerWidth, QString* start, QString* end) const;

    // Hour lines, labels and quarter ticks of the painted scale.
    int hourLineX(int hour) const;
    int hourLabelX(int hour) const;
    int quarterTickX(int hour, int quarter) const;
    int tickTop() const;
    int tickBottom() const;

    // Joins spans[sender] with every other span its rectangle intersects,
    // walking the list once in order: the sender takes the union and the
    // times of whichever side reaches further. Returns the indexes of the
    // absorbed spans, in list order; spans keeps them (the caller removes).
    static QVector<int> join(QVector<Span>* spans, int sender);

private:
    int m_width;
    int m_height;
};

#endif
