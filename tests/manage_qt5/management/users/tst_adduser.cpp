// The add-users wizard against a test database: the pages, adding users of
// each type with their rights and views, the list each account sees, and
// the "Editor" and "Delete" cells with their rules.
#include "adduser.h"
#include "modalanswerer.h"
#include "textinfo.h"
#include "useredit.h"
#include "usersfixture.h"
#include "userset.h"
#include "findwidgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Reads the names in column 0 from top to bottom, so comparisons with the result check the order
// of the rows too. Every row must have an item in that column.
QStringList listed(const QTableWidget* table)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row)
        out << table->item(row, 0)->text();
    return out;
}

// visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to the
// table itself. The cell must hold an item; column 1 is "Editor" and column 2 "Delete".
void clickCell(QTableWidget* table, int row, int column)
{
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Gives -1 when the name is not listed, which deleteRules uses to see that a row has gone.
int rowOf(const QTableWidget* table, const QString& name)
{
    return listed(table).indexOf(name);
}

} // namespace

// Checks the wizard and its users page from three sides: the boxes shown, the table on the page
// and the rows in the database. Every test starts from the database that init builds, with root
// logged in. Tests that expect a dialog queue the answers with ModalAnswerer before the action
// that opens it, then wait until all are used and compare what was seen.
class AddUserTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around each data row as well as each test function, so the rows
    // of a data-driven test don't see each other's users.
    void init();
    void cleanup();
    void wizardPages();
    void cancelKeepsAddedUsers();
    void addUser_data();
    void addUser();
    void addChecks_data();
    void addChecks();
    void refusedAdd();
    void unreadableUsersAddNothing();
    void editsRefuseBlanksAndLength();
    void listPerAccount_data();
    void listPerAccount();
    void deleteRules_data();
    void deleteRules();
    void deleteRefused();
    void editorOpensProperties();

private:
    UsersFixture m_fx;
    // Channel GUIDs of the four cameras, in the order they were added; addUser compares them with
    // the stored rights.
    QStringList m_channels;
    // GUID of the root user from init, needed when root is the target in deleteRules.
    QString m_root;
};

// Later tests count on exactly this start: one user, and four rights rows for the 3 + 1 cameras.
void AddUserTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("adduser")), qPrintable(m_fx.error()));
    m_channels = m_fx.addCameras(QStringLiteral("Gate"), 3) + m_fx.addCameras(QStringLiteral("Yard"), 1);
    QCOMPARE(m_channels.size(), 4);
    m_root = m_fx.addUser(QStringLiteral("root"), 1);
    QVERIFY(!m_root.isEmpty());
    UsersFixture::logIn(QStringLiteral("root"), 1);
}

void AddUserTest::cleanup()
{
    m_fx.tearDown();
}

