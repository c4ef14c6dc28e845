// The user screens' rules without a window: who lists and deletes whom, the
// add form's checks, the new user's record, and what a save of the users
// page writes.
#include "recordfield.h"
#include "useraccesschanges.h"
#include "userrules.h"

#include <QTranslator>
#include <QtTest>

#include <cstring>

using RecordField::zeroed;

namespace {

// Builds a stored user for the comparisons: the text fields are filled through RecordField, the
// password is the same for each caller, and the six access flags are set, so a test edits by
// clearing one.
__tagZkUserInfo user(const char* guid, const char* name, int type)
{
    // Starting from zero keeps unset fields equal between records, so a difference found later
    // comes from the test's own edit.
    auto record = zeroed<__tagZkUserInfo>();
    RecordField::setText(record.guid, QString::fromLatin1(guid));
    RecordField::setText(record.name, QString::fromLatin1(name));
    RecordField::setText(record.password, QStringLiteral("secret"));
    record.userType = type;
    // Relies on the six access flags being single bytes laid side by side from editSharedViews on.
    // A field put between them in the struct would be overwritten here, and the last flag would be
    // missed.
    std::memset(&record.editSharedViews, 1, 6);
    return record;
}

// Builds one stored rights record, tying a channel to its owner. The guid tells the records apart
// when two share a channel, as r1 and r4 do in changedRights().
__tagZkUserChannelRights rights(const char* guid, const char* channel, const char* owner)
{
    auto record = zeroed<__tagZkUserChannelRights>();
    RecordField::setText(record.guid, QString::fromLatin1(guid));
    RecordField::setText(record.channelGuid, QString::fromLatin1(channel));
    RecordField::setText(record.userGuid, QString::fromLatin1(owner));
    // Grants the whole run of right flags from cameraRight on, again as adjacent bytes. Clearing
    // one then gives a difference of exactly one byte.
    std::memset(&record.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
    return record;
}

} // namespace

class UserRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void listsUser_data();
    void listsUser();
    void deleteVerdict_data();
    void deleteVerdict();
    void addProblem_data();
    void addProblem();
    void newUser();
    void wipePassword();
    void changedUsers();
    void changedRights();
    void translated_data();
    void translated();
};

// User types are 1 for super, 2 for administrator and 5 for basic. A super user sees the other
// super users too. An administrator sees himself and type 5, so type 3 stays hidden from him
// rather than passing as basic.
void UserRulesTest::listsUser_data()
{
    QTest::addColumn<int>("loggedInType");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("listed");
    QTest::newRow("super: other super") << 1 << "chief" << 1 << true;
    QTest::newRow("super: administrator") << 1 << "adm2" << 2 << true;
    QTest::newRow("super: basic") << 1 << "bob" << 5 << true;
    QTest::newRow("admin: himself") << 2 << "me" << 2 << true;
    QTest::newRow("admin: other admin") << 2 << "adm2" << 2 << false;
    QTest::newRow("admin: super") << 2 << "root" << 1 << false;
    QTest::newRow("admin: basic") << 2 << "bob" << 5 << true;
    QTest::newRow("admin: odd type") << 2 << "guest" << 3 << false;
}

void UserRulesTest::listsUser()
{
    QFETCH(int, loggedInType);
    QFETCH(QString, userName);
    QFETCH(int, userType);
    QFETCH(bool, listed);
    // The logged-in user is "me" in each row, so a row with that name is the user himself. That is
    // what separates "admin: himself" from "admin: other admin", both of type 2.
    QCOMPARE(UserRules::listsUser(loggedInType, QStringLiteral("me"), userName, userType), listed);
}

