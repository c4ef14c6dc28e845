// Schedule text read and written back, over a table of texts as profiles
// hold them, along three roads measured side by side:
//   widgets  the week grid's and the rulers' road: QString in, the periods
//            into a kept week, QString out;
//   bytes    the same reader and writer over a byte buffer;
//   plain C  a bare loop that takes the numbers out and writes them back,
//            the floor the other two are measured against.
// Each sample times every text on every road by the thread's CPU time, the
// roads taken in turn (the first of them changing from sample to sample)
// after a warm-up; medians of
// the samples with their spread, and the widgets' road as a multiple of the
// plain loop, for the short, typical schedules apart from the two long texts
// (which would otherwise make the whole table's figure). Allocations per
// schedule are counted on the widgets' road.
// Not a test; run by hand:  bench_scheduletext [samples]   (default 31)
#include "benchstats.h"
#include "scheduletext.h"

#include <QTextStream>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

// Counts the allocations of the measured code; everything else passes.
static std::atomic<bool> s_counting { false };
static std::atomic<long> s_allocations { 0 };
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* malloc(size_t size)
{
    if (s_counting.load(std::memory_order_relaxed))
        s_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* realloc(void* p, size_t size)
{
    if (s_counting.load(std::memory_order_relaxed))
        s_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
extern "C" void* calloc(size_t n, size_t size)
{
    if (s_counting.load(std::memory_order_relaxed))
        s_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}

namespace {

struct Row {
    const char* name;
    QString text;
    QByteArray bytes;
    bool typical;   // a short schedule as most cameras have, not a long text
};

QString weekOf(const std::vector<std::pair<int, SchedulePeriod>>& periods)
{
    ScheduleWeek week;
    for (const auto& p : periods)
        week.days[p.first].append(p.second);
    return ScheduleText::weekText(week);
}

std::vector<Row> table()
{
    std::vector<std::pair<int, SchedulePeriod>> daily, office, spread, fiveMinutes;
    for (int day = 0; day < 7; ++day)
        daily.push_back({ day, { 0, 1440 } });
    for (int day = 0; day < 5; ++day) {
        office.push_back({ day, { 7 * 60 + 30, 12 * 60 } });
        office.push_back({ day, { 13 * 60, 18 * 60 + 15 } });
    }
    // 170 ten-minute periods spread over the week: 25 a day, 20 on Sunday.
    for (int day = 0; day < 7; ++day)
        for (int i = 0; i < (day < 6 ? 25 : 20); ++i)
            spread.push_back({ day, { i * 55, i * 55 + 10 } });
    // Every other 5-minute slot of Monday and Tuesday morning: as many
    // periods as the record's 2047 characters take.
    for (int slot = 0; slot < 2 * 288; slot += 2) {
        const int day = slot / 288, minute = slot % 288 * 5;
        fiveMinutes.push_back({ day, { minute, minute + 5 } });
    }
    std::vector<Row> rows {
        { "empty week", ScheduleText::emptyWeek(), {}, true },
        { "one period a day", weekOf(daily), {}, true },
        { "office hours, 10 periods", weekOf(office), {}, true },
        { "170 ten-minute periods", weekOf(spread), {}, false },
        { "5-minute pattern", QString(), {}, false },
    };
    // The 5-minute pattern cut to what fits the record.
    while (!fiveMinutes.empty() && !ScheduleText::fitsRecord(weekOf(fiveMinutes)))
        fiveMinutes.pop_back();
    rows.back().text = weekOf(fiveMinutes);
    for (Row& r : rows)
        r.bytes = r.text.toLatin1();
    return rows;
}

// ---- the plain C loop ----------------------------------------------------------

int plainRead(const char* s, int n, int* numbers, int room)
{
    int count = 0;
    for (int i = 0; i < n && count + 2 <= room;) {
        if (s[i] != '(') {
            ++i;
            continue;
        }
        ++i;
        for (int k = 0; k < 2; ++k) {
            int v = 0;
            while (i < n && s[i] >= '0' && s[i] <= '9')
                v = v * 10 + (s[i++] - '0');
            numbers[count++] = v;
            ++i;   // ',' or ')'
        }
    }
    return count;
}

char* plainNumber(char* out, int v)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    while (n)
        *out++ = digits[--n];
    return out;
}

int plainWrite(const int* numbers, int count, char* out)
{
    char* o = out;
    for (int i = 0; i + 1 < count; i += 2) {
        if (i)
            *o++ = ';';
        *o++ = '(';
        o = plainNumber(o, numbers[i]);
        *o++ = ',';
        o = plainNumber(o, numbers[i + 1]);
        *o++ = ')';
    }
    return int(o - out);
}

enum Road { Widgets, Bytes, PlainC, RoadCount };
const char* const kRoadNames[RoadCount] = { "widgets", "bytes", "plain C" };

struct Work {
    ScheduleWeek week;
    QString text;
    QByteArray bytes;
    int numbers[2048];
    char out[4096];
    int outLength = 0;
};

// The thread's own CPU time: on a shared machine the time the thread waited
// for a core is not the road's.
qint64 cpuNs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One road over one text, rounds times; nanoseconds of CPU time per schedule.
double timeRoad(Road road, const Row& row, int rounds, Work& w)
{
    const qint64 started = cpuNs();
    switch (road) {
    case Widgets:
        for (int i = 0; i < rounds; ++i) {
            ScheduleText::readWeek(row.text, &w.week);
            w.text = ScheduleText::weekText(w.week);
        }
        break;
    case Bytes:
        for (int i = 0; i < rounds; ++i) {
            ScheduleText::readWeek(row.bytes.constData(), row.bytes.size(), &w.week);
            ScheduleText::writeWeek(w.week, &w.bytes);
        }
        break;
    default:
        for (int i = 0; i < rounds; ++i) {
            const int count = plainRead(row.bytes.constData(), row.bytes.size(), w.numbers, 2048);
            w.outLength = plainWrite(w.numbers, count, w.out);
        }
        break;
    }
    return double(cpuNs() - started) / rounds;
}

} // namespace

int main(int argc, char** argv)
{
    const int samples = argc > 1 ? std::max(3, atoi(argv[1])) : 31;
    QTextStream out(stdout);
    const std::vector<Row> rows = table();
    Work w;
    // Every road gives the text back as it came.
    for (const Row& r : rows) {
        timeRoad(Widgets, r, 1, w);
        timeRoad(Bytes, r, 1, w);
        timeRoad(PlainC, r, 1, w);
        const bool plainOk = r.text == ScheduleText::emptyWeek() || QByteArray(w.out, w.outLength) == r.bytes;
        if (w.text != r.text || w.bytes != r.bytes || !plainOk) {
            out << "the text of \"" << r.name << "\" did not come back unchanged\n";
            return 1;
        }
    }

    // Rounds per timing so that one timing lasts about a fifth of a millisecond:
    // short enough to be rarely cut by another process on a busy machine.
    std::vector<int> rounds;
    for (const Row& r : rows) {
        const double ns = std::max(timeRoad(Widgets, r, 200, w), 1.0);
        rounds.push_back(std::max(20, int(2e5 / ns)));
    }

    const int warmUp = 3;
    std::vector<QVector<double>> figures(rows.size() * RoadCount);
    QVector<double> tableRatio, typicalRatio, longRatio;
    for (int s = 0; s < warmUp + samples; ++s) {
        // [typical or long][road]
        double total[2][RoadCount] = { { 0, 0, 0 }, { 0, 0, 0 } };
        for (std::size_t t = 0; t < rows.size(); ++t) {
            for (int k = 0; k < RoadCount; ++k) {
                const Road road = Road((s + k) % RoadCount);
                const double ns = timeRoad(road, rows[t], rounds[t], w);
                total[rows[t].typical ? 0 : 1][road] += ns;
                if (s >= warmUp)
                    figures[t * RoadCount + road].append(ns);
            }
        }
        if (s >= warmUp) {
            typicalRatio.append(total[0][Widgets] / total[0][PlainC]);
            longRatio.append(total[1][Widgets] / total[1][PlainC]);
            tableRatio.append((total[0][Widgets] + total[1][Widgets]) / (total[0][PlainC] + total[1][PlainC]));
        }
    }

    // Allocations on the widgets' road once the kept week has its room.
    std::vector<double> allocations;
    for (const Row& r : rows) {
        timeRoad(Widgets, r, 10, w);
        s_allocations = 0;
        s_counting = true;
        timeRoad(Widgets, r, 1000, w);
        s_counting = false;
        allocations.push_back(s_allocations.load() / 1000.0);
    }

    out << "schedule text read and written back, nanoseconds of CPU time per schedule, median (fastest .. slowest) of "
        << samples << " samples:\n";
    for (std::size_t t = 0; t < rows.size(); ++t) {
        const BenchFigure widgets = BenchFigure::of(figures[t * RoadCount + Widgets]);
        const BenchFigure plain = BenchFigure::of(figures[t * RoadCount + PlainC]);
        out << "  " << rows[t].name << " (" << rows[t].text.size() << " characters, "
            << ScheduleText::readWeek(rows[t].text).periodCount() << " periods):\n";
        for (int k = 0; k < RoadCount; ++k)
            out << "    " << QString::fromLatin1(kRoadNames[k]).leftJustified(8) << " "
                << BenchFigure::of(figures[t * RoadCount + k]).text("ns", 0) << "\n";
        out << "    widgets / plain C " << QString::number(widgets.median / plain.median, 'f', 2)
            << ", allocations per schedule on the widgets' road " << allocations[t] << "\n";
    }
    out << "widgets / plain C per sample (aim at most 1.3 for each):\n"
        << "  short, typical schedules (the first three): " << BenchFigure::of(typicalRatio).text("x", 2) << "\n"
        << "  the two long texts:                         " << BenchFigure::of(longRatio).text("x", 2) << "\n"
        << "  the whole table:                            " << BenchFigure::of(tableRatio).text("x", 2) << "\n";
    return 0;
}
