// The user screens' tests: a schema of their own with cameras and users
// that have every right, added the way the program adds them, and the
// stored records read back.
#ifndef USERSFIXTURE_H
#define USERSFIXTURE_H

#include "opfixture.h"

#include <QList>
#include <QVector>
#include <QString>
#include <QStringList>

class UsersFixture : public OpFixture
{
public:
    // One device of channelCount cameras named "<device> n"; the channels' GUIDs in order.
    QStringList addCameras(const QString& device, int channelCount);
    // Through the write path: rights on every camera and the view groups. The GUID, or empty.
    QString addUser(const QString& name, int type, const QString& password = QString());

    // As stored; a zeroed record when the user is missing.
    __tagZkUserInfo user(const QString& guid) const;
    bool hasUser(const QString& name) const;
    // The user's rights rows, ordered by channel GUID.
    QVector<__tagZkUserChannelRights> rights(const QString& userGuid) const;
    // "1 group, 1 view, 1 layout, 4 windows" for a user added by the program.
    QString viewTree(const QString& userGuid) const;

    static void logIn(const QString& name, int type);
};

#endif
