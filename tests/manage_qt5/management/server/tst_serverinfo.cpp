// The server access page against the test database, the service manager's
// registry and the real recording server "Orvel Watch" run as the service.
#include "commitcutproxy.h"
#include "debuglines.h"
#include "findwidgets.h"
#include "management.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "programguard.h"
#include "restartpause.h"
#include "savetip.h"
#include "serverinfo.h"
#include "servicefixture.h"
#include "stepfaults.h"
#include "steward.h"
#include "treeprobe.h"
#include "zkclientsdk.h"

#include <QCheckBox>
#include <QProcess>
#include <QTcpSocket>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QToolTip>
#include <QValidator>
#include <QtTest>

#include <functional>

namespace {

// The restart's wait on a clock of the test's own: no real time passes, and
// what the user saw while the service was down is noted.
class CountingPause : public RestartPause
{
public:
    // Length in ms of each slice, in order. The tests read an empty list as "the service was not
    // restarted".
    QList<int> slices;
    // Stays -1 until the first slice samples the service's status.
    int statusDuringWait = -1;
    QString tipText;
    bool tipVisible = false;
    // What the user does while the service is down, once.
    std::function<void()> duringWait;

protected:
    // The clock moves in slice() alone, so code that waits until now() has grown by 5000 ends once
    // its slices add up to that, with the clock gone from 1000 to 6000.
    qint64 now() override { return m_clock; }
    void slice(int ms) override
    {
        // The slice is appended after this block, so the list is still empty on the first call and
        // the sampling happens at the start of the wait.
        if (slices.isEmpty()) {
            statusDuringWait = CheckServiceStatus("Orvel_Server");
            tipVisible = QToolTip::isVisible();
            tipText = QToolTip::text();
            if (duringWait)
                duringWait();
        }
        slices << ms;
        m_clock += ms;
        // Delivers pending events, so that repaints and queued input are handled while the page is
        // still in its wait.
        QCoreApplication::processEvents();
    }

private:
    qint64 m_clock = 1000;
};

// Null when the cell holds no widget or one of another type, as in column 2, where the check box
// sits.
QLineEdit* edit(QTableWidget* table, int row, int column)
{
    return qobject_cast<QLineEdit*>(table->cellWidget(row, column));
}

QCheckBox* accessBox(QTableWidget* table, int row)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 2));
}

// The configuration-write lines of the log so far.
QStringList writeLines()
{
    return DebugLines::containing(QStringLiteral("Configuration write"));
}

// Types into an edit as a user does: select all, type, Return.
void retype(QLineEdit* line, const QString& text)
{
    // Typing replaces the selection, but typing nothing would leave the old text, hence Backspace
    // for an empty one. The keys arrive one by one, so a validator can refuse a single digit and
    // keep those before it. Return then ends the edit as it would for a user.
    line->setFocus();
    line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Backspace);
    else
        QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
}

// Types text the test's key codes cannot name, one character at a time.
void typeWide(QLineEdit* line, const QString& text)
{
    for (const QChar c : text) {
        // Each event carries one UTF-16 unit, so the validator judges the characters singly and a
        // refused one leaves the earlier ones in place.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(line, &press);
    }
}

// Another window's write, straight into the stored record: the server's
// name and its maximum of clients.
bool storeBehindThePage(const TestDatabase* db, const __tagZkServerInfo& server, const QString& name, int clients)
{
    // The name is stored twice, in its own column and inside rec, and both are changed. SQL
    // INSERT() overwrites bytes in place and counts from 1, hence offsetof plus 1. RPAD fills the
    // name's field with zero bytes, so no tail of a longer old name survives. The number goes in
    // as hex of its bytes in memory: 42 is 2A000000 on a little-endian machine.
    const QByteArray clientBytes(reinterpret_cast<const char*>(&clients), sizeof clients);
    return db->exec(QStringLiteral("UPDATE servers SET name = '%1', rec = INSERT(INSERT(rec, %2, %3, "
                                   "CAST(RPAD('%1', %3, CHAR(0)) AS BINARY)), %4, 4, UNHEX('%5')) WHERE guid = '%6'")
                        .arg(name)
                        .arg(offsetof(__tagZkServerInfo, name) + 1)
                        .arg(sizeof server.name)
                        .arg(offsetof(__tagZkServerInfo, maxClients) + 1)
                        .arg(QString::fromLatin1(clientBytes.toHex()), RecordField::text(server.guid)));
}

} // namespace

// Tests the page in two ways: openPage() shows it alone and keeps it in m_page, while
// openFromMainWindow() reaches it through a Management window that the test owns. Both replace the
// restart's wait with a CountingPause. A test then edits cells, saves by the tip's buttons,
// saveConfig() or saveInfo(), and checks the message boxes, the stored records, the log lines and
// the state of the service.
class TestServerInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup();

    void loadShowsEveryRecord();
    void edits_data();
    void edits();
    void internetAccessToggle();
    void addressIsCutToItsField();
    void saveWritesChangedRecordsAndRestartsTheService();
    void saveFromTheMainWindowAsksFirst_data();
    void saveFromTheMainWindowAsksFirst();
    void undoneEditWritesNothing();
    void refusedWriteSaysSoAndDoesNotRestart();
    void restartFailures_data();
    void restartFailures();
    void discardReloads();
    void mainWindow_saveKeepsWhatAnotherWindowStored();
    void mainWindow_failedSaveKeepsTheEdits_data();
    void mainWindow_failedSaveKeepsTheEdits();
    void mainWindow_unreadableRecordsOfferNothingToEdit();
    void serverRemovedMeanwhileIsToldNotWritten();
    void mainWindow_newLocalPortReachesTheRecordingServer();
    void mainWindow_takenLocalPortIsToldWithItsReason();
    void mainWindow_noEditIsTakenWhileTheServiceRestarts_data();
    void mainWindow_noEditIsTakenWhileTheServiceRestarts();
    void recordingServerTakesTheStoredPort_data();
    void recordingServerTakesTheStoredPort();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    // The page shown, loaded, with a counting pause; the table of it.
    QTableWidget* openPage();
    // The page as the main window shows it after its "Server Access" task
    // button, with a counting pause; null when it did not come up.
    CServerInfo* openFromMainWindow(Management& window);
    // Makes the list two servers long; the second has internet access on and values unlike the
    // first one's.
    void setSecondServer();
    // The record at that place in the configuration library's list, read afresh on each call;
    // zeroed when the read fails or the index is past the end.
    __tagZkServerInfo stored(int index) const;
    bool auditWrites();
    // The servers written since auditWrites(), each named once and sorted by guid.
    QStringList writtenGuids() const;
    // "Orvel Watch" registered as the program registers it, from the working
    // folder whose settings file names the test's database.
    bool registerAsInstalled();

    // Declared before the service and the page, so it is destroyed after them.
    OpFixture m_fx;
    std::unique_ptr<ServiceFixture> m_service;
    std::unique_ptr<CServerInfo> m_page;
    // Owned by the page it was given to, so it is valid just as long as that page.
    CountingPause* m_pause = nullptr;
};

