// Deleting devices as the main window's delete commands do: the devices of
// the local server read, then one deleteDevice call with them, recording
// server push included.
//  - all of 64 devices x 4 channels with 100 users ("Delete All Hardware");
//  - one device of 4 channels out of installations of 16, 64, 256 and 1024
//    channels with 100 users, the sizes taken in turn in every round; the
//    device is added back (not timed) after each sample.
// Beside "delete all", in turn with it, each timed the same way, by this
// process's clock from its first statement to its end, each over a
// connection of this process:
//  - the floor of the delete's own steps: the devices read, then in one
//    transaction their channels, storage and rights rows read with locks
//    and four deletes keyed by the device and channel sets;
//  - the set-based floor: the whole deletion as four statements that join
//    the devices to their channels, storage and rights in the database;
//  - the recording server's part alone, which the floors do not have.
// Not a test; run by hand:  bench_devicedelete [samples]   (default 9)
#include "benchstats.h"
#include "deviceoperation.h"
#include "opfixture.h"
#include "systemstore.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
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

// A key pasted into the floor's statements; only the identifiers this
// benchmark made, which never need quoting.
bool plainKey(const QString& key)
{
    static const QRegularExpression plain(QStringLiteral("^[{}0-9A-Za-z-]+$"));
    return plain.match(key).hasMatch();
}

QString keyList(const QStringList& keys)
{
    return QLatin1Char('\'') + keys.join(QStringLiteral("','")) + QLatin1Char('\'');
}

// The floors' own connection, as the program's: same account, same server,
// from this process.
class FloorConnection
{
public:
    explicit FloorConnection(const QByteArray& schema)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name());
        db.setHostName(QString::fromLatin1(TestDatabase::host()));
        db.setPort(TestDatabase::port());
        db.setUserName(QString::fromLatin1(TestDatabase::user()));
        db.setPassword(QString::fromLatin1(TestDatabase::password()));
        db.setDatabaseName(QString::fromUtf8(schema));
        m_open = db.open();
    }
    ~FloorConnection()
    {
        QSqlDatabase::database(name(), false).close();
        QSqlDatabase::removeDatabase(name());
    }
    bool isOpen() const { return m_open; }
    // Runs a statement and takes every row it gives; the number of rows, or -1.
    int run(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name(), false));
        q.setForwardOnly(true);
        if (!q.exec(sql))
            return -1;
        int rows = 0;
        while (q.next()) {
            m_bytes += q.value(0).toByteArray().size();
            ++rows;
        }
        return rows;
    }
    QStringList keys(const QString& sql)
    {
        QStringList out;
        QSqlQuery q(QSqlDatabase::database(name(), false));
        if (q.exec(sql))
            while (q.next())
                out << q.value(0).toString();
        return out;
    }

private:
    static QString name() { return QStringLiteral("bench_floor"); }
    bool m_open = false;
    qint64 m_bytes = 0;
};

// The Part's own steps at their floor: the devices read, then in one
// transaction their channels, storage and rights rows read with locks, and
// four deletes keyed by the device and channel sets. Milliseconds on the
// client's clock, or -1.
double ownStepsFloor(FloorConnection& c, QTextStream& out)
{
    const QString server = QStringLiteral(ZK_LOCAL_SERVER_GUID);
    // The keys are the floor's own reads' results, taken in the timed run;
    // they are pasted as text, so first make sure they need no quoting.
    const QStringList allDevices = c.keys(QStringLiteral("SELECT guid FROM devices"));
    const QStringList allChannels = c.keys(QStringLiteral("SELECT guid FROM channels"));
    for (const QStringList* keys : { &allDevices, &allChannels })
        for (const QString& key : *keys)
            if (!plainKey(key)) {
                out << "a key that needs quoting\n";
                return -1;
            }
    QElapsedTimer clock;
    clock.start();
    const QStringList devices = c.keys(QStringLiteral("SELECT guid FROM devices WHERE server_guid = '%1' ORDER BY seq").arg(server));
    bool ok = c.run(QStringLiteral("START TRANSACTION")) >= 0;
    // The channels' records come along with their keys.
    const QStringList channels = c.keys(
        QStringLiteral("SELECT guid, rec FROM channels WHERE device_guid IN (%1) ORDER BY seq FOR UPDATE").arg(keyList(devices)));
    const QString channelSet = keyList(channels);
    ok = ok && c.run(QStringLiteral("SELECT rec FROM storage WHERE channel_guid IN (%1) FOR UPDATE").arg(channelSet)) >= 0
        && c.run(QStringLiteral("SELECT rec FROM channel_rights WHERE channel_guid IN (%1) FOR UPDATE").arg(channelSet)) >= 0
        && c.run(QStringLiteral("DELETE FROM channels WHERE device_guid IN (%1)").arg(keyList(devices))) >= 0
        && c.run(QStringLiteral("DELETE FROM devices WHERE guid IN (%1)").arg(keyList(devices))) >= 0
        && c.run(QStringLiteral("DELETE FROM storage WHERE channel_guid IN (%1)").arg(channelSet)) >= 0
        && c.run(QStringLiteral("DELETE FROM channel_rights WHERE channel_guid IN (%1)").arg(channelSet)) >= 0
        && c.run(QStringLiteral("COMMIT")) >= 0;
    const double ms = clock.nsecsElapsed() / 1e6;
    return ok ? ms : -1;
}

