/*
 * Carries access flags from stored records to table rows and back. userRow() and cameraRow() fill
 * a row and keep a second copy of its editable flags in loaded. On saving, changedUsers() and
 * changedRights() find the row belonging to each stored record and hand the stored flag, the
 * loaded value and the present value to EditMerge::take(). Only records for which some flag
 * reports a difference are returned, in stored order. Nothing is written to the database here.
 */
#include "useraccesschanges.h"

#include "editmerge.h"
#include "recordfield.h"

std::unique_ptr<UserAccessRow> UserAccessChanges::userRow(const __tagZkUserInfo& user, const QString& typeText,
                                                          const QString& camerasText)
{
    // Flags are reduced to 0 or 1, and loaded is filled from the reduced values, not from the
    // record. A stored 5 thus becomes 1 in both places, and a fresh row starts out equal to its
    // loaded copy.
    auto row = std::make_unique<UserAccessRow>();
    row->userName = RecordField::text(user.name);
    row->userTypeText = typeText;
    row->live = user.liveAccess ? 1 : 0;
    row->playback = user.playbackAccess ? 1 : 0;
    row->editViews = user.editViews ? 1 : 0;
    row->editSharedViews = user.editSharedViews ? 1 : 0;
    row->editPrivateViews = user.editPrivateViews ? 1 : 0;
    row->administratorAccess = user.administratorAccess ? 1 : 0;
    // The cameras check box stands for the administrator right; changedUsers() writes it back to
    // administratorAccess.
    row->camerasAccess = row->administratorAccess;
    row->camerasText = camerasText;
    row->userGuid = RecordField::text(user.guid);
    row->loaded.live = row->live;
    row->loaded.playback = row->playback;
    row->loaded.editViews = row->editViews;
    row->loaded.editSharedViews = row->editSharedViews;
    row->loaded.editPrivateViews = row->editPrivateViews;
    row->loaded.camerasAccess = row->camerasAccess;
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
    // The two GUIDs are what changedRights() later matches on; the camera name is for display
    // only.
    row->userGuid = RecordField::text(rights.userGuid);
    row->channelGuid = RecordField::text(rights.channelGuid);
    row->loaded.cameraAccess = row->cameraAccess;
    row->loaded.liveRight = row->liveRight;
    row->loaded.ptzRight = row->ptzRight;
    row->loaded.manualRecordRight = row->manualRecordRight;
    row->loaded.playbackRight = row->playbackRight;
    row->loaded.aviExportRight = row->aviExportRight;
    row->loaded.subscribeAlarmRight = row->subscribeAlarmRight;
    return row;
}

// stored must hold count entries. A row whose user is no longer among them matches nothing and is
// dropped, and null rows are skipped.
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
            // Starting from the record as stored now keeps the fields that the table doesn't edit.
            __tagZkUserInfo copy = stored[u];
            bool differs = false;
            const UserAccessRow::Loaded& loaded = row->loaded;
            // The |= operator evaluates its right side each time, so every flag is merged. With ||
            // the first difference would skip the remaining calls and lose their changes.
            differs |= EditMerge::take(copy.editPrivateViews, loaded.editPrivateViews, row->editPrivateViews);
            differs |= EditMerge::take(copy.editSharedViews, loaded.editSharedViews, row->editSharedViews);
            differs |= EditMerge::take(copy.playbackAccess, loaded.playback, row->playback);
            differs |= EditMerge::take(copy.liveAccess, loaded.live, row->live);
            differs |= EditMerge::take(copy.editViews, loaded.editViews, row->editViews);
            // Compares camerasAccess, the value the check box edits; the row's own
            // administratorAccess stays as it was read and plays no part.
            differs |= EditMerge::take(copy.administratorAccess, loaded.camerasAccess, row->camerasAccess);
            if (differs)
                changed.append(copy);
            // The first matching row settles this user, so a record is returned at most once even
            // if rows repeat.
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
    // Without a user there is nothing to match, and rows with an empty GUID must not be taken for
    // one another.
    if (userGuid.isEmpty())
        return changed;
    // Indexing the rows by channel spares a search through them for each stored record. If two
    // rows name the same channel, the later one replaces the earlier.
    QHash<QString, const UserAccessRow*> byChannel;
    for (const UserAccessRow* row : rows) {
        if (row && row->userGuid == userGuid && !row->channelGuid.isEmpty())
            byChannel.insert(row->channelGuid, row);
    }
    for (int r = 0; r < count; ++r) {
        if (RecordField::text(stored[r].userGuid) != userGuid)
            continue;
        const UserAccessRow* row = byChannel.value(RecordField::text(stored[r].channelGuid));
        // A channel with no row in the table keeps its stored rights.
        if (!row)
            continue;
        // As with users, the flags are laid over a copy of the current record, and each take()
        // must run.
        __tagZkUserChannelRights copy = stored[r];
        bool differs = false;
        const UserAccessRow::Loaded& loaded = row->loaded;
        differs |= EditMerge::take(copy.cameraRight, loaded.cameraAccess, row->cameraAccess);
        differs |= EditMerge::take(copy.liveRight, loaded.liveRight, row->liveRight);
        differs |= EditMerge::take(copy.ptzRight, loaded.ptzRight, row->ptzRight);
        differs |= EditMerge::take(copy.manualRecordRight, loaded.manualRecordRight, row->manualRecordRight);
        differs |= EditMerge::take(copy.playbackRight, loaded.playbackRight, row->playbackRight);
        differs |= EditMerge::take(copy.aviExportRight, loaded.aviExportRight, row->aviExportRight);
        differs |= EditMerge::take(copy.subscribeAlarmRight, loaded.subscribeAlarmRight, row->subscribeAlarmRight);
        if (differs)
            changed.append(copy);
    }
    return changed;
}
