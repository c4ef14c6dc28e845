#include "userdeletion.h"

#include "deviceoperation.h"
#include "recordfield.h"
#include "systeminfo.h"

#include <QCoreApplication>

namespace {

// True unless a read shows that no user with this GUID is left.
bool userRemains(const QString& userGuid)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return true;
    auto key = RecordField::zeroed<__tagZkUserInfo>();
    RecordField::setText(key.guid, userGuid);
    __tagZkUserInfoList* found = info->GetUserInfo(ZK_REQ_USER_GET, &key, 1, false);
    if (!found)
        return true;
    const bool remains = found->count > 0;
    info->ReleaseUserInfo(found);
    return remains;
}

} // namespace

UserDeletion::Outcome UserDeletion::remove(const QString& userGuid)
{
    CDeviceOperation operation;
    if (operation.deleteUser(userGuid) >= 0)
        return Deleted;
    // A refusal after the user record went means the rest was not cleaned up.
    return userRemains(userGuid) ? Refused : PartlyDeleted;
}

QString UserDeletion::message(Outcome outcome)
{
    switch (outcome) {
    case Refused:
        return QCoreApplication::translate("UserDeletion", "Remove user failed!");
    case PartlyDeleted:
        return QCoreApplication::translate("UserDeletion",
                                           "The user was removed, but some of its camera rights or views "
                                           "could not be removed!");
    default:
        return QString();
    }
}