// Walks forward, back and forward again before finishing. Next and Finish are one button whose
// text changes with the page, so the pointer found at the start serves throughout.
void AddUserTest::wizardPages()
{
    CAddUser wizard;
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Add New Users"));
    QStackedWidget* pages = wizard.pages();
    QCOMPARE(pages->count(), 2);
    QVERIFY(qobject_cast<CTextInfo*>(pages->widget(0)));
    QCOMPARE(pages->widget(1), static_cast<QWidget*>(wizard.userPage()));
    QVERIFY(wizard.findChild<QWidget*>(QStringLiteral("bottomwg")));
    QPushButton* back = buttonByText(&wizard, QStringLiteral("Back"));
    QPushButton* next = buttonByText(&wizard, QStringLiteral("Next"));
    QVERIFY(back && next && buttonByText(&wizard, QStringLiteral("Cancel")));
    QVERIFY(!back->isEnabled());

    QSignalSpy changes(&wizard, &CAddUser::dataChange);
    wizard.show();
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(next->text(), QStringLiteral("Finish"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QVERIFY(!back->isEnabled());
    // Turning pages is not a change; dataChange has to wait for the wizard to finish.
    QCOMPARE(changes.count(), 0);

    // The first click leads to the users page again, the second one is Finish and closes the
    // wizard.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(changes.count(), 1);
}

// A user is stored as soon as he is added on the page, not at Finish, so Cancel closes the wizard
// without taking him back and dataChange is still emitted once.
void AddUserTest::cancelKeepsAddedUsers()
{
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CAddUser wizard;
    QSignalSpy changes(&wizard, &CAddUser::dataChange);
    wizard.show();
    CUserEdit* page = wizard.userPage();
    page->nameEdit()->setText(QStringLiteral("bob"));
    page->passwordEdit()->setText(QStringLiteral("pw"));
    page->confirmEdit()->setText(QStringLiteral("pw"));
    // The answer must be queued first, because addBasicUser opens the box that it is meant for.
    answerer.answer(QStringLiteral("OK"));
    page->addBasicUser();
    QVERIFY(answerer.waitAllAnswered());
    QTest::mouseClick(buttonByText(&wizard, QStringLiteral("Cancel")), Qt::LeftButton);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(changes.count(), 1);
    QVERIFY(m_fx.hasUser(QStringLiteral("bob")));
}

void AddUserTest::addUser_data()
{
    QTest::addColumn<bool>("administrator");
    QTest::addColumn<int>("storedType");
    QTest::newRow("basic") << false << 5;
    QTest::newRow("administrator") << true << 2;
}

// Goes through real key presses and clicks, then follows the new user from the success box to the
// table and on to his stored record, rights and views.
void AddUserTest::addUser()
{
    QFETCH(bool, administrator);
    QFETCH(int, storedType);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserEdit page;
    page.show();
    QTest::keyClicks(page.nameEdit(), QStringLiteral("Bob"));
    QTest::keyClicks(page.passwordEdit(), QStringLiteral("s3cret"));
    QTest::keyClicks(page.confirmEdit(), QStringLiteral("s3cret"));
    // Basic is checked on a new page, so only the administrator case needs a click.
    if (administrator)
        QTest::mouseClick(page.administratorButton(), Qt::LeftButton);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnAddBasicUser")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    // Each entry reads title, text and pressed button, joined by bars.
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|Add user successfully|OK" });

    QCOMPARE(listed(page.userTable()), (QStringList { "root", "Bob" }));
    QTableWidgetItem* item = page.userTable()->item(1, 0);
    // The GUID kept in the name cell is the key to all the stored rows checked below.
    const QString guid = item->data(CUserEdit::GuidRole).toString();
    QCOMPARE(item->data(Qt::UserRole + 1).toString(), guid);
    QCOMPARE(item->data(Qt::UserRole + 2).toInt(), storedType);
    // Enabled and nothing else: the cell can be clicked but neither selected nor edited.
    QCOMPARE(item->flags(), Qt::ItemIsEnabled);
    QCOMPARE(page.userTable()->item(1, 1)->text(), QStringLiteral("Editor"));
    QCOMPARE(page.userTable()->item(1, 2)->text(), QStringLiteral("Delete"));
    QVERIFY(page.nameEdit()->text().isEmpty() && page.passwordEdit()->text().isEmpty()
            && page.confirmEdit()->text().isEmpty());

    const __tagZkUserInfo stored = m_fx.user(guid);
    QCOMPARE(RecordField::text(stored.name), QStringLiteral("Bob"));
    QCOMPARE(RecordField::text(stored.password), QStringLiteral("s3cret"));
    QCOMPARE(stored.userType, storedType);
    QCOMPARE(RecordField::text(stored.userGuidCopy), guid);
    // Steps through six neighbouring flags starting at editSharedViews, so the check depends on
    // their order and number in the record.
    for (int flag = 0; flag < 6; ++flag)
        QCOMPARE(int((&stored.editSharedViews)[flag]), 1);

    // A rights row per camera, every right given, and the user's own views.
    const auto rights = m_fx.rights(guid);
    QCOMPARE(rights.size(), 4);
    QStringList channels;
    for (const auto& row : rights) {
        channels << RecordField::text(row.channelGuid);
        for (int flag = 0; flag < ZK_RIGHT_FLAG_COUNT; ++flag)
            QCOMPARE(int((&row.cameraRight)[flag]), 1);
    }
    // Both lists are sorted because the order in which the rights rows come back does not matter.
    channels.sort();
    QStringList expected = m_channels;
    expected.sort();
    QCOMPARE(channels, expected);
    QCOMPARE(m_fx.viewTree(guid), QStringLiteral("1 group, 1 view, 1 layout, 4 windows"));
}

// The "no password" row would also be a mismatch, "" against "pw", yet expects the password
// message: blanks are checked before the two entries are compared.
void AddUserTest::addChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("editsCleared");
    QTest::newRow("no name") << "" << "pw" << "pw" << "Please input user name!" << false;
    QTest::newRow("no password") << "bob" << "" << "pw" << "Please input password!" << false;
    QTest::newRow("no confirmation") << "bob" << "pw" << "" << "Please input password!" << false;
    QTest::newRow("mismatch") << "bob" << "pw" << "pw2" << "Password mismatch!" << false;
    QTest::newRow("taken") << "root" << "pw" << "pw" << "The user already exists!" << true;
}

// Whatever check fails, exactly one box appears and the database still holds only root and his
// four rights rows.
void AddUserTest::addChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(bool, editsCleared);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserEdit page;
    page.nameEdit()->setText(name);
    page.passwordEdit()->setText(password);
    page.confirmEdit()->setText(confirmation);
    answerer.answer(QStringLiteral("OK"));
    page.addBasicUser();
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|" + message + "|OK" });
    QCOMPARE(answerer.seen().at(0).className, QStringLiteral("QMessageBox"));
    QCOMPARE(m_fx.count(QStringLiteral("users")), 1);
    QCOMPARE(m_fx.count(QStringLiteral("channel_rights")), 4);
    // The name edit is empty either because the page cleared it ("taken") or because nothing was
    // entered ("no name"); in the other rows the name must stay.
    QCOMPARE(page.nameEdit()->text().isEmpty(), editsCleared || name.isEmpty());
}

