/*
 * Listens on the loopback address and decides what becomes of each operation. start() opens the
 * journal and then the port, acceptConnections() gives each client a WatchSession, and handleSet()
 * checks an operation and journals it before accepting it.
 */
#include "watchserver.h"

#include "watchsession.h"

#include <QHostAddress>
#include <QTcpSocket>

WatchServer::WatchServer(const Options& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    connect(&m_server, &QTcpServer::newConnection, this, &WatchServer::acceptConnections);
}

WatchServer::StartResult WatchServer::start()
{
    // The journal comes first, so no client can connect while there is nowhere to write its
    // operations.
    if (!m_journal.open(m_options.stateDir)) {
        m_error = QStringLiteral("cannot open the journal %1: %2").arg(m_journal.filePath(), m_journal.errorText());
        return JournalUnavailable;
    }
    if (!m_server.listen(QHostAddress::LocalHost, m_options.port)) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(m_options.port).arg(m_server.errorString());
        return PortUnavailable;
    }
    return Started;
}

quint16 WatchServer::port() const
{
    // The actual port, which matters when port 0 was asked for; it is 0 while the server is not
    // listening.
    return m_server.serverPort();
}

bool WatchServer::accountMatches(const QByteArray& user, const QByteArray& password) const
{
    return user == m_options.user && password == m_options.password;
}

qint32 WatchServer::handleSet(qint32 code, const QList<WatchProtocol::RecordGroup>& groups, QByteArray* text)
{
    const QList<quint8> expected = WatchProtocol::groupsForCode(code);
    if (expected.isEmpty()) {
        *text = "unknown operation code " + QByteArray::number(code);
        return WatchProtocol::BadRequest;
    }
    bool shapeFits = groups.size() == expected.size();
    // Order counts as well as number: the right types in another order are rejected. With unequal
    // sizes the loop never runs, so at(i) stays in range.
    for (int i = 0; shapeFits && i < groups.size(); ++i)
        shapeFits = groups.at(i).type == expected.at(i);
    if (!shapeFits) {
        *text = "records do not fit operation " + QByteArray::number(code);
        return WatchProtocol::BadRequest;
    }
    // Comes after the shape check, so a refused code with unfitting records is answered as a bad
    // request. Nothing refused here reaches the journal.
    if (m_options.refusedCodes.contains(code)) {
        *text = "operation " + QByteArray::number(code) + " refused";
        return WatchProtocol::OperationRefused;
    }
    // Accepted means written down: a journal that cannot be written refuses.
    if (!m_journal.append(code, groups)) {
        *text = "journal not written: " + m_journal.errorText().toUtf8();
        return WatchProtocol::JournalFailed;
    }
    *text = "accepted";
    return WatchProtocol::Accepted;
}

void WatchServer::acceptConnections()
{
    // Takes every connection waiting in the queue, until nextPendingConnection() returns null.
    while (QTcpSocket* socket = m_server.nextPendingConnection())
        new WatchSession(socket, this);    // owned by this server, deletes itself on disconnect
}
