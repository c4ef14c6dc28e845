/*
 * Exercises CSystemInfo against a real database server: records go in through its Set calls, come
 * back through its Get calls, and are compared byte for byte or checked in the tables by direct
 * SQL. All tests share the single CSystemInfo, while each test run gets a schema of its own, which
 * init connects and then loads, in that order. Get calls that return a list give null for failure
 * and a list with count 0 for no rows, and the caller hands the list back to the matching Release
 * call. Set calls return 0 when the write was kept.
 */
#include "commitcutproxy.h"
#include "recordfield.h"
#include "systeminfo.h"
#include "systemstore.h"
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

// Lets the enum be a column of a data table and be fetched by QFETCH.
Q_DECLARE_METATYPE(CommitCutProxy::Cut)

namespace {

using RecordField::zeroed;

template <typename T>
bool sameBytes(const T& a, const T& b)
{
    // Compares padding and the bytes after each text's end as well, so both records must have
    // started out zeroed; otherwise equal fields could still compare as different.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Fills fields of several types with non-zero values, so that a byte comparison notices one that
// was lost or moved. channelCount is 2 here whatever number of channels a test really stores.
__tagZkDeviceParam device(const QString& guid, const QString& server, const QString& name)
{
    auto d = zeroed<__tagZkDeviceParam>();
    RecordField::setText(d.deviceGuid, guid);
    RecordField::setText(d.serverGuid, server);
    RecordField::setText(d.name, name);
    RecordField::setText(d.address, QStringLiteral("127.0.0.1"));
    RecordField::setText(d.password, QStringLiteral("secret"));
    d.protocol = 13;
    d.deviceKind = 201;
    d.port = 8000;
    d.channelCount = 2;
    d.searchExtra = 0x1234;
    return d;
}

// Index counts from 0 and the name from 1: index 0 becomes "Camera 1". The identifier is written
// to both of the record's identifier fields.
__tagZkChannelParam channel(const QString& guid, const QString& deviceGuid, int index)
{
    auto c = zeroed<__tagZkChannelParam>();
    RecordField::setText(c.channelGuid, guid);
    RecordField::setText(c.deviceGuid, deviceGuid);
    RecordField::setText(c.name, QStringLiteral("Camera %1").arg(index + 1));
    RecordField::setText(c.channelGuidCopy, guid);
    c.channelIndex = index;
    c.field164 = 200;
    c.withinLimit = 1;
    return c;
}

// A row that grants every right to one user on one channel; tests take single rights away
// afterwards.
__tagZkUserChannelRights rights(const QString& guid, const QString& channelGuid, const QString& userGuid)
{
    auto r = zeroed<__tagZkUserChannelRights>();
    RecordField::setText(r.guid, guid);
    RecordField::setText(r.channelGuid, channelGuid);
    RecordField::setText(r.userGuid, userGuid);
    // Relies on the flags being single bytes in a row, beginning with cameraRight.
    std::memset(&r.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
    return r;
}

// Names of the records of a list, in list order.
template <typename List, typename Name>
QStringList names(List* list, Name name)
{
    QStringList out;
    // A null list gives no names, so a failed read fails the comparison with the expected names
    // instead of crashing. Where no names are expected, the caller has to check the pointer
    // itself.
    for (int i = 0; list && i < list->count; ++i)
        out << name(list->list[i]);
    return out;
}

const QString kServer = QStringLiteral(ZK_LOCAL_SERVER_GUID);
// Only has to differ from the local server's identifier, so that filtering by server has something
// to leave out.
const QString kOtherServer = QStringLiteral("00000000-0000-0000-0000-000000000001");

} // namespace

// m_info lives as long as the program and carries its connection from test to test; m_db is
// replaced for each one. A test that connects elsewhere needs no repair at its end, because init
// connects again.
class TestSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Checked first, so that a missing server gives one clear message instead of a failure in
        // each test.
        QVERIFY2(TestDatabase::port() > 0, "the test database server is not running");
        m_info = CSystemInfo::CreateInstence();
        QCOMPARE(CSystemInfo::GetInstence(), m_info);
        // Creating again must return the existing instance, as every part of the program shares
        // its connection.
        QCOMPARE(CSystemInfo::CreateInstence(), m_info);
    }

