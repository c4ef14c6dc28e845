#include "crashdump.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGSYS};

// Everything the handler needs is made ready by install(): it may not
// allocate, lock or read the time zone.
char g_folder[PATH_MAX];
char g_program[PATH_MAX];
char g_restartArgument[256];
char* g_restartArgv[3] = {nullptr, nullptr, nullptr};
std::atomic<long long> g_restartEarliest{0};
std::atomic<bool> g_restart{false};
char g_path[PATH_MAX + 256];
size_t g_stemLength = 0; // folder, "/" and prefix
char g_prefix[256];
// Local time minus UTC, taken at install; a change of daylight saving time
// after that shifts the name by the difference.
long g_utcOffset = 0;
std::atomic<long> g_writer{0};
alignas(16) char g_altStack[1 << 16];

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    case SIGSYS: return "SIGSYS";
    default: return "?";
    }
}

void put(int fd, const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void putNumber(int fd, long long value)
{
    char buf[32];
    char* p = buf + sizeof(buf);
    *--p = '\0';
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        *--p = '-';
    put(fd, p);
}

void putHex(int fd, unsigned long long value)
{
    char buf[19];
    buf[0] = '0';
    buf[1] = 'x';
    for (int i = 0; i < 16; ++i)
        buf[2 + i] = "0123456789abcdef"[(value >> (60 - 4 * i)) & 0xf];
    buf[18] = '\0';
    put(fd, buf);
}

void copyFile(int fd, const char* path)
{
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof(buf));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(fd, buf + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ::close(in);
                return;
            }
            done += w;
        }
    }
    ::close(in);
}

void writeDump(int sig, siginfo_t* info, long thread)
{
    char stamp[15];
    CrashDump::formatLocalDigits(static_cast<long long>(::time(nullptr)) + g_utcOffset, stamp);
    char* end = g_path + g_stemLength;
    std::memcpy(end, stamp, 14);
    std::memcpy(end + 14, ".dmp", 5);

    const int fd = ::open(g_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return; // nowhere to write: the dump is lost
    put(fd, g_prefix);
    put(fd, stamp);
    put(fd, "\nsignal: ");
    putNumber(fd, sig);
    put(fd, " (");
    put(fd, signalName(sig));
    put(fd, ")\ncode: ");
    putNumber(fd, info ? info->si_code : 0);
    put(fd, "\nfault address: ");
    putHex(fd, info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0);
    put(fd, "\nprocess: ");
    putNumber(fd, ::getpid());
    put(fd, "\nthread: ");
    putNumber(fd, thread);
    // The walk may fault on a ruined stack; what is above is written by then.
    put(fd, "\nbacktrace:\n");
    void* frames[128];
    const int count = ::backtrace(frames, 128);
    ::backtrace_symbols_fd(frames, count, fd);
    put(fd, "memory map:\n");
    copyFile(fd, "/proc/self/maps");
    ::close(fd);
}

// Fork without the fork handlers (they may lock), then exec the program
// with nothing blocked: exec keeps the handler's blocked signals otherwise.
void startAgain()
{
    const pid_t pid = _Fork();
    if (pid != 0)
        return; // the parent ends right after; a failed fork loses the restart
    ::setsid();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execv(g_program, g_restartArgv);
    ::_exit(127);
}

void onFatalSignal(int sig, siginfo_t* info, void*)
{
    const int savedErrno = errno;
    const long self = ::syscall(SYS_gettid);
    long expected = 0;
    if (!g_writer.compare_exchange_strong(expected, self)) {
        // Another thread is writing its dump; the process ends when it is done.
        for (;;)
            ::pause();
    }
    writeDump(sig, info, self);
    if (g_restart.load() && static_cast<long long>(::time(nullptr)) >= g_restartEarliest.load())
        startAgain();

    // End as the signal would have ended us: it stays blocked until the
    // handler returns, then the default action takes it.
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof(dfl));
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::syscall(SYS_tgkill, ::getpid(), self, sig);
    errno = savedErrno;
}

} // namespace

void CrashDump::formatLocalDigits(long long localSeconds, char out[15])
{
    const long long latest = 253402300799LL; // 9999-12-31 23:59:59
    if (localSeconds < 0 || localSeconds > latest) {
        std::memset(out, '0', 14);
        out[14] = '\0';
        return;
    }
    long long days = localSeconds / 86400;
    long long rest = localSeconds % 86400;
    // Days to a civil date (proleptic Gregorian), counted from 0000-03-01.
    days += 719468;
    const long long era = days / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    const long long parts[6] = {year, month, day, rest / 3600, rest % 3600 / 60, rest % 60};
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    char* p = out;
    for (int i = 0; i < 6; ++i) {
        long long v = parts[i];
        for (int w = widths[i] - 1; w >= 0; --w) {
            p[w] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        p += widths[i];
    }
    *p = '\0';
}

const char* CrashDump::folder()
{
    return g_folder;
}

bool CrashDump::setRestart(const char* argument, long long earliest)
{
    if (!g_program[0] || !argument || std::strlen(argument) >= sizeof(g_restartArgument))
        return false;
    g_restart = false;
    std::memcpy(g_restartArgument, argument, std::strlen(argument) + 1);
    g_restartArgv[0] = g_program;
    g_restartArgv[1] = g_restartArgument;
    g_restartArgv[2] = nullptr;
    g_restartEarliest = earliest;
    g_restart = true;
    return true;
}

bool CrashDump::install(const char* namePrefix)
{
    if (!namePrefix || std::strchr(namePrefix, '/') || std::strlen(namePrefix) >= sizeof(g_prefix))
        return false;
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return false;
    exe[n] = '\0';
    char program[PATH_MAX];
    std::memcpy(program, exe, static_cast<size_t>(n) + 1);
    char* slash = std::strrchr(exe, '/');
    if (!slash)
        return false;
    *slash = '\0';
    const size_t folderLength = std::strlen(exe);
    const size_t prefixLength = std::strlen(namePrefix);
    if (folderLength + 1 + prefixLength + 14 + 5 > sizeof(g_path))
        return false;

    std::memcpy(g_program, program, static_cast<size_t>(n) + 1);
    std::memcpy(g_folder, exe, folderLength + 1);
    std::memcpy(g_prefix, namePrefix, prefixLength + 1);
    std::memcpy(g_path, exe, folderLength);
    g_path[folderLength] = '/';
    std::memcpy(g_path + folderLength + 1, namePrefix, prefixLength + 1);
    g_stemLength = folderLength + 1 + prefixLength;

    const time_t now = ::time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local))
        g_utcOffset = local.tm_gmtoff;

    // The first backtrace loads its unwinder, which allocates: not in the handler.
    void* frames[4];
    ::backtrace(frames, 4);

    stack_t altStack;
    std::memset(&altStack, 0, sizeof(altStack));
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof(g_altStack);
    ::sigaltstack(&altStack, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // A second fault while the dump is written ends the process at once.
    sigemptyset(&action.sa_mask);
    for (const int sig : kSignals)
        sigaddset(&action.sa_mask, sig);
    bool ok = true;
    for (const int sig : kSignals)
        ok = ::sigaction(sig, &action, nullptr) == 0 && ok;
    return ok;
}
