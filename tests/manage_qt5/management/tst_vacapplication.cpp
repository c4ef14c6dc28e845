// One copy per name: another copy answering, a stale socket, a left-over file.
#include "modalanswerer.h"
#include "vacapplication.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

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
    socket.connectToServer(VacApplication::serverPath(key));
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
    void simultaneousStartsLeaveOneCopy();
    void nameBelongsToTheUser();
    void windowsOpenOnTheScreen();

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
    QVERIFY(other.listen(VacApplication::serverPath(key)));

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
    QVERIFY(fresh.listen(VacApplication::serverPath(key)));
}

// Six copies started at the same moment: exactly one may keep running.
void TestVacApplication::simultaneousStartsLeaveOneCopy()
{
    const QString key = QStringLiteral("Orvel_Test_Race_%1").arg(QCoreApplication::applicationPid());
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < 6; ++i) {
            copies.emplace_back(new QProcess);
            copies.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copies.back()->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--copy"), key});
        }
        // The copy that runs keeps the name until every copy has spoken,
        // however slowly the others start.
        int running = 0, told = 0;
        for (auto& copy : copies) {
            QVERIFY(copy->canReadLine() || copy->waitForReadyRead(20000));
            const QByteArray said = copy->readLine().trimmed();
            if (said == "running")
                ++running;
            else if (said == "told")
                ++told;
        }
        for (auto& copy : copies) {
            copy->closeWriteChannel();
            QVERIFY(copy->waitForFinished(20000));
        }
        QCOMPARE(running, 1);
        QCOMPARE(told, 5);
    }
}

void TestVacApplication::nameBelongsToTheUser()
{
    const QString path = VacApplication::serverPath(QStringLiteral("Orvel_Management"));
    QVERIFY(QDir::isAbsolutePath(path));
    // In the user's own runtime folder, which no other account may enter.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    QCOMPARE(folder.ownerId(), uint(::getuid()));
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                     | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    QVERIFY(path != QStringLiteral("/tmp/Orvel_Management"));
}

// The program's application keeps every window it opens on its screen: a
// dialog placed partly off the screen opens on it.
void TestVacApplication::windowsOpenOnTheScreen()
{
    QDialog dialog;
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const QRect room = dialog.screen()->availableGeometry();
    dialog.setGeometry(room.right() - 100, room.bottom() - 50, 300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY2(room.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(dialog.x()).arg(dialog.y())));
}

// One copy of the program as far as the single-instance check: says whether
// it runs or was told another does, and keeps the name until its input ends.
static int runCopy(int argc, char** argv)
{
    VacApplication app(argc, argv);
    ModalAnswerer answerer;
    answerer.answer("ok");
    const int result = app.isRunning(QString::fromLocal8Bit(argv[2]));
    std::printf("%s\n", result == 0 ? "running" : "told");
    std::fflush(stdout);
    if (result == 0)
        while (std::fgetc(stdin) != EOF) {
        }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--copy") == 0)
        return runCopy(argc, argv);

    // Socket names live in the temporary folder: keep ours private.
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path()));
    VacApplication app(argc, argv);
    TestVacApplication test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vacapplication.moc"
