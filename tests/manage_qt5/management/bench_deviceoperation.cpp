// Adds an installation of 64 devices with 4 channels each for 100 users
// through the write path: rights, storage and devices into the database, then
// devices and storage to a running recording server. Once as the wizard does
// it (one call for all devices), once device by device.
#include "deviceoperation.h"
#include "opfixture.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

std::vector<TestDevice> installation()
{
    std::vector<TestDevice> devices;
    for (int d = 0; d < 64; ++d)
        devices.push_back(makeDevice(QStringLiteral("Device %1").arg(d + 1), QStringLiteral("127.0.1.%1").arg(d + 1),
                                     8000, 4, d * 4 + 1));
    return devices;
}

bool checkCounts(OpFixture& fx, QTextStream& out)
{
    const bool ok = fx.count("devices") == 64 && fx.count("channels") == 256 && fx.count("storage") == 256
                    && fx.count("channel_rights") == 25600;
    if (!ok)
        out << "unexpected row counts: devices " << fx.count("devices") << ", channels " << fx.count("channels")
            << ", storage " << fx.count("storage") << ", rights " << fx.count("channel_rights") << "\n";
    return ok;
}

// One run on a fresh schema; the elapsed milliseconds, or -1.
qint64 run(bool oneCall, QTextStream& out)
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
    std::vector<TestDevice> devices = installation();
    std::vector<__tagZkDeviceParam> deviceArray;
    std::vector<__tagZkChannelParam> channelArray;
    for (const TestDevice& d : devices) {
        deviceArray.push_back(d.device);
        channelArray.insert(channelArray.end(), d.channels.begin(), d.channels.end());
    }

    CDeviceOperation op;
    QElapsedTimer clock;
    clock.start();
    if (oneCall) {
        if (op.addDevice(deviceArray.data(), int(deviceArray.size()), channelArray.data(), int(channelArray.size())) != 0) {
            out << "addDevice failed\n";
            return -1;
        }
    } else {
        for (TestDevice& d : devices) {
            if (op.addDevice(&d.device, 1, d.channels.data(), int(d.channels.size())) != 0) {
                out << "addDevice failed\n";
                return -1;
            }
        }
    }
    const qint64 ms = clock.elapsed();
    const auto journal = fx.journal();
    int sentDevices = 0, sentStorage = 0;
    for (const auto& e : journal) {
        sentDevices += e.recordsOfType(QStringLiteral("device")).size();
        sentStorage += e.code == ZK_REQ_STORAGE_ADD ? e.records.size() : 0;
    }
    if (!checkCounts(fx, out) || sentDevices != 64 || sentStorage != 256) {
        out << "the recording server got " << sentDevices << " devices and " << sentStorage << " storage rows\n";
        return -1;
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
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
    const qint64 one = run(true, out);
    const qint64 each = run(false, out);
    ZkClientSDKCleanup();
    if (one < 0 || each < 0)
        return 1;
    out << "64 devices x 4 channels, 100 users (25600 rights rows), database and recording server:\n"
        << "  one addDevice call:      " << one << " ms\n"
        << "  64 addDevice calls:      " << each << " ms\n";
    return 0;
}
