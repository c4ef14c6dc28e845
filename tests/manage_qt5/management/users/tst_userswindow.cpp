// The user screens driven from the main window as a user reaches them: the
// users group and its user items bring the users page forward, the wizard
// and the properties dialog open from the tree's menu, and what they change
// shows in the tree and on the page at once. Also grabs the three screens,
// styled as the program styles them, into the "screens" folder.
#include "tiptext.h"
#include "adduser.h"
#include "management.h"
#include "modalanswerer.h"
#include "wholetyping.h"
#include "savetip.h"
#include "treeprobe.h"
#include "useraccess.h"
#include "userbasicinfo.h"
#include "useraccessmodel.h"
#include "useredit.h"
#include "userinfo.h"
#include "usersfixture.h"
#include "userset.h"
#include "findwidgets.h"
#include "whenmodal.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QHeaderView>
#include <QToolTip>
#include <QTranslator>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTextDocumentFragment>
#include <QtTest>

#include <cstddef>
#include <functional>

namespace {

// Runs drive on the modal dialog of type T as soon as it shows.
template <typename T>
void whenShown(std::function<void(T*)> drive)
{
    // The poll has to be set up before the dialog opens, because opening it usually blocks the
    // caller in the dialog's own event loop, and it is in that loop that this timer fires. A tick
    // that finds no modal widget, or one of another type such as a message box on top, does
    // nothing and leaves the next tick to look again. The parent qApp cleans the timer up if the
    // dialog never comes.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, drive] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before drive runs: drive clicks and waits, which spins the event loop, and a
        // timer still running would start drive a second time on the same dialog.
        timer->stop();
        // Deferred, not a plain delete, because this code runs inside the timer's own signal and
        // the closure holding drive belongs to that connection. Qt holds a deferred delete back
        // until control is out of event loops nested after this call, so the closure outlives
        // whatever drive opens.
        timer->deleteLater();
        drive(dialog);
    });
    timer->start(20);
}

// The users page's summary as text, one entry per model row in the model's order: a user whose
// Live box is ticked reads "bob live", one without it reads "bob". It reads the model, so an edit
// not yet saved counts as shown. The window must already own its CUserInfo page.
QStringList userRows(const Management& window)
{
    QStringList out;
    const auto* table = window.findChild<CUserInfo*>()->findChild<QTableView*>(QStringLiteral("userTable"));
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        // A cell without a check state gives an invalid variant, whose toInt is 0, the value of
        // Qt::Unchecked, so it adds no suffix.
        const QModelIndex live = table->model()->index(row, QUserAccessModel::LiveColumn);
        out << table->model()->index(row, 0).data().toString()
                   + (live.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral(" live") : QString());
    }
    return out;
}

// The program's texts in one shipped language while this lives; English is
// the source and needs none.
class Language
{
public:
    // Has to be built before the window whose texts are checked, and under a name that lives to
    // the end of the test: a temporary would take the translation away again at once. Check
    // loaded() afterwards, since a missing file is not reported in any other way.
    explicit Language(const QString& name)
    {
        // Counts as loaded although nothing is installed, so that a test can demand loaded() in
        // each language alike.
        if (name == QLatin1String("en_US")) {
            m_loaded = true;
            return;
        }
        // With ORVEL_BIN_DIR unset the path starts at the root of the file system, so the load
        // finds nothing there and loaded() stays false.
        m_loaded = m_texts.load(qEnvironmentVariable("ORVEL_BIN_DIR") + QStringLiteral("/translation/Management/m_")
                                + name + QStringLiteral(".qm"));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_texts);
    }
    // Removing a translator that was never installed merely returns false, so English and a failed
    // load need no special case here.
    ~Language() { QCoreApplication::removeTranslator(&m_texts); }
    // The application keeps a pointer to m_texts while it is installed, so the object must stay
    // where it is; a copy would take out a translator it never put in.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_texts;
    bool m_loaded = false;
};

// The smallest rectangle holding every pixel that differs from the corner's.
QRect drawnOn(const QImage& image)
{
    // The bottom right pixel stands for the background, so the image needs at least one pixel and
    // nothing may be drawn in that corner. With differing pixels at (2,3) and (5,4) the result is
    // the rectangle at (2,3), 4 wide and 2 high.
    const QRgb ground = image.pixel(image.width() - 1, image.height() - 1);
    // Starts as a null rectangle, and uniting a null rectangle with another gives the other one.
    // An image of a single colour therefore returns an empty rectangle, which the caller can test
    // with isEmpty.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != ground)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

// The main window shown with its users page, the user name chosen in the
// tree as a user chooses him; his tree item, or none.
QTreeWidgetItem* chooseUser(Management& window, const QString& name)
{
    // Showing comes first because the clicks below need real geometry. A null result means either
    // that the window was never exposed or that the tree has no such user, so callers verify the
    // pointer before going on.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    QTreeWidget* tree = TreeProbe::tree(window);
    // Pressed before the lookup, so that the item is searched for with the users page already
    // brought forward.
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));
    QTreeWidgetItem* user = TreeProbe::item(tree, QStringLiteral("Users/") + name);
    if (user)
        TreeProbe::click(tree, user);
    return user;
}

// The wizard table's row of the user name; -1 when none.
int rowNamed(const QTableWidget* users, const QString& name)
{
    // Compares the text of column 0 exactly, case included, and returns the first match. Each row
    // needs an item in column 0, as the pointer is used without a test.
    for (int row = 0; row < users->rowCount(); ++row) {
        if (users->item(row, 0)->text() == name)
            return row;
    }
    return -1;
}

// Clicks the middle of a cell, which is how the tests tick a box on the page. visualRect answers
// in viewport coordinates, so the click goes to the viewport and not to the view, whose origin
// differs by its headers. The cell must be neither hidden nor scrolled out of sight.
void clickCell(QTableView* view, int row, int column)
{
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// A table of the users page by its object name, searched below the CUserInfo page and not in the
// whole window. An unknown name gives null.
QTableView* pageTable(const Management& window, const QString& name)
{
    return window.findChild<CUserInfo*>()->findChild<QTableView*>(name);
}

// Unticks an access box of the properties dialog as a user does.
void untick(QCheckBox* box)
{
    // The checks before and after make sure the click really changed the box. A failing QVERIFY in
    // a helper marks the test as failed but returns just from the helper, so the caller's next
    // lines still run.
    QVERIFY(box->isChecked());
    // Aims at the tick mark near the left edge. A check box stretched by its layout reacts on its
    // mark and text alone, so a click in the middle of a wide one may land beyond both and do
    // nothing.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    QVERIFY(!box->isChecked());
}

// SQL that sets one byte of a stored record, as another program would.
QString setByte(const QString& table, std::size_t offset, int value, const QString& where)
{
    // MySQL's INSERT(str, pos, len, new) counts positions from 1, hence offset + 1. Offset 3 with
    // value 0 gives INSERT(rec, 4, 1, UNHEX('00')): the fourth byte is replaced and the length and
    // the other bytes of the record stay. The value must be 0 to 255, since two hex digits make
    // the one byte. The condition is filled in last, so a percent sign in it is not taken for a
    // placeholder.
    return QStringLiteral("UPDATE `%1` SET rec = INSERT(rec, %2, 1, UNHEX('%3')) WHERE %4")
        .arg(table)
        .arg(offset + 1)
        .arg(value, 2, 16, QLatin1Char('0'))
        .arg(where);
}

// How many cameras the page lists. The tests expect 0 on the summary, where no single user is
// chosen, and 3 on a user's page, one for each camera that init adds.
int cameraRows(const Management& window)
{
    return window.findChild<CUserInfo*>()->findChild<QTableView*>(QStringLiteral("cameraTable"))->model()->rowCount();
}

} // namespace

// Drives the real main window and its dialogs against a test database. QtTest runs the private
// slots in the order they are declared, feeds each test the rows of its _data twin, and calls init
// and cleanup around every single row, so no row sees what another stored. Most dialogs here are
// modal: a test first arms a drive and a ModalAnswerer, then triggers the menu entry, and checks
// tree, page and database once the dialog is gone.
class UsersWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void treeShowsThePages();
    void wizardFromTheTree_data();
    void wizardFromTheTree();
    void addFailureSaysWhy_data();
    void addFailureSaysWhy();
    void propertiesFromTheTree();
    void storedAsShown();
    void deleteFailureSaysWhy_data();
    void deleteFailureSaysWhy();
    void unreadableUserIsNoEmptyForm_data();
    void unreadableUserIsNoEmptyForm();
    void wholeNames_data();
    void wholeNames();
    void unreadableGroupSaysSoWhole();
    void wizardHeadingHasItsOwnRoom_data();
    void wizardHeadingHasItsOwnRoom();
    void rightsSaveIsWhole_data();
    void rightsSaveIsWhole();
    void saveKeepsWhatOthersStored_data();
    void saveKeepsWhatOthersStored();
    void wizardEditorChangeSurvivesThePagesSave();
    void propertiesKeepWhatOthersStored_data();
    void propertiesKeepWhatOthersStored();
    void propertiesOfAUserRemovedMeanwhile();
    void pageOfAUserRemovedElsewhereSaysSo();
    void propertiesFailureSaysWhy_data();
    void propertiesFailureSaysWhy();
    void unreadablePageOffersNothing_data();
    void unreadablePageOffersNothing();
    void unreadableWizardListSaysSo();
    void wizardClosedAnyWayShowsTheUser_data();
    void wizardClosedAnyWayShowsTheUser();
    void screens();