// Covers a write that fails after all the page's own checks have passed. The edits are cleared
// here, while unreadableUsersAddNothing expects the name to stay.
void AddUserTest::refusedAdd()
{
    // A name that differs only in case is a new user; here the database refuses it.
    QVERIFY(m_fx.refuse(QStringLiteral("users"), QStringLiteral("INSERT")));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserEdit page;
    page.nameEdit()->setText(QStringLiteral("Root"));
    page.passwordEdit()->setText(QStringLiteral("pw"));
    page.confirmEdit()->setText(QStringLiteral("pw"));
    answerer.answer(QStringLiteral("OK"));
    page.addBasicUser();
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|Add user failure|OK" });
    QCOMPARE(answerer.seen().first().informative,
             QStringLiteral("The database did not take the changes; none of them was kept."));
    QCOMPARE(listed(page.userTable()), QStringList { "root" });
    QVERIFY(page.nameEdit()->text().isEmpty());
    // Still root's four rows: no rights were left behind for a user who was not stored.
    QCOMPARE(m_fx.count(QStringLiteral("channel_rights")), 4);
}

// Renaming the table makes reading the users fail while the database server itself keeps running.
// The page is created after the rename, so it never sees the stored names.
void AddUserTest::unreadableUsersAddNothing()
{
    // Without the stored names nobody knows whether the name is taken.
    QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE users TO users_away")));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserEdit page;
    page.nameEdit()->setText(QStringLiteral("bob"));
    page.passwordEdit()->setText(QStringLiteral("pw"));
    page.confirmEdit()->setText(QStringLiteral("pw"));
    answerer.answer(QStringLiteral("OK"));
    page.addBasicUser();
    QVERIFY(answerer.waitAllAnswered());
    // The table has to be back before the counts at the end, which read it by its usual name.
    QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE users_away TO users")));
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|Add user failure|OK" });
    QCOMPARE(answerer.seen().first().informative, QStringLiteral("The database cannot be reached."));
    QCOMPARE(page.nameEdit()->text(), QStringLiteral("bob"));
    QCOMPARE(m_fx.count(QStringLiteral("users")), 1);
    QCOMPARE(m_fx.count(QStringLiteral("channel_rights")), 4);
}

