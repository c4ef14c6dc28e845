// Crashes on purpose for the crash-dump tests:
//   crashdump_child PREFIX MODE
// MODE: segv, abort, fpe, ill, stack, thread, threads, none; restart and
// restart-late crash after asking to be started again with "again" (late:
// only an hour from now). Started as "crashdump_child again" it leaves the
// file "restarted" beside itself.
#include "crashdump.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

volatile int g_zero = 0;
volatile int g_seven = 7;

void segv()
{
    *static_cast<volatile int*>(nullptr) = 1;
}

int recurse(int depth);
int (*volatile g_recurse)(int) = recurse;

int recurse(int depth)
{
    volatile char pad[1024];
    pad[0] = static_cast<char>(depth);
    return g_recurse(depth + 1) + pad[0];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && !std::strcmp(argv[1], "again")) {
        std::string marker = argv[0];
        marker = marker.substr(0, marker.rfind('/') + 1) + "restarted";
        if (FILE* f = std::fopen(marker.c_str(), "a")) {
            std::fprintf(f, "%d\n", static_cast<int>(getpid()));
            std::fclose(f);
        }
        return 0;
    }
    if (argc != 3)
        return 2;
    if (!CrashDump::install(argv[1]))
        return 3;
    const char* mode = argv[2];
    if (!std::strcmp(mode, "restart") || !std::strcmp(mode, "restart-late")) {
        const long long late = !std::strcmp(mode, "restart-late") ? 3600 : 0;
        if (!CrashDump::setRestart("again", static_cast<long long>(std::time(nullptr)) + late))
            return 4;
        segv();
    }
    if (!std::strcmp(mode, "segv"))
        segv();
    else if (!std::strcmp(mode, "abort"))
        std::abort();
    else if (!std::strcmp(mode, "fpe"))
        std::printf("%d\n", g_seven / g_zero);
    else if (!std::strcmp(mode, "ill"))
        __builtin_trap();
    else if (!std::strcmp(mode, "stack"))
        std::printf("%d\n", recurse(0));
    else if (!std::strcmp(mode, "thread")) {
        std::thread t(segv);
        t.join();
    } else if (!std::strcmp(mode, "threads")) {
        // Several threads fault together: one dump, and the process still ends.
        std::thread a(segv), b(segv), c(segv);
        a.join();
        b.join();
        c.join();
    }
    return 0;
}
