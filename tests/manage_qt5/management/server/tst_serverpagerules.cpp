// The rules of the server access, services and log pages, without windows.
#include "boundedintvalidator.h"
#include "logkinds.h"
#include "recordfield.h"
#include "serveraccessrules.h"
#include "servicestatusrules.h"

#include <QtTest>

namespace Access = ServerAccessRules;
namespace Status = ServiceStatusRules;

namespace {

// Checks the rules behind the server pages as plain function calls, with no window and no running
// service. Most tests are table-driven: a slot ending in _data fills rows, and Qt runs the slot of
// the same name once for each row. The merge test builds its records with server() and alters them
// with changeField(), then compares whole records byte by byte, which is why server() starts from
// a zeroed record rather than from an uninitialised one. The log tests pass their lists through
// texts() to compare them as string lists.
__tagZkServerInfo server(const QString& name, int localPort, bool access, const QString& address, int internetPort,
                         int clients)
{
    auto s = RecordField::zeroed<__tagZkServerInfo>();
    RecordField::setText(s.guid, QStringLiteral("{guid-1}"));
    RecordField::setText(s.name, name);
    s.localPort = localPort;
    s.internetAccess = access ? 1 : 0;
    RecordField::setText(s.internetAddress, address);
    s.internetPort = internetPort;
    s.maxClients = clients;
    return s;
}

// Copies the C strings into a QStringList, so that QCOMPARE compares their characters; comparing
// the pointers would compare addresses. An empty vector gives an empty list, which the rows for
// unknown log kinds rely on.
QStringList texts(const std::vector<const char*>& list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromLatin1(t);
    return out;
}

} // namespace

// Qt finds the tests through the private slots and runs them in the order declared here. A _data
// slot must keep the exact name of its test plus the suffix, or the test runs without its rows.
class TestServerPageRules : public QObject
{
    Q_OBJECT
private slots:
    void ports_data();
    void ports();
    void clients_data();
    void clients();
    void mergeTakesOnlyWhatTheUserChanged_data();
    void mergeTakesOnlyWhatTheUserChanged();
    void validatorRefusesPastTheTop_data();
    void validatorRefusesPastTheTop();

    void statusTable_data();
    void statusTable();
    void startStopAction_data();
    void startStopAction();

    void logKinds();
    void logEvents_data();
    void logEvents();
};

// The rows pin the edges of the rule: below 1025 just 80 and 554 stay as typed, and the other low
// values tried are raised to 1025. So 79 and 81, on either side of 80, both become 1025, and so
// does 1024, while 1025 and 65535 pass unchanged.
void TestServerPageRules::ports_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");
    QTest::newRow("0") << 0 << 1025;
    QTest::newRow("1") << 1 << 1025;
    QTest::newRow("79") << 79 << 1025;
    QTest::newRow("80 is kept") << 80 << 80;
    QTest::newRow("81") << 81 << 1025;
    QTest::newRow("554 is kept") << 554 << 554;
    QTest::newRow("1024") << 1024 << 1025;
    QTest::newRow("1025") << 1025 << 1025;
    QTest::newRow("8685") << 8685 << 8685;
    QTest::newRow("65535") << 65535 << 65535;
}

// One table serves both functions, so the port to be stored and the Internet port to be shown must
// follow the same rule. A change to one of them alone fails here.
void TestServerPageRules::ports()
{
    QFETCH(int, typed);
    QFETCH(int, kept);
    QCOMPARE(Access::port(typed), kept);
    QCOMPARE(Access::shownInternetPort(typed), kept);
}

// The lower limit is 1, so 0 is raised to it. The other rows, up to 500, come back as typed; the
// table says nothing about values above 500.
void TestServerPageRules::clients_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");
    QTest::newRow("0 becomes 1") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("500") << 500 << 500;
}

void TestServerPageRules::clients()
{
    QFETCH(int, typed);
    QFETCH(int, kept);
    QCOMPARE(Access::maxClients(typed), kept);
}

namespace {

// Field f of a server record set to the other of two values (0 name, 1 local
// port, 2 Internet access, 3 address, 4 Internet port, 5 maximum clients).
void changeField(__tagZkServerInfo* record, int field, bool second)
{
    // With second false this is the value the user types; with second true it is a different one,
    // for the other window. The local port, for example, becomes 9000 or 9100.
    switch (field) {
    case 0: RecordField::setText(record->name, second ? QStringLiteral("Lobby") : QStringLiteral("Hall")); break;
    case 1: record->localPort = second ? 9100 : 9000; break;
    case 2: record->internetAccess = second ? 0 : 1; break;
    case 3: RecordField::setText(record->internetAddress, second ? QStringLiteral("198.51.100.4") : QStringLiteral("203.0.113.9")); break;
    case 4: record->internetPort = second ? 80 : 554; break;
    case 5: record->maxClients = second ? 9 : 7; break;
    // Field -1 ends here and leaves the record as it was, so the test can call this without first
    // asking whether anything was edited.
    default: break;
    }
}

} // namespace

