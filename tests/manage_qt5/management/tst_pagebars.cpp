// The unsaved-changes bar on every page that has one, in every shipped
// language, at the main window's first size: the first edit shows the bar,
// and nothing beside it (the tree, the page's tables and their columns) may
// move or change size, or the next click lands on something else.
#include "deviceoperation.h"
#include "editbox.h"
#include "login.h"
#include "management.h"
#include "opfixture.h"
#include "savetip.h"
#include "treeprobe.h"
#include "languageguard.h"
#include "useraccessmodel.h"
#include "userinfo.h"
#include "zkclientsdk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Where each view lies in the window and where its columns begin.
QStringList geometryOf(const Management& window, const QList<QAbstractItemView*>& views)
{
    // Each view becomes one text line, so a failed comparison names the view and shows its
    // numbers. A table at 200,40 sized 600x300 with two columns of 100 pixels gives "userTable
    // 200,40 600x300 0 100".
    QStringList out;
    for (const QAbstractItemView* view : views) {
        const QRect at(view->mapTo(&window, QPoint()), view->size());
        QString line = QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(view->objectName().isEmpty() ? QLatin1String(view->metaObject()->className())
                                                             : view->objectName())
                           .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
        // The tree is no QTableView, so only its place and size are recorded.
        if (const auto* table = qobject_cast<const QTableView*>(view)) {
            const QHeaderView* header = table->horizontalHeader();
            // Positions are relative to the viewport, so a sideways scroll shows up as a move just
            // as a changed column width does.
            for (int c = 0; c < header->count(); ++c)
                line += QStringLiteral(" %1").arg(header->sectionViewportPosition(c));
        }
        out << line;
    }
    return out;
}

// The tree when it is shown and every table of the page in front.
QList<QAbstractItemView*> besideTheBar(const Management& window)
{
    QList<QAbstractItemView*> views;
    QTreeWidget* tree = TreeProbe::tree(window);
    if (tree->isVisible())
        views << tree;
    // The page is whichever one is in front at the moment of the call, so the caller must have
    // opened it first.
    QWidget* page = window.findChild<QStackedWidget*>()->currentWidget();
    for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>()) {
        // Hidden tables have no settled geometry and are left out; the cast also drops lists and
        // other non-table views inside the page.
        if (view->isVisible() && qobject_cast<QTableView*>(view))
            views << view;
    }
    return views;
}

// A group's name in the tree, in the language shown.
QString group(const char* name)
{
    // The lookup happens at run time, so the language must already be installed; a name without a
    // translation comes back unchanged.
    return QCoreApplication::translate("Management", name);
}

// The rectangle is in viewport coordinates, which is why the click goes to the viewport and not to
// the view with its headers. The cell must exist and be scrolled into sight.
void clickCell(QTableView* view, int row, int column)
{
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

} // namespace

// One data-driven test; each row starts with a fresh fixture from init() and builds its own window
// and translations, so no edit carries over to the next row.
class PageBarsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // A failed check returns early from the test function, but this still runs, so the fixture is
    // released either way.
    void cleanup() { m_fx.tearDown(); }
    void barMovesNothing_data();
    void barMovesNothing();

private:
    OpFixture m_fx;
    QString m_previousDir;
};

void PageBarsTest::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
    m_previousDir = QDir::currentPath();
    // The skin's path below is relative, so the folder has to change before the file is opened.
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    QFile css(QStringLiteral("Skin/Management/Default.css"));
    QVERIFY2(css.open(QIODevice::ReadOnly), "the skin is not beside the test");
    // The style affects sizes, so it is applied before any window is built and the geometry is
    // measured with the skin in place.
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
}

void PageBarsTest::cleanupTestCase()
{
    // Pairs with ZkInitClientSDK(). By now each row's window, a local of its test function, is
    // gone.
    ZkClientSDKCleanup();
    QDir::setCurrent(m_previousDir);
}

void PageBarsTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("pagebars")), qPrintable(m_fx.error()));
    // The name matters: the camera page is later opened through the tree as "Gate/Camera 1".
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 3);
    QVERIFY2(m_fx.storeDeviceWithStorage(gate), qPrintable(m_fx.error()));
    // "bob" is the tree entry of the "one user" page, and a second user gives the users table a
    // row 1 to click.
    for (const auto& [name, type] : { std::pair<QString, int> { "root", 1 }, { "bob", 5 } }) {
        __tagZkUserInfo user = makeUser(name, type);
        CDeviceOperation operation;
        QCOMPARE(operation.addUser(&user), 0);
    }
    // No login runs here, so the session globals are set by hand to the stored root user before
    // the test builds its window.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
}

void PageBarsTest::barMovesNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // Three languages times five pages make 15 rows, named like "de_DE, camera".
    for (const char* language : { "en_US", "de_DE", "zh_CN" }) {
        for (const char* page : { "users", "one user", "server access", "camera", "storage" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(language), QLatin1String(page))))
                << language << page;
    }
}

