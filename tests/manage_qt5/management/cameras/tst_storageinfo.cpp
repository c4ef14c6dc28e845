// The storage page against the test database, the recording server's journal
// and a scripted service manager: the bar on every edit, what a save writes
// (changed storage rows in one call, archiving times replaced whole), the
// refused deletion of archiving times, and the reports.
#include "cameramodel.h"
#include "storageinfo.h"
#include "findwidgets.h"

#include "commitcutproxy.h"
#include "fakesteward.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "savetip.h"
#include "zkclientsdk.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTcpServer>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

// Each test calls seed() first, then lets a page load the stored rows, edits through the page's
// model or tables and saves. Message boxes are modal, so their answers are queued before the step
// that opens them; a box without a queued answer counts as unexpected.
class StorageInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZkInitClientSDK(); }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup() { m_fx.tearDown(); }

    void saveWritesChangesAndArchives();
    void archiveRulesOnThePage();
    void refusedArchiveDeletionAddsNothing();
    void leavingWithChangesAsks();
    void saveFailures_data();
    void saveFailures();
    void unansweredServerIsWaitedForOnce();
    void unreadableRowsAreReported_data();
    void unreadableRowsAreReported();

private:
    void seed();
    QStringList archiveTimes() const;

    OpFixture m_fx;
    TestDevice m_device;
};

void StorageInfoTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("storageinfo")), qPrintable(m_fx.error()));
    // Recorded service calls and scripted stop results are static, so they would carry over into
    // the next test or data row.
    FakeSteward::reset();
}

// Called by the tests before startServer(), so the journals they compare hold only what the page
// sent.
void StorageInfoTest::seed()
{
    m_device = makeDevice(QStringLiteral("Recorder"), QStringLiteral("127.0.0.60"), 8000, 2);
    QVERIFY(m_fx.storeDevice(m_device));
    std::vector<__tagZkStorageInfo> rows;
    for (const auto& c : m_device.channels)
        rows.push_back(makeStorage(txt(c.channelGuid)));
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), 2), 0);
    __tagZkArchiveinfo times[2];
    for (int i = 0; i < 2; ++i) {
        // Zeroed first, so that the fields not set here do not reach the database with leftover
        // stack contents.
        times[i] = zeroed<__tagZkArchiveinfo>();
        RecordField::setText(times[i].guid, newGuidText());
        // The two times matter to the other tests: the three-hour rule is measured from 08:00, and
        // several checks expect exactly this pair in this order.
        RecordField::setText(times[i].time, i == 0 ? QStringLiteral("02:00:00") : QStringLiteral("08:00:00"));
    }
    QCOMPARE(m_fx.info()->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, times, 2), 0);
}

// Reads the table itself, not the page, so it tells what was really stored.
QStringList StorageInfoTest::archiveTimes() const
{
    QStringList out;
    for (const QByteArray& bytes : m_fx.rows(QStringLiteral("archive_times")))
        out << txt(recordFrom<__tagZkArchiveinfo>(bytes).time);
    return out;
}

void StorageInfoTest::saveWritesChangesAndArchives()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    // Whole rows are kept, guid included: times deleted and added again under new guids would
    // differ even with the same clock times.
    const QList<QByteArray> oldArchives = m_fx.rows(QStringLiteral("archive_times"));
    CCameraStorageInfo page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadInfo(QString());
    auto* model = page.findChild<CCameraModel*>();
    QCOMPARE(model->rowCount(), 2);
    auto* tip = page.findChild<CSaveTip*>();
    // The bar has to be hidden after loading; only then does its being visible below show that the
    // edit raised it.
    QVERIFY(!tip->isVisible());
    model->setData(model->index(1, 3), 120, Qt::DisplayRole);
    QVERIFY(tip->isVisible());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    // Gives a box that opens late the chance to be seen before the list is checked for being
    // empty.
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    const auto journal = m_fx.journal();
    // The archiving times were not touched: nothing is deleted and added again.
    QCOMPARE(ServerJournal::calls(journal), QStringList { "storage 102" });
    // The page holds two rows, but only the edited one is sent.
    QCOMPARE(journal.at(0).records.size(), 1);
    QCOMPARE(recordFrom<__tagZkStorageInfo>(journal.at(0).records.at(0)).retentionMinutes, 120);
    QCOMPARE(m_fx.rows(QStringLiteral("archive_times")), oldArchives);
    // The model takes minutes and shows a text: 120 minutes read back as "2 Hour(s)".
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("2 Hour(s)"));
}

