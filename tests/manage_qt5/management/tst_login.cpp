/*
 * Drives the login dialog through its widgets and checks what it shows, stores, logs and
 * remembers, both with existing users and on a first run. A typical test sets up a database, seeds
 * it if users are wanted, shows a CLogin, collects its widgets in a LoginForm, types, queues an
 * answer for message boxes and clicks. Outcomes are then read from the dialog result, the
 * currentUser globals, the user table, the log and the names file. The database must be in its
 * intended state before the dialog is made, because whether users exist decides which form
 * appears.
 */
#include "login.h"

#include "logmessagehandler.h"
#include "modalanswerer.h"
#include "recordfield.h"
#include "testworkdir.h"
#include "uidatabase.h"
#include "wholetyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace {

// Sits beside the test executable, not in the working folder, so the temporary folder of a test
// does not isolate it and it has to be removed explicitly.
QString namesFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/OrvelManagementConfig.ini");
}

// Stores the names as a QSettings array, in list order. The old file goes first so that entries of
// a longer earlier list cannot survive, and the settings object writes its changes out at the
// latest when it is destroyed on return.
void writeNames(const QStringList& names)
{
    QFile::remove(namesFile());
    QSettings settings(namesFile(), QSettings::IniFormat);
    settings.beginWriteArray(QStringLiteral("UserName"));
    for (int i = 0; i < names.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("Name"), names.at(i));
    }
    settings.endArray();
}

// Returns the names in stored order. A missing file or array gives a size of 0 and so an empty
// list, which means "no file" and "no names left" look the same to callers.
QStringList readNames()
{
    QSettings settings(namesFile(), QSettings::IniFormat);
    QStringList names;
    const int size = settings.beginReadArray(QStringLiteral("UserName"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        names << settings.value(QStringLiteral("Name")).toString();
    }
    settings.endArray();
    return names;
}

// The dialog's fields, found as a user sees them.
struct LoginForm {
    // The dialog keeps ownership of the widgets, so the form must not be used after its dialog is
    // gone. Hidden widgets are found too, which lets tests check that a field is not visible.
    explicit LoginForm(CLogin& dialog)
    {
        userBox = dialog.findChild<QComboBox*>();
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            // The search is recursive and also finds the line edit inside the editable combo box.
            // That one has the box as its parent, and without this check it could be taken for
            // newName.
            if (edit->parentWidget() != &dialog)
                continue;
            // The first password field found becomes password and the next one confirm, so the
            // assignment depends on the order of the dialog's children. Swapping them there would
            // swap the two pointers here.
            if (edit->echoMode() == QLineEdit::Password)
                (password ? confirm : password) = edit;
            else
                newName = edit;
        }
        // The accepting button reads "Login" or "Add" depending on the mode, so it is recognised
        // as the one that is not "Cancel". A third button in the dialog could end up in login.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Cancel"))
                cancel = button;
            else
                login = button;
        }
        saveName = dialog.findChild<QCheckBox*>();
    }

    QComboBox* userBox = nullptr;
    QLineEdit* newName = nullptr;
    QLineEdit* password = nullptr;
    QLineEdit* confirm = nullptr;
    QPushButton* login = nullptr;
    QPushButton* cancel = nullptr;
    QCheckBox* saveName = nullptr;
};

