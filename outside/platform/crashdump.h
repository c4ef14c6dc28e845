#ifndef CRASHDUMP_H
#define CRASHDUMP_H

// Crash dumps: on a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT,
// SIGSYS) a text dump is written to the program's folder, named namePrefix,
// the 14-digit local time and ".dmp"; then the process ends by that signal.
// The dump holds the signal, its code, the fault address, the process and
// thread ids, a backtrace and the memory map.
class CrashDump
{
public:
    // Call early in main, from the main thread (it also gets a stack of its
    // own for the handler, so that a stack overflow is caught). A prefix
    // with "/" or a name that would not fit is refused.
    static bool install(const char* namePrefix);

    // The folder dumps go to; empty before install.
    static const char* folder();

    // After its dump the handler starts the program again, detached, with
    // the one argument, unless the crash comes before earliest (seconds
    // since 1970): so a copy that fails at once after a restart does not
    // restart forever. Call after install; false when the argument would
    // not fit or install has not run.
    static bool setRestart(const char* argument, long long earliest);

    // Local seconds since 1970 as 14 digits "YYYYMMDDhhmmss" and a NUL,
    // without any call that is unsafe in a signal handler. Values outside
    // the years 1970 to 9999 give fourteen zeros.
    static void formatLocalDigits(long long localSeconds, char out[15]);
};

#endif
