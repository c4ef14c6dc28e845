// Not a test: the navigation tree of a full installation (64 devices with 4
// channels each, 100 users), each group built by its task button, and the
// refresh of the hardware group. Run by hand against a database server:
//   tests/dbfixture.sh start /tmp/orvel-bench
//   ORVEL_TEST_DB_DIR=/tmp/orvel-bench QT_QPA_PLATFORM=offscreen build/tests/bench_devicetree.d/bench_devicetree -median 15
//   tests/dbfixture.sh stop /tmp/orvel-bench
#include "management.h"

#include "login.h"
#include "opfixture.h"
#include "treeprobe.h"

#include <QtTest>

class BenchDeviceTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void buildHardwareGroup();
    void rebuildHardwareGroup();
    void buildStorageGroup();
    void buildUsersGroup();

private:
    int countOfType(int type) const;

    OpFixture m_fx;
    std::unique_ptr<Management> m_window;
};

void BenchDeviceTree::initTestCase()
{
    if (TestDatabase::port() == 0)
        QSKIP("start a database server first: tests/dbfixture.sh start DIR, then ORVEL_TEST_DB_DIR=DIR");
    QVERIFY2(m_fx.setUp(QStringLiteral("bench_tree")), qPrintable(m_fx.error()));
    for (int d = 0; d < 64; ++d) {
        TestDevice device = makeDevice(QStringLiteral("Device %1").arg(d + 1), QStringLiteral("127.0.1.%1").arg(d + 1),
                                       8000, 4, d * 4 + 1);
        QVERIFY(m_fx.storeDevice(device));
    }
    std::vector<__tagZkUserInfo> users;
    users.push_back(makeUser(QStringLiteral("root"), 1));
    for (int u = 1; u < 100; ++u)
        users.push_back(makeUser(QStringLiteral("user%1").arg(u), u % 10 == 0 ? 2 : 5));
    QVERIFY(m_fx.addUsers(users));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;

    m_window.reset(new Management);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void BenchDeviceTree::cleanupTestCase()
{
    m_window.reset();
    m_fx.tearDown();
}

int BenchDeviceTree::countOfType(int type) const
{
    int count = 0;
    for (const QString& line : TreeProbe::lines(TreeProbe::tree(*m_window)))
        count += line.section(QLatin1Char('|'), 1, 1).trimmed().toInt() == type;
    return count;
}

void BenchDeviceTree::buildHardwareGroup()
{
    QBENCHMARK {
        m_window->DeviceInfo();
    }
    QCOMPARE(countOfType(1004), 64);
    QCOMPARE(countOfType(1005), 256);
}

void BenchDeviceTree::rebuildHardwareGroup()
{
    m_window->DeviceInfo();
    QBENCHMARK {
        m_window->upDeviceTree();
    }
    QCOMPARE(countOfType(1004), 64);
    QCOMPARE(countOfType(1005), 256);
}

void BenchDeviceTree::buildStorageGroup()
{
    QBENCHMARK {
        m_window->StorageInfo();
    }
    QCOMPARE(countOfType(1007), 256);
}

void BenchDeviceTree::buildUsersGroup()
{
    QBENCHMARK {
        m_window->UserInfo();
    }
    QCOMPARE(countOfType(1009), 100);
}

QTEST_MAIN(BenchDeviceTree)
#include "bench_devicetree.moc"
