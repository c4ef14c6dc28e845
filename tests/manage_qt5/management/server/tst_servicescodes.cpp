// The services page's row against a scripted service manager, for the
// statuses and results the real one does not give on demand.
#include "fakesteward.h"
#include "modalanswerer.h"
#include "serviceactions.h"
#include "servicestable.h"
#include "steward.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
const QString kService = QStringLiteral("Orvel_Server");
} // namespace

// Each test builds a fresh row with makeRow(), scripts the service manager through FakeSteward,
// then polls with getServiceStatus() or clicks a cell button. It compares the cell widgets, the
// recorded calls and the messages with what it expects.
class TestServicesCodes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void statusShown_data();
    void statusShown();
    void unknownCodeKeepsTheRow();
    void startStopButton_data();
    void startStopButton();
    void restart_data();
    void restart();
    void pollIsNotReentered();
    void noSecondCallWhileOneRuns_data();
    void noSecondCallWhileOneRuns();
    void heldStartHoldsOffPollAndSecondCalls();

private:
    void makeRow();
    // Column 1 holds the status label, 2 the start/stop button and 3 the restart button. A cell
    // with another kind of widget, or none, gives null here, and the callers dereference the
    // result unchecked.
    QLabel* status() const { return qobject_cast<QLabel*>(m_table->cellWidget(0, 1)); }
    QPushButton* startStop() const { return qobject_cast<QPushButton*>(m_table->cellWidget(0, 2)); }
    QPushButton* restartButton() const { return qobject_cast<QPushButton*>(m_table->cellWidget(0, 3)); }

    // Declared before the table so that it is also destroyed after it, the same order cleanup()
    // uses.
    std::unique_ptr<QTemporaryDir> m_state;
    std::unique_ptr<QTableWidget> m_table;
    // cleanup() does not clear this pointer, so use it only after makeRow() has run in the same
    // test.
    CServicesTable* m_row = nullptr;
};

void TestServicesCodes::init()
{
    FakeSteward::reset();
    m_state.reset(new QTemporaryDir);
    QVERIFY(m_state->isValid());
    // Every reset() in these tests is followed by setStateDir(); keep the two together when adding
    // a test.
    FakeSteward::setStateDir(m_state->path());
}

void TestServicesCodes::cleanup()
{
    // The row was given the directory's path, so the widgets go before the directory does.
    m_table.reset();
    m_state.reset();
}

void TestServicesCodes::makeRow()
{
    // The table starts with no rows; row 0, which the accessors read, comes from the
    // CServicesTable constructor.
    m_table.reset(new QTableWidget(0, 4));
    m_row = new CServicesTable(m_table.get(), m_state->path());
    // With the row's own timer stopped before any event loop runs, a status check happens only
    // where a test asks for one, and the recorded calls stay predictable.
    m_row->findChild<QTimer*>()->stop();
    m_table->show();
}

void TestServicesCodes::statusShown_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("buttonEnabled");
    // Restart is enabled for 3 alone, which is why restart() polls a 3 before it clicks.
    QTest::addColumn<bool>("restartEnabled");
    // An error keeps the button's last text: here the one a start-up poll of 3 gave it.
    QTest::newRow("0") << 0 << "Service Error" << "Stop" << false << false;
    QTest::newRow("1") << 1 << "No Service" << "Registration Service" << true << false;
    QTest::newRow("3") << 3 << "Started" << "Stop" << true << true;
    QTest::newRow("4") << 4 << "Stopped" << "Start" << true << false;
}

void TestServicesCodes::statusShown()
{
    QFETCH(int, code);
    QFETCH(QString, status);
    QFETCH(QString, button);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, restartEnabled);
    makeRow();
    // The first poll puts every data row in the same running state. For code 4 the button then has
    // to go from "Stop" to "Start" and restart from enabled to disabled, so a row left untouched
    // would fail.
    FakeSteward::setStatus(kService, 3);
    m_row->getServiceStatus();
    FakeSteward::setStatus(kService, code);
    m_row->getServiceStatus();
    // The fetched QString status hides the method of the same name, hence this->.
    QCOMPARE(this->status()->text(), status);
    QCOMPARE(startStop()->text(), button);
    QCOMPARE(startStop()->isEnabled(), buttonEnabled);
    QCOMPARE(restartButton()->isEnabled(), restartEnabled);
}

