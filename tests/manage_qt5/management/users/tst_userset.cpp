// The user properties dialog against a test database: what it shows of a
// user, what "OK" writes field by field, the password kept when untouched,
// its checks and a refused write.
#include "modalanswerer.h"
#include "useraccess.h"
#include "userbasicinfo.h"
#include "usersfixture.h"
#include "userset.h"
#include "findwidgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The six access flags from editSharedViews on, as digits.
QString flags(const __tagZkUserInfo& user)
{
    QString out;
    // Steps through the flags as adjacent bytes. "010110" therefore means private views, playback
    // and edit views are granted, while shared views, live and administrator access are not.
    for (int i = 0; i < 6; ++i)
        out += QString::number(int((&user.editSharedViews)[i]));
    return out;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so a row starts with a database holding
// just root, who is logged in. Tests add bob through seedBob(), work the dialog as a user would,
// and read the record back from the database to judge the result.
class UserSetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shows_data();
    void shows();
    void save_data();
    void save();
    void untouchedPasswordKept();
    void checks_data();
    void checks();
    void unknownUser();
    void nameGuard_data();
    void nameGuard();
    void refused();

private:
    // Returns bob's guid, or an empty string when the flags could not be stored; callers can test
    // that before going on.
    QString seedBob(const QString& flags, const QString& password = QStringLiteral("pw"), int type = 5);

    UsersFixture m_fx;
};

void UserSetTest::init()
{
    // Has to succeed before users can be added; the fixture's error text goes into the failure
    // message.
    QVERIFY2(m_fx.setUp(QStringLiteral("userset")), qPrintable(m_fx.error()));
    QVERIFY(!m_fx.addUser(QStringLiteral("root"), 1).isEmpty());
    // Logs in as the super user just added, so the dialog runs with a known current user.
    UsersFixture::logIn(QStringLiteral("root"), 1);
}

void UserSetTest::cleanup()
{
    // Runs after a failed test too, so one row's data does not leak into the next.
    m_fx.tearDown();
}

// flags: editSharedViews, editPrivateViews, live, playback, editViews, administratorAccess.
QString UserSetTest::seedBob(const QString& flagText, const QString& password, int type)
{
    const QString guid = m_fx.addUser(QStringLiteral("bob"), type, password);
    // Reads the new record back and changes the flags in it, so the other fields go to the modify
    // request as they were stored.
    __tagZkUserInfo user = m_fx.user(guid);
    // Needs at least six characters in flagText, one per flag; a character other than '1' clears
    // the flag.
    for (int i = 0; i < 6; ++i)
        (&user.editSharedViews)[i] = flagText.at(i) == QLatin1Char('1') ? 1 : 0;
    // A result of 0 means success. The last argument is the number of records passed.
    return m_fx.info()->SetUserInfo(ZK_REQ_USER_MODIFY, &user, 1) == 0 ? guid : QString();
}

// Type 1 and type 2 have their own texts, while 3 is shown as basic just like 5. The super user
// with no flags proves that the boxes follow the stored flags and not the type.
void UserSetTest::shows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("typeText");
    QTest::newRow("basic, mixed") << 5 << "010110" << "Basic Users";
    QTest::newRow("administrator, all") << 2 << "111111" << "Administrator Users";
    QTest::newRow("super, none") << 1 << "000000" << "Super Administrator Users";
    QTest::newRow("odd type") << 3 << "101010" << "Basic Users";
}

