// Loads an installation of 64 devices with 4 channels each, their storage rows
// and the rights of 100 users through CSystemInfo, reads it back, and compares
// with the mysql client loading the same rows from a dump in one transaction.
#include "recordfield.h"
#include "systeminfo.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>
#include <vector>

namespace {

using RecordField::zeroed;

QString newGuid()
{
    char buffer[ZK_GUID_LEN];
    CSystemInfo::GetGuid(buffer, ZK_GUID_LEN);
    return RecordField::readText(buffer, sizeof buffer);
}

// Runs a client tool with the password in a private option file.
int runTool(const QString& tool, QStringList args, const QString& optionFile, const QString& in, const QString& out)
{
    QProcess p;
    args.prepend(QStringLiteral("--defaults-extra-file=") + optionFile);
    if (!in.isEmpty())
        p.setStandardInputFile(in);
    if (!out.isEmpty())
        p.setStandardOutputFile(out);
    p.start(tool, args);
    if (!p.waitForFinished(600000))
        return -1;
    if (p.exitCode() != 0)
        QTextStream(stderr) << p.readAllStandardError();
    return p.exitCode();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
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
    CSystemInfo* info = CSystemInfo::CreateInstence();

    // The installation.
    const QString server = QStringLiteral(ZK_LOCAL_SERVER_GUID);
    std::vector<__tagZkDeviceParam> devices;
    std::vector<__tagZkChannelParam> channels;
    std::vector<__tagZkStorageInfo> storage;
    std::vector<__tagZkUserInfo> users;
    std::vector<__tagZkUserChannelRights> rights;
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
        devices.push_back(dev);
        for (int c = 0; c < 4; ++c) {
            auto ch = zeroed<__tagZkChannelParam>();
            const QString guid = newGuid();
            RecordField::setText(ch.channelGuid, guid);
            RecordField::setText(ch.deviceGuid, RecordField::text(dev.deviceGuid));
            RecordField::setText(ch.name, QStringLiteral("Camera %1").arg(d * 4 + c + 1));
            ch.channelIndex = c;
            channels.push_back(ch);
            auto st = zeroed<__tagZkStorageInfo>();
            RecordField::setText(st.channelGuid, guid);
            RecordField::setText(st.recordPath, QStringLiteral("/Orvel/Record"));
            RecordField::setText(st.archivePath, QStringLiteral("/Orvel/Archives"));
            st.retentionMinutes = 7200;
            storage.push_back(st);
        }
    }
    for (int u = 0; u < 100; ++u) {
        auto user = zeroed<__tagZkUserInfo>();
        RecordField::setText(user.guid, newGuid());
        RecordField::setText(user.name, QStringLiteral("user%1").arg(u));
        user.userType = 5;
        users.push_back(user);
        for (const auto& ch : channels) {
            auto r = zeroed<__tagZkUserChannelRights>();
            RecordField::setText(r.guid, newGuid());
            RecordField::setText(r.channelGuid, RecordField::text(ch.channelGuid));
            RecordField::setText(r.userGuid, RecordField::text(user.guid));
            std::memset(&r.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
            rights.push_back(r);
        }
    }
    const int rows = int(devices.size() + channels.size() + storage.size() + users.size() + rights.size());

    // Through the library.
    if (info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                              TestDatabase::password(), viaLibrary.schema()) < 0
        || info->LoadSystemInfo() < 0) {
        out << "cannot connect\n";
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    bool ok = info->SetDeviceParam(ZK_REQ_DEVICE_ADD, devices.data(), int(devices.size()), channels.data(),
                                   int(channels.size())) == 0
        && info->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), int(storage.size())) == 0
        && info->SetUserInfo(ZK_REQ_USER_ADD, users.data(), int(users.size())) == 0
        && info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rights.data(), int(rights.size())) == 0;
    const qint64 writeMs = clock.restart();
    auto* d = info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
    auto* c = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
    auto* s = info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, nullptr, 0, false);
    auto* u = info->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false);
    auto* r = info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET_ALL, nullptr, 0, false);
    const qint64 readMs = clock.elapsed();
    ok = ok && d && c && s && u && r && d->count == 64 && c->count == 256 && s->count == 256 && u->count == 100
        && r->count == 25600;
    info->ReleaseDeviceParamList(d);
    info->ReleaseChannelParamList(c);
    info->ReleaseStorageInfoList(s);
    info->ReleaseUserInfo(u);
    info->ReleaseChannelRightsList(r);
    if (!ok) {
        out << "the library load failed\n";
        return 1;
    }

    // The same rows through the mysql client, from a dump, in one transaction.
    QTemporaryDir dir;
    const QString options = dir.filePath(QStringLiteral("client.cnf"));
    {
        QFile f(options);
        f.open(QIODevice::WriteOnly);
        f.write("[client]\nuser=marlow\npassword=739204\nhost=127.0.0.1\nport=" + QByteArray::number(TestDatabase::port()) + "\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString dump = dir.filePath(QStringLiteral("rows.sql"));
    const QString load = dir.filePath(QStringLiteral("load.sql"));
    if (runTool(QStringLiteral("mysqldump"), { QStringLiteral("--no-create-info"), QStringLiteral("--skip-add-locks"),
                                               QStringLiteral("--skip-disable-keys"), QString::fromUtf8(viaLibrary.schema()) },
                options, QString(), dump) != 0) {
        out << "mysqldump failed\n";
        return 1;
    }
    {
        QFile in(dump), outFile(load);
        in.open(QIODevice::ReadOnly);
        outFile.open(QIODevice::WriteOnly);
        outFile.write("START TRANSACTION;\n");
        outFile.write(in.readAll());
        outFile.write("COMMIT;\n");
    }
    // Same tables, empty, in the client's schema.
    info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(), TestDatabase::password(),
                          viaClient.schema());
    info->LoadSystemInfo();
    viaClient.exec(QStringLiteral("DELETE FROM servers"));
    clock.restart();
    if (runTool(QStringLiteral("mysql"), { QString::fromUtf8(viaClient.schema()) }, options, load, QString()) != 0) {
        out << "mysql failed\n";
        return 1;
    }
    const qint64 clientMs = clock.elapsed();
    const QString loaded = viaClient.scalar(QStringLiteral("SELECT COUNT(*) FROM channel_rights"));

    out << "rows: " << rows << " (" << loaded << " rights loaded by the client)\n";
    out << "CSystemInfo write: " << writeMs << " ms, read back: " << readMs << " ms\n";
    out << "mysql client load: " << clientMs << " ms\n";
    out << "ratio (library write / client load): " << QString::number(double(writeMs) / qMax<qint64>(1, clientMs), 'f', 2)
        << "\n";
    return 0;
}