void TestServerInfo::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
}

void TestServerInfo::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("serverinfo")), qPrintable(m_fx.error()));
    // Made after the fixture is set up and dropped before it is torn down, so ORVEL_STATE_DIR has
    // its earlier value back when the fixture cleans up.
    m_service.reset(new ServiceFixture);
    QVERIFY(m_service->isValid());
    // Drops what the set-up logged, so that writeLines() holds the test's own writes.
    DebugLines::clear();
}

void TestServerInfo::cleanup()
{
    // The page goes first, while the service and the database it works with still exist.
    m_page.reset();
    m_service.reset();
    m_fx.tearDown();
}

QTableWidget* TestServerInfo::openPage()
{
    m_page.reset(new CServerInfo);
    // Put in before any save can happen; otherwise a restart would wait its five seconds in real
    // time. The page takes ownership and m_pause stays as a plain view of it.
    m_pause = new CountingPause;
    m_page->setRestartPause(std::unique_ptr<RestartPause>(m_pause));
    m_page->resize(900, 300);
    m_page->show();
    m_page->activateWindow();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return nullptr;
    // The records are read here, so whatever a test wants shown must be stored before openPage().
    m_page->loadInfo();
    return m_page->findChild<QTableWidget*>();
}

CServerInfo* TestServerInfo::openFromMainWindow(Management& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    auto* button = window.findChild<QPushButton*>(QStringLiteral("m_BtnServerAccess"));
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    auto* page = window.findChild<CServerInfo*>();
    // The page may exist as a child of the window without being the one on show, so finding it is
    // not enough.
    if (!page || !page->isVisible())
        return nullptr;
    m_pause = new CountingPause;
    page->setRestartPause(std::unique_ptr<RestartPause>(m_pause));
    return page;
}

// A failed check in here leaves this function, not the test that called it.
void TestServerInfo::setSecondServer()
{
    QVERIFY(m_fx.setServerPorts({8685, 9100}));
    auto* list = m_fx.info()->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
    QVERIFY(list && list->count == 2);
    // A copy, since the list goes back to the library on the next line.
    __tagZkServerInfo second = list->list[1];
    m_fx.info()->ReleaseServerParamList(list);
    RecordField::setText(second.name, QStringLiteral("Hall"));
    second.internetAccess = 1;
    RecordField::setText(second.internetAddress, QStringLiteral("203.0.113.7"));
    second.internetPort = 100;   // shown as 1025, kept until edited
    second.maxClients = 12;
    // This call leaves no "Configuration write" line: tests that use this set-up and then save
    // expect a single line in the log.
    QCOMPARE(m_fx.info()->SetServerParam(ZK_REQ_SERVER_MODIFY, &second, 1), 0);
}

__tagZkServerInfo TestServerInfo::stored(int index) const
{
    // A failed read thus gives zeros, which the tests' comparisons with real values do not accept.
    auto record = zeroed<__tagZkServerInfo>();
    auto* list = m_fx.info()->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
    if (list && index < list->count)
        record = list->list[index];
    m_fx.info()->ReleaseServerParamList(list);
    return record;
}

// Called after the set-up writes, so that the table holds the page's writes alone. It is an InnoDB
// table, so its rows go away with a transaction that is rolled back: what it lists was kept. An
// insert that turns into an update fires both triggers and leaves the guid twice, which
// writtenGuids() folds into one.
bool TestServerInfo::auditWrites()
{
    // Every write of a server record, whether it inserts or updates.
    return m_fx.database()->exec(QStringLiteral("CREATE TABLE write_audit (seq INT AUTO_INCREMENT PRIMARY KEY, "
                                                "guid VARCHAR(64) NOT NULL) ENGINE=InnoDB"))
        && m_fx.database()->exec(QStringLiteral("CREATE TRIGGER audit_server_insert BEFORE INSERT ON servers "
                                                "FOR EACH ROW INSERT INTO write_audit (guid) VALUES (NEW.guid)"))
        && m_fx.database()->exec(QStringLiteral("CREATE TRIGGER audit_server_update BEFORE UPDATE ON servers "
                                                "FOR EACH ROW INSERT INTO write_audit (guid) VALUES (NEW.guid)"));
}

QStringList TestServerInfo::writtenGuids() const
{
    // GROUP_CONCAT over no rows gives NULL, which COALESCE turns into an empty string. The check
    // below is needed because splitting an empty string would give a list with one empty entry
    // instead of an empty list.
    const QString all = m_fx.database()->scalar(
        QStringLiteral("SELECT COALESCE(GROUP_CONCAT(DISTINCT guid ORDER BY guid SEPARATOR ','), '') FROM write_audit"));
    return all.isEmpty() ? QStringList() : all.split(QLatin1Char(','));
}

bool TestServerInfo::registerAsInstalled()
{
    // The settings must be written before the program runs. It inherits the working folder and
    // ORVEL_STATE_DIR from the test, so the registration lands in the test's own registry.
    // QProcess::execute() returns a negative number when the program cannot start or crashes, so 0
    // covers those cases too.
    m_fx.writeSettings(QStringLiteral("/SQL/HOST"), QString::fromLatin1(TestDatabase::host()));
    m_fx.writeSettings(QStringLiteral("/SQL/PORT"), QString::number(TestDatabase::port()));
    m_fx.writeSettings(QStringLiteral("/SQL/USER"), QString::fromLatin1(TestDatabase::user()));
    m_fx.writeSettings(QStringLiteral("/SQL/PASS"), QString::fromLatin1(TestDatabase::password()));
    m_fx.writeSettings(QStringLiteral("/SQL/NAME"), QString::fromUtf8(m_fx.database()->schema()));
    const QString program = WatchProcess::programPath();
    return QProcess::execute(program, {program}) == 0;
}

