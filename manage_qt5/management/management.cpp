/*
 * Runs the main window: a navigation tree beside a stack of pages, a menu and button strip above,
 * a status bar below. Task buttons rebuild the tree with one group and bring its summary forward;
 * choosing an item goes through ShowItem, which saves the page being left before it fills the
 * next. A failed save holds the user on the old page, so commands that leave a page ask
 * leaveForCommand first. Dialogs and pages report stored changes to upDeviceTree, and the shared
 * busy and pending flags put such refreshes off until running tree work ends.
 */
#include "management.h"

#include "about.h"
#include "addhardware.h"
#include "adduser.h"
#include "cameraset.h"
#include "configwizard.h"
#include "deviceinfo.h"
#include "deviceoperation.h"
#include "infoset.h"
#include "login.h"
#include "logs.h"
#include "menuandtoolbar.h"
#include "navigationrules.h"
#include "recordfield.h"
#include "serverinfo.h"
#include "serviceactions.h"
#include "services.h"
#include "setcamera.h"
#include "steward.h"
#include "storageinfo.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "treegroups.h"
#include "userdeletion.h"
#include "userinfo.h"
#include "userset.h"
#include "wait.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <cstring>

namespace {

using Rules = NavigationRules;

const char* const kRecordingService = "Orvel_Server";

using RecordField::zeroed;

// The counts are -1 when the database could not be read: that is no
// empty installation.
int deviceCount(CSystemInfo* info)
{
    const auto filter = zeroed<__tagZkDeviceParam>();
    __tagZkDeviceParamList* list = info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    const int count = list ? list->count : -1;
    info->ReleaseDeviceParamList(list);
    return count;
}

// Works as deviceCount does: the count is copied out before the list is released, and -1 stays
// distinct from a real 0.
int channelCount(CSystemInfo* info)
{
    const auto filter = zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    const int count = list ? list->count : -1;
    info->ReleaseChannelParamList(list);
    return count;
}

// Channels whose storage row records at all; record mode 1 records nothing.
int storingChannelCount(CSystemInfo* info)
{
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, nullptr, 0, false);
    // Starts from 0 only for a list that was read. Rows with record modes 0, 1 and 2 then give 2.
    int count = list ? 0 : -1;
    if (list) {
        for (int i = 0; i < list->count; ++i) {
            if (list->list[i].recordMode != 1)
                ++count;
        }
    }
    info->ReleaseStorageInfoList(list);
    return count;
}

// Gives 0 for no item and for an item without a type, so callers can pass currentItem() unchecked.
// Those that go on to use the item rely on no item kind being 0.
int itemType(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Rules::TypeRole).toInt() : 0;
}

QString skinFile(const QString& below)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/") + below;
}

// This server's devices: the server identifier in an otherwise empty record.
__tagZkDeviceParam serverDeviceFilter()
{
    auto filter = zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    return filter;
}

// What a delete command gets when it could not even read what to delete.
const int kUnreadable = -3;

// Deletes the listed devices with their channels; 0 when there are none.
int deleteDevices(CSystemInfo* info, __tagZkDeviceParamList* devices)
{
    // Takes over the list: it is released here, so the callers must not touch it afterwards. The
    // unreadable code differs from the -1 and -2 that reportDeviceDelete answers with a service
    // restart.
    if (!devices)
        return kUnreadable;
    int result = 0;
    // An empty list must not reach the write path, which would still call
    // the recording server.
    if (devices->count > 0) {
        CDeviceOperation operation;
        result = operation.deleteDevice(devices->list, devices->count, nullptr, 0);
    }
    info->ReleaseDeviceParamList(devices);
    return result;
}

// Only marked for translation here; createPages looks it up with tr. The context given must stay
// the class name, or the lookup finds no translation.
const char* const kWelcomeText =
    QT_TRANSLATE_NOOP("Management",
                      "<p><span style=\"font-size: 18px; font-weight:bold; color:#000;\"><br>Surveillance Server\t\t\t\t\t </span>"
                      "<br><br>Use the wizards for guided configuration of key features. or advanced configuration\t\t\t\t\t "
                      "for access to all configuration details.<br>\t\t\t\t\t You find both options in the navigation pane.</p>");

} // namespace

// The order matters: the splitter takes the tree and the right pane, and the groups need the tree
// and the status bar. The tree's signal is connected after the pages exist, because ShowItem uses
// them. The last line is needed because a stack shows the first page added, here the welcome page.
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
    m_groups = std::make_unique<TreeGroups>(m_tree, m_statusBar);

    createContextMenu();
    createRootItem();
    createPages();
    connectStrip();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &Management::ShowItem);

    m_pages->setCurrentWidget(m_wizardPage);
}

