// The write path against a real database and a running recording server:
// what reaches the tables, what reaches the server's journal, and what is
// left behind when a step is refused.
#include "deviceoperation.h"
#include "zkclientsdk.h"
#include "opfixture.h"

#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QTcpServer>
#include <QtTest>

#include <algorithm>

namespace {

// Runs the device operations against a real database and a recording server, then compares what
// each call leaves in three places: the tables, the server's journal and the captured debug lines.
// A test stores its starting rows through m_fx, starts the server or points at a dead port, may
// have a table refuse a statement, makes the call and reads the three back. The results follow one
// scheme: 0 for success, -1 where the database refused and the server was not contacted, -2 where
// the rows are stored but the server did not take them. Captured lines are cleared right before
// the call, so that the preparation does not count.
const QString kServer = QStringLiteral(ZK_LOCAL_SERVER_GUID);

// Takes the field by reference to its array, so T and N come from the field's own type and its
// length travels with it to RecordField::text. A plain pointer would not match this template.
template <typename T, std::size_t N>
QString txt(const T (&field)[N])
{
    return RecordField::text(field);
}

// Keeps the order of the channels, one identifier for each. deleteDevice() joins the result into a
// quoted SQL list, so an empty vector would give it a single empty string there.
QStringList channelGuids(const std::vector<__tagZkChannelParam>& channels)
{
    QStringList out;
    for (const auto& c : channels)
        out << txt(c.channelGuid);
    return out;
}

// The storage row a new channel gets, written out field by field.
__tagZkStorageInfo expectedDefaultStorage(const QString& channelGuid)
{
    // Starts from a zeroed record because the result is compared byte for byte with a stored row.
    // A field not set below is thereby expected to be zero, and stray bytes would fail the
    // comparison.
    auto s = zeroed<__tagZkStorageInfo>();
    RecordField::setText(s.channelGuid, channelGuid);
    // The path hangs off the root directory of the machine the test runs on. On Unix rootPath() is
    // "/", so the expected text is "/Orvel/Record".
    RecordField::setText(s.recordPath, QDir::rootPath() + QStringLiteral("Orvel/Record"));
    RecordField::setText(s.recordPathNonUnc, QStringLiteral("DatabasePathNonUNC"));
    RecordField::setText(s.archivePath, QDir::rootPath() + QStringLiteral("Orvel/Archives"));
    RecordField::setText(s.archivePathNonUnc, QStringLiteral("archivePathNonUNC"));
    s.field1072 = s.field1076 = s.field1080 = 10;
    s.retentionMinutes = 7200;
    s.recordMode = 1;
    s.preRecordEnabled = s.postRecordEnabled = 1;
    s.preRecordSeconds = s.postRecordSeconds = 3;
    s.field1104[0] = s.field1104[1] = s.field1104[2] = s.field1104[3] = 10;
    s.flag1120 = s.flag1121 = 1;
    s.field3384 = 300;
    s.streamIndex = 0;
    return s;
}

// The view group's creation time: seconds of the local wall clock since 1970.
int localEpochNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Relabels the local date and time as UTC before counting the seconds, so the result is off
    // from the true epoch by the zone's offset. In a zone two hours ahead of UTC, 14:00 local
    // counts as 14:00 UTC and comes out 7200 seconds larger than toSecsSinceEpoch() of now.
    return int(QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch());
}

// Walks the record from cameraRight on as an array of ZK_RIGHT_FLAG_COUNT bytes, which relies on
// the flags lying next to each other in the record with cameraRight as the first. A flag has to be
// exactly 1; another non-zero value fails too.
bool allRightsSet(const __tagZkUserChannelRights& r)
{
    const auto* flags = &r.cameraRight;
    return std::all_of(flags, flags + ZK_RIGHT_FLAG_COUNT, [](unsigned char f) { return f == 1; });
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot whose name ends in
// _data fills the table for the slot named before the suffix, and init() and cleanup() run around
// each row of that table, not once per function. A new test has to be declared under the private
// slots to be run at all.
class tst_DeviceOperation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void addDevice_writesEverythingAndPushesDevicesThenStorage();
    void addDevice_refusals_data();
    void addDevice_refusals();

    void deleteDevice_data();
    void deleteDevice();
    void deleteDevice_refusedLeavesEverything();

    void serverWrites_data();
    void serverWrites();

    void storageToSql_selection_data();
    void storageToSql_selection();
    void storageToSql_refusedWriteContactsNoServer();
    void storageToServer_data();
    void storageToServer();
    void schedulesToStorageUnderFaults_data();
    void schedulesToStorageUnderFaults();
    void setChannelSchedule();

    void addUser_buildsViewGroupTreeAndRights_data();
    void addUser_buildsViewGroupTreeAndRights();
    void addUser_refusals_data();
    void addUser_refusals();
    void deleteUser();
    void deleteUser_refused();
    void userAndRightsWrites_stayInDatabase();

    void connectServer_defaultsAndOverrides_data();
    void connectServer_defaultsAndOverrides();

    void checkDeviceRepeat_data();
    void checkDeviceRepeat();
    void checkP2PDeviceRepeat_data();
    void checkP2PDeviceRepeat();

    void names_data();
    void names();

    void everyWrite_isLoggedOnce();

private:
    // One object serves the whole run: init() sets it up and cleanup() tears it down for each row,
    // while the test body works on it in between. Its error() text is what the failing checks
    // print.
    OpFixture m_fx;
};

// A failure in here ends the run early, since Qt Test then calls no test function. A missing
// database server thus shows up as one failure with its reason instead of one for each test.
void tst_DeviceOperation::initTestCase()
{
    // The later checks of steps and of " LINK SERVER " lines read what is captured from here on.
    // It is installed once, and DebugLines::clear() marks the start of each stretch of interest.
    DebugLines::install();
    ZkInitClientSDK();
    // Without its server this test proves nothing: it fails rather than skips.
    QVERIFY2(TestDatabase::port() != 0, "no test database server: run it through ctest, which starts one");
}

// Counterpart of ZkInitClientSDK() in initTestCase(). It can come this late because the
// CDeviceOperation objects are locals of the test bodies and are gone by now.
void tst_DeviceOperation::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

void tst_DeviceOperation::init()
{
    // A failed check returns from init() at once, and Qt Test then skips the body of that row. The
    // name passed is that of the test function, so the rows of one function share it.
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
    // These two lists live outside the test class and are read by the duplicate checks. Left
    // filled, an address from one row would count as pending in the next and turn an expected 0
    // into -2.
    pendingDeviceAddresses.clear();
    pendingDevicePorts.clear();
    DebugLines::clear();
}

// Qt Test calls this after a failed test as well. A failing QVERIFY or QCOMPARE returns from the
// body on the spot, so a tear-down at the end of each test would be missed.
void tst_DeviceOperation::cleanup()
{
    m_fx.tearDown();
}

// ---- adding devices ---------------------------------------------------------------

