/*
 * Adds one user record and turns the result into an outcome, which the text methods turn into
 * words for a message box. When an add fails, a fresh read of all users decides between a refusal
 * and a database that does not answer.
 */
#include "useraddition.h"

#include "deviceoperation.h"
#include "recordfield.h"
#include "systeminfo.h"

#include <QCoreApplication>

namespace {

// Whether the database answers a read now.
bool databaseAnswers()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return false;
    const auto filter = RecordField::zeroed<__tagZkUserInfo>();
    __tagZkUserInfoList* users = info->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false);
    if (!users)
        return false;
    // The records are not looked at: an empty list still counts as an answer, only a null one does
    // not.
    info->ReleaseUserInfo(users);
    return true;
}

} // namespace

UserAddition::Outcome UserAddition::add(__tagZkUserInfo* user)
{
    CDeviceOperation operation;
    // Any result from 0 up counts as added. The probe runs only after a failure, so it tells the
    // state just after the add, not during it.
    if (operation.addUser(user) >= 0)
        return Added;
    // The add is one transaction: either way nothing of it was kept.
    return databaseAnswers() ? Refused : Unreachable;
}

QString UserAddition::message(Outcome outcome)
{
    return outcome == Added ? QString() : QCoreApplication::translate("UserAddition", "Add user failure");
}

QString UserAddition::reason(Outcome outcome)
{
    switch (outcome) {
    case Refused:
        return QCoreApplication::translate("UserAddition",
                                           "The database did not take the changes; none of them was kept.");
    case Unreachable:
        return QCoreApplication::translate("UserAddition", "The database cannot be reached.");
    default:
        return QString();
    }
}

QString UserAddition::detail(Outcome outcome)
{
    switch (outcome) {
    case Refused:
        return QCoreApplication::translate("UserAddition", "The database refused to add the user; nothing of it was kept.");
    case Unreachable:
        return QCoreApplication::translate("UserAddition", "The database cannot be reached; the user was not added.");
    default:
        return QString();
    }
}