// A window gets a show event each time it is shown again, so the flag keeps a size the user chose
// later from being changed.
void Management::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_fitted) {
        m_fitted = true;
        fitOpeningWidth();
    }
}

// Playing ends while the camera page still exists; the base class deletes the child widgets after
// this body.
Management::~Management()
{
    m_cameraPage->stopPlay();
}

void Management::fitOpeningWidth()
{
    // Measured as the camera page is reached: beside the tree. Nothing is
    // painted before the first show ends, so the tree's visit is not seen.
    const bool treeHidden = m_tree->isHidden();
    m_tree->show();
    // Layouts are normally worked out later, from the event loop. Forcing it now makes the page
    // width read below the real one and not a leftover.
    layout()->activate();
    m_splitter->refresh();
    const int extra = m_cameraPage->fullWidth() - m_pages->width();
    if (extra > 0) {
        int width = this->width() + extra;
        // Never past a screen that holds the usual size; a smaller one is the
        // window manager's to fit, as it always was.
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen && screen->availableGeometry().width() >= this->width())
            width = qMin(width, screen->availableGeometry().width());
        // The tree keeps its width; the pages take what the window gains.
        QList<int> sizes = m_splitter->sizes();
        // Taken before resize, which changes width(); the splitter sizes are read before it for
        // the same reason. With a window of 1000, pages of 700 and a camera page needing 900, the
        // width becomes 1200. On a screen offering 1100 it becomes 1100, and the pages gain 100.
        const int gained = width - this->width();
        resize(width, height());
        if (sizes.size() == 2) {
            sizes[1] += gained;
            m_splitter->setSizes(sizes);
        }
    }
    m_tree->setHidden(treeHidden);
}

void Management::createTree()
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("navigationTree"));
    // A click then chooses an item without taking the keyboard from the field being edited on a
    // page.
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(true);
}

// Also creates m_pages, still empty; createPages fills it later. The banner's labels move from the
// window to the pane when their layout is added to the pane's column.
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
    // Stretch factors and collapsing go by index, so both widgets must be in place already. The
    // tree is 0 and the pages are 1, an order fitOpeningWidth relies on when it widens the second
    // size.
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
    // The stretch of 1 gives the splitter the spare height, while strip and status bar keep their
    // own.
    window->addWidget(m_splitter, 1);
    window->addWidget(m_statusBar);
}

// Pages are made without a parent, since addWidget hands each one to the stack, which then owns
// it. A page that changes stored devices has its dataChange signal tied to upDeviceTree here; a
// new page that does so needs the same.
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
    // A device edited from the page: the tree and the page in front both show what is stored now.
    connect(m_hardwarePage, &CDeviceInfo::dataChange, this, [this] {
        upDeviceTree();
        refreshHardwarePage();
    });

    m_cameraPage = new CCameraSet;
    m_pages->addWidget(m_cameraPage);
    connect(m_cameraPage, &CCameraSet::dataChange, this, &Management::upDeviceTree);

    m_serverPage = new CServerInfo;
    m_pages->addWidget(m_serverPage);

    m_logsPage = new CLogs;
    m_pages->addWidget(m_logsPage);
}

// Ties the strip's menu actions and task buttons to this window's slots. Exit goes through close,
// so closeEvent still gets to save the shown page, while both logout controls lead to the slot
// that does its own check.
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

void Management::createContextMenu()
{
    m_contextMenu.reset(new QMenu);
    // The window is the parent of each action, not the menu. QMenu::clear deletes actions the menu
    // owns, so with the menu as parent the first right click would destroy them.
    auto action = [this](const QString& text, const QString& icon) {
        auto* made = new QAction(text, this);
        if (!icon.isEmpty())
            made->setIcon(QIcon(skinFile(icon)));
        return made;
    };
    m_actNewDevice = action(tr("Add New Hardware Device"), QStringLiteral("PopMenu/Device.png"));
    m_actDelAllDev = action(tr("Delete All Hardware"), QStringLiteral("PopMenu/Disable.png"));
    m_actDelDevice = action(tr("Delete Hardware Device"), QStringLiteral("PopMenu/Disable.png"));
    m_actAddUser = action(tr("Add New User"), QStringLiteral("tree/25.png"));
    m_actDelUser = action(tr("Delete User"), QStringLiteral("PopMenu/Disable.png"));
    m_actChaUser = action(tr("Change User"), QString());
    connect(m_actNewDevice, &QAction::triggered, this, &Management::NewDevice);
    connect(m_actDelAllDev, &QAction::triggered, this, &Management::DelAllDev);
    connect(m_actDelDevice, &QAction::triggered, this, &Management::DelDevice);
    connect(m_actAddUser, &QAction::triggered, this, &Management::AddUser);
    connect(m_actDelUser, &QAction::triggered, this, &Management::DelUser);
    connect(m_actChaUser, &QAction::triggered, this, &Management::ChaUser);
}

