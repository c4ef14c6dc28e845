// Not a test: scans a simulated network of 256 devices into the found-device
// table, every row checked with three default credentials, as the scan page's
// "Scan again" does, and reports the time until the table is complete and the
// longest time the GUI thread was blocked meanwhile. Two cases in turn in one
// run, the first of them changing every round, after a warm-up round: the
// working pair tried last (three logins per device) and first (one). Every
// scan is checked: 256 rows, each logged in with the working pair.
// Aim: the GUI thread never blocked longer than one 60 Hz frame, 16 ms.
//   QT_QPA_PLATFORM=offscreen build/tests/bench_scan [samples]   (default 7)
#include "autoadddevice.h"
#include "autocheckthread.h"
#include "autotablemodel.h"
#include "defaultcredentials.h"
#include "devicetable.h"

#include "benchstats.h"
#include "recordfield.h"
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
    bool complete;              // every row there and logged in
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
    // A row whose check has ended but whose result is still on its way to the
    // GUI thread counts as checking; a row found again checks again.
    const auto rowsChecking = [&page] {
        for (int row = 0; row < page.table()->rowCount(); ++row) {
            if (page.table()->row(row)->checking())
                return true;
        }
        return false;
    };
    while (page.scanning() || CAutoCheckThread::running() > 0 || CAutoTableModel::pendingResults() > 0
           || page.checkedCount() < deviceCount || rowsChecking()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (clock.elapsed() > 120000)
            break;
    }
    const double complete = clock.nsecsElapsed() / 1e6;
    probe.stop();
    bool ok = !page.scanning() && page.table()->rowCount() == deviceCount && page.checkedCount() == deviceCount;
    for (int row = 0; ok && row < page.table()->rowCount(); ++row) {
        const ZK_DEVICE_PARAM device = page.table()->deviceAt(row);
        ok = RecordField::text(device.userName) == QLatin1String("admin")
             && RecordField::text(device.password) == QLatin1String("admin123");
        if (!ok)
            std::fprintf(stderr, "row %d: logged in as \"%s\"\n", row, qPrintable(RecordField::text(device.userName)));
    }
    if (!ok)
        std::fprintf(stderr, "scan not complete after %.0f ms: %d rows, %d logged in, %s\n", complete,
                     page.table()->rowCount(), page.checkedCount(), page.scanning() ? "still scanning" : "scan ended");
    // Less the probe's own 1 ms period.
    return { ok, complete, std::max(0.0, longest / 1e6 - 1.0), busiest / 1e6 };
}

void report(const char* name, const std::vector<Sample>& samples)
{
    const auto figure = [&samples](double Sample::*field) {
        QVector<double> v;
        for (const Sample& s : samples)
            v << s.*field;
        return BenchFigure::of(v).text("ms");
    };
    std::printf("%s\n", name);
    std::printf("  table complete:                        %s\n", qPrintable(figure(&Sample::completeMs)));
    std::printf("  longest GUI block, wall clock:         %s\n", qPrintable(figure(&Sample::longestBlockMs)));
    std::printf("  longest GUI block, its own CPU time:   %s\n", qPrintable(figure(&Sample::longestBusyMs)));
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
    // Shown, as the user sees its rows come in.
    page.resize(900, 600);
    page.show();
    std::vector<Sample> lastSamples;
    std::vector<Sample> firstSamples;
    bool ok = true;
    for (int i = -1; i < samples && ok; ++i) {    // the first round warms up
        for (int step = 0; step < 2 && ok; ++step) {
            const bool workingLast = (step == 0) == (i % 2 == 0);
            DefaultCredentials::write(workingLast ? last : first);
            const Sample sample = scanOnce(page);
            ok = sample.complete;
            if (ok && i >= 0)
                (workingLast ? lastSamples : firstSamples).push_back(sample);
        }
    }
    if (ok) {
        std::printf("%d devices, %d samples after a warm-up; every scan gave 256 rows logged in with the working pair\n"
                    "(aim: the GUI thread never blocked longer than 16 ms)\n",
                    deviceCount, samples);
        report("working pair tried third", lastSamples);
        report("working pair tried first", firstSamples);
    }
    CAutoCheckThread::waitForAll(5000);
    ZkClientSDKCleanup();
    return ok ? 0 : 1;
}
