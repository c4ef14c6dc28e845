// Not a test: the alarm page shown on an Xvfb of its own
// (QT_QPA_PLATFORM=offscreen for the second figure) while alarms pour in, as
// the client framework hands them over on the GUI thread. Two cases, taken in
// turn in every round after a warm-up, the first of them changing from round
// to round:
//  - a burst: 10,000 alarms one after another, the event loop running after
//    each (so the page refreshes and paints as it would), until the page shows
//    the last one: the time per alarm;
//  - a steady stream of 1,000 alarms a second for 2 s, each added when due:
//    the longest time the GUI thread stayed away from its event loop.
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


struct Page {
    Alertdesk* desk;
    QTableView* table;
    BenchPaintCounter painted;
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
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        const qint64 due = std::min<qint64>(total, clock.nsecsElapsed() * streamRate / 1000000000 + 1);
        while (added < due) {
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
    if (!done)
        return result;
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
    page.table->viewport()->installEventFilter(&page.painted);
    desk.resize(1280, 700);
    desk.show();
    // The page as the client shows it: filled.
    for (int i = 0; i < AlarmDataManager::MaxAlarms; ++i)
        addOne(page);
    if (!shown(page, 0))
        return 2;

    QVector<double> perAlarm, block, busy, lag, refreshes;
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
                if (s.longestBlockMs < 0 || s.lagMs > 16) {
                    std::fprintf(stderr, "round %d: the stream %s\n", round,
                                 s.longestBlockMs < 0 ? "was not shown" : "fell behind");
                    if (s.longestBlockMs < 0)
                        return 2;
                }
                if (round >= warmUp) {
                    block << s.longestBlockMs;
                    busy << s.longestBusyMs;
                    lag << s.lagMs;
                    refreshes << s.refreshes;
                }
            }
        }
    }
    std::printf("alarm page shown on %s, %d samples after %d warm-up rounds, cases in turn; every sample ended\n"
                "with the newest 200 alarms shown, the last at the bottom, painted:\n",
                qPrintable(screen.name()), samples, warmUp);
    std::printf("  burst of %d alarms, per alarm (aim under 0.3 ms):     %s\n", burstAlarms,
                qPrintable(BenchFigure::of(perAlarm).text("ms", 4)));
    std::printf("  %d alarms a second for %d s:\n", streamRate, streamMs / 1000);
    std::printf("    longest GUI block, wall clock (aim under 16 ms):  %s\n",
                qPrintable(BenchFigure::of(block).text("ms")));
    std::printf("    longest GUI block, its own CPU time:              %s\n",
                qPrintable(BenchFigure::of(busy).text("ms")));
    std::printf("    last alarm added after it was due:                %s\n",
                qPrintable(BenchFigure::of(lag).text("ms")));
    std::printf("    table paints during the stream:                   %s\n",
                qPrintable(BenchFigure::of(refreshes).text("", 0)));
    return 0;
}