void tst_DeviceOperation::addDevice_writesEverythingAndPushesDevicesThenStorage()
{
    // The users have to be stored before addDevice() is called, because the rights rows are built
    // for users already in the database: one row for each pair of channel and user.
    std::vector<__tagZkUserInfo> users { makeUser("ann"), makeUser("bob"), makeUser("cid", 2) };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice dev = makeDevice("Gate", "127.0.0.21", 8000, 4);
    DebugLines::clear();

    CDeviceOperation op;
    QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 4), 0);

    // Rights: channel by channel, the users in list order within each.
    const QList<QByteArray> rights = m_fx.rows("channel_rights");
    // Four channels times three users. With one list fixed as the outer loop, row i belongs to
    // channel i / 3 and user i % 3: row 7 is the third channel with the second user, "bob".
    QCOMPARE(rights.size(), 12);
    QSet<QString> rightGuids;
    for (int i = 0; i < rights.size(); ++i) {
        const auto r = recordFrom<__tagZkUserChannelRights>(rights.at(i));
        QCOMPARE(txt(r.channelGuid), txt(dev.channels[std::size_t(i / 3)].channelGuid));
        QCOMPARE(txt(r.userGuid), txt(users[std::size_t(i % 3)].guid));
        QVERIFY2(allRightsSet(r), qPrintable(QStringLiteral("row %1").arg(i)));
        QVERIFY(!RecordField::empty(r.guid));
        rightGuids << txt(r.guid);
    }
    // Identifiers go into a set, where duplicates fall together. Fewer than 12 entries would mean
    // that two rights rows share one.
    QCOMPARE(rightGuids.size(), 12);

    // Storage: one default row per channel, in channel order.
    const QList<QByteArray> storage = m_fx.rows("storage");
    QCOMPARE(storage.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(storage.at(i), bytesOf(expectedDefaultStorage(txt(dev.channels[std::size_t(i)].channelGuid))));

    // The device row is compared with the record as it stands after the call, and the whole record
    // counts, not chosen fields.
    QCOMPARE(m_fx.rows("devices"), QList<QByteArray>{ bytesOf(dev.device) });
    QList<QByteArray> channels;
    for (const auto& c : dev.channels)
        channels << bytesOf(c);
    QCOMPARE(m_fx.rows("channels"), channels);

    // The server gets the devices, then the same storage rows; never rights.
    const auto journal = m_fx.journal();
    QCOMPARE(ServerJournal::calls(journal), (QStringList{ "device 1", "storage 101" }));
    QCOMPARE(journal.at(0).recordsOfType("device"), QList<QByteArray>{ bytesOf(dev.device) });
    QCOMPARE(journal.at(0).recordsOfType("channel"), channels);
    QCOMPARE(journal.at(1).records, storage);

    // The order matters for the undo: rights and storage are written before the device, so a
    // refused device leaves two tables to clear, which addDevice_refusals() checks. Both server
    // pushes come after the last database write.
    QCOMPARE(DebugLines::steps({ "SetChannelRightsParam", "SetStorageInfo", "SetDeviceParam: ",
                                 "ZkSdkSetDeviceParam: ", "ZkSdkSetStorageParam: " }),
             (QStringList{ "SetChannelRightsParam", "SetStorageInfo", "SetDeviceParam: ", "ZkSdkSetDeviceParam: ",
                           "ZkSdkSetStorageParam: " }));
}

void tst_DeviceOperation::addDevice_refusals_data()
{
    QTest::addColumn<QString>("refusedTable");     // the database refuses inserts here
    QTest::addColumn<QString>("server");           // "up", "down", or codes it refuses
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("undo");         // tables whose rows the undo deleted, in order
    QTest::addColumn<bool>("rowsLeft");
    QTest::addColumn<bool>("serverContacted");
    QTest::addColumn<QStringList>("journal");

    // The first write is the one refused here, so there is nothing to take back and the undo list
    // is empty. The next rows refuse a later table each time and expect the tables written before
    // it to be cleared in the order they were written.
    QTest::newRow("rights refused") << "channel_rights" << "up" << -1 << QStringList() << false << false << QStringList();
    QTest::newRow("storage refused") << "storage" << "up" << -1 << QStringList{ "channel_rights" } << false << false
                                     << QStringList();
    QTest::newRow("device refused") << "devices" << "up" << -1 << QStringList{ "channel_rights", "storage" } << false
                                    << false << QStringList();
    // The deletes on the devices table are audited too, yet none is expected here, while the test
    // still wants that table empty. The device must therefore not remain when its channels are
    // refused, and without a recorded delete.
    QTest::newRow("channel refused") << "channels" << "up" << -1 << QStringList{ "channel_rights", "storage" } << false
                                     << false << QStringList();
    QTest::newRow("server unreachable") << "" << "down" << -2 << QStringList() << true << true << QStringList();
    // The journal shows the calls the server accepted. With code 1 refused it stays empty although
    // 101 would have been accepted, so the storage push must not follow a failed device push. With
    // 101 refused, "device 1" is already in it and stays.
    QTest::newRow("server refuses devices") << "" << "1" << -2 << QStringList() << true << true << QStringList();
    QTest::newRow("server refuses storage") << "" << "101" << -2 << QStringList() << true << true
                                            << QStringList{ "device 1" };
}

void tst_DeviceOperation::addDevice_refusals()
{
    QFETCH(QString, refusedTable);
    QFETCH(QString, server);
    QFETCH(int, result);
    QFETCH(QStringList, undo);
    QFETCH(bool, rowsLeft);
    QFETCH(bool, serverContacted);
    QFETCH(QStringList, journal);

    std::vector<__tagZkUserInfo> users { makeUser("ann"), makeUser("bob") };
    QVERIFY(m_fx.addUsers(users));
    // The column holds either one of two words or a call code. Anything other than "down" and "up"
    // is handed to the server as the code to refuse, so a misspelt word would end up there as
    // well.
    if (server == QLatin1String("down"))
        QVERIFY(m_fx.pointAtDeadPort());
    else if (server == QLatin1String("up"))
        QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    else
        QVERIFY2(m_fx.startServer({ "--refuse", server }), qPrintable(m_fx.error()));
    // The audit and the refusal are set up after the users are stored and before the call, so what
    // undoOrder() reports comes from addDevice() alone.
    QVERIFY(m_fx.auditDeletes({ "channel_rights", "storage", "devices", "channels" }));
    if (!refusedTable.isEmpty())
        QVERIFY2(m_fx.refuse(refusedTable, "INSERT"), qPrintable(m_fx.error()));
    TestDevice dev = makeDevice("Gate", "127.0.0.21", 8000, 2);
    DebugLines::clear();

    CDeviceOperation op;
    QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 2), result);

    QCOMPARE(m_fx.undoOrder(), undo);
    // Two channels times two users make four rights rows, and two channels make two rows each in
    // storage and channels. A result of -1 leaves none of them, a result of -2 leaves them
    // complete.
    const int rights = rowsLeft ? 4 : 0;
    const int perChannel = rowsLeft ? 2 : 0;
    QCOMPARE(m_fx.count("channel_rights"), rights);
    QCOMPARE(m_fx.count("storage"), perChannel);
    QCOMPARE(m_fx.count("channels"), perChannel);
    QCOMPARE(m_fx.count("devices"), rowsLeft ? 1 : 0);
    // This line is logged when a connection is tried, not when it succeeds: the row with the
    // unreachable server expects it as well. Its absence shows that a refused write never got as
    // far as the server.
    QCOMPARE(DebugLines::contains(" LINK SERVER "), serverContacted);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), journal);
}

// ---- deleting devices ---------------------------------------------------------------

void tst_DeviceOperation::deleteDevice_data()
{
    // The second row leaves the removed device without storage rows. The delete then finds nothing
    // to remove in that table, and this has to count as success, not as a refusal.
    QTest::addColumn<bool>("withStorage");
    QTest::newRow("with storage rows") << true;
    QTest::newRow("without storage rows") << false;
}

void tst_DeviceOperation::deleteDevice()
{
    QFETCH(bool, withStorage);

    std::vector<__tagZkUserInfo> users { makeUser("ann"), makeUser("bob") };
    QVERIFY(m_fx.addUsers(users));
    TestDevice gone = makeDevice("Gone", "127.0.0.31", 8000, 3);
    // The second device is the control. It has its own channels, storage rows and rights for the
    // same users, so a delete that goes by user or clears too widely would be noticed.
    TestDevice kept = makeDevice("Kept", "127.0.0.32", 8000, 2, 4);
    QVERIFY(m_fx.storeDevice(gone));
    QVERIFY(m_fx.storeDevice(kept));
    std::vector<__tagZkStorageInfo> storage;
    std::vector<__tagZkUserChannelRights> rights;
    // Builds rights for each channel and user: 3 x 2 for the removed device and 2 x 2 for the kept
    // one, ten in all. Storage comes to five rows, or to two when the removed device is to have
    // none.
    for (const TestDevice* d : { &gone, &kept }) {
        for (const auto& c : d->channels) {
            if (withStorage || d == &kept)
                storage.push_back(makeStorage(txt(c.channelGuid)));
            for (const auto& u : users) {
                auto r = zeroed<__tagZkUserChannelRights>();
                RecordField::setText(r.guid, newGuidText());
                RecordField::setText(r.channelGuid, txt(c.channelGuid));
                RecordField::setText(r.userGuid, txt(u.guid));
                rights.push_back(r);
            }
        }
    }
    // The rows are written directly and the server is started afterwards, so its journal holds
    // nothing but the delete. Going through addDevice() would have put two more calls there.
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), int(storage.size())), 0);
    QCOMPARE(m_fx.info()->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rights.data(), int(rights.size())), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    DebugLines::clear();

    // As the main window calls it: the device records only.
    CDeviceOperation op;
    // The call gets a copy through a non-const pointer. gone.device stays as it was stored and can
    // serve as the expected record in the journal check below.
    __tagZkDeviceParam target = gone.device;
    // No channels are passed in, yet the server is expected to receive the three stored ones. They
    // cannot come from the caller, so deleteDevice() has to supply them itself.
    QCOMPARE(op.deleteDevice(&target, 1, nullptr, 0), 0);

    QCOMPARE(m_fx.count("devices"), 1);
    QCOMPARE(m_fx.count("channels"), 2);
    // Joining with "','" and wrapping the result in one more pair of quotes gives
    // 'first','second', ready for an IN clause.
    const QString keptChannels = QStringLiteral("'%1'").arg(channelGuids(kept.channels).join("','"));
    QCOMPARE(m_fx.count("storage"), 2);
    // Together with the total above, this pins down which rows are left: two rows overall, and two
    // belonging to the kept channels, leave no room for a remaining row of the removed device.
    QCOMPARE(m_fx.count("storage", QStringLiteral("channel_guid IN (%1)").arg(keptChannels)), 2);
    QCOMPARE(m_fx.count("channel_rights"), 4);
    QCOMPARE(m_fx.count("channel_rights", QStringLiteral("channel_guid IN (%1)").arg(keptChannels)), 4);

    // The server hears of the device with the channels that were stored.
    const auto journal = m_fx.journal();
    QCOMPARE(ServerJournal::calls(journal), QStringList{ "device 3" });
    QCOMPARE(journal.at(0).recordsOfType("device"), QList<QByteArray>{ bytesOf(gone.device) });
    QList<QByteArray> channels;
    for (const auto& c : gone.channels)
        channels << bytesOf(c);
    QCOMPARE(journal.at(0).recordsOfType("channel"), channels);

    // The device goes first here, whereas addDevice() writes it after rights and storage. A
    // refusal at this first step therefore leaves nothing to restore, as the next test shows.
    QCOMPARE(DebugLines::steps({ "SetDeviceParam: ", "SetStorageInfo: ", "SetChannelRightsParam: ",
                                 "ZkSdkSetDeviceParam: " }),
             (QStringList{ "SetDeviceParam: ", "SetStorageInfo: ", "SetChannelRightsParam: ",
                           "ZkSdkSetDeviceParam: " }));
}

