// Deleting devices as the main window's delete commands do: the devices of
// the local server read, then one deleteDevice call with them, recording
// server push included.
//  - all of 64 devices x 4 channels with 100 users ("Delete All Hardware");
//  - one device of 4 channels out of installations of 16, 64, 256 and 1024
//    channels with 100 users, the sizes taken in turn in every round; the
//    device is added back (not timed) after each sample.
// Beside "delete all", in turn with it, timed by the server itself (no
// recording server), each sent by the mysql client in one transaction:
//  - the same statements through the client: the reads and deletes the
//    configuration library sends, as plain statements;
//  - the set-based floor: the whole deletion as four statements that join
//    the devices to their channels, storage and rights in the database.
// Not a test; run by hand:  bench_devicedelete [samples]   (default 9)
#include "benchstats.h"
#include "deviceoperation.h"
#include "mysqlclient.h"
#include "opfixture.h"
#include "systemstore.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// The statements the delete-all command makes the library send, in its order,
// as one script; empty when a key is not plain.
QString floorScript(CSystemInfo* info)
{
    QString sql;
    QTextStream script(&sql);
    const QString server = QStringLiteral(ZK_LOCAL_SERVER_GUID);
    auto filter = zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.serverGuid, server);
    __tagZkDeviceParamList* devices = info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    if (!devices)
        return QString();
    QStringList deviceKeys, channelKeys, rightsKeys;
    for (int d = 0; d < devices->count; ++d)
        deviceKeys << RecordField::text(devices->list[d].deviceGuid);
    info->ReleaseDeviceParamList(devices);
    __tagZkChannelParamList* channels = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
    if (!channels)
        return QString();
    for (int c = 0; c < channels->count; ++c)
        channelKeys << RecordField::text(channels->list[c].channelGuid);
    info->ReleaseChannelParamList(channels);
    __tagZkUserChannelRightsList* rights = info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET_ALL, nullptr, 0, false);
    if (!rights)
        return QString();
    for (int r = 0; r < rights->count; ++r)
        rightsKeys << RecordField::text(rights->list[r].guid);
    info->ReleaseChannelRightsList(rights);
    for (const QStringList* keys : { &deviceKeys, &channelKeys, &rightsKeys })
        for (const QString& key : *keys)
            if (!plainKey(key))
                return QString();
    // A read keyed by each of many values, as the library sends it.
    const auto readEach = [&script](const char* table, const char* column, const QStringList& keys) {
        for (int start = 0; start < keys.size(); start += SystemStore::valuesPerStatement) {
            script << "SELECT t.rec FROM " << table << " t JOIN (";
            const QStringList part = keys.mid(start, SystemStore::valuesPerStatement);
            for (int i = 0; i < part.size(); ++i)
                script << (i ? " UNION ALL SELECT '" : "SELECT '") << part.at(i) << (i ? "', " : "' AS v, ")
                       << i << (i ? "" : " AS place");
            script << ") k ON t." << column << " = k.v ORDER BY k.place, t.seq;\n";
        }
    };
    const auto deleteEach = [&script](const char* table, const char* column, const QStringList& keys) {
        for (int start = 0; start < keys.size(); start += SystemStore::valuesPerStatement)
            script << "DELETE FROM " << table << " WHERE " << column << " IN ("
                   << keyList(keys.mid(start, SystemStore::valuesPerStatement)) << ");\n";
    };
    script << "SET @t0 = NOW(6);\n"
           << "SELECT rec FROM devices WHERE server_guid = '" << server << "' ORDER BY seq;\n"
           << "START TRANSACTION;\n";
    readEach("channels", "device_guid", deviceKeys);
    readEach("storage", "channel_guid", channelKeys);
    readEach("channel_rights", "channel_guid", channelKeys);
    script << "SET @t1 = NOW(6);\n";
    deleteEach("channels", "device_guid", deviceKeys);
    deleteEach("devices", "guid", deviceKeys);
    deleteEach("storage", "channel_guid", channelKeys);
    deleteEach("channel_rights", "guid", rightsKeys);
    script << "COMMIT;\n"
           << "SELECT CONCAT('floor_us=', TIMESTAMPDIFF(MICROSECOND, @t0, NOW(6)), ' ',"
              " TIMESTAMPDIFF(MICROSECOND, @t1, NOW(6)));\n";
    return sql;
}

