// Not a test: times the management program from process start to the point
// where the login dialog would show, with both services already running.
//   bench_startup [runs]     (default 15)
// Everything happens in private folders: its own state folder (services),
// working folder (settings, log) and database port.
#include "steward.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

int freePort(quint16 wanted = 0)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, wanted) ? probe.serverPort() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QString bin = qEnvironmentVariable("ORVEL_BIN_DIR");
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + "/../bin";
    const QString program = QDir(bin).absoluteFilePath("management");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "no program at %s (set ORVEL_BIN_DIR)\n", qPrintable(program));
        return 1;
    }
    if (!freePort(8685)) {
        std::fprintf(stderr, "the recording server's port 8685 is taken\n");
        return 1;
    }

    QTemporaryDir state, work, tmp;
    const int port = freePort();
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(state.path()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ORVEL_STATE_DIR", state.path());
    env.insert("TMPDIR", tmp.path());
    env.insert("XDG_RUNTIME_DIR", tmp.path());   // mode 700, as Qt wants it
    env.insert("ORVEL_TEST_DATABASE_PORT", QString::number(port));
    env.insert("ORVEL_EXIT_BEFORE_LOGIN", "1");
    {
        QSettings settings(work.filePath("OrvelManagementConfig.ini"), QSettings::IniFormat);
        settings.setValue("/SQL/PORT", QString::number(port));
    }

    auto startOnce = [&](qint64* ms) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        p.start(program, {});
        const bool done = p.waitForFinished(180000);
        *ms = clock.elapsed();
        if (!done)
            p.kill(), p.waitForFinished();
        return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };

    // The first start registers and starts the database service and
    // registers the recording service; then the recording service is started
    // too, so that no start asks anything.
    qint64 first = 0;
    int result = 0;
    if (!startOnce(&first) || !StartSevice("Orvel_Server")) {
        std::fprintf(stderr, "preparing the services failed\n");
        result = 1;
    } else {
        std::printf("first start (registers and starts the database): %lld ms\n", first);
        QVector<qint64> times;
        for (int i = 0; i < runs; ++i) {
            qint64 ms = 0;
            if (!startOnce(&ms)) {
                std::fprintf(stderr, "run %d failed\n", i + 1);
                result = 1;
                break;
            }
            times << ms;
        }
        if (!times.isEmpty()) {
            std::sort(times.begin(), times.end());
            const qint64 median = times.size() % 2 ? times.at(times.size() / 2)
                                                   : (times.at(times.size() / 2 - 1) + times.at(times.size() / 2)) / 2;
            std::printf("start to login, %d runs: median %lld ms, min %lld ms, max %lld ms\n", int(times.size()), median,
                        times.first(), times.last());
        }
    }
    StopSevice("Orvel_Server");
    StopSevice("VORORUZ");
    return result;
}
