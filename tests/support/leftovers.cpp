#include "leftovers.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>

const char* const Leftovers::tagVariable = "ORVEL_TEST_TAG";

namespace {

std::string readWhole(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

// block: NUL-separated entries, as /proc/PID/environ gives them.
bool environmentHolds(const std::string& block, const std::string& entry)
{
    size_t start = 0;
    while (start < block.size()) {
        size_t end = block.find('\0', start);
        if (end == std::string::npos)
            end = block.size();
        if (block.compare(start, end - start, entry) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::vector<long> processIds()
{
    std::vector<long> pids;
    if (DIR* d = ::opendir("/proc")) {
        while (const dirent* e = ::readdir(d)) {
            char* end = nullptr;
            const long pid = std::strtol(e->d_name, &end, 10);
            if (pid > 0 && *end == '\0')
                pids.push_back(pid);
        }
        ::closedir(d);
    }
    return pids;
}

std::string processName(long pid)
{
    std::string name = readWhole("/proc/" + std::to_string(pid) + "/comm");
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

// Sends SIGKILL to pid if its environment holds entry. The process is
// pinned by a pidfd before its environment is read and signalled through
// that pidfd only while it lives, so that a process id used again
// meanwhile is never hit.
bool killIfTagged(long pid, const std::string& entry, std::string* name, bool* refused)
{
    const std::string environPath = "/proc/" + std::to_string(pid) + "/environ";
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (pidfd < 0) {
        // A kernel without pidfds: the plain way.
        if (errno != ENOSYS || !environmentHolds(readWhole(environPath), entry))
            return false;
        *name = processName(pid);
        return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
    }
    bool killed = false;
    // A zombie's environment reads empty: it is gone already.
    if (environmentHolds(readWhole(environPath), entry)
        && ::syscall(SYS_pidfd_send_signal, pidfd, 0, nullptr, 0) == 0) {
        *name = processName(pid);
        killed = ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0;
        if (!killed && errno != ESRCH)
            *refused = true;
    }
    ::close(pidfd);
    return killed;
}

} // namespace

std::vector<Leftovers::Ended> Leftovers::endTagged(const std::string& tag, bool* stillRunning,
                                                   const std::function<void(int pass)>& beforePass)
{
    const std::string entry = std::string(tagVariable) + "=" + tag;
    const long self = ::getpid();
    std::vector<Ended> ended;
    std::set<long> signalled;
    bool refused = false;
    bool clear = false;
    // A process may start another between our look and our kill, and a
    // killed one lingers a moment: passes until one finds nothing.
    for (int pass = 0; pass < 100 && !clear; ++pass) {
        if (pass > 0 && beforePass)
            beforePass(pass);
        clear = true;
        for (const long pid : processIds()) {
            if (pid == self)
                continue;
            std::string name;
            if (!killIfTagged(pid, entry, &name, &refused))
                continue;
            clear = false;
            if (signalled.insert(pid).second)
                ended.push_back({pid, name});
        }
        if (!clear)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (stillRunning)
        *stillRunning = !clear || refused;
    return ended;
}

bool Leftovers::removeFolder(const std::string& path, std::string* error)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec && error)
        *error = path + ": " + ec.message();
    return !ec;
}
