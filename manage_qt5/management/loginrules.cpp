/*
 * Answers the login dialog's questions from the lists it is handed, keeping no state; a null user
 * list makes findUser give -1.
 */
#include "loginrules.h"

#include "recordfield.h"

bool LoginRules::isFirstRun(const __tagZkUserInfoList* users)
{
    // A list that could not be read says nothing about whether users exist.
    return users && users->count <= 0;
}

int LoginRules::findUser(const __tagZkUserInfoList* users, const QString& name, const QString& password)
{
    if (!users || !users->list)
        return -1;
    for (int i = 0; i < users->count; ++i) {
        const __tagZkUserInfo& user = users->list[i];
        if (RecordField::text(user.name) == name && RecordField::text(user.password) == password)
            return i;
    }
    return -1;
}

bool LoginRules::mayLogin(int userType)
{
    return userType == 1 || userType == 2;
}

QStringList LoginRules::namesToStore(const QStringList& knownNames, const QString& name, bool saveName)
{
    QStringList out;
    // With known names a, b, c and a login as b, saving gives b, a, c; not saving gives a, c, so b
    // is forgotten.
    if (saveName)
        out.append(name);
    for (const QString& known : knownNames) {
        if (known != name)
            out.append(known);
    }
    return out;
}
