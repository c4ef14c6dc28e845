/*
 * Turns the bytes arriving on one client socket into answered calls. readFrames gathers bytes,
 * cuts them into frames and acts on the first body byte: a greeting is checked with the server, a
 * set call is parsed and handed to it. The account must match before set calls get through. After
 * drop has run, later input is thrown away, and the session deletes itself once the socket reports
 * the disconnect.
 */
#include "watchsession.h"

#include "watchprotocol.h"
#include "watchserver.h"

#include <QTcpSocket>

#include <cstdio>

WatchSession::WatchSession(QTcpSocket* socket, WatchServer* server)
    : QObject(server)
    , m_socket(socket)
    , m_server(server)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &WatchSession::readFrames);
    // deleteLater, not delete: drop can make the socket disconnect while readFrames is still on
    // the stack.
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

void WatchSession::readFrames()
{
    if (m_closing) {
        m_socket->readAll();
        return;
    }
    m_buffer += m_socket->readAll();
    QByteArray body;
    bool oversized = false;
    // One readyRead may bring several frames or part of one; an incomplete tail stays in m_buffer
    // for the next call.
    while (WatchProtocol::takeFrame(&m_buffer, &body, &oversized)) {
        if (body.isEmpty()) {
            drop("empty frame");
            return;
        }
        const quint8 type = quint8(body.at(0));
        if (type == WatchProtocol::Hello) {
            QByteArray user, password;
            if (!WatchProtocol::parseHello(body, &user, &password)) {
                drop("malformed greeting");
                return;
            }
            if (!m_server->accountMatches(user, password)) {
                reply(WatchProtocol::AccountRefused, "account refused");
                drop("account refused");
                return;
            }
            m_greeted = true;
            reply(WatchProtocol::Accepted, "welcome");
        } else if (type == WatchProtocol::Set) {
            if (!m_greeted) {
                reply(WatchProtocol::NotGreeted, "log in first");
                drop("set call before the greeting");
                return;
            }
            qint32 code = 0;
            QList<WatchProtocol::RecordGroup> groups;
            if (!WatchProtocol::parseSet(body, &code, &groups)) {
                // The connection survives a bad set call, because the frame length has already
                // shown where the next frame begins.
                reply(WatchProtocol::BadRequest, "malformed set call");
                continue;
            }
            QByteArray text;
            const qint32 status = m_server->handleSet(code, groups, &text);
            if (status != WatchProtocol::Accepted)
                std::fprintf(stderr, "Orvel Watch: %s\n", text.constData());
            reply(status, text);
        } else {
            drop("unknown message");
            return;
        }
    }
    // takeFrame also returns false for a frame that is merely incomplete, so only this flag tells
    // that waiting would be pointless.
    if (oversized)
        drop("frame too large");
}

void WatchSession::reply(qint32 status, const QByteArray& text)
{
    m_socket->write(WatchProtocol::frame(WatchProtocol::replyBody(status, text)));
    m_socket->flush();
}

void WatchSession::drop(const QByteArray& reason)
{
    std::fprintf(stderr, "Orvel Watch: closing a connection: %s\n", reason.constData());
    m_closing = true;
    m_buffer.clear();
    // Qt writes pending bytes out before it closes, so a refusal sent just before this still
    // leaves.
    m_socket->disconnectFromHost();
}
