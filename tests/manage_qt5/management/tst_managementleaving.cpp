// Leaving a page with unsaved changes, by every way the main window offers:
// another tree item, a task button, "Log Out" and "Exit". The page asks
// first; "Yes" stores the change and goes on; a save the database refuses
// keeps the page in front with its edits, the tree and the task buttons
// showing that page, and the next try, once the database is back, stores it.
#include "cameramodel.h"
#include "deviceoperation.h"
#include "editbox.h"
#include "fakesteward.h"
#include "infoset.h"
#include "findwidgets.h"
#include "login.h"
#include "management.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "restartpause.h"
#include "savetip.h"
#include "serverinfo.h"
#include "treeprobe.h"
#include "useraccessmodel.h"
#include "videownd.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// The server page's wait for the restarted service, without the waiting.
class NoPause : public RestartPause
{
protected:
    qint64 now() override { return m_clock; }
    void slice(int ms) override { m_clock += ms; }

private:
    qint64 m_clock = 0;
};

QStringList checkedTaskButtons(const Management& window)
{
    QStringList names;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->property("buttonType").toString() == QLatin1String("typeIconBtn") && button->isChecked())
            names << button->objectName();
    }
    return names;
}

void clickCell(QTableView* view, int row, int column)
{
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Runs the event loop with first done in it. The code the loop ended with,
// or -1 when first did not end it (a closed last window ends it once the
// loop gets to it).
int runEventLoop(const std::function<void()>& first)
{
    // Gone with this call: a stop left behind would end the next loop that runs.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    QTimer::singleShot(0, &stop, [first, &stop] {
        first();
        stop.start(300);
    });
    return QApplication::exec();
}

} // namespace

class ManagementLeavingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup() { m_fx.tearDown(); }

    void pageWithChangesIsAskedFirst_data();
    void pageWithChangesIsAskedFirst();
    void languageChangeStoppedByARefusedSave();

private:
    OpFixture m_fx;
};

void ManagementLeavingTest::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
}

void ManagementLeavingTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("leaving")), qPrintable(m_fx.error()));
    FakeSteward::reset();
    VideoWnd::clearJournal();
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY2(m_fx.storeDeviceWithStorage(gate), qPrintable(m_fx.error()));
    for (const auto& [name, type] : { std::pair<QString, int> { "root", 1 }, { "bob", 5 } }) {
        __tagZkUserInfo user = makeUser(name, type);
        CDeviceOperation operation;
        QCOMPARE(operation.addUser(&user), 0);
    }
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
}

void ManagementLeavingTest::pageWithChangesIsAskedFirst_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("refused");   // the database stopped while the page is left

    // A summary page reached by its task button alone has no item of its
    // own chosen in the tree.
    for (const char* page : { "camera", "storage", "users", "server", "storage summary", "users summary" }) {
        for (const char* route : { "tree", "Getting Started", "Services", "another group", "Log Out", "Exit" }) {
            const bool server = qstrcmp(page, "server") == 0;
            if (server && qstrcmp(route, "tree") == 0)
                continue;
            for (const bool refused : { false, true }) {
                QTest::newRow(qPrintable(QStringLiteral("%1 page, %2%3").arg(QLatin1String(page), QLatin1String(route),
                                                                              refused ? QStringLiteral(", refused")
                                                                                      : QString())))
                    << page << route << refused;
            }
        }
    }
}

