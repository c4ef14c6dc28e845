// Loads an installation of 64 devices with 4 channels each, their storage rows
// and the rights of 100 users through CSystemInfo, reads it back, and compares
// with the mysql client loading the same rows from a dump in one transaction.
// Both roads start from empty tables in every sample; a warm-up round first,
// then the two in turn, the first of them changing every round.
// Aim: the library's write within 2x of the client's load.
// Not a test; run by hand:  bench_systeminfo [samples]   (default 7)
#include "benchstats.h"
#include "mysqlclient.h"
#include "recordfield.h"
#include "systeminfo.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>
#include <vector>

namespace {

using RecordField::zeroed;

QString newGuid()
{
    // GetGuid fills a plain character buffer, and readText is given the buffer's size so that it
    // cannot read past the end.
    char buffer[ZK_GUID_LEN];
    CSystemInfo::GetGuid(buffer, ZK_GUID_LEN);
    return RecordField::readText(buffer, sizeof buffer);
}

// The records in the form the library's write calls take them: plain arrays, one per table. They
// are built once and written again in every round, so all samples carry the same data.
struct Installation {
    std::vector<__tagZkDeviceParam> devices;
    std::vector<__tagZkChannelParam> channels;
    std::vector<__tagZkStorageInfo> storage;
    std::vector<__tagZkUserInfo> users;
    std::vector<__tagZkUserChannelRights> rights;

    // For the sizes built below this is 64 devices + 256 channels + 256 storage rows + 100 users +
    // 25600 rights = 26276 rows, nearly all of them rights.
    int rows() const
    {
        return int(devices.size() + channels.size() + storage.size() + users.size() + rights.size());
    }
};

// Builds the records in memory, outside any measured time. The GUIDs are new in each run of the
// program but stay the same across its rounds.
Installation installation()
{
    Installation inst;
    const QString server = QStringLiteral(ZK_LOCAL_SERVER_GUID);
    for (int d = 0; d < 64; ++d) {
        auto dev = zeroed<__tagZkDeviceParam>();
        RecordField::setText(dev.deviceGuid, newGuid());
        RecordField::setText(dev.serverGuid, server);
        RecordField::setText(dev.name, QStringLiteral("Device %1").arg(d + 1));
        RecordField::setText(dev.address, QStringLiteral("127.0.1.%1").arg(d + 1));
        dev.protocol = 13;
        dev.deviceKind = 201;
        dev.port = 8000;
        dev.channelCount = 4;
        inst.devices.push_back(dev);
        for (int c = 0; c < 4; ++c) {
            auto ch = zeroed<__tagZkChannelParam>();
            // Kept in a variable because the storage row below must name the same channel.
            const QString guid = newGuid();
            RecordField::setText(ch.channelGuid, guid);
            RecordField::setText(ch.deviceGuid, RecordField::text(dev.deviceGuid));
            // Cameras are numbered through the whole installation: device 2 (d = 1) has Camera 5
            // to Camera 8.
            RecordField::setText(ch.name, QStringLiteral("Camera %1").arg(d * 4 + c + 1));
            ch.channelIndex = c;
            inst.channels.push_back(ch);
            auto st = zeroed<__tagZkStorageInfo>();
            RecordField::setText(st.channelGuid, guid);
            RecordField::setText(st.recordPath, QStringLiteral("/Orvel/Record"));
            RecordField::setText(st.archivePath, QStringLiteral("/Orvel/Archives"));
            st.retentionMinutes = 7200;
            inst.storage.push_back(st);
        }
    }
    for (int u = 0; u < 100; ++u) {
        auto user = zeroed<__tagZkUserInfo>();
        RecordField::setText(user.guid, newGuid());
        RecordField::setText(user.name, QStringLiteral("user%1").arg(u));
        user.userType = 5;
        inst.users.push_back(user);
        // One row for each pair of user and channel, so this loop must come after all the channels
        // exist: 100 x 256 rows.
        for (const auto& ch : inst.channels) {
            auto r = zeroed<__tagZkUserChannelRights>();
            RecordField::setText(r.guid, newGuid());
            RecordField::setText(r.channelGuid, RecordField::text(ch.channelGuid));
            RecordField::setText(r.userGuid, RecordField::text(user.guid));
            // The right flags are single bytes lying one after another from cameraRight on; this
            // sets the whole run of them to 1.
            std::memset(&r.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
            inst.rights.push_back(r);
        }
    }
    return inst;
}

// The order matters: holds pairs these names by position with its array of expected counts.
const QStringList installationTables { QStringLiteral("devices"), QStringLiteral("channels"),
                                       QStringLiteral("storage"), QStringLiteral("users"),
                                       QStringLiteral("channel_rights") };

// Stops at the first table that cannot be emptied, since a sample started on leftover rows would
// measure something else.
bool empty(const TestDatabase& db, const QStringList& tables, QTextStream& out)
{
    for (const QString& table : tables) {
        QString error;
        if (!db.exec(QStringLiteral("TRUNCATE TABLE `%1`").arg(table), &error)) {
            out << "cannot empty " << table << ": " << error << "\n";
            return false;
        }
    }
    return true;
}

// The rows each table holds, as the installation has them.
bool holds(const TestDatabase& db, const Installation& inst, QTextStream& out, const char* road)
{
    // Same order as installationTables; a table added there needs its count here at the same
    // place.
    const int expected[] = { int(inst.devices.size()), int(inst.channels.size()), int(inst.storage.size()),
                             int(inst.users.size()), int(inst.rights.size()) };
    bool ok = true;
    for (int i = 0; i < installationTables.size(); ++i) {
        // Counted through the TestDatabase rather than the library, so both roads are checked by
        // the same independent query.
        const int rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(installationTables.at(i))).toInt();
        if (rows != expected[i]) {
            out << road << ": " << installationTables.at(i) << " holds " << rows << " rows, not " << expected[i] << "\n";
            // The loop goes on after a mismatch, so that one run reports every table that is
            // wrong.
            ok = false;
        }
    }
    return ok;
}

bool connectTo(const TestDatabase& db)
{
    // There is one CSystemInfo for the whole program, so connecting it to one schema takes it away
    // from the other. LoadSystemInfo runs only when the connection was made.
    CSystemInfo* info = CSystemInfo::GetInstence();
    return info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                 TestDatabase::password(), db.schema()) >= 0
        && info->LoadSystemInfo() >= 0;
}

