// The navigation tree's rules without a window: icons, which users an
// account sees, and the context menu over item type and account type.
#include "navigationrules.h"

#include <QtTest>

using Rules = NavigationRules;

namespace {

// Turns a menu into one string, so that a table row can state its entries, order and separators at
// once: the hardware group gives "add hardware, -, delete all". An empty menu gives an empty
// string. An entry without a name here becomes "?", which no row expects, so it fails the test
// until it is added.
QString menuText(const QVector<Rules::MenuEntry>& entries)
{
    static const QHash<int, QString> names {
        { Rules::AddHardwareEntry, "add hardware" },   { Rules::DeleteAllHardwareEntry, "delete all" },
        { Rules::DeleteHardwareEntry, "delete hardware" }, { Rules::AddUserEntry, "add user" },
        { Rules::DeleteUserEntry, "delete user" },     { Rules::ChangeUserEntry, "change user" },
        { Rules::SeparatorEntry, "-" },
    };
    QStringList out;
    for (Rules::MenuEntry e : entries)
        out << names.value(e, QStringLiteral("?"));
    return out.join(QLatin1String(", "));
}

} // namespace

// The rules are called without an object and take plain numbers and names, so each test is a table
// with a single comparison per row, and no row depends on another.
class NavigationRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void iconFile_data();
    void iconFile();
    void showsUser_data();
    void showsUser();
    void contextMenu_data();
    void contextMenu();
};

void NavigationRulesTest::iconFile_data()
{
    QTest::addColumn<int>("type");
    // What detail means depends on the type: for cameras (1005 and 1007) it is the disabled flag,
    // for users (1009) the account type. The other rows pass 0.
    QTest::addColumn<int>("detail");
    QTest::addColumn<QString>("file");

    QTest::newRow("root") << 1000 << 0 << "1.png";
    QTest::newRow("hardware group") << 1003 << 0 << "4.png";
    QTest::newRow("device") << 1004 << 0 << "4.png";
    QTest::newRow("camera") << 1005 << 0 << "5.png";
    QTest::newRow("disabled camera") << 1005 << 1 << "7.png";
    // Any flag but 0 counts as switched off.
    QTest::newRow("camera, odd flag") << 1005 << -3 << "7.png";
    // Cameras under storage share both pictures with those under hardware, 5.png and 7.png; only
    // the storage group has a picture of its own.
    QTest::newRow("storage group") << 1006 << 0 << "5-1.png";
    QTest::newRow("storage camera") << 1007 << 0 << "5.png";
    QTest::newRow("disabled storage camera") << 1007 << 1 << "7.png";
    QTest::newRow("users group") << 1008 << 0 << "26.png";
    QTest::newRow("super user") << 1009 << 1 << "25-1.png";
    QTest::newRow("administrator") << 1009 << 2 << "27.png";
    QTest::newRow("basic user") << 1009 << 5 << "25.png";
    // Account types other than 1, 2 and 5 get an empty name, as does an unknown item; there is no
    // fallback picture.
    QTest::newRow("user of another type") << 1009 << 3 << "";
    QTest::newRow("user without type") << 1009 << 0 << "";
    QTest::newRow("unknown item") << 1001 << 0 << "";
}

void NavigationRulesTest::iconFile()
{
    QFETCH(int, type);
    QFETCH(int, detail);
    QFETCH(QString, file);
    QCOMPARE(Rules::iconFile(type, detail), file);
}

