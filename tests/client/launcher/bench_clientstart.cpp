// Not a test: times the monitoring client as the operator sees it start, from
// process start to the first paint of its main window on an X server, and
// takes its peak resident memory.
//   bench_clientstart [samples]     (default 15)
// It starts its own Xvfb. Three cases, taken in turn in every round after a
// warm-up (the first of them changing from round to round): the client as
// shipped, the same with Qt's GL integration switched off from outside
// (QT_XCB_GL_INTEGRATION=none, the figure the aim is measured against) and
// with GLX forced on (what Qt on X loads unless told otherwise).
// Aims: as shipped within 1.1x of GL off, peak memory under 50 MiB.
#include "benchprocess.h"
#include "benchscreen.h"
#include "benchstats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    BenchScreen screen(BenchScreen::XvfbAlways);
    QCoreApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    if (!screen.ok())
        return 1;
    QString bin = qEnvironmentVariable("ORVEL_BIN_DIR");
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + "/../bin";
    const QString program = QDir(bin).absoluteFilePath("Orvel Lookout");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "no program at %s (set ORVEL_BIN_DIR)\n", qPrintable(program));
        return 1;
    }

    // Settings and runtime files in folders of their own; the client's log
    // goes beside the program, as always.
    QTemporaryDir home, tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", screen.display());
    env.remove("QT_XCB_GL_INTEGRATION");
    env.insert("ORVEL_EXIT_AT_FIRST_PAINT", "1");
    env.insert("XDG_CONFIG_HOME", home.path());
    env.insert("XDG_CACHE_HOME", home.path());
    env.insert("TMPDIR", tmp.path());
    env.insert("XDG_RUNTIME_DIR", tmp.path());   // mode 700, as Qt wants it

    enum Case { Shipped, GlOff, GlxOn, Cases };
    const char* const names[Cases] = {"as shipped:        ", "GL integration off:", "GLX forced on:     "};
    const char* const integration[Cases] = {nullptr, "none", "xcb_glx"};
    QVector<double> times[Cases], memory[Cases];
    QString gl[Cases];
    const int warmUp = 2;
    for (int round = 0; round < warmUp + samples; ++round) {
        for (int k = 0; k < Cases; ++k) {
            const int c = (round + k) % Cases;
            QProcessEnvironment e = env;
            if (integration[c])
                e.insert("QT_XCB_GL_INTEGRATION", integration[c]);
            const BenchRun run = benchRun(program, {}, e, home.path(), "first paint\n");
            if (!run.marked || !run.exitedZero) {
                std::fprintf(stderr, "round %d, %s the client %s\n%s", round + 1, names[c],
                             run.marked ? "did not end with 0" : "never painted", run.errors.constData());
                return 2;
            }
            gl[c] = run.glLibraries;
            if (round >= warmUp) {
                times[c] << run.ms;
                memory[c] << run.peakMiB;
            }
        }
    }
    const BenchFigure shipped = BenchFigure::of(times[Shipped]);
    const BenchFigure off = BenchFigure::of(times[GlOff]);
    std::printf("monitoring client, process start to the main window's first paint on %s, %d samples after %d"
                " warm-up rounds, cases in turn:\n",
                qPrintable(screen.name()), samples, warmUp);
    for (int c = 0; c < Cases; ++c) {
        std::printf("  %s %s\n    peak resident memory %s\n    OpenGL libraries mapped: %s\n", names[c],
                    qPrintable(BenchFigure::of(times[c]).text("ms", 0)),
                    qPrintable(BenchFigure::of(memory[c]).text("MiB")), qPrintable(gl[c]));
    }
    std::printf("  as shipped / GL off: %.2f (aim within 1.1); peak memory as shipped %.1f MiB (aim under 50)\n",
                off.median > 0 ? shipped.median / off.median : 0.0, BenchFigure::of(memory[Shipped]).median);
    return 0;
}