// The path is relative, so this reads the log of the current working folder. A log that cannot be
// opened counts as empty, which suits the checks that something was not logged.
QByteArray readLog()
{
    QFile f(QStringLiteral("Orvel_Management.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sends key presses instead of setting the text, so input passes through the widget's own key
// handling as a user's would. Text already in the field stays, so callers clear a prefilled one
// first; an empty text leaves the field untouched.
void type(QWidget* field, const QString& text)
{
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
}

} // namespace

// Qt Test runs the private slots as tests, once for each row where a matching _data slot exists,
// with init() before and cleanup() after each run. Rows therefore share no login state or
// remembered names.
class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void normalModeRefusals_data();
    void normalModeRefusals();
    void firstRunRefusals_data();
    void firstRunRefusals();
    void letsInManagersOnly_data();
    void letsInManagersOnly();
    void firstRunCreatesSuperUser();
    void unreachableDatabaseIsNotFirstRun();
    void blanksCannotBeTyped_data();
    void blanksCannotBeTyped();
    void wholeCharactersOnly();
    void rememberedNames_data();
    void rememberedNames();
    void cancelAndEscapeReject();
    void modesHaveTheirHeights();

private:
    // Kept out of the slots section, as Qt Test would otherwise try to treat it as a test.
    void seedUsers(UiDatabase& db);
    // Set only while a test runs: init() fills it and cleanup() empties it, so the old object is
    // destroyed before the next one is constructed.
    QScopedPointer<TestWorkDir> m_work;
};

void LoginTest::init()
{
    m_work.reset(new TestWorkDir);
    QVERIFY(m_work->isValid());
    // The program's log lands in each test's own working folder.
    qInstallMessageHandler(logMessageHandler);
    // A run that was cut short may have left this file behind, and names in it would prefill the
    // user box. The globals below are cleared as well, since a successful login in an earlier test
    // leaves them set.
    QFile::remove(namesFile());
    currentUserId.clear();
    currentUserName.clear();
    currentUserType = 0;
}

void LoginTest::cleanup()
{
    QFile::remove(namesFile());
    m_work.reset();
}

// Adds users of types 1, 2, 3 and 5, of which only 1 and 2 may log in. "boss" and "Boss" differ
// only in case, which makes any case-insensitive lookup show up. A failing QVERIFY here leaves
// only this helper; the calling test is marked failed but carries on.
void LoginTest::seedUsers(UiDatabase& db)
{
    QVERIFY(!db.addUser(QStringLiteral("boss"), QStringLiteral("boss-pw"), 1).isEmpty());
    QVERIFY(!db.addUser(QStringLiteral("Boss"), QStringLiteral("other-pw"), 2).isEmpty());
    QVERIFY(!db.addUser(QStringLiteral("admin"), QStringLiteral("admin-pw"), 2).isEmpty());
    QVERIFY(!db.addUser(QStringLiteral("viewer"), QStringLiteral("viewer-pw"), 5).isEmpty());
    QVERIFY(!db.addUser(QStringLiteral("odd"), QStringLiteral("odd-pw"), 3).isEmpty());
}

// Each row is one refused login. The two prompts for missing fields expect no log line, while real
// refusals name the user and the reason in the log.
void LoginTest::normalModeRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");   // the log line's message; empty: none

    const QString failed = QStringLiteral("Failed to login.Check your user name and password.");
    const QString wrong = QStringLiteral("failed: unknown name or wrong password");
    QTest::newRow("no name") << "" << "boss-pw" << "Please input user name!" << "";
    QTest::newRow("no password") << "boss" << "" << "Please input password!" << "";
    // The password used here is valid, but for admin, so the row also shows that a password counts
    // only together with its own user name.
    QTest::newRow("wrong password") << "boss" << "admin-pw" << failed << "Login of boss " + wrong;
    QTest::newRow("unknown name") << "nobody" << "boss-pw" << failed << "Login of nobody " + wrong;
    QTest::newRow("name in other case") << "BOSS" << "boss-pw" << failed << "Login of BOSS " + wrong;
    QTest::newRow("password in other case") << "boss" << "BOSS-PW" << failed << "Login of boss " + wrong;
    QTest::newRow("basic user") << "viewer" << "viewer-pw" << "Basic users can not login."
                                << "Login of viewer refused: a basic user";
    // Type 3 is neither a manager nor the basic type 5, yet it gets the same refusal: whatever is
    // not explicitly let in is turned away.
    QTest::newRow("other type") << "odd" << "odd-pw" << "Basic users can not login." << "Login of odd refused: a basic user";
}

