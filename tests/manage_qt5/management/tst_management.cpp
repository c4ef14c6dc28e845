/*
 * Drives the real main window by clicks and menu actions and checks what a user would see: the
 * page in front, the checked task button, the navigation tree, the status text and the code the
 * event loop ends with. init() makes a work folder and then a database for each run of a test, and
 * cleanup() drops both, so data rows share nothing. A test stores the devices it needs, opens a
 * window of its own and finds the widgets by object name, which makes those names part of what is
 * fixed here.
 */
#include "management.h"
#include "findwidgets.h"

#include "modalanswerer.h"
#include "testworkdir.h"
#include "uidatabase.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Collects every checked button, not the first one, so comparing with a one-element list also
// proves that no second task button is checked. Task buttons are told apart by their buttonType
// property.
QStringList checkedTaskButtons(const Management& window)
{
    QStringList names;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->property("buttonType").toString() == QLatin1String("typeIconBtn") && button->isChecked())
            names << button->objectName();
    }
    return names;
}

QString pageInFront(const Management& window)
{
    // currentWidget() is null for an empty stack, which gives an empty name. The meta object names
    // the page's real class though the pointer is a plain QWidget.
    QWidget* page = window.findChild<QStackedWidget*>()->currentWidget();
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

// Runs the event loop until it ends, doing first; a loop that does not end
// within the time limit ends with -999.
int runEventLoop(const std::function<void()>& first)
{
    QTimer guard;
    guard.setSingleShot(true);
    // -999 differs from the codes the tests expect, 773 and 0, so a hang reads as a failed
    // comparison.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-999); });
    guard.start(10000);
    // exit() has no effect before exec() runs, so first is queued and starts from inside the loop.
    QTimer::singleShot(0, first);
    return QApplication::exec();
}

} // namespace

class ManagementTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each test function, and around each row where a
    // _data slot of the same name supplies rows.
    void init();
    void cleanup();

    void startState();
    void taskButtonsBringTheirPages_data();
    void taskButtonsBringTheirPages();
    void statusTextsCountTheDatabase();
    void statusTextsWithoutDatabase();
    void checkedButtonRunsAgain();
    void logoutEndsWithRestartCode_data();
    void logoutEndsWithRestartCode();
    void exitEndsWithoutRestart();
    void resetLayoutMaximizes();
    void menuEntriesOpenTheirDialogs_data();
    void menuEntriesOpenTheirDialogs();

private:
    // Declared before m_db so that, as in cleanup(), the database goes first and its folder after
    // it.
    QScopedPointer<TestWorkDir> m_work;
    QScopedPointer<UiDatabase> m_db;
};

void ManagementTest::init()
{
    m_work.reset(new TestWorkDir);
    QVERIFY(m_work->isValid());
    m_db.reset(new UiDatabase);
    // A failed init() keeps QtTest from running the test itself, so the database's own error is
    // what gets reported.
    if (!m_db->setUp(QStringLiteral("mainwindow")))
        QFAIL(qPrintable(m_db->error()));
}

void ManagementTest::cleanup()
{
    m_db.reset();
    m_work.reset();
}

