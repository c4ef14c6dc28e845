/*
 * Starts services as detached processes, tells later whether they still live, probes their
 * readiness and ends them. A process is known by its pid together with its start time from
 * /proc/PID/stat, because a pid can be reused; terminate makes that check before it signals.
 * Readiness joins two views of /proc: listening TCP sockets by inode, and the socket inodes held
 * by the service's process tree. Nothing is kept between calls, so the caller has to store pid and
 * start time.
 */
#include "serviceprocess.h"

#include "tcptable.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Messages on the start pipe, written by the forked processes.
struct StartMessage
{
    char tag;  // 'P' the service's pid, 'F' fork failed, 'E' exec failed
    long value;
};

// Runs in forked processes, so it must stay with plain write calls and no allocation. A short
// write moves p on and the loop continues.
bool writeAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads one whole message; false at end of file.
bool readMessage(int fd, StartMessage* m)
{
    char* p = reinterpret_cast<char*>(m);
    size_t got = 0;
    // A pipe may deliver fewer bytes than asked for. End of file in the middle of a message counts
    // as no message.
    while (got < sizeof(*m)) {
        const ssize_t n = ::read(fd, p + got, sizeof(*m) - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Fields of /proc/PID/stat after the command name: [0] state, [1] ppid,
// ... [19] start time.
bool readStat(long pid, std::vector<std::string>* fields)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!in || !std::getline(in, text))
        return false;
    // The command name may hold blanks and parentheses: it ends at the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return false;
    // For "42 (a) b) S 1 ..." the last ')' is the one after b, so fields[0] is "S" and fields[1]
    // is the parent "1".
    std::istringstream rest(text.substr(close + 1));
    fields->clear();
    std::string f;
    while (rest >> f)
        fields->push_back(f);
    return fields->size() > 19;
}

std::set<long> processTree(long root)
{
    std::multimap<long, long> children;
    if (DIR* d = ::opendir("/proc")) {
        while (dirent* e = ::readdir(d)) {
            char* end = nullptr;
            const long pid = std::strtol(e->d_name, &end, 10);
            if (pid <= 0 || *end != '\0')
                continue;
            std::vector<std::string> fields;
            if (readStat(pid, &fields))
                children.emplace(std::atol(fields[1].c_str()), pid);
        }
        ::closedir(d);
    }
    std::set<long> tree{root};
    std::vector<long> todo{root};
    while (!todo.empty()) {
        const long p = todo.back();
        todo.pop_back();
        const auto range = children.equal_range(p);
        for (auto it = range.first; it != range.second; ++it) {
            // Only a pid not seen before is queued. The pass over /proc is no snapshot, so reused
            // pids could form a loop that would never end.
            if (tree.insert(it->second).second)
                todo.push_back(it->second);
        }
    }
    return tree;
}

} // namespace

// Forks twice: the middle process reports the service's pid on the pipe and exits, while the
// service sets itself up and calls execve. The caller reads the pipe until the outcome is known,
// so a pid above 0 means that no failure was reported up to execve, not that the service is ready.
long ServiceProcess::startDetached(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::string& stateDir, const std::string& logPath,
                                   std::string* errorText)
{
    // Everything the forked processes need is prepared here: between fork
    // and exec only async-signal-safe calls are allowed.
    std::vector<std::string> argStore;
    argStore.push_back(program);
    argStore.insert(argStore.end(), arguments.begin(), arguments.end());
    // These pointers lead into argStore, so they are taken only once it has its final size; a
    // later push_back could move the strings. The same holds for envp and envStore.
    std::vector<char*> argv;
    for (auto& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string stateVar = "ORVEL_STATE_DIR=" + stateDir;
    std::vector<std::string> envStore;
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, "ORVEL_STATE_DIR=", 16) != 0)
            envStore.emplace_back(*e);
    }
    envStore.push_back(stateVar);
    std::vector<char*> envp;
    for (auto& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const int nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int logFd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int pipeFds[2] = {-1, -1};
    if (nullFd < 0 || logFd < 0 || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        if (errorText)
            *errorText = std::string("cannot prepare the start: ") + std::strerror(errno);
        if (nullFd >= 0)
            ::close(nullFd);
        if (logFd >= 0)
            ::close(logFd);
        return 0;
    }
    struct rlimit limit;
    int maxFd = 1024;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        maxFd = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 65536));

    const pid_t middle = ::fork();
    if (middle < 0) {
        if (errorText)
            *errorText = std::string("fork: ") + std::strerror(errno);
        ::close(nullFd);
        ::close(logFd);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return 0;
    }
    if (middle == 0) {
        // The middle process ends at once, so the service is nobody's child
        // here and never becomes our zombie.
        const pid_t service = ::fork();
        if (service == 0) {
            // Its own session and process group, so a stop reaches its helpers.
            ::setsid();
            ::dup2(nullFd, 0);
            ::dup2(logFd, 1);
            ::dup2(logFd, 2);
            // Descriptors are marked, not closed, because pipeFds[1] must still carry the error if
            // execve fails. The loop is the fallback where close_range does not work; maxFd was
            // worked out before the fork and is at most 65536 to bound it.
            if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
                for (int fd = 3; fd < maxFd; ++fd)
                    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            }
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            // execve resets caught signals but keeps ignored ones. A SIGTERM that the caller
            // ignores would otherwise stay ignored in the service, and terminate would have to
            // wait out its timeout before SIGKILL.
            for (int s = 1; s < NSIG; ++s) {
                if (s != SIGKILL && s != SIGSTOP)
                    ::signal(s, SIG_DFL);
            }
            if (::chdir(stateDir.c_str()) != 0) {
                const StartMessage m{'E', errno};
                writeAll(pipeFds[1], &m, sizeof(m));
                ::_exit(127);
            }
            ::execve(argv[0], argv.data(), envp.data());
            // execve returns only on failure. _exit instead of exit keeps this copy from running
            // the caller's exit handlers and flushing its buffered output again.
            const StartMessage m{'E', errno};
            writeAll(pipeFds[1], &m, sizeof(m));
            ::_exit(127);
        }
        const StartMessage m = service < 0 ? StartMessage{'F', errno} : StartMessage{'P', service};
        writeAll(pipeFds[1], &m, sizeof(m));
        ::_exit(0);
    }

    ::close(pipeFds[1]);
    ::close(nullFd);
    ::close(logFd);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }

    long pid = 0;
    StartMessage m{};
    // End of file comes only when no copy of the write end is open: the caller's was closed above,
    // the middle's goes with its _exit, the service's at execve or _exit. Were one left open, the
    // reads here would hang.
    if (!readMessage(pipeFds[0], &m)) {
        if (errorText)
            *errorText = "the start process ended without a word";
    } else if (m.tag == 'F') {
        if (errorText)
            *errorText = std::string("fork: ") + std::strerror(static_cast<int>(m.value));
    } else {
        pid = m.value;
        // End of file means the exec went through; a message means it failed.
        StartMessage failure{};
        if (readMessage(pipeFds[0], &failure)) {
            if (errorText)
                *errorText = program + ": " + std::strerror(static_cast<int>(failure.value));
            pid = 0;
        }
    }
    ::close(pipeFds[0]);
    return pid;
}