void LoginTest::normalModeRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, logged);

    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_refuse")))
        QFAIL(qPrintable(db.error()));
    seedUsers(db);

    CLogin dialog;
    dialog.show();
    LoginForm form(dialog);
    QVERIFY(form.userBox && form.userBox->isVisible());
    QCOMPARE(form.login->text(), QStringLiteral("Login"));
    // No clearing is needed first: init() removed the names file, so the box starts out empty.
    type(form.userBox, name);
    type(form.password, password);

    ModalAnswerer answerer;
    // Queued before the click because a modal message box opened by the click would hold up the
    // test until something closes it.
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(form.login, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().className, QStringLiteral("QMessageBox"));
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Orvel"));
    QCOMPARE(answerer.seen().first().text, message);
    // A refused login is a failure; a missing field is a prompt.
    const bool refused = message.startsWith(QLatin1String("Failed")) || message.startsWith(QLatin1String("Basic"));
    QCOMPARE(answerer.seen().first().icon, int(refused ? QMessageBox::Warning : QMessageBox::Information));
    // The dialog stays open with the fields as typed, and nobody is logged in.
    QVERIFY(dialog.isVisible());
    QCOMPARE(form.userBox->currentText(), name);
    QCOMPARE(form.password->text(), password);
    QVERIFY(currentUserId.isEmpty());
    // A refused name must not be remembered, so the names file is not even created.
    QVERIFY(!QFile::exists(namesFile()));
    const QString log = QString::fromUtf8(readLog());
    // The expected line is matched with its level prefix and its ending, for example "<Warning:>
    // Login of viewer refused: a basic user" followed by a space and a line break. Text added
    // after the reason would therefore fail the test.
    if (logged.isEmpty())
        QVERIFY2(!log.contains(QStringLiteral("Login")), qPrintable(log));
    else
        QVERIFY2(log.contains(QStringLiteral("<Warning:> ") + logged + QStringLiteral(" \r\n")), qPrintable(log));
    // An empty string is contained in every string, so the row without a password has to skip this
    // check.
    QVERIFY(password.isEmpty() || !log.contains(password));
}

// Each row fails for one expected reason, though some break two rules. An empty password beside
// the confirmation "pw" is also a mismatch, but the prompt for the missing field has to win. "pw"
// against "pW" shows that the comparison heeds case.
void LoginTest::firstRunRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");

    QTest::newRow("no name") << "" << "pw" << "pw" << "Please input user name!";
    QTest::newRow("no password") << "first" << "" << "pw" << "Please input password!";
    QTest::newRow("no confirmation") << "first" << "pw" << "" << "Please input Confirm password!";
    QTest::newRow("mismatch") << "first" << "pw" << "pW" << "Password mismatch!";
}

// The database is left without users, which brings up the "Add" form.
void LoginTest::firstRunRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, message);

    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_firstrefuse")))
        QFAIL(qPrintable(db.error()));

    CLogin dialog;
    dialog.show();
    LoginForm form(dialog);
    QCOMPARE(form.login->text(), QStringLiteral("Add"));
    type(form.newName, name);
    type(form.password, password);
    type(form.confirm, confirm);

    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(form.login, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Orvel"));
    QCOMPARE(answerer.seen().first().text, message);
    QVERIFY(dialog.isVisible());
    // A refused form must leave the user table empty; otherwise the next start would no longer
    // offer the first-run form.
    QVERIFY(db.users().isEmpty());
}

void LoginTest::letsInManagersOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("userType");

    QTest::newRow("super user") << "boss" << "boss-pw" << 1;
    QTest::newRow("administrator") << "admin" << "admin-pw" << 2;
    // Expects the record of "Boss", with type 2, and not that of "boss", with type 1. A lookup
    // that ignored case could pick the wrong guid and type.
    QTest::newRow("same name, other case") << "Boss" << "other-pw" << 2;
}

