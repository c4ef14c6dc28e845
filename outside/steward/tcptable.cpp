/*
 * Reads the kernel's lists of TCP sockets and the descriptor links of a process, so that a caller
 * can join the two by inode number. Each row of tcp and tcp6 becomes a TcpSocket with its
 * addresses in readable form, and the links of a process yield the socket inodes it holds. Nothing
 * is cached: each call reads the files afresh, so a socket may have gone between two calls. A
 * table or folder that cannot be opened adds nothing to the result and raises no error.
 */
#include "tcptable.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <unistd.h>

namespace {

// "0100007F:8580" (IPv4) or 32 hex digits (IPv6), each 32-bit word in the
// kernel's own byte order, then the port in hex.
std::string endpoint(const std::string& field, int* port)
{
    const auto colon = field.rfind(':');
    if (colon == std::string::npos)
        return field;
    *port = static_cast<int>(std::strtol(field.c_str() + colon + 1, nullptr, 16));
    const std::string hex = field.substr(0, colon);
    char text[INET6_ADDRSTRLEN] = {};
    if (hex.size() == 8) {
        in_addr a;
        a.s_addr = static_cast<uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
        ::inet_ntop(AF_INET, &a, text, sizeof(text));
        return text;
    }
    if (hex.size() == 32) {
        in6_addr a;
        for (int i = 0; i < 4; ++i)
            a.s6_addr32[i] = static_cast<uint32_t>(std::strtoul(hex.substr(size_t(i) * 8, 8).c_str(), nullptr, 16));
        ::inet_ntop(AF_INET6, &a, text, sizeof(text));
        return std::string("[") + text + "]";
    }
    return hex;
}

} // namespace

std::vector<TcpSocket> TcpTable::read(const std::string& netDir)
{
    std::vector<TcpSocket> sockets;
    for (const char* table : {"/tcp", "/tcp6"}) {
        std::ifstream in(netDir + table);
        std::string line;
        std::getline(in, line); // header
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout;
            TcpSocket s;
            // The inode is the tenth field, so the nine before it are read only to get past them
            // or to be decoded below. A row too short to reach it is skipped.
            if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout
                  >> s.inode))
                continue;
            s.localAddress = endpoint(local, &s.localPort);
            s.remoteAddress = endpoint(remote, &s.remotePort);
            s.state = static_cast<int>(std::strtol(state.c_str(), nullptr, 16));
            sockets.push_back(s);
        }
    }
    return sockets;
}

std::set<unsigned long> TcpTable::socketInodes(long pid)
{
    std::set<unsigned long> inodes;
    const std::string dir = "/proc/" + std::to_string(pid) + "/fd";
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return inodes;
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        char target[128];
        const std::string link = dir + "/" + e->d_name;
        // readlink adds no terminating zero, hence the byte kept free for it.
        const ssize_t n = ::readlink(link.c_str(), target, sizeof(target) - 1);
        if (n <= 0)
            continue;
        target[n] = '\0';
        unsigned long inode = 0;
        // Only sockets have links of this form; files and pipes fail the match and are left out.
        if (std::sscanf(target, "socket:[%lu]", &inode) == 1)
            inodes.insert(inode);
    }
    ::closedir(d);
    return inodes;
}

const char* TcpTable::stateName(int state)
{
    static const char* const names[] = {"unknown state", "established", "syn sent",   "syn received",
                                        "fin wait 1",    "fin wait 2",  "time wait",  "closed",
                                        "close wait",    "last ack",    "listening",  "closing"};
    return state > 0 && state < 12 ? names[state] : names[0];
}