// One row without a change, then five rows for each of the six fields, 31 in all. Each field is
// edited alone, edited beside a change to another field, stored by the other window alone, changed
// by both to different values, and changed by both to the same value.
void TestServerPageRules::mergeTakesOnlyWhatTheUserChanged_data()
{
    QTest::addColumn<int>("edited");   // the field the user changed, -1 none
    QTest::addColumn<int>("other");    // the field another window changed meanwhile, -1 none
    QTest::addColumn<bool>("sameAsEdit");   // ... to the very value the user typed
    QTest::newRow("nothing edited, nothing stored meanwhile") << -1 << -1 << false;
    for (int f = 0; f < 6; ++f) {
        QTest::newRow(qPrintable(QStringLiteral("field %1 edited").arg(f))) << f << -1 << false;
        // The neighbour wraps round at the end: for field 5 the other window changes field (5 + 1)
        // % 6 = 0, the name.
        QTest::newRow(qPrintable(QStringLiteral("field %1 edited, field %2 stored meanwhile").arg(f).arg((f + 1) % 6)))
            << f << (f + 1) % 6 << false;
        QTest::newRow(qPrintable(QStringLiteral("field %1 stored meanwhile only").arg(f))) << -1 << f << false;
        QTest::newRow(qPrintable(QStringLiteral("field %1 edited and stored otherwise meanwhile").arg(f)))
            << f << f << false;
        QTest::newRow(qPrintable(QStringLiteral("field %1 stored meanwhile as edited").arg(f))) << f << f << true;
    }
}

// Over the record as stored now goes the user's field alone: a field another
// window stored meanwhile stays, unless the user changed that very field.
void TestServerPageRules::mergeTakesOnlyWhatTheUserChanged()
{
    QFETCH(int, edited);
    QFETCH(int, other);
    QFETCH(bool, sameAsEdit);
    // The common starting point. The user's row and the other window's record are both copies of
    // it, so a difference from it marks a change by one side or the other.
    const __tagZkServerInfo loaded = server("Orvel Server", 8685, false, "", 8685, 100);
    __tagZkServerInfo row = loaded;
    changeField(&row, edited, false);
    __tagZkServerInfo fresh = loaded;
    // Negated because false selects the user's value: with sameAsEdit true both sides store 9000
    // as the local port, otherwise the other window stores 9100.
    changeField(&fresh, other, !sameAsEdit);

    __tagZkServerInfo expected = fresh;
    // The expected record is built from the fresh one, not from the loaded one, so a merge that
    // wrote the whole row back would lose the other window's change and fail.
    changeField(&expected, edited, false);
    // The result tells whether there is something to write. If the user typed 9000 and the store
    // already holds 9000, the merge must return false although the user did edit the field.
    const bool writes = edited >= 0 && !sameAsEdit;

    __tagZkServerInfo merged = fresh;
    QCOMPARE(Access::merge(&merged, loaded, row), writes);
    // The explicit size matters: without it QByteArray would stop at the first zero byte.
    // Comparing the whole record also catches a merge that disturbs a field no row edits, such as
    // the guid.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&merged), sizeof merged),
             QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
}

// Expected states are kept as int, and the test casts the validator's answer the same way. A
// QLineEdit refuses input that is Invalid but lets Intermediate text stand while the user goes on
// typing.
void TestServerPageRules::validatorRefusesPastTheTop_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::newRow("empty waits") << 65535 << "" << int(QValidator::Intermediate);
    QTest::newRow("0") << 65535 << "0" << int(QValidator::Acceptable);
    QTest::newRow("65535") << 65535 << "65535" << int(QValidator::Acceptable);
    QTest::newRow("65536") << 65535 << "65536" << int(QValidator::Invalid);
    // Five digits, as many as 65535 has. A plain QIntValidator calls such a number Intermediate
    // and lets it be typed; here it must be refused at once.
    QTest::newRow("99999") << 65535 << "99999" << int(QValidator::Invalid);
    // The value counts and not the length: seven characters, but the number is 80.
    QTest::newRow("leading zeros") << 65535 << "0000080" << int(QValidator::Acceptable);
    QTest::newRow("minus") << 65535 << "-1" << int(QValidator::Invalid);
    QTest::newRow("letters") << 65535 << "8a" << int(QValidator::Invalid);
    QTest::newRow("blank") << 65535 << " 8" << int(QValidator::Invalid);
    // Twenty digits, too large even for 64 bits, so a failed conversion must end as Invalid and
    // not as some number within the range.
    QTest::newRow("huge") << 65535 << "99999999999999999999" << int(QValidator::Invalid);
    QTest::newRow("500") << 500 << "500" << int(QValidator::Acceptable);
    QTest::newRow("501 cannot be typed") << 500 << "501" << int(QValidator::Invalid);
}

