// Not a test: times the management program as the user sees it start, from
// process start to the first paint of the login dialog on an X server, with
// both services already running.
//   bench_startup [samples]     (default 15)
// It starts its own Xvfb. Two cases, taken in turn in every round after a
// warm-up: the program as shipped, and the same with Qt's GLX integration
// forced on (what Qt on X loads unless told otherwise). Everything happens in
// private folders: its own state folder (services), working folder
// (settings, log) and database port.
#include "benchstats.h"
#include "steward.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

int freePort(quint16 wanted = 0)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, wanted) ? probe.serverPort() : 0;
}

// An X server of our own on the first free display from :90.
bool startXvfb(QProcess& x, QString* display)
{
    for (int n = 90; n < 140; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        x.start(QStringLiteral("Xvfb"), { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp") });
        if (!x.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                *display = QStringLiteral(":%1").arg(n);
                return true;
            }
            if (x.state() != QProcess::Running)
                break;
            QThread::msleep(50);
        }
        x.kill();
        x.waitForFinished();
    }
    return false;
}

// The OpenGL libraries a process has mapped, or "?" when it has ended.
QString glLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        if (slash < 0)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(slash + 1));
        if ((name.startsWith(QLatin1String("libGL")) || name.contains(QLatin1String("_dri"))
             || name.startsWith(QLatin1String("libLLVM")) || name.startsWith(QLatin1String("libEGL"))
             || name.contains(QLatin1String("glx-integration")))
            && !found.contains(name))
            found << name;
    }
    return found.isEmpty() ? QStringLiteral("none") : found.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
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
    QProcess xvfb;
    QString display;
    if (!startXvfb(xvfb, &display)) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }

    QTemporaryDir state, work, tmp;
    const int port = freePort();
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(state.path()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display);
    env.remove("QT_XCB_GL_INTEGRATION");
    env.insert("ORVEL_STATE_DIR", state.path());
    env.insert("TMPDIR", tmp.path());
    env.insert("XDG_RUNTIME_DIR", tmp.path());   // mode 700, as Qt wants it
    env.insert("ORVEL_TEST_DATABASE_PORT", QString::number(port));
    {
        QSettings settings(work.filePath("OrvelManagementConfig.ini"), QSettings::IniFormat);
        settings.setValue("/SQL/PORT", QString::number(port));
    }

    // Milliseconds from process start to "first paint" on its output, or -1.
    auto startOnce = [&](bool forceGlx, double* ms, QString* gl) {
        QProcessEnvironment e = env;
        e.insert("ORVEL_EXIT_AT_FIRST_PAINT", "1");
        if (forceGlx)
            e.insert("QT_XCB_GL_INTEGRATION", "xcb_glx");
        QProcess p;
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(work.path());
        p.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        p.start(program, {});
        bool painted = false;
        QByteArray seen;
        while (!painted && p.waitForReadyRead(60000)) {
            seen += p.readAllStandardOutput();
            painted = seen.contains("first paint\n");
        }
        *ms = clock.nsecsElapsed() / 1e6;
        if (gl)
            *gl = glLibraries(p.processId());
        const bool done = p.waitForFinished(60000);
        if (!done)
            p.kill(), p.waitForFinished();
        if (!painted)
            std::fprintf(stderr, "%s", p.readAllStandardError().constData());
        return painted && done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };

    // The first start registers and starts the database service and
    // registers the recording service; then the recording service is started
    // too, so that no start asks anything.
    int result = 0;
    double first = 0;
    if (!startOnce(false, &first, nullptr) || !StartSevice("Orvel_Server")) {
        std::fprintf(stderr, "preparing the services failed\n");
        result = 1;
    } else {
        std::printf("first start (registers and starts the database): %.0f ms\n", first);
        QVector<double> times[2];
        QString gl[2];
        const int warmUp = 2;
        for (int round = 0; round < warmUp + samples && result == 0; ++round) {
            for (int k = 0; k < 2; ++k) {
                const bool forceGlx = (round + k) % 2 == 1;
                double ms = 0;
                if (!startOnce(forceGlx, &ms, &gl[forceGlx])) {
                    std::fprintf(stderr, "round %d failed\n", round + 1);
                    result = 1;
                    break;
                }
                if (round >= warmUp)
                    times[forceGlx] << ms;
            }
        }
        if (result == 0) {
            std::printf("process start to the login dialog's first paint on Xvfb (%s), aim under 200 ms:\n",
                        qPrintable(display));
            std::printf("  as shipped:            %s\n    OpenGL libraries mapped: %s\n",
                        qPrintable(BenchFigure::of(times[0]).text("ms", 0)), qPrintable(gl[0]));
            std::printf("  GLX integration on:    %s\n    OpenGL libraries mapped: %s\n",
                        qPrintable(BenchFigure::of(times[1]).text("ms", 0)), qPrintable(gl[1]));
        }
    }
    StopSevice("Orvel_Server");
    StopSevice("VORORUZ");
    xvfb.terminate();
    if (!xvfb.waitForFinished(5000))
        xvfb.kill(), xvfb.waitForFinished();
    return result;
}
