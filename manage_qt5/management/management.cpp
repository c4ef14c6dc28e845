#include "management.h"

#include "about.h"
#include "addhardware.h"
#include "adduser.h"
#include "cameraset.h"
#include "configwizard.h"
#include "deviceinfo.h"
#include "infoset.h"
#include "logs.h"
#include "menuandtoolbar.h"
#include "serverinfo.h"
#include "services.h"
#include "setcamera.h"
#include "storageinfo.h"
#include "systeminfo.h"
#include "userinfo.h"
#include "userset.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>

#include <cstring>

namespace {

// The tree items keep their record's GUID under this role.
const int kGuidRole = Qt::UserRole + 1;

template <typename T>
T zeroed()
{
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    return record;
}

int deviceCount(CSystemInfo* info)
{
    const auto filter = zeroed<__tagZkDeviceParam>();
    __tagZkDeviceParamList* list = info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    const int count = list ? list->count : 0;
    info->ReleaseDeviceParamList(list);
    return count;
}

int channelCount(CSystemInfo* info)
{
    const auto filter = zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    const int count = list ? list->count : 0;
    info->ReleaseChannelParamList(list);
    return count;
}

// Channels whose storage row records at all; record mode 1 records nothing.
int storingChannelCount(CSystemInfo* info)
{
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, nullptr, 0, false);
    int count = 0;
    if (list) {
        for (int i = 0; i < list->count; ++i) {
            if (list->list[i].recordMode != 1)
                ++count;
        }
    }
    info->ReleaseStorageInfoList(list);
    return count;
}

const char* const kWelcomeText =
    QT_TRANSLATE_NOOP("Management",
                      "<p><span style=\"font-size: 18px; font-weight:bold; color:#000;\"><br>Surveillance Server\t\t\t\t\t </span>"
                      "<br><br>Use the wizards for guided configuration of key features. or advanced configuration\t\t\t\t\t "
                      "for access to all configuration details.<br>\t\t\t\t\t You find both options in the navigation pane.</p>");

} // namespace

Management::Management(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Orvel"));
    resize(1000, 700);

    m_strip = new CMenuAndToolBar(this);
    createTree();
    m_rightPane = createRightPane();
    createSplitter(m_rightPane);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    layOut();

    // The tree shows only once a task button has built a group in it.
    m_tree->hide();
    createPages();
    connectStrip();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &Management::ShowItem);

    m_pages->setCurrentWidget(m_wizardPage);
}

Management::~Management()
{
    m_cameraPage->stopPlay();
}

void Management::createTree()
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("navigationTree"));
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(true);
}

QWidget* Management::createRightPane()
{
    auto* banner = new QHBoxLayout;
    banner->setSpacing(0);
    banner->setContentsMargins(0, 0, 0, 0);
    for (const char* name : { "IconLeft", "IconCenter", "IconRight" }) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        banner->addWidget(label);
    }

    m_pages = new QStackedWidget(this);
    m_pages->setContentsMargins(0, 0, 0, 0);

    auto* pane = new QWidget(this);
    pane->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(banner);
    column->addWidget(m_pages);
    return pane;
}

void Management::createSplitter(QWidget* rightPane)
{
    m_splitter = new QSplitter(this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setContentsMargins(0, 0, 0, 0);
    m_splitter->setHandleWidth(0);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(rightPane);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 3);
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, false);
}

void Management::layOut()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(m_strip);
    window->addWidget(m_splitter, 1);
    window->addWidget(m_statusBar);
}

void Management::createPages()
{
    m_welcomePage = new QWidget;
    auto* welcome = new QLabel(tr(kWelcomeText), m_welcomePage);
    welcome->setWordWrap(true);
    welcome->setAlignment(Qt::AlignTop);
    welcome->setStyleSheet(QStringLiteral("QLabel{background-color: #FDFDFD;}"));
    auto* welcomeLayout = new QHBoxLayout(m_welcomePage);
    welcomeLayout->setContentsMargins(30, 0, 30, 0);
    welcomeLayout->addWidget(welcome);
    m_pages->addWidget(m_welcomePage);

    m_wizardPage = new CConfigWizard;
    m_pages->addWidget(m_wizardPage);
    connect(m_wizardPage, &CConfigWizard::dataChange, this, &Management::upDeviceTree);

    m_usersPage = new CUserInfo;
    m_pages->addWidget(m_usersPage);

    m_servicesPage = new CServices;
    m_pages->addWidget(m_servicesPage);

    m_storagePage = new CCameraStorageInfo;
    m_pages->addWidget(m_storagePage);

    m_hardwarePage = new CDeviceInfo;
    m_pages->addWidget(m_hardwarePage);
    connect(m_hardwarePage, &CDeviceInfo::dataChange, this, &Management::upDeviceTree);

    m_cameraPage = new CCameraSet;
    m_pages->addWidget(m_cameraPage);
    connect(m_cameraPage, &CCameraSet::dataChange, this, &Management::upDeviceTree);

    m_serverPage = new CServerInfo;
    m_pages->addWidget(m_serverPage);

    m_logsPage = new CLogs;
    m_pages->addWidget(m_logsPage);
}

