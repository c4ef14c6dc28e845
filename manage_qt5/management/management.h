// The management program's main window: the menus and task buttons, the
// navigation tree beside the page area, and the status bar. Every page is
// made once here and lives in the page stack; dialogs live for one slot call.
#ifndef MANAGEMENT_H
#define MANAGEMENT_H

#include <QWidget>

#include <functional>
#include <memory>

class CCameraSet;
class CCameraStorageInfo;
class CConfigWizard;
class CDeviceInfo;
class CLogs;
class CMenuAndToolBar;
class CServerInfo;
class CServices;
class CUserInfo;
class QAction;
class QCloseEvent;
class QContextMenuEvent;
class QMenu;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class TreeGroups;

class Management : public QWidget
{
    Q_OBJECT

public:
    explicit Management(QWidget* parent = nullptr);
    ~Management() override;

public slots:
    void RestartService();
    void SetCamera();
    void Help();
    void About();
    void WizardNodes();
    void CollapseNodes();
    void logout();
    void resetLayout();
    void setLanguage();
    void DeviceInfo();
    void StorageInfo();
    void UserInfo();
    void Services();
    void ServerAccess();
    void upDeviceTree();
    void ShowItem(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void NewDevice();
    void DelAllDev();
    void DelDevice();
    void AddUser();
    void DelUser();
    void ChaUser();
    void ImportCFG();
    void ExportCFG();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A page with unsaved changes is asked first; a refused save keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    void createTree();
    QWidget* createRightPane();
    void createSplitter(QWidget* rightPane);
    void layOut();
    void createPages();
    // Opens wider where the camera page cannot show its columns otherwise.
    void fitOpeningWidth();
    bool m_fitted = false;
    void connectStrip();
    void showDeviceStatus();
    void showStorageStatus();

    void createContextMenu();
    void createRootItem();
    void buildHardwareGroup();
    void refreshUsersGroup();
    void showOnlyGroup(const std::function<void()>& build);
    void showHardwareSummary();
    // After devices were added or edited: the hardware page, when in front,
    // and the counts below it show what is stored now.
    void refreshHardwarePage();
    void showStorageSummary();
    void showUsersSummary();
    // Around a group rebuild or an item choice; true for the outermost.
    bool beginTreeWork();
    void endTreeWork(bool outermost);
    bool ask(const QString& question);

    // The one rule for every way off a page: the page in front, shown for
    // shownItem (the tree's item of it, if any), is asked to save its
    // changes. False when its save was refused and the page, with its
    // edits, has to stay in front.
    bool leaveShownPage(const QTreeWidgetItem* shownItem);
    // The same for a command of the strip or the menus, or the window's
    // close; when the page stays, the tree chooses its item and the strip
    // checks its task button again.
    bool leaveForCommand();
    void checkShownTaskButton();
    // After a refused save, whichever way the page was left: the item of the
    // page in front is current again, and selected once the click that chose
    // another item has been handled. left is the tree's item being left.
    void holdShownItem(QTreeWidgetItem* left);
    // The tree's item of the page in front: left when it shows that page,
    // else the group of the summary in front; null for a page without one.
    QTreeWidgetItem* shownPageItem(QTreeWidgetItem* left) const;
    QWidget* pageOf(const QTreeWidgetItem* item) const;
    // The hardware group built again with the same item chosen, without
    // leaving its page; when that item is gone its page is left.
    void rebuildHardwareGroup();
    void reportDeviceDelete(int result);

    // True while the tree shows expanded; the first toggle collapses it.
    bool m_collapseFlag = true;
    // While groups are rebuilt or an item is chosen, a page that saves on
    // the way may report a change; the refresh it asks for waits until the
    // tree is no longer being worked on.
    bool m_treeBusy = false;
    bool m_refreshPending = false;

    CMenuAndToolBar* m_strip;

    CConfigWizard* m_wizardPage;
    CUserInfo* m_usersPage;
    CServices* m_servicesPage;
    CCameraStorageInfo* m_storagePage;
    CDeviceInfo* m_hardwarePage;
    CCameraSet* m_cameraPage;
    CServerInfo* m_serverPage;
    CLogs* m_logsPage;

    QWidget* m_rightPane;
    QWidget* m_welcomePage;
    QStackedWidget* m_pages;
    QTreeWidget* m_tree;
    std::unique_ptr<TreeGroups> m_groups;
    QStatusBar* m_statusBar;
    std::unique_ptr<QMenu> m_contextMenu;
    QAction* m_actNewDevice = nullptr;
    QAction* m_actDelAllDev = nullptr;
    QAction* m_actDelDevice = nullptr;
    QAction* m_actAddUser = nullptr;
    QAction* m_actDelUser = nullptr;
    QAction* m_actChaUser = nullptr;
    QSplitter* m_splitter;
};

#endif