namespace {

// Tells whether something accepts a connection on that loopback port within two seconds; a refused
// connection gives false.
bool answers(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(2000);
}

} // namespace

void TestServerInfo::loadShowsEveryRecord()
{
    setSecondServer();
    QTableWidget* table = openPage();
    QVERIFY(table);

    QCOMPARE(table->columnCount(), 6);
    QStringList headers;
    for (int c = 0; c < 6; ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, QStringList({"Server Name", "Local Port", "Internet Access", "Internet Address", "Internet Port",
                                   "Max. No. of Clients"}));
    QCOMPARE(table->rowCount(), 2);

    QCOMPARE(edit(table, 0, 0)->text(), QStringLiteral("Orvel Server"));
    QCOMPARE(edit(table, 0, 1)->text(), QStringLiteral("8685"));
    QVERIFY(!accessBox(table, 0)->isChecked());
    // The address and port cells can be edited only while internet access is ticked, and this
    // record has it off.
    QVERIFY(!edit(table, 0, 3)->isEnabled());
    QVERIFY(!edit(table, 0, 4)->isEnabled());
    QCOMPARE(edit(table, 0, 5)->text(), QStringLiteral("100"));

    QCOMPARE(edit(table, 1, 0)->text(), QStringLiteral("Hall"));
    QCOMPARE(edit(table, 1, 1)->text(), QStringLiteral("9100"));
    QVERIFY(accessBox(table, 1)->isChecked());
    QCOMPARE(edit(table, 1, 3)->text(), QStringLiteral("203.0.113.7"));
    QVERIFY(edit(table, 1, 3)->isEnabled());
    // The record holds 100, and the cell shows 1025, just as a typed 1024 or 0 becomes 1025 in
    // edits().
    QCOMPARE(edit(table, 1, 4)->text(), QStringLiteral("1025"));
    QVERIFY(edit(table, 1, 4)->isEnabled());
    QCOMPARE(edit(table, 1, 5)->text(), QStringLiteral("12"));
    {
        // 21 whole characters, as many as the field takes, and not one more.
        const QValidator* cap = edit(table, 0, 0)->validator();
        QVERIFY(cap);
        // 21 characters of three UTF-8 bytes each make 63 bytes. The limit counts bytes, so even a
        // one-byte "a" is too much after them.
        QString text(21, QChar(0x4E2D));
        int pos = 0;
        QCOMPARE(cap->validate(text, pos), QValidator::Acceptable);
        text += QLatin1Char('a');
        QCOMPARE(cap->validate(text, pos), QValidator::Invalid);
    }

    QVERIFY(!m_page->findChild<CSaveTip*>()->isVisible());
    // A second load replaces the rows instead of adding to them.
    m_page->loadInfo();
    QCOMPARE(table->rowCount(), 2);
}

void TestServerInfo::edits_data()
{
    // The columns are 0 for the name, 1 for the local port and 5 for the clients. A value that is
    // too high is stopped at the key that would make it so, while one that is too low is raised
    // when the edit ends. changed tells whether the save tip must appear.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("changed");

    QTest::newRow("name") << 0 << "Front" << "Front" << true;
    QTest::newRow("same name") << 0 << "Orvel Server" << "Orvel Server" << false;
    QTest::newRow("emptied name comes back") << 0 << "" << "Orvel Server" << false;
    QTest::newRow("port 80 is kept") << 1 << "80" << "80" << true;
    QTest::newRow("port 554 is kept") << 1 << "554" << "554" << true;
    QTest::newRow("port 1024 becomes 1025") << 1 << "1024" << "1025" << true;
    QTest::newRow("port 0 becomes 1025") << 1 << "0" << "1025" << true;
    // Unlike an emptied name, an emptied port does not return to the stored 8685, so it counts as
    // a change.
    QTest::newRow("emptied port becomes 1025") << 1 << "" << "1025" << true;
    QTest::newRow("same port") << 1 << "8685" << "8685" << false;
    // 6553 is within range; the last 6 would make 65536, above the highest port 65535, and is
    // dropped.
    QTest::newRow("port 65536 cannot be typed") << 1 << "65536" << "6553" << true;
    QTest::newRow("clients 0 becomes 1") << 5 << "0" << "1" << true;
    // After 50 the 1 would make 501, over the limit of 500, so 50 remains.
    QTest::newRow("clients 501 cannot be typed") << 5 << "501" << "50" << true;
    QTest::newRow("same clients") << 5 << "100" << "100" << false;
    QTest::newRow("clients 500") << 5 << "500" << "500" << true;
}

void TestServerInfo::edits()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, changed);

    QTableWidget* table = openPage();
    QVERIFY(table);
    auto* tip = m_page->findChild<CSaveTip*>();
    QVERIFY(tip);

    retype(edit(table, 0, column), typed);
    QCOMPARE(edit(table, 0, column)->text(), shown);
    // The tip is the page's sign of unsaved changes; it must stay hidden when the edit ends on the
    // stored value.
    QCOMPARE(tip->isVisible(), changed);
}

void TestServerInfo::internetAccessToggle()
{
    QTableWidget* table = openPage();
    QVERIFY(table);
    auto* tip = m_page->findChild<CSaveTip*>();

    // Clicked near the left edge, where the box is drawn. The widget can be wider than its box,
    // and a click in the middle could miss it.
    QTest::mouseClick(accessBox(table, 0), Qt::LeftButton, {}, QPoint(5, accessBox(table, 0)->height() / 2));
    QVERIFY(accessBox(table, 0)->isChecked());
    QVERIFY(edit(table, 0, 3)->isEnabled());
    QVERIFY(edit(table, 0, 4)->isEnabled());
    QVERIFY(tip->isVisible());

    // Hidden by hand, so that seeing it again proves the second click raised it.
    tip->hide();
    QTest::mouseClick(accessBox(table, 0), Qt::LeftButton, {}, QPoint(5, accessBox(table, 0)->height() / 2));
    QVERIFY(!edit(table, 0, 3)->isEnabled());
    QVERIFY(!edit(table, 0, 4)->isEnabled());
    // Back as stored: a change all the same (the page counts as changed).
    QVERIFY(tip->isVisible());
}