void TestServicesCodes::unknownCodeKeepsTheRow()
{
    makeRow();
    FakeSteward::setStatus(kService, 4);
    m_row->getServiceStatus();
    // 2 is none of the codes in statusShown_data(). The row must go on showing what the 4 before
    // it drew.
    FakeSteward::setStatus(kService, 2);
    m_row->getServiceStatus();
    QCOMPARE(status()->text(), QStringLiteral("Stopped"));
    QCOMPARE(startStop()->text(), QStringLiteral("Start"));
    QVERIFY(startStop()->isEnabled());
    QVERIFY(!restartButton()->isEnabled());
    // The button acts on the last code, which now does nothing.
    FakeSteward::reset();
    // The reset also drops the two checks made above, so an empty call list below speaks for the
    // click alone.
    FakeSteward::setStateDir(m_state->path());
    QTest::mouseClick(startStop(), Qt::LeftButton);
    QCOMPARE(FakeSteward::calls(), QStringList());
}

void TestServicesCodes::startStopButton_data()
{
    QTest::addColumn<int>("code");   // -1: before the first poll
    // Given to both start and stop, since a click runs at most one of them: 1 succeeds, 0 fails.
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages");
    // The button has no status to act on yet, so the click reaches neither start nor stop even
    // though both would succeed.
    QTest::newRow("before the first poll") << -1 << 1 << QStringList() << QStringList();
    QTest::newRow("3 stops") << 3 << 1 << QStringList{"stop Orvel_Server"} << QStringList();
    QTest::newRow("3, stop fails") << 3 << 0 << QStringList{"stop Orvel_Server"} << QStringList{"Stop Service Failed"};
    QTest::newRow("4 starts") << 4 << 1 << QStringList{"start Orvel_Server"} << QStringList();
    QTest::newRow("4, start fails") << 4 << 0 << QStringList{"start Orvel_Server"}
                                    << QStringList{"Start Service Failed"};
}

void TestServicesCodes::startStopButton()
{
    QFETCH(int, code);
    QFETCH(int, result);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);
    makeRow();
    if (code >= 0) {
        FakeSteward::setStatus(kService, code);
        m_row->getServiceStatus();
    }
    // Forgets the poll's "check" call. For code 3 the list must then be exactly "stop
    // Orvel_Server", which also shows that the click itself asks for no status.
    FakeSteward::reset();
    FakeSteward::setStateDir(m_state->path());
    FakeSteward::setStartResult(kService, result);
    FakeSteward::setStopResult(kService, result);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // Answers are queued before the click, because a modal message opened by the click blocks
    // until it is answered. Comparing texts() with messages afterwards finds a missing message as
    // well as an extra one.
    for (int i = 0; i < messages.size(); ++i)
        answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(startStop(), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), messages);
    QCOMPARE(FakeSteward::calls(), calls);
}

void TestServicesCodes::restart_data()
{
    // 1 succeeds and 0 fails. In "stop fails" the start would succeed, yet it must not be called:
    // a service that did not stop is not started.
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<int>("startResult");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("both succeed") << 1 << 1 << QStringList{"stop Orvel_Server", "start Orvel_Server"}
                                  << QStringList{"Restart Service successfully"};
    // A failure says what failed, as the Services menu's restart does.
    QTest::newRow("stop fails") << 0 << 1 << QStringList{"stop Orvel_Server"}
                                << QStringList{"The service Orvel_Server could not be stopped, so it was not started again."};
    QTest::newRow("start fails") << 1 << 0 << QStringList{"stop Orvel_Server", "start Orvel_Server"}
                                 << QStringList{"The service Orvel_Server was stopped but could not be started again."};
}