void ManagementLeavingTest::pageWithChangesIsAskedFirst()
{
    QFETCH(QString, page);
    QFETCH(QString, route);
    QFETCH(bool, refused);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    auto* pages = window.findChild<QStackedWidget*>();
    window.findChild<CServerInfo*>()->setRestartPause(std::make_unique<NoPause>());

    // Each page: how it is reached, its table in the database, its task
    // button, where "tree" and "another group" lead, and the page found there.
    QString item;
    QString shownItem;   // the tree's item of the page, when it has one
    QString table;
    QString button;
    QString treeTarget;
    QString group;
    QString groupPage;
    if (page == QLatin1String("camera")) {
        item = QStringLiteral("Hardware Devices/Gate/Camera 1");
        table = QStringLiteral("storage");
        button = QStringLiteral("m_BtnDeviceInfo");
        treeTarget = QStringLiteral("Hardware Devices/Gate/Camera 2");
        group = QStringLiteral("m_BtnStorageInfo");
        groupPage = QStringLiteral("CCameraStorageInfo");
    } else if (page.startsWith(QLatin1String("storage"))) {
        item = QStringLiteral("Storage Information/Camera 1");
        table = QStringLiteral("storage");
        button = QStringLiteral("m_BtnStorageInfo");
        treeTarget = QStringLiteral("Storage Information/Camera 2");
        group = QStringLiteral("m_BtnUserInfo");
        groupPage = QStringLiteral("CUserInfo");
    } else if (page.startsWith(QLatin1String("users"))) {
        item = QStringLiteral("Users/bob");
        table = QStringLiteral("users");
        button = QStringLiteral("m_BtnUserInfo");
        treeTarget = QStringLiteral("Users/root");
        group = QStringLiteral("m_BtnDeviceInfo");
        groupPage = QStringLiteral("CDeviceInfo");
    } else {
        table = QStringLiteral("servers");
        button = QStringLiteral("m_BtnServerAccess");
        group = QStringLiteral("m_BtnUserInfo");
        groupPage = QStringLiteral("CUserInfo");
    }
    shownItem = item;
    if (page.endsWith(QLatin1String("summary"))) {
        item.clear();
        shownItem = page.startsWith(QLatin1String("storage")) ? QStringLiteral("Storage Information")
                                                              : QStringLiteral("Users");
    }
    if (item.isEmpty())
        TreeProbe::clickTaskButton(window, button);
    else
        QVERIFY(TreeProbe::open(window, button, item));
    QWidget* shown = pages->currentWidget();
    const QString shownClass = QString::fromLatin1(shown->metaObject()->className());

    // The edit a user makes on the page.
    if (page == QLatin1String("camera")) {
        auto* cameras = shown->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
        auto* number = qobject_cast<QEditBox*>(cameras->cellWidget(0, 3))->findChild<QLineEdit*>();
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("3"));
    } else if (page.startsWith(QLatin1String("storage"))) {
        QTableView* cameras = nullptr;
        for (QTableView* view : shown->findChildren<QTableView*>()) {
            if (view->isVisible() && qobject_cast<CCameraModel*>(view->model()))
                cameras = view;
        }
        QVERIFY(cameras);
        const QModelIndex mode = cameras->model()->index(0, 1);
        cameras->setCurrentIndex(mode);
        cameras->edit(mode);
        QComboBox* box = nullptr;
        for (QComboBox* b : cameras->viewport()->findChildren<QComboBox*>())
            box = b;
        QVERIFY(box);
        box->setCurrentIndex(1);   // "Never"
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(cameras->model()->index(0, 1).data().toString(), QStringLiteral("Never"));
    } else if (page.startsWith(QLatin1String("users"))) {
        clickCell(shown->findChild<QTableView*>(QStringLiteral("userTable")), 0, QUserAccessModel::LiveColumn);
    } else {
        auto* name = qobject_cast<QLineEdit*>(shown->findChild<QTableWidget*>()->cellWidget(0, 0));
        QVERIFY(name);
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, QStringLiteral("2"));
        QTest::keyClick(name, Qt::Key_Return);
    }
    auto* bar = shown->findChild<CSaveTip*>();
    QVERIFY(bar->isVisible());
    const QList<QByteArray> before = m_fx.rows(table);

    // Leaves the page the row's way; the loop's code for "Log Out" and "Exit".
    const auto leave = [&]() -> int {
        if (route == QLatin1String("tree")) {
            TreeProbe::click(tree, TreeProbe::item(tree, treeTarget));
            return -1;
        }
        if (route == QLatin1String("Log Out"))
            return runEventLoop([&] { QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnLogout")), Qt::LeftButton); });
        if (route == QLatin1String("Exit"))
            return runEventLoop([&] { menuAction(window, QStringLiteral("Exit"))->trigger(); });
        const QString target = route == QLatin1String("Getting Started") ? QStringLiteral("m_BtncfgWizard")
                               : route == QLatin1String("Services")      ? QStringLiteral("m_BtnServics")
                                                                         : group;
        TreeProbe::clickTaskButton(window, target);
        return -1;
    };
    const QString question =
        QStringLiteral("You have made changes to the configuration. Save the changes to apply them to the system?");

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    if (refused) {
        QVERIFY(m_fx.stopDatabase());
        answerer.answer(QStringLiteral("Yes"));
        answerer.answer(QStringLiteral("OK"));
        const int code = leave();
        QVERIFY(answerer.waitAllAnswered());
        QTest::qWait(50);
        QCOMPARE(answerer.texts().value(0), question);
        QVERIFY2(answerer.texts().value(1).startsWith(QLatin1String("Database error")),
                 qPrintable(answerer.texts().join(QLatin1Char('|'))));
        QCOMPARE(answerer.seen().size(), 2);
        // The page stays in front with its edit, and everything shows it.
        QCOMPARE(code, -1);
        QVERIFY(window.isVisible());
        QCOMPARE(pages->currentWidget(), shown);
        QVERIFY(bar->isVisible());
        QCOMPARE(m_fx.rows(table), before);
        QCOMPARE(checkedTaskButtons(window), QStringList { button });
        if (shownItem.isEmpty()) {
            // A page of its own, beside no tree.
            QVERIFY(!tree->isVisible());
        } else {
            QVERIFY(tree->isVisible());
            QVERIFY(tree->currentItem());
            QCOMPARE(TreeProbe::path(tree->currentItem()), shownItem);
            const QList<QTreeWidgetItem*> selected = tree->selectedItems();
            QCOMPARE(selected.size(), 1);
            QCOMPARE(TreeProbe::path(selected.first()), shownItem);
        }
        // Back: the next try stores it.
        QVERIFY(m_fx.restartDatabase());
        answerer.clear();
    }
    answerer.answer(QStringLiteral("Yes"));
    const int code = leave();
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(50);
    QCOMPARE(answerer.texts(), QStringList { question });
    QVERIFY(m_fx.rows(table) != before);
    if (route == QLatin1String("Log Out")) {
        QCOMPARE(code, 773);
    } else if (route == QLatin1String("Exit")) {
        QCOMPARE(code, 0);
        QVERIFY(!window.isVisible());
    } else {
        const QString now = QString::fromLatin1(pages->currentWidget()->metaObject()->className());
        QCOMPARE(now, route == QLatin1String("tree")              ? shownClass
                      : route == QLatin1String("Getting Started") ? QStringLiteral("CConfigWizard")
                      : route == QLatin1String("Services")        ? QStringLiteral("CServices")
                                                                  : groupPage);
        if (route == QLatin1String("tree"))
            QCOMPARE(TreeProbe::path(tree->currentItem()), treeTarget);
    }
    QVERIFY(!bar->isVisible());
}

// Users: a right unticked, the database stopped; Setting... -> German -> OK
// -> restart Ok -> save Yes is refused. The program goes on in its language,
// says the language was not changed, and keeps the old one stored, so the
// Log Out that follows restarts it in that language.
void ManagementLeavingTest::languageChangeStoppedByARefusedSave()
{
    const QString translations = QCoreApplication::applicationDirPath() + QStringLiteral("/translation/Management");
    QVERIFY(QDir().mkpath(translations));
    for (const char* name : { "m_de_DE.qm", "m_en_US.qm" }) {
        QFile file(translations + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.exists() || file.open(QIODevice::WriteOnly));
    }
    m_fx.writeSettings(QStringLiteral("Language/Language"), QStringLiteral("en_US"));
    const auto storedLanguage = [] {
        return QSettings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat)
            .value(QStringLiteral("Language/Language"))
            .toString();
    };

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnUserInfo"), QStringLiteral("Users/bob")));
    auto* pages = window.findChild<QStackedWidget*>();
    QWidget* shown = pages->currentWidget();
    clickCell(shown->findChild<QTableView*>(QStringLiteral("userTable")), 0, QUserAccessModel::LiveColumn);
    QVERIFY(shown->findChild<CSaveTip*>()->isVisible());
    QVERIFY(m_fx.stopDatabase());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CInfoSet"));
    answerer.answer(QStringLiteral("Ok"));
    answerer.answer(QStringLiteral("Yes"));
    answerer.answer(QStringLiteral("OK"));
    answerer.answer(QStringLiteral("OK"));
    WhenModal<CInfoSet> choose([](CInfoSet* dialog) {
        dialog->findChild<QComboBox*>()->setCurrentText(QStringLiteral("German"));
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    const int code = runEventLoop([&] { menuAction(window, QStringLiteral("Setting..."))->trigger(); });
    QVERIFY(choose.done());
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(code, -1);
    QCOMPARE(answerer.texts().size(), 4);
    QVERIFY2(answerer.texts().at(2).startsWith(QLatin1String("Database error")), qPrintable(answerer.texts().at(2)));
    QCOMPARE(answerer.texts().at(3), QStringLiteral("The program was not restarted, so the language was not changed."));
    QCOMPARE(storedLanguage(), QStringLiteral("en_US"));
    QVERIFY(window.isVisible());
    QCOMPARE(pages->currentWidget(), shown);
}

QTEST_MAIN(ManagementLeavingTest)
#include "tst_managementleaving.moc"
