// The users page against a test database: the access summary, the rights
// matrix of each user, ticking and clearing, the unsaved-changes bar, what a
// save writes (row by row), a refused save, and tables that went stale.
#include "modalanswerer.h"
#include "savetip.h"
#include "useraccessmodel.h"
#include "userinfo.h"
#include "usersfixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// One line per row: the texts, then each check column as 1 or 0.
QStringList table(const QTableView* view)
{
    // Works on the model, so hidden columns are included. Within a cell the text comes before the
    // check, which is why column 7 gives "All Cameras 1" after the digits of columns 2 to 6, as in
    // "bob Basic 11111All Cameras 1".
    QStringList out;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QString line;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            if (!text.isEmpty())
                line += text + QLatin1Char(' ');
            const QVariant check = index.data(Qt::CheckStateRole);
            if (check.isValid())
                line += check.toInt() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
        }
        out << line;
    }
    return out;
}

void clickCell(QTableView* view, int row, int column)
{
    // visualRect() answers in viewport coordinates, and the viewport is the widget that receives
    // the mouse. A hidden cell has an empty rectangle, so only visible cells can be clicked this
    // way.
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

} // namespace

// QtTest calls init() and cleanup() around every test function, and around every data row of one.
// Each case therefore starts with its own database content and a new page.
class UserInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void summary_data();
    void summary();
    void matrix_data();
    void matrix();
    void selectAndClear();
    void editViewsCarriesDependents();
    void barYesWritesExactlyTheChangedRows();
    void barNoReloads();
    void leavingAsks_data();
    void leavingAsks();
    void summarySaveWritesUsersOnly();
    void refusedSaveKeepsTheEdits_data();
    void refusedSaveKeepsTheEdits();
    void staleTables();
    void unreadableDatabase();

private:
    QTableView* userTable() const { return m_page->findChild<QTableView*>(QStringLiteral("userTable")); }
    QTableView* cameraTable() const { return m_page->findChild<QTableView*>(QStringLiteral("cameraTable")); }
    CSaveTip* bar() const { return m_page->findChild<CSaveTip*>(); }
    bool auditUpdates();
    QStringList updatedRows() const;

    UsersFixture m_fx;
    // Channel GUIDs in camera order: 0 to 2 are Gate 1 to Gate 3, and 3 is Yard 1. The position is
    // the camera number c in the rights pattern.
    QStringList m_channels;
    QHash<QString, QString> m_guids;   // user name -> GUID
    std::unique_ptr<CUserInfo> m_page;
};

void UserInfoTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("userinfo")), qPrintable(m_fx.error()));
    m_channels = m_fx.addCameras(QStringLiteral("Gate"), 3) + m_fx.addCameras(QStringLiteral("Yard"), 1);
    QCOMPARE(m_channels.size(), 4);
    m_guids.clear();
    // The numbers are user types. The summary shows 1 as Super User, 2 as Administrator and 5 as
    // Basic.
    for (const auto& [name, type] : { std::pair<const char*, int> { "root", 1 }, { "chief", 1 }, { "adm", 2 },
                                      { "adm2", 2 }, { "bob", 5 } }) {
        const QString guid = m_fx.addUser(QString::fromLatin1(name), type);
        QVERIFY(!guid.isEmpty());
        m_guids.insert(QString::fromLatin1(name), guid);
    }
    // Rights that tell the users and cameras apart: user u loses right
    // (u + c) % 7 on camera c.
    int u = 0;
    // The order fixes u: adm is 0, bob 1 and root 2, and the seeds in matrix_data() repeat it.
    // chief and adm2 are left out and keep every right.
    for (const QString& name : { QStringLiteral("adm"), QStringLiteral("bob"), QStringLiteral("root") }) {
        QVector<__tagZkUserChannelRights> rows = m_fx.rights(m_guids.value(name));
        for (auto& row : rows) {
            // The camera number comes from the row's GUID, so the order in which the rights are
            // read does not matter.
            const int c = m_channels.indexOf(RecordField::text(row.channelGuid));
            // Listed in the order of camera table columns 0 to 6. For bob on Gate 2, (1 + 1) % 7
            // is 2, so PTZ goes and the third digit of that line turns 0.
            unsigned char* flags[] = { &row.cameraRight, &row.liveRight, &row.ptzRight, &row.manualRecordRight,
                                       &row.playbackRight, &row.aviExportRight, &row.subscribeAlarmRight };
            *flags[(u + c) % 7] = 0;
        }
        QVERIFY(m_fx.info()->SetChannelRightsParam(ZK_REQ_RIGHTS_MODIFY, rows.data(), rows.size()) == 0);
        ++u;
    }
    // Every test starts as a super user. summary() logs in again to see the page as another
    // account.
    UsersFixture::logIn(QStringLiteral("root"), 1);
    m_page.reset(new CUserInfo);
    m_page->resize(900, 700);
    m_page->show();
    // Clicks need a laid-out view, and isVisible() on a child is true only once its window is
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void UserInfoTest::cleanup()
{
    // The page goes first so that it never outlives the database it works on. unreadableDatabase()
    // has already torn the fixture down by then, so tearDown() must bear a second call.
    m_page.reset();
    m_fx.tearDown();
}