void TestServerPageRules::validatorRefusesPastTheTop()
{
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(int, state);
    CBoundedIntValidator validator(0, top, nullptr);
    // validate() takes the text and the cursor position by reference, so both must be variables;
    // the position starts behind the last character, as after typing.
    int pos = text.size();
    QCOMPARE(int(validator.validate(text, pos)), state);
    // An empty field is only Intermediate, so fixup() has to turn it into something acceptable,
    // here "0". This does not depend on the row and is simply repeated for each one.
    QString empty;
    validator.fixup(empty);
    QCOMPARE(empty, QStringLiteral("0"));
}

// Codes 0, 1, 3 and 4 are known; 2, 5 and -1 stand for the gap and for both ends. Restart is
// enabled for 3 alone, the started service.
void TestServerPageRules::statusTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("button");   // empty: keeps its text
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<bool>("restartEnabled");
    QTest::newRow("0 error") << 0 << true << "Service Error" << "" << false << false;
    QTest::newRow("1 no service") << 1 << true << "No Service" << "Registration Service" << true << false;
    QTest::newRow("2 unknown") << 2 << false << "" << "" << false << false;
    QTest::newRow("3 started") << 3 << true << "Started" << "Stop" << true << true;
    QTest::newRow("4 stopped") << 4 << true << "Stopped" << "Start" << true << false;
    QTest::newRow("5 unknown") << 5 << false << "" << "" << false << false;
    QTest::newRow("-1 unknown") << -1 << false << "" << "" << false << false;
}

void TestServerPageRules::statusTable()
{
    QFETCH(int, code);
    QFETCH(bool, known);
    QFETCH(QString, status);
    QFETCH(QString, button);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, restartEnabled);
    Status::RowView view;
    QCOMPARE(Status::viewFor(code, &view), known);
    // For an unknown code only the return value is checked; what the view then holds is left open.
    if (!known)
        return;
    QCOMPARE(QString::fromLatin1(view.status), status);
    // A null startStop means that the button keeps its text. It becomes a null QString, which
    // compares equal to the empty string in the table.
    QCOMPARE(view.startStop ? QString::fromLatin1(view.startStop) : QString(), button);
    QCOMPARE(view.startStopEnabled, buttonEnabled);
    QCOMPARE(view.restartEnabled, restartEnabled);
}

void TestServerPageRules::startStopAction_data()
{
    QTest::addColumn<bool>("polled");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("action");
    using A = Status::Action;
    // Code 4 would start the service, as the last row shows; before the first poll the code is not
    // yet to be relied on, so the click must do nothing.
    QTest::newRow("before the first poll") << false << 4 << int(A::None);
    QTest::newRow("0") << true << 0 << int(A::None);
    QTest::newRow("1 registers") << true << 1 << int(A::Register);
    QTest::newRow("2") << true << 2 << int(A::None);
    QTest::newRow("3 stops") << true << 3 << int(A::Stop);
    QTest::newRow("4 starts") << true << 4 << int(A::Start);
}

void TestServerPageRules::startStopAction()
{
    QFETCH(bool, polled);
    QFETCH(int, code);
    QFETCH(int, action);
    QCOMPARE(int(Status::startStopAction(polled, code)), action);
}

// The order matters as well as the words: the position in this list is the kind that logEvents()
// passes on, so "Alarm log" at position 2 goes with the alarm events.
void TestServerPageRules::logKinds()
{
    QCOMPARE(texts(LogKinds::kinds()), QStringList({"System log", "Operation log", "Alarm log"}));
}

void TestServerPageRules::logEvents_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("system") << 0 << QStringList{"All", "User Login", "User LogOut"};
    QTest::newRow("operation") << 1
                               << QStringList{"All",          "Start LiveView", "Stop LiveView", "Start Record",
                                              "Stop Record",  "Start Playback", "Stop Playback", "Export Records",
                                              "PTZ Control",  "Add Group",      "Delete Group",  "Add Device",
                                              "Modify Device", "Add Role",      "Delete Role",   "Add User",
                                              "Delete User"};
    QTest::newRow("alarm") << 2
                           << QStringList{"All",           "Video Loss", "External Alarm", "Motion Detect",
                                          "Camera Masking", "Disk Full", "Disk Error"};
    // A kind outside 0 to 2 gives an empty list, without even the "All" that opens the three real
    // ones.
    QTest::newRow("unknown kind") << 3 << QStringList();
    QTest::newRow("negative kind") << -1 << QStringList();
}

void TestServerPageRules::logEvents()
{
    QFETCH(int, kind);
    QFETCH(QStringList, events);
    QCOMPARE(texts(LogKinds::events(kind)), events);
}

// Creates a QCoreApplication only, so a test added here must not create widgets.
QTEST_GUILESS_MAIN(TestServerPageRules)
#include "tst_serverpagerules.moc"
