/*
 * Gives operation tests a configuration database, a running server process and work folders of
 * their own. A test calls setUp() first, then startServer() or pointAtDeadPort(), and fills the
 * tables through the program's own CSystemInfo calls. What was stored is read back over a second,
 * separate connection, so the checks do not depend on the code they check. Other methods make
 * writes, the server or the database fail on purpose. tearDown() undoes it all and also runs from
 * setUp() and the destructor.
 */
#include "opfixture.h"

#include "stepfaults.h"

#include <QAtomicInt>
#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QVariant>

// Numbers the connections, as Qt keeps them by name for the whole process and two fixtures must
// not share one.
static QAtomicInt s_connections;

QString newGuidText()
{
    char buffer[ZK_GUID_LEN];
    CSystemInfo::GetGuid(buffer, ZK_GUID_LEN);
    return RecordField::readText(buffer, sizeof buffer);
}

// Builds the records in memory and stores nothing. Cameras are named from firstCameraNumber but
// indexed from 0: starting at 5 with two channels gives "Camera 5" and "Camera 6" at indexes 0 and
// 1.
TestDevice makeDevice(const QString& name, const QString& address, int port, int channelCount, int firstCameraNumber,
                      const QString& server)
{
    TestDevice out;
    out.device = zeroed<__tagZkDeviceParam>();
    __tagZkDeviceParam& d = out.device;
    RecordField::setText(d.deviceGuid, newGuidText());
    RecordField::setText(d.serverGuid, server);
    RecordField::setText(d.name, name);
    RecordField::setText(d.address, address);
    RecordField::setText(d.userName, QStringLiteral("admin"));
    RecordField::setText(d.password, QStringLiteral("secret"));
    d.protocol = ZK_PROTOCOL_PRIVATE;
    d.deviceKind = ZK_KIND_IPC;
    d.port = port;
    d.httpPort = port;
    d.rtspPort = 554;
    d.channelCount = channelCount;
    for (int i = 0; i < channelCount; ++i) {
        auto c = zeroed<__tagZkChannelParam>();
        // One identifier per channel, written to both of its fields so that they agree.
        const QString guid = newGuidText();
        RecordField::setText(c.channelGuid, guid);
        RecordField::setText(c.deviceGuid, RecordField::text(d.deviceGuid));
        RecordField::setText(c.name, QStringLiteral("Camera %1").arg(firstCameraNumber + i));
        RecordField::setText(c.channelGuidCopy, guid);
        c.channelIndex = i;
        c.field164 = 200;
        c.withinLimit = 1;
        out.channels.push_back(c);
    }
    return out;
}

__tagZkUserInfo makeUser(const QString& name, int type)
{
    auto u = zeroed<__tagZkUserInfo>();
    RecordField::setText(u.name, name);
    RecordField::setText(u.password, name + QStringLiteral("-pw"));
    u.userType = type;
    return u;
}

__tagZkStorageInfo makeStorage(const QString& channelGuid, const QString& recordPath)
{
    auto s = zeroed<__tagZkStorageInfo>();
    RecordField::setText(s.channelGuid, channelGuid);
    RecordField::setText(s.recordPath, recordPath);
    RecordField::setText(s.archivePath, QStringLiteral("/arc"));
    s.retentionMinutes = 60;
    s.recordMode = 0;
    return s;
}

__tagZkSchedulesInfo makeSchedule(const QString& name, const QString& text)
{
    auto s = zeroed<__tagZkSchedulesInfo>();
    RecordField::setText(s.guid, newGuidText());
    RecordField::setText(s.name, name);
    RecordField::setText(s.scheduleText, text);
    s.kind = 3;
    return s;
}

OpFixture::OpFixture() = default;

OpFixture::~OpFixture()
{
    tearDown();
}

// On failure the reason is kept in m_error and whatever was already built stays until the next
// tearDown(), which copes with a half-made fixture.
bool OpFixture::setUp(const QString& tag)
{
    tearDown();
    m_db.reset(new TestDatabase(tag));
    if (!m_db->isValid()) {
        m_error = m_db->error();
        return false;
    }
    CSystemInfo* info = CSystemInfo::CreateInstence();
    // The tables are loaded only if the connection was made, as the second call is skipped when
    // the first gives a negative result.
    if (info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                              TestDatabase::password(), m_db->schema()) < 0
        || info->LoadSystemInfo() < 0) {
        m_error = QStringLiteral("cannot load the configuration tables");
        return false;
    }
    // Stored before the connection is opened, so that tearDown() removes it even when opening
    // fails.
    m_connection = QStringLiteral("opfixture_%1").arg(s_connections.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connection);
    db.setHostName(QString::fromLatin1(TestDatabase::host()));
    db.setPort(TestDatabase::port());
    db.setUserName(QString::fromLatin1(TestDatabase::user()));
    db.setPassword(QString::fromLatin1(TestDatabase::password()));
    db.setDatabaseName(QString::fromUtf8(m_db->schema()));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    m_work.reset(new TestWorkDir);
    m_state.reset(new QTemporaryDir);
    if (!m_work->isValid() || !m_state->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    return true;
}

