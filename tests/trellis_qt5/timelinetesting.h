#ifndef TIMELINETESTING_H
#define TIMELINETESTING_H

#include "timeline.h"

#include <QtTest>

// Small shared steps of the time line widget tests.
namespace TimeLineTesting {

inline QDateTime at(int h, int m, int s, int ms = 0, const QDate& d = QDate(2023, 5, 10))
{
    return QDateTime(d, QTime(h, m, s, ms));
}

// Shows the time line at the given size, so that it has received its resize.
inline bool show(QWidget& w, int width, int height)
{
    w.resize(width, height);
    w.show();
    return QTest::qWaitForWindowExposed(&w) && w.width() == width;
}

// Distinct opaque colours so that pixels tell the parts apart.
const QColor Background(10, 20, 30);
const QColor Ticks(250, 250, 250);
const QColor Groove(90, 90, 90);
const QColor CentreLine(255, 255, 0);
const QColor Mask(200, 0, 200);
const QColor PanelBackground(0, 0, 160);
const QColor PanelText(255, 255, 255);

inline void paintDistinctly(TimeLine& t)
{
    t.setBkColor(Background);
    t.setTickMaskColor(Ticks);
    t.setDataGrooveBkColor(Groove);
    QLinearGradient g(0, 0, 0, 60);
    g.setColorAt(0, CentreLine);
    g.setColorAt(1, CentreLine);
    t.setMiddleLineGradient(g);
    t.setSemitransparentLayerColor(Mask);
    t.setHandleTimePanelBkColor(PanelBackground);
    t.setHandleTimePanelForegroundColor(PanelText);
}

inline QColor pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace TimeLineTesting

#endif