void Management::createRootItem()
{
    // Happens before the tree's signal is connected, so creating the root does not run ShowItem.
    m_groups->createRoot();
    // Shown once a task button has built a group.
    m_tree->hide();
}

// Marks the tree as being worked on and tells the caller whether it began that work. The answer
// must be handed to endTreeWork: a nested caller gets false, and its end then leaves the mark of
// the outer one standing.
bool Management::beginTreeWork()
{
    if (m_treeBusy)
        return false;
    m_treeBusy = true;
    return true;
}

void Management::endTreeWork(bool outermost)
{
    if (!outermost)
        return;
    // The mark is cleared before the refresh, since upDeviceTree would otherwise just note the
    // request again and return. However many requests came in during the work, they lead to one
    // refresh here.
    m_treeBusy = false;
    if (m_refreshPending) {
        m_refreshPending = false;
        upDeviceTree();
    }
}

// The answer is the index of the pressed button, so 0 is Yes; No and whatever else comes back
// count as a refusal.
bool Management::ask(const QString& question)
{
    return TextMessageBox::run(this, QMessageBox::Question, tr("Orvel"), question, { tr("Yes"), tr("No") }, 0, -1) == 0;
}

// Turns the result of deleteDevices into what the user sees. Reading failures get a message alone,
// -1 and -2 get a message and then a restart of the recording service, and other results, 0 among
// them, stay silent.
void Management::reportDeviceDelete(int result)
{
    QString text;
    if (result == kUnreadable) {
        // Nothing was deleted and the recording server was not told anything.
        TextMessageBox::information(this, tr("Orvel"), tr("Connect to the database fails"), { tr("OK") });
        return;
    }
    if (result == -1)
        text = tr("Data Delete failed, restart the server!");
    else if (result == -2)
        text = tr("Server error, restart the server!");
    else
        return;
    TextMessageBox::failure(this, tr("Orvel"), text, QString(), tr("OK"));
    // Comes after the failure message has been closed, so the user knows why the service restarts.
    // The reason differs by result: -1 names the database, -2 the recording server.
    ServiceActions::restartAndReport(this, kRecordingService,
                                     result == -1 ? "the database refused a device deletion"
                                                  : "the recording server refused a device deletion");
}

// Builds the menu anew for each right click from the entries the rules give for the item and the
// logged-in user's type. A click outside the tree, on no item or on an item without entries shows
// nothing.
void Management::contextMenuEvent(QContextMenuEvent* event)
{
    m_contextMenu->clear();
    // Right clicks a child widget does not handle arrive here from the pages as well, so the
    // position is compared with the tree's rectangle in screen coordinates.
    const QRect treeArea(m_tree->mapToGlobal(QPoint(0, 0)), m_tree->size());
    if (!treeArea.contains(event->globalPos()))
        return;
    // itemAt counts from the viewport, not from the tree's outer edge, so the screen position is
    // mapped to the viewport.
    const QPoint atViewport = m_tree->viewport()->mapFromGlobal(event->globalPos());
    QTreeWidgetItem* item = m_tree->itemAt(atViewport);
    if (!item)
        return;
    // The commands act on the current item, so the item under the pointer
    // becomes current first; a page saved on the way may have rebuilt the
    // tree, so the item is looked up again.
    if (item != m_tree->currentItem()) {
        // Runs ShowItem, which saves the page being left. If that save fails, the old item becomes
        // current again, the comparison below differs, and no menu opens for an item that was not
        // reached.
        m_tree->setCurrentItem(item);
        item = m_tree->itemAt(atViewport);
        if (!item || item != m_tree->currentItem())
            return;
    }

    const QVector<Rules::MenuEntry> entries =
        Rules::contextMenu(itemType(item), currentUserType, item->data(0, Rules::DetailRole).toInt());
    for (const Rules::MenuEntry entry : entries) {
        switch (entry) {
        case Rules::AddHardwareEntry:
            m_contextMenu->addAction(m_actNewDevice);
            break;
        case Rules::DeleteAllHardwareEntry:
            m_contextMenu->addAction(m_actDelAllDev);
            break;
        case Rules::DeleteHardwareEntry:
            m_contextMenu->addAction(m_actDelDevice);
            break;
        case Rules::AddUserEntry:
            m_contextMenu->addAction(m_actAddUser);
            break;
        case Rules::DeleteUserEntry:
            m_contextMenu->addAction(m_actDelUser);
            break;
        case Rules::ChangeUserEntry:
            m_contextMenu->addAction(m_actChaUser);
            break;
        case Rules::SeparatorEntry:
            m_contextMenu->addSeparator();
            break;
        }
    }
    if (entries.isEmpty())
        return;
    // Blocks until the menu closes; the chosen action's slot works on the current item set above.
    m_contextMenu->exec(QCursor::pos());
    event->accept();
}

