#ifndef SIMDEVICE_H
#define SIMDEVICE_H

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// One simulated device of the catalogue.
struct SimDevice
{
    QString name;
    QString serialNumber;        // unique in the catalogue
    int kind = 0;
    QList<int> protocols;        // families it answers on
    QString address;
    int port = 0;                // the SDK's connect port; the HTTP port answers as well; never in a scan report
    int httpPort = 0;
    int rtspPort = 0;
    int channels = 0;
    QList<QPair<QByteArray, QByteArray>> accounts;    // user name, password
    QString subnetMask;
    QString gateway;
    QString dns;
    bool dhcp = false;
    bool reachable = true;
    QJsonObject source;          // the entry as read, so unknown keys survive a write-back

    bool answers(int protocol) const { return protocols.contains(protocol); }
    // Reached through the relay by serial number, not on the local network.
    bool isPeerToPeer() const { return kind == 108 || kind == 110; }
};

#endif