void NavigationRulesTest::showsUser_data()
{
    // Both type columns use the same codes: 1 super user, 2 administrator, 5 basic user. The 3
    // stands for a type outside these.
    QTest::addColumn<int>("loggedInType");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("shown");

    // Logged in as "me".
    QTest::newRow("super user sees himself") << 1 << "me" << 1 << true;
    QTest::newRow("super user sees other super users") << 1 << "boss" << 1 << true;
    QTest::newRow("super user sees administrators") << 1 << "adm" << 2 << true;
    QTest::newRow("super user sees basic users") << 1 << "bob" << 5 << true;
    QTest::newRow("super user sees other types") << 1 << "odd" << 3 << true;
    QTest::newRow("administrator sees himself") << 2 << "me" << 2 << true;
    QTest::newRow("administrator sees basic users") << 2 << "bob" << 5 << true;
    // Differs from "administrator sees himself" only in the name, so it is the name that decides
    // between two accounts of type 2.
    QTest::newRow("administrator misses other administrators") << 2 << "adm" << 2 << false;
    QTest::newRow("administrator misses super users") << 2 << "boss" << 1 << false;
    QTest::newRow("administrator misses other types") << 2 << "odd" << 3 << false;
    // Names are compared exactly.
    QTest::newRow("administrator, name in other case") << 2 << "Me" << 2 << false;
}

void NavigationRulesTest::showsUser()
{
    QFETCH(int, loggedInType);
    QFETCH(QString, userName);
    QFETCH(int, userType);
    QFETCH(bool, shown);
    QCOMPARE(Rules::showsUser(loggedInType, QStringLiteral("me"), userName, userType), shown);
}

void NavigationRulesTest::contextMenu_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("loggedInType");
    // The account type of the clicked user. It is filled in for user items (1009); the other rows
    // pass 0.
    QTest::addColumn<int>("userType");
    QTest::addColumn<QString>("menu");

    const QString deleteAndChange = QStringLiteral("delete user, -, change user");
    // Super users and administrators get the same menus on everything but user items, so one loop
    // makes the rows for both.
    for (int loggedIn : { 1, 2 }) {
        const QString who = loggedIn == 1 ? QStringLiteral("super user: ") : QStringLiteral("administrator: ");
        QTest::newRow(qPrintable(who + "hardware group")) << 1003 << loggedIn << 0 << "add hardware, -, delete all";
        QTest::newRow(qPrintable(who + "device")) << 1004 << loggedIn << 0 << "delete hardware";
        QTest::newRow(qPrintable(who + "users group")) << 1008 << loggedIn << 0 << "add user";
        // The root, cameras, the storage items and the unknown type 0 have no menu at all.
        for (int type : { 1000, 1005, 1006, 1007, 0 })
            QTest::newRow(qPrintable(who + QString::number(type))) << type << loggedIn << 0 << "";
    }
    // Deleting is left out when the clicked account has the same type as the one logged in: 1 on 1
    // and 2 on 2 offer the change alone, while 1 on 2 and 2 on 5 offer both.
    QTest::newRow("super user on a super user") << 1009 << 1 << 1 << "change user";
    QTest::newRow("super user on an administrator") << 1009 << 1 << 2 << deleteAndChange;
    QTest::newRow("super user on a basic user") << 1009 << 1 << 5 << deleteAndChange;
    QTest::newRow("super user on another type") << 1009 << 1 << 3 << deleteAndChange;
    QTest::newRow("administrator on an administrator") << 1009 << 2 << 2 << "change user";
    QTest::newRow("administrator on a basic user") << 1009 << 2 << 5 << deleteAndChange;
    QTest::newRow("administrator on a super user") << 1009 << 2 << 1 << deleteAndChange;
    // Only super users and administrators log in; nobody else gets a user menu.
    QTest::newRow("basic user on a basic user") << 1009 << 5 << 5 << "";
    QTest::newRow("basic user on a super user") << 1009 << 5 << 1 << "";
    QTest::newRow("nobody logged in") << 1009 << 0 << 5 << "";
    // The login type limits the menu of user items only; type 5 still gets the full hardware menu.
    QTest::newRow("basic user on the hardware group") << 1003 << 5 << 0 << "add hardware, -, delete all";
}

void NavigationRulesTest::contextMenu()
{
    QFETCH(int, itemType);
    QFETCH(int, loggedInType);
    QFETCH(int, userType);
    QFETCH(QString, menu);
    QCOMPARE(menuText(Rules::contextMenu(itemType, loggedInType, userType)), menu);
}

// No application object is needed, since the rules return file names and numbers and never load a
// picture.
QTEST_APPLESS_MAIN(NavigationRulesTest)
#include "tst_navigationrules.moc"