void TestServerInfo::addressIsCutToItsField()
{
    setSecondServer();
    QTableWidget* table = openPage();
    QVERIFY(table);
    QLineEdit* address = edit(table, 1, 3);
    // 11 three-byte characters fill 33 of the 34 bytes; the twelfth cannot come in.
    const QString wide = QString(12, QChar(0x4E2D));
    address->setFocus();
    address->selectAll();
    typeWide(address, wide);
    QCOMPARE(address->text(), QString(11, QChar(0x4E2D)));
    QTest::keyClick(address, Qt::Key_Return);

    // A save that writes a record restarts the service; with none registered, "Restart Service
    // failed" would come up and spoil the check for no messages.
    QVERIFY(m_service->registerOnFreePort());
    // No answer is queued here, so an empty seen() means that no message box appeared.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    m_page->saveConfig(true);
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(RecordField::text(stored(1).internetAddress), QString(11, QChar(0x4E2D)));
}

void TestServerInfo::saveWritesChangedRecordsAndRestartsTheService()
{
    setSecondServer();
    QVERIFY(m_service->registerOnFreePort());
    QVERIFY(StartSevice("Orvel_Server"));
    // A restarted service is a new process, so comparing pids tells whether a restart took place.
    const long pidBefore = m_service->pid();
    QVERIFY(pidBefore > 0);
    const __tagZkServerInfo firstBefore = stored(0);

    QTableWidget* table = openPage();
    QVERIFY(table);
    // Turned on after the second server was stored and the page loaded, so the audit sees the save
    // alone.
    QVERIFY(auditWrites());
    retype(edit(table, 1, 1), QStringLiteral("9200"));
    retype(edit(table, 1, 4), QStringLiteral("554"));
    retype(edit(table, 1, 0), QStringLiteral("Hall 2"));
    auto* tip = m_page->findChild<CSaveTip*>();
    QVERIFY(tip->isVisible());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QPushButton* yes = nullptr;
    // The tip's buttons are found by their text; the tip is a part of the page and not a message
    // box, so the answerer has nothing to do with it.
    for (QPushButton* button : tip->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Yes"))
            yes = button;
    }
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton);

    QCOMPARE(answerer.seen().size(), 0);
    // Only the changed record was written, with every edited field, and the
    // write is logged once, as every configuration write is.
    QCOMPARE(writtenGuids(), QStringList{RecordField::text(stored(1).guid)});
    QCOMPARE(writeLines(), QStringList{"Configuration write, modify server access: 1 record(s), result 0"});
    const __tagZkServerInfo second = stored(1);
    QCOMPARE(RecordField::text(second.name), QStringLiteral("Hall 2"));
    QCOMPARE(second.localPort, 9200);
    QCOMPARE(second.internetPort, 554);
    QCOMPARE(second.maxClients, 12);
    // Compared byte by byte, which also covers the parts of the record that the page does not
    // show.
    QCOMPARE(bytesOf(stored(0)), bytesOf(firstBefore));

    // Stopped, the tip shown for five seconds in slices of at most 100 ms, started again.
    QCOMPARE(m_pause->statusDuringWait, SERVICE_STATUS_STOPPED);
    QVERIFY(m_pause->tipVisible);
    QCOMPARE(m_pause->tipText, QStringLiteral("Service Restart..."));
    int total = 0;
    // With slices of at most 100 ms, a total of 5000 takes at least 50 of them, so the window gets
    // to handle events throughout the wait.
    for (int ms : qAsConst(m_pause->slices)) {
        QVERIFY(ms > 0 && ms <= 100);
        total += ms;
    }
    QCOMPARE(total, 5000);
    // A tooltip may go a moment after it is told to hide, so this is retried instead of checked
    // once.
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    QVERIFY(m_service->pid() != pidBefore);

    // Reloaded from the database, unchanged.
    QCOMPARE(edit(table, 1, 1)->text(), QStringLiteral("9200"));
    QVERIFY(!tip->isVisible());
}

void TestServerInfo::saveFromTheMainWindowAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes") << "Yes" << true;
    QTest::newRow("no") << "No" << false;
}

void TestServerInfo::saveFromTheMainWindowAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, written);
    QVERIFY(m_service->registerOnFreePort());
    QTableWidget* table = openPage();
    QVERIFY(table);
    retype(edit(table, 0, 5), QStringLiteral("42"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(answer);
    // saveInfo() asks before it writes, whereas saveConfig(true) in the other tests writes without
    // a question.
    m_page->saveInfo();
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"You have made changes to the configuration. Save the changes to apply "
                                           "them to the system?"});
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Orvel"));
    QCOMPARE(stored(0).maxClients, written ? 42 : 100);
    // The wait runs only in a restart, so "No" must leave no slices behind.
    QCOMPARE(m_pause->slices.isEmpty(), !written);
    QCOMPARE(writeLines(), written ? QStringList{"Configuration write, modify server access: 1 record(s), result 0"}
                                   : QStringList());
    // "No" keeps the edit on the page.
    QCOMPARE(edit(table, 0, 5)->text(), QStringLiteral("42"));
    // A second save has nothing left to ask about.
    answerer.clear();
    // Holds for both rows. After "Yes" the save settled the change; after "No" the question itself
    // did, although 42 is still in the cell.
    m_page->saveInfo();
    QCOMPARE(answerer.seen().size(), 0);
}

