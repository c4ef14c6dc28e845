// "Orvel Watch": the recording server's host program.
//   Orvel Watch <its own path>      registers the service "Orvel_Server", exits 0
//   Orvel Watch --serve [--port N] [--user U] [--password P] [--refuse CODE,CODE...]
//                                   runs the server (port 0: any free port)
// The journal lives in the state folder ($ORVEL_STATE_DIR, else
// $XDG_STATE_HOME/orvel, else ~/.local/state/orvel). When another program
// holds the port, the server leaves the file "ServerPortExists.txt" there,
// which the management program's services page reports and removes.
#include "steward.h"
#include "watchserver.h"

#include <QCoreApplication>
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

int registerService()
{
    const QByteArray program = ownPath().toLocal8Bit();
    const char* const arguments[] = {"--serve", nullptr};
    // The service is up once the default port answers.
    const QByteArray ready = "listen " + QByteArray::number(WatchProtocol::defaultPort);
    if (!RegisterService("Orvel_Server", program.constData(), arguments)
        || !SetServiceOption("Orvel_Server", "ready", ready.constData())) {
        std::fprintf(stderr, "Orvel Watch: the service \"Orvel_Server\" could not be registered\n");
        return Failed;
    }
    return Ok;
}

void leavePortMarker(const QString& stateDir, const QString& reason)
{
    QFile marker(stateDir + QStringLiteral("/ServerPortExists.txt"));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate) || marker.write(reason.toUtf8() + '\n') < 0)
        std::fprintf(stderr, "Orvel Watch: cannot leave %s: %s\n", qPrintable(marker.fileName()),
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

bool parseOptions(const QStringList& args, WatchServer::Options* options)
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
    if (!parseOptions(app.arguments(), &options)) {
        std::fprintf(stderr, "usage: Orvel Watch --serve [--port N] [--user U] [--password P] [--refuse CODE,...]\n");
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

    WatchServer server(options);
    const WatchServer::StartResult started = server.start();
    if (started != WatchServer::Started) {
        std::fprintf(stderr, "Orvel Watch: %s\n", qPrintable(server.errorText()));
        if (started == WatchServer::PortUnavailable && server.portTaken())
            leavePortMarker(options.stateDir, server.errorText());
        return started == WatchServer::PortUnavailable ? CannotListen : NoJournal;
    }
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