void UserSetTest::shows()
{
    QFETCH(int, type);
    QFETCH(QString, flags);
    QFETCH(QString, typeText);
    const QString guid = seedBob(flags, QStringLiteral("pw"), type);
    QVERIFY(!guid.isEmpty());
    CUserSet dialog(guid);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("User Properties - bob"));
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("top")));
    QCOMPARE(dialog.pages()->objectName(), QStringLiteral("usWidget"));

    CUserBasicInfo* basic = dialog.basicPage();
    QCOMPARE(basic->userNameEdit()->text(), QStringLiteral("bob"));
    QVERIFY(!basic->userNameEdit()->isEnabled());
    QCOMPARE(basic->passwordEdit()->text(), QStringLiteral("pw"));
    QCOMPARE(basic->repeatEdit()->text(), QStringLiteral("pw"));
    QCOMPARE(basic->passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(basic->repeatEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(basic->typeEdit()->text(), typeText);
    QVERIFY(!basic->typeEdit()->isEnabled());

    CUserAccess* access = dialog.accessPage();
    // The boxes are listed in the order of the record's flags, not in their order on the page, so
    // the digits collected below can be compared directly with the seeded text.
    const QList<QCheckBox*> boxes { access->editSharedViewsBox(), access->editPrivateViewsBox(), access->liveBox(),
                                    access->playbackBox(), access->editViewsBox(), access->administratorBox() };
    QString shown;
    for (QCheckBox* box : boxes)
        shown += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(shown, flags);
    // Administrator access is shown but locked here, so a save has to carry its stored value
    // through.
    QVERIFY(!access->administratorBox()->isEnabled());
    QCOMPARE(access->liveBox()->text(), QStringLiteral("Live"));

    // The tree picks the page.
    dialog.show();
    // The clicks and visibility checks below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* tree = dialog.navigation();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("User Information"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("General Access Properties"));
    QCOMPARE(dialog.pages()->currentWidget(), static_cast<QWidget*>(basic));
    // Item rectangles are given in viewport coordinates, and the viewport is what receives the
    // mouse, so the click goes there and not to the tree itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(tree->topLevelItem(1)).center());
    QCOMPARE(dialog.pages()->currentWidget(), static_cast<QWidget*>(access));
    // Checked once their page is the current one; before that, the boxes would count as invisible
    // simply because the page is. They are hidden yet still hold the values compared above.
    QVERIFY(!access->editSharedViewsBox()->isVisible());
    QVERIFY(!access->editPrivateViewsBox()->isVisible());
}

// The digits follow the flag order, so "live" is the third. Turning edit views off takes 111111 to
// 001101, clearing the first, second and fifth digits; turning it on takes 000000 to 110010. With
// edit views untouched, 010110 becomes 011110: the unequal shared and private rights stay as they
// are.
void UserSetTest::save_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("toggle");     // check boxes clicked, in order
    QTest::addColumn<QString>("password");   // typed into both fields; empty: untouched
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("storedPassword");
    QTest::newRow("password only") << "010110" << "" << "n3w" << "010110" << "n3w";
    QTest::newRow("21 characters") << "111111" << "" << QString(21, QLatin1Char('p')) << "111111"
                                   << QString(21, QLatin1Char('p'));
    QTest::newRow("live off") << "111111" << "live" << "" << "110111" << "pw";
    QTest::newRow("playback on") << "000000" << "playback" << "" << "000100" << "pw";
    // Unticking "Edit views" takes the shared and private view rights along;
    // left alone, their stored values stay even when they differ from it.
    QTest::newRow("edit views off") << "111111" << "views" << "" << "001101" << "pw";
    QTest::newRow("edit views on") << "000000" << "views" << "" << "110010" << "pw";
    QTest::newRow("edit views untouched") << "010110" << "live" << "" << "011110" << "pw";
    QTest::newRow("administrator access kept") << "111110" << "live,playback" << "" << "110010" << "pw";
}