// The kind of target is decided before the person: a super user gets SuperUserKept for himself and
// for another super user alike. Administrators and basic users get NoPermission for their own
// account, though an administrator may delete a type 5 user after being asked.
void UserRulesTest::deleteVerdict_data()
{
    QTest::addColumn<int>("loggedInType");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<int>("userType");
    QTest::addColumn<int>("verdict");
    QTest::newRow("super: himself") << 1 << "me" << 1 << int(UserRules::SuperUserKept);
    QTest::newRow("super: other super") << 1 << "chief" << 1 << int(UserRules::SuperUserKept);
    QTest::newRow("super: administrator") << 1 << "adm" << 2 << int(UserRules::AskFirst);
    QTest::newRow("super: basic") << 1 << "bob" << 5 << int(UserRules::AskFirst);
    QTest::newRow("admin: himself") << 2 << "me" << 2 << int(UserRules::NoPermission);
    QTest::newRow("admin: basic") << 2 << "bob" << 5 << int(UserRules::AskFirst);
    QTest::newRow("basic: himself") << 5 << "me" << 5 << int(UserRules::NoPermission);
}

void UserRulesTest::deleteVerdict()
{
    QFETCH(int, loggedInType);
    QFETCH(QString, userName);
    QFETCH(int, userType);
    QFETCH(int, verdict);
    // The verdict is cast to int because the data column holds ints; the enum then needs no
    // registration with Qt's meta-type system.
    QCOMPARE(int(UserRules::deleteVerdict(loggedInType, QStringLiteral("me"), userName, userType)), verdict);
}

// The rows fix the order of the checks: name, password, confirmation, then equality. With "pw" and
// an empty confirmation the two differ as well, yet NoConfirmation is expected, so emptiness has
// to be tested before the mismatch. A name of one space counts as missing, and "pw" against "pW"
// shows that case matters.
void UserRulesTest::addProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<int>("problem");
    QTest::newRow("all there") << "bob" << "pw" << "pw" << int(UserRules::NoProblem);
    QTest::newRow("no name") << " " << "pw" << "pw" << int(UserRules::NoName);
    QTest::newRow("no password") << "bob" << "" << "pw" << int(UserRules::NoPassword);
    QTest::newRow("no confirmation") << "bob" << "pw" << "" << int(UserRules::NoConfirmation);
    QTest::newRow("mismatch") << "bob" << "pw" << "pW" << int(UserRules::Mismatch);
    QTest::newRow("name checked first") << "" << "" << "" << int(UserRules::NoName);
}

void UserRulesTest::addProblem()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(int, problem);
    QCOMPARE(int(UserRules::addProblem(name, password, confirmation)), problem);
}

void UserRulesTest::newUser()
{
    __tagZkUserInfo record;
    // Fills the record with junk first. The empty guid and the zero liveAccess checked below then
    // prove that newUser() clears what it does not set; a record that happened to be zero would
    // hide a missing clear.
    std::memset(&record, 0x7f, sizeof record);
    // The letter outside ASCII must come back unchanged from the record, so the text conversion is
    // tested in both directions.
    QVERIFY(UserRules::newUser(&record, QStringLiteral("Bob"), QStringLiteral("p\u00e4ss"), false));
    QCOMPARE(RecordField::text(record.name), QStringLiteral("Bob"));
    QCOMPARE(RecordField::text(record.password), QStringLiteral("p\u00e4ss"));
    QCOMPARE(record.userType, 5);
    QVERIFY(RecordField::empty(record.guid));
    QCOMPARE(int(record.liveAccess), 0);
    // Reuses the filled record, so "Ann" must fully replace "Bob". The last argument picks the
    // type: true gives 2, false gives 5.
    QVERIFY(UserRules::newUser(&record, QStringLiteral("Ann"), QStringLiteral("x"), true));
    QCOMPARE(record.userType, 2);
    // A name too long for its field is refused, not cut.
    QVERIFY(!UserRules::newUser(&record, QString(80, QLatin1Char('n')), QStringLiteral("x"), false));
    // The name fits here, so the refusal can come from the password's length alone.
    QVERIFY(!UserRules::newUser(&record, QStringLiteral("n"), QString(80, QLatin1Char('p')), false));
}

