// The run's test database server fails a statement that waits for a lock
// within seconds: a transaction a fault leaves open (a rollback dropped)
// then fails the test it is in at once, rather than holding its rows and
// its schema's drop until the test's time-out.
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

class TestServer : public QObject
{
    Q_OBJECT
private slots:
    void blockedStatementsFailWithinSeconds_data();
    void blockedStatementsFailWithinSeconds();
};

void TestServer::blockedStatementsFailWithinSeconds_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("a row another transaction holds") << "UPDATE kept SET v = 2 WHERE k = 1";
    QTest::newRow("dropping a table another transaction uses") << "DROP TABLE kept";
}

void TestServer::blockedStatementsFailWithinSeconds()
{
    QFETCH(QString, statement);
    TestDatabase db("lockwait");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    QVERIFY(db.exec("CREATE TABLE kept (k INT PRIMARY KEY, v INT) ENGINE=InnoDB"));
    QVERIFY(db.exec("INSERT INTO kept VALUES (1, 0)"));

    const auto open = [&](const QString& name) {
        QSqlDatabase c = QSqlDatabase::addDatabase("QMYSQL", name);
        c.setHostName(QString::fromLatin1(TestDatabase::host()));
        c.setPort(TestDatabase::port());
        c.setUserName(QString::fromLatin1(TestDatabase::user()));
        c.setPassword(QString::fromLatin1(TestDatabase::password()));
        c.setDatabaseName(QString::fromUtf8(db.schema()));
        // Should the server wait on, the client gives up, and the test fails
        // rather than hangs.
        c.setConnectOptions("MYSQL_OPT_READ_TIMEOUT=30");
        return c.open();
    };
    QElapsedTimer waited;
    QString error;
    {
        QVERIFY(open("holder") && open("blocked"));
        QSqlQuery holder(QSqlDatabase::database("holder"));
        // Left open, as a write whose rollback went missing leaves it.
        QVERIFY(holder.exec("START TRANSACTION"));
        QVERIFY(holder.exec("UPDATE kept SET v = 1 WHERE k = 1"));

        QSqlQuery blocked(QSqlDatabase::database("blocked"));
        waited.start();
        QVERIFY(!blocked.exec(statement));
        error = blocked.lastError().nativeErrorCode() + " " + blocked.lastError().text();
        QVERIFY(holder.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("holder");
    QSqlDatabase::removeDatabase("blocked");
    QVERIFY2(error.startsWith("1205 ") && waited.elapsed() < 10000,
             qPrintable(QStringLiteral("%1 after %2 ms").arg(error).arg(waited.elapsed())));
}

QTEST_GUILESS_MAIN(TestServer)
#include "tst_testserver.moc"