void tst_DeviceOperation::deleteDevice_refusedLeavesEverything()
{
    std::vector<__tagZkUserInfo> users { makeUser("ann") };
    QVERIFY(m_fx.addUsers(users));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    TestDevice dev = makeDevice("Gate", "127.0.0.21", 8000, 2);
    {
        CDeviceOperation op;
        // Uses addDevice() for the preparation, so that storage and rights rows exist: two of
        // each, from two channels and one user. The refusal is installed only afterwards.
        QCOMPARE(op.addDevice(&dev.device, 1, dev.channels.data(), 2), 0);
    }
    QVERIFY(m_fx.refuse("devices", "DELETE"));
    DebugLines::clear();

    CDeviceOperation op;
    QCOMPARE(op.deleteDevice(&dev.device, 1, nullptr, 0), -1);
    QCOMPARE(m_fx.count("devices"), 1);
    QCOMPARE(m_fx.count("channels"), 2);
    QCOMPARE(m_fx.count("storage"), 2);
    QCOMPARE(m_fx.count("channel_rights"), 2);
    QVERIFY(!DebugLines::contains(" LINK SERVER "));
    // Both entries stem from the addDevice() above. The journal keeps them, so an unchanged list
    // is the proof that the refused delete sent nothing.
    QCOMPARE(ServerJournal::calls(m_fx.journal()), (QStringList{ "device 1", "storage 101" }));
}

// ---- the other writes that reach the server -------------------------------------------

void tst_DeviceOperation::serverWrites_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("server");      // "up", "down", or codes it refuses
    QTest::addColumn<bool>("databaseRefuses");
    QTest::addColumn<int>("result");

    const QStringList operations { "modifyDevice", "modifyStorage", "addArchive", "deleteArchive" };
    // Crosses four operations with four outcomes, 16 rows in all. The code is the one the server
    // sees for that operation, so the last outcome refuses precisely the call under test.
    for (const QString& op : operations) {
        const QByteArray name = op.toLatin1();
        const QString code = op == QLatin1String("modifyDevice")    ? "2"
                             : op == QLatin1String("modifyStorage") ? "102"
                             : op == QLatin1String("addArchive")    ? "1001"
                                                                    : "1003";
        QTest::newRow(name + " accepted") << op << "up" << false << 0;
        QTest::newRow(name + " database refuses") << op << "up" << true << -1;
        QTest::newRow(name + " server unreachable") << op << "down" << false << -2;
        QTest::newRow(name + " server refuses") << op << code << false << -2;
    }
}

void tst_DeviceOperation::serverWrites()
{
    QFETCH(QString, operation);
    QFETCH(QString, server);
    QFETCH(bool, databaseRefuses);
    QFETCH(int, result);

    TestDevice dev = makeDevice("Gate", "127.0.0.21", 8000, 2);
    QVERIFY(m_fx.storeDevice(dev));
    // Stored as the starting point for modifyStorage, which then updates this row. The other
    // operations leave it alone.
    __tagZkStorageInfo row = makeStorage(txt(dev.channels[0].channelGuid));
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, &row, 1), 0);
    auto archive = zeroed<__tagZkArchiveinfo>();
    RecordField::setText(archive.guid, newGuidText());
    RecordField::setText(archive.time, QStringLiteral("03:30:00"));
    // A delete needs the entry to be there first. For addArchive it must not be, because the check
    // below takes its presence as proof that the call stored it.
    if (operation == QLatin1String("deleteArchive"))
        QCOMPARE(m_fx.info()->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, &archive, 1), 0);

    if (server == QLatin1String("down"))
        QVERIFY(m_fx.pointAtDeadPort());
    else if (server == QLatin1String("up"))
        QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    else
        QVERIFY2(m_fx.startServer({ "--refuse", server }), qPrintable(m_fx.error()));

    CDeviceOperation op;
    int got = 0;
    QString table;
    QByteArray sent;
    int code = 0;
    if (operation == QLatin1String("modifyDevice")) {
        if (databaseRefuses)
            QVERIFY(m_fx.refuse("devices", "UPDATE"));
        // The record must differ from the stored one before the call. Otherwise the table would
        // contain the sent bytes even when the update was refused, and the check on the stored
        // rows would prove nothing.
        RecordField::setText(dev.device.name, QStringLiteral("Renamed"));
        RecordField::setText(dev.channels[1].name, QStringLiteral("Yard"));
        got = op.modifyDevice(&dev.device, 1, dev.channels.data(), 2);
        table = QStringLiteral("devices");
        sent = bytesOf(dev.device);
        code = 2;
    } else if (operation == QLatin1String("modifyStorage")) {
        if (databaseRefuses)
            QVERIFY(m_fx.refuse("storage", "UPDATE"));
        RecordField::setText(row.recordPath, QStringLiteral("/elsewhere"));
        got = op.modifyStorage(&row, 1);
        table = QStringLiteral("storage");
        sent = bytesOf(row);
        code = 102;
    } else {
        // Adding and deleting share this branch and differ in the refused statement, the call and
        // the code. Each branch fills table, sent and code for the common checks that follow.
        const bool add = operation == QLatin1String("addArchive");
        if (databaseRefuses)
            QVERIFY(m_fx.refuse("archive_times", add ? "INSERT" : "DELETE"));
        got = add ? op.addArchive(&archive, 1) : op.deleteArchive(&archive, 1);
        table = QStringLiteral("archive_times");
        sent = bytesOf(archive);
        code = add ? 1001 : 1003;
    }
    QCOMPARE(got, result);

    // The database holds the change unless it refused it; -2 keeps it.
    const QList<QByteArray> stored = m_fx.rows(table);
    const bool changed = !databaseRefuses;
    // Deleting turns the test round: the table held this one entry, so success leaves it empty and
    // a refusal leaves it filled. For the other codes success means that the sent bytes are found
    // in the table.
    if (code == 1003)
        QCOMPARE(stored.isEmpty(), changed);
    else
        QCOMPARE(stored.contains(sent), changed);

    const auto journal = m_fx.journal();
    if (result == 0) {
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.at(0).code, code);
        // Asks for the record to be among those sent instead of comparing the lists, since a
        // device call carries channel records beside the device.
        QVERIFY(journal.at(0).records.contains(sent));
    } else {
        QVERIFY(journal.isEmpty());
    }
    QCOMPARE(DebugLines::contains(" LINK SERVER "), !databaseRefuses);
}

// ---- schedules applied to storage -----------------------------------------------------

