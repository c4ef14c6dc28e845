/*
 * Seeds and reads a test's configuration database through the shared CSystemInfo instance. setUp
 * comes first: it creates the schema and connects the instance that info() hands to the other
 * methods. The add functions start from a zeroed record, fill in what a test needs and report
 * success only when the library's write returns 0. The destructor turns the library away from the
 * schema again by way of disconnect.
 */
#include "uidatabase.h"

#include "recordfield.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QVector>

#include <cstring>

using RecordField::zeroed;

static QString newGuid()
{
    char buffer[ZK_GUID_LEN];
    CSystemInfo::GetGuid(buffer, ZK_GUID_LEN);
    return RecordField::readText(buffer, sizeof buffer);
}

// The body runs before the members are destroyed, so the library has left the schema while m_db
// still exists.
UiDatabase::~UiDatabase()
{
    disconnect();
}

// A failed connection short-circuits the load, and both failures share one message. Negative
// results count as errors here, unlike the writes below, which must return exactly 0.
bool UiDatabase::setUp(const QString& tag)
{
    m_db.reset(new TestDatabase(tag));
    if (!m_db->isValid()) {
        m_error = m_db->error();
        return false;
    }
    CSystemInfo* info = CSystemInfo::CreateInstence();
    if (info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                              TestDatabase::password(), m_db->schema()) < 0
        || info->LoadSystemInfo() < 0) {
        m_error = QStringLiteral("the configuration library cannot load the test schema");
        return false;
    }
    return true;
}

// Both GUID fields get the same value. Fields not set here stay zero, the user's flags among them.
QString UiDatabase::addUser(const QString& name, const QString& password, int type)
{
    auto user = zeroed<__tagZkUserInfo>();
    const QString guid = newGuid();
    RecordField::setText(user.guid, guid);
    RecordField::setText(user.userGuidCopy, guid);
    RecordField::setText(user.name, name);
    RecordField::setText(user.password, password);
    user.userType = type;
    return info()->SetUserInfo(ZK_REQ_USER_ADD, &user, 1) == 0 ? guid : QString();
}

// The GUIDs are appended to channelGuids before the write, so check the returned GUID before
// relying on them.
QString UiDatabase::addDevice(const QString& name, int channelCount, QStringList* channelGuids)
{
    auto device = zeroed<__tagZkDeviceParam>();
    const QString guid = newGuid();
    RecordField::setText(device.deviceGuid, guid);
    RecordField::setText(device.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    RecordField::setText(device.name, name);
    RecordField::setText(device.address, QStringLiteral("127.0.0.1"));
    device.protocol = ZK_PROTOCOL_PRIVATE;
    device.deviceKind = ZK_KIND_IPC;
    device.port = 8000;
    device.channelCount = channelCount;

    QVector<__tagZkChannelParam> channels;
    for (int i = 0; i < channelCount; ++i) {
        auto channel = zeroed<__tagZkChannelParam>();
        const QString channelGuid = newGuid();
        RecordField::setText(channel.channelGuid, channelGuid);
        RecordField::setText(channel.channelGuidCopy, channelGuid);
        RecordField::setText(channel.deviceGuid, guid);
        // Names count from 1 and indexes from 0: the first channel of "Gate" is "Gate camera 1"
        // with channelIndex 0.
        RecordField::setText(channel.name, QStringLiteral("%1 camera %2").arg(name).arg(i + 1));
        channel.channelIndex = i;
        channels.append(channel);
        if (channelGuids)
            channelGuids->append(channelGuid);
    }
    const int written = info()->SetDeviceParam(ZK_REQ_DEVICE_ADD, &device, 1,
                                               channels.isEmpty() ? nullptr : channels.constData(), channels.size());
    return written == 0 ? guid : QString();
}

QString UiDatabase::addSchedule(const QString& name, const QString& scheduleText)
{
    auto schedule = zeroed<__tagZkSchedulesInfo>();
    const QString guid = newGuid();
    RecordField::setText(schedule.guid, guid);
    RecordField::setText(schedule.name, name);
    RecordField::setText(schedule.scheduleText, scheduleText);
    schedule.kind = 3;
    return info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &schedule, 1) == 0 ? guid : QString();
}

bool UiDatabase::addStorage(const QString& channelGuid, int recordMode)
{
    auto row = zeroed<__tagZkStorageInfo>();
    RecordField::setText(row.channelGuid, channelGuid);
    RecordField::setText(row.recordPath, QStringLiteral("/rec"));
    RecordField::setText(row.archivePath, QStringLiteral("/arc"));
    row.recordMode = recordMode;
    return info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, &row, 1) == 0;
}

// Records are copied out before the library's list is released. An unreadable table and an empty
// one both give an empty result.
QList<__tagZkUserInfo> UiDatabase::users() const
{
    QList<__tagZkUserInfo> out;
    const auto filter = zeroed<__tagZkUserInfo>();
    __tagZkUserInfoList* list = info()->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false);
    if (!list)
        return out;
    for (int i = 0; i < list->count; ++i)
        out.append(list->list[i]);
    info()->ReleaseUserInfo(list);
    return out;
}

// Listening on port 0 makes the system pick a free port, which is closed again before the library
// is sent there. The connection is meant to fail, so a negative result is the success case.
bool UiDatabase::disconnect()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return false;
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        return false;
    const int port = probe.serverPort();
    probe.close();
    return info->ConnectDatabase("127.0.0.1", port, "nobody", "", "nothing") < 0;
}