void TestServerInfo::undoneEditWritesNothing()
{
    QVERIFY(m_service->registerOnFreePort());
    QVERIFY(StartSevice("Orvel_Server"));
    const long pidBefore = m_service->pid();
    QTableWidget* table = openPage();
    QVERIFY(table);
    QVERIFY(auditWrites());
    // Two real edits that cancel out: the page counts as changed, but its row equals the stored
    // record again, and it is this comparison that decides about writing.
    retype(edit(table, 0, 5), QStringLiteral("5"));
    retype(edit(table, 0, 5), QStringLiteral("100"));
    // Back to 100 in the row's copy too, so the record holds nothing new.

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    m_page->saveConfig(true);
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(writtenGuids().isEmpty());
    QVERIFY(writeLines().isEmpty());
    // Nothing was written, so there is no reason to restart, and the same pid below confirms that
    // the process was left alone.
    QVERIFY(m_pause->slices.isEmpty());
    QCOMPARE(m_service->pid(), pidBefore);
    QVERIFY(!m_page->findChild<CSaveTip*>()->isVisible());
}

void TestServerInfo::refusedWriteSaysSoAndDoesNotRestart()
{
    QVERIFY(m_service->registerOnFreePort());
    QVERIFY(StartSevice("Orvel_Server"));
    const long pidBefore = m_service->pid();
    // Both kinds of statement are refused, so the test holds whichever one the save uses. Reads
    // are not affected, and the page still loads.
    QVERIFY(m_fx.refuse(QStringLiteral("servers"), QStringLiteral("INSERT")));
    QVERIFY(m_fx.refuse(QStringLiteral("servers"), QStringLiteral("UPDATE")));
    QTableWidget* table = openPage();
    QVERIFY(table);
    retype(edit(table, 0, 1), QStringLiteral("9300"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    m_page->saveConfig(true);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Database error, modify server access failure!"});
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Orvel"));
    // A refused write is logged as well, with -1 where a successful one has 0.
    QCOMPARE(writeLines(), QStringList{"Configuration write, modify server access: 1 record(s), result -1"});
    QVERIFY(m_pause->slices.isEmpty());
    QCOMPARE(m_service->pid(), pidBefore);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    // Nothing kept; the edit stays on the page, still unsaved.
    QCOMPARE(stored(0).localPort, 8685);
    QCOMPARE(edit(table, 0, 1)->text(), QStringLiteral("9300"));
    QVERIFY(m_page->findChild<CSaveTip*>()->isVisible());
}

void TestServerInfo::restartFailures_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("waited");
    // Not registered: the stop fails and nothing is started.
    QTest::newRow("stop fails") << false << false;
    // Its port taken by another program: stopped, waited, the start fails.
    QTest::newRow("start fails") << true << true;
}

void TestServerInfo::restartFailures()
{
    QFETCH(bool, registered);
    QFETCH(bool, waited);
    // Lives to the end of the test, so the port is still taken when the page tries to start the
    // service.
    QTcpServer squatter;
    if (registered) {
        QVERIFY(m_service->registerOnFreePort());
        QVERIFY(squatter.listen(QHostAddress::LocalHost, quint16(m_service->port())));
    }
    QTableWidget* table = openPage();
    QVERIFY(table);
    retype(edit(table, 0, 5), QStringLiteral("7"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    m_page->saveConfig(true);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Restart Service failed"});
    // In the "start fails" row the service was registered but not started. The wait is expected
    // all the same, because stopping a service that is already stopped does not count as a
    // failure.
    QCOMPARE(!m_pause->slices.isEmpty(), waited);
    // The write itself stands.
    QCOMPARE(stored(0).maxClients, 7);
}

void TestServerInfo::discardReloads()
{
    QTableWidget* table = openPage();
    QVERIFY(table);
    QVERIFY(auditWrites());
    retype(edit(table, 0, 0), QStringLiteral("Elsewhere"));
    auto* tip = m_page->findChild<CSaveTip*>();
    QPushButton* no = nullptr;
    for (QPushButton* button : tip->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("No"))
            no = button;
    }
    QVERIFY(no);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // "No" in the tip throws the edit away and reloads, unlike "No" to the question of saveInfo(),
    // which leaves the edit in its cell.
    QTest::mouseClick(no, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(edit(table, 0, 0)->text(), QStringLiteral("Orvel Server"));
    QVERIFY(writtenGuids().isEmpty());
    QVERIFY(!tip->isVisible());
    // Nothing left to save afterwards.
    m_page->saveInfo();
    QCOMPARE(answerer.seen().size(), 0);
}

// The page was read; another window then renamed the second server and
// changed both servers' maximum of clients. The user changed only the second
// server's local port: that is all the save writes, over what is stored now.
void TestServerInfo::mainWindow_saveKeepsWhatAnotherWindowStored()
{
    setSecondServer();
    QVERIFY(m_service->registerOnFreePort());
    Management window;
    CServerInfo* page = openFromMainWindow(window);
    QVERIFY(page);
    auto* table = page->findChild<QTableWidget*>();
    QCOMPARE(table->rowCount(), 2);
    retype(edit(table, 1, 1), QStringLiteral("9200"));

    // Done after the page was loaded and edited, so the page's own copies of both records are now
    // out of date: it still has "Hall" with 12 clients and the first server with 100.
    QVERIFY(storeBehindThePage(m_fx.database(), stored(1), QStringLiteral("Hall West"), 42));
    QVERIFY(storeBehindThePage(m_fx.database(), stored(0), QStringLiteral("Orvel Server"), 77));
    QCOMPARE(RecordField::text(stored(1).name), QStringLiteral("Hall West"));
    QCOMPARE(stored(0).maxClients, 77);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(buttonByText(page->findChild<CSaveTip*>(), QStringLiteral("Yes")), Qt::LeftButton);
    QCOMPARE(answerer.texts(), QStringList());
    const __tagZkServerInfo second = stored(1);
    // The new port comes from the page, while name and clients come from the other window. A save
    // that wrote the page's whole copy would put back "Hall" and 12.
    QCOMPARE(second.localPort, 9200);
    QCOMPARE(RecordField::text(second.name), QStringLiteral("Hall West"));
    QCOMPARE(second.maxClients, 42);
    // The page still held 100 for this server, but the user had not edited the row, so the save
    // must leave it out.
    QCOMPARE(stored(0).maxClients, 77);
    QCOMPARE(writeLines(), QStringList{"Configuration write, modify server access: 1 record(s), result 0"});
    // Restarted for the new port, and the page shows what is stored.
    QVERIFY(!m_pause->slices.isEmpty());
    // The cells held the old values until the reload that follows the restart.
    QCOMPARE(edit(table, 1, 0)->text(), QStringLiteral("Hall West"));
    QCOMPARE(edit(table, 0, 5)->text(), QStringLiteral("77"));
}

void TestServerInfo::mainWindow_failedSaveKeepsTheEdits_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("database stopped") << "stopped" << "The database cannot be reached.";
    QTest::newRow("write refused") << "write" << "The database did not take the changes; none of them was kept.";
    QTest::newRow("commit refused") << "commit" << "The database did not take the changes; none of them was kept.";
}

// Yes in the bar while the database is stopped or refuses: the failure is
// told with its reason, the edit stays on the page with the bar, the service
// is not restarted, and leaving the page is refused (saveInfo false) until a
// save goes through.
void TestServerInfo::mainWindow_failedSaveKeepsTheEdits()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QVERIFY(m_service->registerOnFreePort());
    QVERIFY(StartSevice("Orvel_Server"));
    const long pidBefore = m_service->pid();
    // Sits between the configuration library and the database. It is started for the "commit" row
    // alone; the other rows connect directly.
    CommitCutProxy proxy(TestDatabase::port());
    if (fault == QLatin1String("commit")) {
        QVERIFY(proxy.start());
        // Connected through the proxy before the window opens, so that the save's commit passes
        // it. The fixture's own connection stays direct and can still read the table afterwards.
        QCOMPARE(m_fx.info()->ConnectDatabase(TestDatabase::host(), proxy.port(), TestDatabase::user(),
                                              TestDatabase::password(), m_fx.database()->schema()), 0);
    }
    Management window;
    CServerInfo* page = openFromMainWindow(window);
    QVERIFY(page);
    auto* table = page->findChild<QTableWidget*>();
    auto* tip = page->findChild<CSaveTip*>();
    retype(edit(table, 0, 1), QStringLiteral("9300"));
    retype(edit(table, 0, 5), QStringLiteral("12"));
    // Taken after the edits and before the fault, so that an equal digest later shows that the
    // failed save left no trace in the table.
    const QString before = tableDigest(m_fx.database(), QStringLiteral("servers"));
    if (fault == QLatin1String("stopped"))
        QVERIFY(m_fx.stopDatabase());
    else if (fault == QLatin1String("write"))
        QVERIFY(m_fx.refuse(QStringLiteral("servers"), QStringLiteral("UPDATE")));
    else
        proxy.arm(CommitCutProxy::Cut::RefuseCommit);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // One answer for the failure message. The tip's "Yes" saves directly, so no question comes
    // before it.
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(buttonByText(tip, QStringLiteral("Yes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Database error, modify server access failure!"});
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Orvel"));
    QCOMPARE(answerer.seen().first().informative, reason);
    QCOMPARE(tableDigest(m_fx.database(), QStringLiteral("servers")), before);
    // The old process keeps running with the stored settings, since nothing new was kept that it
    // could take up.
    QVERIFY(m_pause->slices.isEmpty());
    QCOMPARE(m_service->pid(), pidBefore);
    QCOMPARE(edit(table, 0, 1)->text(), QStringLiteral("9300"));
    QCOMPARE(edit(table, 0, 5)->text(), QStringLiteral("12"));
    QVERIFY(tip->isVisible());

    // Leaving asks again; a save that fails again keeps the page.
    answerer.clear();
    // The answers are used in this order: "Yes" to the question whether to save, then "OK" to the
    // message that it failed.
    answerer.answer(QStringLiteral("Yes"));
    answerer.answer(QStringLiteral("OK"));
    if (fault == QLatin1String("commit"))
        proxy.arm(CommitCutProxy::Cut::RefuseCommit);
    // In the "commit" row the proxy had to be armed again just before, because one arming refuses
    // a single commit.
    QVERIFY(!page->saveInfo());
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList({ "You have made changes to the configuration. Save the changes to apply "
                                             "them to the system?",
                                             "Database error, modify server access failure!" }));
    QCOMPARE(edit(table, 0, 1)->text(), QStringLiteral("9300"));

    // With the database back, the same edits are saved and the service restarted after.
    if (fault == QLatin1String("stopped"))
        QVERIFY(m_fx.restartDatabase());
    else if (fault == QLatin1String("write"))
        QVERIFY(m_fx.database()->exec(QStringLiteral("DROP TRIGGER `refuse_servers_UPDATE`")));
    // The "commit" row needs no repair: its arming was used up by the second save, so this commit
    // goes through.
    answerer.clear();
    answerer.answer(QStringLiteral("Yes"));
    QVERIFY(page->saveInfo());
    QVERIFY(answerer.waitAllAnswered());
    // Just the question whether to save: neither a write failure nor a restart failure follows it.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(stored(0).localPort, 9300);
    QCOMPARE(stored(0).maxClients, 12);
    QVERIFY(!m_pause->slices.isEmpty());
    QVERIFY(!tip->isVisible());
}

// A read that fails shows why and no table to edit; the next read that
// succeeds shows the records again.
void TestServerInfo::mainWindow_unreadableRecordsOfferNothingToEdit()
{
    Management window;
    // Opened first with the database running, so the page has rows and editors that the failed
    // read must then remove.
    QVERIFY(openFromMainWindow(window));
    QVERIFY(m_fx.stopDatabase());
    auto* button = window.findChild<QPushButton*>(QStringLiteral("m_BtnServerAccess"));
    // Clicking the task button of the page already on show reads the records again.
    QTest::mouseClick(button, Qt::LeftButton);
    auto* page = window.findChild<CServerInfo*>();
    QVERIFY(page->isVisible());
    auto* failure = page->findChild<QLabel*>(QStringLiteral("readFailure"));
    QVERIFY(failure);
    QVERIFY(failure->isVisible());
    // Right under the page's heading, not adrift where the table would be.
    QLabel* heading = nullptr;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->text().contains(QLatin1String("Server Access Summary:")))
            heading = label;
    }
    QVERIFY(heading);
    // Once the layout has settled.
    QTest::qWait(50);
    // The label may be taller than its text, so the text's own height at this width is used. The
    // failure text must start less than two of its lines below that.
    const int headingText = heading->y() + heading->heightForWidth(heading->width());
    QVERIFY2(failure->y() - headingText < 2 * failure->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 below %2").arg(failure->y()).arg(headingText)));
    QCOMPARE(failure->text(), QStringLiteral("Database error, the server access records cannot be read!\n"
                                             "The database cannot be reached."));
    auto* table = page->findChild<QTableWidget*>();
    QVERIFY(!table->isVisible());
    QCOMPARE(table->rowCount(), 0);
    // The earlier rows' editors are gone, not merely hidden.
    QTRY_VERIFY(page->findChildren<QLineEdit*>().isEmpty());
    // Nothing to save: leaving asks nothing.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // True lets the main window leave the page; with no rows there can be no unsaved edit to ask
    // about.
    QVERIFY(page->saveInfo());
    QCOMPARE(answerer.seen().size(), 0);

    QVERIFY(m_fx.restartDatabase());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!failure->isVisible());
    QVERIFY(table->isVisible());
    // One row, since this test did not add the second server.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(edit(table, 0, 0)->text(), QStringLiteral("Orvel Server"));
}