private:
    // Shows the widget, writes its picture and returns what went wrong; an empty string means
    // success.
    QString save(QWidget* widget, const QString& name);
    QString guidOf(const QString& name) const;
    // The GUID of the camera of that name.
    QString channelOf(const QString& name) const;

    // One object for the whole run, filled by setUp in init and emptied by tearDown in cleanup.
    UsersFixture m_fx;
    // The working folder as it was before the run, put back in cleanupTestCase.
    QString m_previousDir;
    QString m_screens;
};

void UsersWindowTest::initTestCase()
{
    // Installed once, ahead of all tests, because rightsSaveIsWhole hangs a fault on one of the
    // program's debug lines.
    DebugLines::install();
    m_previousDir = QDir::currentPath();
    // The skin is opened by a relative path on the next line, so the working folder has to be the
    // one the test program lies in.
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    QFile css(QStringLiteral("Skin/Management/Default.css"));
    QVERIFY2(css.open(QIODevice::ReadOnly), "the skin is not beside the test");
    // Set on the application, so it styles the windows and dialogs of all the tests. Sizes and
    // pictures that the tests check depend on it.
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    // A folder beside the program's own. mkpath also succeeds when the folder is already there, so
    // pictures of a later run replace the earlier ones.
    m_screens = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QVERIFY(QDir().mkpath(m_screens));
}

void UsersWindowTest::init()
{
    // Must come before the link below. In the program's own folder a "Skin" already exists and the
    // link would fail, so the link needs the working folder that holds once the fixture is set up.
    QVERIFY2(m_fx.setUp(QStringLiteral("userswindow")), qPrintable(m_fx.error()));
    // The style sheet names its pictures from the working folder, as the program runs.
    QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin"), QStringLiteral("Skin")));
    // The cameras become "Gate 1" to "Gate 3". Several tests rely on "Gate 1" being the first row
    // of the camera table.
    QCOMPARE(m_fx.addCameras(QStringLiteral("Gate"), 3).size(), 3);
    // root before bob: the expected lists name the users in this order, so users a test adds
    // itself come after these two.
    QVERIFY(!m_fx.addUser(QStringLiteral("root"), 1).isEmpty());
    QVERIFY(!m_fx.addUser(QStringLiteral("bob"), 5).isEmpty());
    // Logged in before any window exists, since each test builds its own Management afterwards.
    UsersFixture::logIn(QStringLiteral("root"), 1);
}

void UsersWindowTest::cleanup()
{
    // Clears a fault that was armed but never reached, for instance because the test failed
    // earlier; otherwise it would strike in the next test. Done before the database is taken down.
    DebugLines::atStep(QString(), nullptr);
    m_fx.tearDown();
}

void UsersWindowTest::cleanupTestCase()
{
    QDir::setCurrent(m_previousDir);
}

// Walks from the summary to one user and back. The page in front stays the same CUserInfo
// throughout; what changes is its content, so the test checks the rows and not just the page's
// name.
void UsersWindowTest::treeShowsThePages()
{
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CUserInfo"));
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments. Lists of one entry do without them.
    QCOMPARE(userRows(window), (QStringList { "root live", "bob live" }));

    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Users/bob")));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CUserInfo"));
    QCOMPARE(userRows(window), QStringList { "bob live" });
    QCOMPARE(cameraRows(window), 3);

    // Going back to the group must bring both users again and empty the camera table, or bob's
    // cameras would stand under a summary of all users.
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Users")));
    QCOMPARE(userRows(window), (QStringList { "root live", "bob live" }));
    QCOMPARE(cameraRows(window), 0);
}

// The message column also decides the rest of the expectations: the test derives from it whether
// the user must have been added.
void UsersWindowTest::wizardFromTheTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usersReadable");
    QTest::addColumn<QString>("message");
    QTest::newRow("new user") << "carol" << true << "Add user successfully";
    QTest::newRow("name taken") << "bob" << true << "The user already exists!";
    // Without the stored names nobody knows whether the name is taken.
    QTest::newRow("users unreadable") << "carol" << false << "Add user failure";
}

// Adds a user through the wizard opened from the group's menu. The drive and the answer are
// prepared first, because the menu call runs the wizard in a nested event loop and may not return
// until Finish is pressed.
void UsersWindowTest::wizardFromTheTree()
{
    QFETCH(QString, name);
    QFETCH(bool, usersReadable);
    QFETCH(QString, message);
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));

    // Watches for modal windows beside the drive. The wizard is ignored since the drive handles
    // it, one OK is queued for the single box expected, and anything else that pops up is closed
    // and recorded instead of hanging the test.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddUser"));
    answerer.answer(QStringLiteral("OK"));
    bool driven = false;
    // Taken as a plain pointer so that the closure needs no this. It stays valid during the test,
    // as tearDown runs afterwards.
    TestDatabase* db = m_fx.database();
    whenShown<CAddUser>([&driven, db, name, usersReadable](CAddUser* wizard) {
        QTest::mouseClick(buttonByText(wizard, QStringLiteral("Next")), Qt::LeftButton);
        CUserEdit* page = wizard->userPage();
        QTest::keyClicks(page->nameEdit(), name);
        QTest::keyClicks(page->passwordEdit(), QStringLiteral("c4rol"));
        QTest::keyClicks(page->confirmEdit(), QStringLiteral("c4rol"));
        // The table is away for the one click alone. The wizard has already opened with readable
        // users, and the table is back before Finish, so the window can read the users again for
        // the checks below.
        if (!usersReadable)
            db->exec(QStringLiteral("RENAME TABLE users TO users_away"));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnAddBasicUser")), Qt::LeftButton);
        if (!usersReadable)
            db->exec(QStringLiteral("RENAME TABLE users_away TO users"));
        QTest::mouseClick(buttonByText(wizard, QStringLiteral("Finish")), Qt::LeftButton);
        // Set as the very last step, so a drive cut short by a failed check leaves it false.
        driven = true;
    });
    // rightClick returns the menu's entries and chooses the named one. The entries are kept so
    // that a failure can print what the menu did offer.
    const QStringList menu = TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, TreeProbe::item(tree, QStringLiteral("Users"))),
                                                   QStringLiteral("Add New User"));
    QVERIFY2(menu.join(QLatin1Char(',')).contains(QLatin1String("Add New User")), qPrintable(menu.join(QLatin1Char(','))));
    QTRY_VERIFY(driven);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { message });

    // A new user shows in the tree and on the page at once; otherwise nothing changed.
    const bool added = message == QLatin1String("Add user successfully");
    // Looks for carol in all three rows. With the taken name bob she was never asked for, with
    // unreadable users she was refused; both leave two users stored, while success makes it three.
    QCOMPARE(bool(TreeProbe::item(tree, QStringLiteral("Users/carol"))), added);
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CUserInfo"));
    QStringList rows { "root live", "bob live" };
    if (added)
        rows << QStringLiteral("carol live");
    QCOMPARE(userRows(window), rows);
    QCOMPARE(m_fx.hasUser(QStringLiteral("carol")), added);
    QCOMPARE(m_fx.count(QStringLiteral("users")), added ? 3 : 2);
}

// The reason is expected in the box's informative text and the longer sentence in its details, so
// both wordings are pinned separately.
void UsersWindowTest::addFailureSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("detail");
    QTest::newRow("database stopped") << "stopped" << "The database cannot be reached."
                                      << "The database cannot be reached; the user was not added.";
    QTest::newRow("add refused") << "refused" << "The database did not take the changes; none of them was kept."
                                 << "The database refused to add the user; nothing of it was kept.";
}

// "Add User" in the wizard while the database is stopped or refuses: the
// failure gives the reason and the details, as deleting a user does.
void UsersWindowTest::addFailureSaysWhy()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(QString, detail);
    // Refuses inserts alone, and before the window is built: reading still works, so window and
    // wizard open as usual and the fault shows at the add.
    if (fault == QLatin1String("refused"))
        QVERIFY2(m_fx.refuse(QStringLiteral("users"), QStringLiteral("INSERT")), qPrintable(m_fx.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddUser"));
    answerer.answer(QStringLiteral("OK"));
    bool driven = false;
    UsersFixture* fx = &m_fx;
    whenShown<CAddUser>([&driven, &answerer, fx, fault](CAddUser* wizard) {
        QTest::mouseClick(buttonByText(wizard, QStringLiteral("Next")), Qt::LeftButton);
        CUserEdit* page = wizard->userPage();
        QTest::keyClicks(page->nameEdit(), QStringLiteral("carol"));
        QTest::keyClicks(page->passwordEdit(), QStringLiteral("c4rol"));
        QTest::keyClicks(page->confirmEdit(), QStringLiteral("c4rol"));
        // Stopped only after the form is filled, so that opening the wizard and typing are not
        // affected and the failure can come from the add alone.
        if (fault == QLatin1String("stopped"))
            QVERIFY(fx->stopDatabase());
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnAddBasicUser")), Qt::LeftButton);
        // Waits for the failure box while the database is still down. Restarting comes next and
        // Finish last, so that the window has a database to read when the wizard closes.
        QVERIFY(answerer.waitAllAnswered());
        if (fault == QLatin1String("stopped"))
            QVERIFY(fx->restartDatabase());
        QTest::mouseClick(buttonByText(wizard, QStringLiteral("Finish")), Qt::LeftButton);
        driven = true;
    });
    TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, TreeProbe::item(tree, QStringLiteral("Users"))),
                          QStringLiteral("Add New User"));
    QTRY_VERIFY(driven);
    // Exactly one box: a second one, such as a report about reading the users, would fail here.
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen failure = answerer.seen().first();
    QCOMPARE(failure.title, QStringLiteral("Orvel"));
    QCOMPARE(failure.text, QStringLiteral("Add user failure"));
    QCOMPARE(failure.informative, reason);
    QCOMPARE(failure.detail, detail);
    // Compared as int, the type the recorded icon is matched against.
    QCOMPARE(failure.icon, int(QMessageBox::Warning));
    QVERIFY(!m_fx.hasUser(QStringLiteral("carol")));
    QCOMPARE(m_fx.count(QStringLiteral("users")), 2);
}

