// Not a test: the alarm page shown on an Xvfb of its own
// (QT_QPA_PLATFORM=offscreen for the second figure) while alarms pour in, as
// the client framework hands them over on the GUI thread. Two cases, taken in
// turn in every round after a warm-up, the first of them changing from round
// to round:
//  - a burst: 10,000 alarms one after another, the event loop running after
//    each (so the page refreshes and paints as it would), until the page shows
//    the last one: the time per alarm;
//  - a steady stream of 1,000 alarms a second for 2 s, each added when due:
//    the longest time the GUI thread stayed away from its event loop, and how
//    late each alarm reached the screen: from its arrival to the end of the
//    first paint of the table that shows it (the page gathers alarms for up
//    to 50 ms before it refreshes, by design).
// Every sample is checked: the page shows the newest 200 alarms, the last one
// at the bottom, the table painted after it came; the stream kept its pace.
// Aims: under 0.3 ms per alarm; at 1,000 a second no GUI block over 16 ms.
//   bench_alarmpage [samples]   (default 15)
#include "alarmdatamanager.h"
#include "alarmmodel.h"
#include "alertdesk.h"

#include "benchblockprobe.h"
#include "benchpaintcounter.h"
#include "benchscreen.h"
#include "benchstats.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const int burstAlarms = 10000;
const int streamRate = 1000;      // a second
const int streamMs = 2000;


// Times the end of each paint of the table and notes the newest alarm it showed.
class PaintClock : public QObject
{
public:
    QTableView* table = nullptr;
    const QElapsedTimer* clock = nullptr;
    QVector<qint64> arrived;      // ns on clock, by alarm id - firstId; -1 not yet
    QVector<qint64> onScreen;     // ns on clock when first painted; -1 not yet
    int firstId = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !clock || arrived.isEmpty())
            return QObject::eventFilter(watched, event);
        // Painted first, then timed: the alarm is on the screen once this returns.
        watched->event(event);
        const qint64 now = clock->nsecsElapsed();
        QAbstractItemModel* model = table->model();
        const int rows = model->rowCount();
        const int newest = rows ? model->index(rows - 1, 0).data().toInt() : 0;
        for (int id = newest; id >= firstId && id - firstId < onScreen.size(); --id) {
            if (onScreen[id - firstId] >= 0)
                break;
            if (arrived[id - firstId] >= 0)
                onScreen[id - firstId] = now;
        }
        return true;
    }
};

struct Page {
    Alertdesk* desk;
    QTableView* table;
    BenchPaintCounter painted;
    PaintClock paintClock;
    int nextId = 1;
};

void addOne(Page& page)
{
    __tagZkAlarmData alarm;
    std::memset(&alarm, 0, sizeof alarm);
    alarm.id = page.nextId++;
    alarm.status = alarm.id % 5;
    alarm.alarmType = 1 + alarm.id % 4;
    alarm.time = 1700000000 + alarm.id;
    std::snprintf(alarm.guid, sizeof alarm.guid, "ALARM-%08d", alarm.id);
    std::snprintf(alarm.deviceName, sizeof alarm.deviceName, "Recorder %d", 1 + alarm.id % 64);
    std::snprintf(alarm.channelName, sizeof alarm.channelName, "Camera %d", 1 + alarm.id % 256);
    AlarmDataManager::instance()->addAlarm(&alarm);
}

