// What the users page shows of the records and what a save of its tables
// writes: rows made from user and rights records, and the records that
// differ from the rows, each tied to the record it was read from.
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

    // Copies of the stored users whose access differs from their row, with
    // the row's values. A row counts for a user only when both the GUID and
    // the name still match: a user renamed or replaced elsewhere is left alone.
    static QVector<__tagZkUserInfo> changedUsers(const __tagZkUserInfo* stored, int count,
                                                 const QVector<const UserAccessRow*>& rows);

    // Copies of the stored rights rows of userGuid whose rights differ from
    // the camera row of their channel; the bytes the page does not show stay
    // as read.
    static QVector<__tagZkUserChannelRights> changedRights(const __tagZkUserChannelRights* stored, int count,
                                                           const QString& userGuid,
                                                           const QVector<const UserAccessRow*>& rows);
};

#endif