// Changes bob's Live right in the properties dialog and follows it back: the tree must keep him
// chosen and the page must show the stored value without being asked to.
void UsersWindowTest::propertiesFromTheTree()
{
    Management window;
    QTreeWidgetItem* bob = chooseUser(window, QStringLiteral("bob"));
    QVERIFY(bob);
    QTreeWidget* tree = TreeProbe::tree(window);
    QCOMPARE(userRows(window), QStringList { "bob live" });

    bool driven = false;
    QString title;
    // The title is copied out here because it is checked after the dialog has closed. Item 1 of
    // the navigation is the access page, which has to be in front before its box can be clicked.
    whenShown<CUserSet>([&driven, &title](CUserSet* dialog) {
        title = dialog->windowTitle();
        dialog->navigation()->setCurrentItem(dialog->navigation()->topLevelItem(1));
        QCheckBox* live = dialog->accessPage()->liveBox();
        // Clicks the tick mark itself near the left edge, as untick does.
        QTest::mouseClick(live, Qt::LeftButton, Qt::NoModifier, QPoint(5, live->height() / 2));
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        driven = true;
    });
    TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, bob), QStringLiteral("Change User"));
    QTRY_VERIFY(driven);
    QCOMPARE(title, QStringLiteral("User Properties - bob"));
    // Still bob, read again from the database.
    QCOMPARE(TreeProbe::path(tree->currentItem()), QStringLiteral("Users/bob"));
    // "bob" without " live" proves the change arrived on the page; his three cameras must still be
    // listed below.
    QCOMPARE(userRows(window), QStringList { "bob" });
    QCOMPARE(cameraRows(window), 3);
}

// Emoji typed past the end of the wizard's fields and of the properties
// dialog's password: the fields keep whole characters, and the user is
// stored exactly as they showed him.
void UsersWindowTest::storedAsShown()
{
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));
    // Four bytes in UTF-8 and one character, but two UTF-16 units in a QString. A field cut at a
    // fixed number of units or bytes could keep half of it, and that is what the repeated typing
    // provokes.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddUser"));
    answerer.ignore(QStringLiteral("CUserSet"));
    answerer.answer(QStringLiteral("OK"));
    QString name;
    QString password;
    bool driven = false;
    // Captures by reference: name, password and driven are declared outside and are read after the
    // wizard has closed.
    whenShown<CAddUser>([&](CAddUser* wizard) {
        QTest::mouseClick(buttonByText(wizard, QStringLiteral("Next")), Qt::LeftButton);
        CUserEdit* page = wizard->userPage();
        WholeTyping::repeat(page->nameEdit(), grin, 21);
        WholeTyping::repeat(page->passwordEdit(), grin, 21);
        WholeTyping::repeat(page->confirmEdit(), grin, 21);
        // Read from the fields before the button is pressed. The expectation is what the user saw,
        // not the 21 characters typed, of which the field may have kept fewer.
        name = page->nameEdit()->text();
        password = page->passwordEdit()->text();
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnAddBasicUser")), Qt::LeftButton);
        QTest::mouseClick(buttonByText(wizard, QStringLiteral("Finish")), Qt::LeftButton);
        driven = true;
    });
    TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, TreeProbe::item(tree, QStringLiteral("Users"))),
                          QStringLiteral("Add New User"));
    QTRY_VERIFY(driven);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { "Add user successfully" });
    // Whole is not enough by itself, as an empty text would be whole too; the startsWith below
    // makes sure at least one character was kept.
    QVERIFY(WholeTyping::whole(name) && WholeTyping::whole(password));
    QVERIFY(name.startsWith(grin));
    QTreeWidgetItem* added = TreeProbe::item(tree, QStringLiteral("Users/") + name);
    QVERIFY(added);
    // The tree item carries the user's GUID in this role, and the stored record is fetched by it.
    // So the name in the record can be compared instead of being used for the search.
    const QString guid = added->data(0, Qt::UserRole + 1).toString();
    QCOMPARE(RecordField::text(m_fx.user(guid).name), name);
    QCOMPARE(RecordField::text(m_fx.user(guid).password), password);

    // A new password in the properties dialog, typed past its end too.
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x81");
    QString newPassword;
    // Reset because the second drive reports through the same flag; left true, the wait below
    // would pass before the dialog was ever driven.
    driven = false;
    whenShown<CUserSet>([&](CUserSet* dialog) {
        for (QLineEdit* edit : { dialog->basicPage()->passwordEdit(), dialog->basicPage()->repeatEdit() }) {
            // Emptied first, so that what the field holds afterwards comes from the typing alone.
            // Both fields get the same text, as password and repetition have to agree.
            edit->clear();
            WholeTyping::repeat(edit, grinning, 21);
        }
        newPassword = dialog->basicPage()->passwordEdit()->text();
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        driven = true;
    });
    TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, added), QStringLiteral("Change User"));
    QTRY_VERIFY(driven);
    QVERIFY(WholeTyping::whole(newPassword));
    QVERIFY(newPassword.startsWith(grinning));
    QCOMPARE(RecordField::text(m_fx.user(guid).password), newPassword);
    // The name was not touched in the dialog and must have come through its save unchanged, emoji
    // included.
    QCOMPARE(RecordField::text(m_fx.user(guid).name), name);
}

// Two places to delete from times two faults. The text depends on the fault alone, so both places
// share it.
void UsersWindowTest::deleteFailureSaysWhy_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    const QString stopped = QStringLiteral("The database cannot be reached; the user was not removed.");
    const QString refused = QStringLiteral("The database refused to delete the user; the user is kept as before.");
    QTest::newRow("tree, database stopped") << "tree" << "stopped" << stopped;
    QTest::newRow("tree, delete refused") << "tree" << "refused" << refused;
    QTest::newRow("wizard, database stopped") << "wizard" << "stopped" << stopped;
    QTest::newRow("wizard, delete refused") << "wizard" << "refused" << refused;
}

// "Delete User" from the tree's menu and "Delete" in the wizard's table,
// when the database is stopped or refuses: the failure says why.
void UsersWindowTest::deleteFailureSaysWhy()
{
    QFETCH(QString, from);
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    if (fault == QLatin1String("refused"))
        QVERIFY2(m_fx.refuse(QStringLiteral("users"), QStringLiteral("DELETE")), qPrintable(m_fx.error()));
    Management window;
    QTreeWidgetItem* bob = chooseUser(window, QStringLiteral("bob"));
    QVERIFY(bob);
    QTreeWidget* tree = TreeProbe::tree(window);

    // Two boxes are expected in this order: the question, answered with Yes, and then the failure,
    // answered with OK. That is why the failure is entry 1 of the record further down.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddUser"));
    answerer.answer(QStringLiteral("Yes"));
    answerer.answer(QStringLiteral("OK"));
    if (from == QLatin1String("tree")) {
        // Stopped once bob is in the tree; earlier there would be no item to open the menu on.
        if (fault == QLatin1String("stopped"))
            QVERIFY(m_fx.stopDatabase());
        TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, bob), QStringLiteral("Delete User"));
    } else {
        bool driven = false;
        whenShown<CAddUser>([&](CAddUser* wizard) {
            QTest::mouseClick(buttonByText(wizard, QStringLiteral("Next")), Qt::LeftButton);
            QTableWidget* users = wizard->userPage()->userTable();
            const int row = rowNamed(users, QStringLiteral("bob"));
            QVERIFY(row >= 0);
            // The row is looked up while the database still answers, then the database is stopped
            // right before the click on the row's delete cell.
            if (fault == QLatin1String("stopped"))
                QVERIFY(m_fx.stopDatabase());
            // Column 2 is the delete cell of the row; column 1, used by other tests, opens the
            // editor. The rectangle is in viewport coordinates, so the viewport gets the click.
            QTest::mouseClick(users->viewport(), Qt::LeftButton, Qt::NoModifier,
                              users->visualItemRect(users->item(row, 2)).center());
            // Both boxes must be gone before Finish is clicked, because they are modal and stand
            // in front of the wizard.
            QVERIFY(answerer.waitAllAnswered());
            // bob is still listed: nothing was removed.
            QCOMPARE(users->rowCount(), 2);
            QTest::mouseClick(buttonByText(wizard, QStringLiteral("Finish")), Qt::LeftButton);
            driven = true;
        });
        TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, TreeProbe::item(tree, QStringLiteral("Users"))),
                              QStringLiteral("Add New User"));
        QTRY_VERIFY(driven);
    }
    // Already met when the wizard was used; for the tree this is the wait for question and
    // failure.
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.seen().size(), 2);
    const ModalAnswerer::Seen failure = answerer.seen().at(1);
    QCOMPARE(failure.text, QStringLiteral("Remove user failed!"));
    QCOMPARE(failure.detail, reason);
    QCOMPARE(failure.icon, int(QMessageBox::Warning));
    QVERIFY(m_fx.hasUser(QStringLiteral("bob")));
}

void UsersWindowTest::unreadableUserIsNoEmptyForm_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("tree") << "tree";
    QTest::newRow("wizard") << "wizard";
}

