#ifndef TCPTABLE_H
#define TCPTABLE_H

#include <set>
#include <string>
#include <vector>

// One TCP socket as the kernel lists it.
struct TcpSocket
{
    std::string localAddress;   // "127.0.0.1", "[::1]"
    int localPort = 0;
    std::string remoteAddress;
    int remotePort = 0;
    int state = 0;              // the kernel's TCP state: 1 established ... 10 listening
    unsigned long inode = 0;    // 0 for a socket no process holds any more
};

// The kernel's tables of TCP sockets (tcp and tcp6 of a /proc net folder)
// and which process holds which socket.
class TcpTable
{
public:
    static constexpr int Listening = 0x0A;

    // Every TCP socket of the network namespace whose net folder is given
    // ("/proc/PID/net" for that of a process).
    static std::vector<TcpSocket> read(const std::string& netDir = "/proc/net");
    // The inodes of the sockets process pid holds open (only those of
    // processes we may look into).
    static std::set<unsigned long> socketInodes(long pid);
    // "established", "time wait", "listening", ...
    static const char* stateName(int state);
};

#endif