// The user edited both servers; another window removed the second meanwhile.
// The first is saved; the second is not written back, and the user is told.
void TestServerInfo::serverRemovedMeanwhileIsToldNotWritten()
{
    setSecondServer();
    QVERIFY(m_service->registerOnFreePort());
    Management window;
    CServerInfo* page = openFromMainWindow(window);
    QVERIFY(page);
    auto* table = page->findChild<QTableWidget*>();
    retype(edit(table, 0, 5), QStringLiteral("33"));
    retype(edit(table, 1, 5), QStringLiteral("44"));
    // Removed directly in the database after the page was loaded, so the page still has an edited
    // row for a server that no longer exists.
    QVERIFY(m_fx.database()->exec(
        QStringLiteral("DELETE FROM servers WHERE guid = '%1'").arg(RecordField::text(stored(1).guid))));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(buttonByText(page->findChild<CSaveTip*>(), QStringLiteral("Yes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"The server Hall was removed elsewhere; its changes were not saved."});
    // Still one record: a save that inserts what it cannot find would have brought the second
    // server back.
    QCOMPARE(m_fx.count(QStringLiteral("servers")), 1);
    QCOMPARE(stored(0).maxClients, 33);
    // The reload after the save drops the row of the removed server.
    QCOMPARE(table->rowCount(), 1);
}

// The recording service listens where the stored record says: a new local
// port saved on the page is where the restarted service listens, and where
// the next device delete reaches it.
void TestServerInfo::mainWindow_newLocalPortReachesTheRecordingServer()
{
    const int first = ServiceFixture::freePort();
    QVERIFY(first > 0);
    // registerAsInstalled() is given no port. The service must find this one in the server record,
    // which is why it is stored before the start.
    QVERIFY(m_fx.setServerPorts({first}));
    QVERIFY(registerAsInstalled());
    QVERIFY(StartSevice("Orvel_Server"));
    QVERIFY(answers(first));
    // Stored before the window is made, so that the device is in the tree when the delete is tried
    // below.
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.31"), 8000, 1);
    QVERIFY(m_fx.storeDevice(gate));

    Management window;
    CServerInfo* page = openFromMainWindow(window);
    QVERIFY(page);
    auto* table = page->findChild<QTableWidget*>();
    // Asked for while the service is listening on the first port, so the system has to pick
    // another one.
    const int second = ServiceFixture::freePort();
    QVERIFY(second > 0 && second != first);
    retype(edit(table, 0, 1), QString::number(second));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(buttonByText(page->findChild<CSaveTip*>(), QStringLiteral("Yes")), Qt::LeftButton);
    QCOMPARE(answerer.texts(), QStringList());
    QCOMPARE(stored(0).localPort, second);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    QVERIFY(answers(second));
    // The old process is gone: a second service left on the first port would still answer here.
    QVERIFY(!answers(first));

    // Queued for the question about the delete. Leaving the page asks nothing, because the save
    // left no edit pending.
    answerer.answer(QStringLiteral("Yes"));
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    QTreeWidget* tree = TreeProbe::tree(window);
    QTreeWidgetItem* item = TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate"));
    QVERIFY(item);
    TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, item), QStringLiteral("Delete Hardware Device"));
    QVERIFY(answerer.waitAllAnswered());
    // Asked, and nothing more: no server error.
    QCOMPARE(answerer.texts(), QStringList{"Delete Hardware Device?"});
    QCOMPARE(m_fx.count(QStringLiteral("devices")), 0);
    // The service ran with ORVEL_STATE_DIR set to the test's folder, so its journal is found
    // there.
    const auto journal = ServerJournal::load(m_service->stateDir());
    QCOMPARE(ServerJournal::calls(journal), QStringList{"device 3"});
    // The server must receive the device record exactly as it was stored, byte for byte.
    QCOMPARE(journal.at(0).recordsOfType(QStringLiteral("device")), QList<QByteArray>{bytesOf(gate.device)});
}

// A stored port another program holds: the restart fails and says why, and
// the service leaves its marker with that reason for the services page.
void TestServerInfo::mainWindow_takenLocalPortIsToldWithItsReason()
{
    const int first = ServiceFixture::freePort();
    QVERIFY(first > 0);
    QVERIFY(m_fx.setServerPorts({first}));
    QVERIFY(registerAsInstalled());
    QVERIFY(StartSevice("Orvel_Server"));
    QTcpServer squatter;
    // Port 0 gives the squatter a port of the system's choice. It holds that port until the test
    // ends, so the restarted service cannot bind it.
    QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
    const int taken = squatter.serverPort();

    Management window;
    CServerInfo* page = openFromMainWindow(window);
    QVERIFY(page);
    retype(edit(page->findChild<QTableWidget*>(), 0, 1), QString::number(taken));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(buttonByText(page->findChild<CSaveTip*>(), QStringLiteral("Yes")), Qt::LeftButton);
    // The pause's clock takes no real time, but stopping the service and waiting for the failed
    // start do, hence the long limit.
    QVERIFY(answerer.waitAllAnswered(20000));
    QCOMPARE(answerer.texts(), QStringList{"Restart Service failed"});
    const QString reason = QStringLiteral("cannot listen on 127.0.0.1:%1: The bound address is already in use").arg(taken);
    QVERIFY2(answerer.seen().first().detail.contains(reason), qPrintable(answerer.seen().first().detail));
    // The failed restart does not undo the save: the new port stays stored, and the service stays
    // stopped instead of going back to the old port.
    QCOMPARE(stored(0).localPort, taken);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
    QFile marker(m_service->markerPath());
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QVERIFY2(marker.readAll().contains(reason.toUtf8()), qPrintable(marker.fileName()));
}

void TestServerInfo::mainWindow_noEditIsTakenWhileTheServiceRestarts_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("saved with the bar") << "save";
    QTest::newRow("left by a task button") << "leave";
}