void OpFixture::tearDown()
{
    // The server process goes first, while the database and the folder it was started with still
    // exist.
    m_watch.reset();
    if (!m_connection.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
    }
    m_db.reset();
    m_work.reset();
    m_state.reset();
}

// The server's port is asked for only after a successful start and then written to the
// configuration, so the program finds this process.
bool OpFixture::startServer(const QStringList& arguments)
{
    m_watch.reset(new WatchProcess(m_state->path(), arguments));
    if (!m_watch->start()) {
        m_error = m_watch->errorText();
        return false;
    }
    return setServerPorts({ m_watch->port() });
}

namespace {

// A loopback port nobody listens on; 0 when none could be found.
int deadPort()
{
    // Listening on port 0 lets the system choose a free port. Closing the socket again leaves a
    // number where a connection is refused.
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

bool OpFixture::pointAtDeadPort()
{
    const int port = deadPort();
    return port > 0 && setServerPorts({ port });
}

// Sends the program's connection to a port without a listener. The attempt is meant to fail, so a
// negative result is the success here. The fixture's own connection is not touched, and rows() and
// count() go on working.
bool OpFixture::stopDatabase()
{
    const int port = deadPort();
    return port > 0 && info()->ConnectDatabase("127.0.0.1", port, "nobody", "", "nothing") < 0;
}

bool OpFixture::restartDatabase()
{
    return info()->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                   TestDatabase::password(), m_db->schema())
           >= 0;
}

// The device goes first, then one storage row for each of its channels, tied to it by the
// channel's identifier.
bool OpFixture::storeDeviceWithStorage(TestDevice& device)
{
    if (!storeDevice(device))
        return false;
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : device.channels)
        storage.push_back(makeStorage(RecordField::text(c.channelGuid)));
    if (info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), int(storage.size())) != 0) {
        m_error = QStringLiteral("the storage rows were refused");
        return false;
    }
    return true;
}

// disabledCamera counts from 0, and a negative number disables none. The three results are filled
// in before anything is stored, so they are set even when false comes back.
bool OpFixture::storeRecorder(int cameras, int disabledCamera, TestDevice* device, __tagZkSchedulesInfo* always,
                              __tagZkSchedulesInfo* weekdays)
{
    *device = makeDevice(QStringLiteral("Recorder"), QStringLiteral("127.0.0.40"), 8000, cameras);
    if (disabledCamera >= 0)
        device->channels[std::size_t(disabledCamera)].disabled = 1;
    *always = makeSchedule(QStringLiteral("ALWAYS"), QStringLiteral("0,0,86400"));
    *weekdays = makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800"));
    const __tagZkSchedulesInfo schedules[] = { *always, *weekdays };
    std::vector<__tagZkStorageInfo> rows;
    for (int i = 0; i < cameras; ++i) {
        auto row = makeStorage(RecordField::text(device->channels[std::size_t(i)].channelGuid),
                               QStringLiteral("/data/rec%1").arg(i + 1));
        // 7200 minutes are five days.
        row.retentionMinutes = 7200;
        row.preRecordSeconds = 5;
        row.postRecordSeconds = 5;
        // The second camera alone gets another mode and the weekday schedule. With one camera no
        // row differs from the rest.
        if (i == 1) {
            row.recordMode = 3;
            row.schedule = *weekdays;
        }
        rows.push_back(row);
    }
    // The steps run from left to right and stop at the first failure: the device, then the
    // schedules, then the rows, one of which carries a schedule.
    if (!storeDevice(*device) || info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, schedules, 2) != 0
        || info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), cameras) != 0) {
        m_error = QStringLiteral("the recorder, its schedules or its storage rows were refused");
        return false;
    }
    return true;
}

// A channel without a row gives a zeroed record, which a caller can tell by its empty channel
// identifier.
__tagZkStorageInfo OpFixture::storageRow(const QString& channelGuid) const
{
    for (const QByteArray& bytes : rows(QStringLiteral("storage"))) {
        const auto row = recordFrom<__tagZkStorageInfo>(bytes);
        if (RecordField::text(row.channelGuid) == channelGuid)
            return row;
    }
    return RecordField::zeroed<__tagZkStorageInfo>();
}

// With "database" the server runs and the table turns the update down. Any other text leaves the
// table alone and makes the server unreachable.
bool OpFixture::failStorageWrite(const QString& failure)
{
    if (failure == QLatin1String("database"))
        return startServer() && refuse(QStringLiteral("storage"), QStringLiteral("UPDATE"));
    return pointAtDeadPort();
}

