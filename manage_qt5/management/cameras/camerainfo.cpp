/*
 * Shows a tree of devices and their cameras beside a stack of two pages, an introduction and a
 * live preview. Selecting a tree item drives showChangeItem, which picks the page and stops the
 * old picture before starting a new one. The button opens the properties dialog for the current
 * camera, and a change reported there sets the changed flag and rebuilds the tree. Cameras are
 * passed on by the name shown in the tree.
 */
#include "camerainfo.h"
#include "plaintip.h"

#include "camerapreview.h"
#include "cameraproperties.h"
#include "recordfield.h"
#include "systeminfo.h"
#include "videownd.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Kept in each tree item's UserRole, to tell devices from cameras without looking at their depth.
enum ItemKind { DeviceItem = 0, CameraItem = 1 };

QIcon treeIcon(const char* file)
{
    return QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/tree/") + QLatin1String(file));
}
}

CCameraInfo::CCameraInfo(QWidget* parent)
    : QWidget(parent)
{
    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("top"));

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("trCFGDeviceList"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderLabel(tr("Select Camera"));
    m_tree->setFocusPolicy(Qt::NoFocus);
    // Room for a device and its camera names; the dialog takes its size from its pages.
    m_tree->setMinimumWidth(200);

    auto* intro = new QLabel(tr("<p>Expansion hardware device, and select then cameras one by one to adjust the "
                                "video settings.<br>\t\t\t\t\t\t\t\tCamera settings are stored in the camera as soon "
                                "as they are changed.<br>\t\t\t\t\t\t\t\tExiting this wizard before it is completed "
                                "will not undo these changes.</p>"),
                             this);
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignTop);

    auto* box = new QGroupBox(tr("Video settings and preview"), this);
    auto* hint = new QLabel(tr("To access the video settings for this camera click the below button."), box);
    hint->setWordWrap(true);
    auto* open = new QPushButton(tr("Open Settings Dialog..."), box);
    open->setObjectName(QStringLiteral("btnOpenSet"));
    m_preview = new VideoWnd(false, this);
    m_preview->setTab(LK::TAB_LIVE);
    auto* grid = new QGridLayout(box);
    grid->addWidget(hint, 0, 0, Qt::AlignTop);
    grid->addWidget(open, 1, 0, Qt::AlignTop | Qt::AlignHCenter);
    // Spanning ten rows lets the picture be tall without stretching the rows of the hint and the
    // button apart.
    grid->addWidget(m_preview, 0, 1, 10, 2);
    m_preview->setMinimumSize(320, 240);

    m_pages = new QStackedWidget(this);
    // The order matters: showChangeItem() selects the introduction as index 0 and the preview as
    // index 1.
    m_pages->addWidget(intro);
    m_pages->addWidget(box);
    m_pages->setCurrentIndex(0);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(10, 10, 10, 10);
    row->addWidget(m_tree);
    row->addWidget(m_pages, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(top);
    page->addLayout(row);

    connect(open, &QPushButton::clicked, this, &CCameraInfo::setCamera);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CCameraInfo::showChangeItem);
    loadTree();
}

CCameraInfo::~CCameraInfo()
{
    // The preview is a child widget and still exists here; Qt deletes it only later, in the base
    // class destructor.
    stopPreview();
}

void CCameraInfo::stopPreview()
{
    m_preview->autoStop();
}

// Appends to the tree without clearing it, so a caller that reloads must empty it first. If the
// devices cannot be read, nothing is added.
void CCameraInfo::loadTree()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto deviceFilter = RecordField::zeroed<__tagZkDeviceParam>();
    __tagZkDeviceParamList* devices = info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &deviceFilter, 0, false);
    if (!devices)
        return;
    for (int d = 0; d < devices->count; ++d) {
        const __tagZkDeviceParam& device = devices->list[d];
        auto* deviceItem = new QTreeWidgetItem(m_tree, QStringList(RecordField::text(device.name)));
        deviceItem->setIcon(0, treeIcon("4.png"));
        deviceItem->setData(0, Qt::UserRole, DeviceItem);
        // Long names are shown shortened; the tip holds them whole.
        deviceItem->setToolTip(0, plainTip(deviceItem->text(0)));
        auto channelFilter = RecordField::zeroed<__tagZkChannelParam>();
        // The device's GUID is the one field set in the zeroed filter, which ties the request to
        // this device's cameras.
        std::memcpy(channelFilter.deviceGuid, device.deviceGuid, sizeof channelFilter.deviceGuid);
        __tagZkChannelParamList* channels = info->GetChannelParam(ZK_REQ_DEVICE_GET, &channelFilter, 1, false);
        // A device whose cameras cannot be read stays in the tree without children, and the loop
        // goes on with the next one.
        if (!channels)
            continue;
        for (int c = 0; c < channels->count; ++c) {
            auto* cameraItem = new QTreeWidgetItem(deviceItem, QStringList(RecordField::text(channels->list[c].name)));
            cameraItem->setIcon(0, treeIcon("5.png"));
            cameraItem->setData(0, Qt::UserRole, CameraItem);
            cameraItem->setToolTip(0, plainTip(cameraItem->text(0)));
        }
        // Each list obtained is released once its last entry has been read; the device list must
        // outlive the whole loop, as device refers into it.
        info->ReleaseChannelParamList(channels);
    }
    info->ReleaseDeviceParamList(devices);
}

// The current item can be null, for instance when the tree is emptied; the page and picture then
// stay as they are.
void CCameraInfo::showChangeItem(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    if (!current)
        return;
    if (current->data(0, Qt::UserRole).toInt() == DeviceItem) {
        m_pages->setCurrentIndex(0);
        stopPreview();
        return;
    }
    m_pages->setCurrentIndex(1);
    // Also needed between two cameras, since the same preview window is used for each.
    stopPreview();
    CameraPreview::playCamera(m_preview, current->text(0));
}

void CCameraInfo::setCamera()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    // Checked again at the click, because only a camera item has a name the properties dialog can
    // use.
    if (!item || item->data(0, Qt::UserRole).toInt() != CameraItem)
        return;
    // The name is taken before exec(): a change reported by the dialog makes refreshData() delete
    // the tree's items, so item must not be used afterwards.
    CCameraProperties dialog(item->text(0), this);
    connect(&dialog, &CCameraProperties::dataChange, this, &CCameraInfo::refreshData);
    dialog.exec();
}

void CCameraInfo::refreshData()
{
    m_changed = true;
    // The picture would belong to an item that is gone.
    stopPreview();
    {
        // Keeps the tree from calling showChangeItem() with items that are about to be deleted,
        // which could start a picture again.
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
    }
    loadTree();
    // After the rebuild no camera is selected, so the introduction is the page that fits.
    m_pages->setCurrentIndex(0);
}
