// Adds an installation of 64 devices with 4 channels each for 100 users as
// the add-hardware wizard's last page does: the channels of the installation
// read, the devices planned with their channel names, then CDeviceOperation's
// addDevice (rights, storage and devices into the database, then devices and
// storage to a running recording server). Two cases, in turn, the first of
// them changing every round, after a warm-up round, each sample on a fresh
// schema with a fresh recording server:
//  - one wizard run adding all 64 devices (one addDevice call);
//  - 64 wizard runs adding one device each.
// Aim: the single call under one second.
// Not a test; run by hand:  bench_deviceoperation [samples]   (default 5)
#include "addplan.h"
#include "benchstats.h"
#include "deviceoperation.h"
#include "opfixture.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

std::vector<__tagZkDeviceParam> installation()
{
    std::vector<__tagZkDeviceParam> devices;
    for (int d = 0; d < 64; ++d)
        devices.push_back(makeDevice(QStringLiteral("Device %1").arg(d + 1), QStringLiteral("127.0.1.%1").arg(d + 1),
                                     8000, 4, d * 4 + 1)
                              .device);
    return devices;
}

// What the wizard's last page does with the devices the user chose.
bool wizardAdds(const __tagZkDeviceParam* devices, int count)
{
    bool readable = false;
    AddPlan plan = AddPlan::fromDatabase(&readable);
    for (int i = 0; i < count && readable; ++i) {
        if (plan.addDevice(devices[i]) != AddPlan::Added)
            return false;
    }
    CDeviceOperation op;
    return op.addDevice(plan.devices().data(), int(plan.devices().size()), plan.channels().data(),
                        int(plan.channels().size()))
        == 0;
}

bool everythingArrived(OpFixture& fx, QTextStream& out)
{
    const int devices = fx.count("devices"), channels = fx.count("channels"), storage = fx.count("storage"),
              rights = fx.count("channel_rights");
    int sentDevices = 0, sentStorage = 0;
    for (const auto& e : fx.journal()) {
        sentDevices += e.recordsOfType(QStringLiteral("device")).size();
        sentStorage += e.code == ZK_REQ_STORAGE_ADD ? e.records.size() : 0;
    }
    // Every channel got its own "Camera n".
    const int names = fx.database()->scalar(QStringLiteral("SELECT COUNT(DISTINCT name) FROM channels")).toInt();
    const bool ok = devices == 64 && channels == 256 && storage == 256 && rights == 25600 && names == 256
                    && sentDevices == 64 && sentStorage == 256;
    if (!ok)
        out << "rows: devices " << devices << ", channels " << channels << " (" << names << " names), storage "
            << storage << ", rights " << rights << "; the recording server got " << sentDevices << " devices and "
            << sentStorage << " storage rows\n";
    return ok;
}

// One sample on a fresh schema; the elapsed milliseconds, or -1.
double run(bool oneCall, QTextStream& out)
{
    OpFixture fx;
    if (!fx.setUp(oneCall ? QStringLiteral("bench_one") : QStringLiteral("bench_each"))) {
        out << "cannot prepare the database: " << fx.error() << "\n";
        return -1;
    }
    std::vector<__tagZkUserInfo> users;
    for (int u = 0; u < 100; ++u)
        users.push_back(makeUser(QStringLiteral("user%1").arg(u)));
    if (!fx.addUsers(users) || !fx.startServer()) {
        out << "cannot prepare users or the recording server: " << fx.error() << "\n";
        return -1;
    }
    const std::vector<__tagZkDeviceParam> devices = installation();
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    if (oneCall) {
        ok = wizardAdds(devices.data(), int(devices.size()));
    } else {
        for (const auto& device : devices)
            ok = ok && wizardAdds(&device, 1);
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!ok) {
        out << "addDevice failed\n";
        return -1;
    }
    return everythingArrived(fx, out) ? ms : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int samples = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    if (TestDatabase::port() == 0 || qEnvironmentVariableIsEmpty("ORVEL_BIN_DIR")) {
        out << "Start a database server first (tests/dbfixture.sh start DIR), then run with\n"
               "ORVEL_TEST_DB_DIR=DIR ORVEL_BIN_DIR=<build>/bin\n";
        return 2;
    }
    // The debug lines of every step would dominate the figure on a terminal.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg)
            QTextStream(stderr) << text << "\n";
    });
    ZkInitClientSDK();
    QVector<double> one, each;
    int status = 0;
    for (int round = 0; round < samples + 1 && status == 0; ++round) {
        for (int step = 0; step < 2; ++step) {
            const bool oneCall = (step == 0) == (round % 2 == 0);
            const double ms = run(oneCall, out);
            if (ms < 0) {
                status = 1;
                break;
            }
            if (round > 0)    // the first round warms up
                (oneCall ? one : each) << ms;
        }
    }
    ZkClientSDKCleanup();
    if (status != 0)
        return status;
    out << "64 devices x 4 channels, 100 users (25600 rights rows), database and recording server,\n"
           "rows and what the server got checked after every sample:\n"
        << "  one wizard run, one addDevice call (aim under 1000 ms): " << BenchFigure::of(one).text("ms", 0) << "\n"
        << "  64 wizard runs of one device each:                     " << BenchFigure::of(each).text("ms", 0) << "\n";
    return 0;
}
