// The management program's main window: the menus and task buttons, the
// navigation tree beside the page area, and the status bar. Every page is
// made once here and lives in the page stack; dialogs live for one slot call.
#ifndef MANAGEMENT_H
#define MANAGEMENT_H

#include <QWidget>

class CCameraSet;
class CCameraStorageInfo;
class CConfigWizard;
class CDeviceInfo;
class CLogs;
class CMenuAndToolBar;
class CServerInfo;
class CServices;
class CUserInfo;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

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

private:
    void createTree();
    QWidget* createRightPane();
    void createSplitter(QWidget* rightPane);
    void layOut();
    void createPages();
    void connectStrip();
    void showDeviceStatus();
    void showStorageStatus();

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
    QStatusBar* m_statusBar;
    QSplitter* m_splitter;
};

#endif
