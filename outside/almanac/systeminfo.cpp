/*
 * Keeps the configuration records in database tables and hands them out as plain structs. The
 * table constants tell which bytes of a struct become columns. A read that returns a list struct
 * copies the stored bytes into memory the caller gives back through the matching Release call;
 * writes run inside a transaction, so a failed step takes the earlier ones back. ConnectDatabase
 * has to come before LoadSystemInfo, which prepares the tables for the other calls. One mutex
 * guards the store, and BeginTransaction keeps it after returning, so other threads wait until
 * that transaction ends.
 */
#include "systeminfo.h"

#include "recordfield.h"
#include "systemstore.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QUuid>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The width bounds the read, so a field filled to its last byte without a terminator does not run
// on into the next one.
QVariant textAt(const char* record, int offset, int width)
{
    return RecordField::readText(record + offset, std::size_t(width));
}

// The bytes are copied rather than read through an int pointer, as an offset into a char buffer
// promises no alignment. The field at offset has to be an int.
QVariant intAt(const char* record, int offset)
{
    int value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// The column type follows the field's size in bytes: 255 or less gives VARCHAR(255), 256 or more
// gives TEXT. The lambda copies offset and width because it is called after this function has
// returned.
StoreColumn textColumn(const char* name, int offset, int width)
{
    return { name, width > 255 ? "TEXT NOT NULL" : "VARCHAR(255) NOT NULL",
             [offset, width](const char* r) { return textAt(r, offset, width); } };
}

StoreColumn intColumn(const char* name, int offset)
{
    return { name, "INT NOT NULL", [offset](const char* r) { return intAt(r, offset); } };
}

// Offset and size are taken from the struct itself, so a field that moves or grows takes its
// column along. The field must be a char array: for a pointer, sizeof would give the pointer's
// size.
#define TEXT_COL(name, T, field) textColumn(name, int(offsetof(T, field)), int(sizeof(T::field)))

// The first column of each table is its key: applyOne and applyAll take a record's key from it, so
// its place in the list matters. The names in the last braces are the columns besides the key that
// the reads and deletes below search by. The size has to be that of the struct the rows are later
// copied into.
const StoreTable kDevices { "devices", int(sizeof(__tagZkDeviceParam)), {
    TEXT_COL("guid", __tagZkDeviceParam, deviceGuid),
    TEXT_COL("server_guid", __tagZkDeviceParam, serverGuid),
    TEXT_COL("name", __tagZkDeviceParam, name),
    TEXT_COL("address", __tagZkDeviceParam, address),
    intColumn("port", int(offsetof(__tagZkDeviceParam, port))) }, { "server_guid" } };
const StoreTable kChannels { "channels", int(sizeof(__tagZkChannelParam)), {
    TEXT_COL("guid", __tagZkChannelParam, channelGuid),
    TEXT_COL("device_guid", __tagZkChannelParam, deviceGuid),
    TEXT_COL("name", __tagZkChannelParam, name) }, { "device_guid" } };
// Keyed by the channel, not by a guid of its own: the channel's guid is enough to read or remove
// its storage record.
const StoreTable kStorage { "storage", int(sizeof(__tagZkStorageInfo)), {
    TEXT_COL("channel_guid", __tagZkStorageInfo, channelGuid) }, {} };
// Online and record schedules share one struct, so only the table tells them apart;
// GetSchedulesInfo and SetSchedulesInfo pick it from the request type.
const StoreTable kOnlineSchedules { "online_schedules", int(sizeof(__tagZkSchedulesInfo)), {
    TEXT_COL("guid", __tagZkSchedulesInfo, guid),
    TEXT_COL("name", __tagZkSchedulesInfo, name) }, {} };
const StoreTable kRecordSchedules { "record_schedules", int(sizeof(__tagZkSchedulesInfo)), {
    TEXT_COL("guid", __tagZkSchedulesInfo, guid),
    TEXT_COL("name", __tagZkSchedulesInfo, name) }, {} };
// The record's own guid is no column here. The channel's guid is the key, and the upsert in
// SetChannelScheduleInfo goes by this table.
const StoreTable kChannelSchedules { "channel_schedules", int(sizeof(__tagZkChannelScheduleInfo)), {
    TEXT_COL("channel_guid", __tagZkChannelScheduleInfo, channelGuid) }, {} };
const StoreTable kUsers { "users", int(sizeof(__tagZkUserInfo)), {
    TEXT_COL("guid", __tagZkUserInfo, guid),
    TEXT_COL("name", __tagZkUserInfo, name),
    intColumn("user_type", int(offsetof(__tagZkUserInfo, userType))) }, {} };
const StoreTable kRights { "channel_rights", int(sizeof(__tagZkUserChannelRights)), {
    TEXT_COL("guid", __tagZkUserChannelRights, guid),
    TEXT_COL("channel_guid", __tagZkUserChannelRights, channelGuid),
    TEXT_COL("user_guid", __tagZkUserChannelRights, userGuid) }, { "channel_guid", "user_guid" } };
const StoreTable kServers { "servers", int(sizeof(__tagZkServerInfo)), {
    TEXT_COL("guid", __tagZkServerInfo, guid),
    TEXT_COL("name", __tagZkServerInfo, name) }, {} };
const StoreTable kArchives { "archive_times", int(sizeof(__tagZkArchiveinfo)), {
    TEXT_COL("guid", __tagZkArchiveinfo, guid),
    TEXT_COL("time", __tagZkArchiveinfo, time) }, {} };
// This table and the next three form a tree: a group's guid is the group_guid of its views, a
// view's guid the view_guid of its layouts, a layout's guid the layout_guid of its windows.
// DeleteViewGroupData follows these columns down.
const StoreTable kViewGroups { "view_groups", int(sizeof(__tagZkViewGroup)), {
    TEXT_COL("guid", __tagZkViewGroup, guid),
    TEXT_COL("owner_guid", __tagZkViewGroup, ownerGuid),
    TEXT_COL("name", __tagZkViewGroup, name) }, { "owner_guid" } };
const StoreTable kGroupViews { "group_views", int(sizeof(GroupViewRecord)), {
    TEXT_COL("guid", GroupViewRecord, guid),
    TEXT_COL("group_guid", GroupViewRecord, groupGuid) }, { "group_guid" } };
const StoreTable kViewLayouts { "view_layouts", int(sizeof(ViewLayoutRecord)), {
    TEXT_COL("guid", ViewLayoutRecord, guid),
    TEXT_COL("view_guid", ViewLayoutRecord, viewGuid) }, { "view_guid" } };
const StoreTable kLayoutWindows { "layout_windows", int(sizeof(LayoutWindowRecord)), {
    TEXT_COL("guid", LayoutWindowRecord, guid),
    TEXT_COL("layout_guid", LayoutWindowRecord, layoutGuid) }, { "layout_guid" } };

template <typename Rec, std::size_t N>
QString field(const Rec&, const char (&f)[N]) { return RecordField::readText(f, N); }

// An empty result is a list with count 0 and a null array, while a failed read returns a null
// list, so callers can tell the two apart. Each row must hold at least sizeof(Rec) bytes, so Rec
// has to be the struct of the table the rows came from. The caller owns the result.
template <typename Rec, typename List>
List* makeList(const QVector<QByteArray>& rows)
{
    auto* list = new List;
    list->count = rows.size();
    list->list = rows.isEmpty() ? nullptr : new Rec[std::size_t(rows.size())]();
    for (int i = 0; i < rows.size(); ++i)
        std::memcpy(static_cast<void*>(&list->list[i]), rows.at(i).constData(), sizeof(Rec));
    return list;
}

// Takes null, so the result of a failed read can be released without a test. The array goes before
// the struct that points to it.
template <typename List>
void releaseList(List* list)
{
    if (!list)
        return;
    delete[] list->list;
    delete list;
}

// opOf yields only the first three from a request type. Upsert is chosen by the calls whose record
// may or may not have a row yet.
enum class Op { Add, Modify, Remove, Upsert };

} // namespace

