// Not a test: times the management program as the user sees it start, from
// process start to the first paint of the login dialog on an X server, with
// both services already running.
//   bench_startup [samples]     (default 15)
// It starts its own Xvfb. Two cases, taken in turn in every round after a
// warm-up: the program as shipped, and the same with Qt's GLX integration
// forced on (what Qt on X loads unless told otherwise). Everything happens in
// private folders: its own state folder (services), working folder
// (settings, log) and database port.
#include "benchprocess.h"
#include "benchscreen.h"
#include "benchstats.h"
#include "steward.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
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
    BenchScreen screen(BenchScreen::XvfbAlways);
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
    if (!screen.ok())
        return 1;

    QTemporaryDir state, work, tmp;
    const int port = freePort();
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(state.path()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", screen.display());
    env.remove("QT_XCB_GL_INTEGRATION");
    env.insert("ORVEL_STATE_DIR", state.path());
    env.insert("TMPDIR", tmp.path());
    env.insert("XDG_RUNTIME_DIR", tmp.path());   // mode 700, as Qt wants it
    env.insert("ORVEL_TEST_DATABASE_PORT", QString::number(port));
    {
        QSettings settings(work.filePath("OrvelManagementConfig.ini"), QSettings::IniFormat);
        settings.setValue("/SQL/PORT", QString::number(port));
    }

    // Milliseconds from process start to "first paint" on its output.
    auto startOnce = [&](bool forceGlx, double* ms, QString* gl) {
        QProcessEnvironment e = env;
        e.insert("ORVEL_EXIT_AT_FIRST_PAINT", "1");
        if (forceGlx)
            e.insert("QT_XCB_GL_INTEGRATION", "xcb_glx");
        const BenchRun run = benchRun(program, {}, e, work.path(), "first paint\n");
        *ms = run.ms;
        if (gl)
            *gl = run.glLibraries;
        if (!run.marked)
            std::fprintf(stderr, "%s", run.errors.constData());
        return run.marked && run.exitedZero;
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
                        qPrintable(screen.display()));
            std::printf("  as shipped:            %s\n    OpenGL libraries mapped: %s\n",
                        qPrintable(BenchFigure::of(times[0]).text("ms", 0)), qPrintable(gl[0]));
            std::printf("  GLX integration on:    %s\n    OpenGL libraries mapped: %s\n",
                        qPrintable(BenchFigure::of(times[1]).text("ms", 0)), qPrintable(gl[1]));
        }
    }
    StopSevice("Orvel_Server");
    StopSevice("VORORUZ");
    return result;
}
