/*
 * Lets programs register, set up, start, query and stop services by name. Each call works out the
 * state folder anew and loads the registry from it, so the file is what separate callers share.
 * Calls that change it hold the lock from load to save, while StopSevice first reads without it
 * and then clears the process through forgetProcess. No lock is held during the waits for
 * readiness or for a process to end, so a slow service does not block other callers there.
 */
#include "steward.h"

#include "serviceprocess.h"
#include "serviceregistry.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Creates the parents first: for "/a/b" it tries "/a", then "/a/b". Folders that exist give EEXIST
// and stay as they are.
bool makePath(const std::string& path)
{
    if (path.empty())
        return false;
    std::string built;
    size_t pos = 0;
    while (pos != std::string::npos) {
        const size_t next = path.find('/', pos + 1);
        built = path.substr(0, next);
        if (!built.empty() && ::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        pos = next;
    }
    // A plain file of that name gives EEXIST too, so this checks that the path is really a folder.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The first variable that is set and not empty decides, even if its folder then cannot be made. A
// started service gets ORVEL_STATE_DIR, so these functions called from within it reach the same
// registry. An empty result means there is no usable folder.
std::string stateDir()
{
    std::string dir;
    if (const char* own = std::getenv("ORVEL_STATE_DIR"); own && *own) {
        dir = own;
    } else if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) {
        dir = std::string(xdg) + "/orvel";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::string(home) + "/.local/state/orvel";
    } else {
        return {};
    }
    // Services run elsewhere, so the folder they are handed must be absolute.
    if (dir[0] != '/') {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof(cwd)))
            return {};
        dir = std::string(cwd) + "/" + dir;
    }
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return makePath(dir) ? dir : std::string();
}

void complain(const char* what, const char* name, const std::string& detail = {})
{
    std::fprintf(stderr, "steward: %s %s%s%s\n", what, name, detail.empty() ? "" : ": ", detail.c_str());
}

// Clears the recorded process of a service if it is still the one given.
void forgetProcess(const std::string& dir, const std::string& name, long pid)
{
    // Opens the lock file anew, so the caller must have released its own lock: flock would wait
    // forever on the other descriptor, even within one process.
    ServiceRegistry registry(dir);
    if (!registry.lock() || !registry.load())
        return;
    const ServiceEntry* e = registry.find(name);
    // Another caller may have started the service again meanwhile; that newer process must stay
    // recorded.
    if (!e || e->pid != pid)
        return;
    ServiceEntry changed = *e;
    changed.pid = 0;
    changed.started = 0;
    registry.put(name, changed);
    registry.save();
}

