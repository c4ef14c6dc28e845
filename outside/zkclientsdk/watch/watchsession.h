#ifndef WATCHSESSION_H
#define WATCHSESSION_H

#include <QByteArray>
#include <QObject>

class QTcpSocket;
class WatchServer;

// One client connection: reads frames, answers each, and closes the
// connection on anything it cannot read.
class WatchSession : public QObject
{
    Q_OBJECT
public:
    // Takes the socket as its child.
    WatchSession(QTcpSocket* socket, WatchServer* server);

private:
    void readFrames();
    void reply(qint32 status, const QByteArray& text);
    void drop(const QByteArray& reason);

    QTcpSocket* m_socket;
    WatchServer* m_server;
    QByteArray m_buffer;
    bool m_greeted = false;
    bool m_closing = false;
};

#endif