// Waits until the page shows the last alarm added, painted after it came;
// false when it does not within 2 s.
bool shown(Page& page, int paintsBefore)
{
    QAbstractItemModel* model = page.table->model();
    const int last = page.nextId - 1;
    QElapsedTimer wait;
    wait.start();
    for (;;) {
        const int rows = model->rowCount();
        const bool newest = rows == AlarmDataManager::MaxAlarms
            && model->index(rows - 1, 0).data().toInt() == last
            && model->index(0, 0).data().toInt() == last - AlarmDataManager::MaxAlarms + 1;
        const QModelIndex bottom = model->index(rows - 1, 0);
        const bool visible = newest && page.table->viewport()->rect().contains(page.table->visualRect(bottom).center());
        if (visible && page.painted.paints > paintsBefore)
            return true;
        if (wait.elapsed() > 2000) {
            std::fprintf(stderr, "the page shows %d rows, the last %d of %d, %s\n", rows,
                         rows ? model->index(rows - 1, 0).data().toInt() : 0, last,
                         page.painted.paints > paintsBefore ? "painted" : "not painted");
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// Milliseconds per alarm, or -1.
double burst(Page& page)
{
    const int paintsBefore = page.painted.paints;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < burstAlarms; ++i) {
        addOne(page);
        QCoreApplication::processEvents();
    }
    if (!shown(page, paintsBefore))
        return -1;
    return clock.nsecsElapsed() / 1e6 / burstAlarms;
}

struct Stream {
    double longestBlockMs = -1;
    double longestBusyMs = 0;
    double lagMs = 0;       // how far the last alarm came after it was due
    int refreshes = 0;      // paints of the table during the stream
    double latencyMedianMs = -1;   // arrival to the screen, of the stream's alarms
    double latencyLongestMs = -1;
};

Stream stream(Page& page)
{
    Stream result;
    const int paintsBefore = page.painted.paints;
    const int total = streamRate * streamMs / 1000;
    int added = 0;
    BenchBlockProbe probe;
    QElapsedTimer clock;
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    PaintClock& seen = page.paintClock;
    seen.clock = &clock;
    seen.firstId = page.nextId;
    seen.arrived.fill(-1, total);
    seen.onScreen.fill(-1, total);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        const qint64 due = std::min<qint64>(total, clock.nsecsElapsed() * streamRate / 1000000000 + 1);
        while (added < due) {
            seen.arrived[added] = clock.nsecsElapsed();
            addOne(page);
            ++added;
        }
        if (added == total) {
            feeder.stop();
            result.lagMs = clock.nsecsElapsed() / 1e6 - double(total - 1) * 1000 / streamRate;
        }
    });
    clock.start();
    probe.start();
    feeder.start(1);
    while (added < total && clock.elapsed() < 10 * streamMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const bool done = added == total && shown(page, paintsBefore);
    probe.stop();
    QVector<double> late;
    // The page shows the newest 200: an alarm pushed out before a paint came
    // never reaches the screen, and is left out.
    for (int i = 0; i < total; ++i)
        if (seen.onScreen[i] >= 0)
            late << (seen.onScreen[i] - seen.arrived[i]) / 1e6;
    seen.arrived.clear();
    seen.clock = nullptr;
    if (!done || late.size() < total / 2) {
        if (done)
            std::fprintf(stderr, "only %d of %d alarms were seen painted\n", int(late.size()), total);
        return result;
    }
    result.latencyMedianMs = BenchFigure::of(late).median;
    result.latencyLongestMs = BenchFigure::of(late).high;
    result.longestBlockMs = probe.longestBlockMs();
    result.longestBusyMs = probe.longestBusyMs();
    result.refreshes = page.painted.paints - paintsBefore;
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    BenchScreen screen;
    if (!screen.ok())
        return 1;
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const int warmUp = 2;

    Page page;
    Alertdesk desk(nullptr);
    page.desk = &desk;
    page.table = desk.findChild<QTableView*>();
    if (!page.table) {
        std::fprintf(stderr, "the alarm page has no table\n");
        return 1;
    }
    // The filter installed last sees an event first: the counter, then the
    // clock, which paints and ends the event.
    page.paintClock.table = page.table;
    page.table->viewport()->installEventFilter(&page.paintClock);
    page.table->viewport()->installEventFilter(&page.painted);
    desk.resize(1280, 700);
    desk.show();
    // The page as the client shows it: filled.
    for (int i = 0; i < AlarmDataManager::MaxAlarms; ++i)
        addOne(page);
    if (!shown(page, 0))
        return 2;

    QVector<double> perAlarm, block, busy, lag, refreshes, latency, latest;
    for (int round = 0; round < warmUp + samples; ++round) {
        for (int k = 0; k < 2; ++k) {
            if ((round + k) % 2 == 0) {
                const double ms = burst(page);
                if (ms < 0)
                    return 2;
                if (round >= warmUp)
                    perAlarm << ms;
            } else {
                const Stream s = stream(page);
                if (s.longestBlockMs < 0 || s.latencyMedianMs < 0 || s.lagMs > 16) {
                    std::fprintf(stderr, "round %d: the stream %s\n", round,
                                 s.longestBlockMs < 0 || s.latencyMedianMs < 0 ? "was not shown" : "fell behind");
                    if (s.longestBlockMs < 0 || s.latencyMedianMs < 0)
                        return 2;
                }
                if (round >= warmUp) {
                    block << s.longestBlockMs;
                    busy << s.longestBusyMs;
                    lag << s.lagMs;
                    refreshes << s.refreshes;
                    latency << s.latencyMedianMs;
                    latest << s.latencyLongestMs;
                }
            }
        }
    }
    std::printf("alarm page shown on %s, %d samples after %d warm-up rounds, cases in turn; every sample ended\n"
                "with the newest 200 alarms shown, the last at the bottom, painted:\n",
                qPrintable(screen.name()), samples, warmUp);
    std::printf("  burst of %d alarms, per alarm (aim under 0.3 ms):     %s\n", burstAlarms,
                qPrintable(BenchFigure::of(perAlarm).text("ms", 4)));
    std::printf("    (the per-alarm cost says how much the page can take; how late an alarm is seen is the\n"
                "    stream's alarm-to-screen figure below)\n");
    std::printf("  %d alarms a second for %d s:\n", streamRate, streamMs / 1000);
    std::printf("    longest GUI block, wall clock (aim under 16 ms):  %s\n",
                qPrintable(BenchFigure::of(block).text("ms")));
    std::printf("    longest GUI block, its own CPU time:              %s\n",
                qPrintable(BenchFigure::of(busy).text("ms")));
    std::printf("    last alarm added after it was due:                %s\n",
                qPrintable(BenchFigure::of(lag).text("ms")));
    std::printf("    table paints during the stream:                   %s\n",
                qPrintable(BenchFigure::of(refreshes).text("", 0)));
    std::printf("    alarm to screen, arrival to the end of the paint that shows it (up to 50 ms by design):\n"
                "      median of each stream:                          %s\n"
                "      latest of each stream:                          %s\n",
                qPrintable(BenchFigure::of(latency).text("ms")), qPrintable(BenchFigure::of(latest).text("ms")));
    return 0;
}