void UserRulesTest::wipePassword()
{
    __tagZkUserInfo record = user("g1", "bob", 5);
    UserRules::wipePassword(&record);
    // Goes through the whole array, not just the first byte: a terminator at the front would make
    // the text read as empty while "ecret" stayed in memory.
    for (char byte : record.password)
        QCOMPARE(int(byte), 0);
    // The wipe must stop at the end of the password field and leave the rest of the record usable.
    QCOMPARE(RecordField::text(record.name), QStringLiteral("bob"));
}

// A row remembers the values it was read with. changedUsers() lays the row's edits over the stored
// record it is handed and returns the records that really differ, so one stored array can be
// replaced by a newer one between calls.
void UserRulesTest::changedUsers()
{
    const __tagZkUserInfo stored[] = { user("g1", "bob", 5), user("g2", "eve", 5), user("g3", "ann", 2) };
    // The row objects own the data and the calls below borrow raw pointers to them, so bob, eve
    // and ann have to outlive those calls.
    auto bob = UserAccessChanges::userRow(stored[0], QStringLiteral("Basic"), QStringLiteral("All Cameras"));
    auto eve = UserAccessChanges::userRow(stored[1], QStringLiteral("Basic"), QStringLiteral("All Cameras"));
    auto ann = UserAccessChanges::userRow(stored[2], QStringLiteral("Administrator"), QStringLiteral("All Cameras"));
    QCOMPARE(bob->userName, QStringLiteral("bob"));
    QCOMPARE(bob->userGuid, QStringLiteral("g1"));
    QCOMPARE(int(bob->camerasAccess), 1);

    // Nothing edited: nothing to write.
    QVERIFY(UserAccessChanges::changedUsers(stored, 3, { bob.get(), eve.get(), ann.get() }).isEmpty());

    bob->live = 0;
    // The row's camerasAccess is written to the record's administratorAccess, which is why that
    // field is expected to be 0 below.
    bob->camerasAccess = 0;
    ann->editViews = 0;
    ann->editSharedViews = 0;
    const auto changed = UserAccessChanges::changedUsers(stored, 3, { bob.get(), eve.get(), ann.get() });
    // Three rows go in and two records come out: eve has no edit and must not be written at all.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(RecordField::text(changed[0].guid), QStringLiteral("g1"));
    QCOMPARE(int(changed[0].liveAccess), 0);
    QCOMPARE(int(changed[0].administratorAccess), 0);
    QCOMPARE(int(changed[0].playbackAccess), 1);
    // The rest of the record stays as read, the password included.
    QCOMPARE(RecordField::text(changed[0].password), QStringLiteral("secret"));
    QCOMPARE(changed[0].userType, 5);
    QCOMPARE(RecordField::text(changed[1].guid), QStringLiteral("g3"));
    QCOMPARE(int(changed[1].editViews), 0);
    QCOMPARE(int(changed[1].editSharedViews), 0);
    QCOMPARE(int(changed[1].editPrivateViews), 1);

    // A user renamed, or a new user under the old name, is left alone.
    __tagZkUserInfo renamed[] = { user("g1", "robert", 5), user("g9", "bob", 5) };
    // Bob's row still carries its edits, so an empty result means that no record matched. Both
    // guid and name have to agree: the first record has his guid under another name, the second
    // his name under another guid.
    QVERIFY(UserAccessChanges::changedUsers(renamed, 2, { bob.get() }).isEmpty());
    QVERIFY(UserAccessChanges::changedUsers(nullptr, 0, { bob.get() }).isEmpty());

    // Stored meanwhile by another window: bob's Playback and eve's Live
    // revoked. Only what a row changed since it was read goes over them.
    __tagZkUserInfo fresh[] = { stored[0], stored[1], stored[2] };
    fresh[0].playbackAccess = 0;
    fresh[1].liveAccess = 0;
    // Eve's row still shows Live as 1 while the fresh record has 0. Comparing those two would
    // grant it again; comparing the row with its own starting value finds no edit, so she is left
    // out. Bob gets Live 0 from his row and Playback 0 from the fresh record.
    const auto merged = UserAccessChanges::changedUsers(fresh, 3, { bob.get(), eve.get(), ann.get() });
    QCOMPARE(merged.size(), 2);
    QCOMPARE(RecordField::text(merged[0].guid), QStringLiteral("g1"));
    QCOMPARE(int(merged[0].liveAccess), 0);
    QCOMPARE(int(merged[0].playbackAccess), 0);
    QCOMPARE(RecordField::text(merged[1].guid), QStringLiteral("g3"));
    // An edit that another window made too leaves nothing to write.
    fresh[0].liveAccess = 0;
    fresh[0].administratorAccess = 0;
    // Both of bob's edits now equal the stored values. The row still counts as edited against its
    // starting values, but a record that would not change is dropped.
    QCOMPARE(UserAccessChanges::changedUsers(fresh, 1, { bob.get() }).size(), 0);
}

