/*
 * Carries requests to the recording server over one loopback TCP connection, a frame out and a
 * reply back each time. open() checks the address, connects under a time limit and greets with the
 * account, handing out a link only once the greeting is accepted. Both the greeting and every
 * later send() go through exchange(), which holds the link's mutex for the whole round trip. A
 * failed round trip marks the link broken for good, so the caller has to open a new one.
 */
#include "serverlink.h"

#include "zksdksim.h"

#include <QtEndian>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A recording server that is down or hangs holds the caller (the GUI
// thread) this long at most per call.
constexpr int connectTimeoutMs = 2000;
constexpr int replyTimeoutSeconds = 3;

// Only 127.0.0.0/8 (and the name "localhost") count: the stand-in never
// reaches past this machine.
bool loopbackAddress(const QString& text, in_addr* out)
{
    // inet_pton() takes only the full dotted form, so "127.1" is refused, and the name must be in
    // lower case.
    const QByteArray latin = text.trimmed().toLatin1();
    if (latin == "localhost")
        return inet_pton(AF_INET, "127.0.0.1", out) == 1;
    if (inet_pton(AF_INET, latin.constData(), out) != 1)
        return false;
    return (ntohl(out->s_addr) >> 24) == 127;
}

bool writeAll(int fd, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return where SIGPIPE would otherwise end the process.
        const ssize_t n = ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool readExact(int fd, char* buffer, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::recv(fd, buffer + done, size_t(size - done), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means the peer closed the connection; an expired receive timeout arrives as -1. Either
        // way the bytes read so far are no whole message.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

int connectWithTimeout(const in_addr& address, int port)
{
    // Non-blocking only for the connect, so that poll() can limit the wait.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    sockaddr_in target = {};
    target.sin_family = AF_INET;
    target.sin_port = htons(quint16(port));
    target.sin_addr = address;
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p = {fd, POLLOUT, 0};
        rc = ::poll(&p, 1, connectTimeoutMs) == 1 ? 0 : -1;
        int soError = 0;
        socklen_t len = sizeof soError;
        // poll() also reports a refused connection as writable; only SO_ERROR tells whether the
        // connect succeeded.
        if (rc == 0 && (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0))
            rc = -1;
    }
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    // Back to blocking, since the two timeouts below have no effect on a non-blocking socket:
    // recv() would fail at once while the reply is still on its way.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    timeval timeout = {replyTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    return fd;
}

} // namespace

ServerLink::~ServerLink()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int ServerLink::open(const QString& address, int port, const QByteArray& user, const QByteArray& password,
                     std::unique_ptr<ServerLink>* link)
{
    in_addr target = {};
    if (!loopbackAddress(address, &target))
        return ZK_SIM_ERR_NOT_LOOPBACK;
    if (port <= 0 || port > 65535)
        return ZK_SIM_ERR_ARGUMENT;
    const int fd = connectWithTimeout(target, port);
    if (fd < 0)
        return ZK_SIM_ERR_SERVER_UNREACHABLE;
    // From here the link owns the descriptor, so each early return below closes it. *link stays
    // untouched unless the greeting is accepted.
    std::unique_ptr<ServerLink> made(new ServerLink(fd));
    qint32 status = 0;
    const int rc = made->exchange(WatchProtocol::helloBody(user, password), &status);
    if (rc != 0)
        return rc;
    if (status == WatchProtocol::AccountRefused)
        return ZK_SIM_ERR_ACCOUNT;
    if (status != WatchProtocol::Accepted)
        return ZK_SIM_ERR_REFUSED;
    *link = std::move(made);
    return 0;
}

int ServerLink::send(qint32 code, const QList<WatchProtocol::RecordGroup>& groups)
{
    qint32 status = 0;
    const int rc = exchange(WatchProtocol::setBody(code, groups), &status);
    if (rc != 0)
        return rc;
    // A refusal is a complete reply, so the link stays usable for the next call.
    return status == WatchProtocol::Accepted ? 0 : ZK_SIM_ERR_REFUSED;
}

int ServerLink::exchange(const QByteArray& body, qint32* status)
{
    // Held from the write to the end of the read, so that each caller gets the reply to its own
    // frame.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_broken)
        return ZK_SIM_ERR_SERVER_UNREACHABLE;
    // Checked before anything is written, so an oversized body fails this call without breaking
    // the link.
    if (quint64(body.size()) > WatchProtocol::maxBody)
        return ZK_SIM_ERR_ARGUMENT;
    char header[4];
    if (!writeAll(m_fd, WatchProtocol::frame(body)) || !readExact(m_fd, header, 4)) {
        // The stream position is now unknown: a reply that comes after the timeout would be taken
        // for the answer to the next call.
        m_broken = true;
        return ZK_SIM_ERR_SERVER_UNREACHABLE;
    }
    // Replies are a status and a short text.
    const quint32 length = qFromLittleEndian<quint32>(header);
    // Limits the allocation below, as the length comes straight from the peer.
    if (length > 4096) {
        m_broken = true;
        return ZK_SIM_ERR_SERVER_UNREACHABLE;
    }
    QByteArray reply(int(length), '\0');
    if (!readExact(m_fd, reply.data(), length)) {
        m_broken = true;
        return ZK_SIM_ERR_SERVER_UNREACHABLE;
    }
    QByteArray text;
    if (!WatchProtocol::parseReply(reply, status, &text)) {
        m_broken = true;
        return ZK_SIM_ERR_SERVER_UNREACHABLE;
    }
    return 0;
}