// The whole deletion as the database would do it in set-based statements.
QString setBasedScript()
{
    const QString server = QStringLiteral(ZK_LOCAL_SERVER_GUID);
    const QString ofServer = QStringLiteral(" JOIN channels c ON %1.channel_guid = c.guid JOIN devices d"
                                            " ON c.device_guid = d.guid WHERE d.server_guid = '%2'");
    QString sql;
    QTextStream script(&sql);
    script << "SET @t0 = NOW(6);\n"
           << "START TRANSACTION;\n"
           << "SET @t1 = NOW(6);\n"
           << "DELETE r FROM channel_rights r" << ofServer.arg(QStringLiteral("r"), server) << ";\n"
           << "DELETE s FROM storage s" << ofServer.arg(QStringLiteral("s"), server) << ";\n"
           << "DELETE c FROM channels c JOIN devices d ON c.device_guid = d.guid WHERE d.server_guid = '" << server
           << "';\n"
           << "DELETE FROM devices WHERE server_guid = '" << server << "';\n"
           << "COMMIT;\n"
           << "SELECT CONCAT('floor_us=', TIMESTAMPDIFF(MICROSECOND, @t0, NOW(6)), ' ',"
              " TIMESTAMPDIFF(MICROSECOND, @t1, NOW(6)));\n";
    return sql;
}

// Milliseconds the server took for the floor script, or -1; *deletes gets
// the part from the first delete to the commit.
double floorAll(Installation& inst, bool setBased, const MysqlClient& client, const QTemporaryDir& dir,
                double* deletes, QTextStream& out)
{
    if (!build(inst, 256, out))
        return -1;
    const QString script = setBased ? setBasedScript() : floorScript(inst.fx->info());
    const QString in = dir.filePath(QStringLiteral("floor.sql")), answer = dir.filePath(QStringLiteral("floor.out"));
    QFile file(in);
    if (script.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.toUtf8()) < 0) {
        out << "cannot write the floor's statements\n";
        return -1;
    }
    file.close();
    if (client.run(QStringLiteral("mysql"), { QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
                                              QString::fromUtf8(inst.fx->database()->schema()) },
                   in, answer) != 0) {
        out << "the mysql client failed on the floor's statements\n";
        return -1;
    }
    QFile result(answer);
    const QByteArray all = result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
    const int at = all.lastIndexOf("floor_us=");
    const QList<QByteArray> figures = at < 0 ? QList<QByteArray>() : all.mid(at + 9).trimmed().split(' ');
    bool ok = figures.size() == 2, deletesOk = false;
    const double us = ok ? figures.at(0).toDouble(&ok) : 0;
    *deletes = figures.size() == 2 ? figures.at(1).toDouble(&deletesOk) / 1000.0 : 0;
    if (!ok || !deletesOk || inst.fx->count("devices") != 0 || !rowsAre(*inst.fx, 0)) {
        out << "the floor's statements did not delete everything\n";
        return -1;
    }
    return us / 1000.0;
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
        // The program, the same statements through the client, the set-based floor.
        QVector<double> figures[3], deletes[3];
        Installation inst;
        QTemporaryDir dir;
        MysqlClient client;
        if (!dir.isValid() || !client.prepare(dir)) {
            out << "cannot write the mysql client's option file\n";
            status = 1;
        }
        // The first round is the warm-up; the three take turns going first.
        for (int i = 0; i < samples + 1 && status == 0; ++i) {
            for (int turn = 0; turn < 3 && status == 0; ++turn) {
                const int c = (turn + i) % 3;
                double deleted = 0;
                const double ms = c == 0 ? deleteAll(inst, out) : floorAll(inst, c == 2, client, dir, &deleted, out);
                if (ms < 0) {
                    status = 1;
                } else if (i > 0) {
                    figures[c].append(ms);
                    deletes[c].append(deleted);
                }
            }
        }
        if (status == 0) {
            const double program = BenchFigure::of(figures[0]).median;
            const double floor = BenchFigure::of(figures[2]).median;
            out << "delete all of 256 channels x 100 users (25600 rights rows), aim under 250 ms and within 1.5x of\n"
                   "the set-based floor:\n  "
                << BenchFigure::of(figures[0]).text("ms") << "\n"
                << "  the same statements through the client, timed by the server:\n  "
                << BenchFigure::of(figures[1]).text("ms") << "\n"
                << "  of which the deletes alone, first to commit:\n  "
                << BenchFigure::of(deletes[1]).text("ms") << "\n"
                << "  the set-based floor, four statements in the database, timed by the server:\n  "
                << BenchFigure::of(figures[2]).text("ms") << "\n"
                << QString::asprintf("  the program against the set-based floor: %.2fx\n", floor > 0 ? program / floor : 0.0);
        }
    }
    ZkClientSDKCleanup();
    return status;
}
