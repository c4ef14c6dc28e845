/*
 * Keeps the registered services as sections of key=value lines in one file of the state folder.
 * load parses it into m_services and m_extra, find and put work on memory alone, and save writes
 * both maps out as a new file. A change therefore runs lock, load, put, save, unlock; if the lock
 * did not cover load as well, two writers could start from the same old file and the later save
 * would drop the earlier change.
 */
#include "serviceregistry.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kFileName[] = "services.ini";
// The lock has a file of its own because save replaces services.ini by rename: a lock on the old
// file would not hold back a process that opens the new one.
const char kLockName[] = "services.lock";

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool parseLong(const std::string& text, long long min, long long max, long long* out)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max)
        return false;
    *out = v;
    return true;
}

bool parseUnsigned(const std::string& text, unsigned long long* out)
{
    if (text.empty() || text[0] == '-')
        return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    *out = v;
    return true;
}

// Applies one known key; false for a value that does not parse.
bool applyKey(ServiceEntry& e, const std::string& key, const std::string& value, bool* known)
{
    *known = true;
    // An unknown key returns true with *known false, so that load can keep it. A known key with a
    // bad value returns false and fails the whole load.
    long long n = 0;
    if (key == "program") {
        e.program = value;
    } else if (key == "arguments") {
        if (!parseLong(value, 0, 4096, &n))
            return false;
        // Resizes in both directions: "arguments=2" after an "argument3" line would drop the third
        // argument, so save writes the count first.
        e.arguments.resize(static_cast<size_t>(n));
    } else if (key.compare(0, 8, "argument") == 0 && key.size() > 8) {
        // Keys count from 1: "argument3" gives n = 3 and fills e.arguments[2], growing the list if
        // needed. "argumentx" has no number and fails the load instead of being kept as unknown.
        if (!parseLong(key.substr(8), 1, 4096, &n))
            return false;
        if (static_cast<size_t>(n) > e.arguments.size())
            e.arguments.resize(static_cast<size_t>(n));
        e.arguments[static_cast<size_t>(n - 1)] = value;
    } else if (key == "ready") {
        if (!ServiceRegistry::isValidReadyRule(value))
            return false;
        e.ready = value;
    } else if (key == "start_timeout_ms") {
        if (!parseLong(value, 0, 3600000, &n))
            return false;
        e.startTimeoutMs = static_cast<int>(n);
    } else if (key == "stop_timeout_ms") {
        if (!parseLong(value, 0, 3600000, &n))
            return false;
        e.stopTimeoutMs = static_cast<int>(n);
    } else if (key == "pid") {
        if (!parseLong(value, 0, 0x7fffffff, &n))
            return false;
        e.pid = static_cast<long>(n);
    } else if (key == "started") {
        unsigned long long u = 0;
        if (!parseUnsigned(value, &u))
            return false;
        e.started = u;
    } else {
        *known = false;
    }
    return true;
}

} // namespace

ServiceRegistry::ServiceRegistry(const std::string& stateDir)
    : m_dir(stateDir)
{
}

ServiceRegistry::~ServiceRegistry()
{
    unlock();
}

bool ServiceRegistry::lock()
{
    if (m_lockFd >= 0)
        return true;
    const std::string path = m_dir + "/" + kLockName;
    // StartSevice forks while it holds this lock. Without O_CLOEXEC the service would inherit the
    // descriptor, and the flock would last as long as the service keeps it open.
    m_lockFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFd < 0)
        return false;
    int rc;
    do {
        rc = ::flock(m_lockFd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
        return false;
    }
    return true;
}

void ServiceRegistry::unlock()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd); // releases the lock
        m_lockFd = -1;
    }
}

std::string ServiceRegistry::filePath() const
{
    return m_dir + "/" + kFileName;
}

bool ServiceRegistry::load()
{
    // Nothing of an earlier load may mix in. After a false return the maps can hold just the
    // sections read so far, and saving them would lose the rest.
    m_services.clear();
    m_extra.clear();
    const std::string path = filePath();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;

    std::string line;
    std::string section;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == '#' || t[0] == ';')
            continue;
        if (t[0] == '[') {
            if (t.back() != ']')
                return false;
            section = t.substr(1, t.size() - 2);
            if (!isValidName(section))
                return false;
            m_services[section]; // a section with no keys still registers the name
            inSection = true;
            continue;
        }
        // Splits line, not the trimmed t, so blanks at the ends of a value are kept. The first '='
        // counts: "argument1=a=b" has the value "a=b".
        const auto eq = line.find('=');
        if (!inSection || eq == std::string::npos)
            return false;
        const std::string key = trimmed(line.substr(0, eq));
        const std::string value = line.substr(eq + 1);
        if (key.empty())
            return false;
        bool known = false;
        if (!applyKey(m_services[section], key, value, &known))
            return false;
        if (!known)
            m_extra[section].emplace_back(key, value);
    }
    // getline also stops on a read error. bad() tells that from the normal end, so a partly read
    // file is not taken for the whole.
    return !in.bad();
}

bool ServiceRegistry::save() const
{
    // Values go out as they are, without quoting, so a line break inside one would come back as a
    // separate line. put does not check for this; its callers have to.
    std::ostringstream out;
    for (const auto& [name, e] : m_services) {
        out << '[' << name << "]\n";
        out << "program=" << e.program << '\n';
        out << "arguments=" << e.arguments.size() << '\n';
        for (size_t i = 0; i < e.arguments.size(); ++i)
            out << "argument" << (i + 1) << '=' << e.arguments[i] << '\n';
        out << "ready=" << e.ready << '\n';
        out << "start_timeout_ms=" << e.startTimeoutMs << '\n';
        out << "stop_timeout_ms=" << e.stopTimeoutMs << '\n';
        out << "pid=" << e.pid << '\n';
        out << "started=" << e.started << '\n';
        const auto extra = m_extra.find(name);
        if (extra != m_extra.end()) {
            for (const auto& [key, value] : extra->second)
                out << key << '=' << value << '\n';
        }
        out << '\n';
    }
    const std::string text = out.str();

    const std::string path = filePath();
    const std::string temp = path + ".new." + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave services.ini naming a
    // file without its content.
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

// The pointer leads into m_services: load invalidates it, and put under the same name changes what
// it shows. Copy the entry before changing it.
const ServiceEntry* ServiceRegistry::find(const std::string& name) const
{
    const auto it = m_services.find(name);
    return it == m_services.end() ? nullptr : &it->second;
}

void ServiceRegistry::put(const std::string& name, const ServiceEntry& entry)
{
    m_services[name] = entry;
}

bool ServiceRegistry::isValidName(const std::string& name)
{
    // The name also names the service's log file and data folder.
    if (name.empty() || name.size() > 128 || name[0] == '.')
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

bool ServiceRegistry::isValidReadyRule(const std::string& rule)
{
    if (rule == "listen" || rule == "running")
        return true;
    // Both prefixes are 7 characters long with their blank, so "greets 5432" leaves "5432" to
    // parse. isReady relies on the blank and on the first letter.
    size_t prefix = 0;
    if (rule.compare(0, 7, "listen ") == 0)
        prefix = 7;
    else if (rule.compare(0, 7, "greets ") == 0)
        prefix = 7;
    else
        return false;
    long long port = 0;
    return parseLong(rule.substr(prefix), 1, 65535, &port);
}