void LoginTest::letsInManagersOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, userType);

    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_in")))
        QFAIL(qPrintable(db.error()));
    seedUsers(db);
    QString guid;
    // Finds the guid the login should report. The comparison is case sensitive, so "boss" and
    // "Boss" lead to different records.
    for (const __tagZkUserInfo& user : db.users()) {
        if (RecordField::text(user.name) == name)
            guid = RecordField::text(user.guid);
    }
    QVERIFY(!guid.isEmpty());

    CLogin dialog;
    dialog.show();
    LoginForm form(dialog);
    type(form.userBox, name);
    type(form.password, password);
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("OK"));   // closes a refusal, should one come
    QTest::mouseClick(form.login, Qt::LeftButton);

    // No box is expected. If one does appear, the queued answer closes it and this check fails,
    // instead of the test hanging on a modal box.
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(currentUserId, guid);
    QCOMPARE(currentUserName, name);
    QCOMPARE(currentUserType, userType);
    const QString log = QString::fromUtf8(readLog());
    QVERIFY2(log.contains(QStringLiteral("<Debug:> Login of %1 succeeded \r\n").arg(name)), qPrintable(log));
    QVERIFY(!log.contains(password));
}

void LoginTest::firstRunCreatesSuperUser()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_first")))
        QFAIL(qPrintable(db.error()));

    CLogin dialog;
    dialog.show();
    LoginForm form(dialog);
    QVERIFY(!form.userBox->isVisible());
    QVERIFY(form.newName->isVisible());
    QVERIFY(form.confirm->isVisible());
    bool noteShown = false;
    // The label is looked up by its text and must be visible, so a hidden label with the same
    // wording does not count.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        noteShown |= label->isVisible() && label->text() == QLatin1String("The first landing of the system, please add users");
    QVERIFY(noteShown);
    QCOMPARE(form.login->text(), QStringLiteral("Add"));

    type(form.newName, QStringLiteral("Founder"));
    type(form.password, QStringLiteral("s3cret"));
    type(form.confirm, QStringLiteral("s3cret"));
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("OK"));   // closes a refusal, should one come
    QTest::mouseClick(form.login, Qt::LeftButton);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const QList<__tagZkUserInfo> users = db.users();
    QCOMPARE(users.size(), 1);
    QCOMPARE(RecordField::text(users.first().name), QStringLiteral("Founder"));
    QCOMPARE(RecordField::text(users.first().password), QStringLiteral("s3cret"));
    // The first user becomes a super user, type 1. The checks below show that adding him also logs
    // him in, with the stored guid as the current id.
    QCOMPARE(users.first().userType, 1);
    QVERIFY(!RecordField::empty(users.first().guid));
    QCOMPARE(currentUserId, RecordField::text(users.first().guid));
    QCOMPARE(currentUserName, QStringLiteral("Founder"));
    QCOMPARE(currentUserType, 1);

    // The next start finds a user and asks for a login; the new user gets in.
    CLogin next;
    next.show();
    LoginForm again(next);
    QCOMPARE(again.login->text(), QStringLiteral("Login"));
    // Removes any name the box already offers, since typing would otherwise add to it.
    again.userBox->lineEdit()->clear();
    type(again.userBox, QStringLiteral("Founder"));
    type(again.password, QStringLiteral("s3cret"));
    QTest::mouseClick(again.login, Qt::LeftButton);
    // The answerer is still the one from the first dialog with its answer unused, so an empty list
    // here covers both clicks.
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(next.result(), int(QDialog::Accepted));
}

// A user list that cannot be read is not an empty one: no first-run form
// (which would let anybody make a super user), and a login attempt says the
// database cannot be reached instead of blaming the name or password.
void LoginTest::unreachableDatabaseIsNotFirstRun()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_nodb")))
        QFAIL(qPrintable(db.error()));
    seedUsers(db);
    // The users exist but can no longer be read. The connection is cut before the dialog is made,
    // so the dialog meets the failure while choosing its form.
    QVERIFY(db.disconnect());

    CLogin dialog;
    dialog.show();
    LoginForm form(dialog);
    QCOMPARE(form.login->text(), QStringLiteral("Login"));
    QVERIFY(!form.confirm->isVisible());
    QVERIFY(!form.newName->isVisible());
    QVERIFY(form.userBox->isVisible());
    form.userBox->lineEdit()->clear();
    type(form.userBox, QStringLiteral("boss"));
    type(form.password, QStringLiteral("boss-pw"));

    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(form.login, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text, QStringLiteral("Connect to the database fails"));
    QVERIFY(dialog.isVisible());
    QVERIFY(currentUserId.isEmpty());
}

