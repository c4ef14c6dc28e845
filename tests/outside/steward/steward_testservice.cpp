// A service program for the service-control tests:
//   listen PORT [DELAY_MS]  listens on 127.0.0.1:PORT after the delay
//   greet PORT DELAY_MS     listens at once, but serves (and greets every
//                           connection) only after the delay
//   stubborn PORT           the same as listen, but ignores SIGTERM
//   child PORT              a child process of its own does the listening
//   idle                    never listens
//   exit CODE               ends at once with CODE
// Every start appends a line to "starts.txt" in the working directory.
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

static int listenOn(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 16) != 0) {
        std::perror("listen");
        std::exit(5);
    }
    return fd;
}

[[noreturn]] static void serve(int fd, bool greet = false)
{
    for (;;) {
        const int c = accept(fd, nullptr, nullptr);
        if (c >= 0) {
            if (greet)
                (void)write(c, "hello", 5);
            close(c);
        }
    }
}

int main(int argc, char** argv)
{
    if (FILE* f = std::fopen("starts.txt", "a")) {
        std::fprintf(f, "%d\n", static_cast<int>(getpid()));
        std::fclose(f);
    }
    const char* mode = argc > 1 ? argv[1] : "";
    const int number = argc > 2 ? std::atoi(argv[2]) : 0;
    if (std::strcmp(mode, "listen") == 0) {
        if (argc > 3)
            usleep(static_cast<useconds_t>(std::atoi(argv[3])) * 1000);
        serve(listenOn(number));
    }
    if (std::strcmp(mode, "greet") == 0) {
        const int fd = listenOn(number);
        usleep(static_cast<useconds_t>(argc > 3 ? std::atoi(argv[3]) : 0) * 1000);
        serve(fd, true);
    }
    if (std::strcmp(mode, "stubborn") == 0) {
        std::signal(SIGTERM, SIG_IGN);
        serve(listenOn(number));
    }
    if (std::strcmp(mode, "child") == 0) {
        const pid_t child = fork();
        if (child == 0)
            serve(listenOn(number));
        int status = 0;
        waitpid(child, &status, 0);
        return 0;
    }
    if (std::strcmp(mode, "idle") == 0) {
        for (;;)
            pause();
    }
    if (std::strcmp(mode, "exit") == 0)
        return number;
    std::fprintf(stderr, "unknown mode\n");
    return 2;
}
