// Deleting devices as the main window's delete commands do: the devices of
// the local server read, then one deleteDevice call with them, recording
// server push included.
//  - all of 64 devices x 4 channels with 100 users ("Delete All Hardware");
//  - one device of 4 channels out of installations of 16, 64, 256 and 1024
//    channels with 100 users, the sizes taken in turn in every round; the
//    device is added back (not timed) after each sample.
// Not a test; run by hand:  bench_devicedelete [samples]   (default 9)
#include "benchstats.h"
#include "deviceoperation.h"
#include "opfixture.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

namespace {

struct Installation {
    std::unique_ptr<OpFixture> fx;
    std::vector<TestDevice> devices;
    int channels = 0;
    QVector<double> samples;
};

bool connectTo(const Installation& inst)
{
    return inst.fx->info()->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                            TestDatabase::password(), inst.fx->database()->schema()) == 0;
}

bool addAll(Installation& inst, std::vector<TestDevice>& devices)
{
    std::vector<__tagZkDeviceParam> deviceArray;
    std::vector<__tagZkChannelParam> channelArray;
    for (const TestDevice& d : devices) {
        deviceArray.push_back(d.device);
        channelArray.insert(channelArray.end(), d.channels.begin(), d.channels.end());
    }
    CDeviceOperation op;
    return op.addDevice(deviceArray.data(), int(deviceArray.size()), channelArray.data(), int(channelArray.size())) == 0;
}

// A fresh schema with channels/4 devices of 4 channels and 100 users.
bool build(Installation& inst, int channels, QTextStream& out)
{
    inst.fx.reset(new OpFixture);
    inst.channels = channels;
    if (!inst.fx->setUp(QStringLiteral("bench_del%1").arg(channels))) {
        out << "cannot prepare the database: " << inst.fx->error() << "\n";
        return false;
    }
    std::vector<__tagZkUserInfo> users;
    for (int u = 0; u < 100; ++u)
        users.push_back(makeUser(QStringLiteral("user%1").arg(u)));
    if (!inst.fx->addUsers(users) || !inst.fx->startServer()) {
        out << "cannot prepare users or the recording server: " << inst.fx->error() << "\n";
        return false;
    }
    inst.devices.clear();
    for (int d = 0; d < channels / 4; ++d)
        inst.devices.push_back(makeDevice(QStringLiteral("Device %1").arg(d + 1),
                                          QStringLiteral("127.0.%1.%2").arg(1 + d / 250).arg(1 + d % 250), 8000, 4,
                                          d * 4 + 1));
    if (!addAll(inst, inst.devices)) {
        out << "addDevice failed for " << channels << " channels\n";
        return false;
    }
    return true;
}

bool rowsAre(OpFixture& fx, int channels)
{
    return fx.count("channels") == channels && fx.count("storage") == channels
           && fx.count("channel_rights") == channels * 100;
}

// The main window's path: read the devices to delete, then delete them.
int deleteAsCommand(const QString& deviceGuid)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    __tagZkDeviceParamList* list = deviceGuid.isEmpty()
        ? info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false)
        : (RecordField::setText(filter.deviceGuid, deviceGuid), info->GetDeviceParam(ZK_REQ_DEVICE_GET, &filter, 1, false));
    if (!list)
        return -3;
    CDeviceOperation op;
    const int result = list->count > 0 ? op.deleteDevice(list->list, list->count, nullptr, 0) : -4;
    info->ReleaseDeviceParamList(list);
    return result;
}

// Milliseconds of one "delete one device" sample, or -1.
double deleteOne(Installation& inst, int round, QTextStream& out)
{
    if (!connectTo(inst))
        return -1;
    // A different device each round, from the middle of the insertion order.
    TestDevice& victim = inst.devices[std::size_t((round * 7 + int(inst.devices.size()) / 2) % int(inst.devices.size()))];
    QElapsedTimer clock;
    clock.start();
    const int result = deleteAsCommand(RecordField::text(victim.device.deviceGuid));
    const double ms = clock.nsecsElapsed() / 1e6;
    if (result != 0 || !rowsAre(*inst.fx, inst.channels - 4)) {
        out << "deleting one device of " << inst.channels << " channels gave " << result << "\n";
        return -1;
    }
    std::vector<TestDevice> back { victim };
    if (!addAll(inst, back) || !rowsAre(*inst.fx, inst.channels)) {
        out << "adding the device back failed\n";
        return -1;
    }
    return ms;
}

double deleteAll(Installation& inst, QTextStream& out)
{
    if (!build(inst, 256, out))
        return -1;
    QElapsedTimer clock;
    clock.start();
    const int result = deleteAsCommand(QString());
    const double ms = clock.nsecsElapsed() / 1e6;
    if (result != 0 || inst.fx->count("devices") != 0 || !rowsAre(*inst.fx, 0)) {
        out << "deleting all devices gave " << result << "\n";
        return -1;
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int samples = argc > 1 ? qMax(1, atoi(argv[1])) : 9;
    if (TestDatabase::port() == 0 || qEnvironmentVariableIsEmpty("ORVEL_BIN_DIR")) {
        out << "Start a database server first (tests/dbfixture.sh start DIR), then run with\n"
               "ORVEL_TEST_DB_DIR=DIR ORVEL_BIN_DIR=<build>/bin\n";
        return 2;
    }
    // ORVEL_BENCH_TRACE=1 shows each step's debug line with its time.
    static QElapsedTimer sinceStart;
    sinceStart.start();
    static const bool trace = qEnvironmentVariableIsSet("ORVEL_BENCH_TRACE");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg || trace)
            QTextStream(stderr) << QString::number(sinceStart.nsecsElapsed() / 1e6, 'f', 1) << " ms  " << text << "\n";
    });
    ZkInitClientSDK();
    int status = 0;
    {
        const int sizes[] = { 16, 64, 256, 1024 };
        std::vector<Installation> installations(4);
        for (int i = 0; i < 4; ++i) {
            if (!build(installations[std::size_t(i)], sizes[i], out)) {
                status = 1;
                break;
            }
        }
        // Two rounds of warm-up, then the sizes in turn, round after round.
        for (int round = 0; status == 0 && round < samples + 2; ++round) {
            for (Installation& inst : installations) {
                const double ms = deleteOne(inst, round, out);
                if (ms < 0) {
                    status = 1;
                    break;
                }
                if (round >= 2)
                    inst.samples.append(ms);
            }
        }
        if (status == 0) {
            out << "delete one device (4 channels) with 100 users, aim under 30 ms at every size:\n";
            for (const Installation& inst : installations)
                out << "  of " << qSetFieldWidth(4) << inst.channels << qSetFieldWidth(0) << " channels: "
                    << BenchFigure::of(inst.samples).text("ms") << "\n";
        }
    }
    if (status == 0) {
        QVector<double> all;
        Installation inst;
        for (int i = 0; i < qMax(3, samples / 2) + 1 && status == 0; ++i) {
            const double ms = deleteAll(inst, out);
            if (ms < 0)
                status = 1;
            else if (i > 0)   // the first is the warm-up
                all.append(ms);
        }
        if (status == 0)
            out << "delete all of 256 channels x 100 users (25600 rights rows), aim under 250 ms:\n  "
                << BenchFigure::of(all).text("ms") << "\n";
    }
    ZkClientSDKCleanup();
    return status;
}