// "Change User" from the tree's menu and "Editor" in the wizard's table with
// the database stopped: no empty form that only refuses, but why it failed.
void UsersWindowTest::unreadableUserIsNoEmptyForm()
{
    QFETCH(QString, from);
    // The raw stored records, taken before the fault. Comparing them at the end shows that the
    // failed attempt wrote nothing.
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("users"));
    Management window;
    QTreeWidgetItem* bob = chooseUser(window, QStringLiteral("bob"));
    QVERIFY(bob);
    QTreeWidget* tree = TreeProbe::tree(window);

    // Whatever opens (the failure, or an empty properties dialog) is noted and closed.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // CUserSet is left out of the ignored dialogs on purpose: if the properties dialog opened
    // after all, it would be recorded and the count or kind below would not match.
    answerer.ignore(QStringLiteral("CAddUser"));
    if (from == QLatin1String("tree")) {
        QVERIFY(m_fx.stopDatabase());
        TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, bob), QStringLiteral("Change User"));
    } else {
        bool driven = false;
        whenShown<CAddUser>([&](CAddUser* wizard) {
            QTest::mouseClick(buttonByText(wizard, QStringLiteral("Next")), Qt::LeftButton);
            QTableWidget* users = wizard->userPage()->userTable();
            const int row = rowNamed(users, QStringLiteral("bob"));
            QVERIFY(row >= 0);
            // The wizard's list was read before this, so bob has a row whose editor cell can be
            // clicked although his record can no longer be fetched.
            QVERIFY(m_fx.stopDatabase());
            QTest::mouseClick(users->viewport(), Qt::LeftButton, Qt::NoModifier,
                              users->visualItemRect(users->item(row, 1)).center());
            QTest::mouseClick(buttonByText(wizard, QStringLiteral("Finish")), Qt::LeftButton);
            driven = true;
        });
        TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, TreeProbe::item(tree, QStringLiteral("Users"))),
                              QStringLiteral("Add New User"));
        QTRY_VERIFY(driven);
    }
    QTRY_VERIFY(!answerer.seen().isEmpty());
    // Gives a second dialog the time to appear, so that the count of one on the next line means
    // something.
    QTest::qWait(50);
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen failure = answerer.seen().at(0);
    // "box" is how a message box is recorded; it tells the failure report from some other dialog
    // that happened to open.
    QCOMPARE(failure.kind, QStringLiteral("box"));
    QCOMPARE(failure.text, QStringLiteral("The user could not be read!"));
    QCOMPARE(failure.detail, QStringLiteral("The database cannot be reached."));
    QCOMPARE(m_fx.rows(QStringLiteral("users")), before);
}

void UsersWindowTest::wholeNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Chinese") << "zh_CN";
}

// The users summary at the window's first size: the name column takes the
// width the other columns leave, a name of ordinary length shows whole, and
// any name is read whole in its tool tip.
void UsersWindowTest::wholeNames()
{
    QFETCH(QString, language);
    // Built before the window, so that its texts are in this language from the start, and kept
    // until the end of the test.
    const Language texts(language);
    QVERIFY(texts.loaded());
    const QString ordinary = QStringLiteral("Maximilian");
    const QString longest = QStringLiteral("Maximilian_Mustermann");
    // Added before the window is built, so that both names are in the list when the columns are
    // sized.
    for (const QString& name : { ordinary, longest })
        QVERIFY(!m_fx.addUser(name, 5).isEmpty());

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At least its usual size; wider where the camera page's columns need it.
    QCOMPARE(window.height(), 700);
    QVERIFY(window.width() >= 1000);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));
    auto* table = window.findChild<CUserInfo*>()->findChild<QTableView*>(QStringLiteral("userTable"));
    // Lets the table finish its layout before widths are measured.
    QTest::qWait(50);
    // The others no wider than their words; the names get what is left.
    int others = 0;
    // Starts at 1, since column 0 holds the names and is checked against the rest. Hidden columns
    // take no width and are passed over.
    for (int c = 1; c < table->model()->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        others += table->columnWidth(c);
        // A column may be as wide as the larger of its widest cell and its heading. The cast is
        // needed because sizeHintForColumn is protected in QTableView but public in
        // QAbstractItemView.
        QVERIFY2(table->columnWidth(c)
                     <= qMax(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c),
                             table->horizontalHeader()->sectionSizeHint(c)),
                 qPrintable(QStringLiteral("column %1: %2 px").arg(c).arg(table->columnWidth(c))));
    }
    // Equality, not a minimum: the columns must fill the viewport exactly. For example, with a
    // viewport of 700 px and other columns of 120 and 80 px the names must get 500.
    QCOMPARE(table->columnWidth(0), table->viewport()->width() - others);
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex name = table->model()->index(row, 0);
        QCOMPARE(tipAsShown(name.data(Qt::ToolTipRole).toString()), name.data().toString());
        // The longest name may be cut in the cell, as its tool tip gives it whole; just the
        // ordinary one has to fit.
        if (name.data().toString() != ordinary)
            continue;
        // The bare width of the text. The cell has to be wider than that, not equal, because it
        // also keeps a margin around the text.
        const int needed = table->fontMetrics().horizontalAdvance(ordinary);
        QVERIFY2(table->visualRect(name).width() > needed,
                 qPrintable(QStringLiteral("%1 px for %2 px of name").arg(table->visualRect(name).width()).arg(needed)));
    }
}

// The users group that could not be read says so; the tree is narrow, and
// the whole sentence is there for who points at it.
void UsersWindowTest::unreadableGroupSaysSoWhole()
{
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Stopped after the window is up and before the users page is asked for, so it is the users
    // group that meets the fault and not the start of the window.
    QVERIFY(m_fx.stopDatabase());
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));
    QTreeWidget* tree = TreeProbe::tree(window);
    QTreeWidgetItem* group = TreeProbe::item(tree, QStringLiteral("Users"));
    // One child exactly: the marker takes the place of the users and does not stand beside some of
    // them.
    QVERIFY(group && group->childCount() == 1);
    QTreeWidgetItem* marker = group->child(0);
    const QString sentence = QStringLiteral("Connect to the database fails");
    QCOMPARE(marker->text(0), sentence);
    const QRect at = tree->visualItemRect(marker);
    // The event is sent straight to the viewport instead of resting the mouse there, which spares
    // the tool tip delay. It needs the position twice, within the viewport and on the screen.
    QHelpEvent point(QEvent::ToolTip, at.center(), tree->viewport()->mapToGlobal(at.center()));
    QCoreApplication::sendEvent(tree->viewport(), &point);
    QTRY_COMPARE(QToolTip::text(), sentence);
    // QToolTip is shared by the whole application, so a tip left open could be found by a later
    // test.
    QToolTip::hideText();
}

void UsersWindowTest::wizardHeadingHasItsOwnRoom_data()
{
    // The same three languages as the users table is checked in.
    wholeNames_data();
}

// "Manage user access..." in every shipped language: the users page's
// heading stands below the banner's picture, never over it, and shows whole.
void UsersWindowTest::wizardHeadingHasItsOwnRoom()
{
    QFETCH(QString, language);
    const Language texts(language);
    QVERIFY(texts.loaded());
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* manage = nullptr;
    // The action is searched by its translated text, in the context the menu uses, so it is found
    // in each language; with English the source text comes back unchanged.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QCoreApplication::translate("CMenuAndToolBar", "Manage user access..."))
            manage = action;
    }
    QVERIFY(manage);
    // Starts out as a failure, so that a drive that never runs is reported and does not pass as an
    // empty problem.
    QString problem = QStringLiteral("the wizard never showed");
    whenShown<CAddUser>([&problem](CAddUser* wizard) {
        // The button, too, carries its translated text here, unlike in the tests that run in
        // English.
        QTest::mouseClick(buttonByText(wizard, QCoreApplication::translate("CAddUser", "Next")), Qt::LeftButton);
        QTest::qWait(50);
        // Fetched before the second label is made: both bear the name "top" under the same parent,
        // and a later search could return the wrong one.
        auto* heading = wizard->userPage()->findChild<QLabel*>(QStringLiteral("top"));
        // The same banner without words, to tell the picture from the words.
        QLabel bare(wizard->userPage());
        // Style sheet rules can name a widget's object name and its ancestors, so the same name
        // and the same parent give it the same banner. ensurePolished applies the style without
        // showing the label, and the equal size makes the two pictures comparable pixel by pixel.
        bare.setObjectName(QStringLiteral("top"));
        bare.ensurePolished();
        bare.resize(heading->size());
        const QImage plain = bare.grab().toImage();
        const QImage shown = heading->grab().toImage();
        const QRect picture = drawnOn(plain);
        bool overPicture = false;
        // Within the picture's rectangle both images must be the same; one pixel that differs
        // means words were drawn there. An empty rectangle has its bottom above its top, so the
        // loops do not run and the first check below reports it.
        for (int y = picture.top(); y <= picture.bottom() && !overPicture; ++y) {
            for (int x = picture.left(); x <= picture.right() && !overPicture; ++x)
                overPicture = shown.pixel(x, y) != plain.pixel(x, y);
        }
        // The order matters: without a picture or without words the comparison of the two says
        // nothing, so those cases are reported first. The size is checked last, against what the
        // heading asks for with its text.
        if (picture.isEmpty())
            problem = QStringLiteral("no banner picture drawn");
        else if (shown == plain)
            problem = QStringLiteral("no heading drawn");
        else if (overPicture)
            problem = QStringLiteral("the heading is drawn over the picture");
        else if (heading->height() < heading->sizeHint().height() || heading->width() < heading->sizeHint().width())
            problem = QStringLiteral("the heading is cut: %1x%2 for %3x%4")
                          .arg(heading->width()).arg(heading->height())
                          .arg(heading->sizeHint().width()).arg(heading->sizeHint().height());
        else
            problem.clear();
        // Ends the wizard whatever was found, so that trigger returns and the problem can be
        // reported by the test itself.
        wizard->close();
    });
    manage->trigger();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void UsersWindowTest::rightsSaveIsWhole_data()
{
    QTest::addColumn<QString>("fault");
    // Whether the fault stays until the test heals it; a lost connection is
    // made again at the next call.
    QTest::addColumn<bool>("lasting");
    QTest::newRow("saved") << "none" << false;
    QTest::newRow("rights refused") << "rights refused" << true;
    // A user write after the first is refused too, as an undo would be.
    QTest::newRow("rights refused, users refused after one write") << "rights and users refused" << true;
    QTest::newRow("connection lost after the user") << "connection lost" << false;
    QTest::newRow("database stopped") << "database stopped" << true;
}

