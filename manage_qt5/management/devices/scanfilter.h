// Which search report becomes a row of the found-device table: end markers,
// devices already known or listed, and the address ranges with their ports.
#ifndef SCANFILTER_H
#define SCANFILTER_H

#include "zkrecords.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class ScanFilter
{
public:
    struct Range {
        QString from;
        QString to;
        QString ports;
    };
    // A row already in the table: its address and protocol family.
    struct Row {
        QString address;
        int protocol = 0;
    };
    enum Action { EndOfSearch, DropKnown, DropListed, ReplaceRow, DropOutside, Add };
    struct Decision {
        Action action;
        int row = -1;    // the table row for ReplaceRow
    };

    void setKnownAddresses(const QSet<QString>& addresses) { m_known = addresses; }
    void setRanges(const QList<Range>& ranges) { m_ranges = ranges; }

    Decision decide(const ZK_DEVICE_PARAM& device, const QList<Row>& rows) const;

    static bool isEndMarker(const ZK_DEVICE_PARAM& device);
    // Dotted IPv4 as a number; 0 for anything else.
    static quint32 ipv4(const QString& text);
    static bool inRange(const Range& range, const QString& address);
    // "80,8080-8090,81": single ports and ranges, ends included.
    static bool portListed(const QString& ports, int port);
    static bool accepted(const QList<Range>& ranges, const QString& address, int port);

private:
    QSet<QString> m_known;
    QList<Range> m_ranges;
};

#endif