// The whole deletion as the database would do it in set-based statements:
// four joined deletes in one transaction. Milliseconds on the client's
// clock, or -1.
double setBasedFloor(FloorConnection& c)
{
    const QString server = QStringLiteral(ZK_LOCAL_SERVER_GUID);
    const QString ofServer = QStringLiteral(" JOIN channels c ON %1.channel_guid = c.guid JOIN devices d"
                                            " ON c.device_guid = d.guid WHERE d.server_guid = '%2'");
    QElapsedTimer clock;
    clock.start();
    const bool ok = c.run(QStringLiteral("START TRANSACTION")) >= 0
        && c.run(QStringLiteral("DELETE r FROM channel_rights r") + ofServer.arg(QStringLiteral("r"), server)) >= 0
        && c.run(QStringLiteral("DELETE s FROM storage s") + ofServer.arg(QStringLiteral("s"), server)) >= 0
        && c.run(QStringLiteral("DELETE c FROM channels c JOIN devices d ON c.device_guid = d.guid WHERE d.server_guid = '%1'")
                     .arg(server)) >= 0
        && c.run(QStringLiteral("DELETE FROM devices WHERE server_guid = '%1'").arg(server)) >= 0
        && c.run(QStringLiteral("COMMIT")) >= 0;
    const double ms = clock.nsecsElapsed() / 1e6;
    return ok ? ms : -1;
}

// Milliseconds of one floor, or -1.
double floorAll(Installation& inst, bool setBased, QTextStream& out)
{
    if (!build(inst, 256, out))
        return -1;
    FloorConnection c(inst.fx->database()->schema());
    if (!c.isOpen()) {
        out << "the floor's connection failed\n";
        return -1;
    }
    const double ms = setBased ? setBasedFloor(c) : ownStepsFloor(c, out);
    if (ms < 0 || inst.fx->count("devices") != 0 || !rowsAre(*inst.fx, 0)) {
        out << "the floor's statements did not delete everything\n";
        return -1;
    }
    return ms;
}

// The recording server's part of the program's delete alone: the same
// devices and channels sent the same way. Milliseconds, or -1.
double pushAlone(Installation& inst, QTextStream& out)
{
    if (!build(inst, 256, out))
        return -1;
    std::vector<__tagZkDeviceParam> devices;
    std::vector<__tagZkChannelParam> channels;
    for (const TestDevice& d : inst.devices) {
        devices.push_back(d.device);
        channels.insert(channels.end(), d.channels.begin(), d.channels.end());
    }
    QElapsedTimer clock;
    clock.start();
    CDeviceOperation op;
    const int handle = op.connectServer();
    const int sent = handle < 0 ? -1
                                : ZkSdkSetDeviceParam(handle, ZK_REQ_DEVICE_DELETE, devices.data(), int(devices.size()),
                                                      channels.data(), int(channels.size()), deviceSdkCallback, &op);
    if (handle >= 0)
        op.disconnectDevice(handle);
    const double ms = clock.nsecsElapsed() / 1e6;
    return sent < 0 ? -1 : ms;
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
        // The program, the floor of its own steps, the set-based floor, and
        // the recording server's part alone; all timed by this process's
        // clock, each sent over a connection of this process.
        const int cases = 4;
        QVector<double> figures[cases];
        Installation inst;
        // The first round is the warm-up; the cases take turns going first.
        for (int i = 0; i < samples + 1 && status == 0; ++i) {
            for (int turn = 0; turn < cases && status == 0; ++turn) {
                const int c = (turn + i) % cases;
                const double ms = c == 0 ? deleteAll(inst, out)
                                 : c == 3 ? pushAlone(inst, out)
                                          : floorAll(inst, c == 2, out);
                if (ms < 0)
                    status = 1;
                else if (i > 0)
                    figures[c].append(ms);
            }
        }
        if (status == 0) {
            const double program = BenchFigure::of(figures[0]).median;
            const double own = BenchFigure::of(figures[1]).median;
            const double floor = BenchFigure::of(figures[2]).median;
            out << "delete all of 256 channels x 100 users (25600 rights rows), each timed by this process's clock\n"
                   "from its first statement to its end, cases in turn:\n"
                << "  the program as the main window runs it, recording server included (aim under 250 ms and\n"
                   "  within 1.5x of the set-based floor):\n    "
                << BenchFigure::of(figures[0]).text("ms") << "\n"
                << "  the floor of its own steps: the devices read, their channels, storage and rights rows read\n"
                   "  with locks, four deletes keyed by the device and channel sets, one transaction:\n    "
                << BenchFigure::of(figures[1]).text("ms") << "\n"
                << "  the set-based floor: four joined deletes, one transaction:\n    "
                << BenchFigure::of(figures[2]).text("ms") << "\n"
                << "  the recording server's part alone (the same delete sent to it):\n    "
                << BenchFigure::of(figures[3]).text("ms") << "\n"
                << QString::asprintf("  the program against the set-based floor: %.2fx; against the floor of its own steps: %.2fx\n",
                                     floor > 0 ? program / floor : 0.0, own > 0 ? program / own : 0.0);
        }
    }
    ZkClientSDKCleanup();
    return status;
}
