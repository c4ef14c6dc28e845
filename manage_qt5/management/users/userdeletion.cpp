/*
 * Deletes one user by GUID and, when the delete reports failure, looks the user up again to find
 * out what the failure left behind. The resulting outcome is the only thing passed on; the text
 * methods turn it into words without asking the database again.
 */
#include "userdeletion.h"

#include "deviceoperation.h"
#include "recordfield.h"
#include "systeminfo.h"

#include <QCoreApplication>

namespace {

enum class Presence { Present, Gone, Unknown };

// A null list means no answer, while an empty list is an answer that says the user is gone. The
// two must stay apart, since one becomes Unreachable and the other PartlyDeleted.
Presence presenceOf(const QString& userGuid)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return Presence::Unknown;
    auto key = RecordField::zeroed<__tagZkUserInfo>();
    // Only the GUID is set in the zeroed key, so the lookup does not depend on the user's name.
    RecordField::setText(key.guid, userGuid);
    __tagZkUserInfoList* found = info->GetUserInfo(ZK_REQ_USER_GET, &key, 1, false);
    if (!found)
        return Presence::Unknown;
    const bool present = found->count > 0;
    info->ReleaseUserInfo(found);
    return present ? Presence::Present : Presence::Gone;
}

} // namespace

UserDeletion::Outcome UserDeletion::remove(const QString& userGuid)
{
    CDeviceOperation operation;
    if (operation.deleteUser(userGuid) >= 0)
        return Deleted;
    // A refusal after the user record went means the rest was not cleaned up.
    switch (presenceOf(userGuid)) {
    case Presence::Gone:
        return PartlyDeleted;
    case Presence::Unknown:
        // The delete is one transaction: unanswered, it kept nothing.
        return Unreachable;
    case Presence::Present:
        break;
    }
    return Refused;
}

QString UserDeletion::message(Outcome outcome)
{
    switch (outcome) {
    case Refused:
    case Unreachable:
        return QCoreApplication::translate("UserDeletion", "Remove user failed!");
    case PartlyDeleted:
        return QCoreApplication::translate("UserDeletion",
                                           "The user was removed, but some of its camera rights or views "
                                           "could not be removed!");
    default:
        return QString();
    }
}

QString UserDeletion::reason(Outcome outcome)
{
    switch (outcome) {
    case Refused:
        return QCoreApplication::translate("UserDeletion",
                                           "The database refused to delete the user; the user is kept as before.");
    case Unreachable:
        return QCoreApplication::translate("UserDeletion",
                                           "The database cannot be reached; the user was not removed.");
    // PartlyDeleted ends here too: its message already says what remains, so there is no further
    // reason.
    default:
        return QString();
    }
}
