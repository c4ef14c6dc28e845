// The database service's port held by someone else when the program starts
// it: the service says what holds the port, and the start-up's service
// check shows that to the user under its message. Real service manager,
// real service program and server.
#include "modalanswerer.h"
#include "monitoringservice.h"
#include "programaccount.h"
#include "programguard.h"
#include "steward.h"
#include "testfiles.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString startFailed = QStringLiteral("Mysql service is stopped,Start Service Failed");
const QString noBox = QStringLiteral("<no such button>");

int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// A socket of ours with its own end on 127.0.0.1:port; closed on destruction.
class PortHolder
{
public:
    ~PortHolder()
    {
        if (m_fd < 0)
            return;
        // Reset rather than closed: a closing connection would hold the port
        // for another minute while it waits out its time.
        const linger reset{1, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        ::close(m_fd);
    }
    // Listens on the port, as another server would.
    bool listenOn(int port) { return bindTo(port) && ::listen(m_fd, 4) == 0; }
    // Connects from the port to peerPort, as an outgoing connection does
    // when the system hands it that port.
    bool connectFrom(int port, int peerPort)
    {
        if (!bindTo(port))
            return false;
        const sockaddr_in peer = loopback(peerPort);
        return ::connect(m_fd, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) == 0;
    }

private:
    static sockaddr_in loopback(int port)
    {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return addr;
    }
    bool bindTo(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in addr = loopback(port);
        return m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
    }

    int m_fd = -1;
};

} // namespace

class TestDatabasePort : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void takenPortIsNamed_data();
    void takenPortIsNamed();
    void freedPortStarts();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    QTemporaryDir m_state;
    int m_port = 0;
};

void TestDatabasePort::initTestCase()
{
    QVERIFY(m_state.isValid());
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(m_state.path()));
    m_port = freePort();
    QVERIFY(m_port > 0);
    // The service registers itself on this port instead of its fixed one.
    qputenv("ORVEL_TEST_DATABASE_PORT", QByteArray::number(m_port));
}

void TestDatabasePort::cleanupTestCase()
{
    StopSevice("VORORUZ");
}

void TestDatabasePort::takenPortIsNamed_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("a program listens on it") << true;
    QTest::newRow("a connection has it as its own end") << false;
}

void TestDatabasePort::takenPortIsNamed()
{
    QFETCH(bool, listening);
    QTcpServer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost));
    PortHolder hold;
    QVERIFY(listening ? hold.listenOn(m_port) : hold.connectFrom(m_port, peer.serverPort()));
    const QString us = QStringLiteral("process %1 (%2)")
                           .arg(::getpid())
                           .arg(QString::fromUtf8(readFile("/proc/self/comm")).trimmed());
    const QString holder = listening
        ? QStringLiteral("%1 listens on 127.0.0.1:%2").arg(us).arg(m_port)
        : QStringLiteral("a connection (established) from 127.0.0.1:%1 to 127.0.0.1:%2 of %3 has it as its own end")
              .arg(m_port)
              .arg(peer.serverPort())
              .arg(us);

    // The first time registers the service, the second finds it stopped:
    // either way the start fails and says why.
    ModalAnswerer answerer;
    answerer.answer("OK");
    answerer.answer(noBox);
    CMonitoringService monitor(qEnvironmentVariable("ORVEL_BIN_DIR"), nullptr);
    monitor.MysqlStatus();

    QCOMPARE(answerer.texts(), QStringList{startFailed});
    const QString shown = answerer.seen().first().informative;
    QVERIFY2(shown.contains(QStringLiteral("the port %1 on 127.0.0.1 is taken (Address already in use)").arg(m_port)),
             qPrintable(shown));
    QVERIFY2(shown.contains(holder), qPrintable(shown + "\n" + holder));
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_STOPPED);
}

void TestDatabasePort::freedPortStarts()
{
    ModalAnswerer answerer;
    answerer.answer(noBox);
    CMonitoringService monitor(qEnvironmentVariable("ORVEL_BIN_DIR"), nullptr);
    monitor.MysqlStatus();
    QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.texts().join('\n')));
    QCOMPARE(CheckServiceStatus("VORORUZ"), SERVICE_STATUS_RUNNING);
    QString error;
    QVERIFY2(ProgramAccount::value(m_port, "SELECT 1", &error).toInt() == 1, qPrintable(error));
}

QTEST_MAIN(TestDatabasePort)
#include "tst_databaseport.moc"
