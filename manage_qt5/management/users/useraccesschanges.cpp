#include "useraccesschanges.h"

#include "recordfield.h"

std::unique_ptr<UserAccessRow> UserAccessChanges::userRow(const __tagZkUserInfo& user, const QString& typeText,
                                                          const QString& camerasText)
{
    auto row = std::make_unique<UserAccessRow>();
    row->userName = RecordField::text(user.name);
    row->userTypeText = typeText;
    row->live = user.liveAccess ? 1 : 0;
    row->playback = user.playbackAccess ? 1 : 0;
    row->editViews = user.editViews ? 1 : 0;
    row->editSharedViews = user.editSharedViews ? 1 : 0;
    row->editPrivateViews = user.editPrivateViews ? 1 : 0;
    row->administratorAccess = user.administratorAccess ? 1 : 0;
    row->camerasAccess = row->administratorAccess;
    row->camerasText = camerasText;
    row->userGuid = RecordField::text(user.guid);
    return row;
}

std::unique_ptr<UserAccessRow> UserAccessChanges::cameraRow(const __tagZkUserChannelRights& rights,
                                                            const QString& cameraName)
{
    auto row = std::make_unique<UserAccessRow>();
    row->cameraName = cameraName;
    row->cameraAccess = rights.cameraRight ? 1 : 0;
    row->liveRight = rights.liveRight ? 1 : 0;
    row->ptzRight = rights.ptzRight ? 1 : 0;
    row->manualRecordRight = rights.manualRecordRight ? 1 : 0;
    row->playbackRight = rights.playbackRight ? 1 : 0;
    row->aviExportRight = rights.aviExportRight ? 1 : 0;
    row->subscribeAlarmRight = rights.subscribeAlarmRight ? 1 : 0;
    row->userGuid = RecordField::text(rights.userGuid);
    row->channelGuid = RecordField::text(rights.channelGuid);
    return row;
}

namespace {

// Puts value into field; true when that changed it.
bool take(unsigned char& field, unsigned char value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

QVector<__tagZkUserInfo> UserAccessChanges::changedUsers(const __tagZkUserInfo* stored, int count,
                                                         const QVector<const UserAccessRow*>& rows)
{
    QVector<__tagZkUserInfo> changed;
    for (int u = 0; u < count; ++u) {
        const QString guid = RecordField::text(stored[u].guid);
        const QString name = RecordField::text(stored[u].name);
        for (const UserAccessRow* row : rows) {
            if (!row || row->userGuid != guid || row->userName != name)
                continue;
            __tagZkUserInfo copy = stored[u];
            bool differs = false;
            differs |= take(copy.editPrivateViews, row->editPrivateViews);
            differs |= take(copy.editSharedViews, row->editSharedViews);
            differs |= take(copy.playbackAccess, row->playback);
            differs |= take(copy.liveAccess, row->live);
            differs |= take(copy.editViews, row->editViews);
            differs |= take(copy.administratorAccess, row->camerasAccess);
            if (differs)
                changed.append(copy);
            break;
        }
    }
    return changed;
}

QVector<__tagZkUserChannelRights> UserAccessChanges::changedRights(const __tagZkUserChannelRights* stored, int count,
                                                                   const QString& userGuid,
                                                                   const QVector<const UserAccessRow*>& rows)
{
    QVector<__tagZkUserChannelRights> changed;
    if (userGuid.isEmpty())
        return changed;
    QHash<QString, const UserAccessRow*> byChannel;
    for (const UserAccessRow* row : rows) {
        if (row && row->userGuid == userGuid && !row->channelGuid.isEmpty())
            byChannel.insert(row->channelGuid, row);
    }
    for (int r = 0; r < count; ++r) {
        if (RecordField::text(stored[r].userGuid) != userGuid)
            continue;
        const UserAccessRow* row = byChannel.value(RecordField::text(stored[r].channelGuid));
        if (!row)
            continue;
        __tagZkUserChannelRights copy = stored[r];
        bool differs = false;
        differs |= take(copy.cameraRight, row->cameraAccess);
        differs |= take(copy.liveRight, row->liveRight);
        differs |= take(copy.ptzRight, row->ptzRight);
        differs |= take(copy.manualRecordRight, row->manualRecordRight);
        differs |= take(copy.playbackRight, row->playbackRight);
        differs |= take(copy.aviExportRight, row->aviExportRight);
        differs |= take(copy.subscribeAlarmRight, row->subscribeAlarmRight);
        if (differs)
            changed.append(copy);
    }
    return changed;
}