bool UserInfoTest::auditUpdates()
{
    // The triggers log each updated row, whichever code wrote it. Tests call this after init(),
    // which keeps the setup's own writes out of the log. The && chain stops at the first statement
    // that fails.
    TestDatabase* db = m_fx.database();
    return db->exec(QStringLiteral("CREATE TABLE rights_updates (seq INT AUTO_INCREMENT PRIMARY KEY, guid TEXT)"))
           && db->exec(QStringLiteral("CREATE TABLE user_updates (seq INT AUTO_INCREMENT PRIMARY KEY, name TEXT)"))
           && db->exec(QStringLiteral("CREATE TRIGGER audit_rights AFTER UPDATE ON channel_rights FOR EACH ROW "
                                      "INSERT INTO rights_updates (guid) VALUES (NEW.guid)"))
           && db->exec(QStringLiteral("CREATE TRIGGER audit_users AFTER UPDATE ON users FOR EACH ROW "
                                      "INSERT INTO user_updates (name) VALUES (NEW.name)"));
}

// "rights <guid>" and "user <name>" per row written, in order.
QStringList UserInfoTest::updatedRows() const
{
    // Users are listed before rights, whichever was written first, so order is kept only within
    // each kind. The lookup expects seq to run from 1 without gaps. After rows are deleted from a
    // log, the length of the list still holds but the names may not be found.
    QStringList out;
    const int users = m_fx.count(QStringLiteral("user_updates"));
    for (int i = 1; i <= users; ++i)
        out << QStringLiteral("user ") + m_fx.database()->scalar(
                   QStringLiteral("SELECT name FROM user_updates WHERE seq = %1").arg(i));
    const int rights = m_fx.count(QStringLiteral("rights_updates"));
    for (int i = 1; i <= rights; ++i)
        out << QStringLiteral("rights ") + m_fx.database()->scalar(
                   QStringLiteral("SELECT guid FROM rights_updates WHERE seq = %1").arg(i));
    return out;
}

void UserInfoTest::summary_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("super user") << "root" << 1
                                << QStringList { "root Super User 11111All Cameras 1",
                                                 "chief Super User 11111All Cameras 1",
                                                 "adm Administrator 11111All Cameras 1",
                                                 "adm2 Administrator 11111All Cameras 1",
                                                 "bob Basic 11111All Cameras 1" };
    // An administrator sees itself and the basic user, but neither the super users nor the other
    // administrator.
    QTest::newRow("administrator") << "adm" << 2
                                   << QStringList { "adm Administrator 11111All Cameras 1",
                                                    "bob Basic 11111All Cameras 1" };
}