bool OpFixture::setServerPorts(const QList<int>& ports)
{
    // The seeded record first, then any further ones in the order given.
    auto* list = info()->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
    if (!list || list->count < 1) {
        info()->ReleaseServerParamList(list);
        return false;
    }
    // Copied before the list is released, since the records belong to the list.
    __tagZkServerInfo seeded = list->list[0];
    info()->ReleaseServerParamList(list);
    std::vector<__tagZkServerInfo> records;
    for (int i = 0; i < ports.size(); ++i) {
        __tagZkServerInfo record = seeded;
        // The first record keeps the seeded identifier and so changes the existing server. Each
        // further one needs a new identifier to count as another server.
        if (i > 0)
            RecordField::setText(record.guid, newGuidText());
        record.localPort = ports.at(i);
        records.push_back(record);
    }
    return info()->SetServerParam(ZK_REQ_SERVER_MODIFY, records.data(), int(records.size())) == 0;
}

QList<ServerJournal::Entry> OpFixture::journal() const
{
    return ServerJournal::load(m_state->path());
}

void OpFixture::writeSettings(const QString& key, const QString& value)
{
    // The name has no folder, so the file lies in the process's current directory. It is written
    // at the latest when this object is destroyed, before the method returns.
    QSettings settings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat);
    settings.setValue(key, value);
}

// Adds a trigger that makes the database itself reject the statement, for example
// "refuse_storage_UPDATE" for updates of storage. It fires per row, so a statement that touches no
// row still succeeds.
bool OpFixture::refuse(const QString& table, const QString& event)
{
    QString error;
    const bool ok = m_db->exec(QStringLiteral("CREATE TRIGGER `refuse_%1_%2` BEFORE %2 ON `%1` FOR EACH ROW "
                                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'")
                                   .arg(table, event), &error);
    if (!ok)
        m_error = error;
    return ok;
}

bool OpFixture::killProgramConnections()
{
    QSqlQuery own(QSqlDatabase::database(m_connection, false));
    // The fixture's own connection number is passed along to tell it from the program's
    // connections.
    const QString ownId = own.exec(QStringLiteral("SELECT CONNECTION_ID()")) && own.next() ? own.value(0).toString()
                                                                                          : QStringLiteral("0");
    return killConnections(m_db.get(), ownId);
}

// Call this before the operation under test, as only deletes made after the triggers exist are
// noted. undoOrder() reads the notes back.
bool OpFixture::auditDeletes(const QStringList& tables)
{
    // Outside any transaction (MyISAM keeps what a rollback takes back), so
    // that undo steps show even inside an operation that is rolled back.
    if (!m_db->exec(QStringLiteral("CREATE TABLE undo_audit (seq INT AUTO_INCREMENT PRIMARY KEY, "
                                   "tbl VARCHAR(64) NOT NULL) ENGINE=MyISAM")))
        return false;
    for (const QString& table : tables) {
        if (!m_db->exec(QStringLiteral("CREATE TRIGGER `audit_%1` AFTER DELETE ON `%1` FOR EACH ROW "
                                       "INSERT INTO undo_audit (tbl) VALUES ('%1')").arg(table)))
            return false;
    }
    return true;
}

QStringList OpFixture::undoOrder() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    QStringList order;
    // A marker in place of an empty list, so that a failed query cannot pass for an operation that
    // deleted nothing.
    if (!q.exec(QStringLiteral("SELECT tbl FROM undo_audit ORDER BY seq")))
        return { QStringLiteral("<audit unreadable>") };
    while (q.next()) {
        const QString table = q.value(0).toString();
        // Deletes from one table in a row count once: storage, storage, channel gives storage,
        // channel. A table that comes up again later is listed again.
        if (order.isEmpty() || order.last() != table)
            order << table;
    }
    return order;
}

QList<QByteArray> OpFixture::rows(const QString& table, const QString& where) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    QList<QByteArray> out;
    // The condition goes into the statement as it is, without the word WHERE. Rows come back in
    // the order of their seq column.
    const QString sql = QStringLiteral("SELECT rec FROM `%1`%2 ORDER BY seq")
                            .arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    // A failed query gives an empty list, just as a table without matching rows does. count()
    // tells the two apart by giving -1 for a failure.
    if (!q.exec(sql))
        return out;
    while (q.next())
        out << q.value(0).toByteArray();
    return out;
}

int OpFixture::count(const QString& table, const QString& where) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM `%1`%2")
                            .arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Fills the new identifiers into the caller's own records, so that the test can use them
// afterwards. Both fields get the same bytes.
bool OpFixture::addUsers(std::vector<__tagZkUserInfo>& users)
{
    for (auto& u : users) {
        RecordField::setText(u.guid, newGuidText());
        std::memcpy(u.userGuidCopy, u.guid, ZK_GUID_LEN);
    }
    return info()->SetUserInfo(ZK_REQ_USER_ADD, users.data(), int(users.size())) == 0;
}

// The device and its channels go in with a single call, and 0 means that it was accepted.
bool OpFixture::storeDevice(TestDevice& device)
{
    return info()->SetDeviceParam(ZK_REQ_DEVICE_ADD, &device.device, 1, device.channels.data(),
                                  int(device.channels.size())) == 0;
}
