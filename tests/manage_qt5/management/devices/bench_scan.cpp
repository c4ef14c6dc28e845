// Not a test: scans a simulated network into the found-device table of the
// shown scan page, on an Xvfb of its own (QT_QPA_PLATFORM=offscreen for the
// second figure), every row checked with three default credentials, as the
// scan page's "Scan again" does, and reports the longest block of the GUI
// thread meanwhile, as its own CPU time (the headline: other programs on a
// shared machine lengthen the wall clock, not this) and as wall clock, and
// the time until the table is complete. For every device count given, two
// cases: the working pair tried last (three logins per device) and first
// (one). All cases in turn in one run, the first of them changing every
// round, after a warm-up round. Every scan is checked: a row per device,
// each logged in with the working pair.
// Aims: the longest block's CPU time under 8 ms at every count, and no
// growth with the count (largest count within 1.25x of the smallest).
//   build/tests/bench_scan [samples [device count ...]]   (default 7, 256 and 1024)
#include "autoadddevice.h"
#include "autocheckthread.h"
#include "autotablemodel.h"
#include "defaultcredentials.h"
#include "devicetable.h"

#include "benchblockprobe.h"
#include "benchscreen.h"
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
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool writeNetwork(const QString& path, int deviceCount)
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

// One scan as the user starts it: "Scan again" on the scan page.
Sample scanOnce(CAutoAddDevice& page, int deviceCount)
{
    QElapsedTimer clock;
    BenchBlockProbe probe;
    clock.start();
    probe.start();
    page.beginSearch();
    probe.tick();
    // A row whose check has ended but whose result is still on its way to the
    // GUI thread counts as checking; a row found again checks again.
    while (page.scanning() || CAutoCheckThread::running() > 0 || page.table()->model()->checkingCount() > 0
           || page.checkedCount() < deviceCount) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (clock.elapsed() > 300000)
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
    return { ok, complete, probe.longestBlockMs(), probe.longestBusyMs() };
}

void report(const QString& name, const std::vector<Sample>& samples)
{
    const auto figure = [&samples](double Sample::*field) {
        QVector<double> v;
        for (const Sample& s : samples)
            v << s.*field;
        return BenchFigure::of(v).text("ms");
    };
    std::printf("%s\n", qPrintable(name));
    std::printf("  longest GUI block, its own CPU time:   %s\n", qPrintable(figure(&Sample::longestBusyMs)));
    std::printf("  longest GUI block, wall clock:         %s\n", qPrintable(figure(&Sample::longestBlockMs)));
    std::printf("  table complete:                        %s\n", qPrintable(figure(&Sample::completeMs)));
}

double medianBusy(const std::vector<Sample>& samples)
{
    QVector<double> v;
    for (const Sample& s : samples)
        v << s.longestBusyMs;
    return BenchFigure::of(v).median;
}

// How busy the machine is: the other programs' share lengthens wall clocks.
QString machineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
           + QStringLiteral(" (1, 5, 15 min) on %1 cores").arg(QThread::idealThreadCount());
}

} // namespace

int main(int argc, char** argv)
{
    BenchScreen screen;
    if (!screen.ok())
        return 1;
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QVector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts << std::max(1, atoi(argv[i]));
    if (counts.isEmpty())
        counts = { 256, 1024 };
    TestWorkDir work;
    QStringList networks;
    for (int count : counts) {
        networks << work.filePath(QStringLiteral("devices%1.json").arg(count));
        if (!work.isValid() || !writeNetwork(networks.last(), count)) {
            std::fprintf(stderr, "cannot write the simulated network\n");
            return 1;
        }
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const QVector<LoginConfigEntry> last { DefaultCredentials::entry("admin", "12345"),
                                           DefaultCredentials::entry("root", "pass"),
                                           DefaultCredentials::entry("admin", "admin123") };
    const QVector<LoginConfigEntry> first { last[2], last[0], last[1] };

    const QString loadBefore = machineLoad();
    CAutoAddDevice page;
    page.setManufacturers(QStringLiteral("Private,onvif"), false);
    // Shown, as the user sees its rows come in.
    page.resize(900, 600);
    page.show();
    // Cases: every device count with the working pair tried third, then first.
    const int cases = 2 * counts.size();
    std::vector<std::vector<Sample>> results(static_cast<std::size_t>(cases));
    bool ok = true;
    for (int i = -1; i < samples && ok; ++i) {    // the first round warms up
        for (int step = 0; step < cases && ok; ++step) {
            const int c = (step + std::max(i, 0)) % cases;
            const int n = c / 2;
            const bool workingLast = c % 2 == 0;
            // The simulated network of this size, as the SDK reads it at its start.
            CAutoCheckThread::waitForAll(60000);
            ZkClientSDKCleanup();
            qputenv("ORVEL_SIM_DEVICES", networks.at(n).toLocal8Bit());
            ZkInitClientSDK();
            DefaultCredentials::write(workingLast ? last : first);
            const Sample sample = scanOnce(page, counts.at(n));
            ok = sample.complete;
            if (ok && i >= 0)
                results[std::size_t(c)].push_back(sample);
        }
    }
    if (ok) {
        std::printf("scan page shown on %s, %d samples after a warm-up round, cases in turn; every scan gave a row per\n"
                    "device, logged in with the working pair (aims: the longest GUI block's own CPU time under 8 ms,\n"
                    "and no growth with the device count); machine load %s before, %s after\n",
                    qPrintable(screen.name()), samples, qPrintable(loadBefore), qPrintable(machineLoad()));
        for (int c = 0; c < cases; ++c)
            report(QStringLiteral("%1 devices, working pair tried %2").arg(counts.at(c / 2)).arg(c % 2 == 0 ? "third" : "first"),
                   results[std::size_t(c)]);
        if (counts.size() > 1) {
            for (int pair = 0; pair < 2; ++pair) {
                const double smallest = medianBusy(results[std::size_t(pair)]);
                const double largest = medianBusy(results[std::size_t(2 * (counts.size() - 1) + pair)]);
                std::printf("longest block's CPU time, %d against %d devices, working pair tried %s: %.2fx "
                            "(aim within 1.25x)\n",
                            counts.last(), counts.first(), pair == 0 ? "third" : "first",
                            smallest > 0 ? largest / smallest : 0.0);
            }
        }
    }
    CAutoCheckThread::waitForAll(5000);
    ZkClientSDKCleanup();
    return ok ? 0 : 1;
}