// Callers get pointers to the table constants above, not copies. A new table has to be added to
// this list as well, or whoever walks it passes the table by.
const QVector<const StoreTable*>& allStoreTables()
{
    static const QVector<const StoreTable*> tables {
        &kDevices, &kChannels, &kStorage, &kOnlineSchedules, &kRecordSchedules, &kChannelSchedules,
        &kUsers, &kRights, &kServers, &kArchives, &kViewGroups, &kGroupViews, &kViewLayouts, &kLayoutWindows
    };
    return tables;
}

namespace {
struct ConnectionParams {
    QString host, user, password, database;
    int port = 0;
    // Turns true at the first ConnectDatabase call and is never reset; LoadSystemInfo refuses to
    // run before that.
    bool given = false;
};
}

class CSystemInfoPrivate;

static CSystemInfo* s_instance = nullptr;
// Separate from the store mutex, so fetching the instance does not wait for another thread's open
// transaction.
static QMutex s_instanceMutex;
// Guards the store: the calls come from the GUI thread, but never let two
// threads share one connection by accident.
static QMutex s_storeMutex(QMutex::Recursive);
static ConnectionParams s_params;
// Holds the records that the pointers from GetChannelScheduleInfo lead to; they belong to this
// file, not to the caller.
static std::vector<__tagZkChannelScheduleInfo> s_channelSchedules;

CSystemInfo::CSystemInfo()
    : m_store(new SystemStore)
{
}

CSystemInfo::~CSystemInfo() = default;

// The test and the creation happen under one lock, so two threads calling at once get the same
// object.
CSystemInfo* CSystemInfo::CreateInstence()
{
    QMutexLocker lock(&s_instanceMutex);
    if (!s_instance)
        s_instance = new CSystemInfo;   // lives as long as the process
    return s_instance;
}

// Does not create anything: it returns null until CreateInstence has run. A WriteTransaction built
// on that null stays closed, and its commit returns -1.
CSystemInfo* CSystemInfo::GetInstence()
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance;
}

// The text is 36 characters long, hyphens included, so the buffer needs 37 bytes to hold it whole.
// A shorter one gets a cut but terminated text: a length of 10 leaves 9 characters.
void CSystemInfo::GetGuid(char* buffer, int length)
{
    if (!buffer || length <= 0)
        return;
    const QString text = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    RecordField::copyText(buffer, std::size_t(length), text);
}

// Null arguments count as empty strings. This only opens the connection; LoadSystemInfo has to
// follow to prepare the tables.
int CSystemInfo::ConnectDatabase(const char* host, int port, const char* user,
                                 const char* password, const char* database)
{
    QMutexLocker lock(&s_storeMutex);
    s_params.host = QString::fromUtf8(host ? host : "");
    s_params.port = port;
    s_params.user = QString::fromUtf8(user ? user : "");
    s_params.password = QString::fromUtf8(password ? password : "");
    s_params.database = QString::fromUtf8(database ? database : "");
    s_params.given = true;
    if (!m_store->connect(s_params.host, s_params.port, s_params.user, s_params.password, s_params.database)) {
        qWarning().noquote() << "Almanac: cannot connect to the database:" << m_store->lastError();
        return -1;
    }
    return 0;
}

