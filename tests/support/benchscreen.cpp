/*
 * Runs an Xvfb as a child process for the life of the object and steers Qt to it through
 * environment variables. The constructor prepares a runtime folder, then either leaves Qt
 * offscreen or has startXvfb() probe display numbers until a server's socket appears. The process
 * id and display kept from that search serve the later calls: name() reports the display, and the
 * destructor ends and reaps the child.
 */
#include "benchscreen.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool exists(const QByteArray& path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0;
}

} // namespace

BenchScreen::BenchScreen(Choice choice, const QSize& size)
    : m_size(size)
{
    // Qt wants a runtime folder of mode 700 for the X connection's files.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        char folder[] = "/tmp/bench-runtime-XXXXXX";
        if (::mkdtemp(folder)) {
            m_runtimeDir = folder;
            qputenv("XDG_RUNTIME_DIR", m_runtimeDir);
        }
    }
    // Success without a child: m_display stays empty, so name() says offscreen, and m_xvfb stays
    // -1, so the destructor has no process to end.
    if (choice == XvfbUnlessOffscreen && qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        m_ok = true;
        return;
    }
    m_ok = startXvfb();
    if (m_ok) {
        qputenv("DISPLAY", m_display.toLatin1());
        qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(m_error));
    }
}

BenchScreen::~BenchScreen()
{
    if (!m_runtimeDir.isEmpty())
        ::rmdir(m_runtimeDir.constData());   // empty unless Qt left a file, which then stays
    // kill() with 0 or -1 would signal many processes instead of one child.
    if (m_xvfb <= 0)
        return;
    ::kill(m_xvfb, SIGTERM);
    int status = 0;
    // Up to 100 waits of 50 ms, so about 5 s to end on SIGTERM. Once the child is reaped here, the
    // next waitpid() returns -1, not 0, and SIGKILL is skipped.
    for (int i = 0; i < 100 && ::waitpid(m_xvfb, &status, WNOHANG) == 0; ++i)
        ::usleep(50 * 1000);
    if (::waitpid(m_xvfb, &status, WNOHANG) == 0) {
        ::kill(m_xvfb, SIGKILL);
        ::waitpid(m_xvfb, &status, 0);
    }
}

QString BenchScreen::name() const
{
    return m_display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("Xvfb %1").arg(m_display);
}

// On the first display from :90 that nobody holds.
bool BenchScreen::startXvfb()
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    bool started = false;
    for (int n = 90; n < 140 && !started; ++n) {
        const QByteArray lock = "/tmp/.X" + QByteArray::number(n) + "-lock";
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(n);
        if (exists(lock) || exists(socket))
            continue;
        const QByteArray display = ":" + QByteArray::number(n);
        const QByteArray screen = QByteArray::number(m_size.width()) + "x" + QByteArray::number(m_size.height()) + "x24";
        const char* argv[] = {"Xvfb", display.constData(), "-screen", "0", screen.constData(), "-nolisten", "tcp", nullptr};
        pid_t pid = -1;
        const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        // The error number is the return value, not errno. It ends the search, since another
        // display number would not make the program startable.
        if (failed) {
            m_error = QStringLiteral("cannot start Xvfb: %1").arg(QString::fromLocal8Bit(std::strerror(failed)));
            break;
        }
        // Ready once its socket is there; gone early means the display was taken after all.
        int status = 0;
        for (int i = 0; i < 200; ++i) {
            if (exists(socket)) {
                m_xvfb = pid;
                m_display = QString::fromLatin1(display);
                started = true;
                break;
            }
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                // Already reaped, so the kill below must not use this number; the outer loop goes
                // on to the next display.
                pid = -1;
                break;
            }
            ::usleep(25 * 1000);
        }
        // Still no socket after 200 waits of 25 ms, about 5 s: the child is ended and reaped
        // before another display is tried.
        if (!started && pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    if (!started && m_error.isEmpty())
        m_error = QStringLiteral("no Xvfb display could be started on :90 .. :139");
    return started;
}
