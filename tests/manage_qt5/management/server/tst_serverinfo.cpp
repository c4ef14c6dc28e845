// The server access page against the test database, the service manager's
// registry and the real recording server "Orvel Watch" run as the service.
#include "debuglines.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "programguard.h"
#include "restartpause.h"
#include "savetip.h"
#include "serverinfo.h"
#include "servicefixture.h"
#include "steward.h"

#include <QCheckBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QToolTip>
#include <QValidator>
#include <QtTest>

namespace {

// The restart's wait on a clock of the test's own: no real time passes, and
// what the user saw while the service was down is noted.
class CountingPause : public RestartPause
{
public:
    QList<int> slices;
    int statusDuringWait = -1;
    QString tipText;
    bool tipVisible = false;

protected:
    qint64 now() override { return m_clock; }
    void slice(int ms) override
    {
        if (slices.isEmpty()) {
            statusDuringWait = CheckServiceStatus("Orvel_Server");
            tipVisible = QToolTip::isVisible();
            tipText = QToolTip::text();
        }
        slices << ms;
        m_clock += ms;
        QCoreApplication::processEvents();
    }

private:
    qint64 m_clock = 1000;
};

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
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(line, &press);
    }
}

} // namespace

class TestServerInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DebugLines::install(); }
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

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    // The page shown, loaded, with a counting pause; the table of it.
    QTableWidget* openPage();
    void setSecondServer();
    __tagZkServerInfo stored(int index) const;
    bool auditWrites();
    QStringList writtenGuids() const;

    OpFixture m_fx;
    std::unique_ptr<ServiceFixture> m_service;
    std::unique_ptr<CServerInfo> m_page;
    CountingPause* m_pause = nullptr;
};

void TestServerInfo::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("serverinfo")), qPrintable(m_fx.error()));
    m_service.reset(new ServiceFixture);
    QVERIFY(m_service->isValid());
    DebugLines::clear();
}

void TestServerInfo::cleanup()
{
    m_page.reset();
    m_service.reset();
    m_fx.tearDown();
}

QTableWidget* TestServerInfo::openPage()
{
    m_page.reset(new CServerInfo);
    m_pause = new CountingPause;
    m_page->setRestartPause(std::unique_ptr<RestartPause>(m_pause));
    m_page->resize(900, 300);
    m_page->show();
    m_page->activateWindow();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return nullptr;
    m_page->loadInfo();
    return m_page->findChild<QTableWidget*>();
}

void TestServerInfo::setSecondServer()
{
    QVERIFY(m_fx.setServerPorts({8685, 9100}));
    auto* list = m_fx.info()->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
    QVERIFY(list && list->count == 2);
    __tagZkServerInfo second = list->list[1];
    m_fx.info()->ReleaseServerParamList(list);
    RecordField::setText(second.name, QStringLiteral("Hall"));
    second.internetAccess = 1;
    RecordField::setText(second.internetAddress, QStringLiteral("203.0.113.7"));
    second.internetPort = 100;   // shown as 1025, kept until edited
    second.maxClients = 12;
    QCOMPARE(m_fx.info()->SetServerParam(ZK_REQ_SERVER_MODIFY, &second, 1), 0);
}

__tagZkServerInfo TestServerInfo::stored(int index) const
{
    auto record = zeroed<__tagZkServerInfo>();
    auto* list = m_fx.info()->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
    if (list && index < list->count)
        record = list->list[index];
    m_fx.info()->ReleaseServerParamList(list);
    return record;
}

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
    const QString all = m_fx.database()->scalar(
        QStringLiteral("SELECT COALESCE(GROUP_CONCAT(DISTINCT guid ORDER BY guid SEPARATOR ','), '') FROM write_audit"));
    return all.isEmpty() ? QStringList() : all.split(QLatin1Char(','));
}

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
    QVERIFY(!edit(table, 0, 3)->isEnabled());
    QVERIFY(!edit(table, 0, 4)->isEnabled());
    QCOMPARE(edit(table, 0, 5)->text(), QStringLiteral("100"));

    QCOMPARE(edit(table, 1, 0)->text(), QStringLiteral("Hall"));
    QCOMPARE(edit(table, 1, 1)->text(), QStringLiteral("9100"));
    QVERIFY(accessBox(table, 1)->isChecked());
    QCOMPARE(edit(table, 1, 3)->text(), QStringLiteral("203.0.113.7"));
    QVERIFY(edit(table, 1, 3)->isEnabled());
    QCOMPARE(edit(table, 1, 4)->text(), QStringLiteral("1025"));
    QVERIFY(edit(table, 1, 4)->isEnabled());
    QCOMPARE(edit(table, 1, 5)->text(), QStringLiteral("12"));
    {
        // 21 whole characters, as many as the field takes, and not one more.
        const QValidator* cap = edit(table, 0, 0)->validator();
        QVERIFY(cap);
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
    QTest::newRow("emptied port becomes 1025") << 1 << "" << "1025" << true;
    QTest::newRow("same port") << 1 << "8685" << "8685" << false;
    QTest::newRow("port 65536 cannot be typed") << 1 << "65536" << "6553" << true;
    QTest::newRow("clients 0 becomes 1") << 5 << "0" << "1" << true;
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
    QCOMPARE(tip->isVisible(), changed);
}

