// The main window's navigation tree against the test database: what each
// group shows for a super user and an administrator, what choosing an item
// brings forward and asks the page being left, the refresh of the hardware
// group, the context menu, and the collapse toggle.
#include "management.h"
#include "findwidgets.h"

#include "cameraset.h"
#include "configwizard.h"
#include "deviceinfo.h"
#include "login.h"
#include "opfixture.h"
#include "pagecalls.h"
#include "tiptext.h"
#include "treeprobe.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QAbstractItemView>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Server GUID given only to the device "Elsewhere". The expected trees leave that device out,
// while the status text of the hardware group still counts it, so the two sides of the server
// filter are both covered.
const QString kOtherServer = QStringLiteral("0D3C61B2-5E7A-4F0B-9C11-7A2B44E0C9D1");

// Sets the login globals directly, with no login dialog. The tests that need another user call
// this before they construct Management, so the window is built with that user already in place.
void logIn(const QString& name, int type)
{
    currentUserName = name;
    currentUserType = type;
}

} // namespace

// Each test row starts on a fresh database from init(), fills it with seed() when it needs
// records, builds its own Management window and reads the tree back as text lines through
// TreeProbe. PageCalls supplies the log of what the pages were asked.
class NavigationTreeTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row, not once per test function, so no
    // row sees records left by another.
    void init();
    void cleanup();

    void groups_data();
    void groups();
    void groupsWithoutRecords_data();
    void groupsWithoutRecords();
    void itemChoice_data();
    void itemChoice();
    void refresh_data();
    void refresh();
    void pageSavingOnTheWay_data();
    void pageSavingOnTheWay();
    void contextMenu_data();
    void contextMenu();
    void contextMenuOutsideItems();
    void collapseToggle();
    void namesTipLetterForLetter();

private:
    bool seed();
    bool addDevice(const QString& name, int channels, int firstCamera, const QString& server = QStringLiteral(ZK_LOCAL_SERVER_GUID));

    // The database of the current row, set up in init() and torn down in cleanup().
    OpFixture m_fx;
    QHash<QString, QString> m_names;   // key -> GUID, e.g. "Gate", "Gate/2", "bob"
};

// Records are left to the tests, because one row of groupsWithoutRecords needs an empty
// installation.
void NavigationTreeTest::init()
{
    if (!m_fx.setUp(QStringLiteral("navtree")))
        QFAIL(qPrintable(m_fx.error()));
    // Must start empty for each row: addDevice() derives addresses from its size, and
    // pageSavingOnTheWay() takes a "Porch" key to mean the device is already stored.
    m_names.clear();
    PageCalls::setHook({});
    PageCalls::clear();
    // Default login for the tests that don't choose one: a super user, type 1.
    logIn(QStringLiteral("root"), 1);
}

void NavigationTreeTest::cleanup()
{
    // A failed check in pageSavingOnTheWay() can return while its hook is installed. That hook
    // refers to locals of the finished test, so it is dropped here as well.
    PageCalls::setHook({});
    m_fx.tearDown();
}

// Stores one device and records its GUIDs in m_names under "name" and "name/1", "name/2" and so
// on. firstCamera sets the number in the first channel's name: Yard with 3 gets "Camera 3".
bool NavigationTreeTest::addDevice(const QString& name, int channels, int firstCamera, const QString& server)
{
    TestDevice device = makeDevice(name, QStringLiteral("127.0.0.%1").arg(10 + m_names.size()), 8000, channels,
                                   firstCamera, server);
    // Gate's second channel is the one switched off; the trees expect the icon 7.png for it
    // instead of 5.png. at(1) throws if Gate is ever made with fewer than two channels.
    if (name == QLatin1String("Gate"))
        device.channels.at(1).disabled = 1;
    m_names.insert(name, txt(device.device.deviceGuid));
    // Keys count channels from 1 while the vector counts from 0, so channels[1] of Gate is
    // "Gate/2".
    for (std::size_t c = 0; c < device.channels.size(); ++c)
        m_names.insert(QStringLiteral("%1/%2").arg(name).arg(c + 1), txt(device.channels[c].channelGuid));
    return m_fx.storeDevice(device);
}

// Gate (Camera 1, Camera 2 switched off), Yard (Camera 3), Shed (no
// channels), and a device of another server; users of every type; storage
// rows of which one records.
bool NavigationTreeTest::seed()
{
    // The order matters twice: the expected trees list the devices in it, and the addresses depend
    // on it. The chain stops at the first device that can't be stored.
    if (!addDevice(QStringLiteral("Gate"), 2, 1) || !addDevice(QStringLiteral("Yard"), 1, 3)
        || !addDevice(QStringLiteral("Shed"), 0, 1) || !addDevice(QStringLiteral("Elsewhere"), 1, 4, kOtherServer))
        return false;
    // Two super users and two administrators are needed to tell "himself" from "another user of
    // the same type" in the context menu rows. guest has a type that is neither 1, 2 nor 5.
    std::vector<__tagZkUserInfo> users { makeUser("root", 1), makeUser("chief", 1), makeUser("adm", 2),
                                         makeUser("adm2", 2), makeUser("bob", 5), makeUser("eve", 5),
                                         makeUser("guest", 3) };
    if (!m_fx.addUsers(users))
        return false;
    // Users share the map with devices, so a user must not be named like a device, or one GUID
    // would replace the other.
    for (const auto& u : users)
        m_names.insert(txt(u.name), txt(u.guid));
    // Yard's camera gets no storage row at all, yet the storage group is expected to list it.
    auto recording = makeStorage(m_names.value("Gate/1"));
    auto idle = makeStorage(m_names.value("Gate/2"));
    // Takes Gate/2 out of the count of recording channels, which leaves the "There are 1 channels"
    // that itemChoice_data() expects.
    idle.recordMode = 1;
    const __tagZkStorageInfo rows[] = { recording, idle };
    // The count has to match the array length; 0 is the library's success value here.
    return m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows, 2) == 0;
}