// No recording server is started here: the rules are applied by the page when a time is added, and
// nothing is saved.
void StorageInfoTest::archiveRulesOnThePage()
{
    seed();
    CCameraStorageInfo page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadInfo(QString());
    // The archiving times are in the second table widget of the page, so this lookup depends on
    // the order in which the page creates its tables.
    auto* table = page.findChildren<QTableWidget*>().value(1);
    QCOMPARE(table->rowCount(), 2);
    auto* time = page.findChild<QTimeEdit*>();
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);

    // 10:59:59 is too near 08:00; the refusal still marks the page changed.
    time->setTime(QTime(10, 59, 59));
    answerer.answer(QStringLiteral("Yes"));
    answerer.answer(QStringLiteral("Ok"));
    QTest::mouseClick(buttonByText(&page, QStringLiteral("Add")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), (QStringList { "This operation will consume a lot of computer resources, please exercise caution",
                                              "The minimum interval of 3 hours" }));
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(page.findChild<CSaveTip*>()->isVisible());

    // 11:00 is exactly three hours after 08:00 and is accepted, as are the next two, each three
    // hours after the last. Two stored times and three new ones reach the limit of five.
    for (const QTime& t : { QTime(11, 0), QTime(14, 0), QTime(17, 0) }) {
        time->setTime(t);
        answerer.answer(QStringLiteral("Yes"));
        QTest::mouseClick(buttonByText(&page, QStringLiteral("Add")), Qt::LeftButton);
        QVERIFY(answerer.waitAllAnswered());
    }
    QCOMPARE(table->rowCount(), 5);
    // Forgets the boxes of the earlier additions, so that the comparison below sees only the next
    // one.
    answerer.clear();
    answerer.answer(QStringLiteral("OK"));
    // The field still shows 17:00, which is already in the table, yet the only box is the one
    // about the maximum: the count is checked before the question and the interval.
    QTest::mouseClick(buttonByText(&page, QStringLiteral("Add")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { "You can only set maximum 5!" });
    QCOMPARE(table->rowCount(), 5);
}

void StorageInfoTest::refusedArchiveDeletionAddsNothing()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    // Set after seed(), and only for DELETE, so the page can still read the times it is going to
    // remove.
    QVERIFY(m_fx.refuse(QStringLiteral("archive_times"), QStringLiteral("DELETE")));
    CCameraStorageInfo page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadInfo(QString());
    auto* table = page.findChildren<QTableWidget*>().value(1);
    table->setCurrentCell(1, 0);
    // Takes the time out of the page only; the stored row is not touched until the save.
    QTest::mouseClick(buttonByText(&page, QStringLiteral("Delete")), Qt::LeftButton);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(page.findChild<CSaveTip*>()->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { "Database error, ,delete Archive failure!\nNothing was saved." });
    QCOMPARE(archiveTimes(), (QStringList { "02:00:00", "08:00:00" }));
    // The refused deletion ends the save: the recording server is told nothing, and its service is
    // not restarted, as the fault lies with the database.
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    QCOMPARE(FakeSteward::calls(), QStringList());
}