namespace {
// Channels cur (on A), x (on A), y (on B) and z (on none); B is stored as a
// recording schedule with the text "stored B".
struct ScheduleScene {
    TestDevice dev;
    // These keep the texts the scene starts with. No storage row carries c, so a switch to it can
    // be told from a change of a schedule already in use.
    __tagZkSchedulesInfo a, b, c;
    QMap<QString, QString> guidOf;     // "cur", "x", "y", "z" -> channel
    // The raw bytes as written, so that "untouched" can be checked over the full row and not just
    // over the schedule.
    QMap<QString, QByteArray> before;  // channel -> stored row
};

// Reports a failure as false because the Qt Test macros leave their function with a plain return,
// which does not compile in one that returns bool. The callers wrap it in QVERIFY.
bool buildScene(OpFixture& fx, ScheduleScene& scene)
{
    scene.dev = makeDevice("Yard", "127.0.0.41", 8000, 4);
    if (!fx.storeDevice(scene.dev))
        return false;
    scene.a = makeSchedule("Days", "old A");
    scene.b = makeSchedule("Nights", "old B");
    scene.c = makeSchedule("Weekends", "new C");
    const QStringList keys { "cur", "x", "y", "z" };
    std::vector<__tagZkStorageInfo> rows;
    for (int i = 0; i < 4; ++i) {
        const QString guid = txt(scene.dev.channels[std::size_t(i)].channelGuid);
        scene.guidOf.insert(keys.at(i), guid);
        auto row = makeStorage(guid, QStringLiteral("/rec/%1").arg(keys.at(i)));
        if (i < 2)
            row.schedule = scene.a;
        else if (i == 2)
            row.schedule = scene.b;
        // All four rows start with mode 2 while the tests ask for 3, so the row that took the new
        // mode can be told from those that kept theirs.
        row.recordMode = 2;
        rows.push_back(row);
        scene.before.insert(guid, bytesOf(row));
    }
    // The schedules table gets the text "stored B" while the storage row of y carries "old B". A
    // test can then see from the text whether a schedule was read from its own table or copied
    // from a storage row.
    auto stored = scene.b;
    RecordField::setText(stored.scheduleText, QStringLiteral("stored B"));
    return fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), 4) == 0
        && fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &stored, 1) == 0;
}
} // namespace

void tst_DeviceOperation::storageToSql_selection_data()
{
    QTest::addColumn<QString>("current");       // schedule of the current channel: A, B or C
    QTest::addColumn<QStringList>("changed");   // schedules handed over, in order
    QTest::addColumn<bool>("applyToOthers");
    QTest::addColumn<QStringList>("collected"); // channels written and sent, in order

    // x is on schedule A as well but is left out, because the change is not to be applied to
    // others. The next row differs in that flag alone and takes x in.
    QTest::newRow("current changed, kept to itself") << "A" << QStringList{ "A" } << false << QStringList{ "cur" };
    QTest::newRow("current changed, applied to others") << "A" << QStringList{ "A" } << true
                                                        << QStringList{ "cur", "x" };
    // The flag concerns the current schedule only. B is not the current one, so the channel using
    // it is written although applyToOthers is false, and cur, whose schedule was not handed over,
    // is left alone.
    QTest::newRow("another schedule changed") << "A" << QStringList{ "B" } << false << QStringList{ "y" };
    QTest::newRow("both changed") << "A" << QStringList{ "A", "B" } << false << QStringList{ "cur", "y" };
    QTest::newRow("switch to a schedule nobody uses") << "C" << QStringList{ "C" } << false << QStringList{ "cur" };
    // The order of the handed-over schedules sets the order of the channels: A brings x, then C
    // brings cur. Although cur was on A before, it appears once, under the schedule it is switched
    // to.
    QTest::newRow("switch, and the old one changed") << "C" << QStringList{ "A", "C" } << true
                                                     << QStringList{ "x", "cur" };
    QTest::newRow("nothing handed over") << "A" << QStringList() << true << QStringList();
}

void tst_DeviceOperation::storageToSql_selection()
{
    QFETCH(QString, current);
    QFETCH(QStringList, changed);
    QFETCH(bool, applyToOthers);
    QFETCH(QStringList, collected);

    ScheduleScene scene;
    QVERIFY(buildScene(m_fx, scene));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    // The handed-over schedules carry new texts.
    const QMap<QString, __tagZkSchedulesInfo> byKey { { "A", scene.a }, { "B", scene.b }, { "C", scene.c } };
    std::vector<__tagZkSchedulesInfo> schedules;
    for (const QString& key : changed) {
        // value() returns a copy, so the new text does not reach the scene, which keeps the old
        // one.
        auto s = byKey.value(key);
        RecordField::setText(s.scheduleText, QStringLiteral("changed %1").arg(key));
        schedules.push_back(s);
    }
    ScheduleApplyInfo apply;
    apply.scheduleGuid = txt(byKey.value(current).guid);
    apply.applyToOthers = applyToOthers;
    apply.channelGuid = scene.guidOf.value("cur");
    apply.recordMode = 3;
    // This points into the vector, so it is taken after the last push_back, which may move the
    // elements, and the vector has to outlive the call.
    apply.schedules = schedules.data();
    apply.scheduleCount = int(schedules.size());
    DebugLines::clear();

    CDeviceOperation op;
    QCOMPARE(op.storageToSql(apply), 0);

    // What the server received, in order.
    QStringList sentKeys;
    const auto journal = m_fx.journal();
    if (!collected.isEmpty()) {
        // However many channels are collected, they are expected in a single call. The records
        // inside it give the order, which key() turns back from identifiers into the short names.
        QCOMPARE(ServerJournal::calls(journal), QStringList{ "storage 102" });
        for (const QByteArray& bytes : journal.at(0).records)
            sentKeys << scene.guidOf.key(txt(recordFrom<__tagZkStorageInfo>(bytes).channelGuid));
    } else {
        QVERIFY(journal.isEmpty());
    }
    QCOMPARE(sentKeys, collected);

    // The database agrees with the server; the rest is untouched.
    for (const QString& key : scene.guidOf.keys()) {
        const QString guid = scene.guidOf.value(key);
        const QList<QByteArray> rows = m_fx.rows("storage", QStringLiteral("channel_guid = '%1'").arg(guid));
        QCOMPARE(rows.size(), 1);
        const auto now = recordFrom<__tagZkStorageInfo>(rows.at(0));
        if (!collected.contains(key)) {
            QVERIFY2(rows.at(0) == scene.before.value(guid), qPrintable(key));
            continue;
        }
        // The row in the table has to equal one that the server received byte for byte, so both
        // sides are checked against each other and not just against the expected fields.
        QVERIFY2(journal.at(0).records.contains(rows.at(0)), qPrintable(key));
        QVERIFY2(txt(now.schedule.scheduleText).startsWith(QLatin1String("changed ")), qPrintable(key));
        // The requested mode is meant for the current channel. Others that are written along with
        // it take the new schedule text but keep mode 2.
        QCOMPARE(now.recordMode, key == QLatin1String("cur") ? 3 : 2);
        if (key == QLatin1String("cur"))
            QCOMPARE(txt(now.schedule.guid), apply.scheduleGuid);
    }
    if (!collected.isEmpty())
        QCOMPARE(DebugLines::steps({ "SetStorageInfo", "connectionServer: ", "ZkSdkSetStorageParam: " }),
                 (QStringList{ "SetStorageInfo", "connectionServer: ", "ZkSdkSetStorageParam: " }));
}

void tst_DeviceOperation::storageToSql_refusedWriteContactsNoServer()
{
    ScheduleScene scene;
    QVERIFY(buildScene(m_fx, scene));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    QVERIFY(m_fx.refuse("storage", "UPDATE"));

    ScheduleApplyInfo apply;
    apply.scheduleGuid = txt(scene.a.guid);
    apply.applyToOthers = true;
    apply.channelGuid = scene.guidOf.value("cur");
    // cur is stored with mode 2, so a write that slipped through would show in its row even though
    // schedule A is passed with its old text.
    apply.recordMode = 3;
    apply.schedules = &scene.a;
    apply.scheduleCount = 1;

    CDeviceOperation op;
    QCOMPARE(op.storageToSql(apply), -1);
    QVERIFY(m_fx.journal().isEmpty());
    // Iterating over the map yields its values, here the channel identifiers. Rows outside the
    // selection are compared too.
    for (const QString& guid : scene.guidOf)
        QCOMPARE(m_fx.rows("storage", QStringLiteral("channel_guid = '%1'").arg(guid)),
                 QList<QByteArray>{ scene.before.value(guid) });
}