void UserInfoTest::summary()
{
    QFETCH(QString, account);
    QFETCH(int, type);
    QFETCH(QStringList, rows);
    // Replaces the login from init(). It has to come before loadInfo(), because the account
    // decides which users are listed.
    UsersFixture::logIn(account, type);
    // An empty name asks for the summary of all users. A user name loads that one user and the
    // camera table.
    m_page->loadInfo(QString());
    QCOMPARE(table(userTable()), rows);
    QVERIFY(!cameraTable()->isVisible());
    // Only the view hides the two dependent columns. The model still has them, so table() prints
    // five digits where the page shows three boxes.
    QVERIFY(userTable()->isColumnHidden(5) && userTable()->isColumnHidden(6));
    // Direct children only, which leaves out labels nested inside other widgets such as the bar.
    // Label 0 is the title of the user table and label 1 that of the camera table.
    const QList<QLabel*> labels = m_page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(labels.at(0)->text().contains(QLatin1String("User Access Summary:")));
    QVERIFY(!labels.at(1)->isVisible());
    QCOMPARE(userTable()->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Access to Cameras"));

    // "Access to Cameras" cannot be toggled here; "Live" can.
    clickCell(userTable(), 0, 7);
    QCOMPARE(table(userTable()), rows);
    QVERIFY(!m_page->isDirty());
    clickCell(userTable(), 0, 2);
    // The leading space anchors the match at the first digit, so it is Live and no other box that
    // went from 1 to 0.
    QVERIFY(table(userTable()).at(0).contains(QLatin1String(" 01111All Cameras 1")));
    QVERIFY(m_page->isDirty());
    QVERIFY(bar()->isVisible());
}

void UserInfoTest::matrix_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("seed");   // which right each camera lost: (seed + camera) % 7
    QTest::newRow("adm") << "adm" << 0;
    QTest::newRow("bob") << "bob" << 1;
    // root is a super user, yet its matrix shows the rights as stored, including the missing ones.
    QTest::newRow("root") << "root" << 2;
}