bool waitReady(const ServiceEntry& e, long pid, unsigned long long started)
{
    const auto from = std::chrono::steady_clock::now();
    const auto until = from + std::chrono::milliseconds(e.startTimeoutMs);
    // A program that ends at once on a bad argument has not started a service.
    const auto settled = from + std::chrono::milliseconds(250);
    for (;;) {
        if (!ServiceProcess::isAlive(pid, started))
            return false;
        // The other rules need a listening port, which shows that the program got going. "running"
        // is met at once, so it must hold out for 250 ms.
        if (ServiceProcess::isReady(e.ready, pid)
            && (e.ready != "running" || std::chrono::steady_clock::now() >= settled))
            return true;
        // Tested after the probe, so a timeout of 0 still gets one probe. A probe that waits on a
        // port can carry the call past the deadline.
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

} // namespace

// The pointer holds until the next call on the same thread. The folder is created if it is
// missing.
const char* StewardStateDir()
{
    thread_local std::string dir;
    dir = stateDir();
    return dir.empty() ? nullptr : dir.c_str();
}

int CheckServiceStatus(const char* serviceName)
{
    if (!serviceName)
        return SERVICE_STATUS_ERROR;
    const std::string dir = stateDir();
    if (dir.empty())
        return SERVICE_STATUS_ERROR;
    ServiceRegistry registry(dir);
    if (!registry.load())
        return SERVICE_STATUS_ERROR;
    const ServiceEntry* e = registry.find(serviceName);
    if (!e)
        return SERVICE_STATUS_NOT_INSTALLED;
    return ServiceProcess::isAlive(e->pid, e->started) ? SERVICE_STATUS_RUNNING : SERVICE_STATUS_STOPPED;
}

int StartSevice(const char* serviceName)
{
    if (!serviceName)
        return 0;
    const std::string name = serviceName;
    const std::string dir = stateDir();
    if (dir.empty())
        return 0;

    // The lock spans the check for a running process, the start and the save, so two callers
    // cannot both find the service stopped and start it twice.
    ServiceRegistry registry(dir);
    if (!registry.lock() || !registry.load())
        return 0;
    const ServiceEntry* found = registry.find(name);
    if (!found) {
        complain("not registered:", serviceName);
        return 0;
    }
    ServiceEntry e = *found;
    if (ServiceProcess::isAlive(e.pid, e.started)) {
        // Started by someone else, perhaps still coming up.
        registry.unlock();
        // When this wait fails the process is left running, as this call did not start it.
        return waitReady(e, e.pid, e.started) ? 1 : 0;
    }

    std::string error;
    const long pid = ServiceProcess::startDetached(e.program, e.arguments, dir, dir + "/" + name + ".log", &error);
    if (pid <= 0) {
        complain("cannot start", serviceName, error);
        return 0;
    }
    // Gives 0 if the program has already ended. waitReady then fails on its first check and
    // terminate sends no signal.
    const unsigned long long started = ServiceProcess::startTicks(pid);
    e.pid = pid;
    e.started = started;
    registry.put(name, e);
    const bool saved = registry.save();
    registry.unlock();
    if (!saved) {
        // Unrecorded, it could be neither seen nor stopped: take it back.
        complain("cannot record the process of", serviceName);
        ServiceProcess::terminate(pid, started, e.stopTimeoutMs);
        return 0;
    }
    if (waitReady(e, pid, started))
        return 1;

    complain(ServiceProcess::isAlive(pid, started) ? "not ready in time, stopping" : "ended while starting:",
             serviceName);
    ServiceProcess::terminate(pid, started, e.stopTimeoutMs);
    forgetProcess(dir, name, pid);
    return 0;
}

int StopSevice(const char* serviceName)
{
    if (!serviceName)
        return 0;
    const std::string name = serviceName;
    const std::string dir = stateDir();
    if (dir.empty())
        return 0;
    // A copy is needed because the registry, and found with it, ends with the block below.
    ServiceEntry e;
    {
        ServiceRegistry registry(dir);
        if (!registry.load())
            return 0;
        const ServiceEntry* found = registry.find(name);
        if (!found)
            return 0;
        e = *found;
    }
    // A service that is not running passes as well, so stopping it twice returns 1 both times.
    if (!ServiceProcess::terminate(e.pid, e.started, e.stopTimeoutMs)) {
        complain("could not stop", serviceName);
        return 0;
    }
    if (e.pid > 0)
        forgetProcess(dir, name, e.pid);
    return 1;
}

int RegisterService(const char* serviceName, const char* program, const char* const* arguments)
{
    if (!serviceName || !program || !ServiceRegistry::isValidName(serviceName))
        return 0;
    // Started from another folder later, so the program must be named in full.
    struct stat st;
    if (program[0] != '/' || ::stat(program, &st) != 0 || !S_ISREG(st.st_mode) || ::access(program, X_OK) != 0) {
        complain("not an executable program with a full path:", program);
        return 0;
    }
    std::vector<std::string> args;
    for (const char* const* a = arguments; a && *a; ++a) {
        // save gives each argument one line, so a line break would spill into a line that load
        // reads as another key or rejects.
        if (std::strpbrk(*a, "\r\n"))
            return 0;
        args.emplace_back(*a);
    }
    if (std::strpbrk(program, "\r\n"))
        return 0;

    const std::string dir = stateDir();
    if (dir.empty())
        return 0;
    ServiceRegistry registry(dir);
    if (!registry.lock() || !registry.load())
        return 0;
    ServiceEntry e;
    if (const ServiceEntry* old = registry.find(serviceName))
        e = *old; // keeps a running process and the service's options
    // Applies from the next start; a process already running goes on with the old program and
    // arguments.
    e.program = program;
    e.arguments = args;
    registry.put(serviceName, e);
    return registry.save() ? 1 : 0;
}

int SetServiceOption(const char* serviceName, const char* key, const char* value)
{
    if (!serviceName || !key || !value)
        return 0;
    const std::string k = key;
    const std::string v = value;
    // Accepts 0 to 3600000 ms, the same range as load: a larger value in the file would make later
    // loads fail for all services.
    auto timeout = [&v](int* out) {
        char* end = nullptr;
        errno = 0;
        const long ms = std::strtol(v.c_str(), &end, 10);
        if (v.empty() || errno != 0 || *end != '\0' || ms < 0 || ms > 3600000)
            return false;
        *out = static_cast<int>(ms);
        return true;
    };

    const std::string dir = stateDir();
    if (dir.empty())
        return 0;
    ServiceRegistry registry(dir);
    if (!registry.lock() || !registry.load())
        return 0;
    const ServiceEntry* found = registry.find(serviceName);
    if (!found)
        return 0;
    ServiceEntry e = *found;
    if (k == "ready") {
        if (!ServiceRegistry::isValidReadyRule(v))
            return 0;
        e.ready = v;
    } else if (k == "start_timeout_ms") {
        if (!timeout(&e.startTimeoutMs))
            return 0;
    } else if (k == "stop_timeout_ms") {
        if (!timeout(&e.stopTimeoutMs))
            return 0;
    } else {
        return 0;
    }
    // A start or stop already under way works on its own copy of the entry and does not see the
    // change.
    registry.put(serviceName, e);
    return registry.save() ? 1 : 0;
}