// Emoji typed past the fields' end: the first user is stored as the fields
// showed him, and the same typing then logs him in.
void LoginTest::wholeCharactersOnly()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_whole")))
        QFAIL(qPrintable(db.error()));
    // One emoji is four bytes in UTF-8 and two QChars, a surrogate pair, in a QString.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    QString name;
    QString password;
    {
        CLogin dialog;
        dialog.show();
        LoginForm form(dialog);
        // 21 emoji make 42 QChars, more than the 21 a field takes. Ten pairs fill 20 of them, and
        // the one place left could hold only half a pair, which is the case this test is after.
        WholeTyping::repeat(form.newName, grin, 21);
        WholeTyping::repeat(form.password, grin, 21);
        WholeTyping::repeat(form.confirm, grin, 21);
        // Read before the click, as these are the texts the stored record is compared with. How
        // many emoji fit is not fixed here, only that none is cut and the name is not empty.
        name = form.newName->text();
        password = form.password->text();
        QVERIFY(WholeTyping::whole(name) && WholeTyping::whole(password) && WholeTyping::whole(form.confirm->text()));
        QVERIFY(!name.isEmpty());
        ModalAnswerer answerer;
        answerer.answer(QStringLiteral("OK"));
        QTest::mouseClick(form.login, Qt::LeftButton);
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    const QList<__tagZkUserInfo> users = db.users();
    QCOMPARE(users.size(), 1);
    QCOMPARE(RecordField::text(users.first().name), name);
    QCOMPARE(RecordField::text(users.first().password), password);

    // A fresh dialog, made after the first was destroyed at the end of its block, now finds the
    // stored user and asks for a login.
    CLogin dialog;
    dialog.show();
    LoginForm form(dialog);
    form.userBox->lineEdit()->clear();
    WholeTyping::repeat(form.userBox->lineEdit(), grin, 21);
    WholeTyping::repeat(form.password, grin, 21);
    // The same keys must leave the same text in the login fields as in the first-run fields. If
    // the two forms cut input differently, the user could not type his own name again.
    QCOMPARE(form.userBox->currentText(), name);
    QCOMPARE(form.password->text(), password);
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(form.login, Qt::LeftButton);
    QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('|'))));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(currentUserName, name);
}

// The field column holds the name of a LoginForm member. newName needs the first-run form, as it
// is hidden once users exist.
void LoginTest::blanksCannotBeTyped_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<QString>("field");

    QTest::newRow("login name") << false << "userBox";
    QTest::newRow("password") << false << "password";
    QTest::newRow("first user's name") << true << "newName";
}

void LoginTest::blanksCannotBeTyped()
{
    QFETCH(bool, firstRun);
    QFETCH(QString, field);

    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_blanks")))
        QFAIL(qPrintable(db.error()));
    if (!firstRun)
        seedUsers(db);

    CLogin dialog;
    dialog.show();
    LoginForm form(dialog);
    QLineEdit* edit = field == QLatin1String("userBox") ? form.userBox->lineEdit()
                    : field == QLatin1String("password") ? form.password
                                                         : form.newName;
    QVERIFY(edit && edit->isVisible());
    // The keys go to this widget directly, so "c" still reaches it even if the tab moves the focus
    // elsewhere.
    QTest::keyClicks(edit, QStringLiteral("a b\tc"));
    QVERIFY(!edit->text().contains(QLatin1Char(' ')));
    QTest::keyClicks(edit, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    // The 26 letters alone exceed the limit, so the field must be full at exactly 21 whatever
    // remained of the earlier keys.
    QCOMPARE(edit->text().size(), 21);
}

// The expected list is the names file after a successful login. With the box ticked, alice, boss,
// carol becomes boss, alice, carol; unticked it becomes alice, carol. The other names keep their
// order, and they need not exist as users.
void LoginTest::rememberedNames_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("expected");

    const QStringList three = { "alice", "boss", "carol" };
    QTest::newRow("ticked moves the name first") << three << "boss" << true << QStringList{ "boss", "alice", "carol" };
    QTest::newRow("unticked drops the name") << three << "boss" << false << QStringList{ "alice", "carol" };
    QTest::newRow("new name, ticked") << QStringList{ "alice", "carol" } << "admin" << true
                                      << QStringList{ "admin", "alice", "carol" };
    QTest::newRow("only name, unticked") << QStringList{ "boss" } << "boss" << false << QStringList{};
    QTest::newRow("nothing stored") << QStringList{} << "boss" << true << QStringList{ "boss" };
}

