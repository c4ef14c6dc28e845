/*
 * Relays bytes between clients and a database server on loopback, reading the client's side packet
 * by packet so that a COMMIT can be caught before it is forwarded. One thread started by start()
 * runs a poll loop that accepts clients, pairs each with a server connection and moves the data; a
 * false result from a relay method makes the loop close that pair. The test's thread reaches in
 * through the atomics m_cut and m_fired, the mutex over held sockets and a pipe that ends the
 * loop.
 */
#include "commitcutproxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

const int kHeader = 4;   // 3 bytes payload length, 1 byte sequence number
const char kComQuery = 0x03;

// Repeats after short writes until everything is out. MSG_NOSIGNAL turns a write to a closed peer
// into a false result; without it SIGPIPE could end the whole test process.
bool sendAll(int fd, const char* data, int size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, std::size_t(size), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= int(sent);
    }
    return true;
}

// Low byte first: 07 00 00 gives 7, the command byte plus the six letters of COMMIT. Callers make
// sure a whole header is there. The unsigned view keeps bytes from 0x80 up from turning negative.
int payloadLength(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    return int(b[0]) | int(b[1]) << 8 | int(b[2]) << 16;
}

// Case and surrounding blanks don't matter, but the statement must be that one word: " commit "
// matches, "COMMIT AND CHAIN" does not.
bool isCommit(const QByteArray& packet)
{
    return packet.size() > kHeader && packet.at(kHeader) == kComQuery
        && packet.mid(kHeader + 1).trimmed().toUpper() == "COMMIT";
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

CommitCutProxy::CommitCutProxy(int serverPort)
    : m_serverPort(serverPort)
{
}

CommitCutProxy::~CommitCutProxy()
{
    // The byte in the pipe wakes the endless poll. The join has to come before the pairs are
    // closed, as m_pairs has no lock and belongs to the thread until then.
    if (m_thread.joinable()) {
        const char stop = 0;
        (void)!::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    for (Pair& pair : m_pairs) {
        closeFd(pair.client);
        closeFd(pair.server);
    }
    releaseHeld();
    closeFd(m_listen);
    closeFd(m_wake[0]);
    closeFd(m_wake[1]);
}

bool CommitCutProxy::start()
{
    if (::pipe(m_wake) != 0)
        return false;
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0)
        return false;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one, which getsockname() reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listen, 16) != 0
        || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
    return true;
}

void CommitCutProxy::releaseHeld()
{
    std::lock_guard<std::mutex> lock(m_heldMutex);
    for (int& fd : m_held)
        closeFd(fd);
    m_held.clear();
}

void CommitCutProxy::run()
{
    for (;;) {
        // Rebuilt each round: 0 is the wake pipe, 1 the listener, and pair i has 2 + 2i for its
        // client and 3 + 2i for its server, so pair 1 sits at 4 and 5.
        std::vector<pollfd> fds { { m_wake[0], POLLIN, 0 }, { m_listen, POLLIN, 0 } };
        for (const Pair& pair : m_pairs) {
            fds.push_back({ pair.client, POLLIN, 0 });
            fds.push_back({ pair.server, POLLIN, 0 });
        }
        if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents)
            return;
        std::vector<Pair> alive;
        for (std::size_t i = 0; i < m_pairs.size(); ++i) {
            Pair& pair = m_pairs[i];
            bool open = true;
            if (fds[2 + 2 * i].revents)
                open = fromClient(pair);
            if (open && fds[3 + 2 * i].revents)
                open = fromServer(pair);
            if (open) {
                alive.push_back(pair);
            } else {
                closeFd(pair.client);
                closeFd(pair.server);
            }
        }
        m_pairs.swap(alive);
        // Only now: a new pair has no place in this round's poll set.
        if (fds[1].revents)
            accept();
    }
}

void CommitCutProxy::accept()
{
    Pair pair;
    pair.client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (pair.client < 0)
        return;
    pair.server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(m_serverPort));
    if (pair.server < 0 || ::connect(pair.server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        closeFd(pair.client);
        closeFd(pair.server);
        return;
    }
    const int on = 1;
    ::setsockopt(pair.client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(pair.server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_pairs.push_back(pair);
}

bool CommitCutProxy::fromServer(Pair& pair)
{
    char buffer[65536];
    const ssize_t got = ::recv(pair.server, buffer, sizeof buffer, 0);
    return got > 0 && sendAll(pair.client, buffer, int(got));
}

bool CommitCutProxy::fromClient(Pair& pair)
{
    char buffer[65536];
    const ssize_t got = ::recv(pair.client, buffer, sizeof buffer, 0);
    if (got <= 0)
        return false;
    // What is left of an incomplete packet waits here for the next call. An 11-byte COMMIT packet
    // arriving as 6 and 5 bytes is held at 6 and handled whole at 11.
    pair.fromClient.append(buffer, int(got));
    // Whole packets only, so that a COMMIT is seen before any of it is sent.
    while (pair.fromClient.size() >= kHeader) {
        const int size = kHeader + payloadLength(pair.fromClient);
        if (pair.fromClient.size() < size)
            break;
        const QByteArray packet = pair.fromClient.left(size);
        pair.fromClient.remove(0, size);
        if (isCommit(packet) && m_cut != Cut::None) {
            if (!cut(pair, packet))
                return false;
            continue;
        }
        if (!sendAll(pair.server, packet.constData(), packet.size()))
            return false;
    }
    return true;
}

bool CommitCutProxy::cut(Pair& pair, const QByteArray& packet)
{
    // Taking the value and disarming are one step, so one arm() cuts one COMMIT. None can still
    // turn up if the test disarmed after the caller's check; the packet then passes as usual.
    const Cut how = m_cut.exchange(Cut::None);
    switch (how) {
    case Cut::None:
        return sendAll(pair.server, packet.constData(), packet.size());
    case Cut::BeforeCommit:
        break;
    case Cut::AfterCommit: {
        // Waits for the server's whole answer, which the client never gets.
        if (!sendAll(pair.server, packet.constData(), packet.size()))
            return false;
        QByteArray answer;
        // The size is known only once the header is in, hence the two conditions. Each wait lasts
        // at most 10 s; on a failure the pair closes without m_fired being set.
        while (answer.size() < kHeader || answer.size() < kHeader + payloadLength(answer)) {
            pollfd fd { pair.server, POLLIN, 0 };
            char buffer[4096];
            if (::poll(&fd, 1, 10000) <= 0)
                return false;
            const ssize_t got = ::recv(pair.server, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            answer.append(buffer, int(got));
        }
        break;
    }
    case Cut::HoldServerSide: {
        std::lock_guard<std::mutex> lock(m_heldMutex);
        m_held.push_back(pair.server);
        // Ownership moves to m_held. With -1 here, run() closes only the client and the server
        // sees no disconnect.
        pair.server = -1;
        break;
    }
    case Cut::RefuseCommit: {
        // ER_ERROR_DURING_COMMIT, as the server would say it.
        const QByteArray payload = QByteArray("\xff\x9c\x04", 3) + "#HY000" + "Got error during COMMIT";
        QByteArray answer;
        answer.append(char(payload.size() & 0xff)).append(char(payload.size() >> 8 & 0xff)).append('\0');
        // The answer carries the sequence number after the request's, as the client expects.
        answer.append(char(packet.at(3) + 1)).append(payload);
        m_fired = true;
        return sendAll(pair.client, answer.constData(), answer.size());
    }
    }
    // Set before run() closes the client's socket, so a client that notices the loss already finds
    // fired() true.
    m_fired = true;
    return false;
}