unsigned long long ServiceProcess::startTicks(long pid)
{
    if (pid <= 0)
        return 0;
    std::vector<std::string> fields;
    if (!readStat(pid, &fields))
        return 0;
    // A zombie keeps its stat entry and start time until it is reaped, so without this test
    // isAlive would take an ended service for a running one.
    if (fields[0] == "Z" || fields[0] == "X" || fields[0] == "x")
        return 0;
    return std::strtoull(fields[19].c_str(), nullptr, 10);
}

bool ServiceProcess::isAlive(long pid, unsigned long long started)
{
    // A started of 0 is refused because startTicks also gives 0 for a process that is gone, and
    // the two would match.
    return pid > 0 && started != 0 && startTicks(pid) == started;
}

std::vector<int> ServiceProcess::listeningPorts(long pid)
{
    // inode -> port
    std::map<unsigned long, int> listening;
    // The table lists the sockets of the whole network namespace, whoever owns them. The inode
    // match below narrows it to the service's own.
    for (const TcpSocket& s : TcpTable::read("/proc/" + std::to_string(pid) + "/net")) {
        if (s.state == TcpTable::Listening)
            listening[s.inode] = s.localPort;
    }
    std::set<int> ports;
    if (!listening.empty()) {
        for (const long p : processTree(pid)) {
            for (const unsigned long inode : TcpTable::socketInodes(p)) {
                const auto it = listening.find(inode);
                if (it != listening.end())
                    ports.insert(it->second);
            }
        }
    }
    return std::vector<int>(ports.begin(), ports.end());
}

bool ServiceProcess::portAnswers(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A non-blocking connect usually reports EINPROGRESS. poll then returns within 500 ms on
    // success and on refusal alike, and only SO_ERROR tells the two apart.
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    if (!ok && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 500) == 1) {
            int err = 0;
            socklen_t len = sizeof(err);
            ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
        }
    }
    ::close(fd);
    return ok;
}

bool ServiceProcess::portGreets(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0) {
        pollfd p{fd, POLLIN, 0};
        char byte;
        // recv gives 0 when the server closes without sending, which is no greeting.
        ok = ::poll(&p, 1, 1000) == 1 && ::recv(fd, &byte, 1, 0) == 1;
    }
    ::close(fd);
    return ok;
}

bool ServiceProcess::isReady(const std::string& rule, long pid)
{
    if (rule == "running")
        return true;
    const std::vector<int> ports = listeningPorts(pid);
    if (rule == "listen")
        return !ports.empty();
    // "listen N" or "greets N"
    const int port = std::atoi(rule.c_str() + rule.find(' ') + 1);
    // "listen 8080" has its blank at index 6, so the number is read from index 7. The port must
    // belong to the service's own tree: another program on 8080 must not make it look ready.
    if (std::find(ports.begin(), ports.end(), port) == ports.end())
        return false;
    return rule[0] == 'g' ? portGreets(port) : portAnswers(port);
}

bool ServiceProcess::terminate(long pid, unsigned long long started, int timeoutMs)
{
    if (!isAlive(pid, started))
        return true;
    // Services lead their own session, so the group reaches their helpers too.
    const bool leadsGroup = ::getpgid(static_cast<pid_t>(pid)) == pid;
    auto signalAll = [&](int sig) {
        ::kill(static_cast<pid_t>(pid), sig);
        // A negative pid addresses a whole group. If pid does not lead its group, -pid would not
        // name the group it runs in.
        if (leadsGroup)
            ::kill(-static_cast<pid_t>(pid), sig);
    };
    // Watches the main process alone. The start time is compared in each round, so a pid taken
    // over by another process counts as gone.
    auto waitGone = [&](int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (isAlive(pid, started)) {
            if (std::chrono::steady_clock::now() >= until)
                return false;
            sleepMs(20);
        }
        return true;
    };
    signalAll(SIGTERM);
    if (waitGone(timeoutMs))
        return true;
    signalAll(SIGKILL);
    return waitGone(5000);
}
