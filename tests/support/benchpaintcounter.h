// Counts the paint events of the widgets it is installed on, so that a
// benchmark can tell that what it timed was painted.
#ifndef BENCHPAINTCOUNTER_H
#define BENCHPAINTCOUNTER_H

#include <QEvent>
#include <QObject>

class BenchPaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

#endif
