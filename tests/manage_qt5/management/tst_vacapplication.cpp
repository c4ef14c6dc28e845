// One copy per name: another copy answering, a stale socket, a left-over file.
#include "modalanswerer.h"
#include "vacapplication.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QStringList debugLines;

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg)
        debugLines << text;
}

bool answers(const QString& key)
{
    QLocalSocket socket;
    socket.connectToServer(key);
    return socket.waitForConnected(500);
}

// What a copy that crashed leaves behind: a socket file nobody listens on.
bool makeStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

} // namespace

class TestVacApplication : public QObject
{
    Q_OBJECT
public:
    explicit TestVacApplication(VacApplication* app) : m_app(app) {}

private slots:
    void init() { m_app->closeServer(); }
    void firstCopyListens();
    void secondCopyIsTold();
    void staleSocketIsCleared();
    void leftOverFileIsCleared();
    void closeServerFreesName();

private:
    VacApplication* m_app;
};

void TestVacApplication::firstCopyListens()
{
    const QString key = "Orvel_Test_First";
    ModalAnswerer answerer;
    answerer.answer("<no box expected>");
    QCOMPARE(m_app->isRunning(key), 0);
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(QFile::exists(VacApplication::serverPath(key)));

    // A later start reaches us; we only note it.
    debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    QVERIFY(answers(key));
    QTRY_VERIFY(debugLines.contains("new process startup"));
    qInstallMessageHandler(previous);
}

void TestVacApplication::secondCopyIsTold()
{
    const QString key = "Orvel_Test_Second";
    QLocalServer other;
    QVERIFY(other.listen(key));

    ModalAnswerer answerer;
    answerer.answer("ok");
    QCOMPARE(m_app->isRunning(key), 1);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).title, QString("Orvel"));
    QCOMPARE(answerer.seen().at(0).text, QString("The program is already running"));
    QCOMPARE(answerer.seen().at(0).answer, QString("ok"));

    // The running copy keeps its name.
    QVERIFY(other.isListening());
    QVERIFY(answers(key));
    QVERIFY(other.waitForNewConnection(1000));
}

void TestVacApplication::staleSocketIsCleared()
{
    const QString key = "Orvel_Test_Stale";
    QVERIFY(makeStaleSocket(VacApplication::serverPath(key)));
    QVERIFY(!answers(key));

    ModalAnswerer answerer;
    answerer.answer("<no box expected>");
    QCOMPARE(m_app->isRunning(key), 0);
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(answers(key));
}

void TestVacApplication::leftOverFileIsCleared()
{
    const QString key = "Orvel_Test_File";
    QFile file(VacApplication::serverPath(key));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a socket");
    file.close();

    QCOMPARE(m_app->isRunning(key), 0);
    QVERIFY(answers(key));
}

void TestVacApplication::closeServerFreesName()
{
    const QString key = "Orvel_Test_Close";
    QCOMPARE(m_app->isRunning(key), 0);
    QVERIFY(answers(key));
    m_app->closeServer();
    QVERIFY(!answers(key));
    m_app->closeServer();   // nothing left to close

    // A fresh copy can take the name now.
    QLocalServer fresh;
    QVERIFY(fresh.listen(key));
}

int main(int argc, char** argv)
{
    // Socket names live in the temporary folder: keep ours private.
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    VacApplication app(argc, argv);
    TestVacApplication test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vacapplication.moc"