// "Yes" in the users page's bar after bob lost "Live" in the user table and
// on his first camera: the user row and the rights are stored together or not
// at all. When nothing was kept the user reads so, and the ticks stay as he
// set them, with the bar, so that Yes stores them once the database answers
// again; leaving the page while it does not answer leaves him there.
void UsersWindowTest::rightsSaveIsWhole()
{
    QFETCH(QString, fault);
    QFETCH(bool, lasting);
    // The stored record as raw bytes, so that comparing two of them covers each field. Without a
    // matching row, value(0) gives an empty array.
    const auto storedBob = [this] { return m_fx.rows(QStringLiteral("users"), QStringLiteral("name = 'bob'")).value(0); };
    const QByteArray bobBefore = storedBob();
    const auto bob = recordFrom<__tagZkUserInfo>(bobBefore);
    const QString bobGuid = RecordField::text(bob.guid);
    QString firstCamera;
    // Looks up the GUID of "Gate 1", since the rights records name their camera by GUID and the
    // table on the page by name.
    for (const QByteArray& bytes : m_fx.rows(QStringLiteral("channels"))) {
        const auto channel = recordFrom<__tagZkChannelParam>(bytes);
        if (RecordField::text(channel.name) == QLatin1String("Gate 1"))
            firstCamera = RecordField::text(channel.channelGuid);
    }
    QVERIFY(!firstCamera.isEmpty());
    // Bytes again, in the order the fixture returns the rows, so a change to any field of any
    // right shows up.
    const auto storedRights = [this, bobGuid] {
        QList<QByteArray> rows;
        for (const auto& row : m_fx.rights(bobGuid))
            rows << bytesOf(row);
        return rows;
    };
    const QList<QByteArray> rightsBefore = storedRights();
    QCOMPARE(rightsBefore.size(), 3);

    TestDatabase* db = m_fx.database();
    // The prefix covers both "rights refused" and "rights and users refused". Only updates are
    // refused, so the page can still read the rights and show them.
    if (fault.startsWith(QLatin1String("rights")))
        QVERIFY2(m_fx.refuse(QStringLiteral("channel_rights"), QStringLiteral("UPDATE")), qPrintable(m_fx.error()));
    if (fault == QLatin1String("rights and users refused")) {
        // MyISAM knows no transactions, so the row written here stays even when the program rolls
        // its own update back. The first update of a user finds 0 rows, passes and leaves one; the
        // second finds 1, which is above 0, and is refused. A transactional counter would return
        // to 0 with the rollback and let a second write through.
        QVERIFY(db->exec(QStringLiteral("CREATE TABLE users_written (n INT) ENGINE=MyISAM")));
        QVERIFY(db->exec(QStringLiteral("CREATE TRIGGER users_once BEFORE UPDATE ON users FOR EACH ROW BEGIN "
                                        "IF (SELECT COUNT(*) FROM users_written) > 0 THEN SIGNAL SQLSTATE '45000' "
                                        "SET MESSAGE_TEXT = 'refused by the test'; END IF; "
                                        "INSERT INTO users_written VALUES (1); END")));
    }
    // Arms a step on the program's own debug line, so that the connections are cut while the save
    // is under way and not before or after it. stepPending further down tells whether that line
    // was reached.
    if (fault == QLatin1String("connection lost"))
        DebugLines::atStep(QStringLiteral("SetUserInfo: "),
                           [this] { QVERIFY2(m_fx.killProgramConnections(), "no connection of the program"); });

    Management window;
    QVERIFY(chooseUser(window, QStringLiteral("bob")));
    auto* page = window.findChild<CUserInfo*>();
    auto* users = page->findChild<QTableView*>(QStringLiteral("userTable"));
    auto* cameras = page->findChild<QTableView*>(QStringLiteral("cameraTable"));
    const auto click = [](QTableView* view, int row, int column) {
        const QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };
    // Row 0, column 1 of the camera table: Live on "Gate 1", the box that is unticked here.
    const auto cameraLive = [cameras] {
        return cameras->model()->index(0, 1).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    };
    QCOMPARE(cameras->model()->index(0, 0).data().toString(), QStringLiteral("Gate 1"));
    // One edit in the user table and one in the camera table, so that the save has to write to two
    // database tables and can fail between them.
    click(users, 0, QUserAccessModel::LiveColumn);
    click(cameras, 0, 1);
    // The page shows both edits already, and the bar that offers to save them is out, before
    // anything is stored.
    QCOMPARE(userRows(window), QStringList { "bob" });
    QVERIFY(!cameraLive());
    auto* bar = page->findChild<CSaveTip*>();
    QVERIFY(bar->isVisible());
    auto* yes = bar->findChild<QPushButton*>(QStringLiteral("SaveYes"));
    // After the page was read and edited, so that the save is the first thing to find the database
    // gone.
    if (fault == QLatin1String("database stopped"))
        QVERIFY(m_fx.stopDatabase());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    if (fault != QLatin1String("none")) {
        answerer.answer(QStringLiteral("OK"));
        QTest::mouseClick(yes, Qt::LeftButton);
        QVERIFY(answerer.waitAllAnswered());
        QTest::qWait(50);
        // Guards the "connection lost" row: if the step never ran, the save was not disturbed and
        // the checks below would judge something else. The other rows arm no step.
        QVERIFY2(!DebugLines::stepPending(), "the fault never ran");
        QCOMPARE(answerer.texts(), QStringList { "Database error, the changes were not saved!" });
        // ...with its reason.
        QCOMPARE(answerer.seen().first().informative,
                 fault == QLatin1String("database stopped")
                     ? QStringLiteral("The database cannot be reached.")
                     : QStringLiteral("The database did not take the changes; none of them was kept."));
        // Nothing was kept...
        QCOMPARE(storedBob(), bobBefore);
        QCOMPARE(storedRights(), rightsBefore);
        // ...and nothing of the user's work is lost: his ticks and the bar to save them.
        QCOMPARE(userRows(window), QStringList { "bob" });
        QVERIFY(!cameraLive());
        QVERIFY(bar->isVisible());
        QVERIFY(page->isDirty());

        // Skipped for the lost connection, because there the next save would reconnect and
        // succeed, and the page would be left.
        if (lasting) {
            // Leaving asks, and a save that fails again keeps him with his ticks.
            answerer.answer(QStringLiteral("Yes"));
            answerer.answer(QStringLiteral("OK"));
            QTreeWidget* tree = TreeProbe::tree(window);
            TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Users")));
            QVERIFY(answerer.waitAllAnswered());
            QTest::qWait(50);
            // The answerer's record keeps growing through the test, so mid(1) skips the first
            // failure and leaves the question and the second failure.
            QCOMPARE(answerer.texts().mid(1),
                     (QStringList { "You have made changes to the configuration. Save the changes to apply them to "
                                    "the system?",
                                    "Database error, the changes were not saved!" }));
            QCOMPARE(TreeProbe::path(tree->currentItem()), QStringLiteral("Users/bob"));
            QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CUserInfo"));
            QCOMPARE(page->shownUser(), QStringLiteral("bob"));
            QCOMPARE(userRows(window), QStringList { "bob" });
            QVERIFY(!cameraLive());
            QVERIFY(bar->isVisible());
        }

        // The database answers again.
        QVERIFY(db->exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_channel_rights_UPDATE")));
        QVERIFY(db->exec(QStringLiteral("DROP TRIGGER IF EXISTS users_once")));
        if (fault == QLatin1String("database stopped"))
            QVERIFY(m_fx.restartDatabase());
    }
    // The first Yes when there is no fault, and a retry of the kept edits in all other rows. From
    // here on each row expects the same result.
    QTest::mouseClick(yes, Qt::LeftButton);
    QTest::qWait(50);
    // No further box: stored as edited, and read back from the database.
    QCOMPARE(answerer.texts().size(), fault == QLatin1String("none") ? 0 : lasting ? 3 : 1);
    const __tagZkUserInfo stored = m_fx.user(bobGuid);
    // Live is gone as edited, while Playback and the password, which the user did not touch, are
    // as before.
    QCOMPARE(int(stored.liveAccess), 0);
    QCOMPARE(int(stored.playbackAccess), 1);
    QCOMPARE(RecordField::text(stored.password), RecordField::text(bob.password));
    // Live is withdrawn on "Gate 1" alone; the other two cameras keep it.
    for (const auto& row : m_fx.rights(bobGuid))
        QCOMPARE(int(row.liveRight), RecordField::text(row.channelGuid) == firstCamera ? 0 : 1);
    QCOMPARE(userRows(window), QStringList { "bob" });
    QVERIFY(!cameraLive());
    QVERIFY(!bar->isVisible());
    QVERIFY(!page->isDirty());
}

void UsersWindowTest::saveKeepsWhatOthersStored_data()
{
    QTest::addColumn<QString>("page");      // the user chosen; empty for the summary
    QTest::addColumn<QString>("table");     // the page's table the user clicks in
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("elsewhere"); // bob's record another program changes meanwhile
    // bob's Live and Playback, carol's Live, bob's PTZ and Playback on Gate 1, as stored after Yes.
    QTest::addColumn<QList<int>>("stored");
    // The rows stand as root 0, bob 1, carol 2, so row 2 is carol. She loses Live by the click and
    // bob loses Playback elsewhere, which gives 1, 0, 0 and leaves the two rights on "Gate 1" at
    // 1, 1. The enum value is cast because the column was declared as int and QtTest wants the
    // exact type.
    QTest::newRow("summary: carol's Live, bob's Playback revoked elsewhere")
        << QString() << "userTable" << 2 << int(QUserAccessModel::LiveColumn) << "user" << QList<int> { 1, 0, 0, 1, 1 };
    QTest::newRow("bob: his Live, his Playback revoked elsewhere")
        << "bob" << "userTable" << 0 << int(QUserAccessModel::LiveColumn) << "user" << QList<int> { 0, 0, 1, 1, 1 };
    // Row 0 of the camera table is "Gate 1" and column 2 its PTZ box. The click and the change
    // elsewhere hit the same rights record, which ends at 0, 0 while the user records stay at 1,
    // 1, 1.
    QTest::newRow("bob: PTZ on Gate 1, Playback on Gate 1 revoked elsewhere")
        << "bob" << "cameraTable" << 0 << 2 << "rights" << QList<int> { 1, 1, 1, 0, 0 };
}

// The users page was read, the user ticks a box, and meanwhile another
// program revokes one of bob's rights that the page still shows granted:
// Yes in the bar stores the tick and keeps the revocation.
void UsersWindowTest::saveKeepsWhatOthersStored()
{
    QFETCH(QString, page);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, elsewhere);
    QFETCH(QList<int>, stored);
    // Added before the window is built, so that the summary already lists her as its third row.
    QVERIFY(!m_fx.addUser(QStringLiteral("carol"), 5).isEmpty());
    const QString bobGuid = guidOf(QStringLiteral("bob"));
    QVERIFY(!bobGuid.isEmpty());
    const QString gate1 = channelOf(QStringLiteral("Gate 1"));
    QVERIFY(!gate1.isEmpty());

    Management window;
    if (page.isEmpty()) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));
        QCOMPARE(userRows(window), (QStringList { "root live", "bob live", "carol live" }));
    } else {
        QVERIFY(chooseUser(window, page));
        QCOMPARE(pageTable(window, QStringLiteral("cameraTable"))->model()->index(0, 0).data().toString(),
                 QStringLiteral("Gate 1"));
    }
    // The tick comes before the outside change, so the page is holding values read earlier when
    // Yes is pressed.
    clickCell(pageTable(window, table), row, column);
    auto* bar = window.findChild<CUserInfo*>()->findChild<CSaveTip*>();
    QVERIFY(bar->isVisible());

    // Written straight into the table, so the window gets no word of it. A single byte is changed,
    // in bob's own record or in his rights for "Gate 1".
    if (elsewhere == QLatin1String("user"))
        QVERIFY(m_fx.database()->exec(setByte(QStringLiteral("users"), offsetof(__tagZkUserInfo, playbackAccess), 0,
                                              QStringLiteral("guid = '%1'").arg(bobGuid))));
    else
        QVERIFY(m_fx.database()->exec(setByte(QStringLiteral("channel_rights"),
                                              offsetof(__tagZkUserChannelRights, playbackRight), 0,
                                              QStringLiteral("user_guid = '%1' AND channel_guid = '%2'")
                                                  .arg(bobGuid, gate1))));
    // root is neither clicked nor changed elsewhere, so his record has to be the same, byte for
    // byte, after the save.
    const QList<QByteArray> rootBefore = m_fx.rows(QStringLiteral("users"), QStringLiteral("name = 'root'"));

    // No answers are queued, because this save must raise no box at all; one that did come would
    // be closed and found in the texts.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(answerer.texts(), QStringList());
    QVERIFY(!bar->isVisible());

    const __tagZkUserInfo bob = m_fx.user(bobGuid);
    const __tagZkUserInfo carol = m_fx.user(guidOf(QStringLiteral("carol")));
    // The two places for "Gate 1" start at -1, which no right has, so a missing rights record
    // fails the comparison instead of looking like a revoked right.
    QList<int> now { bob.liveAccess, bob.playbackAccess, carol.liveAccess, -1, -1 };
    for (const auto& rights : m_fx.rights(bobGuid)) {
        if (RecordField::text(rights.channelGuid) == gate1) {
            now[3] = rights.ptzRight;
            now[4] = rights.playbackRight;
        } else {
            // The other cameras as added: every right.
            QCOMPARE(int(rights.ptzRight) + rights.playbackRight + rights.liveRight + rights.cameraRight, 4);
        }
    }
    QCOMPARE(now, stored);
    QCOMPARE(m_fx.rows(QStringLiteral("users"), QStringLiteral("name = 'root'")), rootBefore);
    // The page shows what is stored now, the revocation too.
    if (!page.isEmpty() && elsewhere == QLatin1String("user")) {
        QCOMPARE(pageTable(window, QStringLiteral("userTable"))
                     ->model()->index(0, QUserAccessModel::PlaybackColumn).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Unchecked));
    }
}