void Management::showDeviceStatus()
{
    // Without an instance both counts become -1, the same as a failed read. One failed count is
    // enough for the database message: 2 devices with -1 channels shows no device number either.
    CSystemInfo* info = CSystemInfo::GetInstence();
    const int devices = info ? deviceCount(info) : -1;
    const int channels = info ? channelCount(info) : -1;
    if (devices < 0 || channels < 0)
        m_statusBar->showMessage(tr("Connect to the database fails"));
    else
        m_statusBar->showMessage(
            tr("There are %1 %2").arg(tr("%n device", nullptr, devices), tr("%n channel", nullptr, channels)));
}

void Management::showStorageStatus()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    // A result of 0 is a real answer and is shown as such; just a negative one means the rows
    // could not be read.
    const int storing = info ? storingChannelCount(info) : -1;
    if (storing < 0)
        m_statusBar->showMessage(tr("Connect to the database fails"));
    else
        m_statusBar->showMessage(tr("There are %n channels has been configured to store information", nullptr, storing));
}

void Management::RestartService()
{
    // Success stays silent; a failure names the service.
    ServiceActions::restartAndReport(this, kRecordingService, "the user's command");
}

void Management::SetCamera()
{
    // The wizard lives on the stack, so it and its connection end with this call. While it is
    // open, each change it signals already refreshes the tree.
    CSetCamera wizard(this);
    connect(&wizard, &CSetCamera::dataChange, this, &Management::upDeviceTree);
    wizard.exec();
}

void Management::Help()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    QSettings settings(programDir + QStringLiteral("/OrvelManagementConfig.ini"), QSettings::IniFormat);
    // An address in the settings file goes before the help file in the program's folder, which is
    // the fallback when the entry is missing or empty.
    const QString address = settings.value(QStringLiteral("Help/URL")).toString();
    // From the path, not from text: a folder named with a blank or a "#"
    // still gives the file's own address.
    const QUrl url = address.isEmpty() ? QUrl::fromLocalFile(programDir + QStringLiteral("/help/index.htm"))
                                       : QUrl(address);
    if (QDesktopServices::openUrl(url))
        return;
    // A local file is shown as a plain path in the system's own notation, so the user can find it
    // by hand; a web address is shown as it is.
    const QString where = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    qWarning().noquote() << "Help: cannot open" << where;
    TextMessageBox::failure(this, tr("Orvel"),
                            tr("The help cannot be opened: no program to show it is installed. The help is here:\n%1")
                                .arg(where),
                            QString(), tr("OK"));
}

void Management::About()
{
    CAbout about(this);
    about.exec();
}

// The save check comes before the page changes, because it works on whatever page is in front.
// This page has no group, so the tree is hidden with it.
void Management::WizardNodes()
{
    if (!leaveForCommand())
        return;
    m_tree->hide();
    m_pages->setCurrentWidget(m_wizardPage);
}

// Switches between folding and unfolding by its own flag, not by the state of the tree. If the
// user folds branches by hand after an unfold, the next call still folds.
void Management::CollapseNodes()
{
    if (m_collapseFlag) {
        m_tree->collapseAll();
        m_collapseFlag = false;
    } else {
        m_tree->expandAll();
        m_collapseFlag = true;
    }
}

void Management::logout()
{
    // Leaving the event loop with an exit code does not pass through closeEvent, so the shown page
    // has to be saved here.
    if (!leaveForCommand())
        return;
    // Start-up runs the program again on this code.
    qDebug().noquote() << "Restart requested: log out";
    QCoreApplication::exit(773);
}

void Management::resetLayout()
{
    showMaximized();
}

void Management::setLanguage()
{
    CInfoSet settings(this);
    // The dialog has no access to the pages, so it gets the check as a callback. The captured
    // window outlives it, since the dialog ends with this method.
    settings.setLeaveCheck([this] { return leaveForCommand(); });
    settings.exec();
}

// The tree shows one group at a time.
void Management::showOnlyGroup(const std::function<void()>& build)
{
    m_tree->show();
    // Removing groups can change the current item and so run ShowItem inside this work. With the
    // mark set, such a nested call cannot put the selection back on an item that is about to go,
    // and refresh requests wait until the new group stands.
    const bool outermost = beginTreeWork();
    m_groups->removeAll();
    build();
    endTreeWork(outermost);
}