void TestServicesCodes::restart()
{
    QFETCH(int, stopResult);
    QFETCH(int, startResult);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);
    makeRow();
    // Restart is enabled only after a 3, and a click on a disabled button would do nothing.
    FakeSteward::setStatus(kService, 3);
    m_row->getServiceStatus();
    FakeSteward::reset();
    FakeSteward::setStateDir(m_state->path());
    FakeSteward::setStopResult(kService, stopResult);
    FakeSteward::setStartResult(kService, startResult);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    for (int i = 0; i < messages.size(); ++i)
        answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(restartButton(), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), messages);
    // The list is compared in order, so a start recorded before the stop fails too.
    QCOMPARE(FakeSteward::calls(), calls);
}

// A marker file makes one poll stop the service and show a message. While that message is open the
// timer goes on ticking, and those ticks must not begin a second poll.
void TestServicesCodes::pollIsNotReentered()
{
    makeRow();
    FakeSteward::setStatus(kService, 4);
    // markerPath() is static but follows the directory handed to the row, so ask for it only after
    // makeRow().
    QCOMPARE(CServicesTable::markerPath(), m_state->path() + QStringLiteral("/ServerPortExists.txt"));
    QFile marker(CServicesTable::markerPath());
    // Creating the file is enough; it stays empty.
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();

    // Ticks every 10 ms while the marker's message waits 150 ms for its answer.
    auto* timer = m_row->findChild<QTimer*>();
    timer->start(10);
    ModalAnswerer answerer;
    QStringList whileOpen;
    QTimer::singleShot(150, this, [&] {
        // The calls are copied before the message is answered, so polls that run after it closes
        // cannot get into the list. About 15 ticks fit into the 150 ms, yet one check and one stop
        // are expected.
        whileOpen = FakeSteward::calls();
        answerer.answer(QStringLiteral("OK"));
    });
    // Queued rather than called directly, because the poll blocks in its message; the event loop
    // inside QTRY_COMPARE runs it.
    QTimer::singleShot(0, m_row, &CServicesTable::getServiceStatus);
    QTRY_COMPARE(answerer.seen().size(), 1);
    timer->stop();

    QCOMPARE(answerer.texts(), QStringList{"Service failed to start, modify the service port"});
    QCOMPARE(whileOpen, QStringList({"check Orvel_Server", "stop Orvel_Server"}));
    QVERIFY(!QFile::exists(CServicesTable::markerPath()));
}

void TestServicesCodes::noSecondCallWhileOneRuns_data()
{
    QTest::addColumn<QString>("second");
    QTest::newRow("start") << "start";
    QTest::newRow("stop") << "stop";
    QTest::newRow("restart") << "restart";
}

// While the page's stop waits for the service manager, another caller's
// start, stop or restart does not run (it would run on the GUI thread, and
// race the first): its outcome says why, and the manager sees one stop.
void TestServicesCodes::noSecondCallWhileOneRuns()
{
    QFETCH(QString, second);
    makeRow();
    // A 3 makes the start/stop button stop the service, which is the first call that the second
    // one meets.
    FakeSteward::setStatus(kService, 3);
    m_row->getServiceStatus();
    FakeSteward::reset();
    FakeSteward::setStateDir(m_state->path());
    // The page's stop takes 600 ms and the second call comes at 200 ms, so it falls well inside
    // the first.
    FakeSteward::setDelay(600);

    ServiceActions::Outcome outcome;
    bool ran = false;
    QTimer::singleShot(200, [&] {
        // A failing QVERIFY leaves only this lambda. ran then stays false, and the check after the
        // click fails as well.
        QVERIFY(ServiceActions::isBusy());
        // Keeps the bytes alive that service points into.
        const QByteArray name = kService.toLatin1();
        const char* service = name.constData();
        if (second == QLatin1String("start"))
            outcome = ServiceActions::start(m_table.get(), service, "a test");
        else if (second == QLatin1String("stop"))
            outcome = ServiceActions::stop(m_table.get(), service, "a test");
        else
            outcome = ServiceActions::restart(m_table.get(), service, "a test");
        ran = true;
    });
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The wait window is expected here, so it must not count as an unexpected dialog.
    answerer.ignore(QStringLiteral("CWait"));
    QTest::mouseClick(startStop(), Qt::LeftButton);
    // True straight after the click only if events were handled while the click waited, which is
    // what let the timer fire.
    QVERIFY(ran);
    QVERIFY(!outcome.succeeded);
    QCOMPARE(outcome.message,
             QStringLiteral("Another start or stop of a service is still under way; Orvel_Server was left as it is."));
    // A second stop would show as another entry, a start or restart as a "start".
    QCOMPARE(FakeSteward::startsAndStops(), QStringList { "stop Orvel_Server" });
    QVERIFY(!ServiceActions::isBusy());
    QCOMPARE(answerer.seen().size(), 0);
}