void UserInfoTest::matrix()
{
    QFETCH(QString, user);
    QFETCH(int, seed);
    m_page->loadInfo(user);
    QVERIFY(cameraTable()->isVisible());
    QCOMPARE(table(userTable()).size(), 1);
    QVERIFY(table(userTable()).at(0).startsWith(user + QLatin1Char(' ')));
    const QStringList shown = table(cameraTable());
    QCOMPARE(shown.size(), 4);
    QStringList expected;
    const QStringList names { "Gate 1", "Gate 2", "Gate 3", "Yard 1" };
    // Cameras by name.
    for (int c = 0; c < 4; ++c) {
        // With bob's seed of 1, Gate 1 reads 1011111, Gate 2 1101111, Gate 3 1110111 and Yard 1
        // 1111011.
        QString flags = QStringLiteral("1111111");
        flags[(seed + c) % 7] = QLatin1Char('0');
        expected << names.at(c) + QLatin1Char(' ') + flags;
    }
    QCOMPARE(shown, expected);
    const QList<QLabel*> labels = m_page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(labels.at(0)->text().contains(user + QStringLiteral(" Access Summary:")));
    QVERIFY(labels.at(1)->text().contains(QLatin1String("Camera and Feature Access Details:")));
    QCOMPARE(cameraTable()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Manual\nRecording"));
}

void UserInfoTest::selectAndClear()
{
    m_page->loadInfo(QStringLiteral("chief"));   // every right on every camera
    QCOMPARE(table(cameraTable()).size(), 4);
    // With one user loaded, column 7 can be clicked, unlike in the summary. It clears the first
    // box of every camera and leaves the six feature rights alone.
    clickCell(userTable(), 0, 7);
    QVERIFY(table(userTable()).at(0).endsWith(QLatin1String("11111All Cameras 0")));
    for (const QString& row : table(cameraTable()))
        QVERIFY2(row.endsWith(QLatin1String(" 0111111")), qPrintable(row));
    QVERIFY(bar()->isVisible());

    clickCell(userTable(), 0, 7);
    for (const QString& row : table(cameraTable()))
        QVERIFY(row.endsWith(QLatin1String(" 1111111")));
    // One camera unticked clears "Access to Cameras"; all ticked again sets it.
    clickCell(cameraTable(), 2, 0);
    QVERIFY(table(userTable()).at(0).endsWith(QLatin1String("11111All Cameras 0")));
    // Takes Live from Gate 2 while Gate 3 is still unticked. Live stays off to the end, yet
    // ticking Gate 3 again sets "Access to Cameras", so that box follows the first camera column
    // only.
    clickCell(cameraTable(), 1, 1);
    QVERIFY(table(userTable()).at(0).endsWith(QLatin1String("11111All Cameras 0")));
    clickCell(cameraTable(), 2, 0);
    QVERIFY(table(userTable()).at(0).endsWith(QLatin1String("11111All Cameras 1")));
}

void UserInfoTest::editViewsCarriesDependents()
{
    m_page->loadInfo(QStringLiteral("bob"));
    // The cast works only while the view holds this model itself. A proxy in between would make it
    // null.
    auto* model = qobject_cast<QUserAccessModel*>(userTable()->model());
    clickCell(userTable(), 0, 4);
    // The dependents are read from the model's row, so this check does not need their columns to
    // be visible.
    QCOMPARE(int(model->accessRow(0)->editSharedViews), 0);
    QCOMPARE(int(model->accessRow(0)->editPrivateViews), 0);
    QVERIFY(!(model->flags(model->index(0, 5)) & Qt::ItemIsEnabled));
    clickCell(userTable(), 0, 4);
    QCOMPARE(int(model->accessRow(0)->editSharedViews), 1);
    QVERIFY(model->flags(model->index(0, 6)) & Qt::ItemIsEnabled);
}

void UserInfoTest::barYesWritesExactlyTheChangedRows()
{
    // Has to run before the save, since rows written before the triggers exist are not logged.
    QVERIFY(auditUpdates());
    const QString bob = m_guids.value(QStringLiteral("bob"));
    const QVector<__tagZkUserChannelRights> before = m_fx.rights(bob);
    m_page->loadInfo(QStringLiteral("bob"));
    // A modal box would block inside the click, so the answerer must exist before it. No answer is
    // queued, because saving from the bar should open no box at all.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // Yard 1 (row 3): PTZ off; Gate 1 (row 0): AVI toggled twice, so unchanged.
    clickCell(cameraTable(), 3, 2);
    clickCell(cameraTable(), 0, 5);
    clickCell(cameraTable(), 0, 5);
    QVERIFY(bar()->isVisible());
    QTest::mouseClick(bar()->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(!bar()->isVisible());
    QVERIFY(!m_page->isDirty());

    const QVector<__tagZkUserChannelRights> after = m_fx.rights(bob);
    QCOMPARE(after.size(), 4);
    QString yardRow;
    for (int r = 0; r < 4; ++r) {
        // Whole records are compared byte by byte, with only the expected change patched in. A
        // save that disturbs any other field of a rights row fails here.
        QByteArray expected = bytesOf(before.at(r));
        if (RecordField::text(before.at(r).channelGuid) == m_channels.at(3)) {
            yardRow = RecordField::text(before.at(r).guid);
            expected[int(offsetof(__tagZkUserChannelRights, ptzRight))] = 0;
        }
        QCOMPARE(bytesOf(after.at(r)), expected);
    }
    // A single entry shows that neither the Gate 1 row, toggled back to its stored value, nor the
    // user's own row was written.
    QCOMPARE(updatedRows(), QStringList { "rights " + yardRow });
    // Nothing left to save.
    m_page->saveInfo(false);
    // With no changes pending, saveInfo(false) neither asks nor writes. The same call opens a
    // question in leavingAsks(), where there are edits.
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(updatedRows().size(), 1);
}

void UserInfoTest::barNoReloads()
{
    QVERIFY(auditUpdates());
    m_page->loadInfo(QStringLiteral("bob"));
    const QStringList shown = table(cameraTable()) + table(userTable());
    clickCell(cameraTable(), 1, 1);
    clickCell(userTable(), 0, 2);
    // Makes sure the clicks really changed something. Otherwise the comparison after "No" would
    // pass without a reload.
    QVERIFY(table(cameraTable()) + table(userTable()) != shown);
    QTest::mouseClick(bar()->findChild<QPushButton*>(QStringLiteral("SaveNo")), Qt::LeftButton);
    QCOMPARE(table(cameraTable()) + table(userTable()), shown);
    QVERIFY(!m_page->isDirty());
    QVERIFY(updatedRows().isEmpty());
}

void UserInfoTest::leavingAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("written");
    // The two rows are the user's own record, for Playback, and the Gate 1 rights row, for the
    // alarm box.
    QTest::newRow("yes") << "Yes" << 2;
    QTest::newRow("no") << "No" << 0;
}

void UserInfoTest::leavingAsks()
{
    QFETCH(QString, answer);
    QFETCH(int, written);
    QVERIFY(auditUpdates());
    m_page->loadInfo(QStringLiteral("adm"));
    clickCell(userTable(), 0, 3);
    clickCell(cameraTable(), 0, 6);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // Queued ahead because saveInfo() does not return until its question is answered.
    answerer.answer(answer);
    m_page->saveInfo(false);
    QVERIFY(answerer.waitAllAnswered());
    // Each entry holds the title, the text and the button pressed, separated by bars.
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|You have made changes to the configuration. Save the changes to "
                                            "apply them to the system?|" + answer });
    QCOMPARE(updatedRows().size(), written);
    QCOMPARE(int(m_fx.user(m_guids.value(QStringLiteral("adm"))).playbackAccess), written ? 0 : 1);
    // The bar goes with either answer: "Yes" has saved the edits and "No" has dropped them.
    QVERIFY(!bar()->isVisible());
}

