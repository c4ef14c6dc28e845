#ifndef WATCHSERVER_H
#define WATCHSERVER_H

#include "watchjournal.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>

// The recording server: listens on the loopback address, greets each
// connection with an account check and journals every set call it accepts.
class WatchServer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // 0: any free port.
        quint16 port = WatchProtocol::defaultPort;
        QByteArray user = "syickzoftf";
        QByteArray password = "vexholmstrider";
        QSet<qint32> refusedCodes;
        QString stateDir;
    };

    explicit WatchServer(const Options& options, QObject* parent = nullptr);

    enum StartResult { Started, JournalUnavailable, PortUnavailable };
    // Opens the journal and starts listening; errorText() tells a failure.
    StartResult start();
    quint16 port() const;
    QString errorText() const { return m_error; }
    QString journalPath() const { return m_journal.filePath(); }

    bool accountMatches(const QByteArray& user, const QByteArray& password) const;
    // Checks and journals one set call; returns the reply status.
    qint32 handleSet(qint32 code, const QList<WatchProtocol::RecordGroup>& groups, QByteArray* text);

private:
    void acceptConnections();

    Options m_options;
    QTcpServer m_server;
    WatchJournal m_journal;
    QString m_error;
};

#endif