void tst_DeviceOperation::storageToServer_data()
{
    QTest::addColumn<QString>("scheduleName");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QStringList>("updated");   // channels that now carry the schedule
    QTest::addColumn<int>("pushes");            // storage calls the server received

    QTest::newRow("own channel") << "Nights" << 0 << QStringList{ "cur" } << 1;
    QTest::newRow("own channel, scope 1") << "Nights" << 1 << QStringList{ "cur" } << 1;
    // Scope 2 adds the channels already on the named schedule, so y joins cur, while scopes 0 and
    // 1 both stop at the given channel. The two rows still reach the server in one call.
    QTest::newRow("all rows on the schedule") << "Nights" << 2 << QStringList{ "cur", "y" } << 1;
    // A name that is not stored is no error: the call returns 0, writes nothing and contacts
    // nobody. The unreadable schedules table further down, by contrast, gives -1.
    QTest::newRow("unknown schedule") << "Holidays" << 2 << QStringList() << 0;
}

void tst_DeviceOperation::storageToServer()
{
    QFETCH(QString, scheduleName);
    QFETCH(int, scope);
    QFETCH(QStringList, updated);
    QFETCH(int, pushes);

    ScheduleScene scene;
    QVERIFY(buildScene(m_fx, scene));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    CDeviceOperation op;
    QCOMPARE(op.storageToServer(scheduleName, scene.guidOf.value("cur"), 3, scope), 0);

    for (const QString& key : scene.guidOf.keys()) {
        const QString guid = scene.guidOf.value(key);
        const QList<QByteArray> rows = m_fx.rows("storage", QStringLiteral("channel_guid = '%1'").arg(guid));
        QCOMPARE(rows.size(), 1);
        const auto now = recordFrom<__tagZkStorageInfo>(rows.at(0));
        if (updated.contains(key)) {
            // The call passes a name and no schedule, so the text must come from the schedules
            // table. "old B", as in the storage row of y, would mean it was taken from the wrong
            // place.
            QCOMPARE(txt(now.schedule.scheduleText), QStringLiteral("stored B"));
            QCOMPARE(now.recordMode, key == QLatin1String("cur") ? 3 : 2);
        } else {
            QVERIFY2(rows.at(0) == scene.before.value(guid), qPrintable(key));
        }
    }
    const auto journal = m_fx.journal();
    QCOMPARE(journal.size(), pushes);
    for (const auto& entry : journal)
        QCOMPARE(entry.code, 102);
}

void tst_DeviceOperation::schedulesToStorageUnderFaults_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("scope");       // storageToServer only
    QTest::addColumn<QString>("fault");
    QTest::newRow("to SQL: storage unreadable") << "storageToSql" << 0 << "storage unreadable";
    QTest::newRow("to server, own rows: storage unreadable") << "storageToServer" << 0 << "storage unreadable";
    QTest::newRow("to server, all rows: storage unreadable") << "storageToServer" << 2 << "storage unreadable";
    QTest::newRow("to server: schedules unreadable") << "storageToServer" << 2 << "schedules unreadable";
}

// A read that fails is a failure, not "no rows": nothing is written or sent.
void tst_DeviceOperation::schedulesToStorageUnderFaults()
{
    QFETCH(QString, operation);
    QFETCH(int, scope);
    QFETCH(QString, fault);

    ScheduleScene scene;
    QVERIFY(buildScene(m_fx, scene));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows("storage");

    TestDatabase* db = m_fx.database();
    const bool storageGone = fault == QLatin1String("storage unreadable");
    // With the table renamed away the query itself fails, which is a different case from a table
    // that is there and holds no rows. The snapshot above had to be taken while it could still be
    // read.
    QVERIFY(db->exec(storageGone ? "RENAME TABLE storage TO storage_away"
                                 : "RENAME TABLE record_schedules TO record_schedules_away"));

    CDeviceOperation op;
    int result = 0;
    if (operation == QLatin1String("storageToSql")) {
        auto changed = scene.a;
        RecordField::setText(changed.scheduleText, QStringLiteral("changed A"));
        ScheduleApplyInfo apply;
        apply.scheduleGuid = txt(scene.a.guid);
        apply.applyToOthers = true;
        apply.channelGuid = scene.guidOf.value("cur");
        apply.recordMode = 3;
        apply.schedules = &changed;
        apply.scheduleCount = 1;
        result = op.storageToSql(apply);
    } else {
        result = op.storageToServer(QStringLiteral("Nights"), scene.guidOf.value("cur"), 3, scope);
    }
    // The table is put back before anything is checked. A failing check leaves the function at
    // once, and the comparison of the storage rows needs the table under its own name; the result
    // is therefore kept in a variable until then.
    QVERIFY(db->exec(storageGone ? "RENAME TABLE storage_away TO storage"
                                 : "RENAME TABLE record_schedules_away TO record_schedules"));

    QCOMPARE(result, -1);
    QCOMPARE(m_fx.rows("storage"), before);
    QVERIFY(m_fx.journal().isEmpty());
}

void tst_DeviceOperation::setChannelSchedule()
{
    TestDevice dev = makeDevice("Yard", "127.0.0.41", 8000, 2);
    QVERIFY(m_fx.storeDevice(dev));
    const QString target = txt(dev.channels[1].channelGuid);

    CDeviceOperation op;
    QCOMPARE(op.setChannelSchedule(target), -1);   // no online schedule yet

    auto first = makeSchedule("Online", "online text");
    // Gives the first schedule a kind that can be recognised in the link. With two online
    // schedules stored, the checks below expect the first one to be used.
    first.kind = 7;
    auto second = makeSchedule("Other", "other text");
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_ONLINE_SCHEDULE_ADD, &first, 1), 0);
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_ONLINE_SCHEDULE_ADD, &second, 1), 0);

    // An unknown channel is refused even though a schedule now exists, so this -1 has another
    // cause than the one above.
    QCOMPARE(op.setChannelSchedule(QStringLiteral("NO-SUCH-CHANNEL")), -1);
    QCOMPARE(op.setChannelSchedule(target), 0);

    const auto links = m_fx.info()->GetChannelScheduleInfo(ZK_REQ_CHANNEL_SCHEDULE_GET_ALL, nullptr, 0, false);
    int seen = 0;
    for (const auto* link : links) {
        if (txt(link->channelGuid) == target) {
            QCOMPARE(bytesOf(link->schedule), bytesOf(first));
            QCOMPARE(link->scheduleKind, 7);
        } else {
            // The channel that was not set is listed as well, with an empty schedule. The
            // assignment must not spill over to it.
            QVERIFY(RecordField::empty(link->schedule.guid));
        }
        ++seen;
    }
    // Without the count, an empty result would skip the loop and pass. Two entries match the two
    // stored channels.
    QCOMPARE(seen, 2);
}

// ---- users ---------------------------------------------------------------------

void tst_DeviceOperation::addUser_buildsViewGroupTreeAndRights_data()
{
    QTest::addColumn<int>("channelCount");
    QTest::newRow("two channels") << 2;
    // Without channels there are no rights rows to write, yet the view groups and the user still
    // have to be created and the call has to succeed.
    QTest::newRow("no channels") << 0;
}