void Management::buildHardwareGroup()
{
    // Whatever asked for a refresh so far is read below.
    m_refreshPending = false;
    m_groups->buildHardware();
}

// A group's own page, filled for the whole group.
void Management::showHardwareSummary()
{
    m_pages->setCurrentWidget(m_hardwarePage);
    m_hardwarePage->initInfo(QString());
    showDeviceStatus();
}

void Management::showStorageSummary()
{
    // Comes before the filling, and the storage count is written last, so the status bar ends up
    // describing storage.
    m_pages->setCurrentWidget(m_storagePage);
    m_storagePage->loadInfo(QString());
    m_hardwarePage->initInfo(QString());
    showStorageStatus();
}

void Management::showUsersSummary()
{
    m_pages->setCurrentWidget(m_usersPage);
    m_usersPage->loadInfo(QString());
}

// Saves first, then rebuilds, then shows the summary. The save needs the old tree, since the
// current item tells what the page was showing. The summary comes last because item changes during
// the rebuild may have brought another page forward. StorageInfo and UserInfo keep the same order.
void Management::DeviceInfo()
{
    if (!leaveForCommand())
        return;
    showOnlyGroup([this] { buildHardwareGroup(); });
    showHardwareSummary();
}

void Management::StorageInfo()
{
    if (!leaveForCommand())
        return;
    showOnlyGroup([this] { m_groups->buildStorage(); });
    showStorageSummary();
}

void Management::UserInfo()
{
    if (!leaveForCommand())
        return;
    showOnlyGroup([this] { m_groups->buildUsers(); });
    showUsersSummary();
}

void Management::Services()
{
    if (!leaveForCommand())
        return;
    m_tree->hide();
    m_pages->setCurrentWidget(m_servicesPage);
}

// Loading waits until the leave check has passed: if this page is already in front, its edits are
// saved before the fields are filled again.
void Management::ServerAccess()
{
    if (!leaveForCommand())
        return;
    m_tree->hide();
    m_pages->setCurrentWidget(m_serverPage);
    m_serverPage->loadInfo();
}

void Management::upDeviceTree()
{
    // Asked for from inside a rebuild or an item choice (a page saved on
    // the way): done once that has finished, never inside it.
    if (m_treeBusy) {
        m_refreshPending = true;
        return;
    }
    // At most one group is refreshed, users before hardware, so the user dialogs can use this slot
    // too. With the storage group or no group in the tree, nothing is rebuilt.
    if (m_groups->users()) {
        refreshUsersGroup();
        return;
    }
    if (!m_groups->hardware())
        return;
    const bool outermost = beginTreeWork();
    rebuildHardwareGroup();
    endTreeWork(outermost);
}

void Management::rebuildHardwareGroup()
{
    // The choice is noted as type, GUID and detail because the rebuild deletes the item itself;
    // after it, this pointer must not be used.
    const QTreeWidgetItem* chosen = m_tree->currentItem();
    bool inGroup = false;
    // Climbs from the chosen item to its ancestors. A choice outside the hardware group, such as
    // the root, leaves inGroup false, and then no item needs to be found again.
    for (const QTreeWidgetItem* item = chosen; item && !inGroup; item = item->parent())
        inGroup = item == m_groups->hardware();
    const int type = itemType(chosen);
    const QString guid = chosen ? chosen->data(0, Rules::GuidRole).toString() : QString();
    const QString detail = chosen ? chosen->data(0, Rules::DetailRole).toString() : QString();
    {
        // The page in front stays while its item is built again.
        const QSignalBlocker quiet(m_tree);
        // With signals blocked ShowItem does not run, so the page is neither saved nor loaded
        // again halfway through the rebuild.
        m_groups->removeHardware();
        buildHardwareGroup();
    }
    if (!inGroup)
        return;
    QTreeWidgetItem* again = nullptr;
    if (type == Rules::HardwareGroupItem)
        again = m_groups->hardware();
    // All three values must match, as cameras carry their device's GUID. With camera 2 of a device
    // chosen, the device fails on its type and camera 1 on its detail, so the search goes on to
    // camera 2.
    for (QTreeWidgetItemIterator it(m_groups->hardware()); *it && !again; ++it) {
        if (itemType(*it) == type && (*it)->data(0, Rules::GuidRole).toString() == guid
            && (*it)->data(0, Rules::DetailRole).toString() == detail)
            again = *it;
    }
    if (again) {
        // The page already shows this item; a signal would load it again and could overwrite what
        // the user is typing.
        const QSignalBlocker quiet(m_tree);
        m_tree->setCurrentItem(again);
        m_tree->scrollToItem(again);
        return;
    }
    // Deleted: its page is left as the tree leaves any, for the root.
    ShowItem(m_groups->root(), nullptr);
}