void UserSetTest::save()
{
    QFETCH(QString, before);
    QFETCH(QString, toggle);
    QFETCH(QString, password);
    QFETCH(QString, after);
    QFETCH(QString, storedPassword);
    const QString guid = seedBob(before);
    QVERIFY(!guid.isEmpty());
    // Taken before the dialog exists, as the reference for the fields a save must not touch.
    const __tagZkUserInfo stored = m_fx.user(guid);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserSet dialog(guid);
    // The spy has to be connected before "OK" is clicked, or the signal would be missed.
    QSignalSpy changes(&dialog, &CUserSet::dataChange);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!password.isEmpty()) {
        // Both fields get the new text; changing one alone would end in the mismatch message
        // instead of a save.
        for (QLineEdit* edit : { dialog.basicPage()->passwordEdit(), dialog.basicPage()->repeatEdit() }) {
            // The field already shows the stored password. Selecting it makes the typed text
            // replace it instead of being added to it.
            edit->selectAll();
            QTest::keyClicks(edit, password);
            // Catches an edit that cuts the input: the row with 21 characters would fail here and
            // not later at the database.
            QCOMPARE(edit->text(), password);
        }
    }
    dialog.navigation()->setCurrentItem(dialog.navigation()->topLevelItem(1));
    CUserAccess* access = dialog.accessPage();
    // Skipping empty parts matters: splitting an empty text would otherwise give one empty name,
    // which falls through to the last case below and clicks the edit views box.
    for (const QString& name : toggle.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QCheckBox* box = name == QLatin1String("live")       ? access->liveBox()
                         : name == QLatin1String("playback") ? access->playbackBox()
                                                             : access->editViewsBox();
        // Clicks near the left edge, where the check mark is. The centre of a box stretched by its
        // layout can lie beyond its label, where a click does nothing.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    }
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    // One save gives exactly one signal, however many fields were changed.
    QCOMPARE(changes.count(), 1);
    QVERIFY(!dialog.isVisible());

    const __tagZkUserInfo written = m_fx.user(guid);
    QCOMPARE(flags(written), after);
    QCOMPARE(RecordField::text(written.password), storedPassword);
    // The rest of the record as it was.
    QCOMPARE(RecordField::text(written.name), QStringLiteral("bob"));
    QCOMPARE(written.userType, stored.userType);
    // Compares the full 48 bytes, including what follows a terminating zero, which a text
    // comparison would ignore.
    QCOMPARE(QByteArray(written.userGuidCopy, 48), QByteArray(stored.userGuidCopy, 48));
    // Root and bob: the save must update bob's record and not insert another one.
    QCOMPARE(m_fx.count(QStringLiteral("users")), 2);
}

void UserSetTest::untouchedPasswordKept()
{
    // Stored elsewhere, longer than the dialog's edits take.
    const QString longPassword = QStringLiteral("a-password-of-forty-characters-in-all-ok");
    // Guards the test's own premise, should the text ever be edited.
    QCOMPARE(longPassword.size(), 40);
    const QString guid = seedBob(QStringLiteral("111111"), longPassword);
    QVERIFY(!guid.isEmpty());
    CUserSet dialog(guid);
    // Shown whole, as stored: a field never shows less than it keeps.
    QCOMPARE(dialog.basicPage()->passwordEdit()->text(), longPassword);
    dialog.show();
    // Changes a flag and leaves both password fields alone, so the save has something to write
    // besides the password.
    QTest::mouseClick(dialog.accessPage()->liveBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, dialog.accessPage()->liveBox()->height() / 2));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    const __tagZkUserInfo written = m_fx.user(guid);
    // Shows that the record was really written; without this, an unchanged password could just
    // mean that nothing was saved.
    QCOMPARE(int(written.liveAccess), 0);
    QCOMPARE(RecordField::text(written.password), longPassword);
}

// Two empty fields are equal, so the empty password has to be checked before the comparison. An
// empty repeat field has no message of its own here and counts as a mismatch.
void UserSetTest::checks_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("message");
    QTest::newRow("no password") << "" << "" << "Please input password!";
    QTest::newRow("mismatch") << "abc" << "abd" << "Password mismatch!";
    QTest::newRow("repeat empty") << "abc" << "" << "Password mismatch!";
}

void UserSetTest::checks()
{
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, message);
    const QString guid = seedBob(QStringLiteral("111111"));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserSet dialog(guid);
    QSignalSpy changes(&dialog, &CUserSet::dataChange);
    dialog.show();
    // Both fields start with the stored password, so they are emptied first. For an empty column
    // nothing is typed afterwards and the field stays empty.
    dialog.basicPage()->passwordEdit()->clear();
    dialog.basicPage()->repeatEdit()->clear();
    QTest::keyClicks(dialog.basicPage()->passwordEdit(), password);
    QTest::keyClicks(dialog.basicPage()->repeatEdit(), repeat);
    // The answer is queued before the click, because the message box runs its own event loop and
    // the click does not return until the box is closed.
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    // A box is recorded as title, message and buttons, separated by bars, so a wrong title or an
    // extra button fails as well.
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|" + message + "|OK" });
    QVERIFY(dialog.isVisible());
    QCOMPARE(changes.count(), 0);
    // Read from the database, not from the dialog: the rejected text stays on screen while the
    // stored password must still be "pw".
    QCOMPARE(RecordField::text(m_fx.user(guid).password), QStringLiteral("pw"));
}

