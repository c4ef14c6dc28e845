// One transaction for several configuration writes: inner transactions stand
// or fall with the outer one, the recording server hears of the writes only
// after the outer commit (and never of a rolled-back one), a server that is
// down or refuses at the commit gives -2 with the rows kept, and a lost
// connection or a transaction that could not begin keeps nothing and leaves
// the next transaction on the thread working.
#include "deviceoperation.h"
#include "opfixture.h"
#include "writetransaction.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

class tst_WriteTransaction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nested_data();
    void nested();
    void serverAtCommit_data();
    void serverAtCommit();
    void unansweredServerIsTriedOnce_data();
    void unansweredServerIsTriedOnce();
    void connectionLost_data();
    void connectionLost();
    void failedBegin();

private:
    // The stored row of camera n with the retention changed.
    __tagZkStorageInfo retained(int camera, int minutes) const;
    __tagZkArchiveinfo archiveTime(const QString& time) const;
    int retention(int camera) const { return m_fx.storageRow(txt(m_gate.channels[std::size_t(camera)].channelGuid)).retentionMinutes; }
    QStringList archiveTimes() const;
    // A write outside any transaction reaches the recording server at once.
    void nextWriteIsImmediate();

    OpFixture m_fx;
    TestDevice m_gate;
};

void tst_WriteTransaction::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
    if (TestDatabase::port() == 0)
        QSKIP("no test database server");
}

void tst_WriteTransaction::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

// "Gate" with two cameras whose storage rows keep 60 minutes; one archiving
// time, 02:00:00.
void tst_WriteTransaction::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("writetransaction")), qPrintable(m_fx.error()));
    DebugLines::atStep(QString(), nullptr);
    m_gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY2(m_fx.storeDeviceWithStorage(m_gate), qPrintable(m_fx.error()));
    const __tagZkArchiveinfo night = archiveTime(QStringLiteral("02:00:00"));
    QCOMPARE(m_fx.info()->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, &night, 1), 0);
}

void tst_WriteTransaction::cleanup()
{
    DebugLines::atStep(QString(), nullptr);
    m_fx.tearDown();
}

__tagZkStorageInfo tst_WriteTransaction::retained(int camera, int minutes) const
{
    __tagZkStorageInfo row = m_fx.storageRow(txt(m_gate.channels[std::size_t(camera)].channelGuid));
    row.retentionMinutes = minutes;
    return row;
}

__tagZkArchiveinfo tst_WriteTransaction::archiveTime(const QString& time) const
{
    auto record = zeroed<__tagZkArchiveinfo>();
    RecordField::setText(record.guid, newGuidText());
    RecordField::setText(record.time, time);
    return record;
}

QStringList tst_WriteTransaction::archiveTimes() const
{
    QStringList out;
    for (const QByteArray& bytes : m_fx.rows(QStringLiteral("archive_times")))
        out << txt(recordFrom<__tagZkArchiveinfo>(bytes).time);
    return out;
}

void tst_WriteTransaction::nextWriteIsImmediate()
{
    const int before = m_fx.journal().size();
    __tagZkArchiveinfo late = archiveTime(QStringLiteral("20:00:00"));
    CDeviceOperation op;
    QCOMPARE(op.addArchive(&late, 1), 0);
    QCOMPARE(m_fx.journal().size(), before + 1);
}

void tst_WriteTransaction::nested_data()
{
    QTest::addColumn<bool>("innerCommits");
    QTest::addColumn<bool>("outerCommits");
    QTest::addColumn<QStringList>("times");     // archiving times stored afterwards
    QTest::addColumn<QStringList>("journal");   // what the recording server heard
    QTest::newRow("both commit") << true << true << QStringList { "02:00:00", "14:00:00" }
                                 << QStringList { "storage 102", "archive 1001", "storage 102" };
    QTest::newRow("inner rolled back, outer commits") << false << true << QStringList { "02:00:00" }
                                                      << QStringList { "storage 102", "storage 102" };
    QTest::newRow("inner commits, outer rolled back") << true << false << QStringList { "02:00:00" } << QStringList();
    QTest::newRow("both rolled back") << false << false << QStringList { "02:00:00" } << QStringList();
}