void UserInfoTest::summarySaveWritesUsersOnly()
{
    QVERIFY(auditUpdates());
    m_page->loadInfo(QString());
    // The row numbers come from the list a super user sees: root, chief, adm, adm2, bob.
    clickCell(userTable(), 4, 2);   // bob: Live off
    clickCell(userTable(), 2, 4);   // adm: Edit Views off, shared and private along
    QTest::mouseClick(bar()->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    // adm comes first although bob was clicked first, so the rows are written in table order. No
    // rights row appears in the log.
    QCOMPARE(updatedRows(), (QStringList { "user adm", "user bob" }));
    const __tagZkUserInfo adm = m_fx.user(m_guids.value(QStringLiteral("adm")));
    // The digits are shared, private, Edit Views and Live, so 0001 means all three edit flags are
    // off and Live is untouched.
    QCOMPARE(QString::number(adm.editSharedViews) + QString::number(adm.editPrivateViews)
                 + QString::number(adm.editViews) + QString::number(adm.liveAccess),
             QStringLiteral("0001"));
    QCOMPARE(int(m_fx.user(m_guids.value(QStringLiteral("bob"))).liveAccess), 0);
    // The password went back as it was stored.
    QCOMPARE(RecordField::text(adm.password), QStringLiteral("adm-pw"));
}

void UserInfoTest::refusedSaveKeepsTheEdits_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("rights refused") << "channel_rights";
    QTest::newRow("user refused") << "users";
}