void tst_DeviceOperation::addUser_buildsViewGroupTreeAndRights()
{
    QFETCH(int, channelCount);
    TestDevice dev = makeDevice("Yard", "127.0.0.41", 8000, channelCount);
    if (channelCount > 0)
        QVERIFY(m_fx.storeDevice(dev));
    DebugLines::clear();

    __tagZkUserInfo user = makeUser("dora", 2);
    CDeviceOperation op;
    // Taken before the call as the lower bound for the group's creation time. The check further
    // down allows two seconds of slack on both sides.
    const int before = localEpochNow();
    QCOMPARE(op.addUser(&user), 0);

    // The caller's record now carries the new identifier and every access flag.
    const QString userGuid = txt(user.guid);
    QVERIFY(!userGuid.isEmpty());
    QCOMPARE(txt(user.userGuidCopy), userGuid);
    // Reads six flags as consecutive bytes starting at editSharedViews, so it depends on their
    // staying next to each other in the record.
    const auto* flags = &user.editSharedViews;
    QVERIFY(std::all_of(flags, flags + 6, [](unsigned char f) { return f == 1; }));
    QCOMPARE(txt(user.name), QStringLiteral("dora"));
    QCOMPARE(user.userType, 2);
    // Compares the stored row with the caller's record after the call, which means that the
    // identifier and flags filled in there are the same ones that were written.
    QCOMPARE(m_fx.rows("users"), QList<QByteArray>{ bytesOf(user) });

    const QList<QByteArray> rights = m_fx.rows("channel_rights");
    QCOMPARE(rights.size(), channelCount);
    for (int i = 0; i < rights.size(); ++i) {
        const auto r = recordFrom<__tagZkUserChannelRights>(rights.at(i));
        QCOMPARE(txt(r.channelGuid), txt(dev.channels[std::size_t(i)].channelGuid));
        QCOMPARE(txt(r.userGuid), userGuid);
        QVERIFY(allRightsSet(r));
    }

    // Private > Default > Default(2x2) > four empty windows.
    QSet<QString> guids { userGuid };
    const QList<QByteArray> groups = m_fx.rows("view_groups");
    QCOMPARE(groups.size(), 1);
    const auto group = recordFrom<__tagZkViewGroup>(groups.at(0));
    QCOMPARE(txt(group.ownerGuid), userGuid);
    QCOMPARE(int(group.flag), 0);
    QCOMPARE(txt(group.name), QStringLiteral("Private"));
    QCOMPARE(group.field164, 3);
    QVERIFY2(group.createTime >= before - 2 && group.createTime <= localEpochNow() + 2,
             qPrintable(QString::number(group.createTime)));
    guids << txt(group.guid);

    const QList<QByteArray> views = m_fx.rows("group_views");
    QCOMPARE(views.size(), 1);
    const auto view = recordFrom<GroupViewRecord>(views.at(0));
    QCOMPARE(txt(view.groupGuid), txt(group.guid));
    QCOMPARE(txt(view.name), QStringLiteral("Default"));
    guids << txt(view.guid);

    const QList<QByteArray> layouts = m_fx.rows("view_layouts");
    QCOMPARE(layouts.size(), 1);
    const auto layout = recordFrom<ViewLayoutRecord>(layouts.at(0));
    QCOMPARE(txt(layout.viewGuid), txt(view.guid));
    QCOMPARE(txt(layout.name), QStringLiteral("Default(2x2)"));
    QCOMPARE(layout.layoutCode, 1);
    QCOMPARE(layout.field164, 0);
    guids << txt(layout.guid);

    const QList<QByteArray> windows = m_fx.rows("layout_windows");
    QCOMPARE(windows.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto w = recordFrom<LayoutWindowRecord>(windows.at(i));
        QCOMPARE(txt(w.layoutGuid), txt(layout.guid));
        QCOMPARE(w.windowIndex, i);
        QCOMPARE(txt(w.content.windowGuid), txt(w.guid));
        guids << txt(w.guid) << txt(w.content.guid);
    }
    // One for the user, three for group, view and layout, and eight for the four windows, which
    // bring one for themselves and one for their content. A repeated identifier would make the set
    // smaller.
    QCOMPARE(guids.size(), 1 + 3 + 8);   // every record has its own identifier
    QVERIFY(!guids.contains(QString()));

    // The user is written last, so the row in users appears once the group tree and the rights are
    // already there. This order also decides what the refusals below have to clear.
    QCOMPARE(DebugLines::steps({ "SetViewGroupData", "SetChannelRightsParam", "SetUserInfo: " }),
             (QStringList{ "SetViewGroupData", "SetChannelRightsParam", "SetUserInfo: " }));
    QVERIFY(!DebugLines::contains(" LINK SERVER "));
}

void tst_DeviceOperation::addUser_refusals_data()
{
    QTest::addColumn<QString>("refusedTable");
    // The three rows refuse the first, second and last step in turn. The undo thus has no earlier
    // step to take back, then the group tree, and finally the tree and the rights.
    QTest::newRow("view group refused") << "view_groups";
    QTest::newRow("rights refused") << "channel_rights";
    QTest::newRow("user refused") << "users";
}

void tst_DeviceOperation::addUser_refusals()
{
    QFETCH(QString, refusedTable);
    TestDevice dev = makeDevice("Yard", "127.0.0.41", 8000, 2);
    QVERIFY(m_fx.storeDevice(dev));
    QVERIFY(m_fx.refuse(refusedTable, "INSERT"));

    __tagZkUserInfo user = makeUser("dora");
    CDeviceOperation op;
    QCOMPARE(op.addUser(&user), -1);

    // Nothing of the refused user stays behind, so a retry starts clean.
    QCOMPARE(m_fx.count("users"), 0);
    QCOMPARE(m_fx.count("channel_rights"), 0);
    // One view group spreads over four tables, so clearing view_groups alone would leave views,
    // layouts and windows behind.
    for (const char* table : { "view_groups", "group_views", "view_layouts", "layout_windows" })
        QCOMPARE(m_fx.count(QString::fromLatin1(table)), 0);
}

void tst_DeviceOperation::deleteUser()
{
    TestDevice dev = makeDevice("Yard", "127.0.0.41", 8000, 2);
    QVERIFY(m_fx.storeDevice(dev));
    __tagZkUserInfo gone = makeUser("gone");
    // A second user with the same set of records is the control: after the delete exactly one
    // user's share must remain, and it has to be this one's.
    __tagZkUserInfo kept = makeUser("kept");
    {
        CDeviceOperation op;
        QCOMPARE(op.addUser(&gone), 0);
        QCOMPARE(op.addUser(&kept), 0);
    }
    DebugLines::clear();

    CDeviceOperation op;
    QCOMPARE(op.deleteUser(txt(gone.guid)), 0);

    QCOMPARE(m_fx.rows("users"), QList<QByteArray>{ bytesOf(kept) });
    // Two channels give each user two rights rows, so four become two. The filtered count in the
    // next check shows that they belong to the kept user.
    QCOMPARE(m_fx.count("channel_rights"), 2);
    QCOMPARE(m_fx.count("channel_rights", QStringLiteral("user_guid = '%1'").arg(txt(kept.guid))), 2);
    QCOMPARE(m_fx.count("view_groups"), 1);
    QCOMPARE(m_fx.count("view_groups", QStringLiteral("owner_guid = '%1'").arg(txt(kept.guid))), 1);
    QCOMPARE(m_fx.count("group_views"), 1);
    QCOMPARE(m_fx.count("view_layouts"), 1);
    QCOMPARE(m_fx.count("layout_windows"), 4);
    // The user goes first, the reverse of addUser(). A refusal there stops the call before rights
    // and view groups are touched, which deleteUser_refused() relies on.
    QCOMPARE(DebugLines::steps({ "SetUserInfo: ", "SetChannelRightsParam: ", "SetViewGroupData: " }),
             (QStringList{ "SetUserInfo: ", "SetChannelRightsParam: ", "SetViewGroupData: " }));
}

void tst_DeviceOperation::deleteUser_refused()
{
    TestDevice dev = makeDevice("Yard", "127.0.0.41", 8000, 2);
    QVERIFY(m_fx.storeDevice(dev));
    __tagZkUserInfo user = makeUser("dora");
    CDeviceOperation op;
    QCOMPARE(op.addUser(&user), 0);
    QVERIFY(m_fx.refuse("users", "DELETE"));

    // The same object that added the user makes the refused call, and one -1 has to leave user,
    // rights and view group as they were.
    QCOMPARE(op.deleteUser(txt(user.guid)), -1);
    QCOMPARE(m_fx.count("users"), 1);
    QCOMPARE(m_fx.count("channel_rights"), 2);
    QCOMPARE(m_fx.count("view_groups"), 1);
}

void tst_DeviceOperation::userAndRightsWrites_stayInDatabase()
{
    TestDevice dev = makeDevice("Yard", "127.0.0.41", 8000, 1);
    QVERIFY(m_fx.storeDevice(dev));
    __tagZkUserInfo user = makeUser("dora");
    CDeviceOperation op;
    QCOMPARE(op.addUser(&user), 0);
    auto rights = recordFrom<__tagZkUserChannelRights>(m_fx.rows("channel_rights").value(0));
    // value(0) above yields an empty array when there is no row. This check makes sure that a real
    // rights record was read before it is changed and written back.
    QVERIFY(!RecordField::empty(rights.guid));
    DebugLines::clear();

    RecordField::setText(user.password, QStringLiteral("changed"));
    QCOMPARE(op.modifyUser(&user, 1), 0);
    QCOMPARE(m_fx.rows("users"), QList<QByteArray>{ bytesOf(user) });
    rights.ptzRight = 0;
    QCOMPARE(op.modifyChannelRights(&rights, 1), 0);
    QCOMPARE(m_fx.rows("channel_rights"), QList<QByteArray>{ bytesOf(rights) });
    QVERIFY(!DebugLines::contains(" LINK SERVER "));

    QVERIFY(m_fx.refuse("users", "UPDATE"));
    QVERIFY(m_fx.refuse("channel_rights", "UPDATE"));
    // The refused changes are made on copies, so user and rights still hold what was last stored
    // and can be compared with the tables afterwards.
    __tagZkUserInfo again = user;
    RecordField::setText(again.password, QStringLiteral("refused"));
    QCOMPARE(op.modifyUser(&again, 1), -1);
    auto rightsAgain = rights;
    rightsAgain.liveRight = 0;
    QCOMPARE(op.modifyChannelRights(&rightsAgain, 1), -1);
    QCOMPARE(m_fx.rows("users"), QList<QByteArray>{ bytesOf(user) });
    QCOMPARE(m_fx.rows("channel_rights"), QList<QByteArray>{ bytesOf(rights) });
}

