// The strip across the top of the main window: the menu bar and the row of
// task buttons, of which exactly one is checked. The main window connects the
// actions and buttons to its own slots through the public members.
#ifndef MENUANDTOOLBAR_H
#define MENUANDTOOLBAR_H

#include <QList>
#include <QWidget>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

class CMenuAndToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit CMenuAndToolBar(QWidget* parent = nullptr);

    QMenuBar* m_menuBar;
    QMenu* m_menuFile;
    QMenu* m_menuServices;
    QMenu* m_menuWizards;
    QMenu* m_menuOptions;
    QMenu* m_menuHelp;

    QAction* m_actImport;
    QAction* m_actExport;
    QAction* m_actCollapse;
    QAction* m_actLogout;
    QAction* m_actExit;
    QAction* m_actRestartService;
    QAction* m_actAddHardware;
    QAction* m_actConfigureStorage;
    QAction* m_actManageUsers;
    QAction* m_actResetLayout;
    QAction* m_actSetting;
    QAction* m_actHelp;
    QAction* m_actAbout;

    QPushButton* m_BtncfgWizard;
    QPushButton* m_BtnDeviceInfo;
    QPushButton* m_BtnStorageInfo;
    QPushButton* m_BtnUserInfo;
    QPushButton* m_BtnServerAccess;
    QPushButton* m_BtnServics;
    QPushButton* m_BtnLogout;

public slots:
    void do_toolWizard();
    void do_toolDeviceInfo();
    void do_toolStorageInfo();
    void do_toolUserInfo();
    void do_toolServerAccess();
    void do_toolServics();
    void do_toolLogout();

private:
    void createMenus();
    void createTaskButtons();
    void layOut();
    void connectTaskButtons();
    QAction* addAction(QMenu* menu, const QString& text, const QString& icon);
    QPushButton* makeTaskButton(const QString& objectName, const QString& text);
    void checkOnly(QAbstractButton* button);

    QList<QPushButton*> m_taskButtons;
};

#endif