void UserInfoTest::refusedSaveKeepsTheEdits()
{
    QFETCH(QString, table);
    const QString bob = m_guids.value(QStringLiteral("bob"));
    const QVector<__tagZkUserChannelRights> rightsBefore = m_fx.rights(bob);
    const __tagZkUserInfo userBefore = m_fx.user(bob);
    // Set before the page loads, which is harmless because only updates are refused and loading
    // just reads.
    QVERIFY(m_fx.refuse(table, QStringLiteral("UPDATE")));
    m_page->loadInfo(QStringLiteral("bob"));
    // The local variable named table hides the helper function, hence the leading colons.
    const QStringList stored = ::table(userTable()) + ::table(cameraTable());
    // One edit goes to each database table, so whichever is refused, the write to the other must
    // not remain either.
    clickCell(userTable(), 0, 2);
    clickCell(cameraTable(), 0, 1);
    const QStringList edited = ::table(userTable()) + ::table(cameraTable());
    QVERIFY(edited != stored);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(bar()->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|Database error, the changes were not saved!|OK" });
    // All or nothing; the edits stay on the page, unsaved, with the bar.
    QCOMPARE(bytesOf(m_fx.user(bob)), bytesOf(userBefore));
    const QVector<__tagZkUserChannelRights> rightsAfter = m_fx.rights(bob);
    QCOMPARE(rightsAfter.size(), rightsBefore.size());
    for (int r = 0; r < rightsAfter.size(); ++r)
        QCOMPARE(bytesOf(rightsAfter.at(r)), bytesOf(rightsBefore.at(r)));
    // A refused save does not reload the page, so the user can try again without repeating the
    // edits.
    QCOMPARE(::table(userTable()) + ::table(cameraTable()), edited);
    QVERIFY(m_page->isDirty());
    QVERIFY(bar()->isVisible());
}

void UserInfoTest::staleTables()
{
    QVERIFY(auditUpdates());
    m_page->loadInfo(QStringLiteral("bob"));
    QCOMPARE(table(cameraTable()).size(), 4);
    // A name that matches no user leaves nothing of the last one behind.
    m_page->loadInfo(QStringLiteral("nobody"));
    QCOMPARE(table(userTable()), QStringList());
    QCOMPARE(table(cameraTable()), QStringList());
    // With no user loaded, both calls must cope with empty tables and write nothing.
    m_page->selectAll(true);
    m_page->saveConfig(true);
    QVERIFY(updatedRows().isEmpty());

    // Renamed elsewhere after the page was filled: nothing is written.
    m_page->loadInfo(QStringLiteral("bob"));
    clickCell(cameraTable(), 0, 1);
    clickCell(userTable(), 0, 2);
    QVERIFY(m_fx.database()->exec(QStringLiteral("UPDATE users SET name = 'robert' WHERE name = 'bob'")));
    __tagZkUserInfo renamed = m_fx.user(m_guids.value(QStringLiteral("bob")));
    RecordField::setText(renamed.name, QStringLiteral("robert"));
    QVERIFY(m_fx.info()->SetUserInfo(ZK_REQ_USER_MODIFY, &renamed, 1) == 0);
    // The rename fired the audit trigger itself. Clearing the log leaves only what the page writes
    // afterwards.
    m_fx.database()->exec(QStringLiteral("DELETE FROM user_updates"));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(bar()->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.boxes(),
             QStringList { "Orvel|The user was changed or removed elsewhere, the changes were not saved!|OK" });
    QVERIFY(updatedRows().isEmpty());
    // No user is called bob any more, so the page ends up empty. Here the edits are dropped, while
    // a refused save keeps them.
    QCOMPARE(table(cameraTable()), QStringList());
}

void UserInfoTest::unreadableDatabase()
{
    m_page->loadInfo(QStringLiteral("bob"));
    // Takes the database away while the page still shows bob. Both kinds of load must then clear
    // the old rows and report the failure in the title label, not leave stale data on screen.
    m_fx.tearDown();
    m_page->loadInfo(QString());
    m_page->loadInfo(QStringLiteral("bob"));
    QCOMPARE(table(userTable()), QStringList());
    QCOMPARE(table(cameraTable()), QStringList());
    const QList<QLabel*> labels = m_page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(labels.at(0)->text().contains(QLatin1String("Connect to the database fails")));
}

QTEST_MAIN(UserInfoTest)
#include "tst_userinfo.moc"