// Outer: camera 1 keeps 120 minutes; inner: an archiving time 14:00; outer
// again: camera 2 keeps 240 minutes.
void tst_WriteTransaction::nested()
{
    QFETCH(bool, innerCommits);
    QFETCH(bool, outerCommits);
    QFETCH(QStringList, times);
    QFETCH(QStringList, journal);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    __tagZkStorageInfo first = retained(0, 120);
    __tagZkStorageInfo second = retained(1, 240);
    {
        WriteTransaction outer;
        QVERIFY(outer.isOpen());
        CDeviceOperation op;
        QCOMPARE(op.modifyStorage(&first, 1), 0);
        // The program reads its own write; nobody else sees it yet.
        __tagZkStorageInfoList* own = m_fx.info()->GetStorageInfo(ZK_REQ_STORAGE_GET, &first, 1, false);
        QVERIFY(own && own->count == 1);
        QCOMPARE(own->list[0].retentionMinutes, 120);
        m_fx.info()->ReleaseStorageInfoList(own);
        QCOMPARE(retention(0), 60);
        {
            WriteTransaction inner;
            QVERIFY(inner.isOpen());
            __tagZkArchiveinfo afternoon = archiveTime(QStringLiteral("14:00:00"));
            QCOMPARE(op.addArchive(&afternoon, 1), 0);
            if (innerCommits)
                QCOMPARE(inner.commit(), 0);
        }
        QCOMPARE(op.modifyStorage(&second, 1), 0);
        // Whatever the inner one did, the recording server waits for the outer commit.
        QCOMPARE(m_fx.journal().size(), 0);
        QCOMPARE(archiveTimes(), QStringList { "02:00:00" });
        if (outerCommits) {
            QCOMPARE(outer.commit(), 0);
            QVERIFY(!outer.isOpen());
        }
    }
    QCOMPARE(retention(0), outerCommits ? 120 : 60);
    QCOMPARE(retention(1), outerCommits ? 240 : 60);
    QCOMPARE(archiveTimes(), times);
    const auto heard = m_fx.journal();
    QCOMPARE(ServerJournal::calls(heard), journal);
    if (outerCommits) {
        QCOMPARE(heard.first().records, QList<QByteArray> { bytesOf(first) });
        QCOMPARE(heard.last().records, QList<QByteArray> { bytesOf(second) });
    }
    nextWriteIsImmediate();
}

void tst_WriteTransaction::serverAtCommit_data()
{
    QTest::addColumn<QStringList>("server");    // "down", or the recording server's arguments
    QTest::addColumn<QStringList>("journal");
    QTest::newRow("server down") << QStringList { "down" } << QStringList();
    // The refused push does not keep the others from being sent.
    QTest::newRow("archive times refused") << QStringList { "--refuse", "1001" } << QStringList { "storage 102" };
}

void tst_WriteTransaction::serverAtCommit()
{
    QFETCH(QStringList, server);
    QFETCH(QStringList, journal);
    if (server == QStringList { "down" })
        QVERIFY(m_fx.pointAtDeadPort());
    else
        QVERIFY2(m_fx.startServer(server), qPrintable(m_fx.error()));
    __tagZkArchiveinfo afternoon = archiveTime(QStringLiteral("14:00:00"));
    __tagZkStorageInfo first = retained(0, 120);
    {
        WriteTransaction transaction;
        CDeviceOperation op;
        QCOMPARE(op.addArchive(&afternoon, 1), 0);
        QCOMPARE(op.modifyStorage(&first, 1), 0);
        QCOMPARE(transaction.commit(), -2);
    }
    // Kept, although the recording server does not have all of it.
    QCOMPARE(retention(0), 120);
    QCOMPARE(archiveTimes(), (QStringList { "02:00:00", "14:00:00" }));
    QCOMPARE(ServerJournal::calls(m_fx.journal()), journal);
}

void tst_WriteTransaction::unansweredServerIsTriedOnce_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("nobody listens") << false;
    // Connections complete but nothing is ever read or answered.
    QTest::newRow("listens, never answers") << true;
}