// Typing is simulated key by key, so the edits' own input rules apply: "a b\tc" arrives as "abc",
// and of 22 letters the last is dropped, leaving 21.
void AddUserTest::editsRefuseBlanksAndLength()
{
    CUserEdit page;
    page.show();
    for (QLineEdit* edit : { page.nameEdit(), page.passwordEdit(), page.confirmEdit() }) {
        QTest::keyClicks(edit, QStringLiteral("a b\tc"));
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        // Without clearing, the three letters already there would use up part of the 21.
        edit->clear();
        QTest::keyClicks(edit, QString(22, QLatin1Char('x')));
        QCOMPARE(edit->text(), QString(21, QLatin1Char('x')));
    }
    QCOMPARE(page.passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(page.confirmEdit()->echoMode(), QLineEdit::Password);
    QVERIFY(page.basicButton()->isChecked());
    QVERIFY(page.administratorButton()->isEnabled());
}

// The super user sees everybody. The administrator sees himself and the basic users, but neither
// the super users nor the other administrator, and may not add administrators.
void AddUserTest::listPerAccount_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("mayAddAdministrators");
    QTest::newRow("super user") << "root" << 1 << QStringList { "root", "chief", "adm", "adm2", "bob", "eve" } << true;
    QTest::newRow("administrator") << "adm" << 2 << QStringList { "adm", "bob", "eve" } << false;
}

void AddUserTest::listPerAccount()
{
    QFETCH(QString, account);
    QFETCH(int, type);
    QFETCH(QStringList, list);
    QFETCH(bool, mayAddAdministrators);
    // The first element spells out the pair type, since it cannot be deduced from bare braces.
    // Root is already there from init, so he heads the super user's list.
    for (const auto& [name, userType] : { std::pair<const char*, int> { "chief", 1 }, { "adm", 2 }, { "adm2", 2 },
                                          { "bob", 5 }, { "eve", 5 } })
        QVERIFY(!m_fx.addUser(QString::fromLatin1(name), userType).isEmpty());
    // The login has to come before the page is created, because the list and the administrator
    // button are checked right after construction.
    UsersFixture::logIn(account, type);
    CUserEdit page;
    QCOMPARE(listed(page.userTable()), list);
    QCOMPARE(page.administratorButton()->isEnabled(), mayAddAdministrators);
}

void AddUserTest::deleteRules_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("answer");     // to "Delete this user?"; empty: not asked
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("deleted");
    // Ends with a bar so that each row can append the button it presses, "Yes" or "No".
    const QString ask = QStringLiteral("Orvel|Delete this user?|");
    // Super users are protected even from themselves and from each other, and the refusal comes
    // without the question being asked.
    QTest::newRow("super: himself") << "root" << 1 << "root" << ""
                                    << QStringList { "Orvel|Super users can not delete!|Ok" } << false;
    QTest::newRow("super: other super") << "root" << 1 << "chief" << ""
                                        << QStringList { "Orvel|Super users can not delete!|Ok" } << false;
    QTest::newRow("super: administrator") << "root" << 1 << "adm" << "Yes" << QStringList { ask + "Yes" } << true;
    QTest::newRow("super: basic, no") << "root" << 1 << "bob" << "No" << QStringList { ask + "No" } << false;
    QTest::newRow("admin: himself") << "adm" << 2 << "adm" << ""
                                    << QStringList { "Orvel|No permission!|Ok" } << false;
    QTest::newRow("admin: basic") << "adm" << 2 << "bob" << "Yes" << QStringList { ask + "Yes" } << true;
}