void UserRulesTest::changedRights()
{
    // Two cameras of the same name on different channels: rows are tied by
    // channel, never by name.
    const __tagZkUserChannelRights stored[] = { rights("r1", "c1", "u1"), rights("r2", "c2", "u1"),
                                                rights("r3", "c3", "u1"), rights("r4", "c1", "u2") };
    std::vector<std::unique_ptr<UserAccessRow>> rows;
    // Rows are made for the three records of u1. The fourth record belongs to u2 and shares
    // channel c1 with the first, which the last checks of this test rely on.
    for (int i = 0; i < 3; ++i)
        rows.push_back(UserAccessChanges::cameraRow(stored[i], QStringLiteral("Camera 1")));
    QCOMPARE(rows[1]->channelGuid, QStringLiteral("c2"));
    QCOMPARE(rows[1]->userGuid, QStringLiteral("u1"));
    // Holds borrowed pointers; rows keeps the ownership and must stay alive while view is in use.
    // Edits made through rows are seen through view.
    QVector<const UserAccessRow*> view { rows[0].get(), rows[1].get(), rows[2].get() };
    QVERIFY(UserAccessChanges::changedRights(stored, 4, QStringLiteral("u1"), view).isEmpty());

    // Pairs a row member with the record member it is saved to, as member pointers, so one loop
    // can test the whole mapping. A swapped pair in the saving code would clear the wrong record
    // field.
    struct Flag {
        const char* name;
        unsigned char UserAccessRow::*row;
        unsigned char __tagZkUserChannelRights::*record;
    };
    const Flag flags[] = {
        { "camera", &UserAccessRow::cameraAccess, &__tagZkUserChannelRights::cameraRight },
        { "live", &UserAccessRow::liveRight, &__tagZkUserChannelRights::liveRight },
        { "ptz", &UserAccessRow::ptzRight, &__tagZkUserChannelRights::ptzRight },
        { "manual", &UserAccessRow::manualRecordRight, &__tagZkUserChannelRights::manualRecordRight },
        { "playback", &UserAccessRow::playbackRight, &__tagZkUserChannelRights::playbackRight },
        { "avi", &UserAccessRow::aviExportRight, &__tagZkUserChannelRights::aviExportRight },
        { "alarm", &UserAccessRow::subscribeAlarmRight, &__tagZkUserChannelRights::subscribeAlarmRight },
    };
    // Each pass clears one flag of the second row, expects r2 alone, and sets the flag back to 1.
    // Without that reset the second pass would find two differing bytes instead of one.
    for (const Flag& flag : flags) {
        (*rows[1]).*flag.row = 0;
        const auto changed = UserAccessChanges::changedRights(stored, 4, QStringLiteral("u1"), view);
        QVERIFY2(changed.size() == 1, flag.name);
        QCOMPARE(RecordField::text(changed[0].guid), QStringLiteral("r2"));
        QVERIFY2(changed[0].*flag.record == 0, flag.name);
        // Only that byte differs from the stored row: the unshown bytes stay as read.
        int differing = 0;
        // Viewing the structs as unsigned char is allowed for any object and also covers fields
        // that have no column in a row.
        const auto* a = reinterpret_cast<const unsigned char*>(&changed[0]);
        const auto* b = reinterpret_cast<const unsigned char*>(&stored[1]);
        for (std::size_t i = 0; i < sizeof stored[1]; ++i)
            differing += a[i] != b[i];
        QVERIFY2(differing == 1, flag.name);
        (*rows[1]).*flag.row = 1;
    }

    // PTZ edited on the second camera while another window revoked its
    // Playback: the revocation stays.
    rows[1]->ptzRight = 0;
    // A changeable copy plays the newer database state; stored keeps the values the rows were read
    // from.
    __tagZkUserChannelRights fresh[] = { stored[0], stored[1], stored[2], stored[3] };
    fresh[1].playbackRight = 0;
    const auto merged = UserAccessChanges::changedRights(fresh, 4, QStringLiteral("u1"), view);
    QCOMPARE(merged.size(), 1);
    QCOMPARE(int(merged[0].ptzRight), 0);
    QCOMPARE(int(merged[0].playbackRight), 0);
    // Puts the edit back so that the next check counts the first row's change alone.
    rows[1]->ptzRight = 1;

    // Another user's rows, or an unknown user, are never written.
    rows[0]->liveRight = 0;
    QCOMPARE(UserAccessChanges::changedRights(stored, 4, QStringLiteral("u1"), view).size(), 1);
    // The edited row is for channel c1, and u2 has a record for c1 as well. Matching by channel
    // without the owner would take Live away from the wrong user.
    QVERIFY(UserAccessChanges::changedRights(stored, 4, QStringLiteral("u2"), view).isEmpty());
    QVERIFY(UserAccessChanges::changedRights(stored, 4, QString(), view).isEmpty());
}