// Users added, changed or deleted show at once; the user shown before stays
// chosen while he exists, else the group's summary comes forward.
void Management::refreshUsersGroup()
{
    const QTreeWidgetItem* current = m_tree->currentItem();
    const int shownType = itemType(current);
    // The summary reached by its task button has no item of its own chosen.
    const bool onUsers = shownType == Rules::UsersGroupItem || shownType == Rules::UserItem
                         || m_pages->currentWidget() == m_usersPage;
    // The name is copied before the group is removed. A user who was renamed or deleted is no
    // longer found under it, and the group item is chosen instead.
    const QString shownUser = shownType == Rules::UserItem ? current->text(0) : QString();
    const bool outermost = beginTreeWork();
    // The build below reads the stored users, which answers the requests made so far. One that
    // arrives during the work sets the flag again and is served by endTreeWork.
    m_refreshPending = false;
    m_groups->removeUsers();
    m_groups->buildUsers();
    if (onUsers) {
        QTreeWidgetItem* again = m_groups->users();
        for (int i = 0; i < m_groups->users()->childCount() && !shownUser.isEmpty(); ++i) {
            if (m_groups->users()->child(i)->text(0) == shownUser)
                again = m_groups->users()->child(i);
        }
        // Unlike the hardware rebuild this leaves signals on, so a changed choice runs ShowItem
        // and the users page is filled from what is stored now.
        m_tree->setCurrentItem(again);
    }
    endTreeWork(outermost);
}

// Saves the page in front and tells whether it may be left. shownItem is the item the page was
// filled for, which may be null. Pages not named here have nothing to save and can be left at
// once.
bool Management::leaveShownPage(const QTreeWidgetItem* shownItem)
{
    QWidget* shown = m_pages->currentWidget();
    if (shown == m_cameraPage) {
        if (!m_cameraPage->saveInfo())
            return false;
        // The picture stops only after a successful save; when the save fails the user stays on
        // the page, and it keeps playing.
        m_cameraPage->stopPlay();
        return true;
    }
    // True tells the page to save as a summary of the whole group. No item or the root counts as
    // that too, which fits a summary opened by its task button.
    if (shown == m_storagePage)
        return m_storagePage->saveInfo(itemType(shownItem) != Rules::StorageCameraItem);
    // The users page shows one user only for a user item; else all users.
    if (shown == m_usersPage)
        return m_usersPage->saveInfo(itemType(shownItem) != Rules::UserItem);
    if (shown == m_serverPage)
        return m_serverPage->saveInfo();
    return true;
}

// The gate for commands that replace the page or end the program: false means the save failed and
// the command must stop. The tree and the task buttons are then set back to the page that stays.
bool Management::leaveForCommand()
{
    if (leaveShownPage(m_tree->currentItem()))
        return true;
    holdShownItem(m_tree->currentItem());
    checkShownTaskButton();
    return false;
}

// Pages without a tree are recognised by the page itself, the others by the group standing in the
// tree. With the welcome page in front and the hardware group built, the hardware button is the
// one checked.
void Management::checkShownTaskButton()
{
    const CMenuAndToolBar* s = m_strip;
    QWidget* page = m_pages->currentWidget();
    QPushButton* shown = nullptr;
    if (page == m_wizardPage)
        shown = s->m_BtncfgWizard;
    else if (page == m_serverPage)
        shown = s->m_BtnServerAccess;
    else if (page == m_servicesPage)
        shown = s->m_BtnServics;
    else if (m_groups->hardware())
        shown = s->m_BtnDeviceInfo;
    else if (m_groups->storage())
        shown = s->m_BtnStorageInfo;
    else if (m_groups->users())
        shown = s->m_BtnUserInfo;
    if (!shown)
        return;
    // Every button is set, not just the right one, because the button of the refused command may
    // already have become checked by the click.
    for (QPushButton* button : { s->m_BtncfgWizard, s->m_BtnDeviceInfo, s->m_BtnStorageInfo, s->m_BtnUserInfo,
                                 s->m_BtnServerAccess, s->m_BtnServics, s->m_BtnLogout })
        button->setChecked(button == shown);
}