// Milliseconds of the library's write and of its read back, or false.
bool throughLibrary(Installation& inst, const TestDatabase& db, double* writeMs, double* readMs, QTextStream& out)
{
    // Connects again in every round, before the clock starts: main has pointed the library at the
    // client's schema before the first round. The connection and the emptying are left out of the
    // figures.
    if (!connectTo(db) || !empty(db, installationTables, out)) {
        out << "library road: cannot prepare its schema\n";
        return false;
    }
    CSystemInfo* info = CSystemInfo::GetInstence();
    QElapsedTimer clock;
    clock.start();
    // Each call is made only if the one before returned 0, so a failure leaves the later tables
    // empty and the round is given up.
    bool ok = info->SetDeviceParam(ZK_REQ_DEVICE_ADD, inst.devices.data(), int(inst.devices.size()),
                                   inst.channels.data(), int(inst.channels.size())) == 0
        && info->SetStorageInfo(ZK_REQ_STORAGE_ADD, inst.storage.data(), int(inst.storage.size())) == 0
        && info->SetUserInfo(ZK_REQ_USER_ADD, inst.users.data(), int(inst.users.size())) == 0
        && info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, inst.rights.data(), int(inst.rights.size())) == 0;
    *writeMs = clock.nsecsElapsed() / 1e6;
    // The five reads are timed on their own; the checks and the releases come after the clock has
    // been read.
    clock.restart();
    auto* d = info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
    auto* c = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
    auto* s = info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, nullptr, 0, false);
    auto* u = info->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false);
    auto* r = info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET_ALL, nullptr, 0, false);
    *readMs = clock.nsecsElapsed() / 1e6;
    if (!ok)
        out << "library road: a write failed\n";
    // The pointers are tested before the counts, because a failed read gives a null list. The
    // first record's content is not compared here, only how many there are.
    if (!(d && c && s && u && r && d->count == int(inst.devices.size()) && c->count == int(inst.channels.size())
          && s->count == int(inst.storage.size()) && u->count == int(inst.users.size())
          && r->count == int(inst.rights.size()))) {
        out << "library road: the read back did not give every row\n";
        ok = false;
    }
    // Reached after failures too, so that the lists are given back on every path that read them.
    info->ReleaseDeviceParamList(d);
    info->ReleaseChannelParamList(c);
    info->ReleaseStorageInfoList(s);
    info->ReleaseUserInfo(u);
    info->ReleaseChannelRightsList(r);
    // The counts in the database are asked for only when the writes and the read back went well.
    return ok && holds(db, inst, out, "library road");
}

// What the client's samples need from round to round; filled once by prepareClient, after the
// library's first write.
struct ClientRoad {
    MysqlClient client;
    QString load;          // the dump in one transaction
    QStringList tables;    // every table the dump fills
};