// bob's page with a tick not yet saved; "Manage user access..." and, in the
// wizard, "Editor" on bob: Playback unticked there and stored. Saving the
// page afterwards keeps it unticked and stores the page's tick too.
void UsersWindowTest::wizardEditorChangeSurvivesThePagesSave()
{
    const QString bobGuid = guidOf(QStringLiteral("bob"));
    const QString gate1 = channelOf(QStringLiteral("Gate 1"));
    Management window;
    QVERIFY(chooseUser(window, QStringLiteral("bob")));
    // Column 1 of the first camera, so Live on "Gate 1" is unticked on the page and stays unsaved
    // while the wizard is opened.
    clickCell(pageTable(window, QStringLiteral("cameraTable")), 0, 1);
    auto* page = window.findChild<CUserInfo*>();
    auto* bar = page->findChild<CSaveTip*>();
    QVERIFY(bar->isVisible());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddUser"));
    answerer.ignore(QStringLiteral("CUserSet"));
    // Whichever way the main window asks to store the page's tick: Yes.
    answerer.answer(QStringLiteral("Yes"));
    // -1 means the dialog never got as far as storing, so it cannot be mistaken for the 0 that is
    // expected.
    int playbackStoredInDialog = -1;
    // Both drives are armed before the action is triggered, since the dialogs nest: the click on
    // "Editor" inside the wizard's drive opens the properties dialog, whose drive then runs while
    // the wizard's waits.
    WhenModal<CUserSet> properties([&](CUserSet* dialog) {
        dialog->navigation()->setCurrentItem(dialog->navigation()->topLevelItem(1));
        untick(dialog->accessPage()->playbackBox());
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        // Read from the database right after OK, while the wizard is still open. It shows that the
        // dialog stored the change itself, so a wrong value at the end would come from the later
        // save.
        playbackStoredInDialog = m_fx.user(bobGuid).playbackAccess;
    });
    WhenModal<CAddUser> wizard([&](CAddUser* added) {
        QTest::mouseClick(buttonByText(added, QStringLiteral("Next")), Qt::LeftButton);
        QTableWidget* users = added->userPage()->userTable();
        const int row = rowNamed(users, QStringLiteral("bob"));
        QVERIFY(row >= 0);
        QTest::mouseClick(users->viewport(), Qt::LeftButton, Qt::NoModifier,
                          users->visualItemRect(users->item(row, 1)).center());
        QTest::mouseClick(buttonByText(added, QStringLiteral("Finish")), Qt::LeftButton);
    });
    QAction* manage = menuAction(window, QStringLiteral("Manage user access..."));
    QVERIFY(manage);
    manage->trigger();
    QVERIFY(wizard.done() && properties.done());
    QCOMPARE(playbackStoredInDialog, 0);
    // The main window may have asked about the unsaved tick on its own and stored it, in which
    // case the bar is gone; otherwise it is saved here. Either way the expectations below are the
    // same.
    if (bar->isVisible())
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(50);
    // The question comes up once, and no failure with it.
    QCOMPARE(answerer.texts(),
             QStringList { "You have made changes to the configuration. Save the changes to apply them to the system?" });
    QVERIFY(!page->isDirty());

    const __tagZkUserInfo bob = m_fx.user(bobGuid);
    QCOMPARE(int(bob.playbackAccess), 0);
    // Live as a user right was never touched. It is a different field from the Live right on a
    // single camera, which is checked next.
    QCOMPARE(int(bob.liveAccess), 1);
    for (const auto& rights : m_fx.rights(bobGuid))
        QCOMPARE(int(rights.liveRight), RecordField::text(rights.channelGuid) == gate1 ? 0 : 1);
}

void UsersWindowTest::propertiesKeepWhatOthersStored_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("Live revoked elsewhere") << "live";
    QTest::newRow("password changed elsewhere") << "password";
}

