// The services page against the service manager's registry and the real
// recording server "Orvel Watch" run as the service.
#include "modalanswerer.h"
#include "programguard.h"
#include "servicefixture.h"
#include "services.h"
#include "servicestable.h"
#include "steward.h"
#include "watchprocess.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

namespace {

// Drives the services row with mouse clicks, against a service registry and a server process that
// a ServiceFixture provides afresh for each test. Most tests build the row with makeRow(), which
// stops its timer, and then call getServiceStatus() themselves wherever a poll should happen, so
// each change of text has a known cause. Expected message boxes are announced to a ModalAnswerer
// before the step that raises them, and its record is checked afterwards. Row holds the three cell
// widgets as borrowed pointers, good only while their table lives.
struct Row
{
    QLabel* status = nullptr;
    QPushButton* startStop = nullptr;
    QPushButton* restart = nullptr;
};

// Column 0 holds an ordinary item, so only columns 1 to 3 are read. A cell of another widget type
// would give a null pointer, which the tests use unchecked; this has to follow any change to the
// column order.
Row rowOf(QTableWidget* table)
{
    return {qobject_cast<QLabel*>(table->cellWidget(0, 1)), qobject_cast<QPushButton*>(table->cellWidget(0, 2)),
            qobject_cast<QPushButton*>(table->cellWidget(0, 3))};
}

// The folder with the real "Orvel Watch" program. ORVEL_BIN_DIR must be set in the environment
// before the test starts.
QString binDir()
{
    return QString::fromLocal8Bit(qgetenv("ORVEL_BIN_DIR"));
}

} // namespace

// Qt calls init() before and cleanup() after each test, and for a test with data before and after
// each row, so no test sees what another registered or started.
class TestServices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pageAndPolling();
    void missingProgramCannotBeRegistered();
    void registrationFailure();
    void registerStartRestartStop();
    void startFailsWhenThePortIsTaken();
    void markerOfAnEarlierStartLeavesTheRunningServiceAlone_data();
    void markerOfAnEarlierStartLeavesTheRunningServiceAlone();
    void markerWaitsForTheStartThatLeftIt();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    // A table with the row, the table shown.
    Row makeRow(const QString& programDir);

    // Held by pointer, so that init() can make a new one for each test and cleanup() can choose
    // when it goes.
    std::unique_ptr<ServiceFixture> m_service;
    std::unique_ptr<QTableWidget> m_table;
    // Set by makeRow() and not cleared by cleanup(), so a test must call makeRow() before it uses
    // this.
    CServicesTable* m_row = nullptr;
};

void TestServices::init()
{
    m_service.reset(new ServiceFixture);
    QVERIFY(m_service->isValid());
    // The tests write and look for the marker at the fixture's path, while the row uses its own.
    // If the two differed, a check that the marker is gone could pass without the row having
    // removed anything.
    QCOMPARE(CServicesTable::markerPath(), m_service->markerPath());
}

// The table goes first, while the service it shows still has its fixture. pageAndPolling() makes
// no table here, and resetting the empty pointer does nothing.
void TestServices::cleanup()
{
    m_table.reset();
    m_service.reset();
}

// The table starts with four columns and no rows; the row object adds its own row, which rowOf()
// then reads. The program folder is a parameter so that tests can offer an empty folder or a false
// program instead of the real one.
Row TestServices::makeRow(const QString& programDir)
{
    m_table.reset(new QTableWidget(0, 4));
    m_row = new CServicesTable(m_table.get(), programDir);
    // The test polls by hand, so that no tick lands inside a message box.
    m_row->findChild<QTimer*>()->stop();
    m_table->resize(600, 100);
    m_table->show();
    return rowOf(m_table.get());
}

