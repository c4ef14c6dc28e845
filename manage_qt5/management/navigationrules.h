// What the navigation tree holds and offers, without a window: the item
// types and data roles, each item's icon, which users a logged-in account
// sees, and the context menu of an item.
#ifndef NAVIGATIONRULES_H
#define NAVIGATIONRULES_H

#include <QString>
#include <QVector>
#include <Qt>

class NavigationRules
{
public:
    enum ItemType {
        RootItem = 1000,
        HardwareGroupItem = 1003,
        DeviceItem = 1004,
        CameraItem = 1005,
        StorageGroupItem = 1006,
        StorageCameraItem = 1007,
        UsersGroupItem = 1008,
        UserItem = 1009
    };

    // Column 0 of every item keeps its type, its record's GUID (a camera's
    // device GUID) and one more value: a camera's channel GUID or a user's type.
    enum Role {
        TypeRole = Qt::UserRole,
        GuidRole = Qt::UserRole + 1,
        DetailRole = Qt::UserRole + 2
    };

    enum MenuEntry {
        AddHardwareEntry,
        DeleteAllHardwareEntry,
        DeleteHardwareEntry,
        AddUserEntry,
        DeleteUserEntry,
        ChangeUserEntry,
        SeparatorEntry
    };

    // User types of the user record.
    static constexpr int SuperUser = 1;
    static constexpr int Administrator = 2;
    static constexpr int BasicUser = 5;

    // The icon's file below "Skin/Management/tree/", empty for none. detail
    // is a channel's disabled flag for cameras and the user type for users.
    static QString iconFile(int itemType, int detail = 0);

    // An administrator sees himself and the basic users; any other account
    // sees every user.
    static bool showsUser(int loggedInType, const QString& loggedInName, const QString& userName, int userType);

    // The entries, in order, of the menu on an item; userType is the type
    // kept with a user item. Empty: no menu.
    static QVector<MenuEntry> contextMenu(int itemType, int loggedInType, int userType);
};

#endif