// Must agree with the switch in ShowItem: shownPageItem compares this answer with the page in
// front to tell whether an item belongs to it. A new item kind needs an entry in both.
QWidget* Management::pageOf(const QTreeWidgetItem* item) const
{
    switch (itemType(item)) {
    case Rules::RootItem:
        return m_welcomePage;
    case Rules::HardwareGroupItem:
    case Rules::DeviceItem:
        return m_hardwarePage;
    case Rules::CameraItem:
        return m_cameraPage;
    case Rules::StorageGroupItem:
    case Rules::StorageCameraItem:
        return m_storagePage;
    case Rules::UsersGroupItem:
    case Rules::UserItem:
        return m_usersPage;
    default:
        return nullptr;
    }
}

// Finds the item to select for the page in front. The item being left is taken if it leads to that
// page. Otherwise the three summaries fall back to their group, which may be null if it is not in
// the tree, and other pages give null.
QTreeWidgetItem* Management::shownPageItem(QTreeWidgetItem* left) const
{
    QWidget* page = m_pages->currentWidget();
    if (left && pageOf(left) == page)
        return left;
    // A summary brought forward by its task button: the tree's current item
    // is the root or none, and the summary's item is its group.
    if (page == m_storagePage)
        return m_groups->storage();
    if (page == m_usersPage)
        return m_groups->users();
    if (page == m_hardwarePage)
        return m_groups->hardware();
    return nullptr;
}

void Management::holdShownItem(QTreeWidgetItem* left)
{
    QTreeWidgetItem* shown = shownPageItem(left);
    // A page beside no tree has no item to show.
    if (!shown)
        return;
    {
        // A signal here would run ShowItem for the old item, which would try the failed save again
        // and could load over the edits being kept.
        const QSignalBlocker quiet(m_tree);
        m_tree->setCurrentItem(shown);
    }
    // A mouse press selects the item it chose after the choice was handled.
    QTimer::singleShot(0, this, [this] {
        // The current item is read when the timer fires and not captured beforehand, since a
        // rebuild in between could have deleted it.
        const QSignalBlocker quiet(m_tree);
        m_tree->clearSelection();
        if (QTreeWidgetItem* current = m_tree->currentItem())
            current->setSelected(true);
    });
}

