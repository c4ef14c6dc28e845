/*
 * Stores devices and users for the tests and reads their rows back. The adding methods return
 * GUIDs, which rights, user and viewTree then take as keys; an empty result means the write
 * failed. Names and GUIDs go into the SQL conditions as plain text between single quotes, so
 * callers must pass values without a quote.
 */
#include "usersfixture.h"

#include "deviceoperation.h"
#include "login.h"

#include <algorithm>
#include <cstring>

QStringList UsersFixture::addCameras(const QString& device, int channelCount)
{
    static int address = 10;
    TestDevice made = makeDevice(device, QStringLiteral("127.0.0.%1").arg(++address), 8000, channelCount);
    QStringList guids;
    for (int c = 0; c < int(made.channels.size()); ++c) {
        RecordField::setText(made.channels[std::size_t(c)].name, QStringLiteral("%1 %2").arg(device).arg(c + 1));
        guids << RecordField::text(made.channels[std::size_t(c)].channelGuid);
    }
    return storeDevice(made) ? guids : QStringList();
}

QString UsersFixture::addUser(const QString& name, int type, const QString& password)
{
    __tagZkUserInfo record = makeUser(name, type);
    // With no password given, whatever makeUser put into the record stays.
    if (!password.isEmpty())
        RecordField::setText(record.password, password);
    CDeviceOperation operation;
    return operation.addUser(&record) == 0 ? RecordField::text(record.guid) : QString();
}

__tagZkUserInfo UsersFixture::user(const QString& guid) const
{
    auto key = zeroed<__tagZkUserInfo>();
    RecordField::setText(key.guid, guid);
    auto found = zeroed<__tagZkUserInfo>();
    // A null list and an empty one both leave the zeroed record. The first record is copied out
    // before the list is released.
    if (__tagZkUserInfoList* list = info()->GetUserInfo(ZK_REQ_USER_GET, &key, 1, false)) {
        if (list->count > 0)
            found = list->list[0];
        info()->ReleaseUserInfo(list);
    }
    return found;
}

bool UsersFixture::hasUser(const QString& name) const
{
    return count(QStringLiteral("users"), QStringLiteral("name = '%1'").arg(name)) > 0;
}

QVector<__tagZkUserChannelRights> UsersFixture::rights(const QString& userGuid) const
{
    QVector<__tagZkUserChannelRights> out;
    for (const QByteArray& row : rows(QStringLiteral("channel_rights"), QStringLiteral("user_guid = '%1'").arg(userGuid)))
        out << recordFrom<__tagZkUserChannelRights>(row);
    // By channel, whatever order the store keeps after updates.
    std::sort(out.begin(), out.end(), [](const __tagZkUserChannelRights& a, const __tagZkUserChannelRights& b) {
        return std::strcmp(a.channelGuid, b.channelGuid) < 0;
    });
    return out;
}

QString UsersFixture::viewTree(const QString& userGuid) const
{
    const QString groups = QStringLiteral("SELECT guid FROM view_groups WHERE owner_guid = '%1'").arg(userGuid);
    // Each subquery wraps the one above it, so the windows are counted through layouts, views and
    // groups back to the owner.
    const QString views = QStringLiteral("SELECT guid FROM group_views WHERE group_guid IN (%1)").arg(groups);
    const QString layouts = QStringLiteral("SELECT guid FROM view_layouts WHERE view_guid IN (%1)").arg(views);
    return QStringLiteral("%1 group, %2 view, %3 layout, %4 windows")
        .arg(count(QStringLiteral("view_groups"), QStringLiteral("owner_guid = '%1'").arg(userGuid)))
        .arg(count(QStringLiteral("group_views"), QStringLiteral("group_guid IN (%1)").arg(groups)))
        .arg(count(QStringLiteral("view_layouts"), QStringLiteral("view_guid IN (%1)").arg(views)))
        .arg(count(QStringLiteral("layout_windows"), QStringLiteral("layout_guid IN (%1)").arg(layouts)));
}

void UsersFixture::logIn(const QString& name, int type)
{
    // No password is checked and no user needs to be stored under this name.
    currentUserName = name;
    currentUserType = type;
}