void StorageInfoTest::leavingWithChangesAsks()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    CCameraStorageInfo page;
    // A camera name narrows the list: one row is shown here, although two are stored.
    page.loadInfo(QStringLiteral("Camera 2"));
    auto* model = page.findChild<CCameraModel*>();
    QCOMPARE(model->rowCount(), 1);
    model->setData(model->index(0, 1), 1, Qt::DisplayRole);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("No"));
    // Called this way, the page asks before it saves. "No" drops the change, which is why the
    // second call below finds nothing to ask about and the number of boxes stays at one.
    page.saveInfo(false);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(),
             QStringList { "You have made changes to the configuration. Save the changes to apply them to the system?" });
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    // Nothing left to ask about.
    page.saveInfo(false);
    QTest::qWait(50);
    QCOMPARE(answerer.seen().size(), 1);
}

void StorageInfoTest::saveFailures_data()
{
    QTest::addColumn<QString>("failure");
    // What the scripted service manager returns for a stop: 1 for success, 0 for failure.
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("steward");
    // Tells whether the edited row is expected in the database in spite of the error box.
    QTest::addColumn<bool>("stored");
    const QString stop = QStringLiteral("stop Orvel_Server"), start = QStringLiteral("start Orvel_Server");
    const QStringList notSaved { "Database error, modify storage failure!\nNothing was saved." };
    QTest::newRow("database refuses storage") << "database" << 1 << notSaved << QStringList() << false;
    // Only storage rows changed, no archiving time: the refused commit is
    // still a failed save.
    QTest::newRow("database refuses the commit") << "commit" << 1 << notSaved << QStringList() << false;
    // The row is stored before the server is told, so a server that is down costs a restart but
    // not the edit.
    QTest::newRow("server down") << "server" << 1 << QStringList { "Server error, restart the server!" }
                                 << QStringList { stop, start } << true;
    // After a failed stop the service is not started, so the stop is the only call.
    QTest::newRow("server down, stop fails") << "server" << 0 << QStringList { "Server error, restart the server!" }
                                             << QStringList { stop } << true;
}

void StorageInfoTest::saveFailures()
{
    QFETCH(QString, failure);
    QFETCH(int, stopResult);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, steward);
    QFETCH(bool, stored);
    seed();
    // Built for every data row but started only for the refused commit; the other failures come
    // from the fixture.
    CommitCutProxy proxy(TestDatabase::port());
    if (failure == QLatin1String("commit")) {
        QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
        QVERIFY(proxy.start());
        // Connects the client again by way of the proxy, so that the commit of the save passes
        // through it. The server is running in this case, which leaves the commit as the only
        // thing to fail.
        QCOMPARE(m_fx.info()->ConnectDatabase(TestDatabase::host(), proxy.port(), TestDatabase::user(),
                                              TestDatabase::password(), m_fx.database()->schema()), 0);
    } else {
        QVERIFY2(m_fx.failStorageWrite(failure), qPrintable(m_fx.error()));
    }
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), stopResult);
    // Read before the edit, as the state to compare with after the failed save.
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    CCameraStorageInfo page;
    page.loadInfo(QString());
    auto* model = page.findChild<CCameraModel*>();
    model->setData(model->index(0, 1), 1, Qt::DisplayRole);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    for (int i = 0; i < boxes.size(); ++i)
        answerer.answer(QStringLiteral("OK"));
    // Armed right before the save, so that no commit made while the page is loading can use up the
    // refusal.
    if (failure == QLatin1String("commit"))
        proxy.arm(CommitCutProxy::Cut::RefuseCommit);
    // Unlike saveInfo(false), this saves without asking, so the expected boxes hold only error
    // reports.
    page.saveConfig(true);
    QVERIFY2(answerer.waitAllAnswered(), qPrintable(QStringLiteral("the failed save was not told: %1 of %2 boxes")
                                                        .arg(answerer.texts().size())
                                                        .arg(boxes.size())));
    // Has to be true for the commit row and false for the others; otherwise a save that failed for
    // some other reason could pass as a refused commit.
    QVERIFY2(proxy.fired() == (failure == QLatin1String("commit")), "the commit was not refused as planned");
    QCOMPARE(answerer.texts(), boxes);
    QCOMPARE(FakeSteward::calls(), steward);
    // Compares "has the table changed" with "should it have": true on both sides when only the
    // server was down, false on both when the database refused.
    QVERIFY2((m_fx.rows(QStringLiteral("storage")) != before) == stored,
             stored ? "the edited row was not stored" : "the stored row changed although nothing was saved");
    if (!stored)
        QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    // The archiving times are still there, once each.
    QCOMPARE(archiveTimes(), (QStringList { "02:00:00", "08:00:00" }));
}