// ---- what the groups show ---------------------------------------------------------

void NavigationTreeTest::groups_data()
{
    // An expected line has two spaces of indent per level, then the text, a number, two further
    // values and the icon, with " [open]" when the item is unfolded. {Gate} stands for the GUID
    // stored in m_names under "Gate".
    QTest::addColumn<int>("loggedInType");
    QTest::addColumn<QString>("loggedInName");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");

    // The root line is the same whichever group is shown, so every expected list begins with it.
    const QString root = QStringLiteral("Surveillance Server | 1000 |  |  | 1.png [open]");
    // Device lines carry no " [open]": a freshly built group is open itself, but its devices are
    // folded. Elsewhere is absent because it belongs to the other server, and Shed has no lines
    // below it.
    const QStringList hardware {
        root,
        "  Hardware Devices | 1003 |  |  | 4.png [open]",
        "    Gate | 1004 | {Gate} |  | 4.png",
        "      Camera 1 | 1005 | {Gate} | {Gate/1} | 5.png",
        "      Camera 2 | 1005 | {Gate} | {Gate/2} | 7.png",
        "    Yard | 1004 | {Yard} |  | 4.png",
        "      Camera 3 | 1005 | {Yard} | {Yard/1} | 5.png",
        "    Shed | 1004 | {Shed} |  | 4.png",
    };
    // Cameras hang directly below this group with no device level between. The device is still
    // known from the third field, which holds its GUID.
    const QStringList storage {
        root,
        "  Storage Information | 1006 |  |  | 5-1.png [open]",
        "    Camera 1 | 1007 | {Gate} | {Gate/1} | 5.png",
        "    Camera 2 | 1007 | {Gate} | {Gate/2} | 7.png",
        "    Camera 3 | 1007 | {Yard} | {Yard/1} | 5.png",
    };
    QTest::newRow("hardware, super user") << 1 << "root" << "m_BtnDeviceInfo" << hardware;
    QTest::newRow("hardware, administrator") << 2 << "adm" << "m_BtnDeviceInfo" << hardware;
    QTest::newRow("storage, super user") << 1 << "root" << "m_BtnStorageInfo" << storage;
    QTest::newRow("storage, administrator") << 2 << "adm" << "m_BtnStorageInfo" << storage;
    // A super user sees all seven users. The fourth field is the type given to makeUser(), and
    // guest, of type 3, is expected to have no icon, so its line ends in an empty field.
    QTest::newRow("users, super user") << 1 << "root" << "m_BtnUserInfo"
                                       << QStringList { root,
                                                        "  Users | 1008 |  |  | 26.png [open]",
                                                        "    root | 1009 | {root} | 1 | 25-1.png",
                                                        "    chief | 1009 | {chief} | 1 | 25-1.png",
                                                        "    adm | 1009 | {adm} | 2 | 27.png",
                                                        "    adm2 | 1009 | {adm2} | 2 | 27.png",
                                                        "    bob | 1009 | {bob} | 5 | 25.png",
                                                        "    eve | 1009 | {eve} | 5 | 25.png",
                                                        "    guest | 1009 | {guest} | 3 | " };
    // An administrator sees himself and the users of type 5. Both super users, the other
    // administrator and guest are left out.
    QTest::newRow("users, administrator") << 2 << "adm" << "m_BtnUserInfo"
                                          << QStringList { root,
                                                           "  Users | 1008 |  |  | 26.png [open]",
                                                           "    adm | 1009 | {adm} | 2 | 27.png",
                                                           "    bob | 1009 | {bob} | 5 | 25.png",
                                                           "    eve | 1009 | {eve} | 5 | 25.png" };
}

void NavigationTreeTest::groups()
{
    QFETCH(int, loggedInType);
    QFETCH(QString, loggedInName);
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    QVERIFY(seed());
    // Replaces the default login from init(), and has to come before the window is constructed.
    logIn(loggedInName, loggedInType);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    // Before any task button is used the tree holds just the root and is hidden; the buttons both
    // fill it and show it.
    QCOMPARE(TreeProbe::lines(tree), QStringList { "Surveillance Server | 1000 |  |  | 1.png [open]" });
    QVERIFY(!tree->isVisible());

    // Every other group first: the chosen one replaces whatever was shown.
    for (const char* other : { "m_BtnUserInfo", "m_BtnDeviceInfo", "m_BtnStorageInfo" })
        TreeProbe::clickTaskButton(window, QLatin1String(other));
    // The chosen group has been shown once already by the loop above, so this also covers
    // returning to a group after others have replaced it.
    TreeProbe::clickTaskButton(window, button);
    QVERIFY(tree->isVisible());
    // Passing m_names lets the GUIDs be compared as placeholders, so the expected lines can be
    // written down before the records exist.
    QCOMPARE(TreeProbe::lines(tree, m_names), expected);

    // Built again from the database each time.
    TreeProbe::clickTaskButton(window, button);
    // A second press must not append: the list has to be equal, not doubled.
    QCOMPARE(TreeProbe::lines(tree, m_names), expected);
}

