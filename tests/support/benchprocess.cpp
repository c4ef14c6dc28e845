/*
 * Runs a program in a child process and measures it from just before the fork until it ends or its
 * time is up. The parent collects both output streams through non-blocking pipes, and when the
 * awaited text first shows in standard output it notes the elapsed time and the graphics libraries
 * mapped at that moment. Reaping the child then yields its exit status and peak memory. If the
 * pipes or the fork fail, the result comes back with its initial values.
 */
#include "benchprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QVector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The OpenGL libraries a process has mapped, or "?" when it has ended.
QString glLibraries(pid_t pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    QStringList found;
    for (const QByteArray& entry : maps.readAll().split('\n')) {
        // A mapped file's line ends in its path, so the text after the last slash is the file
        // name. One library is usually mapped in several pieces, hence the check for repeats
        // below.
        const int slash = entry.lastIndexOf('/');
        if (slash < 0)
            continue;
        const QString name = QString::fromLocal8Bit(entry.mid(slash + 1));
        if ((name.startsWith(QLatin1String("libGL")) || name.contains(QLatin1String("_dri"))
             || name.startsWith(QLatin1String("libLLVM")) || name.startsWith(QLatin1String("libEGL"))
             || name.contains(QLatin1String("glx-integration")))
            && !found.contains(name))
            found << name;
    }
    return found.isEmpty() ? QStringLiteral("none") : found.join(QStringLiteral(", "));
}

// Reads until nothing is left at the moment. The descriptor must be non-blocking, or the last read
// would wait for as long as a writer keeps the pipe open.
void drain(int fd, QByteArray* into)
{
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        into->append(buffer, int(n));
}

} // namespace

BenchRun benchRun(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const QString& workingFolder, const QByteArray& line, int timeoutMs)
{
    BenchRun run;
    // Everything the child needs is made before the fork.
    const QByteArray path = QFile::encodeName(program);
    const QByteArray folder = QFile::encodeName(workingFolder);
    QList<QByteArray> argStore{path};
    for (const QString& a : arguments)
        argStore << a.toLocal8Bit();
    QList<QByteArray> envStore;
    for (const QString& e : environment.toStringList())
        envStore << e.toLocal8Bit();
    // These arrays point into the byte arrays of argStore and envStore, which must stay alive and
    // unchanged until execve.
    QVector<char*> argv, envp;
    for (QByteArray& a : argStore)
        argv << a.data();
    argv << nullptr;
    for (QByteArray& e : envStore)
        envp << e.data();
    envp << nullptr;

    int out[2], err[2];
    // The pipe's own descriptors close at execve, while the copies dup2 makes as 1 and 2 don't
    // inherit the flag and stay open.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return run;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]), ::close(out[1]);
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // A failed chdir or execve ends the child with 127. Using _exit keeps it from running the
        // exit handlers and flushing the buffers copied from the parent.
        if (::chdir(folder.constData()) == 0)
            ::execve(path.constData(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (pid < 0) {
        ::close(out[0]), ::close(err[0]);
        return run;
    }
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    ::fcntl(err[0], F_SETFL, O_NONBLOCK);

    // Until it ends, not until its pipes close: a service it starts may keep them.
    QByteArray seen;
    int status = 0;
    rusage usage{};
    bool ended = false;
    while (!ended) {
        // The wait is cut off at 20 ms because the child's end is noticed only by the wait4 call
        // below.
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        if (::poll(fds, 2, 20) < 0 && errno != EINTR)
            break;
        drain(out[0], &seen);
        drain(err[0], &run.errors);
        // The search covers all output so far, so text split between two reads is still found.
        if (!run.marked && seen.contains(line)) {
            run.ms = clock.nsecsElapsed() / 1e6;
            run.marked = true;
            run.glLibraries = glLibraries(pid);
        }
        ended = ::wait4(pid, &status, WNOHANG, &usage) == pid;
        // SIGKILL can't be ignored, so the blocking wait4 returns and leaves no zombie; -1 then
        // marks the time-out.
        if (!ended && clock.elapsed() > timeoutMs) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            status = -1;
            ended = true;
        }
    }
    // Picks up what the child wrote between the last read and its end.
    drain(out[0], &seen);
    drain(err[0], &run.errors);
    ::close(out[0]);
    ::close(err[0]);
    run.exitedZero = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = usage.ru_maxrss / 1024.0;   // the kernel counts KiB
    return run;
}
