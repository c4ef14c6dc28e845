// Paints a 1920-pixel time line with 10 000 record spans at every zoom level,
// on an Xvfb of its own (QT_QPA_PLATFORM=offscreen for the second figure),
// and prints per level the median paint time with its spread, after a
// warm-up; the levels are taken in turn, round after round, each level from
// another one. Two figures per level: the zoom change to the level with its
// immediate paint, and a paint at the level after it. Every sample is checked
// to have painted. Aim: every median under 0.6 ms.
//   bench_timeline [samples]   (default 51)

#include "benchblockprobe.h"
#include "benchpaintcounter.h"
#include "benchscreen.h"
#include "benchstats.h"
#include "timeline.h"
#include "timelinedatamgrbase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers from sorted, non-overlapping spans by binary search, as a host's
// in-memory record index would.
class SpanIndex : public TimeLineDataMgrBase
{
public:
    struct Span
    {
        unsigned int from;
        unsigned int to;
        int type;
        int mode;
    };

    void add(bool flag, const Span& s) { (flag ? m_first : m_second).append(s); }
    void sort()
    {
        auto byStart = [](const Span& a, const Span& b) { return a.from < b.from; };
        std::sort(m_first.begin(), m_first.end(), byStart);
        std::sort(m_second.begin(), m_second.end(), byStart);
    }

    bool recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode, unsigned int time,
                              bool flag) override
    {
        const Span* s = find(flag ? m_first : m_second, time);
        if (!s)
            return false;
        type = static_cast<__enumZkRecordType>(s->type);
        mode = static_cast<__enumZkRecordMode>(s->mode);
        return true;
    }

    bool hasRecordInTimeRange(const QDateTime& from, const QDateTime& to) override
    {
        const auto a = static_cast<unsigned int>(from.toSecsSinceEpoch());
        const auto b = static_cast<unsigned int>(to.toSecsSinceEpoch());
        for (const QVector<Span>* list : {&m_first, &m_second}) {
            auto it = std::lower_bound(list->begin(), list->end(), a,
                                       [](const Span& s, unsigned int t) { return s.to < t; });
            if (it != list->end() && it->from <= b)
                return true;
        }
        return false;
    }

private:
    static const Span* find(const QVector<Span>& list, unsigned int t)
    {
        auto it = std::upper_bound(list.begin(), list.end(), t,
                                   [](unsigned int v, const Span& s) { return v < s.from; });
        if (it == list.begin())
            return nullptr;
        --it;
        return t <= it->to ? &*it : nullptr;
    }

    QVector<Span> m_first;
    QVector<Span> m_second;
};

} // namespace

int main(int argc, char** argv)
{
    BenchScreen screen;
    if (!screen.ok())
        return 1;
    QApplication app(argc, argv);

    const QDateTime middle(QDate(2023, 5, 10), QTime(12, 0));
    const auto t0 = static_cast<unsigned int>(middle.toSecsSinceEpoch());
    // 10 000 spans over 40 days around the middle, so every level shows some.
    SpanIndex index;
    QRandomGenerator random(20230510);
    const unsigned int start = t0 - 20 * 86400;
    const unsigned int step = 40 * 86400 / 10000;
    const int types[] = {1, 2, 5};
    for (unsigned int i = 0; i < 10000; ++i) {
        const unsigned int from = start + i * step;
        const unsigned int length = 30 + random.bounded(step - 40);
        index.add(random.bounded(2) == 0, {from, from + length, types[random.bounded(3)],
                                           1 + int(random.bounded(4) == 0)});
    }
    index.sort();

    TimeLine line;
    line.setBkColor(QColor(38, 41, 46));
    line.setTickMaskColor(QColor(170, 176, 184));
    line.setDataGrooveBkColor(QColor(62, 66, 72));
    line.setTimeLineDataMgr(&index);
    line.resize(1920, 60);
    line.show();
    BenchPaintCounter painted;
    line.installEventFilter(&painted);
    // Shown, and its first paint done, before anything is timed.
    QElapsedTimer wait;
    wait.start();
    while (painted.paints == 0 && wait.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    line.setMiddleDateTime(middle);

    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 51;
    QVector<double> zoom[16], paint[16], zoomCpu[16], paintCpu[16];
    for (int level = 0; level < 16; ++level) {
        line.updateTimeRange(level);
        for (int i = 0; i < 3; ++i)
            line.repaint();
    }
    // Levels in turn, every round starting elsewhere; a level never follows
    // itself, so every zoom is a change.
    const int order[16] = {0, 7, 14, 5, 12, 3, 10, 1, 8, 15, 6, 13, 4, 11, 2, 9};
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 16; ++k) {
            const int level = order[(k + round * 3) % 16];
            int before = painted.paints;
            QElapsedTimer clock;
            clock.start();
            qint64 cpu = BenchBlockProbe::threadCpuNs();
            line.updateTimeRange(level);   // paints at once
            zoom[level].append(clock.nsecsElapsed() / 1e6);
            zoomCpu[level].append((BenchBlockProbe::threadCpuNs() - cpu) / 1e6);
            const bool zoomPainted = painted.paints == before + 1;
            before = painted.paints;
            clock.restart();
            cpu = BenchBlockProbe::threadCpuNs();
            line.repaint();
            paint[level].append(clock.nsecsElapsed() / 1e6);
            paintCpu[level].append((BenchBlockProbe::threadCpuNs() - cpu) / 1e6);
            if (!zoomPainted || painted.paints != before + 1) {
                std::fprintf(stderr, "level %d, round %d: no paint\n", level, round);
                return 2;
            }
        }
    }
    QTextStream out(stdout);
    out << "paint of a 1920-pixel time line on " << screen.name() << ", " << rounds
        << " samples per level after a warm-up, levels in turn:\n";
    double worstZoom = 0, worstPaint = 0, worstZoomCpu = 0, worstPaintCpu = 0;
    for (int level = 0; level < 16; ++level) {
        const BenchFigure z = BenchFigure::of(zoom[level]);
        const BenchFigure p = BenchFigure::of(paint[level]);
        worstZoom = std::max(worstZoom, z.median);
        worstPaint = std::max(worstPaint, p.median);
        worstZoomCpu = std::max(worstZoomCpu, BenchFigure::of(zoomCpu[level]).median);
        worstPaintCpu = std::max(worstPaintCpu, BenchFigure::of(paintCpu[level]).median);
        out << QString::asprintf("%5d  zoom change, first paint ", level) << z.text("ms", 3) << "\n"
            << QString::asprintf("       paint again              ") << p.text("ms", 3) << "\n";
    }
    out << QString::asprintf("worst median over all levels (aim under 0.6 ms): first paint after a zoom change"
                             " %.3f ms, paint again %.3f ms\n"
                             "the same in the GUI thread's own CPU time: %.3f ms and %.3f ms\n",
                             worstZoom, worstPaint, worstZoomCpu, worstPaintCpu);
    return 0;
}
