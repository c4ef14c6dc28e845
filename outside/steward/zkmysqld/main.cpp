// The database service program.
//   zkmysqld -install NAME           registers the service NAME and ends
//   zkmysqld -run NAME -port PORT    is the service: runs the server
#include "databaseservice.h"
#include "steward.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

const int kDefaultPort = 34176;

int usage()
{
    std::fprintf(stderr, "usage: zkmysqld -install NAME | -run NAME -port PORT\n");
    return 2;
}

// Accepts 1 to 65535 and leaves the caller's port untouched on failure, which lets install keep
// its default until a value has passed.
bool parsePort(const char* text, int* port)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // The whole text must be the number: "34176x" stops at the x and is refused. A number too
    // large for long comes back as the largest or smallest long, so the range test catches it as
    // well.
    if (*end != '\0' || v < 1 || v > 65535)
        return false;
    *port = static_cast<int>(v);
    return true;
}

// The name becomes a folder below the state folder, so it may hold no slash and not start with a
// dot, which rules out ".." too.
bool validName(const char* name)
{
    if (!name || !*name || name[0] == '.' || std::strlen(name) > 128)
        return false;
    for (const char* c = name; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_' && *c != '-' && *c != '.')
            return false;
    }
    return true;
}

int install(const char* name)
{
    int port = kDefaultPort;
    // Lets tests register the service on a free port of their own.
    if (const char* testPort = std::getenv("ORVEL_TEST_DATABASE_PORT")) {
        if (!parsePort(testPort, &port)) {
            std::fprintf(stderr, "zkmysqld: ORVEL_TEST_DATABASE_PORT is no port: %s\n", testPort);
            return 2;
        }
    }
    if (!DatabaseService::toolsPresent()) {
        std::fprintf(stderr, "zkmysqld: the MariaDB server programs were not found: run scripts/deps.sh\n");
        return 1;
    }
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0)
        return 1;
    // The full path of this very program is what gets registered, so the service does not depend
    // on PATH or the current folder.
    self[n] = '\0';
    const std::string portText = std::to_string(port);
    // The same form main accepts for -run. The array only borrows its texts, so name and portText
    // must outlive the RegisterService call.
    const char* args[] = {"-run", name, "-port", portText.c_str(), nullptr};
    // The server queues connections on its port before it can serve them;
    // its greeting says it serves.
    const std::string ready = "greets " + portText;
    // Registration comes first because an option for an unknown service is refused. The stop
    // timeout of 60 seconds exceeds the 50 that DatabaseService gives its server after SIGTERM, so
    // the service can end the server itself before its own group is killed.
    if (!RegisterService(name, self, args) || !SetServiceOption(name, "ready", ready.c_str())
        || !SetServiceOption(name, "start_timeout_ms", "120000")
        || !SetServiceOption(name, "stop_timeout_ms", "60000")) {
        std::fprintf(stderr, "zkmysqld: registering the service %s failed\n", name);
        return 1;
    }
    return 0;
}

int run(const char* name, int port)
{
    const char* state = StewardStateDir();
    if (!state) {
        std::fprintf(stderr, "zkmysqld: no state folder\n");
        return 1;
    }
    // Copies the folder's text at once, as it stays valid only until this thread's next call of
    // StewardStateDir.
    DatabaseService service(std::string(state) + "/" + name, port);
    return service.run();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "-install") == 0 && validName(argv[2]))
        return install(argv[2]);
    int port = 0;
    if (argc == 5 && std::strcmp(argv[1], "-run") == 0 && validName(argv[2]) && std::strcmp(argv[3], "-port") == 0
        && parsePort(argv[4], &port))
        return run(argv[2], port);
    return usage();
}