void Management::closeEvent(QCloseEvent* event)
{
    if (!leaveForCommand()) {
        // An ignored close event keeps the window open, with the page whose save failed still in
        // front.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Handles each change of the current item, and rebuildHardwareGroup calls it directly for a
// deleted item. previous tells how to save the page in front, current what to show next; both may
// be null.
void Management::ShowItem(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // False when a rebuild made this change. The save is still tried then, but its failure cannot
    // stop the move, as the previous item may be about to disappear.
    const bool outermost = beginTreeWork();
    m_statusBar->clearMessage();

    // A save that failed kept its edits on the page: the user stays with
    // them, unless the tree is being rebuilt under him.
    if (!leaveShownPage(previous) && outermost) {
        holdShownItem(previous);
        endTreeWork(outermost);
        return;
    }

    // A null or unknown item matches no case and leaves the page in front as it is.
    switch (itemType(current)) {
    case Rules::RootItem:
        m_pages->setCurrentWidget(m_welcomePage);
        break;
    case Rules::HardwareGroupItem:
        showHardwareSummary();
        break;
    case Rules::DeviceItem:
        m_pages->setCurrentWidget(m_hardwarePage);
        m_hardwarePage->initInfo(current->text(0));
        break;
    case Rules::CameraItem:
        m_pages->setCurrentWidget(m_cameraPage);
        // The name alone is not enough for a camera: the detail value goes along, the same one a
        // rebuild uses to tell apart the cameras of a device.
        m_cameraPage->loadInfo(current->text(0), current->data(0, Rules::DetailRole).toString());
        break;
    case Rules::StorageGroupItem:
        showStorageSummary();
        break;
    case Rules::StorageCameraItem:
        m_pages->setCurrentWidget(m_storagePage);
        m_storagePage->loadInfo(current->text(0));
        break;
    case Rules::UsersGroupItem:
        showUsersSummary();
        break;
    case Rules::UserItem:
        m_pages->setCurrentWidget(m_usersPage);
        m_usersPage->loadInfo(current->text(0));
        break;
    default:
        break;
    }
    endTreeWork(outermost);
}

void Management::NewDevice()
{
    CAddHardware wizard(this);
    bool added = false;
    connect(&wizard, &CAddHardware::dataChange, this, &Management::upDeviceTree);
    // Only notes that something was added, while the connection above refreshes the tree at each
    // signal. Three additions in one run of the wizard thus fill the page once, after it closes.
    connect(&wizard, &CAddHardware::dataChange, this, [&added] { added = true; });
    wizard.exec();
    if (added)
        refreshHardwarePage();
}

// Fills the hardware page again for the current choice: one device, or the summary for anything
// else. It does nothing while another page is in front, so that page is not replaced.
void Management::refreshHardwarePage()
{
    if (m_pages->currentWidget() != m_hardwarePage)
        return;
    const QTreeWidgetItem* current = m_tree->currentItem();
    if (itemType(current) == Rules::DeviceItem)
        m_hardwarePage->initInfo(current->text(0));
    else
        showHardwareSummary();
}

void Management::DelAllDev()
{
    if (!ask(tr("Delete All Hardware?")))
        return;
    int result = 0;
    if (CSystemInfo* info = CSystemInfo::GetInstence()) {
        // Limits the reading, and with it the deletion, to this server's devices. deleteDevices
        // also releases the list it is given.
        const auto filter = serverDeviceFilter();
        result = deleteDevices(info, info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false));
    }
    // Tree and page are brought up to date before the report, because its message waits for the
    // user and would otherwise stand over devices that are gone.
    upDeviceTree();
    m_hardwarePage->initInfo(QString());
    reportDeviceDelete(result);
}

void Management::DelDevice()
{
    // Only a device item names a device; a camera item carries its
    // device's GUID too and must not take the whole device with it.
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (itemType(item) != Rules::DeviceItem)
        return;
    // Copied before the question is asked: its dialog runs an event loop, in which a refresh could
    // delete the item.
    const QString deviceGuid = item->data(0, Rules::GuidRole).toString();
    if (!ask(tr("Delete Hardware Device?")))
        return;
    int result = 0;
    if (CSystemInfo* info = CSystemInfo::GetInstence()) {
        auto filter = serverDeviceFilter();
        // Narrows the server's filter to the one device, so the list to delete comes from the same
        // kind of reading as in DelAllDev.
        RecordField::setText(filter.deviceGuid, deviceGuid);
        result = deleteDevices(info, info->GetDeviceParam(ZK_REQ_DEVICE_GET, &filter, 1, false));
    }
    upDeviceTree();
    // Read again, because the rebuild deletes the old item; the current one may be another item or
    // none.
    const QTreeWidgetItem* now = m_tree->currentItem();
    m_hardwarePage->initInfo(now ? now->text(0) : QString());
    reportDeviceDelete(result);
}

void Management::AddUser()
{
    CAddUser wizard(this);
    // With the users group in the tree, a new user appears while the wizard is still open.
    connect(&wizard, &CAddUser::dataChange, this, &Management::upDeviceTree);
    wizard.exec();
}

void Management::DelUser()
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (itemType(item) != Rules::UserItem)
        return;
    // As in DelDevice, the GUID is taken before the dialog, after which the item is not used
    // again.
    const QString userGuid = item->data(0, Rules::GuidRole).toString();
    if (!ask(tr("Delete this user?")))
        return;
    const UserDeletion::Outcome outcome = UserDeletion::remove(userGuid);
    if (outcome != UserDeletion::Deleted)
        TextMessageBox::failure(this, tr("Orvel"), UserDeletion::message(outcome), UserDeletion::reason(outcome),
                                tr("OK"));
    // Runs after a failed deletion too, so the tree shows what is stored whatever the outcome was.
    upDeviceTree();
}

void Management::ChaUser()
{
    // Other items carry GUIDs too (a camera its device's): only a user
    // item names a user.
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (itemType(item) != Rules::UserItem)
        return;
    // The dialog gets the GUID as text, not the item: a change it signals rebuilds the users group
    // and deletes that item while the dialog is still open.
    CUserSet properties(item->data(0, Rules::GuidRole).toString(), this);
    connect(&properties, &CUserSet::dataChange, this, &Management::upDeviceTree);
    properties.exec();
}

void Management::ImportCFG()
{
    // The program starts again on the imported configuration: what a page
    // holds unsaved is asked for first.
    if (!leaveForCommand())
        return;
    CWait wait(this);
    wait.setText(tr("Import Configuration..."));
    // The argument 1 asks for an import, 0 for an export. False means the work did not start, so
    // the dialog is closed without being run.
    if (!wait.exportOrImport(1)) {
        wait.close();
        return;
    }
    wait.exec();
    // Start again on the imported configuration; a failed import changed nothing.
    if (wait.succeeded()) {
        qDebug().noquote() << "Restart requested: configuration imported";
        // The same exit code as in logout, so start-up treats both alike.
        QCoreApplication::exit(773);
    }
}

// Needs no leave check: the program keeps running and the page in front stays, with its unsaved
// edits.
void Management::ExportCFG()
{
    CWait wait(this);
    wait.setText(tr("Export Configuration..."));
    if (wait.exportOrImport(0))
        wait.exec();
    else
        wait.close();
}