void ManagementTest::startState()
{
    Management window;
    window.show();
    // Sizes and positions below count only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Orvel"));
    // At least its usual size; wider where the camera page's columns need it.
    QCOMPARE(window.height(), 700);
    QVERIFY(window.width() >= 1000);
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("navigationTree"));
    QVERIFY(tree);
    QVERIFY(!tree->isVisible());
    QCOMPARE(pageInFront(window), QStringLiteral("CConfigWizard"));
    QCOMPARE(checkedTaskButtons(window), QStringList{ QStringLiteral("m_BtncfgWizard") });

    // Every page is made up front, in this order, and stays in the stack.
    auto* pages = window.findChild<QStackedWidget*>();
    QStringList classes;
    for (int i = 0; i < pages->count(); ++i)
        classes << QString::fromLatin1(pages->widget(i)->metaObject()->className());
    // The welcome page is a plain QWidget with no class of its own, so the next check knows it by
    // its label's text.
    QCOMPARE(classes, (QStringList{ "QWidget", "CConfigWizard", "CUserInfo", "CServices", "CCameraStorageInfo",
                                    "CDeviceInfo", "CCameraSet", "CServerInfo", "CLogs" }));
    QVERIFY(pages->widget(0)->findChild<QLabel*>()->text().contains(QLatin1String("Surveillance Server")));

    // The tree takes a quarter of the width beside the pages; the banner heads the pages.
    auto* splitter = window.findChild<QSplitter*>(QStringLiteral("splitter"));
    QVERIFY(splitter);
    // QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(splitter->widget(0), static_cast<QWidget*>(tree));
    QVERIFY(splitter->widget(1)->isAncestorOf(pages));
    const QLabel* left = window.findChild<QLabel*>(QStringLiteral("IconLeft"));
    const QLabel* center = window.findChild<QLabel*>(QStringLiteral("IconCenter"));
    const QLabel* right = window.findChild<QLabel*>(QStringLiteral("IconRight"));
    QVERIFY(left && center && right);
    QVERIFY(left->x() < center->x() && center->x() < right->x());
    QVERIFY(right->geometry().bottom() < pages->y());
    QVERIFY(window.findChild<QStatusBar*>(QStringLiteral("statusBar")));
}

void ManagementTest::taskButtonsBringTheirPages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("treeShown");

    QTest::newRow("hardware") << "m_BtnDeviceInfo" << "CDeviceInfo" << true;
    QTest::newRow("storage") << "m_BtnStorageInfo" << "CCameraStorageInfo" << true;
    QTest::newRow("users") << "m_BtnUserInfo" << "CUserInfo" << true;
    QTest::newRow("server access") << "m_BtnServerAccess" << "CServerInfo" << false;
    QTest::newRow("services") << "m_BtnServics" << "CServices" << false;
    QTest::newRow("getting started") << "m_BtncfgWizard" << "CConfigWizard" << false;
}

void ManagementTest::taskButtonsBringTheirPages()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(bool, treeShown);

    Management window;
    window.show();
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("navigationTree"));
    // Start from a page with the tree shown, so hiding it is seen too.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnUserInfo")), Qt::LeftButton);
    QVERIFY(tree->isVisible());

    // In the users row this is a second click on the same button, which must leave the page, the
    // tree and the check mark as they were.
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(pageInFront(window), page);
    QCOMPARE(tree->isVisible(), treeShown);
    QCOMPARE(checkedTaskButtons(window), QStringList{ button });
}

void ManagementTest::statusTextsCountTheDatabase()
{
    QStringList channels;
    // 2 + 1 + 0 channels on three devices: the shed has none and still counts as a device below.
    QVERIFY(!m_db->addDevice(QStringLiteral("front"), 2, &channels).isEmpty());
    QVERIFY(!m_db->addDevice(QStringLiteral("yard"), 1, &channels).isEmpty());
    QVERIFY(!m_db->addDevice(QStringLiteral("shed"), 0).isEmpty());
    QCOMPARE(channels.size(), 3);
    // Record mode 1 records nothing and does not count as storing.
    QVERIFY(m_db->addStorage(channels.at(0), 0));
    QVERIFY(m_db->addStorage(channels.at(1), 1));
    QVERIFY(m_db->addStorage(channels.at(2), 2));

    Management window;
    window.show();
    auto* status = window.findChild<QStatusBar*>(QStringLiteral("statusBar"));
    QCOMPARE(status->currentMessage(), QString());

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnDeviceInfo")), Qt::LeftButton);
    QCOMPARE(status->currentMessage(), QStringLiteral("There are 3 device 3 channel"));

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnStorageInfo")), Qt::LeftButton);
    QCOMPARE(status->currentMessage(), QStringLiteral("There are 2 channels has been configured to store information"));

    // Pages without a status text of their own leave the last one standing.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnServics")), Qt::LeftButton);
    QCOMPARE(status->currentMessage(), QStringLiteral("There are 2 channels has been configured to store information"));
}