// ---- the recording server's connection ----------------------------------------------

void tst_DeviceOperation::connectServer_defaultsAndOverrides_data()
{
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<QStringList>("settings");      // key, value, key, value ...
    QTest::addColumn<QString>("ports");             // server records: "live", "dead", "dead live" ...
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("logged");            // the LINK SERVER line

    const QString defaults = QStringLiteral(" LINK SERVER  127.0.0.1 syickzoftf ******");
    QTest::newRow("defaults") << QStringList() << QStringList() << "live" << true << defaults;
    // A key that is present with an empty value has to behave like a missing one, for host, user
    // and password alike.
    QTest::newRow("empty settings fall back") << QStringList()
                                              << QStringList{ "/SERVER/HOST", "", "/SERVER/USER", "",
                                                              "/SERVER/PASS", "" }
                                              << "live" << true << defaults;
    QTest::newRow("account from the settings") << QStringList{ "--user", "keeper", "--password", "s3cret-pass" }
                                               << QStringList{ "/SERVER/HOST", "127.0.0.1", "/SERVER/USER", "keeper",
                                                               "/SERVER/PASS", "s3cret-pass" }
                                               << "live" << true << " LINK SERVER  127.0.0.1 keeper ******";
    // The server expects another account, so the login with the defaults fails. The attempt is
    // logged all the same, which shows that the line does not stand for a success.
    QTest::newRow("default account refused") << QStringList{ "--user", "keeper", "--password", "other" }
                                             << QStringList() << "live" << false << defaults;
    // With several server records the last one decides, and there is no falling back: "dead live"
    // connects, while "live dead" fails although a working port comes first.
    QTest::newRow("last server record wins") << QStringList() << QStringList() << "dead live" << true << defaults;
    QTest::newRow("last server record loses") << QStringList() << QStringList() << "live dead" << false << defaults;
}

void tst_DeviceOperation::connectServer_defaultsAndOverrides()
{
    QFETCH(QStringList, serverArguments);
    QFETCH(QStringList, settings);
    QFETCH(QString, ports);
    QFETCH(bool, connects);
    QFETCH(QString, logged);

    QVERIFY2(m_fx.startServer(serverArguments), qPrintable(m_fx.error()));
    const int live = m_fx.serverPort();
    // Obtains a port that was free a moment ago by listening on one chosen by the system and
    // closing it again. Nothing listens there afterwards, so a connection is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const int dead = probe.serverPort();
    probe.close();
    QList<int> records;
    for (const QString& p : ports.split(' '))
        records << (p == QLatin1String("live") ? live : dead);
    QVERIFY(m_fx.setServerPorts(records));
    // Takes the list in pairs of key and value. The bound i + 1 < size() leaves out a last key
    // that has no value and lets an empty list pass.
    for (int i = 0; i + 1 < settings.size(); i += 2)
        m_fx.writeSettings(settings.at(i), settings.at(i + 1));
    DebugLines::clear();

    CDeviceOperation op;
    const int handle = op.connectServer();
    // A handle of 0 is a valid connection; a negative one stands for failure. A handle that was
    // obtained is given back before the log is examined.
    QCOMPARE(handle >= 0, connects);
    if (handle >= 0)
        QVERIFY(op.disconnectDevice(handle) >= 0);

    const QStringList lines = DebugLines::all();
    QVERIFY2(lines.contains(logged), qPrintable(lines.join('\n')));
    // Looks at each captured line, not just the connection line, so a password printed by another
    // step would be found too. The expected line shows asterisks in its place.
    for (const QString& line : lines) {
        QVERIFY2(!line.contains(QLatin1String("vexholmstrider")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("s3cret-pass")), qPrintable(line));
    }
}

// ---- duplicate checks --------------------------------------------------------------

void tst_DeviceOperation::checkDeviceRepeat_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QStringList>("pendingAddresses");
    QTest::addColumn<QStringList>("pendingPorts");
    QTest::addColumn<int>("result");

    // Stored: 127.0.0.51 on 8000 and on 9000, 127.0.0.52 on 8000, and
    // 127.0.0.53 on 8000 of another server.
    QTest::newRow("stored, same port") << "127.0.0.52" << 8000 << QStringList() << QStringList() << -1;
    QTest::newRow("stored under another port") << "127.0.0.52" << 8100 << QStringList() << QStringList() << 0;
    // The address is stored twice, on 8000 and on 9000. A search that stopped at the first match
    // of the address would miss the second port.
    QTest::newRow("second stored entry of the address") << "127.0.0.51" << 9000 << QStringList() << QStringList()
                                                        << -1;
    QTest::newRow("pending, same port") << "127.0.0.60" << 8000 << QStringList{ "127.0.0.60" }
                                        << QStringList{ "8000" } << -2;
    QTest::newRow("pending under another port") << "127.0.0.60" << 8000 << QStringList{ "127.0.0.60" }
                                                << QStringList{ "8001" } << 0;
    // The two pending lists belong together by position: this address stands at positions 1 and 2
    // with ports 81 and 8000. The check has to go on after the first one fails to match.
    QTest::newRow("second pending entry of the address") << "127.0.0.60" << 8000
                                                         << QStringList{ "127.0.0.61", "127.0.0.60", "127.0.0.60" }
                                                         << QStringList{ "8000", "81", "8000" } << -2;
    // When both apply, the stored device takes precedence and the result is -1, not -2.
    QTest::newRow("stored and pending") << "127.0.0.52" << 8000 << QStringList{ "127.0.0.52" }
                                        << QStringList{ "8000" } << -1;
    QTest::newRow("another server's device") << "127.0.0.53" << 8000 << QStringList() << QStringList() << 0;
    // The list of ports may be shorter than that of addresses. A missing port must not be read as
    // 0, or this query for port 0 would be taken for a match.
    QTest::newRow("pending without a port") << "127.0.0.60" << 0 << QStringList{ "127.0.0.60" } << QStringList()
                                            << 0;
    QTest::newRow("free") << "127.0.0.99" << 8000 << QStringList{ "127.0.0.60" } << QStringList{ "8000" } << 0;
}

void tst_DeviceOperation::checkDeviceRepeat()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QStringList, pendingAddresses);
    QFETCH(QStringList, pendingPorts);
    QFETCH(int, result);

    TestDevice a = makeDevice("A", "127.0.0.51", 8000, 0);
    TestDevice b = makeDevice("B", "127.0.0.51", 9000, 0);
    TestDevice c = makeDevice("C", "127.0.0.52", 8000, 0);
    // Same port as others but another server's identifier, so the row shows that stored devices of
    // a different server are ignored.
    TestDevice remote = makeDevice("R", "127.0.0.53", 8000, 0, 1, QStringLiteral("B0000000-0000-0000-0000-000000000001"));
    for (TestDevice* d : { &a, &b, &c, &remote })
        QVERIFY(m_fx.storeDevice(*d));
    pendingDeviceAddresses = pendingAddresses;
    pendingDevicePorts = pendingPorts;

    QCOMPARE(::checkDeviceRepeat(address, port), result);
}

void tst_DeviceOperation::checkP2PDeviceRepeat_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<int>("result");

    QTest::newRow("stored peer-to-peer, kind 108") << "P2P-108" << QStringList() << -1;
    QTest::newRow("stored peer-to-peer, kind 110") << "P2P-110" << QStringList{ "P2P-110" } << -1;
    // The serial is stored, but under kind 201, which the check does not treat as peer-to-peer as
    // it does 108 and 110. It therefore counts as free.
    QTest::newRow("serial of another kind") << "IPC-SERIAL" << QStringList() << 0;
    QTest::newRow("pending") << "P2P-NEW" << QStringList{ "P2P-X", "P2P-NEW" } << -2;
    QTest::newRow("free") << "P2P-NEW" << QStringList{ "P2P-X" } << 0;
    QTest::newRow("case matters") << "p2p-108" << QStringList() << 0;
}

