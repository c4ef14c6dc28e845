// What the login dialog decides, apart from the dialog: which stored user a
// name and password match, who may log in, and the remembered-names list.
#ifndef LOGINRULES_H
#define LOGINRULES_H

#include "zkrecords.h"

#include <QString>
#include <QStringList>

class LoginRules
{
public:
    // Only an installation whose user list was read and holds no user may
    // create its first user; an unreadable list (null) is not empty.
    static bool isFirstRun(const __tagZkUserInfoList* users);

    // Index of the first user whose name and password equal the given ones
    // exactly (letter case counts), or -1.
    static int findUser(const __tagZkUserInfoList* users, const QString& name, const QString& password);

    // Super users (1) and administrators (2) manage the installation.
    static bool mayLogin(int userType);

    // The names to remember after a login as name: name first when it is to
    // be saved, then the other known names in their order, without name.
    static QStringList namesToStore(const QStringList& knownNames, const QString& name, bool saveName);
};

#endif
