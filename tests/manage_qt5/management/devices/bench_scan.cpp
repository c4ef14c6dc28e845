// Not a test: scans a simulated network of 256 devices into the found-device
// table, every row checked with three default credentials, and reports the
// time until the table is complete and the longest time the GUI thread was
// blocked meanwhile (aim: one 60 Hz frame, 16 ms). Two cases alternate in one
// run: the working pair tried last (three logins per device) and first (one).
//   QT_QPA_PLATFORM=offscreen build/tests/bench_scan [samples]
#include "autoadddevice.h"
#include "autocheckthread.h"
#include "autotablemodel.h"
#include "defaultcredentials.h"
#include "devicetable.h"

#include "testworkdir.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

const int deviceCount = 256;

bool writeNetwork(const QString& path)
{
    QJsonArray devices;
    for (int i = 0; i < deviceCount; ++i) {
        devices.append(QJsonObject{
            { "name", QStringLiteral("Cam%1").arg(i) }, { "serialNumber", QStringLiteral("SN-%1").arg(i) },
            { "kind", 201 }, { "protocols", QJsonArray{ 13, 14 } },
            { "address", QStringLiteral("127.0.%1.%2").arg(20 + i / 200).arg(1 + i % 200) },
            { "port", 37777 }, { "httpPort", 80 }, { "rtspPort", 554 }, { "channels", 1 },
            { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", "admin123" } } } },
            { "subnetMask", "255.0.0.0" }, { "gateway", "127.0.0.1" }, { "dns", "127.0.0.53" },
            { "dhcp", false }, { "reachable", true } });
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(QJsonObject{ { "devices", devices } }).toJson());
    return true;
}

struct Sample {
    double completeMs;
    double longestBlockMs;      // wall clock between two probe ticks
    double longestBusyMs;       // CPU time the GUI thread spent between two ticks
};

qint64 threadCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// One scan as the user starts it: "Scan again" on the scan page.
Sample scanOnce(CAutoAddDevice& page)
{
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    qint64 busiest = 0;
    qint64 cpuAtTick = threadCpuNs();
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (qEnvironmentVariableIsSet("BENCH_SCAN_VERBOSE") && sinceTick.nsecsElapsed() > 16000000)
            std::printf("  blocked %.1f ms at %.1f ms: %d rows, %d checked, %d checks running, scanning %d\n",
                        sinceTick.nsecsElapsed() / 1e6, clock.nsecsElapsed() / 1e6, page.table()->rowCount(),
                        page.checkedCount(), CAutoCheckThread::running(), int(page.scanning()));
        longest = std::max(longest, sinceTick.nsecsElapsed());
        const qint64 cpu = threadCpuNs();
        busiest = std::max(busiest, cpu - cpuAtTick);
        cpuAtTick = cpu;
        sinceTick.restart();
    });
    clock.start();
    sinceTick.start();
    probe.start(1);
    page.beginSearch();
    const qint64 started = sinceTick.nsecsElapsed();
    if (qEnvironmentVariableIsSet("BENCH_SCAN_VERBOSE"))
        std::printf("beginSearch %.1f ms\n", started / 1e6);
    longest = std::max(longest, started);
    busiest = std::max(busiest, threadCpuNs() - cpuAtTick);
    cpuAtTick = threadCpuNs();
    sinceTick.restart();
    while (page.scanning() || CAutoCheckThread::running() > 0 || CAutoTableModel::pendingResults() > 0
           || page.checkedCount() < deviceCount) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (clock.elapsed() > 120000)
            break;
    }
    const double complete = clock.nsecsElapsed() / 1e6;
    probe.stop();
    // Less the probe's own 1 ms period.
    return { complete, std::max(0.0, longest / 1e6 - 1.0), busiest / 1e6 };
}

void report(const char* name, std::vector<Sample> samples)
{
    auto stats = [&samples](double Sample::*field) {
        std::vector<double> v;
        for (const Sample& s : samples)
            v.push_back(s.*field);
        std::sort(v.begin(), v.end());
        return std::vector<double> { v[v.size() / 2], v.front(), v.back() };
    };
    const auto complete = stats(&Sample::completeMs);
    const auto block = stats(&Sample::longestBlockMs);
    const auto busy = stats(&Sample::longestBusyMs);
    std::printf("%s\n  table complete:                     median %8.1f ms (%.1f..%.1f)\n"
                "  longest GUI block, wall clock:      median %8.1f ms (%.1f..%.1f)\n"
                "  longest GUI block, its own CPU time: median %7.1f ms (%.1f..%.1f)\n",
                name, complete[0], complete[1], complete[2], block[0], block[1], block[2], busy[0], busy[1],
                busy[2]);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    TestWorkDir work;
    const QString network = work.filePath(QStringLiteral("devices.json"));
    if (!work.isValid() || !writeNetwork(network)) {
        std::fprintf(stderr, "cannot write the simulated network\n");
        return 1;
    }
    qputenv("ORVEL_SIM_DEVICES", network.toLocal8Bit());
    ZkInitClientSDK();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const QVector<LoginConfigEntry> last { DefaultCredentials::entry("admin", "12345"),
                                           DefaultCredentials::entry("root", "pass"),
                                           DefaultCredentials::entry("admin", "admin123") };
    const QVector<LoginConfigEntry> first { last[2], last[0], last[1] };

    CAutoAddDevice page;
    page.setManufacturers(QStringLiteral("Private,onvif"), false);
    std::vector<Sample> lastSamples;
    std::vector<Sample> firstSamples;
    for (int i = -1; i < samples; ++i) {    // the first round warms up
        DefaultCredentials::write(last);
        const Sample a = scanOnce(page);
        DefaultCredentials::write(first);
        const Sample b = scanOnce(page);
        if (page.table()->rowCount() != deviceCount) {
            std::fprintf(stderr, "the table holds %d rows, not %d\n", page.table()->rowCount(), deviceCount);
            return 1;
        }
        if (i >= 0) {
            lastSamples.push_back(a);
            firstSamples.push_back(b);
        }
    }
    std::printf("%d devices, %d samples after a warm-up\n", deviceCount, samples);
    report("working pair tried third", lastSamples);
    report("working pair tried first", firstSamples);
    CAutoCheckThread::waitForAll(5000);
    ZkClientSDKCleanup();
    return 0;
}