// Makes the client's load file from the rows the library wrote.
bool prepareClient(ClientRoad& road, const QTemporaryDir& dir, const TestDatabase& from, QTextStream& out)
{
    // Works in the temporary directory of main, which must outlive all rounds because the load
    // file is read again in each of them.
    if (!road.client.prepare(dir))
        return false;
    const QString dump = dir.filePath(QStringLiteral("rows.sql"));
    road.load = dir.filePath(QStringLiteral("load.sql"));
    // The dump carries rows alone, as the target schema has its tables already. Table locks and
    // key switching are left out because LOCK TABLES and ALTER TABLE commit implicitly in MySQL,
    // which would break up the single transaction written around the rows below.
    if (road.client.run(QStringLiteral("mysqldump"),
                        { QStringLiteral("--no-create-info"), QStringLiteral("--skip-add-locks"),
                          QStringLiteral("--skip-disable-keys"), QString::fromUtf8(from.schema()) },
                        QString(), dump) != 0) {
        out << "mysqldump failed\n";
        return false;
    }
    QFile in(dump), outFile(road.load);
    if (!in.open(QIODevice::ReadOnly) || !outFile.open(QIODevice::WriteOnly))
        return false;
    const QByteArray rows = in.readAll();
    // One transaction for the whole load, so that the client is not slowed by a commit for each
    // INSERT statement. Both files are closed when the function returns, before mysql reads the
    // result.
    outFile.write("START TRANSACTION;\n");
    outFile.write(rows);
    outFile.write("COMMIT;\n");
    // Multiline, so that the anchor matches at the start of each line of the dump and not only at
    // its very beginning.
    const QRegularExpression insert(QStringLiteral("^INSERT INTO `([^`]+)`"), QRegularExpression::MultilineOption);
    for (auto it = insert.globalMatch(QString::fromUtf8(rows)); it.hasNext();) {
        const QString table = it.next().captured(1);
        // A large table can be spread over several INSERT statements; its name is wanted once.
        if (!road.tables.contains(table))
            road.tables << table;
    }
    // A dump that lacks one of the five tables would make the client's load look faster than it
    // is, so it is refused here.
    for (const QString& table : installationTables) {
        if (!road.tables.contains(table)) {
            out << "the dump holds no rows of " << table << "\n";
            return false;
        }
    }
    return true;
}

bool throughClient(const ClientRoad& road, const Installation& inst, const TestDatabase& db, double* ms,
                   QTextStream& out)
{
    // Empties all tables named in the dump, which may be more than the installation's own. A row
    // left from the round before would clash with the same key in the file.
    if (!empty(db, road.tables, out))
        return false;
    QElapsedTimer clock;
    clock.start();
    // The measured time includes starting the mysql process and its connection, not only the load
    // itself.
    if (road.client.run(QStringLiteral("mysql"), { QString::fromUtf8(db.schema()) }, road.load) != 0) {
        out << "mysql failed\n";
        return false;
    }
    *ms = clock.nsecsElapsed() / 1e6;
    return holds(db, inst, out, "client road");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Text that is not a number reads as 0 and is raised to 1, so at least one measured round
    // follows the warm-up.
    const int samples = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    if (TestDatabase::port() == 0) {
        out << "Start a server first: tests/dbfixture.sh start DIR; then run with ORVEL_TEST_DB_DIR=DIR\n";
        return 2;
    }
    TestDatabase viaLibrary(QStringLiteral("bench_lib"));
    TestDatabase viaClient(QStringLiteral("bench_cli"));
    if (!viaLibrary.isValid() || !viaClient.isValid()) {
        out << "cannot make the bench schemas: " << viaLibrary.error() << viaClient.error() << "\n";
        return 1;
    }
    // Must come before connectTo, which fetches the instance and uses it at once.
    CSystemInfo::CreateInstence();
    // The client's schema gets the library's tables, empty.
    if (!connectTo(viaClient)) {
        out << "cannot connect\n";
        return 1;
    }
    // Not const, because the library's write calls take pointers into its vectors.
    Installation inst = installation();
    QTemporaryDir dir;
    ClientRoad road;
    QVector<double> write, read, client, ratio;
    // One round more than the samples asked for: with 7 there are 8, and round 0 is not counted.
    for (int round = 0; round < samples + 1; ++round) {
        double writeMs = 0, readMs = 0, clientMs = 0;
        bool ok = true;
        for (int step = 0; step < 2 && ok; ++step) {
            // The library goes first in even rounds; the first round's library
            // rows are the client's dump, so it goes first there too.
            if ((step == 0) == (round % 2 == 0)) {
                // Round 0 runs library then client, round 1 client then library, and so on, so
                // neither road always profits from what the other left warm.
                ok = throughLibrary(inst, viaLibrary, &writeMs, &readMs, out);
                // An empty load path marks that the dump has not been made yet, so this happens in
                // round 0 only, outside both clocks.
                if (ok && road.load.isEmpty())
                    ok = prepareClient(road, dir, viaLibrary, out);
            } else {
                ok = throughClient(road, inst, viaClient, &clientMs, out);
            }
        }
        // One failed sample ends the run without figures, as the rounds' values are only
        // comparable when all rows arrived.
        if (!ok) {
            out << "round " << round << " failed; no figures\n";
            return 1;
        }
        if (round == 0)    // warm-up
            continue;
        write << writeMs;
        read << readMs;
        client << clientMs;
        // Taken within the round, so that a slow moment of the machine touches both sides of the
        // ratio. The lower bound keeps the division away from zero.
        ratio << writeMs / qMax(0.001, clientMs);
    }
    out << "64 devices x 4 channels, storage, 100 users with their rights: " << inst.rows()
        << " rows, checked in both schemas after every sample\n";
    out << "  library write:          " << BenchFigure::of(write).text("ms") << "\n";
    out << "  library read back:      " << BenchFigure::of(read).text("ms") << "\n";
    out << "  mysql client load:      " << BenchFigure::of(client).text("ms") << "\n";
    out << "  write / load, per round: " << BenchFigure::of(ratio).text("x", 2) << " (aim within 2x)\n";
    return 0;
}
