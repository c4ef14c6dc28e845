// Paints a 1920-pixel time line with 10 000 record spans at every zoom level
// and prints the median paint time of each level with its spread, after a
// warm-up; the levels are taken in turn, round after round. Aim: every
// median under 0.8 ms.
//   bench_timeline [samples]   (default 51)

#include "benchstats.h"
#include "timeline.h"
#include "timelinedatamgrbase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <QVector>

#include <algorithm>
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    QApplication::processEvents();
    line.setMiddleDateTime(middle);

    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 51;
    QVector<double> ms[16];
    for (int level = 0; level < 16; ++level) {
        line.updateTimeRange(level);
        for (int i = 0; i < 3; ++i)
            line.repaint();
    }
    for (int round = 0; round < rounds; ++round) {
        for (int level = 0; level < 16; ++level) {
            line.updateTimeRange(level);
            line.repaint();   // the level's first paint after the change is not counted
            QElapsedTimer clock;
            clock.start();
            line.repaint();
            ms[level].append(clock.nsecsElapsed() / 1e6);
        }
    }
    QTextStream out(stdout);
    out << "paint of a 1920-pixel time line, per level:\n";
    double worstMedian = 0;
    for (int level = 0; level < 16; ++level) {
        const BenchFigure f = BenchFigure::of(ms[level]);
        worstMedian = std::max(worstMedian, f.median);
        out << QString::asprintf("%5d  ", level) << f.text("ms", 3) << "\n";
    }
    out << QString::asprintf("worst median over all levels (aim under 0.8 ms): %.3f ms\n", worstMedian);
    return 0;
}