    // Qt Test runs this before each test function and before each row of a data-driven one, so
    // rows never see each other's records.
    void init()
    {
        // The schema is named after the test function. Rows of one function therefore share a
        // name, and cleanup has to let the old database go before this makes the next.
        m_db.reset(new TestDatabase(QString::fromLatin1(QTest::currentTestFunction())));
        QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
        QCOMPARE(m_info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                         TestDatabase::password(), m_db->schema()), 0);
        // Loading makes the tables, so no Set or Get call can work before it.
        QCOMPARE(m_info->LoadSystemInfo(), 0);
    }

    void cleanup() { m_db.reset(); }

    void unusableDatabaseFailsQuickly_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("schema");
        // Port 1 stands for a server that does not answer; the other two rows reach the real
        // server and fail later, at the login and at the schema.
        QTest::newRow("server down") << 1 << TestDatabase::password() << QByteArray("farsight");
        QTest::newRow("wrong password") << TestDatabase::port() << QByteArray("wrong") << QByteArray("farsight");
        QTest::newRow("missing schema") << TestDatabase::port() << TestDatabase::password() << QByteArray("no_such_schema_x");
    }

    void unusableDatabaseFailsQuickly()
    {
        QFETCH(int, port);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, schema);
        QElapsedTimer clock;
        clock.start();
        // init has just made a good connection. The calls that follow must fail all the same,
        // rather than go on using that earlier one.
        QVERIFY(m_info->ConnectDatabase("127.0.0.1", port, "marlow", password.constData(), schema.constData()) < 0);
        QVERIFY(m_info->LoadSystemInfo() < 0);
        // A read reports failure by null, where an empty table would give a list.
        QVERIFY(m_info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false) == nullptr);
        auto d = device(QStringLiteral("D1"), kServer, QStringLiteral("x"));
        QVERIFY(m_info->SetDeviceParam(ZK_REQ_DEVICE_ADD, &d, 1, nullptr, 0) < 0);
        // The clock started before the connection attempt, so the limit covers the attempt and all
        // the calls after it together.
        QVERIFY2(clock.elapsed() < 10000, "a failed connection must not hold the caller");
    }

    void emptyTablesReadAsEmptyLists()
    {
        auto* devices = m_info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
        auto* users = m_info->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false);
        auto* archives = m_info->GetArchiveParam(ZK_REQ_ARCHIVE_GET_ALL, nullptr, 0, false);
        // The lists must exist although there is nothing in them: null would mean that the read
        // failed.
        QVERIFY(devices && users && archives);
        QCOMPARE(devices->count, 0);
        QCOMPARE(users->count, 0);
        QCOMPARE(archives->count, 0);
        m_info->ReleaseDeviceParamList(devices);
        m_info->ReleaseUserInfo(users);
        m_info->ReleaseArchiveParamList(archives);
        // Releasing null is harmless.
        m_info->ReleaseDeviceParamList(nullptr);
        m_info->ReleaseStorageInfoList(nullptr);
    }

    // Follows three devices on two servers and their four channels through adding, the various
    // filters, changing and deleting.
    void devicesAndChannelsRoundTrip()
    {
        __tagZkDeviceParam devs[] = { device(QStringLiteral("D1"), kServer, QStringLiteral("front")),
                                      device(QStringLiteral("D2"), kOtherServer, QStringLiteral("remote")),
                                      device(QStringLiteral("D3"), kServer, QStringLiteral("back")) };
        __tagZkChannelParam chans[] = { channel(QStringLiteral("C1"), QStringLiteral("D1"), 0),
                                        channel(QStringLiteral("C2"), QStringLiteral("D1"), 1),
                                        channel(QStringLiteral("C3"), QStringLiteral("D2"), 0),
                                        channel(QStringLiteral("C4"), QStringLiteral("D3"), 0) };
        // Devices and channels go in with one call; the channels name their devices by identifier,
        // so the two arrays need not be parallel.
        QCOMPARE(m_info->SetDeviceParam(ZK_REQ_DEVICE_ADD, devs, 3, chans, 4), 0);

        // Read all: byte-identical, in the order added.
        auto* all = m_info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
        QVERIFY(all);
        QCOMPARE(all->count, 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(sameBytes(all->list[i], devs[i]));
        m_info->ReleaseDeviceParamList(all);

        const auto deviceName = [](const __tagZkDeviceParam& d) { return RecordField::text(d.name); };
        // The server identifier in the filter selects, even with a count of 0.
        auto filter = zeroed<__tagZkDeviceParam>();
        RecordField::setText(filter.serverGuid, kServer);
        auto* local = m_info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
        // "remote" belongs to the other server and is left out; the two that remain keep the order
        // in which they were added.
        QCOMPARE(names(local, deviceName), (QStringList{ "front", "back" }));
        m_info->ReleaseDeviceParamList(local);
        // An all-zero filter reads every device.
        auto none = zeroed<__tagZkDeviceParam>();
        auto* every = m_info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &none, 0, false);
        QCOMPARE(names(every, deviceName), (QStringList{ "front", "remote", "back" }));
        m_info->ReleaseDeviceParamList(every);

        // By key: the device identifier.
        auto key = zeroed<__tagZkDeviceParam>();
        RecordField::setText(key.deviceGuid, QStringLiteral("D2"));
        auto* one = m_info->GetDeviceParam(ZK_REQ_DEVICE_GET, &key, 1, false);
        QCOMPARE(names(one, deviceName), QStringList{ "remote" });
        m_info->ReleaseDeviceParamList(one);

        // Channels by key accept several filter records (device identifier at 48).
        const auto channelGuid = [](const __tagZkChannelParam& c) { return RecordField::text(c.channelGuid); };
        __tagZkChannelParam keys[] = { zeroed<__tagZkChannelParam>(), zeroed<__tagZkChannelParam>() };
        RecordField::setText(keys[0].deviceGuid, QStringLiteral("D3"));
        RecordField::setText(keys[1].deviceGuid, QStringLiteral("D1"));
        // The filters are answered one after another, so D3's channel comes before those of D1
        // although it was stored last.
        auto* some = m_info->GetChannelParam(ZK_REQ_DEVICE_GET, keys, 2, false);
        QCOMPARE(names(some, channelGuid), (QStringList{ "C4", "C1", "C2" }));
        QVERIFY(sameBytes(some->list[1], chans[0]));
        m_info->ReleaseChannelParamList(some);
        // A filter without a device reads the channel of its own identifier;
        // with a device, the device's channels.
        auto own = zeroed<__tagZkChannelParam>();
        RecordField::setText(own.channelGuid, QStringLiteral("C3"));
        auto* mine = m_info->GetChannelParam(ZK_REQ_DEVICE_GET, &own, 1, false);
        QCOMPARE(names(mine, channelGuid), QStringList{ "C3" });
        QVERIFY(sameBytes(mine->list[0], chans[2]));
        m_info->ReleaseChannelParamList(mine);
        // The channel identifier C3 is still in the filter. The result shows that the device, once
        // given, decides alone, as C3 belongs to D2.
        RecordField::setText(own.deviceGuid, QStringLiteral("D1"));
        mine = m_info->GetChannelParam(ZK_REQ_DEVICE_GET, &own, 1, false);
        QCOMPARE(names(mine, channelGuid), (QStringList{ "C1", "C2" }));
        m_info->ReleaseChannelParamList(mine);

        // Modify, then delete: a device's channels go with it.
        devs[0].port = 9000;
        RecordField::setText(chans[0].name, QStringLiteral("Porch"));
        chans[0].disabled = 1;
        // Counts of 1 restrict the change to D1 and C1, the first element of each array.
        QCOMPARE(m_info->SetDeviceParam(ZK_REQ_DEVICE_MODIFY, devs, 1, chans, 1), 0);
        // The port is kept in a column of its own besides the stored record, and a change has to
        // reach both.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT port FROM devices WHERE guid='D1'")), QStringLiteral("9000"));
        auto* channels = m_info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
        // C1 is still first in the list: changing a record must not move it to the end of the
        // stored order.
        QVERIFY(sameBytes(channels->list[0], chans[0]));
        m_info->ReleaseChannelParamList(channels);

        // No channels are passed; C1 and C2 have to go because their device does.
        QCOMPARE(m_info->SetDeviceParam(ZK_REQ_DEVICE_DELETE, devs, 1, nullptr, 0), 0);
        channels = m_info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
        QCOMPARE(names(channels, channelGuid), (QStringList{ "C3", "C4" }));
        m_info->ReleaseChannelParamList(channels);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), QStringLiteral("2"));
    }

    // Takes three kinds of record through adding, reading, changing and deleting. Each kind has
    // its own request codes and its own key.
    void keyedKindsRoundTrip()
    {
        // Storage: key is the channel identifier.
        __tagZkStorageInfo rows[] = { zeroed<__tagZkStorageInfo>(), zeroed<__tagZkStorageInfo>() };
        for (int i = 0; i < 2; ++i) {
            RecordField::setText(rows[i].channelGuid, QStringLiteral("C%1").arg(i));
            RecordField::setText(rows[i].recordPath, QStringLiteral("/Orvel/Record"));
            RecordField::setText(rows[i].schedule.scheduleText, QStringLiteral("(0,2016)"));
            // The values differ between the two rows, so that a read of the wrong one fails the
            // byte comparison.
            rows[i].retentionMinutes = 7200 + i;
            rows[i].streamIndex = i;
        }
        QCOMPARE(m_info->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows, 2), 0);
        auto key = zeroed<__tagZkStorageInfo>();
        RecordField::setText(key.channelGuid, QStringLiteral("C1"));
        auto* one = m_info->GetStorageInfo(ZK_REQ_STORAGE_GET, &key, 1, false);
        QVERIFY(one && one->count == 1 && sameBytes(one->list[0], rows[1]));
        m_info->ReleaseStorageInfoList(one);
        rows[1].recordMode = 3;
        QCOMPARE(m_info->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &rows[1], 1), 0);
        // Row 1 was changed and row 0 deleted, so the full read below must give exactly the
        // changed row 1.
        QCOMPARE(m_info->SetStorageInfo(ZK_REQ_STORAGE_DELETE, &rows[0], 1), 0);
        auto* all = m_info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, nullptr, 0, false);
        QVERIFY(all && all->count == 1 && sameBytes(all->list[0], rows[1]));
        m_info->ReleaseStorageInfoList(all);

        // Users: read by identifier.
        auto user = zeroed<__tagZkUserInfo>();
        RecordField::setText(user.guid, QStringLiteral("U1"));
        RecordField::setText(user.name, QStringLiteral("admin"));
        user.userType = 1;
        QCOMPARE(m_info->SetUserInfo(ZK_REQ_USER_ADD, &user, 1), 0);
        user.userType = 2;
        QCOMPARE(m_info->SetUserInfo(ZK_REQ_USER_MODIFY, &user, 1), 0);
        // The record just written serves as its own filter, and the type 2 that comes back shows
        // that the change replaced the first value.
        auto* users = m_info->GetUserInfo(ZK_REQ_USER_GET, &user, 1, false);
        QVERIFY(users && users->count == 1 && sameBytes(users->list[0], user));
        m_info->ReleaseUserInfo(users);
        QCOMPARE(m_info->SetUserInfo(ZK_REQ_USER_DELETE, &user, 1), 0);
        users = m_info->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false);
        QCOMPARE(users->count, 0);
        m_info->ReleaseUserInfo(users);

        // Archive times.
        __tagZkArchiveinfo times[] = { zeroed<__tagZkArchiveinfo>(), zeroed<__tagZkArchiveinfo>() };
        RecordField::setText(times[0].guid, QStringLiteral("A0"));
        RecordField::setText(times[0].time, QStringLiteral("01:00:00"));
        RecordField::setText(times[1].guid, QStringLiteral("A1"));
        RecordField::setText(times[1].time, QStringLiteral("13:30:00"));
        QCOMPARE(m_info->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, times, 2), 0);
        // Deletes the first of the two, so that a delete which ignored the key would be noticed by
        // the missing second one.
        QCOMPARE(m_info->SetArchiveParam(ZK_REQ_ARCHIVE_DELETE, &times[0], 1), 0);
        auto* archives = m_info->GetArchiveParam(ZK_REQ_ARCHIVE_GET_ALL, nullptr, 0, false);
        QVERIFY(archives && archives->count == 1 && sameBytes(archives->list[0], times[1]));
        m_info->ReleaseArchiveParamList(archives);
    }

    // A read with many filters gives what a read per filter gives, one after
    // the other: duplicates twice, missing and empty keys nothing, keys
    // compared as the column compares them; also past the number of keys
    // one statement takes, and with filters on different keys.
    void manyFiltersReadAsOnePerFilter()
    {
        // retentionMinutes is the row's index here: C1 has 0, C2 has 1 and C3 has 2. It serves as
        // a short label for the row in the comparisons below.
        std::vector<__tagZkStorageInfo> rows;
        for (const char* channel : { "C1", "C2", "C3" }) {
            auto r = zeroed<__tagZkStorageInfo>();
            RecordField::setText(r.channelGuid, QString::fromLatin1(channel));
            r.retentionMinutes = int(rows.size());
            rows.push_back(r);
        }
        QCOMPARE(m_info->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), int(rows.size())), 0);
        const auto minutes = [](const __tagZkStorageInfo& r) { return QString::number(r.retentionMinutes); };
        // Builds the reference answer from one call per key, joined in the order of the keys.
        const auto readEach = [this, &minutes](const std::vector<__tagZkStorageInfo>& keys) {
            QStringList out;
            for (const auto& key : keys) {
                auto* one = m_info->GetStorageInfo(ZK_REQ_STORAGE_GET, &key, 1, false);
                out += names(one, minutes);
                m_info->ReleaseStorageInfoList(one);
            }
            return out;
        };
        std::vector<__tagZkStorageInfo> keys;
        // C2 and C1 are found, C9 and the empty key give nothing, and C2 comes a second time.
        // Whether "c3" finds C3 depends on how the column compares upper and lower case.
        for (const char* channel : { "C2", "C1", "C9", "", "c3", "C2" }) {
            auto k = zeroed<__tagZkStorageInfo>();
            RecordField::setText(k.channelGuid, QString::fromLatin1(channel));
            keys.push_back(k);
        }
        auto* many = m_info->GetStorageInfo(ZK_REQ_STORAGE_GET, keys.data(), int(keys.size()), false);
        // Compared with the single reads rather than with a fixed list, so that the test holds for
        // either outcome of "c3".
        QCOMPARE(names(many, minutes), readEach(keys));
        // The parts that do not depend on the comparison of letters: C2 then C1 at the start, and
        // the repeated C2 at the end.
        QCOMPARE(names(many, minutes).mid(0, 2), (QStringList{ "1", "0" }));
        QCOMPARE(names(many, minutes).last(), QStringLiteral("1"));
        m_info->ReleaseStorageInfoList(many);

        // More keys than one statement takes: the found ones in key order.
        std::vector<__tagZkStorageInfo> lots(std::size_t(SystemStore::valuesPerStatement + 3), zeroed<__tagZkStorageInfo>());
        for (std::size_t i = 0; i < lots.size(); ++i)
            RecordField::setText(lots[i].channelGuid, QStringLiteral("X%1").arg(i));
        // The keys that exist sit at the first place, at the last place of the first statement and
        // at the second place of the next one. A key lost or reordered where the statements meet
        // would change the result.
        RecordField::setText(lots[std::size_t(SystemStore::valuesPerStatement + 1)].channelGuid, QStringLiteral("C3"));
        RecordField::setText(lots[std::size_t(SystemStore::valuesPerStatement - 1)].channelGuid, QStringLiteral("C2"));
        RecordField::setText(lots[0].channelGuid, QStringLiteral("C1"));
        many = m_info->GetStorageInfo(ZK_REQ_STORAGE_GET, lots.data(), int(lots.size()), false);
        QCOMPARE(names(many, minutes), (QStringList{ "0", "1", "2" }));
        m_info->ReleaseStorageInfoList(many);

        // Rights filtered by channel for one, by user for another.
        __tagZkUserChannelRights granted[] = { rights("R1", "C1", "U1"), rights("R2", "C2", "U1"), rights("R3", "C1", "U2") };
        // R1 and R3 share the channel C1, R1 and R2 share the user U1, so a filter by either key
        // can give more than one row.
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, granted, 3), 0);
        __tagZkUserChannelRights filters[] = { zeroed<__tagZkUserChannelRights>(), zeroed<__tagZkUserChannelRights>(),
                                               zeroed<__tagZkUserChannelRights>() };
        RecordField::setText(filters[0].userGuid, QStringLiteral("U2"));
        RecordField::setText(filters[1].channelGuid, QStringLiteral("C1"));
        RecordField::setText(filters[2].channelGuid, QStringLiteral("C2"));
        const auto guid = [](const __tagZkUserChannelRights& r) { return RecordField::text(r.guid); };
        auto* mixed = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, filters, 3, false);
        // U2 gives R3, C1 gives R1 and R3, C2 gives R2. R3 answers two filters and therefore
        // appears twice.
        QCOMPARE(names(mixed, guid), (QStringList{ "R3", "R1", "R3", "R2" }));
        m_info->ReleaseChannelRightsList(mixed);
        // Leaves out the filter by user, so that all filters use the same key; this must give the
        // same order as separate reads.
        auto* byChannels = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, filters + 1, 2, false);
        QCOMPARE(names(byChannels, guid), (QStringList{ "R1", "R3", "R2" }));
        m_info->ReleaseChannelRightsList(byChannels);
    }

    // The request code alone decides which of the two schedule tables a call works on, as the
    // record type is the same for both.
    void onlineAndRecordingSchedulesAreSeparate()
    {
        auto online = zeroed<__tagZkSchedulesInfo>();
        RecordField::setText(online.guid, QStringLiteral("S1"));
        RecordField::setText(online.name, QStringLiteral("Weekdays"));
        RecordField::setText(online.scheduleText, QStringLiteral("(96,204);(384,492)"));
        online.kind = 3;
        // The copy keeps the identifier S1. Both can be stored only if the two kinds do not share
        // one key space.
        auto recording = online;
        RecordField::setText(recording.name, QStringLiteral("Nights"));
        QCOMPARE(m_info->SetSchedulesInfo(ZK_REQ_ONLINE_SCHEDULE_ADD, &online, 1), 0);
        QCOMPARE(m_info->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &recording, 1), 0);
        const auto name = [](const __tagZkSchedulesInfo& s) { return RecordField::text(s.name); };
        auto* a = m_info->GetSchedulesInfo(ZK_REQ_ONLINE_SCHEDULE_GET_ALL, nullptr, 0, false);
        auto* b = m_info->GetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_GET_ALL, nullptr, 0, true);
        QCOMPARE(names(a, name), QStringList{ "Weekdays" });
        QCOMPARE(names(b, name), QStringList{ "Nights" });
        QVERIFY(sameBytes(b->list[0], recording));
        m_info->ReleaseSchedulesInfoList(a);
        m_info->ReleaseSchedulesInfoList(b);
        QCOMPARE(m_info->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_DELETE, &recording, 1), 0);
        b = m_info->GetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_GET_ALL, nullptr, 0, false);
        QCOMPARE(b->count, 0);
        m_info->ReleaseSchedulesInfoList(b);
    }

    // Two users with rights on two channels each, so that every filter matches some rows and
    // leaves others.
    void rightsByChannelUserAndDeletes()
    {
        __tagZkUserChannelRights rows[] = { rights("R1", "C1", "U1"), rights("R2", "C2", "U1"),
                                            rights("R3", "C1", "U2"), rights("R4", "C2", "U2") };
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rows, 4), 0);
        const auto guid = [](const __tagZkUserChannelRights& r) { return RecordField::text(r.guid); };

        auto byChannel = zeroed<__tagZkUserChannelRights>();
        RecordField::setText(byChannel.channelGuid, QStringLiteral("C1"));
        auto* list = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, &byChannel, 1, false);
        QCOMPARE(names(list, guid), (QStringList{ "R1", "R3" }));
        QVERIFY(sameBytes(list->list[0], rows[0]));
        m_info->ReleaseChannelRightsList(list);

        auto byUser = zeroed<__tagZkUserChannelRights>();
        RecordField::setText(byUser.userGuid, QStringLiteral("U2"));
        list = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, &byUser, 1, false);
        QCOMPARE(names(list, guid), (QStringList{ "R3", "R4" }));
        m_info->ReleaseChannelRightsList(list);

        rows[1].ptzRight = 0;
        // R2 is the only row that stays to the end, so its byte comparison below also proves that
        // this change was kept.
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_MODIFY, &rows[1], 1), 0);

        // Delete by row identifier, then by user identifier when the row's is empty.
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, &rows[0], 1), 0);
        // The filter by user takes R3 and R4. R1 went by its own identifier just before, which
        // leaves R2.
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, &byUser, 1), 0);
        list = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET_ALL, nullptr, 0, false);
        QCOMPARE(names(list, guid), QStringList{ "R2" });
        QVERIFY(sameBytes(list->list[0], rows[1]));
        m_info->ReleaseChannelRightsList(list);

        // A record with the channel alone deletes every row of the channel.
        __tagZkUserChannelRights ofC3[] = { rights("R5", "C3", "U1"), rights("R6", "C3", "U4") };
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, ofC3, 2), 0);
        auto channelOnly = zeroed<__tagZkUserChannelRights>();
        RecordField::setText(channelOnly.channelGuid, QStringLiteral("C3"));
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, &channelOnly, 1), 0);
        list = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET_ALL, nullptr, 0, false);
        // R5 and R6 belong to different users and both go; R2, on channel C2, must stay.
        QCOMPARE(names(list, guid), QStringList{ "R2" });
        m_info->ReleaseChannelRightsList(list);

        // More keys than one statement takes, in one call: every listed row
        // goes, those of the last statement too, and no other.
        std::vector<__tagZkUserChannelRights> many;
        for (int i = 0; i < SystemStore::valuesPerStatement + 2; ++i)
            many.push_back(rights(QStringLiteral("M%1").arg(i), QStringLiteral("C1"), QStringLiteral("U3")));
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, many.data(), int(many.size())), 0);
        // All these rows have the same channel and user, so only their own identifiers tell them
        // apart, and the count exceeds one statement by two.
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, many.data(), int(many.size())), 0);
        list = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET_ALL, nullptr, 0, false);
        QCOMPARE(names(list, guid), QStringList{ "R2" });
        m_info->ReleaseChannelRightsList(list);
    }

    // Reads that lock keep another writer's rows of the keys read out until
    // the transaction ends; only inside a transaction, and only until its end.
    void lockedReadsHoldOffOtherWriters()
    {
        // One stored row is enough: the test is about rows that somebody else tries to add beside
        // it.
        __tagZkUserChannelRights row = rights("R1", "C1", "U1");
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, &row, 1), 0);
        // Run by the TestDatabase, which plays the other writer. The record is empty because only
        // the key columns matter here.
        const QString another = QStringLiteral(
            "INSERT INTO channel_rights (guid, channel_guid, user_guid, rec) VALUES ('%1', 'C1', 'U2', '')");
        // Outside a transaction there would be no end at which to let the locks go, so the request
        // is refused.
        QCOMPARE(m_info->LockReadsInTransaction(), -1);

        QCOMPARE(m_info->BeginTransaction(), 0);
        QCOMPARE(m_info->LockReadsInTransaction(), 0);
        auto key = zeroed<__tagZkUserChannelRights>();
        RecordField::setText(key.channelGuid, QStringLiteral("C1"));
        auto* list = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, &key, 1, false);
        // A failed read shows up as -1, distinct from a list that is merely empty.
        QCOMPARE(list ? list->count : -1, 1);
        m_info->ReleaseChannelRightsList(list);
        QString error;
        // X1 is a new row, so a lock on R1 alone would not stop it: the lock must also cover rows
        // yet to be added for channel C1.
        QVERIFY(!m_db->exec(another.arg(QStringLiteral("X1")), &error));
        // The insert must have failed because of the lock; any other error would make the check
        // above pass for the wrong reason.
        QVERIFY2(error.contains(QLatin1String("lock"), Qt::CaseInsensitive), qPrintable(error));
        // Ending the transaction releases the locks, and the request to lock ends with it.
        QCOMPARE(m_info->RollbackTransaction(), 0);

        // The next transaction reads without locks unless it asks again.
        QCOMPARE(m_info->BeginTransaction(), 0);
        list = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, &key, 1, false);
        m_info->ReleaseChannelRightsList(list);
        // The same kind of insert now succeeds while the library's transaction is still open.
        QVERIFY2(m_db->exec(another.arg(QStringLiteral("X2")), &error), qPrintable(error));
        QCOMPARE(m_info->CommitTransaction(), 0);
        // R1 and X2: the insert of X1 was turned away and left no row.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM channel_rights")), QStringLiteral("2"));
    }

    void lookupsUseAnIndexInStoredOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        // The pairs of table and column by which the library looks up rows that are not found by
        // their own key.
        QTest::newRow("rights by channel") << "channel_rights" << "channel_guid";
        QTest::newRow("rights by user") << "channel_rights" << "user_guid";
        QTest::newRow("channels by device") << "channels" << "device_guid";
        QTest::newRow("devices by server") << "devices" << "server_guid";
    }

    // Every lookup returns its rows in stored order; an index on the column
    // alone left the server sorting each answer. An installation made with
    // the column-only index gets the new one when it is loaded.
    void lookupsUseAnIndexInStoredOrder()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        // The base name comes from table and column, such as channel_rights_channel_guid; the
        // two-column index has "_seq" added to it.
        const QString index = table + QLatin1Char('_') + column;
        // Asks for the index's columns one position at a time, from 1 until there is none, and
        // joins them with commas. An index that does not exist gives an empty text.
        const auto columnsOf = [&](const QString& name) {
            QStringList columns;
            for (int position = 1;; ++position) {
                const QString c = m_db->scalar(QStringLiteral("SELECT column_name FROM information_schema.statistics "
                                                              "WHERE table_schema = DATABASE() AND table_name = '%1' "
                                                              "AND index_name = '%2' AND seq_in_index = %3")
                                                   .arg(table, name).arg(position));
                if (c.isEmpty())
                    return columns.join(QLatin1Char(','));
                columns << c;
            }
        };
        // The order of the columns matters: rows of one key lie together and, within the key,
        // already in stored order.
        QCOMPARE(columnsOf(index + QStringLiteral("_seq")), column + QStringLiteral(",seq"));
        const QString plan = m_db->scalar(QStringLiteral("EXPLAIN FORMAT=JSON SELECT rec FROM `%1` WHERE `%2` = 'x' "
                                                         "ORDER BY seq").arg(table, column));
        // The plan must name the index and must contain no separate sorting step, which the server
        // calls a filesort.
        QVERIFY2(plan.contains(index + QStringLiteral("_seq")) && !plan.contains(QStringLiteral("filesort")),
                 qPrintable(plan));

        // Puts the schema back to the older form, with an index on the column alone, before
        // connecting and loading it again.
        QVERIFY(m_db->exec(QStringLiteral("DROP INDEX `%1_seq` ON `%2`").arg(index, table)));
        QVERIFY(m_db->exec(QStringLiteral("CREATE INDEX `%1` ON `%2` (`%3`)").arg(index, table, column)));
        QCOMPARE(m_info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                         TestDatabase::password(), m_db->schema()), 0);
        QCOMPARE(m_info->LoadSystemInfo(), 0);
        QCOMPARE(columnsOf(index + QStringLiteral("_seq")), column + QStringLiteral(",seq"));
        // The old index has to go when the new one is made, or each write would keep both up to
        // date.
        QVERIFY(columnsOf(index).isEmpty());
    }

    // Checks that a write is kept whole or not at all, for one statement, for several, and for a
    // device together with its channels.
    void aRefusedRecordLeavesNothingBehind()
    {
        // The third record repeats the first one's key: the whole write is refused.
        __tagZkUserChannelRights rows[] = { rights("R1", "C1", "U1"), rights("R2", "C2", "U1"),
                                            rights("R1", "C3", "U1") };
        QVERIFY(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rows, 3) < 0);
        // R1 and R2 were valid by themselves, and must be gone as well.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM channel_rights")), QStringLiteral("0"));

        // Large writes go in several statements; a clash in the last one still undoes the first.
        std::vector<__tagZkUserChannelRights> many;
        for (int i = 0; i < 600; ++i)
            many.push_back(rights(QStringLiteral("M%1").arg(i), QStringLiteral("C%1").arg(i), QStringLiteral("U9")));
        // Repeats the identifier of row 3 near the end of the 600, by when the earlier statements
        // have already gone through.
        many[590] = rights(QStringLiteral("M3"), QStringLiteral("C3"), QStringLiteral("U9"));
        QVERIFY(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, many.data(), int(many.size())) < 0);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM channel_rights")), QStringLiteral("0"));
        // The same values the loop gave this place, so all 600 identifiers differ again and the
        // write must succeed.
        many[590] = rights(QStringLiteral("M590"), QStringLiteral("C590"), QStringLiteral("U9"));
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, many.data(), int(many.size())), 0);
        auto* back = m_info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET_ALL, nullptr, 0, false);
        // The refused attempt must leave nothing that stands in the way of this one: exactly 600
        // rows, each in its place.
        QVERIFY(back && back->count == 600);
        for (int i = 0; i < 600; ++i)
            QVERIFY(sameBytes(back->list[i], many[std::size_t(i)]));
        m_info->ReleaseChannelRightsList(back);
        // Deleting them by their keys in one call leaves none.
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_DELETE, many.data(), int(many.size())), 0);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM channel_rights")), QStringLiteral("0"));

        // A device write whose channels clash rolls back the devices too.
        auto d = device(QStringLiteral("D1"), kServer, QStringLiteral("front"));
        __tagZkChannelParam chans[] = { channel(QStringLiteral("C1"), QStringLiteral("D1"), 0),
                                        channel(QStringLiteral("C1"), QStringLiteral("D1"), 1) };
        // Both channels carry the identifier C1. The device itself would have been accepted, but
        // may not stay without its channels.
        QVERIFY(m_info->SetDeviceParam(ZK_REQ_DEVICE_ADD, &d, 1, chans, 2) < 0);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), QStringLiteral("0"));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM channels")), QStringLiteral("0"));

        // A record without its key is refused rather than stored unreachable.
        auto keyless = zeroed<__tagZkUserInfo>();
        // The record is all zeros, so its identifier is an empty text.
        QVERIFY(m_info->SetUserInfo(ZK_REQ_USER_ADD, &keyless, 1) < 0);
    }

    void writesOfNothingAndWrongArguments()
    {
        // Null with a count of 0 is a valid write of nothing and succeeds; null with a count above
        // 0 is refused below.
        QCOMPARE(m_info->SetStorageInfo(ZK_REQ_STORAGE_ADD, nullptr, 0), 0);
        QCOMPARE(m_info->SetDeviceParam(ZK_REQ_DEVICE_ADD, nullptr, 0, nullptr, 0), 0);
        QVERIFY(m_info->SetStorageInfo(ZK_REQ_STORAGE_ADD, nullptr, 2) < 0);
        auto user = zeroed<__tagZkUserInfo>();
        RecordField::setText(user.guid, QStringLiteral("U1"));
        // The record is valid, but the request code belongs to another kind, so nothing may be
        // written under it.
        QVERIFY(m_info->SetUserInfo(ZK_REQ_STORAGE_ADD, &user, 1) < 0);
        QVERIFY(m_info->GetUserInfo(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false) == nullptr);
        // A keyed read with no filter finds nothing.
        auto* none = m_info->GetUserInfo(ZK_REQ_USER_GET, nullptr, 0, false);
        // Unlike the read of everything, which needs no filter, this gives an empty list. It is
        // not an error either, so the list is not null.
        QVERIFY(none && none->count == 0);
        m_info->ReleaseUserInfo(none);
    }

    // Text with quotes, a backslash and comment signs must be stored and compared as data, never
    // become part of the statement.
    void hostileTextIsStoredAsText()
    {
        const QString hostile = QStringLiteral("x'); DROP TABLE devices; --");
        auto d = device(QStringLiteral("D1"), kServer, hostile);
        RecordField::setText(d.address, QStringLiteral("\\' OR 1=1 #"));
        QCOMPARE(m_info->SetDeviceParam(ZK_REQ_DEVICE_ADD, &d, 1, nullptr, 0), 0);
        auto key = zeroed<__tagZkDeviceParam>();
        // Pasted raw into a condition between quotes, this would be true for every row and find
        // D1.
        RecordField::setText(key.deviceGuid, QStringLiteral("' OR '1'='1"));
        auto* none = m_info->GetDeviceParam(ZK_REQ_DEVICE_GET, &key, 1, false);
        QVERIFY(none && none->count == 0);
        m_info->ReleaseDeviceParamList(none);
        auto* all = m_info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false);
        // The devices table still exists and holds the one record, so nothing in the name was
        // carried out.
        QVERIFY(all && all->count == 1);
        QCOMPARE(RecordField::text(all->list[0].name), hostile);
        QVERIFY(sameBytes(all->list[0], d));
        m_info->ReleaseDeviceParamList(all);
    }

    void serverRecordIsSeededAndModified()
    {
        auto* servers = m_info->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
        // No test has stored a server: the one record was put there by the load in init.
        QVERIFY(servers && servers->count == 1);
        QCOMPARE(RecordField::text(servers->list[0].guid), kServer);
        QCOMPARE(servers->list[0].localPort, 8685);
        // Copied before the list is released, since the record is changed and used as the expected
        // value afterwards.
        auto server = servers->list[0];
        m_info->ReleaseServerParamList(servers);

        server.localPort = 9001;
        RecordField::setText(server.internetAddress, QStringLiteral("127.0.0.2"));
        QCOMPARE(m_info->SetServerParam(ZK_REQ_SERVER_MODIFY, &server, 1), 0);
        // A second load does not seed again.
        QCOMPARE(m_info->LoadSystemInfo(), 0);
        servers = m_info->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
        // The count shows that no second server was added, the bytes that the changed values were
        // not set back.
        QVERIFY(servers && servers->count == 1 && sameBytes(servers->list[0], server));
        m_info->ReleaseServerParamList(servers);
    }

    // Channel schedules have no add call in this test: storing a device with two channels is what
    // makes their two rows.
    void channelSchedulesFollowTheChannels()
    {
        auto d = device(QStringLiteral("D1"), kServer, QStringLiteral("front"));
        __tagZkChannelParam chans[] = { channel(QStringLiteral("C1"), QStringLiteral("D1"), 0),
                                        channel(QStringLiteral("C2"), QStringLiteral("D1"), 1) };
        QCOMPARE(m_info->SetDeviceParam(ZK_REQ_DEVICE_ADD, &d, 1, chans, 2), 0);
        auto links = m_info->GetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_GET_ALL, nullptr, 0, false);
        QCOMPARE(int(links.size()), 2);
        // The result holds pointers, so the record is copied before it is changed and before the
        // result is replaced.
        __tagZkChannelScheduleInfo second = *links.back();
        QCOMPARE(RecordField::text(second.channelGuid), QStringLiteral("C2"));
        second.scheduleKind = 3;
        RecordField::setText(second.schedule.name, QStringLiteral("Weekdays"));
        QCOMPARE(m_info->SetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_MODIFY, &second, 1), 0);
        links = m_info->GetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_GET_ALL, nullptr, 0, false);
        QCOMPARE(int(links.size()), 2);
        QVERIFY(sameBytes(*links.back(), second));
        // The first channel's row keeps its zero: the change has to find its row by the identifier
        // of the channel.
        QCOMPARE(links.front()->scheduleKind, 0);
    }

    // A group is passed as a tree: it points to its views, a view to its layouts, a layout to its
    // windows, with a count beside each pointer. Each child also carries the identifier of its
    // parent, by which the rows are linked in the tables.
    void viewGroupsAreStoredAndDeletedByOwner()
    {
        LayoutWindowRecord windows[4];
        std::memset(windows, 0, sizeof windows);
        for (int i = 0; i < 4; ++i) {
            RecordField::setText(windows[i].guid, QStringLiteral("W%1").arg(i));
            RecordField::setText(windows[i].layoutGuid, QStringLiteral("L1"));
            windows[i].windowIndex = i;
        }
        auto layout = zeroed<ViewLayoutRecord>();
        RecordField::setText(layout.guid, QStringLiteral("L1"));
        RecordField::setText(layout.viewGuid, QStringLiteral("V1"));
        RecordField::setText(layout.name, QStringLiteral("Default(2x2)"));
        layout.layoutCode = 1;
        // The pointers lead to local variables, which have to stay alive until the group has been
        // stored.
        layout.windows = windows;
        layout.windowCount = 4;
        auto view = zeroed<GroupViewRecord>();
        RecordField::setText(view.guid, QStringLiteral("V1"));
        RecordField::setText(view.groupGuid, QStringLiteral("G1"));
        RecordField::setText(view.name, QStringLiteral("Default"));
        view.layouts = &layout;
        view.layoutCount = 1;
        auto group = zeroed<__tagZkViewGroup>();
        RecordField::setText(group.guid, QStringLiteral("G1"));
        RecordField::setText(group.ownerGuid, QStringLiteral("U1"));
        RecordField::setText(group.name, QStringLiteral("Private"));
        group.field164 = 3;
        group.views = &view;
        group.viewCount = 1;
        QCOMPARE(m_info->SetViewGroupData(&group), 0);
        // The windows are the deepest level, so four rows here show that the whole tree was
        // walked.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM layout_windows WHERE layout_guid='L1'")),
                 QStringLiteral("4"));
        // The same group again is refused whole.
        QVERIFY(m_info->SetViewGroupData(&group) < 0);

        // The copy still points to the first group's view. Count and pointer are cleared below, or
        // V1 would be stored a second time and clash.
        auto other = group;
        RecordField::setText(other.guid, QStringLiteral("G2"));
        RecordField::setText(other.ownerGuid, QStringLiteral("U2"));
        other.viewCount = 0;
        other.views = nullptr;
        QCOMPARE(m_info->SetViewGroupData(&other), 0);

        auto owner = zeroed<__tagZkViewGroup>();
        // Only the owner is filled in, so the delete has to find the group, and everything under
        // it, from that.
        RecordField::setText(owner.ownerGuid, QStringLiteral("U1"));
        QCOMPARE(m_info->DeleteViewGroupData(&owner), 0);
        // G2 of the other owner is the group that stays. It has no views, so the tables below it
        // must be empty.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM view_groups")), QStringLiteral("1"));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM group_views")), QStringLiteral("0"));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM view_layouts")), QStringLiteral("0"));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM layout_windows")), QStringLiteral("0"));
    }

    void commitWhoseAnswerIsLost_data()
    {
        using Cut = CommitCutProxy::Cut;
        QTest::addColumn<bool>("several");
        QTest::addColumn<Cut>("cut");
        QTest::addColumn<bool>("markRefused");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("log");
        // The five ways a commit can go wrong, each with the result the caller must get, whether
        // the rows stay, and a pattern for the warning that must be logged.
        const struct {
            const char* name;
            Cut cut;
            bool markRefused;
            int result;
            bool kept;
            const char* log;
        } cuts[] = {
            { "cut after the server committed", Cut::AfterCommit, false, 0, true, "found the transaction kept" },
            { "cut before the server got it", Cut::BeforeCommit, false, -1, false, "found nothing kept" },
            { "refused by the server", Cut::RefuseCommit, false, -1, false, "failed at commit: .*Got error during COMMIT" },
            { "server side left open", Cut::HoldServerSide, false, -1, false, "whether the transaction was kept is unknown" },
            { "commit mark refused", Cut::None, true, -1, false, "failed at commit: .*commit mark refused" },
        };
        // Both ways of committing are tried with each of them, a single write that commits by
        // itself and an explicit transaction, which makes ten rows.
        for (bool several : { false, true }) {
            for (const auto& c : cuts)
                QTest::addRow("%s, %s", several ? "CommitTransaction" : "SetUserInfo", c.name)
                    << several << c.cut << c.markRefused << c.result << c.kept << QString::fromLatin1(c.log);
        }
    }

    // The connection breaks while the server commits, or the server refuses
    // the commit's mark: the result says what the server kept, found out on a
    // fresh connection when the answer was lost.
    void commitWhoseAnswerIsLost()
    {
        QFETCH(bool, several);
        QFETCH(CommitCutProxy::Cut, cut);
        QFETCH(bool, markRefused);
        QFETCH(int, result);
        QFETCH(bool, kept);
        QFETCH(QString, log);
        // The trigger makes the insert into commit_marks fail, so the server is reached and
        // answers but the transaction cannot be completed.
        const QString refuseMark = QStringLiteral("CREATE TRIGGER refuse_mark BEFORE INSERT ON commit_marks FOR EACH ROW "
                                                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'commit mark refused'");
        QVERIFY(!markRefused || m_db->exec(refuseMark));
        // The library connects through the proxy, which can cut its connection at a chosen moment.
        // m_db goes to the server directly and is not affected.
        CommitCutProxy proxy(TestDatabase::port());
        QVERIFY(proxy.start());
        QCOMPARE(m_info->ConnectDatabase(TestDatabase::host(), proxy.port(), TestDatabase::user(),
                                         TestDatabase::password(), m_db->schema()), 0);
        auto user = zeroed<__tagZkUserInfo>();
        RecordField::setText(user.guid, QStringLiteral("U1"));
        RecordField::setText(user.name, QStringLiteral("ann"));
        auto row = zeroed<__tagZkStorageInfo>();
        RecordField::setText(row.channelGuid, QStringLiteral("C1"));

        // Qt Test fails the test when the expected warning does not come, so this checks the
        // logged explanation as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
        QElapsedTimer clock;
        clock.start();
        int answer = 0;
        if (several) {
            QCOMPARE(m_info->BeginTransaction(), 0);
            QCOMPARE(m_info->SetUserInfo(ZK_REQ_USER_ADD, &user, 1), 0);
            QCOMPARE(m_info->SetStorageInfo(ZK_REQ_STORAGE_ADD, &row, 1), 0);
            // Armed only now, so that the two writes before it pass undisturbed and the cut meets
            // the commit.
            proxy.arm(cut);
            answer = m_info->CommitTransaction();
        } else {
            // A single write commits within the same call, so the proxy has to be armed before it.
            proxy.arm(cut);
            answer = m_info->SetUserInfo(ZK_REQ_USER_ADD, &user, 1);
        }
        const qint64 tookMs = clock.elapsed();
        // Without this a cut that never happened could pass for a correct result. With Cut::None
        // the proxy must not have acted.
        QVERIFY2(proxy.fired() == (cut != CommitCutProxy::Cut::None), "the connection was not cut as planned");
        QCOMPARE(answer, result);
        // The wait is bounded by the time allowed for finding out what was kept and for one new
        // connection, with two seconds to spare.
        QVERIFY2(tookMs < (SystemStore::commitCheckSeconds + SystemStore::connectTimeoutSeconds + 2) * 1000,
                 qPrintable(QString::number(tookMs)));
        // A server side still held would keep its transaction open, and the write of U1 further
        // down would have to wait for it.
        proxy.releaseHeld();
        // The trigger would refuse the next write as well, so it is removed before that.
        QVERIFY(!markRefused || m_db->exec(QStringLiteral("DROP TRIGGER refuse_mark")));
        const QString rows = kept ? QStringLiteral("1") : QStringLiteral("0");
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM users")), rows);
        // Only the explicit transaction wrote a storage row; there both tables must agree, as they
        // were committed together.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM storage")),
                 several ? rows : QStringLiteral("0"));

        // The next write connects anew: the same user again is a duplicate
        // exactly when the first one was kept.
        QCOMPARE(m_info->SetUserInfo(ZK_REQ_USER_ADD, &user, 1) == 0, !kept);
        // One row in either case: the first one if it was kept, otherwise the one just written.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM users")), QStringLiteral("1"));
    }

    // Every write leaves one mark per connected program, and marks of
    // programs gone for a day are pruned when the tables are loaded.
    void commitMarksStaySmall()
    {
        auto user = zeroed<__tagZkUserInfo>();
        for (int i = 0; i < 5; ++i) {
            RecordField::setText(user.guid, QStringLiteral("U%1").arg(i));
            // Each of the five writes commits by itself and so renews the mark.
            QCOMPARE(m_info->SetUserInfo(ZK_REQ_USER_ADD, &user, 1), 0);
        }
        QCOMPARE(m_info->BeginTransaction(), 0);
        QCOMPARE(m_info->SetUserInfo(ZK_REQ_USER_DELETE, &user, 1), 0);
        QCOMPARE(m_info->CommitTransaction(), 0);
        // Five single writes and one transaction have been committed, and the one connected
        // program still has a single row.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM commit_marks")), QStringLiteral("1"));

        // The two ages lie an hour on either side of the limit of one day.
        QVERIFY(m_db->exec(QStringLiteral("INSERT INTO commit_marks VALUES ('old', 'x', NOW() - INTERVAL 25 HOUR), "
                                          "('recent', 'y', NOW() - INTERVAL 23 HOUR)")));
        QCOMPARE(m_info->LoadSystemInfo(), 0);
        // Restricted to the two owners inserted above, because the program's own mark is in the
        // table too.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT GROUP_CONCAT(owner ORDER BY owner) FROM commit_marks "
                                             "WHERE owner IN ('old', 'recent')")),
                 QStringLiteral("recent"));
    }

    // Four threads make 2000 identifiers each without any lock of their own, so GetGuid itself has
    // to cope with being called at the same time.
    void guidsAreUniqueFromAnyThread()
    {
        // Groups of 8, 4, 4, 4 and 12 hexadecimal digits in capitals, 36 characters with the
        // dashes.
        const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        // One vector for each thread, all made beforehand: a thread appends to its own only, and
        // the outer vector does not change while they run.
        std::vector<std::vector<QString>> made(4);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&made, t] {
                for (int i = 0; i < 2000; ++i) {
                    char buffer[ZK_GUID_LEN];
                    // Filled with a non-zero byte, so that a missing terminator would put extra
                    // characters into the text and fail the pattern.
                    std::memset(buffer, 0x7F, sizeof buffer);
                    CSystemInfo::GetGuid(buffer, ZK_GUID_LEN);
                    made[std::size_t(t)].push_back(RecordField::readText(buffer, sizeof buffer));
                }
            });
        }
        // All threads must have ended before their vectors are read.
        for (auto& t : threads)
            t.join();
        QSet<QString> seen;
        for (const auto& list : made)
            for (const QString& guid : list) {
                // Checked here in the test's own thread, because a failing QVERIFY only returns
                // from the function it stands in.
                QVERIFY2(form.match(guid).hasMatch(), qPrintable(guid));
                seen.insert(guid);
            }
        // A set drops duplicates, so the full 4 x 2000 proves that no identifier came twice.
        QCOMPARE(seen.size(), 8000);

        // A short buffer is still terminated within its length.
        char small[8];
        std::memset(small, 0x7F, sizeof small);
        CSystemInfo::GetGuid(small, 8);
        // The whole identifier does not fit into 8 bytes, so the last of them must be the
        // terminator.
        QCOMPARE(small[7], '\0');
    }

    void storedRecordsOfOtherLengths_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("length");       // of the stored record
        QTest::addColumn<int>("textOffset");   // a text field the cut falls into
        QTest::addColumn<int>("textWidth");
        // Names each row after table and length. The length is what remains of the stored record;
        // offset and width describe the text field that is looked at.
        const auto cutIn = [](const char* table, int length, int offset, int width) {
            QTest::addRow("%s cut to %d", table, length) << QString::fromLatin1(table) << length << offset << width;
        };
        // The offsets follow the record's layout through offsetof, but the lengths are fixed
        // numbers. Should a layout change, they have to be chosen again so that the cut still
        // falls into the field.
        cutIn("devices", 134, int(offsetof(__tagZkDeviceParam, name)), 64);
        cutIn("channels", 100, int(offsetof(__tagZkChannelParam, name)), 64);
        cutIn("storage", 52, int(offsetof(__tagZkStorageInfo, recordPath)), 256);
        cutIn("online_schedules", 51, int(offsetof(__tagZkSchedulesInfo, name)), 64);
        cutIn("record_schedules", 51, int(offsetof(__tagZkSchedulesInfo, name)), 64);
        cutIn("channel_schedules", 151, int(offsetof(__tagZkChannelScheduleInfo, schedule.name)), 64);
        cutIn("users", 40, int(offsetof(__tagZkUserInfo, guid)), 48);
        cutIn("users", 150, int(offsetof(__tagZkUserInfo, name)), 80);
        // Nothing stored at all: the record must come back as zeros throughout.
        cutIn("users", 0, int(offsetof(__tagZkUserInfo, guid)), 48);
        cutIn("channel_rights", 97, int(offsetof(__tagZkUserChannelRights, userGuid)), 48);
        cutIn("servers", 30, int(offsetof(__tagZkServerInfo, guid)), 48);
        cutIn("archive_times", 53, int(offsetof(__tagZkArchiveinfo, time)), 16);
        // Longer than today's layout: cut to it.
        QTest::newRow("users longer") << "users" << int(sizeof(__tagZkUserInfo)) + 40 << 0 << 48;
    }

    // A record written by an older layout or cut in a restored dump reads
    // as what was stored followed by zeros: a text field cut short still
    // ends, and no byte of the record is left to chance.
    void storedRecordsOfOtherLengths()
    {
        QFETCH(QString, table);
        QFETCH(int, length);
        QFETCH(int, textOffset);
        QFETCH(int, textWidth);
        storeOneOfEachKind();
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // here by itself.
        if (QTest::currentTestFailed())
            return;
        // Read before the stored bytes are changed; this is what the later read is measured
        // against.
        const QByteArray full = firstRecord(table);
        QVERIFY2(!full.isEmpty(), qPrintable(table));
        const QString fullText = RecordField::readText(full.constData() + textOffset, std::size_t(textWidth));
        // With an empty text the cut would have nothing to shorten and the last comparison would
        // prove nothing.
        QVERIFY(!fullText.isEmpty());
        // Changes the stored bytes behind the library's back, as a restored dump would: LEFT
        // shortens the record, and for the longer case REPEAT adds 40 bytes to it.
        QVERIFY(m_db->exec(QStringLiteral("UPDATE `%1` SET rec = %2").arg(table,
            length > full.size() ? QStringLiteral("CONCAT(rec, REPEAT('x', %1))").arg(length - full.size())
                                 : QStringLiteral("LEFT(rec, %1)").arg(length))));
        // Makes sure that the table really holds the new length before the read is judged.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT MAX(LENGTH(rec)) FROM `%1`").arg(table)), QString::number(length));

        // Leave freed memory full of non-zero bytes, where undefined padding would show.
        for (int round = 0; round < 64; ++round) {
            // Ten sizes from 16 to 8192 bytes, shifted by one in each round and freed at its end,
            // to cover many possible sizes of allocation.
            std::vector<QByteArray> litter;
            for (int size = 16; size <= 8192; size *= 2)
                litter.emplace_back(size + round, char(0xA5));
        }
        const QByteArray read = firstRecord(table);
        // However many bytes are stored, the caller gets a record of the present size.
        QCOMPARE(read.size(), full.size());
        // For the longer record this is the full size, so the comparison covers the whole record
        // and the check for zeros an empty remainder.
        const int kept = qMin(length, full.size());
        QCOMPARE(read.left(kept), full.left(kept));
        QCOMPARE(read.mid(kept), QByteArray(full.size() - kept, '\0'));
        const QString text = RecordField::readText(read.constData() + textOffset, std::size_t(textWidth));
        // As many characters as lie before the cut: the length minus the field's offset, but not
        // below 0 and not above the text's own length. The texts are plain ASCII, so bytes and
        // characters count the same.
        QCOMPARE(text, fullText.left(qBound(0, length - textOffset, fullText.size())));
    }