void NavigationTreeTest::groupsWithoutRecords_data()
{
    // False means the connection is broken after the records were stored.
    QTest::addColumn<bool>("reachable");
    QTest::newRow("empty installation") << true;
    QTest::newRow("database gone") << false;
}

void NavigationTreeTest::groupsWithoutRecords()
{
    QFETCH(bool, reachable);
    if (!reachable) {
        // The records are stored first, so an empty group in this row could not be excused by an
        // empty database.
        QVERIFY(seed());
        // Every read of the configuration library now returns no list.
        QVERIFY(m_fx.info()->ConnectDatabase("127.0.0.1", 1, "nobody", "", "nothing") < 0);
    }

    // The window is built after the connection was lost, so it has never seen a readable database.
    Management window;
    window.show();
    QTreeWidget* tree = TreeProbe::tree(window);
    auto* status = window.findChild<QStatusBar*>(QStringLiteral("statusBar"));
    const QString root = QStringLiteral("Surveillance Server | 1000 |  |  | 1.png [open]");
    // Unreadable is not empty: the group says the database cannot be reached,
    // with nothing to choose in it.
    const QStringList unreadable = reachable ? QStringList()
                                             : QStringList { "    Connect to the database fails |  |  |  | " };
    // The group lines stay the same in both rows, open and with their usual icon; just what
    // follows them differs.
    const struct { const char* button; const char* group; } groups[] = {
        { "m_BtnDeviceInfo", "  Hardware Devices | 1003 |  |  | 4.png [open]" },
        { "m_BtnStorageInfo", "  Storage Information | 1006 |  |  | 5-1.png [open]" },
        { "m_BtnUserInfo", "  Users | 1008 |  |  | 26.png [open]" },
    };
    for (const auto& g : groups) {
        TreeProbe::clickTaskButton(window, QString::fromLatin1(g.button));
        // With an empty database the root and the group are the whole tree. With an unreachable
        // one exactly one more line follows, whose number, values and icon are all empty.
        QCOMPARE(TreeProbe::lines(tree), QStringList({ root, QString::fromLatin1(g.group) }) + unreadable);
        if (!reachable) {
            QCOMPARE(status->currentMessage(), QStringLiteral("Connect to the database fails"));
            // Root, then group, then its single child: the error text, which is an item of the
            // tree like the others.
            QTreeWidgetItem* marker = tree->topLevelItem(0)->child(0)->child(0);
            // Without the selectable flag a click can't choose the marker, so it can't bring a
            // page forward either.
            QVERIFY(!(marker->flags() & Qt::ItemIsSelectable));
            // Clicking it leaves the group's page in front and the text standing.
            const QString page = TreeProbe::pageInFront(window);
            TreeProbe::click(tree, marker);
            QCOMPARE(TreeProbe::pageInFront(window), page);
            QCOMPARE(status->currentMessage(), QStringLiteral("Connect to the database fails"));
        }
    }
}

// ---- choosing an item ---------------------------------------------------------------

void NavigationTreeTest::itemChoice_data()
{
    // "entered" holds the page calls logged by the click on the item, and "left" those logged by
    // the following click on the root. The calls are compared in order and in full, so an extra
    // call fails the row too.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("left");

    // The status texts count every device and channel of the database, the
    // other server's too.
    QTest::newRow("hardware group") << "m_BtnDeviceInfo" << "Hardware Devices" << "CDeviceInfo"
                                    << QStringList { "hardware.initInfo " } << "There are 4 device 4 channel"
                                    << QStringList();
    // The hardware page is not asked to save when it is left, so "left" is empty here and for the
    // group. An empty status means the text standing before must have been cleared.
    QTest::newRow("device") << "m_BtnDeviceInfo" << "Hardware Devices/Gate" << "CDeviceInfo"
                            << QStringList { "hardware.initInfo Gate" } << "" << QStringList();
    // A camera has a page of its own. Leaving it must both save and stop the picture, in that
    // order.
    QTest::newRow("camera") << "m_BtnDeviceInfo" << "Hardware Devices/Gate/Camera 2" << "CCameraSet"
                            << QStringList { "camera.loadInfo Camera 2" } << ""
                            << QStringList { "camera.saveInfo", "camera.stopPlay" };
    // The task button brought the group's summary page; it is asked before
    // the item's page replaces it.
    QTest::newRow("storage group") << "m_BtnStorageInfo" << "Storage Information" << "CCameraStorageInfo"
                                   << QStringList { "storage.saveInfo true", "storage.loadInfo ", "hardware.initInfo " }
                                   << "There are 1 channels has been configured to store information"
                                   << QStringList { "storage.saveInfo true" };
    // The argument of saveInfo tells what was shown: true while the group's summary is in front,
    // false for a single camera. Entering therefore logs true, since the summary is being left,
    // and leaving logs false.
    QTest::newRow("storage camera") << "m_BtnStorageInfo" << "Storage Information/Camera 3" << "CCameraStorageInfo"
                                    << QStringList { "storage.saveInfo true", "storage.loadInfo Camera 3" } << ""
                                    << QStringList { "storage.saveInfo false" };
    QTest::newRow("users group") << "m_BtnUserInfo" << "Users" << "CUserInfo"
                                 << QStringList { "users.saveInfo true", "users.loadInfo " } << ""
                                 << QStringList { "users.saveInfo true" };
    // Same pattern as the storage camera: the summary is asked with true on the way in, bob's own
    // page with false on the way out.
    QTest::newRow("user") << "m_BtnUserInfo" << "Users/bob" << "CUserInfo"
                          << QStringList { "users.saveInfo true", "users.loadInfo bob" } << ""
                          << QStringList { "users.saveInfo false" };
}