// "Change User" on bob; while the dialog is open another program changes
// bob. Unticking Playback and OK stores Playback and keeps the other change.
void UsersWindowTest::propertiesKeepWhatOthersStored()
{
    QFETCH(QString, elsewhere);
    const QString bobGuid = guidOf(QStringLiteral("bob"));
    const __tagZkUserInfo before = m_fx.user(bobGuid);
    Management window;
    QTreeWidgetItem* bob = chooseUser(window, QStringLiteral("bob"));
    QVERIFY(bob);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CUserSet"));
    WhenModal<CUserSet> properties([&](CUserSet* dialog) {
        // Live is changed behind the program's back by a single byte. The password goes through
        // the program's own SetUserInfo with a freshly read record, so the dialog meets a change
        // made either way.
        if (elsewhere == QLatin1String("live")) {
            QVERIFY(m_fx.database()->exec(setByte(QStringLiteral("users"), offsetof(__tagZkUserInfo, liveAccess), 0,
                                                  QStringLiteral("guid = '%1'").arg(bobGuid))));
        } else {
            __tagZkUserInfo changed = m_fx.user(bobGuid);
            RecordField::setText(changed.password, QStringLiteral("n3wer"));
            QVERIFY(m_fx.info()->SetUserInfo(ZK_REQ_USER_MODIFY, &changed, 1) == 0);
        }
        dialog->navigation()->setCurrentItem(dialog->navigation()->topLevelItem(1));
        // The one edit of the dialog. Its other fields still show the values read when it opened,
        // and these must not be written over the change made meanwhile.
        untick(dialog->accessPage()->playbackBox());
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    TreeProbe::rightClick(TreeProbe::tree(window), TreeProbe::centreOf(TreeProbe::tree(window), bob),
                          QStringLiteral("Change User"));
    QVERIFY(properties.done());
    QTest::qWait(50);
    QCOMPARE(answerer.texts(), QStringList());

    const __tagZkUserInfo stored = m_fx.user(bobGuid);
    // The dialog's edit is stored in both rows, the outside change is kept, and whichever of Live
    // and password was not changed elsewhere has its old value.
    QCOMPARE(int(stored.playbackAccess), 0);
    QCOMPARE(int(stored.liveAccess), elsewhere == QLatin1String("live") ? 0 : 1);
    QCOMPARE(RecordField::text(stored.password),
             elsewhere == QLatin1String("password") ? QStringLiteral("n3wer") : RecordField::text(before.password));
    QCOMPARE(int(stored.editViews), 1);
    // The page shows what is stored.
    QCOMPARE(userRows(window), QStringList { elsewhere == QLatin1String("live") ? "bob" : "bob live" });
}

// bob removed by another program while his properties are open: OK writes
// nothing and says why; the dialog stays with the edits.
void UsersWindowTest::propertiesOfAUserRemovedMeanwhile()
{
    // Fetched while bob still exists; afterwards no record would be left to read it from.
    const QString bobGuid = guidOf(QStringLiteral("bob"));
    Management window;
    QTreeWidgetItem* bob = chooseUser(window, QStringLiteral("bob"));
    QVERIFY(bob);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CUserSet"));
    answerer.answer(QStringLiteral("Ok"));
    bool stayed = false;
    WhenModal<CUserSet> properties([&](CUserSet* dialog) {
        QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM users WHERE guid = '%1'").arg(bobGuid)));
        dialog->navigation()->setCurrentItem(dialog->navigation()->topLevelItem(1));
        untick(dialog->accessPage()->playbackBox());
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        QVERIFY(answerer.waitAllAnswered());
        // Taken before the dialog is rejected below, which hides it. The box still being unticked
        // shows that the refused OK did not throw the edit away.
        stayed = dialog->isVisible() && !dialog->accessPage()->playbackBox()->isChecked();
        // OK left the dialog open, so it has to be closed here, or the menu call that opened it
        // would not return.
        dialog->reject();
    });
    TreeProbe::rightClick(TreeProbe::tree(window), TreeProbe::centreOf(TreeProbe::tree(window), bob),
                          QStringLiteral("Change User"));
    QVERIFY(properties.done());
    QCOMPARE(answerer.texts(), QStringList { "The user was changed or removed elsewhere, the changes were not saved!" });
    QVERIFY(stayed);
    // The save must not have brought the removed user back.
    QCOMPARE(m_fx.count(QStringLiteral("users"), QStringLiteral("guid = '%1'").arg(bobGuid)), 0);
    // After that report the tree lists the users as stored, and the group's
    // summary stands where bob's page was.
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(!TreeProbe::item(tree, QStringLiteral("Users/bob")));
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Users/root")));
    QCOMPARE(tree->currentItem(), TreeProbe::item(tree, QStringLiteral("Users")));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CUserInfo"));
    QCOMPARE(userRows(window), QStringList { "root live" });
}

// bob removed by another window after the tree was built: choosing him
// shows a page that says he is gone, not an empty one to edit.
void UsersWindowTest::pageOfAUserRemovedElsewhereSaysSo()
{
    Management window;
    // root is chosen first so that the window and its tree are built while bob still exists; his
    // item then remains although his record is gone.
    QVERIFY(chooseUser(window, QStringLiteral("root")));
    QVERIFY(m_fx.database()->exec(
        QStringLiteral("DELETE FROM users WHERE guid = '%1'").arg(guidOf(QStringLiteral("bob")))));
    QTreeWidget* tree = TreeProbe::tree(window);
    QTreeWidgetItem* bob = TreeProbe::item(tree, QStringLiteral("Users/bob"));
    QVERIFY(bob);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    TreeProbe::click(tree, bob);
    QCOMPARE(answerer.texts(), QStringList());
    auto* page = window.findChild<CUserInfo*>();
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CUserInfo"));
    QStringList headings;
    // Collects what a user can read: hidden and empty labels are passed over, and the markup is
    // taken off so that the sentence can be compared as plain text. The notice must be the one
    // heading left.
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            headings << QTextDocumentFragment::fromHtml(label->text()).toPlainText().trimmed();
    }
    QCOMPARE(headings, QStringList { "The user bob does not exist any more." });
    QCOMPARE(userRows(window), QStringList());
    QVERIFY(!page->findChild<QTableView*>(QStringLiteral("cameraTable"))->isVisible());
}

void UsersWindowTest::propertiesFailureSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("detail");
    QTest::newRow("database stopped") << "stopped" << "The database cannot be reached."
                                      << "The database cannot be reached; the user was not changed.";
    QTest::newRow("change refused") << "refused" << "The database did not take the changes; none of them was kept."
                                    << "The database refused to change the user; the user is kept as before.";
}

// "Change User" from the tree's menu, an edit, then OK when the database has
// stopped or refuses the change: the failure says why, as a remove's does,
// and the dialog stays with the edit.
void UsersWindowTest::propertiesFailureSaysWhy()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(QString, detail);
    const QString bobGuid = guidOf(QStringLiteral("bob"));
    const __tagZkUserInfo before = m_fx.user(bobGuid);
    // Updates are refused from the start, which does not disturb reading bob for the page or the
    // dialog.
    if (fault == QLatin1String("refused"))
        QVERIFY2(m_fx.refuse(QStringLiteral("users"), QStringLiteral("UPDATE")), qPrintable(m_fx.error()));
    Management window;
    QTreeWidgetItem* bob = chooseUser(window, QStringLiteral("bob"));
    QVERIFY(bob);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CUserSet"));
    answerer.answer(QStringLiteral("Ok"));
    bool stayed = false;
    WhenModal<CUserSet> properties([&](CUserSet* dialog) {
        // Stopped once the dialog is open, so it has bob's values and the failure comes from OK
        // and not from opening.
        if (fault == QLatin1String("stopped"))
            QVERIFY(m_fx.stopDatabase());
        dialog->navigation()->setCurrentItem(dialog->navigation()->topLevelItem(1));
        untick(dialog->accessPage()->playbackBox());
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        QVERIFY(answerer.waitAllAnswered());
        // Noted before reject hides the dialog: it is still open and still holds the edit.
        stayed = dialog->isVisible() && !dialog->accessPage()->playbackBox()->isChecked();
        dialog->reject();
    });
    TreeProbe::rightClick(TreeProbe::tree(window), TreeProbe::centreOf(TreeProbe::tree(window), bob),
                          QStringLiteral("Change User"));
    QVERIFY(properties.done());
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen failure = answerer.seen().first();
    QCOMPARE(failure.text, QStringLiteral("Modify the user fails!"));
    QCOMPARE(failure.icon, int(QMessageBox::Warning));
    QCOMPARE(failure.informative, reason);
    QCOMPARE(failure.detail, detail);
    QVERIFY(stayed);
    // The record is read from the database next, so a stopped one has to be running again first.
    if (fault == QLatin1String("stopped"))
        QVERIFY(m_fx.restartDatabase());
    const __tagZkUserInfo after = m_fx.user(bobGuid);
    // Compares the whole records as bytes, which covers each field and not just the one that was
    // edited.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&after), sizeof after),
             QByteArray(reinterpret_cast<const char*>(&before), sizeof before));
}

void UsersWindowTest::unreadablePageOffersNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("rights unreadable") << "channel_rights";
    QTest::newRow("camera names unreadable") << "channels";
}

