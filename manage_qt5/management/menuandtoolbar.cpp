/*
 * Builds the menu bar and a row of checkable task buttons, and moves the check mark between them.
 * The constructor makes the menus and buttons first, because layout and connections use those
 * pointers. The button list is the shared state: makeTaskButton fills it, layOut places the
 * buttons in that order and checkOnly walks it. A click handled here changes only the check mark,
 * and the menu actions get no handler here.
 */
#include "menuandtoolbar.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// Paths start at the program's own folder, not the working directory, so the icons are found
// wherever the program is started from. "menubar/14.png" becomes "Skin/Management/menubar/14.png"
// below that folder.
static QString skinFile(const QString& path)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/") + path;
}

CMenuAndToolBar::CMenuAndToolBar(QWidget* parent)
    : QWidget(parent)
{
    createMenus();
    createTaskButtons();
    layOut();
    connectTaskButtons();
    // The strip opens with a button already checked. setChecked does not emit clicked, so no slot
    // connected to that signal runs here.
    checkOnly(m_BtncfgWizard);
}

QAction* CMenuAndToolBar::addAction(QMenu* menu, const QString& text, const QString& icon)
{
    QAction* action = menu->addAction(text);
    // An empty name would otherwise yield the path of the skin folder itself; Exit, Setting and
    // About pass one and stay without an icon.
    if (!icon.isEmpty())
        action->setIcon(QIcon(skinFile(icon)));
    return action;
}

void CMenuAndToolBar::createMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(tr("menubar"));

    m_menuFile = m_menuBar->addMenu(tr("File"));
    m_actImport = addAction(m_menuFile, tr("Import Configuration..."), QStringLiteral("menubar/14.png"));
    m_actExport = addAction(m_menuFile, tr("Export Configuration..."), QStringLiteral("menubar/15.png"));
    m_menuFile->addSeparator();
    m_actCollapse = addAction(m_menuFile, tr("Collapse All Nodes"), QStringLiteral("toolbar/1.png"));
    m_menuFile->addSeparator();
    m_actLogout = addAction(m_menuFile, tr("log Out"), QStringLiteral("menubar/16.png"));
    m_menuFile->addSeparator();
    m_actExit = addAction(m_menuFile, tr("Exit"), QString());

    m_menuServices = m_menuBar->addMenu(tr("Services"));
    m_actRestartService = addAction(m_menuServices, tr("Restart Recording Server service"), QStringLiteral("menubar/9.png"));

    m_menuWizards = m_menuBar->addMenu(tr("Wizards"));
    m_actAddHardware = addAction(m_menuWizards, tr("Add Hardware..."), QStringLiteral("menubar/5.png"));
    m_actConfigureStorage = addAction(m_menuWizards, tr("Configure storage..."), QStringLiteral("menubar/6.png"));
    m_actManageUsers = addAction(m_menuWizards, tr("Manage user access..."), QStringLiteral("menubar/8.png"));

    m_menuOptions = m_menuBar->addMenu(tr("Options"));
    m_actResetLayout = addAction(m_menuOptions, tr("Reset Application Layout"), QStringLiteral("menubar/4.png"));
    m_actSetting = addAction(m_menuOptions, tr("Setting..."), QString());

    m_menuHelp = m_menuBar->addMenu(tr("Help"));
    m_actHelp = addAction(m_menuHelp, tr("Help..."), QStringLiteral("menubar/1.png"));
    m_menuHelp->addSeparator();
    m_actAbout = addAction(m_menuHelp, tr("About..."), QString());
}

// The order of calls is the order on the strip. A button missing from the list would be neither
// laid out nor unchecked by checkOnly.
QPushButton* CMenuAndToolBar::makeTaskButton(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setProperty("buttonType", QStringLiteral("typeIconBtn"));
    m_taskButtons.append(button);
    return button;
}

void CMenuAndToolBar::createTaskButtons()
{
    m_BtncfgWizard = makeTaskButton(QStringLiteral("m_BtncfgWizard"), tr("Getting Started"));
    m_BtnDeviceInfo = makeTaskButton(QStringLiteral("m_BtnDeviceInfo"), tr("Hardware Devices"));
    m_BtnStorageInfo = makeTaskButton(QStringLiteral("m_BtnStorageInfo"), tr("Storage Information"));
    m_BtnUserInfo = makeTaskButton(QStringLiteral("m_BtnUserInfo"), tr("Users"));
    m_BtnServerAccess = makeTaskButton(QStringLiteral("m_BtnServerAccess"), tr("Server Access"));
    m_BtnServics = makeTaskButton(QStringLiteral("m_BtnServics"), tr("Services"));
    m_BtnLogout = makeTaskButton(QStringLiteral("m_BtnLogout"), tr("Log Out"));
}

void CMenuAndToolBar::layOut()
{
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 0, 0);
    buttons->setSpacing(5);
    for (QPushButton* button : m_taskButtons) {
        // The stretch goes in just before this button, so it takes the spare width and pushes Log
        // Out to the right end.
        if (button == m_BtnLogout)
            buttons->addStretch();
        buttons->addWidget(button);
    }

    auto* strip = new QVBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    strip->addWidget(m_menuBar);
    strip->addLayout(buttons);
}

// These connections are made during construction, so for a direct connection the check mark has
// moved before a slot connected later to the same button runs, and that slot can still change it.
void CMenuAndToolBar::connectTaskButtons()
{
    connect(m_BtncfgWizard, &QPushButton::clicked, this, &CMenuAndToolBar::do_toolWizard);
    connect(m_BtnDeviceInfo, &QPushButton::clicked, this, &CMenuAndToolBar::do_toolDeviceInfo);
    connect(m_BtnStorageInfo, &QPushButton::clicked, this, &CMenuAndToolBar::do_toolStorageInfo);
    connect(m_BtnUserInfo, &QPushButton::clicked, this, &CMenuAndToolBar::do_toolUserInfo);
    connect(m_BtnServerAccess, &QPushButton::clicked, this, &CMenuAndToolBar::do_toolServerAccess);
    connect(m_BtnServics, &QPushButton::clicked, this, &CMenuAndToolBar::do_toolServics);
    connect(m_BtnLogout, &QPushButton::clicked, this, &CMenuAndToolBar::do_toolLogout);
}

// Qt toggles a checkable button before it emits clicked, so a click on the checked Users button
// first unchecks it; do_toolUserInfo then checks it again. The same holds for the other six slots.
void CMenuAndToolBar::do_toolWizard() { checkOnly(m_BtncfgWizard); }
void CMenuAndToolBar::do_toolDeviceInfo() { checkOnly(m_BtnDeviceInfo); }
void CMenuAndToolBar::do_toolStorageInfo() { checkOnly(m_BtnStorageInfo); }
void CMenuAndToolBar::do_toolUserInfo() { checkOnly(m_BtnUserInfo); }
void CMenuAndToolBar::do_toolServerAccess() { checkOnly(m_BtnServerAccess); }
void CMenuAndToolBar::do_toolServics() { checkOnly(m_BtnServics); }
void CMenuAndToolBar::do_toolLogout() { checkOnly(m_BtnLogout); }

// Clears the whole list before setting one, so the previous button need not be remembered. Null
// leaves no button checked.
void CMenuAndToolBar::checkOnly(QAbstractButton* button)
{
    for (QPushButton* each : m_taskButtons)
        each->setChecked(false);
    if (button)
        button->setChecked(true);
}