void NavigationTreeTest::itemChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, path);
    QFETCH(QString, page);
    QFETCH(QStringList, entered);
    QFETCH(QString, status);
    QFETCH(QStringList, left);
    QVERIFY(seed());

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    auto* statusBar = window.findChild<QStatusBar*>(QStringLiteral("statusBar"));
    TreeProbe::clickTaskButton(window, button);
    QTreeWidgetItem* item = TreeProbe::item(tree, path);
    // Stops the row here if the path doesn't exist in the tree; the click below needs a real item.
    QVERIFY(item);

    // A marker text, so that an expected empty status proves the click cleared it and not merely
    // that nothing was ever shown.
    statusBar->showMessage(QStringLiteral("left over"));
    // The task button has already logged calls of its own; the log must hold just what the click
    // causes.
    PageCalls::clear();
    TreeProbe::click(tree, item);
    QCOMPARE(tree->currentItem(), item);
    QCOMPARE(TreeProbe::pageInFront(window), page);
    QCOMPARE(PageCalls::calls(), entered);
    QCOMPARE(statusBar->currentMessage(), status);

    // Leaving it for the root asks its page to save and shows the welcome page.
    PageCalls::clear();
    // The empty path stands for the root item.
    TreeProbe::click(tree, TreeProbe::item(tree, QString()));
    QCOMPARE(PageCalls::calls(), left);
    // pageInFront() gives the class name, and the welcome page is a plain QWidget.
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("QWidget"));
    QCOMPARE(statusBar->currentMessage(), QString());
}

// ---- refresh of the shown group ---------------------------------------------------

void NavigationTreeTest::refresh_data()
{
    // The rows vary what is chosen and who reports the change. "rebuilt" speaks of the hardware
    // group alone: it is true where the new device Porch must appear afterwards.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("current");     // item chosen before the change; "-" none
    QTest::addColumn<QString>("reporter");    // whose dataChange() asks for the refresh
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<QString>("page");        // in front afterwards
    QTest::addColumn<QStringList>("saves");   // what the pages were asked on the way

    // The item chosen stays chosen in the rebuilt group, its page in front
    // and not asked: nothing leaves it.
    QTest::newRow("camera current") << "m_BtnDeviceInfo" << "Hardware Devices/Gate/Camera 1" << "camera page" << true
                                    << "CCameraSet" << QStringList();
    // A change reported by the hardware page itself: the page in front reads what is stored now.
    QTest::newRow("device current") << "m_BtnDeviceInfo" << "Hardware Devices/Yard" << "hardware page" << true
                                    << "CDeviceInfo" << QStringList { "hardware.initInfo Yard" };
    // With the wizard reporting, the page in front is the same as for a device but is not asked to
    // load anything.
    QTest::newRow("group current") << "m_BtnDeviceInfo" << "Hardware Devices" << "wizard page" << true
                                   << "CDeviceInfo" << QStringList();
    QTest::newRow("nothing chosen") << "m_BtnDeviceInfo" << "-" << "wizard page" << true << "CDeviceInfo"
                                    << QStringList();
    // An empty path is the root, unlike "-", where no item is clicked. The welcome page must stay
    // in front through the rebuild.
    QTest::newRow("root current") << "m_BtnDeviceInfo" << "" << "camera page" << true << "QWidget" << QStringList();
    // A change of hardware doesn't touch a storage group on show: Porch's camera is not added, and
    // even the item objects stay the same.
    QTest::newRow("storage shown") << "m_BtnStorageInfo" << "Storage Information/Camera 1" << "wizard page" << false
                                   << "CCameraStorageInfo" << QStringList();
    // The users group is rebuilt from the database with the same user chosen
    // again; its page is left and loaded again on the way.
    QTest::newRow("users shown") << "m_BtnUserInfo" << "Users/bob" << "hardware page" << false << "CUserInfo"
                                 << QStringList { "users.saveInfo false", "users.loadInfo bob" };
}

