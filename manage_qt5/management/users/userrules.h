// The rules of the user screens without a window: who sees whom, who may
// delete whom, what an add needs, whether a name is in use, and the user
// record a new user starts from.
#ifndef USERRULES_H
#define USERRULES_H

#include "zkrecords.h"

#include <QString>

class UserRules
{
public:
    static constexpr int SuperUser = 1;
    static constexpr int Administrator = 2;
    static constexpr int BasicUser = 5;

    // The most characters of a user name or password as the forms take them.
    static constexpr int kTextLength = 21;

    // The users' lists show every user to a super user; anybody else sees
    // himself and the basic users.
    static bool listsUser(int loggedInType, const QString& loggedInName, const QString& userName, int userType);

    enum DeleteVerdict {
        AskFirst,          // may be deleted once the user confirms
        NoPermission,      // "No permission!"
        SuperUserKept      // "Super users can not delete!"
    };
    // Super users keep each other and administrators are not deleted by
    // administrators (who see only themselves among them). Nobody deletes
    // his own account, whatever its type.
    static DeleteVerdict deleteVerdict(int loggedInType, const QString& loggedInName,
                                       const QString& userName, int userType);

    enum AddProblem { NoProblem, NoName, NoPassword, NoConfirmation, Mismatch };
    // The checks of the add form, in the order the user is told of them.
    static AddProblem addProblem(const QString& name, const QString& password, const QString& confirmation);

    // A zeroed record with the name, the password and the type (2 for an
    // administrator, else 5); false when a text does not fit its field.
    static bool newUser(__tagZkUserInfo* record, const QString& name, const QString& password, bool administrator);

    enum NameUse { NameFree, NameTaken, UsersUnreadable };
    // Whether a stored user has exactly that name; when the users cannot be
    // read nobody knows, and nothing may be saved under the name.
    static NameUse nameUse(const QString& name);

    // Lays over fresh, the user as stored now, what the properties dialog
    // changed from loaded (the user as it read him) to edited: name,
    // password and the five client access flags. True when fresh changed.
    static bool takeEdits(__tagZkUserInfo* fresh, const __tagZkUserInfo& loaded, const __tagZkUserInfo& edited);

    // Overwrites the password bytes of a record that no longer needs them.
    static void wipePassword(__tagZkUserInfo* record);
};

#endif
