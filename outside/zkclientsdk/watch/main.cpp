// "Orvel Watch": the recording server's host program.
//   Orvel Watch <its own path>      registers the service "Orvel_Server", exits 0
//   Orvel Watch --serve [--port N] [--settings FILE] [--user U] [--password P] [--refuse CODE,CODE...]
//                                   runs the server (port 0: any free port)
// Without --port the server listens on the local port of its access record
// in the configuration database that FILE's "/SQL/..." keys name (by default
// the management program's settings file beside this program), as the
// program's server login finds it; 8685 when no record can be read.
// The journal lives in the state folder ($ORVEL_STATE_DIR, else
// $XDG_STATE_HOME/orvel, else ~/.local/state/orvel). When the server cannot
// take its port, it leaves the file "ServerPortExists.txt" there, which the
// management program's services page reports and removes; a start that
// listens removes it, as the port trouble it stood for is over.
#include "steward.h"
#include "storedport.h"
#include "watchserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

enum ExitCode { Ok = 0, Failed = 1, Usage = 2, CannotListen = 3, NoJournal = 4 };

int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char c = 1;
    // Nothing else is safe here; the event loop reads the pipe and quits.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

QString ownPath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString settingsBesideProgram()
{
    return QFileInfo(ownPath()).absolutePath() + QStringLiteral("/OrvelManagementConfig.ini");
}

int registerService()
{
    const QByteArray program = ownPath().toLocal8Bit();
    // The program that registers the service runs from the folder of its
    // settings file: the service reads its database from the same file.
    const QByteArray settings = QDir::current().absoluteFilePath(QStringLiteral("OrvelManagementConfig.ini")).toLocal8Bit();
    const char* const arguments[] = {"--serve", "--settings", settings.constData(), nullptr};
    // Its port is the stored one, known only once it runs: the service is up
    // once it listens.
    if (!RegisterService("Orvel_Server", program.constData(), arguments)
        || !SetServiceOption("Orvel_Server", "ready", "listen")) {
        std::fprintf(stderr, "Orvel Watch: the service \"Orvel_Server\" could not be registered\n");
        return Failed;
    }
    return Ok;
}

QString markerPath(const QString& stateDir)
{
    return stateDir + QStringLiteral("/ServerPortExists.txt");
}

// The reason, then the process that could not take the port, so that a
// reader can tell whether that start is over.
void leavePortMarker(const QString& stateDir, const QString& reason)
{
    QFile marker(markerPath(stateDir));
    const QByteArray text = reason.toUtf8() + "\npid=" + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate) || marker.write(text) < 0)
        std::fprintf(stderr, "Orvel Watch: cannot leave %s: %s\n", qPrintable(marker.fileName()),
                     qPrintable(marker.errorString()));
}

void removePortMarker(const QString& stateDir)
{
    QFile marker(markerPath(stateDir));
    if (marker.exists() && !marker.remove())
        std::fprintf(stderr, "Orvel Watch: cannot remove %s: %s\n", qPrintable(marker.fileName()),
                     qPrintable(marker.errorString()));
}

bool parseCodes(const QString& text, QSet<qint32>* codes)
{
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int code = item.trimmed().toInt(&ok);
        if (!ok)
            return false;
        codes->insert(code);
    }
    return true;
}

bool parseOptions(const QStringList& args, WatchServer::Options* options, bool* portGiven, QString* settings)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--serve")) {
            continue;
        } else if (a == QLatin1String("--port") && hasValue) {
            bool ok = false;
            const uint port = args.at(++i).toUInt(&ok);
            if (!ok || port > 65535)
                return false;
            options->port = quint16(port);
            *portGiven = true;
        } else if (a == QLatin1String("--settings") && hasValue) {
            *settings = args.at(++i);
        } else if (a == QLatin1String("--user") && hasValue) {
            options->user = args.at(++i).toUtf8();
        } else if (a == QLatin1String("--password") && hasValue) {
            options->password = args.at(++i).toUtf8();
        } else if (a == QLatin1String("--refuse") && hasValue) {
            if (!parseCodes(args.at(++i), &options->refusedCodes))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

int serve(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    WatchServer::Options options;
    bool portGiven = false;
    QString settings = settingsBesideProgram();
    if (!parseOptions(app.arguments(), &options, &portGiven, &settings)) {
        std::fprintf(stderr, "usage: Orvel Watch --serve [--port N] [--settings FILE] [--user U] [--password P] "
                             "[--refuse CODE,...]\n");
        return Usage;
    }
    const char* stateDir = StewardStateDir();
    if (!stateDir) {
        std::fprintf(stderr, "Orvel Watch: no state folder\n");
        return NoJournal;
    }
    options.stateDir = QString::fromLocal8Bit(stateDir);

    if (::pipe2(signalPipe, O_CLOEXEC) != 0)
        return Failed;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    if (!portGiven) {
        const StoredPort::Choice stored = StoredPort::read(settings);
        std::printf("Orvel Watch: %s\n", qPrintable(stored.origin));
        std::fflush(stdout);
        // A stored 0 is no request for any free port: nobody would find it there.
        if (stored.port < 1 || stored.port > 65535) {
            const QString error = QStringLiteral("cannot listen on 127.0.0.1:%1: no port number").arg(stored.port);
            std::fprintf(stderr, "Orvel Watch: %s\n", qPrintable(error));
            leavePortMarker(options.stateDir, error);
            return CannotListen;
        }
        options.port = quint16(stored.port);
    }

    WatchServer server(options);
    const WatchServer::StartResult started = server.start();
    if (started != WatchServer::Started) {
        std::fprintf(stderr, "Orvel Watch: %s\n", qPrintable(server.errorText()));
        if (started == WatchServer::PortUnavailable)
            leavePortMarker(options.stateDir, server.errorText());
        return started == WatchServer::PortUnavailable ? CannotListen : NoJournal;
    }
    removePortMarker(options.stateDir);
    std::printf("Orvel Watch listening on 127.0.0.1:%u, journal %s\n", unsigned(server.port()),
                qPrintable(server.journalPath()));
    std::fflush(stdout);
    return app.exec() == 0 ? Ok : Failed;
}

} // namespace

int main(int argc, char* argv[])
{
    // The service programs register themselves when run with their install
    // argument; for this one that is its own path.
    if (argc == 2 && QFileInfo(QString::fromLocal8Bit(argv[1])).canonicalFilePath() == ownPath())
        return registerService();
    if (argc >= 2 && QByteArray(argv[1]) == "--serve")
        return serve(argc, argv);
    std::fprintf(stderr, "usage: Orvel Watch <its own path> | --serve [options]\n");
    return Usage;
}