// The one test that uses the whole page and leaves the timer running; it covers the layout and the
// automatic polling that the other tests switch off.
void TestServices::pageAndPolling()
{
    CServices page;
    auto* table = page.findChild<QTableWidget*>();
    QVERIFY(table);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, QStringList({"Service Name", "Status", "Service Start/Stop", "Service Restart"}));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Orvel_Server"));
    // Exactly this flag and no other: the name can be neither selected nor edited.
    QCOMPARE(table->item(0, 0)->flags(), Qt::ItemIsEnabled);
    QCOMPARE(table->rowHeight(0), 21);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c) {
        QCOMPARE(table->columnWidth(c), 120);
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(c), QHeaderView::Fixed);
    }

    const Row row = rowOf(table);
    QCOMPARE(row.restart->text(), QStringLiteral("Restart"));
    // Nothing is asked before the first tick, one second after construction.
    QCOMPARE(row.status->text(), QString());
    QCOMPARE(row.startStop->text(), QString());
    auto* timer = page.findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Hidden pages poll too.
    QVERIFY(!page.isVisible());
    // Waiting here runs the event loop, without which the timer could not fire. Three seconds
    // leave room for more than one tick of 1000 ms on a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(row.status->text(), QStringLiteral("No Service"), 3000);
    QCOMPARE(row.startStop->text(), QStringLiteral("Registration Service"));
    QVERIFY(row.startStop->isEnabled());
    QVERIFY(!row.restart->isEnabled());
}

// With no program in the folder the click must end in a message and leave the registry as it was.
void TestServices::missingProgramCannotBeRegistered()
{
    QTemporaryDir empty;
    const Row row = makeRow(empty.path());
    // Stands for the timer's tick; until a first poll the button has no text.
    m_row->getServiceStatus();
    QCOMPARE(row.startStop->text(), QStringLiteral("Registration Service"));

    // CloseUnexpected keeps a box that no answer was prepared for from blocking the test. The
    // answer is given before the click, so that it is ready when the box comes up.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(row.startStop, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Service does not exist!"});
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Orvel"));
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_NOT_INSTALLED);
}