void NavigationTreeTest::refresh()
{
    QFETCH(QString, button);
    QFETCH(QString, current);
    QFETCH(QString, reporter);
    QFETCH(bool, rebuilt);
    QFETCH(QString, page);
    QFETCH(QStringList, saves);
    QVERIFY(seed());

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, button);
    // For "-" the tree is left as the task button built it.
    if (current != QLatin1String("-"))
        TreeProbe::click(tree, TreeProbe::item(tree, current));
    QTreeWidgetItem* chosen = tree->currentItem();
    // A rebuild replaces the items, so the pointer in "chosen" may no longer be used afterwards.
    // The path is text and can still be compared.
    const QString chosenPath = chosen ? TreeProbe::path(chosen) : QStringLiteral("-");
    const QStringList before = TreeProbe::lines(tree, m_names);

    // Goes straight into the database behind the window's back; the tree can learn of it just by
    // the refresh. Its channel is named "Camera 9".
    QVERIFY(addDevice(QStringLiteral("Porch"), 1, 9));
    // Drops what the button and the first choice logged, so that the log shows the refresh alone.
    PageCalls::clear();
    if (reporter == QLatin1String("camera page"))
        emit window.findChild<CCameraSet*>()->dataChange();
    else if (reporter == QLatin1String("hardware page"))
        emit window.findChild<CDeviceInfo*>()->dataChange();
    else
        emit window.findChild<CConfigWizard*>()->dataChange();

    // Compared right after the signal with no wait in between, so the refresh must be finished by
    // the time emit returns.
    QCOMPARE(PageCalls::calls(), saves);
    QCOMPARE(TreeProbe::pageInFront(window), page);
    const QStringList after = TreeProbe::lines(tree, m_names);
    // The hardware group is not on show in these rows, so Porch must be nowhere in the tree.
    if (!rebuilt) {
        QCOMPARE(after, before);
        QCOMPARE(tree->currentItem() ? TreeProbe::path(tree->currentItem()) : QStringLiteral("-"), chosenPath);
        // The users row logs calls because its group was built anew with equal lines, so its items
        // are different objects. The pointer may be compared just where nothing was asked of the
        // pages.
        if (saves.isEmpty())
            QCOMPARE(tree->currentItem(), chosen);
        return;
    }
    // The first eight lines are the root, the group, Gate with two cameras, Yard with one, and
    // Shed; Porch comes after them. In the loop below, a current path of "Hardware
    // Devices/Gate/Camera 1" contains "Gate/", so Gate keeps " [open]". "Hardware Devices/Yard"
    // doesn't contain "Yard/", so Yard loses it.
    QStringList expected = before.mid(0, 8);
    expected << "    Porch | 1004 | {Porch} |  | 4.png"
             << "      Camera 9 | 1005 | {Porch} | {Porch/1} | 5.png";
    // Devices unfolded by the choice before fold again, but the one that
    // holds the chosen camera: nothing else of the old group is kept.
    for (QString& line : expected)
        if (line.contains(QLatin1String("| 1004 |")) && !current.contains(line.trimmed().section(QLatin1Char(' '), 0, 0) + QLatin1Char('/')))
            line.remove(QLatin1String(" [open]"));
    QCOMPARE(after, expected);
    // The same item is chosen in the rebuilt group, and selected.
    QCOMPARE(tree->currentItem() ? TreeProbe::path(tree->currentItem()) : QStringLiteral("-"), chosenPath);
    // In the row where nothing was chosen there is no current item and nothing to compare.
    // Otherwise the selection must hold exactly the current item, with no second one left over.
    if (tree->currentItem())
        QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*> { tree->currentItem() });
}

// A page asked to save on the way may write and report the change at once;
// the refresh it asks for comes after the tree work in progress, never inside it.
void NavigationTreeTest::pageSavingOnTheWay_data()
{
    // An action is "choose " with a camera of Yard, "remove and refresh", or the name of a task
    // button. Each starts with Gate's Camera 1 in front, so each makes the camera page save.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("page");

    const QString root = QStringLiteral("Surveillance Server | 1000 |  |  | 1.png [open]");
    // Porch is part of every expected tree, because the save made on the way stores it.
    const QStringList hardware {
        root,
        "  Hardware Devices | 1003 |  |  | 4.png [open]",
        "    Gate | 1004 | {Gate} |  | 4.png",
        "      Camera 1 | 1005 | {Gate} | {Gate/1} | 5.png",
        "      Camera 2 | 1005 | {Gate} | {Gate/2} | 7.png",
        "    Yard | 1004 | {Yard} |  | 4.png",
        "      Camera 3 | 1005 | {Yard} | {Yard/1} | 5.png",
        "    Shed | 1004 | {Shed} |  | 4.png",
        "    Porch | 1004 | {Porch} |  | 4.png",
        "      Camera 9 | 1005 | {Porch} | {Porch/1} | 5.png",
    };
    // Index 5 is the Yard line: root, group, Gate and its two cameras come before it. Yard is open
    // since it holds the newly chosen camera, and Gate is folded again by the rebuild.
    QStringList yardOpen = hardware;
    yardOpen[5] += QStringLiteral(" [open]");
    // Index 3 is Gate's Camera 1, the channel this row deletes.
    QStringList gateCameraGone = hardware;
    gateCameraGone.removeAt(3);
    QTest::newRow("another camera chosen") << "choose Camera 3" << yardOpen << "Hardware Devices/Yard/Camera 3"
                                           << "CCameraSet";
    // The camera shown is removed elsewhere: the refresh leaves its page.
    QTest::newRow("camera removed") << "remove and refresh" << gateCameraGone << "" << "QWidget";
    QTest::newRow("hardware button") << "m_BtnDeviceInfo" << hardware << "" << "CDeviceInfo";
    // Camera 9 is stored while the button is being handled, and a report alone doesn't rebuild a
    // storage group, as the "storage shown" row of refresh_data() has it. So the group has to be
    // read after the page being left has saved.
    QTest::newRow("storage button") << "m_BtnStorageInfo"
                                    << QStringList { root,
                                                     "  Storage Information | 1006 |  |  | 5-1.png [open]",
                                                     "    Camera 1 | 1007 | {Gate} | {Gate/1} | 5.png",
                                                     "    Camera 2 | 1007 | {Gate} | {Gate/2} | 7.png",
                                                     "    Camera 3 | 1007 | {Yard} | {Yard/1} | 5.png",
                                                     "    Camera 9 | 1007 | {Porch} | {Porch/1} | 5.png" }
                                    << "" << "CCameraStorageInfo";
}

