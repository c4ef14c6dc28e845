/*
 * Works out a tree item's icon, a user's visibility and an item's context menu from plain numbers
 * and names. Nothing is stored between calls, so a result depends on the arguments alone. An
 * unknown item type gets an empty icon name or an empty menu.
 */
#include "navigationrules.h"

QString NavigationRules::iconFile(int itemType, int detail)
{
    switch (itemType) {
    case RootItem:
        return QStringLiteral("1.png");
    case HardwareGroupItem:
    case DeviceItem:
        return QStringLiteral("4.png");
    case CameraItem:
    case StorageCameraItem:
        return detail != 0 ? QStringLiteral("7.png") : QStringLiteral("5.png");
    case StorageGroupItem:
        return QStringLiteral("5-1.png");
    case UsersGroupItem:
        return QStringLiteral("26.png");
    case UserItem:
        switch (detail) {
        case Administrator:
            return QStringLiteral("27.png");
        case BasicUser:
            return QStringLiteral("25.png");
        case SuperUser:
            return QStringLiteral("25-1.png");
        default:
            return QString();
        }
    default:
        return QString();
    }
}

bool NavigationRules::showsUser(int loggedInType, const QString& loggedInName, const QString& userName, int userType)
{
    if (loggedInType != Administrator)
        return true;
    // The own name passes whatever its type. For an administrator, another administrator (type 2)
    // is hidden and a basic user (type 5) is shown.
    return userName == loggedInName || userType == BasicUser;
}

QVector<NavigationRules::MenuEntry> NavigationRules::contextMenu(int itemType, int loggedInType, int userType)
{
    switch (itemType) {
    case HardwareGroupItem:
        return { AddHardwareEntry, SeparatorEntry, DeleteAllHardwareEntry };
    case DeviceItem:
        return { DeleteHardwareEntry };
    case UsersGroupItem:
        return { AddUserEntry };
    case UserItem:
        // A basic user gets no menu, even on his own item. A super user (1) on an administrator
        // (2) passes both checks and is offered delete and change.
        if (loggedInType != SuperUser && loggedInType != Administrator)
            return {};
        // Nobody deletes an account of his own rank: a super user no super
        // user, an administrator (who sees only himself of his rank) not himself.
        if (userType == loggedInType)
            return { ChangeUserEntry };
        return { DeleteUserEntry, SeparatorEntry, ChangeUserEntry };
    default:
        return {};
    }
}