private:
    // One record of every kind that is read back, with texts in each key and name.
    void storeOneOfEachKind()
    {
        auto d = device(QStringLiteral("D1"), kServer, QStringLiteral("front"));
        auto c = channel(QStringLiteral("C1"), QStringLiteral("D1"), 0);
        // Has to come first, because storing the channel also makes the channel schedule that is
        // read further down.
        QCOMPARE(m_info->SetDeviceParam(ZK_REQ_DEVICE_ADD, &d, 1, &c, 1), 0);

        auto storage = zeroed<__tagZkStorageInfo>();
        RecordField::setText(storage.channelGuid, QStringLiteral("C1"));
        RecordField::setText(storage.recordPath, QStringLiteral("/Orvel/Record"));
        storage.retentionMinutes = 7200;
        QCOMPARE(m_info->SetStorageInfo(ZK_REQ_STORAGE_ADD, &storage, 1), 0);

        auto schedule = zeroed<__tagZkSchedulesInfo>();
        RecordField::setText(schedule.guid, QStringLiteral("S1"));
        RecordField::setText(schedule.name, QStringLiteral("Weekdays"));
        RecordField::setText(schedule.scheduleText, QStringLiteral("(96,204)"));
        schedule.kind = 3;
        QCOMPARE(m_info->SetSchedulesInfo(ZK_REQ_ONLINE_SCHEDULE_ADD, &schedule, 1), 0);
        // The same record goes into both tables, so one set of offsets fits the rows for either.
        QCOMPARE(m_info->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &schedule, 1), 0);

        // The record is copied out of the returned container within this statement, as the
        // container is gone at its end.
        auto link = *m_info->GetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_GET_ALL, nullptr, 0, false).front();
        link.scheduleKind = 3;
        // A row made with its channel has no schedule name yet, and the test needs a text there
        // for the cut to shorten.
        link.schedule = schedule;
        QCOMPARE(m_info->SetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_MODIFY, &link, 1), 0);

        auto user = zeroed<__tagZkUserInfo>();
        char guid[ZK_GUID_LEN];
        // A generated identifier fills more of the field than a short "U1" would, which gives the
        // cuts of this table real text to fall into.
        CSystemInfo::GetGuid(guid, ZK_GUID_LEN);
        RecordField::setText(user.guid, RecordField::readText(guid, sizeof guid));
        RecordField::setText(user.name, QStringLiteral("administrator"));
        RecordField::setText(user.password, QStringLiteral("secret"));
        user.userType = 2;
        // Six one-byte fields in a row, beginning with editSharedViews, are set to 1 so that they
        // differ from the zeros of a cut record.
        std::memset(&user.editSharedViews, 1, 6);
        QCOMPARE(m_info->SetUserInfo(ZK_REQ_USER_ADD, &user, 1), 0);

        // The right names a user U1 who is not stored; the write does not ask for one.
        auto r = rights(QStringLiteral("R1"), QStringLiteral("C1"), QStringLiteral("U1"));
        QCOMPARE(m_info->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, &r, 1), 0);

        auto time = zeroed<__tagZkArchiveinfo>();
        RecordField::setText(time.guid, QStringLiteral("A1"));
        RecordField::setText(time.time, QStringLiteral("13:30:00"));
        // Servers are not written here, because loading the tables has already put one record
        // there.
        QCOMPARE(m_info->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, &time, 1), 0);
    }

    template <typename List, typename Release>
    static QByteArray firstOf(List* list, Release release)
    {
        QByteArray bytes;
        // The bytes are copied into an array of their own, since the list is released before the
        // caller looks at them. The size is that of the record type, not of what was stored.
        if (list && list->count > 0)
            bytes = QByteArray(reinterpret_cast<const char*>(&list->list[0]), int(sizeof list->list[0]));
        // Called on a null list too, so each Release call used here has to accept null.
        release(list);
        return bytes;
    }

    // The first record of the table, read as the program reads it.
    QByteArray firstRecord(const QString& table)
    {
        // A local copy of the pointer, so that the small release functions below can capture it by
        // value.
        CSystemInfo* info = m_info;
        if (table == QLatin1String("devices"))
            return firstOf(info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false),
                           [info](auto* l) { info->ReleaseDeviceParamList(l); });
        if (table == QLatin1String("channels"))
            return firstOf(info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, nullptr, 0, false),
                           [info](auto* l) { info->ReleaseChannelParamList(l); });
        if (table == QLatin1String("storage"))
            return firstOf(info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, nullptr, 0, false),
                           [info](auto* l) { info->ReleaseStorageInfoList(l); });
        // Both tables are read by the same call and released in the same way; only the request
        // code differs.
        if (table == QLatin1String("online_schedules") || table == QLatin1String("record_schedules"))
            return firstOf(info->GetSchedulesInfo(table == QLatin1String("online_schedules")
                                                      ? ZK_REQ_ONLINE_SCHEDULE_GET_ALL : ZK_REQ_RECORD_SCHEDULE_GET_ALL,
                                                  nullptr, 0, false),
                           [info](auto* l) { info->ReleaseSchedulesInfoList(l); });
        // This read returns a container of pointers instead of a list, so it does not go through
        // firstOf and has no Release call.
        if (table == QLatin1String("channel_schedules")) {
            const auto links = info->GetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_GET_ALL, nullptr, 0, false);
            return links.empty() ? QByteArray()
                                 : QByteArray(reinterpret_cast<const char*>(links.front()), int(sizeof *links.front()));
        }
        if (table == QLatin1String("users"))
            return firstOf(info->GetUserInfo(ZK_REQ_USER_GET_ALL, nullptr, 0, false),
                           [info](auto* l) { info->ReleaseUserInfo(l); });
        if (table == QLatin1String("channel_rights"))
            return firstOf(info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET_ALL, nullptr, 0, false),
                           [info](auto* l) { info->ReleaseChannelRightsList(l); });
        if (table == QLatin1String("servers"))
            return firstOf(info->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false),
                           [info](auto* l) { info->ReleaseServerParamList(l); });
        if (table == QLatin1String("archive_times"))
            return firstOf(info->GetArchiveParam(ZK_REQ_ARCHIVE_GET_ALL, nullptr, 0, false),
                           [info](auto* l) { info->ReleaseArchiveParamList(l); });
        // An unknown table name gives no bytes, which the test reports together with that name.
        return QByteArray();
    }

    // Set once in initTestCase and not deleted by the class; the instance belongs to CSystemInfo.
    CSystemInfo* m_info = nullptr;
    // Holds the schema of the test that is running and is empty between tests.
    std::unique_ptr<TestDatabase> m_db;
};

// Provides a QCoreApplication without any windows, so the tests also run where there is no
// display.
QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
