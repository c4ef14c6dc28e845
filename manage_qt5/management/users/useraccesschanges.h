// What the users page shows of the records and what a save of its tables
// writes: rows made from user and rights records, and the stored records
// with the flags the user changed on a row laid over them, each tied to the
// record it was read from.
#ifndef USERACCESSCHANGES_H
#define USERACCESSCHANGES_H

#include "useraccessrow.h"
#include "zkrecords.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

class UserAccessChanges
{
public:
    static std::unique_ptr<UserAccessRow> userRow(const __tagZkUserInfo& user, const QString& typeText,
                                                  const QString& camerasText);
    static std::unique_ptr<UserAccessRow> cameraRow(const __tagZkUserChannelRights& rights,
                                                    const QString& cameraName);

    // Copies of the stored users with the access flags changed on their row
    // since it was read; users with no such change are left out. A row
    // counts for a user only when both the GUID and the name still match: a
    // user renamed or replaced elsewhere is left alone.
    static QVector<__tagZkUserInfo> changedUsers(const __tagZkUserInfo* stored, int count,
                                                 const QVector<const UserAccessRow*>& rows);

    // Copies of the stored rights rows of userGuid with the rights changed
    // on the camera row of their channel since it was read; every other byte
    // stays as stored now.
    static QVector<__tagZkUserChannelRights> changedRights(const __tagZkUserChannelRights* stored, int count,
                                                           const QString& userGuid,
                                                           const QVector<const UserAccessRow*>& rows);
};

#endif