void UserSetTest::nameGuard_data()
{
    QTest::addColumn<bool>("usersReadable");
    QTest::addColumn<QString>("message");
    QTest::newRow("taken") << true << "The user already exists!";
    QTest::newRow("users unreadable") << false << "Database error, the changes were not saved!";
}

void UserSetTest::nameGuard()
{
    // The field is locked in the dialog; the guard keeps a name change that
    // gets past it from writing a second user of the same name.
    QFETCH(bool, usersReadable);
    QFETCH(QString, message);
    const QString guid = seedBob(QStringLiteral("111111"));
    const __tagZkUserInfo stored = m_fx.user(guid);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserSet dialog(guid);
    QSignalSpy changes(&dialog, &CUserSet::dataChange);
    dialog.show();
    // Setting the text in code works on a disabled field, which is how the test gets past the
    // lock. The name root is taken, since init() adds that user.
    dialog.basicPage()->userNameEdit()->setText(QStringLiteral("root"));
    // The table is moved away after the dialog has loaded bob. Doing it earlier would leave the
    // dialog without a user and test something else.
    if (!usersReadable)
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE users TO users_away")));
    answerer.answer(QStringLiteral("Ok"));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    // The table has to be back before bob's record is read again below.
    if (!usersReadable)
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE users_away TO users")));
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|" + message + "|Ok" });
    QVERIFY(dialog.isVisible());
    QCOMPARE(changes.count(), 0);
    const __tagZkUserInfo after = m_fx.user(guid);
    // Compares the whole record byte for byte, so a change to a field not named in this test is
    // noticed too.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&after), sizeof after),
             QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored));
}

void UserSetTest::unknownUser()
{
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserSet dialog(QStringLiteral("00000000-0000-0000-0000-000000000000"));
    // A guid without a record still opens a dialog: the name is empty, the type falls back to
    // basic and the boxes checked here are not ticked.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("User Properties - "));
    QCOMPARE(dialog.basicPage()->typeEdit()->text(), QStringLiteral("Basic Users"));
    QVERIFY(!dialog.accessPage()->liveBox()->isChecked());
    QVERIFY(!dialog.accessPage()->administratorBox()->isChecked());
    dialog.show();
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|Please input user name!|OK" });
    // Root is still the one user; "OK" on an unknown guid must not create a record.
    QCOMPARE(m_fx.count(QStringLiteral("users")), 1);
}

void UserSetTest::refused()
{
    const QString guid = seedBob(QStringLiteral("111111"));
    // Set up after seedBob(), which modifies bob itself and would otherwise be refused before the
    // dialog is reached.
    QVERIFY(m_fx.refuse(QStringLiteral("users"), QStringLiteral("UPDATE")));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CUserSet dialog(guid);
    QSignalSpy changes(&dialog, &CUserSet::dataChange);
    dialog.show();
    QTest::mouseClick(dialog.accessPage()->liveBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, dialog.accessPage()->liveBox()->height() / 2));
    answerer.answer(QStringLiteral("Ok"));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.boxes(), QStringList { "Orvel|Modify the user fails!|Ok" });
    QVERIFY(dialog.isVisible());
    // The edit stays in the open dialog after the failure, so the user can try again without
    // repeating it. The database still holds 1 for the same flag.
    QVERIFY(!dialog.accessPage()->liveBox()->isChecked());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(int(m_fx.user(guid).liveAccess), 1);
}

QTEST_MAIN(UserSetTest)
#include "tst_userset.moc"