void TestServerInfo::internetAccessToggle()
{
    QTableWidget* table = openPage();
    QVERIFY(table);
    auto* tip = m_page->findChild<CSaveTip*>();

    QTest::mouseClick(accessBox(table, 0), Qt::LeftButton, {}, QPoint(5, accessBox(table, 0)->height() / 2));
    QVERIFY(accessBox(table, 0)->isChecked());
    QVERIFY(edit(table, 0, 3)->isEnabled());
    QVERIFY(edit(table, 0, 4)->isEnabled());
    QVERIFY(tip->isVisible());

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

    QVERIFY(m_service->registerOnFreePort());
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
    const long pidBefore = m_service->pid();
    QVERIFY(pidBefore > 0);
    const __tagZkServerInfo firstBefore = stored(0);

    QTableWidget* table = openPage();
    QVERIFY(table);
    QVERIFY(auditWrites());
    retype(edit(table, 1, 1), QStringLiteral("9200"));
    retype(edit(table, 1, 4), QStringLiteral("554"));
    retype(edit(table, 1, 0), QStringLiteral("Hall 2"));
    auto* tip = m_page->findChild<CSaveTip*>();
    QVERIFY(tip->isVisible());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QPushButton* yes = nullptr;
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
    QCOMPARE(bytesOf(stored(0)), bytesOf(firstBefore));

    // Stopped, the tip shown for five seconds in slices of at most 100 ms, started again.
    QCOMPARE(m_pause->statusDuringWait, SERVICE_STATUS_STOPPED);
    QVERIFY(m_pause->tipVisible);
    QCOMPARE(m_pause->tipText, QStringLiteral("Service Restart..."));
    int total = 0;
    for (int ms : qAsConst(m_pause->slices)) {
        QVERIFY(ms > 0 && ms <= 100);
        total += ms;
    }
    QCOMPARE(total, 5000);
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
    m_page->saveInfo();
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"You have made changes to the configuration. Save the changes to apply "
                                           "them to the system?"});
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Orvel"));
    QCOMPARE(stored(0).maxClients, written ? 42 : 100);
    QCOMPARE(m_pause->slices.isEmpty(), !written);
    QCOMPARE(writeLines(), written ? QStringList{"Configuration write, modify server access: 1 record(s), result 0"}
                                   : QStringList());
    // "No" keeps the edit on the page.
    QCOMPARE(edit(table, 0, 5)->text(), QStringLiteral("42"));
    // A second save has nothing left to ask about.
    answerer.clear();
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
    retype(edit(table, 0, 5), QStringLiteral("5"));
    retype(edit(table, 0, 5), QStringLiteral("100"));
    // Back to 100 in the row's copy too, so the record holds nothing new.

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    m_page->saveConfig(true);
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(writtenGuids().isEmpty());
    QVERIFY(writeLines().isEmpty());
    QVERIFY(m_pause->slices.isEmpty());
    QCOMPARE(m_service->pid(), pidBefore);
    QVERIFY(!m_page->findChild<CSaveTip*>()->isVisible());
}

void TestServerInfo::refusedWriteSaysSoAndDoesNotRestart()
{
    QVERIFY(m_service->registerOnFreePort());
    QVERIFY(StartSevice("Orvel_Server"));
    const long pidBefore = m_service->pid();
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
    QCOMPARE(writeLines(), QStringList{"Configuration write, modify server access: 1 record(s), result -1"});
    QVERIFY(m_pause->slices.isEmpty());
    QCOMPARE(m_service->pid(), pidBefore);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    // Reloaded: the page shows what the database holds.
    QCOMPARE(stored(0).localPort, 8685);
    QCOMPARE(edit(table, 0, 1)->text(), QStringLiteral("8685"));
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
    QTest::mouseClick(no, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(edit(table, 0, 0)->text(), QStringLiteral("Orvel Server"));
    QVERIFY(writtenGuids().isEmpty());
    QVERIFY(!tip->isVisible());
    // Nothing left to save afterwards.
    m_page->saveInfo();
    QCOMPARE(answerer.seen().size(), 0);
}

QTEST_MAIN(TestServerInfo)
#include "tst_serverinfo.moc"