// A start from the page that the service manager holds: while it waits, the
// page's timer ticks without asking for the status, a second click and
// another caller's start or restart run nothing, and no message shows; once
// the start has ended, the poll runs again.
void TestServicesCodes::heldStartHoldsOffPollAndSecondCalls()
{
    makeRow();
    FakeSteward::setStatus(kService, SERVICE_STATUS_STOPPED);
    m_row->getServiceStatus();
    QCOMPARE(startStop()->text(), QStringLiteral("Start"));
    FakeSteward::reset();
    FakeSteward::setStateDir(m_state->path());
    // What a poll would show, were one to run.
    FakeSteward::setStatus(kService, SERVICE_STATUS_RUNNING);
    FakeSteward::holdNextStart();

    auto* poll = m_row->findChild<QTimer*>();
    int ticks = 0;
    // Counts ticks apart from the row's own slot, to prove that the timer fired although no check
    // was recorded.
    connect(poll, &QTimer::timeout, this, [&ticks] { ++ticks; });
    QStringList callsWhileHeld;
    QString statusWhileHeld;
    ServiceActions::Outcome secondStart;
    ServiceActions::Outcome secondRestart;
    bool checked = false;
    QTimer watch;
    watch.setInterval(1);
    connect(&watch, &QTimer::timeout, this, [&] {
        // The click further down blocks in the start, so this lambda runs from the event loop
        // inside that wait and looks every millisecond until the start is held.
        if (!FakeSteward::startHeld())
            return;
        // Stopped first, because QTRY_VERIFY below handles events and would otherwise let this
        // timer enter the lambda again.
        watch.stop();
        // Whatever happens here, the start goes on afterwards.
        struct Release {
            // QTRY_VERIFY returns from the lambda when it fails. Releasing in a destructor covers
            // that exit too; otherwise the held start, and with it the click, would not end.
            ~Release() { FakeSteward::releaseStart(); }
        } release;
        poll->start(1);
        QTRY_VERIFY(ticks >= 3);
        QTest::mouseClick(startStop(), Qt::LeftButton);
        const QByteArray name = kService.toLatin1();
        secondStart = ServiceActions::start(m_table.get(), name.constData(), "a test");
        secondRestart = ServiceActions::restart(m_table.get(), name.constData(), "a test");
        // Copied before the lambda ends, since the release then lets the start and later polls
        // reach the manager.
        callsWhileHeld = FakeSteward::calls();
        statusWhileHeld = status()->text();
        // Set last, so leaving the lambda early shows up as a failure after the click.
        checked = true;
    });
    watch.start();
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CWait"));
    QTest::mouseClick(startStop(), Qt::LeftButton);
    // Ends the 1 ms polling, so the status read at the end comes from the explicit poll.
    poll->stop();

    QVERIFY(checked);
    // Nothing reached the manager meanwhile (the held start counts once it answers).
    QCOMPARE(callsWhileHeld, QStringList());
    QCOMPARE(statusWhileHeld, QStringLiteral("Stopped"));
    QVERIFY(!secondStart.succeeded);
    QVERIFY(!secondRestart.succeeded);
    const QString refused =
        QStringLiteral("Another start or stop of a service is still under way; Orvel_Server was left as it is.");
    QCOMPARE(secondStart.message, refused);
    QCOMPARE(secondRestart.message, refused);
    QCOMPARE(answerer.texts(), QStringList());
    // Checks are left out of this comparison, as the timer may have polled between the release and
    // the end of the click.
    QCOMPARE(FakeSteward::startsAndStops(), QStringList{"start Orvel_Server"});

    QVERIFY(!ServiceActions::isBusy());
    m_row->getServiceStatus();
    QCOMPARE(status()->text(), QStringLiteral("Started"));
}

QTEST_MAIN(TestServicesCodes)
#include "tst_servicescodes.moc"
