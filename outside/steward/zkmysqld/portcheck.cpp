#include "portcheck.h"

#include "tcptable.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be read gives an empty text, which the callers take as nothing known.
std::string firstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

// reason must point to a string; it is written only when the result is false.
bool PortCheck::canListen(int port, std::string* reason)
{
    // As the server binds (to 127.0.0.1, with SO_REUSEADDR), so that the
    // answer is the one the server would get.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *reason = std::string("cannot make a socket: ") + std::strerror(errno);
        return false;
    }
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (bound)
        return true;
    *reason = "the port " + std::to_string(port) + " on 127.0.0.1 is taken (" + std::strerror(error) + ")";
    const std::string who = holders(port);
    if (!who.empty())
        *reason += ": " + who;
    const std::string why = exposure(port);
    if (!why.empty())
        *reason += "; " + why;
    return false;
}

// Looks at sockets in every state, not just listening ones, since a connection whose own end is
// this port can also make the bind fail.
std::string PortCheck::holders(int port)
{
    std::vector<std::string> found;
    for (const TcpSocket& s : TcpTable::read()) {
        if (s.localPort != port)
            continue;
        // With inode 0 no process holds the socket, so the costly walk through /proc is spared.
        const std::string owner = s.inode ? socketOwner(s.inode) : std::string();
        if (s.state == TcpTable::Listening) {
            found.push_back((owner.empty() ? std::string("a program") : owner) + " listens on " + s.localAddress + ":"
                            + std::to_string(port));
        } else {
            found.push_back(std::string("a connection (") + TcpTable::stateName(s.state) + ") from " + s.localAddress
                            + ":" + std::to_string(port) + " to " + s.remoteAddress + ":"
                            + std::to_string(s.remotePort) + (owner.empty() ? std::string() : " of " + owner)
                            + " has it as its own end");
        }
    }
    std::string all;
    // At most three holders are spelled out; with five, the text ends in "and 2 more".
    for (size_t i = 0; i < found.size() && i < 3; ++i)
        all += (i ? ", " : "") + found[i];
    if (found.size() > 3)
        all += " and " + std::to_string(found.size() - 3) + " more";
    return all;
}

std::string PortCheck::socketOwner(unsigned long inode)
{
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return {};
    std::string owner;
    while (const dirent* p = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(p->d_name, &end, 10);
        // The number tests come first, so that entries such as "self" never cause a look into
        // descriptors. Processes can share a socket after a fork; the first one found is named. A
        // process whose descriptors we may not read yields no inodes, and the owner then stays
        // empty.
        if (pid > 0 && *end == '\0' && TcpTable::socketInodes(pid).count(inode)) {
            owner = "process " + std::to_string(pid) + " (" + firstLine(std::string("/proc/") + p->d_name + "/comm")
                + ")";
            break;
        }
    }
    ::closedir(proc);
    return owner;
}

// The list holds single ports and ranges, as in "8080,34000-34200". There 34176 fails the first
// item, whose first and last are both 8080, and matches the second. An empty list matches nothing.
bool PortCheck::inPortList(int port, const std::string& list)
{
    std::string item;
    std::istringstream items(list);
    while (std::getline(items, item, ',')) {
        const auto dash = item.find('-');
        const long first = std::strtol(item.c_str(), nullptr, 10);
        const long last = dash == std::string::npos ? first : std::strtol(item.c_str() + dash + 1, nullptr, 10);
        if (!item.empty() && port >= first && port <= last)
            return true;
    }
    return false;
}

std::string PortCheck::exposure(int port, const std::string& rangeFile, const std::string& reservedFile)
{
    std::istringstream range(firstLine(rangeFile));
    int low = 0;
    int high = 0;
    // Without two readable numbers there is no range to judge by, so no hint is given. With "32768
    // 60999" the port 34176 lies inside and goes on to the test against the reserved ports.
    if (!(range >> low >> high) || port < low || port > high)
        return {};
    if (inPortList(port, firstLine(reservedFile)))
        return {};
    return "the port lies in the range the system gives to outgoing connections (" + std::to_string(low) + "-"
        + std::to_string(high) + ") and is not reserved (ip_local_reserved_ports); scripts/start.sh reserves it "
        "when run as root";
}