// A recording server that takes connections and never answers holds the
// save for one connection attempt, not one per push (rows, removed times,
// added times); then the user is told and the server restarted.
void StorageInfoTest::unansweredServerIsWaitedForOnce()
{
    seed();
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    // The system still completes connections to a listening socket, so the client gets through but
    // nobody reads or answers. Port 0 lets the system pick a free one, which is why the port is
    // handed on only after listen().
    silent.pauseAccepting();
    QVERIFY(m_fx.setServerPorts({ silent.serverPort() }));
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), 1);
    CCameraStorageInfo page;
    page.loadInfo(QString());
    auto* model = page.findChild<CCameraModel*>();
    model->setData(model->index(0, 1), 1, Qt::DisplayRole);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QElapsedTimer clock;
    clock.start();
    page.saveConfig(true);
    QVERIFY(answerer.waitAllAnswered());
    // The clock covers the whole save, answered box included; the limit is what tells one wait
    // from several in a row.
    QVERIFY2(clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(answerer.texts(), QStringList { "Server error, restart the server!" });
    QCOMPARE(FakeSteward::calls(), (QStringList { "stop Orvel_Server", "start Orvel_Server" }));
}

void StorageInfoTest::unreadableRowsAreReported_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("box");
    // One box although a time was deleted too: the save stops at the storage rows and does not get
    // as far as the archiving times.
    QTest::newRow("storage rows") << "storage" << "Database error, modify storage failure!\nNothing was saved.";
    // Times that were not read cannot be deleted; adding the page's times
    // anyway would double them.
    QTest::newRow("archiving times") << "archive_times" << "Database error, ,delete Archive failure!\nNothing was saved.";
}

// A save that cannot read what is stored says so instead of looking like one
// without changes, and adds no archiving time.
void StorageInfoTest::unreadableRowsAreReported()
{
    QFETCH(QString, table);
    QFETCH(QString, box);
    seed();
    // With the server running, the error can come only from the table that is hidden below.
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> storageBefore = m_fx.rows(QStringLiteral("storage"));
    CCameraStorageInfo page;
    page.loadInfo(QString());
    auto* model = page.findChild<CCameraModel*>();
    model->setData(model->index(0, 1), 1, Qt::DisplayRole);
    // A time deleted as well: the save has to read the stored times.
    page.findChildren<QTableWidget*>().value(1)->setCurrentCell(1, 0);
    QTest::mouseClick(buttonByText(&page, QStringLiteral("Delete")), Qt::LeftButton);
    // Hidden after the page has loaded, so the page has its data and only the save meets the
    // missing table.
    QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE %1 TO hidden_away").arg(table)));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    page.saveConfig(true);
    QVERIFY(answerer.waitAllAnswered());
    // Named back before the comparisons, since both of them read from the database and one needs
    // this very table.
    QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE hidden_away TO %1").arg(table)));
    QCOMPARE(answerer.texts(), QStringList { box });
    QCOMPARE(archiveTimes(), (QStringList { "02:00:00", "08:00:00" }));
    // Holds for both data rows: even when only the archiving times cannot be read, the edited
    // storage row is not written, as "Nothing was saved" says.
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), storageBefore);
}

QTEST_MAIN(StorageInfoTest)
#include "tst_storageinfo.moc"