void Management::connectStrip()
{
    const CMenuAndToolBar* s = m_strip;
    connect(s->m_actImport, &QAction::triggered, this, &Management::ImportCFG);
    connect(s->m_actExport, &QAction::triggered, this, &Management::ExportCFG);
    connect(s->m_actCollapse, &QAction::triggered, this, &Management::CollapseNodes);
    connect(s->m_actLogout, &QAction::triggered, this, &Management::logout);
    connect(s->m_actExit, &QAction::triggered, this, &Management::close);
    connect(s->m_actRestartService, &QAction::triggered, this, &Management::RestartService);
    connect(s->m_actAddHardware, &QAction::triggered, this, &Management::NewDevice);
    connect(s->m_actConfigureStorage, &QAction::triggered, this, &Management::SetCamera);
    connect(s->m_actManageUsers, &QAction::triggered, this, &Management::AddUser);
    connect(s->m_actResetLayout, &QAction::triggered, this, &Management::resetLayout);
    connect(s->m_actSetting, &QAction::triggered, this, &Management::setLanguage);
    connect(s->m_actHelp, &QAction::triggered, this, &Management::Help);
    connect(s->m_actAbout, &QAction::triggered, this, &Management::About);

    connect(s->m_BtncfgWizard, &QPushButton::clicked, this, &Management::WizardNodes);
    connect(s->m_BtnDeviceInfo, &QPushButton::clicked, this, &Management::DeviceInfo);
    connect(s->m_BtnStorageInfo, &QPushButton::clicked, this, &Management::StorageInfo);
    connect(s->m_BtnUserInfo, &QPushButton::clicked, this, &Management::UserInfo);
    connect(s->m_BtnServerAccess, &QPushButton::clicked, this, &Management::ServerAccess);
    connect(s->m_BtnServics, &QPushButton::clicked, this, &Management::Services);
    connect(s->m_BtnLogout, &QPushButton::clicked, this, &Management::logout);
}

void Management::showDeviceStatus()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    const int devices = info ? deviceCount(info) : 0;
    const int channels = info ? channelCount(info) : 0;
    m_statusBar->showMessage(tr("There are %1 device %2 channel").arg(devices).arg(channels));
}

void Management::showStorageStatus()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    const int storing = info ? storingChannelCount(info) : 0;
    m_statusBar->showMessage(tr("There are %1 channels has been configured to store information").arg(storing));
}

void Management::RestartService()
{
    // TODO: stop and start the recording service.
}

void Management::SetCamera()
{
    CSetCamera wizard(this);
    wizard.exec();
}

void Management::Help()
{
    // TODO: open the help address or the local help file.
}

void Management::About()
{
    CAbout about;
    about.exec();
}

void Management::WizardNodes()
{
    m_tree->hide();
    m_pages->setCurrentWidget(m_wizardPage);
}

void Management::CollapseNodes()
{
    // TODO: collapse or expand the whole tree.
}

void Management::logout()
{
    // Start-up runs the program again on this code.
    QCoreApplication::exit(773);
}

void Management::resetLayout()
{
    showMaximized();
}

void Management::setLanguage()
{
    CInfoSet settings;
    settings.exec();
}

void Management::DeviceInfo()
{
    m_tree->show();
    // TODO: replace the tree's groups by the hardware group.
    m_pages->setCurrentWidget(m_hardwarePage);
    m_hardwarePage->initInfo(QString());
    showDeviceStatus();
}

void Management::StorageInfo()
{
    m_tree->show();
    // TODO: replace the tree's groups by the storage group.
    m_pages->setCurrentWidget(m_storagePage);
    m_storagePage->loadInfo(QString());
    m_hardwarePage->initInfo(QString());
    showStorageStatus();
}

void Management::UserInfo()
{
    m_tree->show();
    // TODO: replace the tree's groups by the users group.
    m_pages->setCurrentWidget(m_usersPage);
    m_usersPage->loadInfo(QString());
}

void Management::Services()
{
    m_tree->hide();
    m_pages->setCurrentWidget(m_servicesPage);
}

void Management::ServerAccess()
{
    m_tree->hide();
    m_pages->setCurrentWidget(m_serverPage);
    m_serverPage->loadInfo();
}

void Management::upDeviceTree()
{
    // TODO: rebuild the hardware group while it is shown.
}

void Management::ShowItem(QTreeWidgetItem*, QTreeWidgetItem*)
{
    // TODO: let the page being left save, then bring the chosen item's page forward.
}

void Management::NewDevice()
{
    CAddHardware wizard(this);
    connect(&wizard, &CAddHardware::dataChange, this, &Management::upDeviceTree);
    wizard.exec();
}

void Management::DelAllDev()
{
    // TODO: delete every device of this server.
}

void Management::DelDevice()
{
    // TODO: delete the device of the current tree item.
}

void Management::AddUser()
{
    CAddUser wizard(this);
    connect(&wizard, &CAddUser::dataChange, this, &Management::upDeviceTree);
    wizard.exec();
}

void Management::DelUser()
{
    // TODO: delete the user of the current tree item.
}

void Management::ChaUser()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item)
        return;
    CUserSet properties(item->data(0, kGuidRole).toString(), this);
    connect(&properties, &CUserSet::dataChange, this, &Management::upDeviceTree);
    properties.exec();
}

void Management::ImportCFG()
{
    // TODO: import the configuration in the busy box, then restart.
}

void Management::ExportCFG()
{
    // TODO: export the configuration in the busy box.
}