void LoginTest::rememberedNames()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, name);
    QFETCH(bool, save);
    QFETCH(QStringList, expected);

    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_names")))
        QFAIL(qPrintable(db.error()));
    seedUsers(db);
    // With nothing to store, no file is written at all, so that row covers a start without a names
    // file.
    if (!stored.isEmpty())
        writeNames(stored);

    CLogin dialog;
    dialog.show();
    LoginForm form(dialog);
    QStringList shown;
    for (int i = 0; i < form.userBox->count(); ++i)
        shown << form.userBox->itemText(i);
    QCOMPARE(shown, stored);
    // value(0) gives an empty string for an empty list, so this one line covers both cases: the
    // first stored name is preselected, or the box is blank.
    QCOMPARE(form.userBox->currentText(), stored.value(0));
    QCOMPARE(form.saveName->isChecked(), !stored.isEmpty());

    form.userBox->lineEdit()->clear();
    type(form.userBox, name);
    form.saveName->setChecked(save);
    // Relies on seedUsers() giving boss and admin passwords of the form name plus "-pw". "Boss"
    // does not follow that pattern and cannot be used as a row here.
    type(form.password, name + QStringLiteral("-pw"));
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("OK"));   // closes a refusal, should one come
    QTest::mouseClick(form.login, Qt::LeftButton);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QCOMPARE(readNames(), expected);
    // The name stays offered for this run whatever was stored.
    QVERIFY(form.userBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0);
    // Nothing lands in the working folder's settings file.
    QVERIFY(!QFile::exists(m_work->filePath(QStringLiteral("OrvelManagementConfig.ini"))));
}

void LoginTest::cancelAndEscapeReject()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_cancel")))
        QFAIL(qPrintable(db.error()));
    seedUsers(db);

    CLogin byCancel;
    byCancel.show();
    LoginForm form(byCancel);
    // Valid credentials are typed on purpose: Cancel must drop them without logging in or showing
    // a message.
    type(form.userBox, QStringLiteral("boss"));
    type(form.password, QStringLiteral("boss-pw"));
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(form.cancel, Qt::LeftButton);
    QVERIFY(answerer.seen().isEmpty());
    // Rejected is 0, which is also the result of a dialog nobody has closed yet. The visibility
    // check below is what shows that it really closed.
    QCOMPARE(byCancel.result(), int(QDialog::Rejected));
    QVERIFY(!byCancel.isVisible());
    QVERIFY(currentUserId.isEmpty());

    CLogin byEscape;
    byEscape.show();
    // The window has to be on screen before the key is sent.
    QVERIFY(QTest::qWaitForWindowExposed(&byEscape));
    QTest::keyClick(&byEscape, Qt::Key_Escape);
    QCOMPARE(byEscape.result(), int(QDialog::Rejected));
    QVERIFY(!byEscape.isVisible());
}

// Checks the fixed height of each form. Users are added between the two dialogs, so the first one
// opens as the first-run form and the second as the normal login.
void LoginTest::modesHaveTheirHeights()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("login_heights")))
        QFAIL(qPrintable(db.error()));

    CLogin firstRun;
    firstRun.show();
    QVERIFY(QTest::qWaitForWindowExposed(&firstRun));
    QCOMPARE(firstRun.height(), 250);

    seedUsers(db);
    CLogin normal;
    normal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&normal));
    QCOMPARE(normal.height(), 200);
    QCOMPARE(normal.windowTitle(), QStringLiteral("Login to Management Application"));
}

// Supplies main() with an application object, which the widgets and applicationDirPath() need. The
// moc file is included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(LoginTest)
#include "tst_login.moc"