// bob chosen while his rights or the cameras cannot be read: the page says
// so and shows no row to tick, not even his summary; once the database
// answers, choosing him again shows both tables.
void UsersWindowTest::unreadablePageOffersNothing()
{
    QFETCH(QString, table);
    TestDatabase* db = m_fx.database();
    // Renamed before the window is built. The users table itself stays, so bob is in the tree and
    // can be chosen.
    QVERIFY(db->exec(QStringLiteral("RENAME TABLE `%1` TO away").arg(table)));
    Management window;
    QVERIFY(chooseUser(window, QStringLiteral("bob")));
    auto* page = window.findChild<CUserInfo*>();
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CUserInfo"));
    QCOMPARE(pageTable(window, QStringLiteral("userTable"))->model()->rowCount(), 0);
    QCOMPARE(cameraRows(window), 0);
    QStringList shown;
    // Looks at the page's own labels and not at those inside its child widgets, and only at the
    // visible ones, since a notice that exists but is hidden would tell the user nothing.
    for (const QLabel* label : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->isVisible())
            shown << label->text();
    }
    QVERIFY2(shown.join(QLatin1Char('|')).contains(QLatin1String("Connect to the database fails")),
             qPrintable(shown.join(QLatin1Char('|'))));
    // A page with nothing to tick must not claim unsaved changes either.
    QVERIFY(!page->isDirty());

    QVERIFY(db->exec(QStringLiteral("RENAME TABLE away TO `%1`").arg(table)));
    QTreeWidget* tree = TreeProbe::tree(window);
    // The group is chosen in between, so that bob is chosen anew; he is still the current item
    // from the failed attempt.
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Users")));
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Users/bob")));
    QCOMPARE(userRows(window), QStringList { "bob live" });
    QCOMPARE(cameraRows(window), 3);
}

// "Manage user access..." while the users cannot be read: the wizard's
// list says so instead of showing no users.
void UsersWindowTest::unreadableWizardListSaysSo()
{
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TestDatabase* db = m_fx.database();
    QStringList listed;
    // Armed here but run later: the users are renamed away below, the trigger opens the wizard,
    // and this code then reads the list while they are missing.
    WhenModal<CAddUser> wizard([&](CAddUser* added) {
        QTest::mouseClick(buttonByText(added, QStringLiteral("Next")), Qt::LeftButton);
        const QTableWidget* users = added->userPage()->userTable();
        // Text and tool tip are joined by a bar, so one comparison covers both as well as the
        // number of rows.
        for (int row = 0; row < users->rowCount(); ++row)
            listed << users->item(row, 0)->text() + QLatin1Char('|') + users->item(row, 0)->toolTip();
        // The table is put back before Finish, so that the window finds its users when the wizard
        // closes.
        QVERIFY(db->exec(QStringLiteral("RENAME TABLE away TO users")));
        QTest::mouseClick(buttonByText(added, QStringLiteral("Finish")), Qt::LeftButton);
    });
    QVERIFY(db->exec(QStringLiteral("RENAME TABLE users TO away")));
    menuAction(window, QStringLiteral("Manage user access..."))->trigger();
    QVERIFY(wizard.done());
    QCOMPARE(listed, QStringList { "Connect to the database fails|Connect to the database fails" });
}

void UsersWindowTest::wizardClosedAnyWayShowsTheUser_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("byTree");   // the summary chosen in the tree, or only by its task button
    // Two ways to the summary times four ways to close the wizard, eight rows. The name of each
    // row is built from both parts.
    for (const bool byTree : { true, false }) {
        const QString reached = byTree ? QStringLiteral(", summary from the tree") : QStringLiteral(", summary from its button");
        QTest::newRow(qPrintable("Finish" + reached)) << "Finish" << byTree;
        QTest::newRow(qPrintable("Cancel" + reached)) << "Cancel" << byTree;
        QTest::newRow(qPrintable("Esc" + reached)) << "Esc" << byTree;
        QTest::newRow(qPrintable("the window's close button" + reached)) << "close button" << byTree;
    }
}

// carol added in the wizard, which is then closed: however it closes, the
// tree and the summary show her, and the tree was rebuilt once.
void UsersWindowTest::wizardClosedAnyWayShowsTheUser()
{
    QFETCH(QString, how);
    QFETCH(bool, byTree);
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));
    QTreeWidget* tree = TreeProbe::tree(window);
    // bob first and then the group, so that choosing the group is a real change in the tree.
    // Without this the summary is there through the task button alone.
    if (byTree) {
        TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Users/bob")));
        TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Users")));
    }
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAddUser"));
    answerer.answer(QStringLiteral("OK"));
    int announced = 0;
    WhenModal<CAddUser> wizard([&](CAddUser* added) {
        // Counts the wizard's own signal. The wizard is also the context object, so the connection
        // ends with it.
        QObject::connect(added, &CAddUser::dataChange, added, [&announced] { ++announced; });
        QTest::mouseClick(buttonByText(added, QStringLiteral("Next")), Qt::LeftButton);
        CUserEdit* page = added->userPage();
        QTest::keyClicks(page->nameEdit(), QStringLiteral("carol"));
        QTest::keyClicks(page->passwordEdit(), QStringLiteral("c4rol"));
        QTest::keyClicks(page->confirmEdit(), QStringLiteral("c4rol"));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnAddBasicUser")), Qt::LeftButton);
        // The success box is modal and has to be gone before the wizard can be closed in any of
        // the ways below.
        QVERIFY(answerer.waitAllAnswered());
        if (how == QLatin1String("Esc")) {
            QTest::keyClick(added, Qt::Key_Escape);
        } else if (how == QLatin1String("close button")) {
            // What the window system sends for the title bar's close button.
            QCloseEvent close;
            QApplication::sendEvent(added, &close);
        } else {
            // For the two remaining rows, how is itself the label of the button, Finish or Cancel.
            QTest::mouseClick(buttonByText(added, how), Qt::LeftButton);
        }
    });
    QAction* manage = menuAction(window, QStringLiteral("Manage user access..."));
    QVERIFY(manage);
    manage->trigger();
    QVERIFY(wizard.done());
    QCOMPARE(answerer.texts(), QStringList { "Add user successfully" });
    // None would leave the tree without carol; two would mean the same change was announced twice.
    QCOMPARE(announced, 1);
    QVERIFY(TreeProbe::item(tree, QStringLiteral("Users/carol")));
    QCOMPARE(userRows(window), (QStringList { "root live", "bob live", "carol live" }));
}

QString UsersWindowTest::guidOf(const QString& name) const
{
    // The name is placed between quotes in the condition, so it has to be a plain one without
    // quotes of its own, as the names used here are.
    const QByteArray bytes = m_fx.rows(QStringLiteral("users"), QStringLiteral("name = '%1'").arg(name)).value(0);
    return RecordField::text(recordFrom<__tagZkUserInfo>(bytes).guid);
}

QString UsersWindowTest::channelOf(const QString& name) const
{
    // Reads all the cameras and compares the decoded names here. The first match wins, and an
    // unknown name gives an empty string, which callers can test.
    for (const QByteArray& bytes : m_fx.rows(QStringLiteral("channels"))) {
        const auto channel = recordFrom<__tagZkChannelParam>(bytes);
        if (RecordField::text(channel.name) == name)
            return RecordField::text(channel.channelGuid);
    }
    return QString();
}

QString UsersWindowTest::save(QWidget* widget, const QString& name)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QStringLiteral("not exposed");
    // Leaves time for the first painting and layout before the picture is taken.
    QTest::qWait(50);
    const QImage image = widget->grab().toImage();
    const QString path = m_screens + QLatin1Char('/') + name;
    if (!image.save(path))
        return QStringLiteral("cannot write ") + path;
    // Takes every second pixel in both directions, so 600 by 400 pixels give 60000 samples. Fewer
    // than 8 different colours count as a window that drew next to nothing. The picture has been
    // written by then, so it can be looked at.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size() < 8 ? name + QStringLiteral(" is nearly blank") : QString();
}

void UsersWindowTest::screens()
{
    // Two more users, added before any of the screens is built, so that the pictures show lists
    // with some content.
    QVERIFY(!m_fx.addUser(QStringLiteral("adm"), 2).isEmpty());
    const QString eve = m_fx.addUser(QStringLiteral("eve"), 5);
    QVERIFY(!eve.isEmpty());

    // Wizard and dialog are built directly and shown without being modal, so no drive is needed
    // and each can be photographed page by page.
    CAddUser wizard;
    QString problem = save(&wizard, QStringLiteral("users-wizard-intro.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTest::mouseClick(buttonByText(&wizard, QStringLiteral("Next")), Qt::LeftButton);
    problem = save(&wizard, QStringLiteral("users-wizard-users.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Takes the string that addUser returned for eve. The size is fixed before the first picture,
    // so both pages of the dialog come out alike.
    CUserSet dialog(eve);
    dialog.resize(600, 400);
    problem = save(&dialog, QStringLiteral("user-properties.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    dialog.navigation()->setCurrentItem(dialog.navigation()->topLevelItem(1));
    problem = save(&dialog, QStringLiteral("user-properties-access.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    Management window;
    // Pressed before the window is shown; save shows it and waits for it.
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnUserInfo"));
    problem = save(&window, QStringLiteral("users-summary.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Users/eve")));
    auto* page = window.findChild<CUserInfo*>();
    // A click near the upper left of the camera table, so the picture shows the page after a user
    // has worked in it.
    QTest::mouseClick(page->findChild<QTableView*>(QStringLiteral("cameraTable"))->viewport(), Qt::LeftButton,
                      Qt::NoModifier, QPoint(80, 10));
    problem = save(&window, QStringLiteral("users-rights.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Supplies main with an application object that can show widgets. The include below is needed
// because the test class is declared in this source and not in a header, so its generated
// meta-object code has to be compiled in here.
QTEST_MAIN(UsersWindowTest)
#include "tst_userswindow.moc"