void tst_DeviceOperation::checkP2PDeviceRepeat()
{
    QFETCH(QString, serial);
    QFETCH(QStringList, pending);
    QFETCH(int, result);

    const QList<QPair<int, QString>> stored { { 108, "P2P-108" }, { 110, "P2P-110" }, { 201, "IPC-SERIAL" } };
    for (const auto& s : stored) {
        TestDevice d = makeDevice(s.second, "", 0, 0);
        d.device.deviceKind = s.first;
        RecordField::setText(d.device.serialNumber, s.second);
        QVERIFY(m_fx.storeDevice(d));
    }
    // Pending serial numbers are kept in the same list as pending addresses, and no port goes with
    // them.
    pendingDeviceAddresses = pending;
    QCOMPARE(::checkP2PDeviceRepeat(serial), result);
}

// ---- names -----------------------------------------------------------------------

void tst_DeviceOperation::names_data()
{
    QTest::addColumn<QStringList>("channelNames");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("probeUnused");

    QTest::newRow("none") << QStringList() << "Camera 1" << "Camera 1" << true;
    QTest::newRow("gap after one") << QStringList{ "Camera 1", "Camera 10" } << "Camera 2" << "Camera 1" << false;
    // The two lookups differ here. The proposed name skips "Camera 1" because it is part of
    // "Camera 12", while isNameUnused() compares whole names and calls "Camera 1" free.
    QTest::newRow("contained in a longer name") << QStringList{ "Camera 12" } << "Camera 2" << "Camera 1" << true;
    // "Camera" is part of both stored names but equals neither, so it is unused.
    QTest::newRow("all taken") << QStringList{ "Camera 1", "Camera 2" } << "Camera 3" << "Camera" << true;
    QTest::newRow("first free") << QStringList{ "Camera 2", "Front" } << "Camera 1" << "Front" << false;
    QTest::newRow("case matters") << QStringList{ "camera 1" } << "Camera 1" << "Camera 1" << true;
}

void tst_DeviceOperation::names()
{
    QFETCH(QStringList, channelNames);
    QFETCH(QString, defaultName);
    QFETCH(QString, probe);
    QFETCH(bool, probeUnused);

    TestDevice dev = makeDevice("Yard", "127.0.0.41", 8000, channelNames.size());
    for (int i = 0; i < channelNames.size(); ++i)
        RecordField::setText(dev.channels[std::size_t(i)].name, channelNames.at(i));
    // With no channel names the device is not stored at all. That is why the name "Yard" is
    // expected to be free in precisely that row further down.
    if (!channelNames.isEmpty())
        QVERIFY(m_fx.storeDevice(dev));
    TestDevice remote = makeDevice("Remote", "127.0.0.42", 8000, 0, 1, QStringLiteral("B0000000-0000-0000-0000-000000000001"));
    QVERIFY(m_fx.storeDevice(remote));

    CDeviceOperation op;
    const auto use = [](bool unused) { return unused ? CDeviceOperation::NameFree : CDeviceOperation::NameTaken; };
    QCOMPARE(op.defaultChannelName(), defaultName);
    QCOMPARE(op.isNameUnused(true, probe), use(probeUnused));
    // Device names count only on the local server.
    QCOMPARE(op.isNameUnused(false, QStringLiteral("Yard")), use(channelNames.isEmpty()));
    QCOMPARE(op.isNameUnused(false, QStringLiteral("Remote")), CDeviceOperation::NameFree);

    // Names that cannot be read are neither free nor taken.
    for (const char* table : { "channels", "devices" }) {
        // Renaming the table makes the read fail. The result then has to be a third value, since
        // "free" would let a duplicate through and "taken" would reject a good name. Each table is
        // put back before the next one is tried.
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE %1 TO %1_away").arg(QLatin1String(table))));
        QCOMPARE(op.isNameUnused(table == QLatin1String("channels"), probe), CDeviceOperation::NamesUnreadable);
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE %1_away TO %1").arg(QLatin1String(table))));
    }
}

// ---- the log -------------------------------------------------------------------------

namespace {
// Picks the lines by the text the log entries start with. Other debug output of the same call is
// left out, so the comparison with a single entry is not disturbed by it.
QStringList writeLines()
{
    return DebugLines::containing(QStringLiteral("Configuration write"));
}
} // namespace

void tst_DeviceOperation::everyWrite_isLoggedOnce()
{
    // Whichever page calls it, each write leaves exactly one line saying what,
    // how many records and how it ended, and none of them shows a password.
    const QString secret = QStringLiteral("Pw-9f3kq");
    __tagZkUserInfo user = makeUser("ann");
    // The user and the device get the same password, so one search over the collected lines at the
    // end covers both.
    RecordField::setText(user.password, secret);
    TestDevice dev = makeDevice("Gate", "127.0.0.21", 8000, 2);
    RecordField::setText(dev.device.password, secret);
    const QString channel = txt(dev.channels[0].channelGuid);
    QVERIFY(m_fx.pointAtDeadPort());

    CDeviceOperation op;
    QStringList all;
    // Expects exactly one matching line with the given kind, count and result, so a second entry
    // fails as well. It first puts the captured lines aside in all for the password search, then
    // clears them for the next operation. In calls such as check(op.modifyUser(...), ...) the
    // operation has already run when the lines are read, since arguments are evaluated before the
    // body.
    auto check = [&all](int got, const QString& kind, int count) {
        const QStringList lines = writeLines();
        all << DebugLines::all();
        DebugLines::clear();
        return lines == QStringList{ QStringLiteral("Configuration write, %1: %2 record(s), result %3")
                                         .arg(kind).arg(count).arg(got) };
    };
    auto row = zeroed<__tagZkStorageInfo>();
    RecordField::setText(row.channelGuid, channel);
    auto rights = zeroed<__tagZkUserChannelRights>();
    auto archive = zeroed<__tagZkArchiveinfo>();
    RecordField::setText(archive.guid, newGuidText());
    // Left as constructed, without any schedules, so the entry for storageToSql() is expected to
    // report 0 records.
    ScheduleApplyInfo apply;

    DebugLines::clear();
    int got = op.addUser(&user);
    QCOMPARE(got, 0);
    QVERIFY2(check(got, "add user", 1), qPrintable(all.join(QLatin1Char('\n'))));
    QVERIFY(check(op.modifyUser(&user, 1), "modify users", 1));
    // The recording server is down: stored, then -2.
    got = op.addDevice(&dev.device, 1, dev.channels.data(), 2);
    QCOMPARE(got, -2);
    QVERIFY(check(got, "add devices", 1));
    QVERIFY(check(op.modifyDevice(&dev.device, 1, dev.channels.data(), 2), "modify devices", 1));
    QVERIFY(check(op.modifyStorage(&row, 1), "modify storage", 1));
    QVERIFY(check(op.storageToSql(apply), "apply schedules to storage", 0));
    // No schedule of this name was stored. The entry still counts one record, so the number does
    // not tell how many rows were changed.
    QVERIFY(check(op.storageToServer(QStringLiteral("none"), channel, 1, 1), "apply schedule to storage", 1));
    QVERIFY(check(op.setChannelSchedule(channel), "set channel schedule", 1));
    QVERIFY(check(op.modifyChannelRights(&rights, 1), "modify channel rights", 1));
    QVERIFY(check(op.addArchive(&archive, 1), "add archive times", 1));
    QVERIFY(check(op.deleteArchive(&archive, 1), "delete archive times", 1));
    QVERIFY(check(op.deleteDevice(&dev.device, 1, nullptr, 0), "delete devices", 1));
    got = op.deleteUser(txt(user.guid));
    QCOMPARE(got, 0);
    QVERIFY(check(got, "delete user", 1));

    // A refused write is logged with its result as well.
    QVERIFY(m_fx.refuse("users", "INSERT"));
    __tagZkUserInfo bob = makeUser("bob");
    got = op.addUser(&bob);
    QCOMPARE(got, -1);
    QVERIFY(check(got, "add user", 1));

    // qAsConst keeps the range loop from detaching the list, which would copy it.
    for (const QString& line : qAsConst(all))
        QVERIFY2(!line.contains(secret), qPrintable(line));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included here, after the class.
QTEST_MAIN(tst_DeviceOperation)
#include "tst_deviceoperation.moc"