// Max. No. of Clients 6 -> 8, Yes; while the service restarts the user tries
// 9 and then saves or leaves. The page takes no edit meanwhile, so nothing
// is offered that the reload after the restart would throw away.
void TestServerInfo::mainWindow_noEditIsTakenWhileTheServiceRestarts()
{
    QFETCH(QString, then);
    QVERIFY(m_service->registerOnFreePort());
    QVERIFY(StartSevice("Orvel_Server"));
    auto stored0 = stored(0);
    // Stored before the window opens, so the page loads 6 and the edit to 8 is a real change.
    stored0.maxClients = 6;
    QCOMPARE(m_fx.info()->SetServerParam(ZK_REQ_SERVER_MODIFY, &stored0, 1), 0);
    Management window;
    CServerInfo* page = openFromMainWindow(window);
    QVERIFY(page);
    auto* table = page->findChild<QTableWidget*>();
    auto* tip = page->findChild<CSaveTip*>();
    retype(edit(table, 0, 5), QStringLiteral("8"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // Both start as true, so the checks below also fail if the wait, and with it duringWait, never
    // came.
    bool editable = true;
    bool offered = true;
    QString shownMeanwhile;
    // Runs inside the save, in the first slice of the wait. It captures locals by reference, which
    // works because the click on "Yes" further down returns only after the restart is over.
    m_pause->duringWait = [&] {
        QLineEdit* clients = edit(table, 0, 5);
        editable = clients->isEnabled();
        retype(clients, QStringLiteral("9"));
        // Tab moves the focus on and would end an edit, had the cell taken one; the tip is checked
        // after it for that reason.
        QTest::keyClick(clients, Qt::Key_Tab);
        offered = tip->isVisible();
        shownMeanwhile = clients->text();
        if (then == QLatin1String("save") && offered)
            QTest::mouseClick(buttonByText(tip, QStringLiteral("Yes")), Qt::LeftButton);
        else if (then == QLatin1String("leave"))
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnServics")), Qt::LeftButton);
    };
    QTest::mouseClick(buttonByText(tip, QStringLiteral("Yes")), Qt::LeftButton);
    QVERIFY(!m_pause->slices.isEmpty());
    QVERIFY(!editable);
    QVERIFY(!offered);
    // The cell still shows the saved 8, so the typed 9 did not get in.
    QCOMPARE(shownMeanwhile, QStringLiteral("8"));
    QCOMPARE(answerer.texts(), QStringList());
    // The restart ran to its end undisturbed by the second click, and the first save is the one
    // that counts.
    QCOMPARE(stored(0).maxClients, 8);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    // After the restart the page is open for edits again, with nothing pending.
    QCOMPARE(edit(table, 0, 5)->text(), QStringLiteral("8"));
    QVERIFY(edit(table, 0, 5)->isEnabled());
    QVERIFY(!tip->isVisible());
    QVERIFY(page->saveInfo());
    QCOMPARE(answerer.texts(), QStringList());
}

void TestServerInfo::recordingServerTakesTheStoredPort_data()
{
    QTest::addColumn<QString>("records");
    QTest::newRow("one record") << "one";
    // As the program's server login: the last record's port.
    QTest::newRow("two records, the last wins") << "two";
    QTest::newRow("stored 0 is no port") << "zero";
}

void TestServerInfo::recordingServerTakesTheStoredPort()
{
    QFETCH(QString, records);
    const int first = ServiceFixture::freePort();
    const int second = ServiceFixture::freePort();
    // The first probe has closed before the second asks, so the system could give out the same
    // number twice; the "two" row needs different ones.
    QVERIFY(first > 0 && second > 0 && first != second);
    if (records == QLatin1String("one"))
        QVERIFY(m_fx.setServerPorts({first}));
    else if (records == QLatin1String("two"))
        QVERIFY(m_fx.setServerPorts({first, second}));
    else
        QVERIFY(m_fx.setServerPorts({0}));
    // This writes the settings file that is named below. The registered service is not started:
    // the program runs as a direct child, so that its output and exit code can be read.
    QVERIFY(registerAsInstalled());
    // Not used for "zero", which returns before it would matter.
    const int expected = records == QLatin1String("one") ? first : second;

    QProcess watch;
    watch.start(WatchProcess::programPath(), {QStringLiteral("--serve"), QStringLiteral("--settings"),
                                              QDir::current().absoluteFilePath(QStringLiteral("OrvelManagementConfig.ini"))});
    QVERIFY(watch.waitForStarted());
    if (records == QLatin1String("zero")) {
        // Without a port the program must end by itself, with an exit code of its own and the
        // reason in the marker file.
        QVERIFY(watch.waitForFinished(10000));
        QCOMPARE(watch.exitCode(), 3);
        QFile marker(m_service->markerPath());
        QVERIFY(marker.open(QIODevice::ReadOnly));
        QVERIFY2(marker.readAll().contains("cannot listen on 127.0.0.1:0: no port number"), qPrintable(marker.fileName()));
        return;
    }
    // The output may come in pieces, and reading takes away what was there, so the pieces are
    // joined here until the whole phrase has arrived.
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += watch.readAllStandardOutput())
                                 .contains(QStringLiteral("listening on 127.0.0.1:%1").arg(expected).toUtf8()),
                             10000);
    QVERIFY(answers(expected));
    // Asked to end instead of being killed, and it must do so within five seconds.
    watch.terminate();
    QVERIFY(watch.waitForFinished(5000));
}

QTEST_MAIN(TestServerInfo)
#include "tst_serverinfo.moc"