void NavigationTreeTest::pageSavingOnTheWay()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    QFETCH(QString, current);
    QFETCH(QString, page);
    QVERIFY(seed());

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    // Puts the camera page in front, the page that will be asked to save.
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 1")));

    // The camera page saves a new device and reports it, every time it is asked.
    auto* cameraPage = window.findChild<CCameraSet*>();
    // Counts how often the hook really ran, so the row can't pass without a save in the middle of
    // the tree work.
    int reports = 0;
    // Called with the text of each page call while that call is still going on, so the signal
    // below is emitted from inside the window's own handling of the action.
    PageCalls::setHook([&](const QString& call) {
        if (call != QLatin1String("camera.saveInfo"))
            return;
        // The refresh may ask the page to save again. Without this guard a second Porch would be
        // stored and the expected tree would no longer fit. A QVERIFY that fails here leaves just
        // the lambda, not the test.
        if (!m_names.contains(QStringLiteral("Porch")))
            QVERIFY(addDevice(QStringLiteral("Porch"), 1, 9));
        ++reports;
        // Reported each time, not just when something was stored, so a refresh that nests or
        // repeats itself without end would show.
        emit cameraPage->dataChange();
    });

    // The first branch deletes the shown camera directly in the database and refreshes by hand. In
    // the second, mid(7) cuts off the seven characters of "choose ", so "choose Camera 3" gives
    // the path "Hardware Devices/Yard/Camera 3". Anything else is taken as a button name.
    if (action == QLatin1String("remove and refresh")) {
        QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM channels WHERE guid = '%1'").arg(m_names.value("Gate/1"))));
        window.upDeviceTree();
    }
    else if (action.startsWith(QLatin1String("choose ")))
        TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Yard/") + action.mid(7)));
    else
        TreeProbe::clickTaskButton(window, action);
    // Removed before the checks, which may return early: the hook refers to the local counter and
    // page pointer.
    PageCalls::setHook({});

    QVERIFY(reports >= 1);
    QCOMPARE(TreeProbe::lines(tree, m_names), expected);
    QCOMPARE(TreeProbe::path(tree->currentItem()), current);
    QCOMPARE(TreeProbe::pageInFront(window), page);
}

// ---- context menu -----------------------------------------------------------------

void NavigationTreeTest::contextMenu_data()
{
    // A menu is written as one string per entry with its icon in brackets, "-" for a separator,
    // and "no menu" when none opens.
    QTest::addColumn<int>("loggedInType");
    QTest::addColumn<QString>("loggedInName");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("menu");

    const QStringList none { "no menu" };
    const QStringList deleteAndChange { "Delete User [PopMenu/Disable.png]", "-", "Change User" };
    const QStringList changeOnly { "Change User" };
    // Nine rows for each of the two login types, so both must get the same menus here. Three more
    // rows follow for the super user alone.
    for (int type : { 1, 2 }) {
        // Must be a user of that type from seed(), since the "himself" row looks the name up in
        // the users group.
        const QString name = type == 1 ? QStringLiteral("root") : QStringLiteral("adm");
        const QString who = name + QStringLiteral(": ");
        QTest::newRow(qPrintable(who + "hardware group"))
            << type << name << "m_BtnDeviceInfo" << "Hardware Devices"
            << QStringList { "Add New Hardware Device [PopMenu/Device.png]", "-",
                             "Delete All Hardware [PopMenu/Disable.png]" };
        QTest::newRow(qPrintable(who + "device")) << type << name << "m_BtnDeviceInfo" << "Hardware Devices/Shed"
                                                  << QStringList { "Delete Hardware Device [PopMenu/Disable.png]" };
        QTest::newRow(qPrintable(who + "camera")) << type << name << "m_BtnDeviceInfo"
                                                  << "Hardware Devices/Gate/Camera 2" << none;
        QTest::newRow(qPrintable(who + "root")) << type << name << "m_BtnDeviceInfo" << "" << none;
        QTest::newRow(qPrintable(who + "storage group")) << type << name << "m_BtnStorageInfo" << "Storage Information"
                                                         << none;
        QTest::newRow(qPrintable(who + "storage camera")) << type << name << "m_BtnStorageInfo"
                                                          << "Storage Information/Camera 1" << none;
        QTest::newRow(qPrintable(who + "users group")) << type << name << "m_BtnUserInfo" << "Users"
                                                       << QStringList { "Add New User [tree/25.png]" };
        // Nobody is offered to delete himself, whatever his type.
        QTest::newRow(qPrintable(who + "himself")) << type << name << "m_BtnUserInfo" << "Users/" + name << changeOnly;
        QTest::newRow(qPrintable(who + "basic user")) << type << name << "m_BtnUserInfo" << "Users/eve"
                                                      << deleteAndChange;
    }
    // Super users can be changed but not deleted, even by one another. These last rows exist for
    // root alone because an administrator's tree doesn't list chief, adm2 or guest.
    QTest::newRow("root: another super user") << 1 << "root" << "m_BtnUserInfo" << "Users/chief" << changeOnly;
    QTest::newRow("root: administrator") << 1 << "root" << "m_BtnUserInfo" << "Users/adm2" << deleteAndChange;
    QTest::newRow("root: user of another type") << 1 << "root" << "m_BtnUserInfo" << "Users/guest" << deleteAndChange;
}