// A save of three pushes at a recording server that does not answer waits
// for one connection attempt, not one per push; the rows are kept and the
// commit says the server was not reached.
void tst_WriteTransaction::unansweredServerIsTriedOnce()
{
    QFETCH(bool, listening);
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    if (listening) {
        silent.pauseAccepting();
        QVERIFY(m_fx.setServerPorts({ silent.serverPort() }));
    } else {
        silent.close();
        QVERIFY(m_fx.pointAtDeadPort());
    }
    __tagZkArchiveinfo afternoon = archiveTime(QStringLiteral("14:00:00"));
    __tagZkArchiveinfo night = zeroed<__tagZkArchiveinfo>();
    for (const QByteArray& bytes : m_fx.rows(QStringLiteral("archive_times")))
        night = recordFrom<__tagZkArchiveinfo>(bytes);
    __tagZkStorageInfo first = retained(0, 120);
    const int attempts = ZkSimConnectAttempts("127.0.0.1");
    QElapsedTimer clock;
    {
        WriteTransaction transaction;
        CDeviceOperation op;
        QCOMPARE(op.addArchive(&afternoon, 1), 0);
        QCOMPARE(op.deleteArchive(&night, 1), 0);
        QCOMPARE(op.modifyStorage(&first, 1), 0);
        clock.start();
        QCOMPARE(transaction.commit(), -2);
    }
    QVERIFY2(clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ZkSimConnectAttempts("127.0.0.1") - attempts, 1);
    QCOMPARE(retention(0), 120);
    QCOMPARE(archiveTimes(), QStringList { "14:00:00" });
}

void tst_WriteTransaction::connectionLost_data()
{
    QTest::addColumn<bool>("inner");   // the second write inside an inner transaction
    QTest::newRow("between two writes") << false;
    QTest::newRow("before an inner commit") << true;
}

// The connection dies after the first write: nothing is kept, the server
// hears nothing, and the next transaction on the thread works again.
void tst_WriteTransaction::connectionLost()
{
    QFETCH(bool, inner);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> storageBefore = m_fx.rows(QStringLiteral("storage"));
    __tagZkStorageInfo first = retained(0, 120);
    __tagZkArchiveinfo afternoon = archiveTime(QStringLiteral("14:00:00"));
    {
        WriteTransaction outer;
        CDeviceOperation op;
        QCOMPARE(op.modifyStorage(&first, 1), 0);
        if (inner) {
            WriteTransaction nested;
            QCOMPARE(op.addArchive(&afternoon, 1), 0);
            QVERIFY(m_fx.killProgramConnections());
            QCOMPARE(nested.commit(), -1);
        } else {
            QVERIFY(m_fx.killProgramConnections());
            QCOMPARE(op.addArchive(&afternoon, 1), -1);
        }
        QCOMPARE(outer.commit(), -1);
    }
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), storageBefore);
    QCOMPARE(archiveTimes(), QStringList { "02:00:00" });
    QCOMPARE(m_fx.journal().size(), 0);

    __tagZkStorageInfo second = retained(1, 240);
    {
        WriteTransaction again;
        QVERIFY(again.isOpen());
        CDeviceOperation op;
        QCOMPARE(op.modifyStorage(&second, 1), 0);
        QCOMPARE(m_fx.journal().size(), 0);
        QCOMPARE(again.commit(), 0);
    }
    QCOMPARE(retention(1), 240);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList { "storage 102" });
}

// A transaction that cannot begin keeps nothing, and leaves no transaction
// behind on the thread: the next one opens and defers its pushes as usual.
void tst_WriteTransaction::failedBegin()
{
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    CSystemInfo* info = m_fx.info();
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const quint16 deadPort = probe.serverPort();
    probe.close();
    QVERIFY(info->ConnectDatabase(TestDatabase::host(), deadPort, TestDatabase::user(), TestDatabase::password(),
                                  m_fx.database()->schema())
            < 0);
    {
        WriteTransaction refused;
        QVERIFY(!refused.isOpen());
        QCOMPARE(refused.commit(), -1);
    }
    QCOMPARE(info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                   TestDatabase::password(), m_fx.database()->schema()),
             0);
    nextWriteIsImmediate();

    __tagZkStorageInfo first = retained(0, 120);
    {
        WriteTransaction transaction;
        QVERIFY(transaction.isOpen());
        CDeviceOperation op;
        QCOMPARE(op.modifyStorage(&first, 1), 0);
        QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList { "archive 1001" });
        QCOMPARE(transaction.commit(), 0);
    }
    QCOMPARE(retention(0), 120);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), (QStringList { "archive 1001", "storage 102" }));
}

QTEST_GUILESS_MAIN(tst_WriteTransaction)
#include "tst_writetransaction.moc"