// Clicks "Delete" for one target and checks that the box, the table, the stored user, his rights
// and his views all agree on whether he is gone.
void AddUserTest::deleteRules()
{
    QFETCH(QString, account);
    QFETCH(int, type);
    QFETCH(QString, target);
    QFETCH(QString, answer);
    QFETCH(QStringList, boxes);
    QFETCH(bool, deleted);
    QString targetGuid = target == QLatin1String("root") ? m_root : QString();
    for (const auto& [name, userType] : { std::pair<const char*, int> { "chief", 1 }, { "adm", 2 }, { "bob", 5 } }) {
        const QString guid = m_fx.addUser(QString::fromLatin1(name), userType);
        QVERIFY(!guid.isEmpty());
        if (target == QLatin1String(name))
            targetGuid = guid;
    }
    UsersFixture::logIn(account, type);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserEdit page;
    page.show();
    // The cell's position is only dependable once the window is shown and the table laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The row depends on who is logged in: bob is in row 3 for root (root, chief, adm, bob) but in
    // row 1 for adm (adm, bob).
    const int row = rowOf(page.userTable(), target);
    QVERIFY(row >= 0);
    // An empty answer stands for a refusal, whose only expected button is "Ok".
    answerer.answer(answer.isEmpty() ? QStringLiteral("Ok") : answer);
    clickCell(page.userTable(), row, 2);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.boxes(), boxes);
    QCOMPARE(m_fx.hasUser(target), !deleted);
    QCOMPARE(rowOf(page.userTable(), target) < 0, deleted);
    // The user goes with his rights and views.
    QCOMPARE(m_fx.rights(targetGuid).size(), deleted ? 0 : 4);
    QCOMPARE(m_fx.viewTree(targetGuid).startsWith(QLatin1String("0 group")), deleted);
    // Clicking the name does nothing.
    clickCell(page.userTable(), 0, 0);
    // Gives an unexpected dialog time to appear before the count is compared. Row 0 is there in
    // every case, as it holds the logged-in account, which no data row deletes.
    QTest::qWait(50);
    QCOMPARE(answerer.seen().size(), boxes.size());
}

// The database rejects the deletion after the user has confirmed it. Bob must keep his record, his
// four rights rows and his place in the table.
void AddUserTest::deleteRefused()
{
    const QString bob = m_fx.addUser(QStringLiteral("bob"), 5);
    QVERIFY(m_fx.refuse(QStringLiteral("users"), QStringLiteral("DELETE")));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserEdit page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The answers are queued in the order of the boxes: "Yes" to the question, then "OK" to the
    // failure message.
    answerer.answer(QStringLiteral("Yes"));
    answerer.answer(QStringLiteral("OK"));
    clickCell(page.userTable(), rowOf(page.userTable(), QStringLiteral("bob")), 2);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.boxes(), (QStringList { "Orvel|Delete this user?|Yes", "Orvel|Remove user failed!|OK" }));
    QVERIFY(m_fx.hasUser(QStringLiteral("bob")));
    QCOMPARE(m_fx.rights(bob).size(), 4);
    QCOMPARE(listed(page.userTable()), (QStringList { "root", "bob" }));
}

// The "Editor" cell opens the properties dialog of the user in the clicked row, as the name in its
// title proves; cancelling leaves the list as it was.
void AddUserTest::editorOpensProperties()
{
    const QString bob = m_fx.addUser(QStringLiteral("bob"), 5);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserEdit page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    answerer.answer(QStringLiteral("Cancel"));
    clickCell(page.userTable(), rowOf(page.userTable(), QStringLiteral("bob")), 1);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).className, QStringLiteral("CUserSet"));
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("User Properties - bob"));
    QCOMPARE(listed(page.userTable()), (QStringList { "root", "bob" }));
}

// The pages are widgets and need a QApplication, which this main creates; the guiless variant
// would not do.
QTEST_MAIN(AddUserTest)
#include "tst_adduser.moc"