void ManagementTest::statusTextsWithoutDatabase()
{
    Management window;
    window.show();
    auto* status = window.findChild<QStatusBar*>(QStringLiteral("statusBar"));

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnDeviceInfo")), Qt::LeftButton);
    QCOMPARE(status->currentMessage(), QStringLiteral("There are 0 device 0 channel"));

    // Unreadable is not empty: the user is told the database cannot be reached.
    QVERIFY(m_db->disconnect());
    // The connection was cut after the window had opened and shown a count, so the texts must come
    // from a fresh read at each click.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnStorageInfo")), Qt::LeftButton);
    QCOMPARE(status->currentMessage(), QStringLiteral("Connect to the database fails"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnDeviceInfo")), Qt::LeftButton);
    QCOMPARE(status->currentMessage(), QStringLiteral("Connect to the database fails"));
}

void ManagementTest::checkedButtonRunsAgain()
{
    QVERIFY(!m_db->addDevice(QStringLiteral("front"), 4).isEmpty());
    Management window;
    window.show();
    auto* status = window.findChild<QStatusBar*>(QStringLiteral("statusBar"));
    auto* hardware = window.findChild<QPushButton*>(QStringLiteral("m_BtnDeviceInfo"));

    QTest::mouseClick(hardware, Qt::LeftButton);
    // Emptied in between, so that the text can come back only from a second run of the button's
    // action.
    status->clearMessage();
    QTest::mouseClick(hardware, Qt::LeftButton);
    // A plain checkable button would be unchecked by the second click.
    QCOMPARE(checkedTaskButtons(window), QStringList{ QStringLiteral("m_BtnDeviceInfo") });
    QCOMPARE(status->currentMessage(), QStringLiteral("There are 1 device 4 channel"));
}

void ManagementTest::logoutEndsWithRestartCode_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("task button") << false;
    QTest::newRow("menu") << true;
}

void ManagementTest::logoutEndsWithRestartCode()
{
    QFETCH(bool, fromMenu);

    Management window;
    window.show();
    // trigger() and click() run inside the loop, which the logout must end itself; otherwise the
    // guard ends it with -999.
    const int code = runEventLoop([&] {
        if (fromMenu)
            menuAction(window, QStringLiteral("log Out"))->trigger();
        else
            window.findChild<QPushButton*>(QStringLiteral("m_BtnLogout"))->click();
    });
    QCOMPARE(code, 773);
}

void ManagementTest::exitEndsWithoutRestart()
{
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int code = runEventLoop([&] { menuAction(window, QStringLiteral("Exit"))->trigger(); });
    QCOMPARE(code, 0);
    // Code 0 alone would also fit a loop that ended with the window still up.
    QVERIFY(!window.isVisible());
}

void ManagementTest::resetLayoutMaximizes()
{
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without this the last check would pass on a window that was maximized from the start.
    QVERIFY(!window.isMaximized());
    menuAction(window, QStringLiteral("Reset Application Layout"))->trigger();
    // The window state may change some events later, so the check polls.
    QTRY_VERIFY(window.isMaximized());
}

void ManagementTest::menuEntriesOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("add hardware") << "Add Hardware..." << "CAddHardware";
    QTest::newRow("configure storage") << "Configure storage..." << "CSetCamera";
    QTest::newRow("manage users") << "Manage user access..." << "CAddUser";
    QTest::newRow("language") << "Setting..." << "CInfoSet";
    QTest::newRow("about") << "About..." << "CAbout";
}

void ManagementTest::menuEntriesOpenTheirDialogs()
{
    QFETCH(QString, entry);
    QFETCH(QString, dialog);

    Management window;
    window.show();
    QAction* action = menuAction(window, entry);
    QVERIFY(action);

    ModalAnswerer answerer;
    // Queued before trigger(), because a modal dialog keeps trigger() from returning until it is
    // closed.
    answerer.answer(QStringLiteral("(close)"));
    action->trigger();
    QVERIFY(answerer.waitAllAnswered());
    // One window and no follow-up: closing the dialog must not raise a question.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().className, dialog);
    // A menu entry leaves the checked task button alone.
    QCOMPARE(checkedTaskButtons(window), QStringList{ QStringLiteral("m_BtncfgWizard") });
}

QTEST_MAIN(ManagementTest)
#include "tst_management.moc"
