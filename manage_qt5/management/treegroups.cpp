#include "treegroups.h"

#include "login.h"
#include "navigationrules.h"
#include "plaintip.h"
#include "recordfield.h"
#include "storeddevicesnapshot.h"
#include "systeminfo.h"

#include <QStatusBar>
#include <QTreeWidget>

namespace {

using Rules = NavigationRules;
using RecordField::zeroed;
using ChannelsByDevice = QHash<QString, QVector<__tagZkChannelParam>>;

// Every channel of the installation by its device's GUID, each device's in
// the order the database gives them. One read for all devices: a read per
// device costs a database round trip each, which a refresh of a full
// installation cannot afford.
ChannelsByDevice channelsByDevice(CSystemInfo* info, bool* read)
{
    ChannelsByDevice byDevice;
    const auto filter = zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* channels = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    *read = channels != nullptr;
    if (!channels)
        return byDevice;
    for (int c = 0; c < channels->count; ++c)
        byDevice[RecordField::text(channels->list[c].deviceGuid)].append(channels->list[c]);
    info->ReleaseChannelParamList(channels);
    return byDevice;
}

// This server's devices, with every channel by its device's GUID; false
// when either could not be read.
bool serverDevices(CSystemInfo* info, QVector<__tagZkDeviceParam>* devices, ChannelsByDevice* channels)
{
    if (!info || !StoredDeviceSnapshot::readAll(devices))
        return false;
    bool channelsRead = false;
    *channels = channelsByDevice(info, &channelsRead);
    return channelsRead;
}

} // namespace

TreeGroups::TreeGroups(QTreeWidget* tree, QStatusBar* statusBar)
    : m_tree(tree)
    , m_statusBar(statusBar)
{
}

void TreeGroups::createRoot()
{
    m_root = new QTreeWidgetItem(m_tree);
    setUpItem(m_root, Rules::RootItem, tr("Surveillance Server"));
    m_root->setExpanded(true);
    m_hardware = nullptr;
    m_storage = nullptr;
    m_users = nullptr;
}

QIcon TreeGroups::treeIcon(int type, int detail)
{
    const QString file = Rules::iconFile(type, detail);
    if (file.isEmpty())
        return QIcon();
    auto found = m_icons.constFind(file);
    if (found == m_icons.constEnd())
        found = m_icons.insert(
            file, QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/tree/") + file));
    return *found;
}

void TreeGroups::setUpItem(QTreeWidgetItem* item, int type, const QString& text, int iconDetail)
{
    item->setText(0, text);
    // The tree is narrow: a long name is read whole in the tool tip.
    item->setToolTip(0, plainTip(text));
    item->setIcon(0, treeIcon(type, iconDetail));
    item->setData(0, Rules::TypeRole, type);
}

QTreeWidgetItem* TreeGroups::addGroupItem(int type, const QString& text)
{
    auto* group = new QTreeWidgetItem(m_root);
    setUpItem(group, type, text);
    group->setExpanded(true);
    return group;
}

void TreeGroups::addCameraItems(const QVector<__tagZkChannelParam>& channels, QTreeWidgetItem* parent, int type)
{
    for (const __tagZkChannelParam& channel : channels) {
        auto* item = new QTreeWidgetItem(parent);
        setUpItem(item, type, RecordField::text(channel.name), channel.disabled);
        item->setData(0, Rules::GuidRole, RecordField::text(channel.deviceGuid));
        item->setData(0, Rules::DetailRole, RecordField::text(channel.channelGuid));
    }
}

void TreeGroups::buildHardware()
{
    if (!m_hardware)
        m_hardware = addGroupItem(Rules::HardwareGroupItem, tr("Hardware Devices"));
    CSystemInfo* info = CSystemInfo::GetInstence();
    ChannelsByDevice channels;
    QVector<__tagZkDeviceParam> devices;
    if (!serverDevices(info, &devices, &channels)) {
        markUnreadable(m_hardware);
        return;
    }
    for (const __tagZkDeviceParam& device : qAsConst(devices)) {
        const QString deviceGuid = RecordField::text(device.deviceGuid);
        // Filled before it joins the tree, so the view hears of it once.
        auto* item = new QTreeWidgetItem;
        setUpItem(item, Rules::DeviceItem, RecordField::text(device.name));
        item->setData(0, Rules::GuidRole, deviceGuid);
        addCameraItems(channels.value(deviceGuid), item, Rules::CameraItem);
        m_hardware->addChild(item);
    }
}

void TreeGroups::buildStorage()
{
    if (!m_storage)
        m_storage = addGroupItem(Rules::StorageGroupItem, tr("Storage Information"));
    CSystemInfo* info = CSystemInfo::GetInstence();
    ChannelsByDevice channels;
    QVector<__tagZkDeviceParam> devices;
    if (!serverDevices(info, &devices, &channels)) {
        markUnreadable(m_storage);
        return;
    }
    for (const __tagZkDeviceParam& device : qAsConst(devices))
        addCameraItems(channels.value(RecordField::text(device.deviceGuid)), m_storage, Rules::StorageCameraItem);
}

void TreeGroups::buildUsers()
{
    if (!m_users)
        m_users = addGroupItem(Rules::UsersGroupItem, tr("Users"));
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = zeroed<__tagZkUserInfo>();
    __tagZkUserInfoList* users = info ? info->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false) : nullptr;
    if (!users) {
        markUnreadable(m_users);
        return;
    }
    for (int u = 0; u < users->count; ++u) {
        const __tagZkUserInfo& user = users->list[u];
        const QString name = RecordField::text(user.name);
        if (!Rules::showsUser(currentUserType, currentUserName, name, user.userType))
            continue;
        auto* item = new QTreeWidgetItem(m_users);
        setUpItem(item, Rules::UserItem, name, user.userType);
        item->setData(0, Rules::GuidRole, RecordField::text(user.guid));
        item->setData(0, Rules::DetailRole, user.userType);
    }
    info->ReleaseUserInfo(users);
}

void TreeGroups::markUnreadable(QTreeWidgetItem* group)
{
    // Shown, but nothing to choose: there is no record behind it.
    auto* item = new QTreeWidgetItem(group);
    item->setText(0, tr("Connect to the database fails"));
    item->setToolTip(0, item->text(0));
    item->setFlags(Qt::NoItemFlags);
    m_statusBar->showMessage(tr("Connect to the database fails"));
}

void TreeGroups::removeGroup(QTreeWidgetItem*& group)
{
    if (!group)
        return;
    // Leave the group before it goes: the page of the item being left is
    // asked to save while that item still exists, and the tree never has
    // to pick a new current item among items about to be deleted.
    for (const QTreeWidgetItem* item = m_tree->currentItem(); item; item = item->parent()) {
        if (item == group) {
            m_tree->setCurrentItem(m_root);
            break;
        }
    }
    QTreeWidgetItem* doomed = group;
    group = nullptr;
    delete doomed;
}

void TreeGroups::removeHardware()
{
    removeGroup(m_hardware);
}

void TreeGroups::removeStorage()
{
    removeGroup(m_storage);
}

void TreeGroups::removeUsers()
{
    removeGroup(m_users);
}

void TreeGroups::removeAll()
{
    removeHardware();
    removeStorage();
    removeUsers();
}
