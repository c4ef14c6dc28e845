/*
 * Turns one search report into a decision and changes nothing itself: the caller passes in the
 * current rows and acts on the answer. The tests run in a fixed order (end marker, known address,
 * listed row, ranges), and the first that applies decides. Known and listed devices are matched by
 * address text, ranges by the address as a number.
 */
#include "scanfilter.h"

#include "recordfield.h"

#include <QHostAddress>

bool ScanFilter::isEndMarker(const ZK_DEVICE_PARAM& device)
{
    return RecordField::text(device.name).startsWith(QLatin1String(ZK_SEARCH_END_NAME));
}

quint32 ScanFilter::ipv4(const QString& text)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return 0;
    // QHostAddress also takes forms such as "10" or "1.2"; only four parts count.
    if (text.split(QLatin1Char('.')).size() != 4)
        return 0;
    return address.toIPv4Address();
}

bool ScanFilter::inRange(const Range& range, const QString& address)
{
    quint32 low = ipv4(range.from);
    quint32 high = ipv4(range.to);
    if (low > high)
        std::swap(low, high);
    const quint32 value = ipv4(address);
    return low <= value && value <= high;
}

bool ScanFilter::portListed(const QString& ports, int port)
{
    for (const QString& item : ports.split(QLatin1Char(','))) {
        // The search starts at index 1, so a leading minus makes no range: "8080-8090" is one,
        // "-5" is a single number.
        if (item.indexOf(QLatin1Char('-'), 1) > 0) {
            const QStringList ends = item.split(QLatin1Char('-'));
            int low = ends.value(0).toInt();
            int high = ends.value(1).toInt();
            if (low > high)
                std::swap(low, high);
            if (low <= port && port <= high)
                return true;
        } else if (item.toInt() == port) {
            return true;
        }
    }
    return false;
}

bool ScanFilter::accepted(const QList<Range>& ranges, const QString& address, int port)
{
    if (ranges.isEmpty())
        return true;
    for (const Range& range : ranges)
        if (inRange(range, address) && portListed(range.ports, port))
            return true;
    return false;
}

ScanFilter::Decision ScanFilter::decide(const ZK_DEVICE_PARAM& device, const QList<Row>& rows) const
{
    if (isEndMarker(device))
        return { EndOfSearch };
    const QString address = RecordField::text(device.address);
    if (m_known.contains(address))
        return { DropKnown };
    // This comes before the range test, so a listed address is dropped or replaced even when it
    // lies outside the ranges. The port plays no part in the match.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).address != address)
            continue;
        // A report over the maker's own protocol wins over an ONVIF one.
        if (rows.at(i).protocol != ZK_PROTOCOL_PRIVATE && device.protocol == ZK_PROTOCOL_PRIVATE)
            return { ReplaceRow, i };
        return { DropListed, i };
    }
    if (!accepted(m_ranges, address, device.port))
        return { DropOutside };
    return { Add };
}