// Here the program exists and can be run but exits with 1, so the failure comes from its exit
// code, and the message differs from the one for a missing program.
void TestServices::registrationFailure()
{
    QTemporaryDir dir;
    QFile program(dir.filePath(QStringLiteral("Orvel Watch")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nexit 1\n");
    program.close();
    // A newly written file has no execute permission; without it the script would not run at all,
    // and its exit code would not be what is tested.
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const Row row = makeRow(dir.path());
    m_row->getServiceStatus();
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(row.startStop, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Registration Service Failed"});
}

// Goes through the whole life of the service in one row, each step starting from the state the one
// before it left. Registering, starting and stopping succeed without a word; only a successful
// restart shows a box.
void TestServices::registerStartRestartStop()
{
    const Row row = makeRow(binDir());
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    m_row->getServiceStatus();
    QCOMPARE(row.status->text(), QStringLiteral("No Service"));

    // The real program registers itself; the row follows at the next poll.
    QTest::mouseClick(row.startStop, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
    // The click itself does not refresh the row: the service is already registered, yet the old
    // text stays until the next poll.
    QCOMPARE(row.status->text(), QStringLiteral("No Service"));
    m_row->getServiceStatus();
    QCOMPARE(row.status->text(), QStringLiteral("Stopped"));
    QCOMPARE(row.startStop->text(), QStringLiteral("Start"));
    QVERIFY(row.startStop->isEnabled());
    QVERIFY(!row.restart->isEnabled());

    // Off the default port, which other programs on this machine may hold.
    QVERIFY(m_service->registerOnFreePort());
    QTest::mouseClick(row.startStop, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    m_row->getServiceStatus();
    QCOMPARE(row.status->text(), QStringLiteral("Started"));
    QCOMPARE(row.startStop->text(), QStringLiteral("Stop"));
    QVERIFY(row.restart->isEnabled());
    // Kept to tell a real restart from one that did nothing: the service is running both before
    // and after, and only the process id shows that it was replaced.
    const long before = m_service->pid();
    QVERIFY(before > 0);

    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(row.restart, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Restart Service successfully"});
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    QVERIFY(m_service->pid() != before);

    // Forgets the restart's box, so that the count of 0 after the stop speaks of the stop alone.
    answerer.clear();
    QTest::mouseClick(row.startStop, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
    m_row->getServiceStatus();
    QCOMPARE(row.status->text(), QStringLiteral("Stopped"));
    QVERIFY(!row.restart->isEnabled());
}

// One failed start is reported twice: at once by the click, and at the next poll through the
// marker, which adds the advice to change the port.
void TestServices::startFailsWhenThePortIsTaken()
{
    QVERIFY(m_service->registerOnFreePort());
    QTcpServer squatter;
    // The port is known only once the service is registered, so it is taken after that. The socket
    // stays open to the end of the test, so the server cannot get the port in between.
    QVERIFY(squatter.listen(QHostAddress::LocalHost, quint16(m_service->port())));
    const Row row = makeRow(binDir());
    m_row->getServiceStatus();
    QCOMPARE(row.startStop->text(), QStringLiteral("Start"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(row.startStop, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Start Service Failed"});
    // The server left its marker; the next poll reports it once and removes it.
    QVERIFY(QFile::exists(m_service->markerPath()));

    answerer.clear();
    answerer.answer(QStringLiteral("OK"));
    m_row->getServiceStatus();
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Service failed to start, modify the service port"});
    QVERIFY(!QFile::exists(m_service->markerPath()));
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
    QCOMPARE(row.status->text(), QStringLiteral("Stopped"));

    // A further poll must be silent. If the marker had stayed, the page, which polls every second,
    // would raise the same box again and again.
    answerer.clear();
    m_row->getServiceStatus();
    QCOMPARE(answerer.seen().size(), 0);
}

// Two forms of the marker text. The test puts a process id in place of %1; the first text has no
// such place and is used as it stands.
void TestServices::markerOfAnEarlierStartLeavesTheRunningServiceAlone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("names no process") << QByteArray("cannot listen on 127.0.0.1:8685: taken\n");
    QTest::newRow("names a process that ended") << QByteArray("cannot listen on 127.0.0.1:8685: taken\npid=%1\n");
}

// A marker found while the service runs was left by a start that is over:
// the service holds its port, so it is not stopped; the marker goes, unreported.
void TestServices::markerOfAnEarlierStartLeavesTheRunningServiceAlone()
{
    QFETCH(QByteArray, text);
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"), {});
    QVERIFY(ended.waitForFinished());
    text.replace("%1", QByteArray::number(ended.processId()));
    QVERIFY(m_service->registerOnFreePort());
    QVERIFY(StartSevice("Orvel_Server"));
    const long pid = m_service->pid();
    const Row row = makeRow(binDir());
    // Written after the service has started, so that the poll finds a marker beside a running
    // service.
    QFile marker(m_service->markerPath());
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write(text);
    marker.close();

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    m_row->getServiceStatus();
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(row.status->text(), QStringLiteral("Started"));
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    // The same process id rules out a stop followed by a new start, which the running status alone
    // would not show.
    QCOMPARE(m_service->pid(), pid);
    QVERIFY(!QFile::exists(m_service->markerPath()));
}

// While the process that left the marker still lives, its start is not over
// and the poll leaves the marker; once it has ended the marker is reported.
void TestServices::markerWaitsForTheStartThatLeftIt()
{
    // Registered but never started, so the status at the end is "Stopped". The marker is written
    // by hand, and a sleeping process plays the start that left it.
    QVERIFY(m_service->registerOnFreePort());
    const Row row = makeRow(binDir());
    QProcess ending;
    // Thirty seconds are far more than the first poll needs; the process must still live at that
    // moment, or the marker would be reported too early.
    ending.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    QVERIFY(ending.waitForStarted());
    QFile marker(m_service->markerPath());
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write("cannot listen on 127.0.0.1:8685: taken\npid=" + QByteArray::number(ending.processId()) + "\n");
    marker.close();

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    m_row->getServiceStatus();
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(QFile::exists(m_service->markerPath()));

    ending.kill();
    // Waiting also collects the ended child. Until that is done a killed process keeps its id in
    // the system and could still pass for a living one.
    QVERIFY(ending.waitForFinished());
    // Prepared only now, so a box at the first poll would have counted as unexpected and shown up
    // in the check for 0 boxes.
    answerer.answer(QStringLiteral("OK"));
    m_row->getServiceStatus();
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList{"Service failed to start, modify the service port"});
    QVERIFY(!QFile::exists(m_service->markerPath()));
    QCOMPARE(row.status->text(), QStringLiteral("Stopped"));
}

// Creates a full QApplication, which the widgets and message boxes need, unlike the rules test,
// which does without one.
QTEST_MAIN(TestServices)
#include "tst_services.moc"
