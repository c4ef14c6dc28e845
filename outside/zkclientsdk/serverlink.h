#ifndef SERVERLINK_H
#define SERVERLINK_H

#include "watchprotocol.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>

// One greeted connection to the recording server. Calls block their thread
// for at most a few seconds; one call at a time per link.
class ServerLink
{
public:
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    // Connects to address:port and greets with the account. 0 and *link set,
    // or a ZK_SIM_ERR code. Addresses off this machine are refused unsent.
    static int open(const QString& address, int port, const QByteArray& user, const QByteArray& password,
                    std::unique_ptr<ServerLink>* link);

    // Sends one set call; 0 when the server accepted it, else a ZK_SIM_ERR code.
    int send(qint32 code, const QList<WatchProtocol::RecordGroup>& groups);

private:
    explicit ServerLink(int fd) : m_fd(fd) {}
    // Writes one frame and reads the reply's status; a ZK_SIM_ERR code when the exchange failed.
    int exchange(const QByteArray& body, qint32* status);

    std::mutex m_mutex;
    int m_fd = -1;
    bool m_broken = false;
};

#endif