// The server record is inserted only while the servers table has no row, so a later start leaves
// the stored one, and changes made to it, alone.
int CSystemInfo::LoadSystemInfo()
{
    QMutexLocker lock(&s_storeMutex);
    if (!s_params.given)
        return -1;
    if (!m_store->createTables()) {
        qWarning().noquote() << "Almanac: cannot prepare the tables:" << m_store->lastError();
        return -1;
    }
    // A new installation has its local recording server's access record.
    QVector<QByteArray> servers;
    // A failed read has to end here: its empty list would otherwise be taken for a new
    // installation.
    if (!m_store->select(kServers, {}, &servers))
        return -1;
    if (servers.isEmpty()) {
        __tagZkServerInfo server;
        // The whole struct is stored, not just the fields set below, so the others must be zero
        // and not leftover stack bytes.
        std::memset(&server, 0, sizeof server);
        RecordField::setText(server.guid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
        RecordField::setText(server.name, QStringLiteral("Orvel Server"));
        server.localPort = 8685;
        server.internetPort = 8685;
        server.maxClients = 100;
        // The steps run from left to right and stop at the first failure, so the commit is reached
        // only after a good insert.
        if (!m_store->begin() || !m_store->insert(kServers, reinterpret_cast<const char*>(&server)) || !m_store->commit()) {
            m_store->rollback();
            return -1;
        }
    }
    return 0;
}

// Locks by hand instead of with a locker, as the hold must outlast this call. Each success needs
// exactly one CommitTransaction or RollbackTransaction from the same thread, since only the thread
// that locked a mutex may unlock it. The mutex is recursive, so the thread's own reads, writes and
// further BeginTransaction calls still pass. After -1 there is nothing to end.
int CSystemInfo::BeginTransaction()
{
    // Held until the commit or rollback: no other thread sees or joins it.
    s_storeMutex.lock();
    if (!m_store->begin()) {
        qWarning().noquote() << "Almanac: cannot begin a transaction:" << m_store->lastError();
        // No transaction began, so no commit will release this hold; keeping it would block the
        // other threads for good.
        s_storeMutex.unlock();
        return -1;
    }
    return 0;
}

// With one transaction open, the mutex count goes from 1, held since BeginTransaction, to 2 with
// the locker, to 1 after the unlock and to 0 on return. The hold is given back even when the
// commit fails, so the caller must not roll the same transaction back afterwards; WriteTransaction
// sets m_open to false on that path.
int CSystemInfo::CommitTransaction()
{
    QMutexLocker lock(&s_storeMutex);
    // Without an open transaction there is no hold to give back: the unlock below would release
    // the locker's own, and the locker would then unlock a second time.
    if (m_store->depth() <= 0)
        return -1;
    const bool committed = m_store->commit();
    s_storeMutex.unlock();   // the hold taken by BeginTransaction
    // The locker still holds the mutex here, so the error text is this commit's and not another
    // thread's.
    if (!committed) {
        qWarning().noquote() << "Almanac: the transaction failed at commit:" << m_store->lastError();
        return -1;
    }
    return 0;
}

// Leaves the hold of BeginTransaction in place whatever the result, so the caller still has to
// commit or roll back.
int CSystemInfo::LockReadsInTransaction()
{
    QMutexLocker lock(&s_storeMutex);
    if (!m_store->lockReadsUntilEnd()) {
        qWarning().noquote() << "Almanac: cannot lock reads:" << m_store->lastError();
        return -1;
    }
    return 0;
}

// Counts the holds as CommitTransaction does. Called with no transaction open, it returns -1 and
// releases nothing but its own lock.
int CSystemInfo::RollbackTransaction()
{
    QMutexLocker lock(&s_storeMutex);
    if (m_store->depth() <= 0)
        return -1;
    m_store->rollback();
    s_storeMutex.unlock();   // the hold taken by BeginTransaction
    return 0;
}

// ---- reads ----------------------------------------------------------------

namespace {

// Reads all rows, or the rows of each filter record in filter order.
template <typename Rec>
bool readKeyed(SystemStore* store, const StoreTable& table, const Rec* filter, int count,
               const std::function<StoreFilter(const Rec&)>& condition, QVector<QByteArray>* rows)
{
    // No filter is not an error: rows stays empty and the caller returns a list with count 0.
    if (!filter || count <= 0)
        return true;
    // Each filter record becomes a set of column and value pairs; an empty set marks a filter
    // without a key. Callers spell Rec out because it cannot be deduced from a lambda passed for a
    // std::function.
    QVector<StoreFilter> conditions;
    conditions.reserve(count);
    for (int i = 0; i < count; ++i)
        conditions << condition(filter[i]);
    // Many filters on one key (a device's channels, say) are read in a few
    // statements, not one each; the rows come out as the loop below gives them.
    const QString column = conditions.first().size() == 1 ? conditions.first().first().first : QString();
    // Filters for device A, for nothing and for device B name one column or none, so A and B are
    // read together. A filter by the channel's own guid among them sends the whole batch to the
    // loop, as does a first filter without a key, which leaves column empty.
    const bool oneKey = count > 1 && !column.isEmpty()
        && std::all_of(conditions.begin(), conditions.end(), [&column](const StoreFilter& c) {
               return c.isEmpty() || (c.size() == 1 && c.first().first == column);
           });
    if (oneKey) {
        QStringList keys;
        for (const StoreFilter& c : conditions)
            if (!c.isEmpty())
                keys << c.first().second.toString();
        return store->selectForEach(table, column, keys, rows);
    }
    for (int i = 0; i < count; ++i) {
        const StoreFilter& where = conditions.at(i);
        if (where.isEmpty())
            continue;   // a filter without a key matches nothing
        // The rows of all filters have to gather in one array, so this counts on select adding to
        // rows and not replacing them.
        if (!store->select(table, where, rows))
            return false;
    }
    return true;
}

void warnType(const char* call, int type)
{
    qWarning().noquote() << QStringLiteral("Almanac: %1 does not take request type %2").arg(QLatin1String(call)).arg(type);
}

} // namespace

// Returns from the function that uses it, so it fits only where a null pointer is a valid result;
// rows read before the failure are dropped. The do and while make it one statement, which can
// stand after an if without braces.
#define READ_FAILED(call) \
    do { qWarning().noquote() << "Almanac:" << call << "failed:" << m_store->lastError(); return nullptr; } while (0)

// Null means a failed read or a request type not taken, and both are logged; no match gives a list
// with count 0. The last argument has no effect.
__tagZkDeviceParamList* CSystemInfo::GetDeviceParam(__enumZkDeviceReqType type, const __tagZkDeviceParam* filter,
                                                    int count, bool)
{
    QMutexLocker lock(&s_storeMutex);
    QVector<QByteArray> rows;
    // A filter record with an empty guid adds nothing to the result instead of matching every
    // device.
    if (type == ZK_REQ_DEVICE_GET) {
        if (!readKeyed<__tagZkDeviceParam>(m_store.get(), kDevices, filter, count, [](const __tagZkDeviceParam& f) {
                return RecordField::empty(f.deviceGuid) ? StoreFilter{}
                                                        : StoreFilter{ { "guid", RecordField::text(f.deviceGuid) } };
            }, &rows))
            READ_FAILED("GetDeviceParam");
    } else if (type == ZK_REQ_DEVICE_GET_ALL || type == ZK_REQ_DEVICE_GET_ALL_5) {
        // The server identifier selects one server's devices even with a count of 0.
        StoreFilter where;
        // Only the first filter record is looked at. A null filter or an empty server guid leaves
        // where empty, which reads all devices.
        if (filter && !RecordField::empty(filter->serverGuid))
            where.append({ "server_guid", RecordField::text(filter->serverGuid) });
        if (!m_store->select(kDevices, where, &rows))
            READ_FAILED("GetDeviceParam");
    } else {
        warnType("GetDeviceParam", type);
        return nullptr;
    }
    return makeList<__tagZkDeviceParam, __tagZkDeviceParamList>(rows);
}

// The requests for all channels ignore the filter, unlike in GetDeviceParam, so the channels of
// one device come only through ZK_REQ_DEVICE_GET.
__tagZkChannelParamList* CSystemInfo::GetChannelParam(__enumZkDeviceReqType type, const __tagZkChannelParam* filter,
                                                      int count, bool)
{
    QMutexLocker lock(&s_storeMutex);
    QVector<QByteArray> rows;
    if (type == ZK_REQ_DEVICE_GET) {
        // A device's channels; a filter without the device but with a
        // channel's own identifier reads that one channel.
        if (!readKeyed<__tagZkChannelParam>(m_store.get(), kChannels, filter, count, [](const __tagZkChannelParam& f) {
                // The device wins when both guids are set: a complete channel record used as a
                // filter brings all the channels of its device, not just itself.
                if (!RecordField::empty(f.deviceGuid))
                    return StoreFilter{ { "device_guid", RecordField::text(f.deviceGuid) } };
                return RecordField::empty(f.channelGuid) ? StoreFilter{}
                                                         : StoreFilter{ { "guid", RecordField::text(f.channelGuid) } };
            }, &rows))
            READ_FAILED("GetChannelParam");
    } else if (type == ZK_REQ_DEVICE_GET_ALL || type == ZK_REQ_DEVICE_GET_ALL_5) {
        if (!m_store->select(kChannels, {}, &rows))
            READ_FAILED("GetChannelParam");
    } else {
        warnType("GetChannelParam", type);
        return nullptr;
    }
    return makeList<__tagZkChannelParam, __tagZkChannelParamList>(rows);
}

// A channel without a storage record leaves no gap in the result, so entries have to be matched by
// channelGuid and not by their place in the filter.
__tagZkStorageInfoList* CSystemInfo::GetStorageInfo(__enumZkDeviceReqType type, const __tagZkStorageInfo* filter,
                                                    int count, bool)
{
    QMutexLocker lock(&s_storeMutex);
    QVector<QByteArray> rows;
    if (type == ZK_REQ_STORAGE_GET) {
        if (!readKeyed<__tagZkStorageInfo>(m_store.get(), kStorage, filter, count, [](const __tagZkStorageInfo& f) {
                return RecordField::empty(f.channelGuid) ? StoreFilter{}
                                                         : StoreFilter{ { "channel_guid", RecordField::text(f.channelGuid) } };
            }, &rows))
            READ_FAILED("GetStorageInfo");
    } else if (type == ZK_REQ_STORAGE_GET_ALL) {
        if (!m_store->select(kStorage, {}, &rows))
            READ_FAILED("GetStorageInfo");
    } else {
        warnType("GetStorageInfo", type);
        return nullptr;
    }
    return makeList<__tagZkStorageInfo, __tagZkStorageInfoList>(rows);
}

// There is no keyed read for schedules: the filter and count are ignored, and a caller after one
// schedule picks it from the whole table.
__tagZkSchedulesInfoList* CSystemInfo::GetSchedulesInfo(__enumZkDeviceReqType type, const __tagZkSchedulesInfo*,
                                                        int, bool)
{
    QMutexLocker lock(&s_storeMutex);
    const StoreTable* table = type == ZK_REQ_ONLINE_SCHEDULE_GET_ALL   ? &kOnlineSchedules
                              : type == ZK_REQ_RECORD_SCHEDULE_GET_ALL ? &kRecordSchedules
                                                                       : nullptr;
    if (!table) {
        warnType("GetSchedulesInfo", type);
        return nullptr;
    }
    QVector<QByteArray> rows;
    if (!m_store->select(*table, {}, &rows))
        READ_FAILED("GetSchedulesInfo");
    return makeList<__tagZkSchedulesInfo, __tagZkSchedulesInfoList>(rows);
}

// Users are found by guid alone; a filter that carries only a name counts as having no key and
// matches nothing.
__tagZkUserInfoList* CSystemInfo::GetUserInfo(__enumZkDeviceReqType type, const __tagZkUserInfo* filter,
                                              int count, bool)
{
    QMutexLocker lock(&s_storeMutex);
    QVector<QByteArray> rows;
    if (type == ZK_REQ_USER_GET) {
        if (!readKeyed<__tagZkUserInfo>(m_store.get(), kUsers, filter, count, [](const __tagZkUserInfo& f) {
                return RecordField::empty(f.guid) ? StoreFilter{} : StoreFilter{ { "guid", RecordField::text(f.guid) } };
            }, &rows))
            READ_FAILED("GetUserInfo");
    } else if (type == ZK_REQ_USER_GET_ALL) {
        if (!m_store->select(kUsers, {}, &rows))
            READ_FAILED("GetUserInfo");
    } else {
        warnType("GetUserInfo", type);
        return nullptr;
    }
    return makeList<__tagZkUserInfo, __tagZkUserInfoList>(rows);
}

__tagZkUserChannelRightsList* CSystemInfo::GetChannelRightsParam(__enumZkDeviceReqType type,
                                                                 const __tagZkUserChannelRights* filter,
                                                                 int count, bool)
{
    QMutexLocker lock(&s_storeMutex);
    QVector<QByteArray> rows;
    if (type == ZK_REQ_RIGHTS_GET) {
        // Rows of a channel, of a user, or of both: whichever keys the filter carries.
        if (!readKeyed<__tagZkUserChannelRights>(m_store.get(), kRights, filter, count,
                                                 [](const __tagZkUserChannelRights& f) {
                // With both keys set there are two conditions, so readKeyed cannot use its
                // shortcut and reads the whole batch one select at a time. With neither, where
                // stays empty and the record matches nothing.
                StoreFilter where;
                if (!RecordField::empty(f.channelGuid))
                    where.append({ "channel_guid", RecordField::text(f.channelGuid) });
                if (!RecordField::empty(f.userGuid))
                    where.append({ "user_guid", RecordField::text(f.userGuid) });
                return where;
            }, &rows))
            READ_FAILED("GetChannelRightsParam");
    } else if (type == ZK_REQ_RIGHTS_GET_ALL) {
        if (!m_store->select(kRights, {}, &rows))
            READ_FAILED("GetChannelRightsParam");
    } else {
        warnType("GetChannelRightsParam", type);
        return nullptr;
    }
    return makeList<__tagZkUserChannelRights, __tagZkUserChannelRightsList>(rows);
}

// Takes only the request for the whole table; another type is logged and answered with null.
__tagZkServerInfoList* CSystemInfo::GetServerParam(__enumZkDeviceReqType type, const __tagZkServerInfo*, int, bool)
{
    QMutexLocker lock(&s_storeMutex);
    if (type != ZK_REQ_SERVER_GET_ALL) {
        warnType("GetServerParam", type);
        return nullptr;
    }
    QVector<QByteArray> rows;
    if (!m_store->select(kServers, {}, &rows))
        READ_FAILED("GetServerParam");
    return makeList<__tagZkServerInfo, __tagZkServerInfoList>(rows);
}

__tagZkArchiveInfoList* CSystemInfo::GetArchiveParam(__enumZkDeviceReqType type, const __tagZkArchiveinfo*, int, bool)
{
    QMutexLocker lock(&s_storeMutex);
    if (type != ZK_REQ_ARCHIVE_GET_ALL) {
        warnType("GetArchiveParam", type);
        return nullptr;
    }
    QVector<QByteArray> rows;
    if (!m_store->select(kArchives, {}, &rows))
        READ_FAILED("GetArchiveParam");
    return makeList<__tagZkArchiveinfo, __tagZkArchiveInfoList>(rows);
}

// The pointers lead into s_channelSchedules: the caller must not free them, and the next
// successful call, from whichever thread, refills that vector and ends their life. Whoever needs a
// record longer has to copy it. An empty list stands for a failure as well as for no channels, so
// only the log tells them apart.
std::list<__tagZkChannelScheduleInfo*> CSystemInfo::GetChannelScheduleInfo(__enumZkDeviceReqType type,
                                                                           const __tagZkChannelScheduleInfo*,
                                                                           int, bool)
{
    QMutexLocker lock(&s_storeMutex);
    std::list<__tagZkChannelScheduleInfo*> result;
    if (type != ZK_REQ_CHANNEL_SCHEDULE_GET_ALL) {
        warnType("GetChannelScheduleInfo", type);
        return result;
    }
    QVector<QByteArray> channels, links;
    if (!m_store->select(kChannels, {}, &channels) || !m_store->select(kChannelSchedules, {}, &links)) {
        qWarning().noquote() << "Almanac: GetChannelScheduleInfo failed:" << m_store->lastError();
        return result;
    }
    // Indexed by channel, so each channel finds its link without a search through all of them. A
    // link whose channel is gone is not looked up and so stays out of the result.
    QHash<QString, QByteArray> linkOf;
    for (const QByteArray& link : links) {
        const auto* rec = reinterpret_cast<const __tagZkChannelScheduleInfo*>(link.constData());
        linkOf.insert(RecordField::text(rec->channelGuid), link);
    }
    // Every channel has its link, stored or not yet.
    s_channelSchedules.assign(std::size_t(channels.size()), __tagZkChannelScheduleInfo());
    // The vector has its full size before the first address is taken; growing it inside the loop
    // could move the records and leave earlier pointers dangling.
    for (int i = 0; i < channels.size(); ++i) {
        const auto* channel = reinterpret_cast<const __tagZkChannelParam*>(channels.at(i).constData());
        __tagZkChannelScheduleInfo& out = s_channelSchedules[std::size_t(i)];
        const QString guid = RecordField::text(channel->channelGuid);
        const auto stored = linkOf.constFind(guid);
        if (stored != linkOf.constEnd()) {
            std::memcpy(static_cast<void*>(&out), stored->constData(), sizeof out);
        } else {
            // Nothing is written to the table for such a link. It carries the channel's guid as
            // its own and gets a row only when SetChannelScheduleInfo saves it.
            std::memset(static_cast<void*>(&out), 0, sizeof out);
            RecordField::setText(out.guid, guid);
            RecordField::setText(out.channelGuid, guid);
        }
        result.push_back(&out);
    }
    return result;
}

// Array and struct were allocated inside this library, so they are freed here too and not by the
// caller's own delete. Each list goes to the Release call of its type; the pointers from
// GetChannelScheduleInfo go to none.
void CSystemInfo::ReleaseDeviceParamList(__tagZkDeviceParamList* list) { releaseList(list); }
void CSystemInfo::ReleaseChannelParamList(__tagZkChannelParamList* list) { releaseList(list); }
void CSystemInfo::ReleaseStorageInfoList(__tagZkStorageInfoList* list) { releaseList(list); }
void CSystemInfo::ReleaseSchedulesInfoList(__tagZkSchedulesInfoList* list) { releaseList(list); }
void CSystemInfo::ReleaseUserInfo(__tagZkUserInfoList* list) { releaseList(list); }
void CSystemInfo::ReleaseChannelRightsList(__tagZkUserChannelRightsList* list) { releaseList(list); }
void CSystemInfo::ReleaseServerParamList(__tagZkServerInfoList* list) { releaseList(list); }
void CSystemInfo::ReleaseArchiveParamList(__tagZkArchiveInfoList* list) { releaseList(list); }

// ---- writes ---------------------------------------------------------------

namespace {

// One step of a write: the operation on one record of one table.
bool applyOne(SystemStore* store, const StoreTable& table, Op op, const char* record)
{
    // The key is read from the record's bytes through the first column, so this works for each
    // record type without knowing its struct.
    const QString key = table.columns.first().value(record).toString();
    switch (op) {
    case Op::Add:
        if (key.isEmpty()) {
            // a record without its key could never be found again
            store->setError(QStringLiteral("a record without its key"));
            return false;
        }
        return store->insert(table, record);
    // The key is checked for Add and Upsert because those can create a row; here it goes to the
    // store as it is.
    case Op::Modify:
        return store->update(table, record);
    case Op::Upsert:
        if (key.isEmpty()) {
            store->setError(QStringLiteral("a record without its key"));
            return false;
        }
        return store->upsert(table, record);
    case Op::Remove:
        return store->remove(table, { { QString::fromLatin1(table.columns.first().name), key } });
    }
    // Reached only by a value outside the enum, as each case above returns.
    return false;
}

template <typename Rec>
bool applyAll(SystemStore* store, const StoreTable& table, Op op, const Rec* records, int count)
{
    // All keys are checked before the first insert, so one bad record in a batch of a hundred
    // refuses it before any row is written. sizeof(Rec) is the step from one record to the next.
    if (op == Op::Add) {
        for (int i = 0; i < count; ++i) {
            if (table.columns.first().value(reinterpret_cast<const char*>(&records[i])).toString().isEmpty()) {
                // a record without its key could never be found again
                store->setError(QStringLiteral("a record without its key"));
                return false;
            }
        }
        return store->insertMany(table, reinterpret_cast<const char*>(records), sizeof(Rec), count);
    }
    if (op == Op::Remove) {
        // Only the key counts for a removal; the other fields of the records may be blank.
        QStringList keys;
        keys.reserve(count);
        for (int i = 0; i < count; ++i)
            keys << table.columns.first().value(reinterpret_cast<const char*>(&records[i])).toString();
        return store->removeWhereIn(table, QString::fromLatin1(table.columns.first().name), keys);
    }
    // Modify and Upsert go one by one and stop at the first failure. Records already written are
    // taken back by the transaction around this call, so it must not run outside one.
    for (int i = 0; i < count; ++i)
        if (!applyOne(store, table, op, reinterpret_cast<const char*>(&records[i])))
            return false;
    return true;
}

// Runs steps as one transaction: all of them or none.
int transaction(SystemStore* store, const char* call, const std::function<bool()>& steps)
{
    // The caller must hold the store mutex. If the thread already opened a transaction with
    // BeginTransaction, this one begins inside it, and the outer one still decides whether the
    // writes stay.
    if (!store->begin()) {
        qWarning().noquote() << "Almanac:" << call << "refused:" << store->lastError();
        return -1;
    }
    if (!steps()) {
        // Copied first, since the rollback may set an error of its own and the log would lose the
        // reason.
        const QString error = store->lastError();
        store->rollback();
        qWarning().noquote() << "Almanac:" << call << "refused:" << error;
        return -1;
    }
    if (!store->commit()) {
        qWarning().noquote() << "Almanac:" << call << "failed at commit:" << store->lastError();
        return -1;
    }
    return 0;
}

// A null array is accepted as long as the count is 0, so a caller with nothing to pass can give
// null and 0.
bool badArray(const void* records, int count)
{
    return count < 0 || (count > 0 && !records);
}

// Takes the operation from the last decimal digit of the request type: 31 would be Add, 32 Modify
// and 33 Remove. Whatever does not end in 1 or 2 removes, so callers have to check the type first,
// and new request values must keep to these digits.
Op opOf(int type)
{
    switch (type % 10) {
    case 1: return Op::Add;
    case 2: return Op::Modify;
    default: return Op::Remove;
    }
}

} // namespace

// Devices and channels go in one transaction, so no device is stored without the channels passed
// along with it. Bad arrays and types are refused before it begins.
int CSystemInfo::SetDeviceParam(__enumZkDeviceReqType type, const __tagZkDeviceParam* devices, int deviceCount,
                                const __tagZkChannelParam* channels, int channelCount)
{
    QMutexLocker lock(&s_storeMutex);
    if (badArray(devices, deviceCount) || badArray(channels, channelCount))
        return -1;
    if (type != ZK_REQ_DEVICE_ADD && type != ZK_REQ_DEVICE_MODIFY && type != ZK_REQ_DEVICE_DELETE) {
        warnType("SetDeviceParam", type);
        return -1;
    }
    // Only two counts of 0 end here. With one device and no channels, applyAll still runs for the
    // channels with a count of 0 and perhaps a null array.
    if (deviceCount == 0 && channelCount == 0)
        return 0;
    SystemStore* store = m_store.get();
    // Capturing by reference is enough because transaction runs the steps before it returns.
    return transaction(store, "SetDeviceParam", [&] {
        switch (type) {
        case ZK_REQ_DEVICE_ADD:
            return applyAll(store, kDevices, Op::Add, devices, deviceCount)
                && applyAll(store, kChannels, Op::Add, channels, channelCount);
        case ZK_REQ_DEVICE_MODIFY:
            // A modified device may bring channels it did not have before.
            return applyAll(store, kDevices, Op::Modify, devices, deviceCount)
                && applyAll(store, kChannels, Op::Upsert, channels, channelCount);
        default: {
            // A device's guid is enough: its channels are found through device_guid and need not
            // be listed. Channels that are passed go by their own guid, so channels can also be
            // deleted while their device stays; guids is then empty, and removeWhereIn has to take
            // that as nothing to do.
            QStringList guids;
            guids.reserve(deviceCount);
            for (int i = 0; i < deviceCount; ++i)
                guids << RecordField::text(devices[i].deviceGuid);
            return store->removeWhereIn(kChannels, QStringLiteral("device_guid"), guids)
                && store->removeWhereIn(kDevices, QStringLiteral("guid"), guids)
                && applyAll(store, kChannels, Op::Remove, channels, channelCount);
        }
        }
    });
}

// The checks run in the order array, type, count: a wrong type is refused even with a count of 0,
// and an empty call returns 0 without a transaction. The calls below down to
// SetChannelScheduleInfo keep this order.
int CSystemInfo::SetStorageInfo(__enumZkDeviceReqType type, const __tagZkStorageInfo* records, int count)
{
    QMutexLocker lock(&s_storeMutex);
    if (badArray(records, count))
        return -1;
    if (type != ZK_REQ_STORAGE_ADD && type != ZK_REQ_STORAGE_MODIFY && type != ZK_REQ_STORAGE_DELETE) {
        warnType("SetStorageInfo", type);
        return -1;
    }
    if (count == 0)
        return 0;
    return transaction(m_store.get(), "SetStorageInfo",
                       [&] { return applyAll(m_store.get(), kStorage, opOf(type), records, count); });
}

int CSystemInfo::SetSchedulesInfo(__enumZkDeviceReqType type, const __tagZkSchedulesInfo* records, int count)
{
    QMutexLocker lock(&s_storeMutex);
    if (badArray(records, count))
        return -1;
    const StoreTable* table = nullptr;
    // The ranges count on the modify value lying between add and delete for each kind of schedule.
    // The type then gives the table here and the operation in opOf.
    if (type >= ZK_REQ_ONLINE_SCHEDULE_ADD && type <= ZK_REQ_ONLINE_SCHEDULE_DELETE)
        table = &kOnlineSchedules;
    else if (type >= ZK_REQ_RECORD_SCHEDULE_ADD && type <= ZK_REQ_RECORD_SCHEDULE_DELETE)
        table = &kRecordSchedules;
    if (!table) {
        warnType("SetSchedulesInfo", type);
        return -1;
    }
    if (count == 0)
        return 0;
    return transaction(m_store.get(), "SetSchedulesInfo",
                       [&] { return applyAll(m_store.get(), *table, opOf(type), records, count); });
}

// The batch stands or falls as one: when the third of five users fails, the first two are taken
// back.
int CSystemInfo::SetUserInfo(__enumZkDeviceReqType type, const __tagZkUserInfo* records, int count)
{
    QMutexLocker lock(&s_storeMutex);
    if (badArray(records, count))
        return -1;
    if (type != ZK_REQ_USER_ADD && type != ZK_REQ_USER_MODIFY && type != ZK_REQ_USER_DELETE) {
        warnType("SetUserInfo", type);
        return -1;
    }
    if (count == 0)
        return 0;
    return transaction(m_store.get(), "SetUserInfo",
                       [&] { return applyAll(m_store.get(), kUsers, opOf(type), records, count); });
}

int CSystemInfo::SetChannelRightsParam(__enumZkDeviceReqType type, const __tagZkUserChannelRights* records, int count)
{
    QMutexLocker lock(&s_storeMutex);
    if (badArray(records, count))
        return -1;
    if (type != ZK_REQ_RIGHTS_ADD && type != ZK_REQ_RIGHTS_MODIFY && type != ZK_REQ_RIGHTS_DELETE) {
        warnType("SetChannelRightsParam", type);
        return -1;
    }
    if (count == 0)
        return 0;
    SystemStore* store = m_store.get();
    return transaction(store, "SetChannelRightsParam", [&] {
        if (type != ZK_REQ_RIGHTS_DELETE)
            return applyAll(store, kRights, opOf(type), records, count);
        // A delete matches the row, or else every row of the user, or else
        // every row of the channel.
        QStringList rows, users, channels;
        // Each record lands in one list by the first guid it has. One without a row guid but with
        // user U and channel C therefore removes all rows of U, on other channels too. A record
        // with none of the three is passed over.
        for (int i = 0; i < count; ++i) {
            if (!RecordField::empty(records[i].guid))
                rows << RecordField::text(records[i].guid);
            else if (!RecordField::empty(records[i].userGuid))
                users << RecordField::text(records[i].userGuid);
            else if (!RecordField::empty(records[i].channelGuid))
                channels << RecordField::text(records[i].channelGuid);
        }
        return store->removeWhereIn(kRights, QStringLiteral("guid"), rows)
            && store->removeWhereIn(kRights, QStringLiteral("user_guid"), users)
            && store->removeWhereIn(kRights, QStringLiteral("channel_guid"), channels);
    });
}

int CSystemInfo::SetServerParam(__enumZkDeviceReqType type, const __tagZkServerInfo* records, int count)
{
    QMutexLocker lock(&s_storeMutex);
    if (badArray(records, count))
        return -1;
    // Only a modify is taken, yet it is done as an upsert, so a server without a row gets one. No
    // call here deletes a server.
    if (type != ZK_REQ_SERVER_MODIFY) {
        warnType("SetServerParam", type);
        return -1;
    }
    if (count == 0)
        return 0;
    return transaction(m_store.get(), "SetServerParam",
                       [&] { return applyAll(m_store.get(), kServers, Op::Upsert, records, count); });
}

int CSystemInfo::SetArchiveParam(__enumZkDeviceReqType type, const __tagZkArchiveinfo* records, int count)
{
    QMutexLocker lock(&s_storeMutex);
    if (badArray(records, count))
        return -1;
    // An archive time can be added or removed but not modified. To change one, a caller deletes
    // and adds it, and can hold both steps together with BeginTransaction.
    if (type != ZK_REQ_ARCHIVE_ADD && type != ZK_REQ_ARCHIVE_DELETE) {
        warnType("SetArchiveParam", type);
        return -1;
    }
    if (count == 0)
        return 0;
    return transaction(m_store.get(), "SetArchiveParam",
                       [&] { return applyAll(m_store.get(), kArchives, opOf(type), records, count); });
}

int CSystemInfo::SetChannelScheduleInfo(__enumZkDeviceReqType type, const __tagZkChannelScheduleInfo* records, int count)
{
    QMutexLocker lock(&s_storeMutex);
    if (badArray(records, count))
        return -1;
    if (type != ZK_REQ_CHANNEL_SCHEDULE_MODIFY) {
        warnType("SetChannelScheduleInfo", type);
        return -1;
    }
    if (count == 0)
        return 0;
    // Upsert and not Modify, because GetChannelScheduleInfo also hands out links that have no row
    // yet, and saving one of those has to create it. An empty channelGuid fails the batch in
    // applyOne.
    return transaction(m_store.get(), "SetChannelScheduleInfo",
                       [&] { return applyAll(m_store.get(), kChannelSchedules, Op::Upsert, records, count); });
}

// Stores the tree from the top, each record before those that hang below it. It only adds, and
// writes the parent guids as they stand in the records, so the caller has to fill them in at each
// level; DeleteViewGroupData finds the children by them.
int CSystemInfo::SetViewGroupData(const __tagZkViewGroup* group)
{
    QMutexLocker lock(&s_storeMutex);
    if (!group || badArray(group->views, group->viewCount))
        return -1;
    SystemStore* store = m_store.get();
    return transaction(store, "SetViewGroupData", [&] {
        // Pointers mean nothing outside this process: store them as null.
        __tagZkViewGroup g = *group;
        // Cleared in the copy only, so the caller's group keeps its views and the loop below can
        // still read them.
        g.views = nullptr;
        if (!applyOne(store, kViewGroups, Op::Add, reinterpret_cast<const char*>(&g)))
            return false;
        for (int v = 0; v < group->viewCount; ++v) {
            GroupViewRecord view = group->views[v];
            // Checked before the pointer is cleared: a count above 0 with no array would make the
            // loop below read through null.
            if (badArray(view.layouts, view.layoutCount)) {
                store->setError(QStringLiteral("a view without its layouts"));
                return false;
            }
            view.layouts = nullptr;
            if (!applyOne(store, kGroupViews, Op::Add, reinterpret_cast<const char*>(&view)))
                return false;
            // Goes back to the caller's record, as view.layouts is null by now. The same holds for
            // the windows further down.
            for (int l = 0; l < group->views[v].layoutCount; ++l) {
                ViewLayoutRecord layout = group->views[v].layouts[l];
                if (badArray(layout.windows, layout.windowCount)) {
                    store->setError(QStringLiteral("a layout without its windows"));
                    return false;
                }
                layout.windows = nullptr;
                if (!applyOne(store, kViewLayouts, Op::Add, reinterpret_cast<const char*>(&layout)))
                    return false;
                // Windows are the lowest level, so a layout's windows go in as one batch straight
                // from the caller's array.
                if (!applyAll(store, kLayoutWindows, Op::Add, group->views[v].layouts[l].windows,
                              group->views[v].layouts[l].windowCount))
                    return false;
            }
        }
        return true;
    });
}

int CSystemInfo::DeleteViewGroupData(const __tagZkViewGroup* group)
{
    QMutexLocker lock(&s_storeMutex);
    // Only ownerGuid is used: all groups of that owner go, whatever guid the passed group has. An
    // owner without groups gives 0, as there is nothing to remove.
    if (!group || RecordField::empty(group->ownerGuid))
        return -1;
    SystemStore* store = m_store.get();
    return transaction(store, "DeleteViewGroupData", [&] {
        // Walks down the tree by each level's parent column, then deletes.
        const auto keysOf = [](const QVector<QByteArray>& rows) {
            // Reads the guid from the first bytes of each row, so it has to be the first member,
            // within ZK_GUID_LEN bytes, in the group, view and layout structs.
            QStringList keys;
            for (const QByteArray& r : rows)
                keys << RecordField::readText(r.constData(), ZK_GUID_LEN);
            return keys;
        };
        QVector<QByteArray> groups;
        if (!store->select(kViewGroups, { { "owner_guid", RecordField::text(group->ownerGuid) } }, &groups))
            return false;
        for (const QString& g : keysOf(groups)) {
            QVector<QByteArray> views;
            if (!store->select(kGroupViews, { { "group_guid", g } }, &views))
                return false;
            for (const QString& v : keysOf(views)) {
                QVector<QByteArray> layouts;
                if (!store->select(kViewLayouts, { { "view_guid", v } }, &layouts))
                    return false;
                // Windows are found only through their layout's guid, so the layouts are read
                // first and deleted after their windows; views and groups follow the same order.
                for (const QString& l : keysOf(layouts))
                    if (!store->remove(kLayoutWindows, { { "layout_guid", l } }))
                        return false;
                if (!store->remove(kViewLayouts, { { "view_guid", v } }))
                    return false;
            }
            // One group with 2 views of 3 layouts each takes 6 deletes for the windows, 2 for the
            // layouts, then 1 for the views and 1 for the group.
            if (!store->remove(kGroupViews, { { "group_guid", g } }) || !store->remove(kViewGroups, { { "guid", g } }))
                return false;
        }
        return true;
    });
}