void PageBarsTest::barMovesNothing()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    // The program's own compiled texts, as start-up loads them; English is the source.
    const LanguageGuard texts(language, { qEnvironmentVariable("ORVEL_BIN_DIR")
                                              + QStringLiteral("/translation/Management/m_") });
    // The guard is declared before the window, so the texts are in place while the pages are built
    // and stay until the window is destroyed.
    QVERIFY2(texts.ok(), qPrintable(texts.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At least its usual size; wider where the camera page's columns need it.
    QCOMPARE(window.height(), 700);
    QVERIFY(window.width() >= 1000);

    // Opens the page and returns the edit a user would make on it.
    std::function<void()> edit;
    // Each branch brings its page to the front and only stores the edit. The geometry must be
    // taken between the two steps, so nothing may be changed here yet.
    if (page == QLatin1String("users") || page == QLatin1String("one user")) {
        const bool one = page == QLatin1String("one user");
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnUserInfo"),
                                group("Users") + (one ? QStringLiteral("/bob") : QString())));
        auto* shown = window.findChild<CUserInfo*>();
        auto* users = shown->findChild<QTableView*>(QStringLiteral("userTable"));
        auto* cameras = shown->findChild<QTableView*>(QStringLiteral("cameraTable"));
        edit = [=] {
            if (one)
                clickCell(cameras, 1, QUserAccessModel::PtzColumn);
            else
                clickCell(users, 1, QUserAccessModel::PlaybackColumn);
        };
    } else if (page == QLatin1String("server access")) {
        TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnServerAccess"));
        auto* servers = window.findChild<QStackedWidget*>()->currentWidget()->findChild<QTableWidget*>();
        QVERIFY(servers && servers->rowCount() > 0);
        auto* name = qobject_cast<QLineEdit*>(servers->cellWidget(0, 0));
        QVERIFY(name);
        edit = [name] {
            name->setFocus();
            // Moves the cursor to the end without selecting, so the "2" is appended: "Server"
            // would become "Server2" instead of being replaced.
            name->end(false);
            QTest::keyClicks(name, QStringLiteral("2"));
            QTest::keyClick(name, Qt::Key_Return);
        };
    } else if (page == QLatin1String("camera")) {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), group("Hardware Devices") + QStringLiteral("/Gate/Camera 1")));
        auto* table = window.findChild<QStackedWidget*>()->currentWidget()->findChild<QTableWidget*>(
            QStringLiteral("CameraTable"));
        QVERIFY(table);
        // The cell holds a composite widget; the digit has to be typed into the line edit inside
        // it.
        auto* retention = qobject_cast<QEditBox*>(table->cellWidget(0, 3));
        QVERIFY(retention);
        auto* number = retention->findChild<QLineEdit*>();
        edit = [number] {
            number->setFocus();
            // With everything selected the typed digit replaces the number: 30 becomes 3, not 303.
            number->selectAll();
            QTest::keyClicks(number, QStringLiteral("3"));
        };
    } else {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), group("Storage Information")));
        QTableView* table = nullptr;
        // Takes the first table that is visible; if there is none, the pointer stays null and the
        // check below fails.
        for (QTableView* view : window.findChild<QStackedWidget*>()->currentWidget()->findChildren<QTableView*>()) {
            if (view->isVisible() && !table)
                table = view;
        }
        QVERIFY(table);
        edit = [table] {
            const QModelIndex mode = table->model()->index(1, 1);
            table->setCurrentIndex(mode);
            table->edit(mode);
            // The combo box is the cell's editor and exists only once edit() has opened it, so it
            // can't be looked up earlier. A failed check here leaves just the lambda, though the
            // row is still marked as failed.
            QComboBox* box = table->viewport()->findChild<QComboBox*>();
            QVERIFY(box);
            // Picks an entry other than the current one: 1 goes to 0, anything else to 1. Choosing
            // the same entry again would be no edit.
            box->setCurrentIndex(box->currentIndex() == 1 ? 0 : 1);
            QTest::keyClick(box, Qt::Key_Return);
        };
    }
    // Searched below the page in front, so the bar of another page can't be taken for this one.
    auto* bar = window.findChild<QStackedWidget*>()->currentWidget()->findChild<CSaveTip*>();
    QVERIFY(bar);
    QVERIFY(!bar->isVisible());
    // Lets pending layout work finish, or a late change from opening the page would be blamed on
    // the bar.
    QTest::qWait(20);
    const QList<QAbstractItemView*> views = besideTheBar(window);
    // Two empty lists would compare equal and the test would pass without measuring anything.
    QVERIFY(!views.isEmpty());
    const QStringList before = geometryOf(window, views);

    edit();
    QTRY_VERIFY(bar->isVisible());
    // The bar may be visible before the layouts around it have reacted; the extra wait catches a
    // shift that follows it.
    QTest::qWait(50);
    // The same widgets are measured again rather than collected anew, so a table that the edit hid
    // or added can't change what is compared.
    QCOMPARE(geometryOf(window, views), before);
    // At least its usual size; wider where the camera page's columns need it.
    QCOMPARE(window.height(), 700);
    QVERIFY(window.width() >= 1000);

    // The bar lies within the page, and its question is all there for who looks.
    const QRect barAt(bar->mapTo(&window, QPoint()), bar->size());
    // The whole bar must fit: in a window 700 high, a bar at y 670 that is 40 high ends at 709 and
    // fails.
    QVERIFY(window.rect().contains(barAt));
    QString question;
    for (const QLabel* label : bar->findChildren<QLabel*>()) {
        // The question is the label without an object name. A tooltip, when set, is preferred, so
        // a label that shows a shortened text can still carry the full wording there.
        if (label->objectName().isEmpty())
            question = label->toolTip().isEmpty() ? label->text() : label->toolTip();
    }
    QCOMPARE(question, CSaveTip::tr("You have made changes to the configuration. Save the changes to apply them to the system?"));
}

QTEST_MAIN(PageBarsTest)
#include "tst_pagebars.moc"
