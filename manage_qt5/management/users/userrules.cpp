/*
 * Decides who sees, deletes and adds users from plain types, names and records passed in by the
 * caller; the class keeps no state. nameUse is the one method that asks CSystemInfo, while newUser
 * and takeEdits only fill a record in memory and leave writing it to the caller.
 */
#include "userrules.h"

#include "editmerge.h"
#include "recordfield.h"
#include "systeminfo.h"

#include <cstring>

bool UserRules::listsUser(int loggedInType, const QString& loggedInName, const QString& userName, int userType)
{
    // Being a super user settles it before any name is compared. For an administrator (2), a user
    // of type 5 is listed, another of type 2 is not.
    if (loggedInType == SuperUser)
        return true;
    return userName == loggedInName || userType == BasicUser;
}

UserRules::DeleteVerdict UserRules::deleteVerdict(int loggedInType, const QString& loggedInName,
                                                  const QString& userName, int userType)
{
    const bool self = userName == loggedInName;
    if (userType == loggedInType || self) {
        // Tested before self, so a super user picking his own account gets SuperUserKept, not
        // NoPermission.
        if (loggedInType == SuperUser)
            return SuperUserKept;
        if (loggedInType == Administrator || self)
            return NoPermission;
    }
    return AskFirst;
}

UserRules::AddProblem UserRules::addProblem(const QString& name, const QString& password, const QString& confirmation)
{
    if (name.trimmed().isEmpty())
        return NoName;
    if (password.trimmed().isEmpty())
        return NoPassword;
    if (confirmation.trimmed().isEmpty())
        return NoConfirmation;
    // Both sides are compared trimmed: "abc " and "abc" match. An empty confirmation has already
    // been reported as NoConfirmation, not as a mismatch.
    if (confirmation.trimmed() != password.trimmed())
        return Mismatch;
    return NoProblem;
}

bool UserRules::newUser(__tagZkUserInfo* record, const QString& name, const QString& password, bool administrator)
{
    *record = RecordField::zeroed<__tagZkUserInfo>();
    // Both lengths are checked before either text is stored, so on false the record is left
    // zeroed, never half filled.
    if (!RecordField::fits(record->name, name) || !RecordField::fits(record->password, password))
        return false;
    RecordField::setText(record->name, name);
    RecordField::setText(record->password, password);
    record->userType = administrator ? Administrator : BasicUser;
    return true;
}

UserRules::NameUse UserRules::nameUse(const QString& name)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return UsersUnreadable;
    const auto filter = RecordField::zeroed<__tagZkUserInfo>();
    __tagZkUserInfoList* users = info->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false);
    // A null list means the read failed; an empty one is an answer and leaves the name free.
    if (!users)
        return UsersUnreadable;
    NameUse use = NameFree;
    for (int u = 0; u < users->count && users->list && use == NameFree; ++u)
        if (RecordField::text(users->list[u].name) == name)
            use = NameTaken;
    info->ReleaseUserInfo(users);
    return use;
}

bool UserRules::takeEdits(__tagZkUserInfo* fresh, const __tagZkUserInfo& loaded, const __tagZkUserInfo& edited)
{
    bool changed = EditMerge::takeText(fresh->name, loaded.name, edited.name);
    // |= and not ||: every take has to run, even after an earlier one reported a change. With
    // liveAccess loaded 1 and edited 0, fresh gets 0; a playbackAccess the dialog left alone keeps
    // fresh's value.
    changed |= EditMerge::takeText(fresh->password, loaded.password, edited.password);
    changed |= EditMerge::take(fresh->liveAccess, loaded.liveAccess, edited.liveAccess);
    changed |= EditMerge::take(fresh->playbackAccess, loaded.playbackAccess, edited.playbackAccess);
    changed |= EditMerge::take(fresh->editViews, loaded.editViews, edited.editViews);
    changed |= EditMerge::take(fresh->editSharedViews, loaded.editSharedViews, edited.editSharedViews);
    changed |= EditMerge::take(fresh->editPrivateViews, loaded.editPrivateViews, edited.editPrivateViews);
    return changed;
}

void UserRules::wipePassword(__tagZkUserInfo* record)
{
    // Through a volatile pointer so that the compiler keeps the stores even
    // when the record is about to go out of scope.
    volatile char* bytes = record->password;
    // Clears the whole array, not just up to the terminating zero.
    for (std::size_t i = 0; i < sizeof record->password; ++i)
        bytes[i] = 0;
}