// The context belongs to the lookup key: a text is found only under the class or context name it
// was recorded with. The %1 has to survive in the translation, since the caller fills it in, and
// the line break in "Manual\nRecording" is part of the key.
void UserRulesTest::translated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::newRow("de page") << "de_DE" << "CUserInfo" << "All Cameras" << "Alle Kameras";
    QTest::newRow("de wizard") << "de_DE" << "CAddUser" << "Finish" << "Fertigstellen";
    QTest::newRow("de delete") << "de_DE" << "UserDeletion" << "Remove user failed!"
                               << "Der Benutzer konnte nicht gelöscht werden!";
    QTest::newRow("zh dialog") << "zh_CN" << "CUserSet" << "User Properties - %1" << "用户属性 - %1";
    QTest::newRow("zh matrix") << "zh_CN" << "CUserInfo" << "Manual\nRecording" << "手动\n录像";
}

void UserRulesTest::translated()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    // The users' texts travel in the program's own "m_" file.
    QTranslator translator;
    // ORVEL_BIN_DIR has to name the directory that holds the translation folder; for German the
    // file is m_de_DE.qm. Checking the load by itself keeps a missing file apart from a missing
    // text.
    QVERIFY(translator.load(qEnvironmentVariable("ORVEL_BIN_DIR") + QStringLiteral("/translation/Management/m_")
                            + language + QStringLiteral(".qm")));
    // Asks the translator directly instead of installing it. A text it lacks comes back empty, not
    // as the English source, so a gap cannot pass unnoticed.
    QCOMPARE(translator.translate(context.toLatin1().constData(), source.toUtf8().constData()), translation);
}

QTEST_MAIN(UserRulesTest)
#include "tst_userrules.moc"