void NavigationTreeTest::contextMenu()
{
    QFETCH(int, loggedInType);
    QFETCH(QString, loggedInName);
    QFETCH(QString, button);
    QFETCH(QString, path);
    QFETCH(QStringList, menu);
    QVERIFY(seed());
    logIn(loggedInName, loggedInType);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, button);
    QTreeWidgetItem* item = TreeProbe::item(tree, path);
    QVERIFY(item);
    // Taken once and used for both right clicks, so the item must stay in its place between them.
    const QPoint at = TreeProbe::centreOf(tree, item);

    QCOMPARE(TreeProbe::rightClick(tree, at), menu);
    // The item under the pointer became current: its page is in front.
    QCOMPARE(tree->currentItem(), item);

    // Also when only the menu event arrives, without a press that chose the
    // item first: the menu's commands act on the current item.
    tree->setCurrentItem(TreeProbe::item(tree, QString()));
    // The last argument leaves out the press. The current item was moved to the root just before,
    // so the check that follows proves that the menu event itself moves it back.
    QCOMPARE(TreeProbe::rightClick(tree, at, QString(), false), menu);
    QCOMPARE(tree->currentItem(), item);
}

// Covers the two places where a position could be mistaken for an item: the free area below the
// list, and the spot where a hidden tree used to be.
void NavigationTreeTest::contextMenuOutsideItems()
{
    QVERIFY(seed());
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    QTreeWidgetItem* group = TreeProbe::item(tree, QStringLiteral("Hardware Devices"));
    const QPoint onGroup = TreeProbe::centreOf(tree, group);

    // Below the last item.
    const QPoint empty(10, tree->viewport()->height() - 5);
    // A precondition: the list has to be short enough to leave free space at the bottom of the
    // viewport.
    QVERIFY(!tree->itemAt(empty));
    QCOMPARE(TreeProbe::rightClick(tree, empty), QStringList { "no menu" });

    // With the tree hidden by another task button, the pages lie where it
    // was: a right click there opens no tree menu.
    const QPoint global = tree->viewport()->mapToGlobal(onGroup);
    // The global position above was taken while the tree was still shown and laid out; from here
    // on it names a point on the page that takes the tree's place.
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnServics"));
    QVERIFY(!tree->isVisible());
    // A hidden tree still answers itemAt() with the group. Looking up the position alone would
    // therefore find an item, so the handler has to consider visibility as well.
    QVERIFY(tree->itemAt(onGroup) == group);
    // The widget that would really get the right click at that point; it must not be part of the
    // tree.
    QWidget* under = window.childAt(window.mapFromGlobal(global));
    QVERIFY(under && !tree->isAncestorOf(under));
    bool opened = false;
    // A menu run with exec() blocks inside sendEvent(). The timer still fires in the menu's own
    // event loop, notes the popup and closes it, so a wrongly opened menu fails the test instead
    // of hanging it.
    QTimer::singleShot(50, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    // Sent to the widget under the pointer. If that ignores it, Qt passes a context menu event on
    // to the parents, so the window's handling is reached as by a real click.
    QContextMenuEvent event(QContextMenuEvent::Mouse, under->mapFromGlobal(global), global);
    QApplication::sendEvent(under, &event);
    // Longer than the timer's 50 ms, so the timer has run before "opened" is read and while the
    // variable it refers to still exists.
    QTest::qWait(100);
    QVERIFY(!opened);
    // Neither right click may have chosen the group, not even without showing a menu.
    QVERIFY(tree->currentItem() != group);
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CServices"));
}

// ---- collapse toggle ----------------------------------------------------------------

void NavigationTreeTest::collapseToggle()
{
    QVERIFY(seed());
    Management window;
    window.show();
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    QAction* toggle = menuAction(window, QStringLiteral("Collapse All Nodes"));
    QVERIFY(toggle);
    // Gives the names of the unfolded items in tree order, by cutting each line that ends in "
    // [open]" at its first "|".
    auto opened = [&] {
        QStringList out;
        for (const QString& line : TreeProbe::lines(tree))
            if (line.endsWith(QLatin1String(" [open]")))
                out << line.section(QLatin1Char('|'), 0, 0).trimmed();
        return out;
    };
    // The state of a freshly built group: root and group open, devices folded.
    QCOMPARE(opened(), (QStringList { "Surveillance Server", "Hardware Devices" }));

    // The first use folds everything, the root included.
    toggle->trigger();
    QCOMPARE(opened(), QStringList());

    // Unfolded by hand in between; the second use unfolds every item.
    tree->expandItem(TreeProbe::item(tree, QString()));
    toggle->trigger();
    // Though an item was already open, this use unfolds: the toggle alternates and doesn't go by
    // what the tree shows. Cameras and Shed are listed too, because the open mark is reported for
    // items without children as well.
    QCOMPARE(opened(), (QStringList { "Surveillance Server", "Hardware Devices", "Gate", "Camera 1", "Camera 2",
                                      "Yard", "Camera 3", "Shed" }));

    toggle->trigger();
    QCOMPARE(opened(), QStringList());
}

// QTEST_MAIN supplies main() with a QApplication. The .moc include is needed because a class with
// Q_OBJECT is declared in a source file; the remaining test can still be defined below, as the
// class already declares it.
QTEST_MAIN(NavigationTreeTest)
#include "tst_navigationtree.moc"

// Names that look like markup: every tip of the tree and of the page in front
// reads the name as stored, not bold and not with "<Gate>" dropped.
void NavigationTreeTest::namesTipLetterForLetter()
{
    // Mixes tags, an entity and a word in angle brackets. Read as rich text it would lose the tags
    // and "<Gate>" and turn "&amp;" into "&". All three names contain "<", which the loops below
    // use to find them.
    const QString device = QStringLiteral("<b>Yard</b> &amp; <Gate>");
    const QString camera = QStringLiteral("<i>Lane</i>&lt;2&gt;");
    const QString user = QStringLiteral("<u>ann</u>&amp;");
    // This test stores its own records in place of seed(), so the tree holds just these names.
    // Leaving out the server makes it a device of the default one.
    TestDevice yard = makeDevice(device, QStringLiteral("127.0.0.9"), 8000, 1);
    // The name has to be written into the record before storeDevice() saves it.
    RecordField::setText(yard.channels.at(0).name, camera);
    QVERIFY(m_fx.storeDevice(yard));
    std::vector<__tagZkUserInfo> users { makeUser(user, 5) };
    QVERIFY(m_fx.addUsers(users));

    Management window;
    window.resize(1280, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    // Mismatches are collected and reported together at the end, so one run shows every tip that
    // is wrong.
    QStringList wrong;
    // Texts that were really compared. Without it the test would pass if the names never turned up
    // at all.
    QStringList seen;
    const struct { const char* button; const char* page; } groups[] = {
        { "m_BtnDeviceInfo", "Hardware Devices" }, { "m_BtnStorageInfo", "Storage Information" },
        { "m_BtnUserInfo", "Users" } };
    for (const auto& g : groups) {
        TreeProbe::clickTaskButton(window, QString::fromLatin1(g.button));
        // The group's page, whose tables list the names too.
        TreeProbe::click(tree, TreeProbe::item(tree, QString::fromLatin1(g.page)));
        // The iterator walks the whole tree, folded items included, so nothing needs to be opened
        // to reach the camera below its device.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QString text = (*it)->text(0);
            if (!text.contains(QLatin1Char('<')))
                continue;
            seen << text;
            // Compares what a reader would see, not the stored tip text, which may rightly be
            // escaped.
            if (tipAsShown((*it)->toolTip(0)) != text)
                wrong << QStringLiteral("tree: %1 tips as \"%2\"").arg(text, tipAsShown((*it)->toolTip(0)));
        }
        for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            // The tree was handled above. Pages that are not in front still exist as children of
            // the window, so hidden views are skipped, as are views without a model.
            if (view == tree || !view->isVisible() || !view->model())
                continue;
            const QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QModelIndex index = model->index(r, c);
                    const QString text = index.data().toString();
                    const QString tip = index.data(Qt::ToolTipRole).toString();
                    // A cell without a tip is passed over and not counted as seen, so it is
                    // neither a mismatch nor proof.
                    if (!text.contains(QLatin1Char('<')) || tip.isEmpty())
                        continue;
                    // The group name in front keeps cells apart from tree items, which are
                    // recorded by their bare text.
                    seen << QStringLiteral("%1: %2").arg(QLatin1String(g.page), text);
                    if (tipAsShown(tip) != text)
                        wrong << QStringLiteral("%1 cell %2,%3: %4 tips as \"%5\"")
                                     .arg(QLatin1String(g.page)).arg(r).arg(c).arg(text, tipAsShown(tip));
                }
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // The names were there to be looked at: tree and pages of every group.
    for (const QString& name : { device, camera, user })
        QVERIFY2(seen.contains(name), qPrintable(name + QStringLiteral(" not in the tree")));
    // Demands a table cell with a tip for the device on the hardware page, since the check above
    // is met by the tree alone. On failure the message lists everything that was compared.
    QVERIFY2(seen.filter(QStringLiteral("Hardware Devices: ")).contains(QStringLiteral("Hardware Devices: ") + device),
             qPrintable(seen.join(QLatin1Char('\n'))));
}
