// The scan's filter: which report becomes a row, one case per step of the
// chain, the address ranges and the port-list grammar.
#include "scanfilter.h"

#include "recordfield.h"

#include <QtTest>

using RecordField::zeroed;

namespace {

// Builds the record handed to decide(). It starts from a zeroed structure, so fields not set here
// stay 0. Both port fields get the same number, so a case gives one port whichever of the two is
// read.
ZK_DEVICE_PARAM report(const QString& address, int protocol, int port = 80, const QString& name = "cam")
{
    auto d = zeroed<ZK_DEVICE_PARAM>();
    RecordField::setText(d.address, address);
    RecordField::setText(d.name, name);
    d.protocol = protocol;
    d.port = port;
    d.httpPort = port;
    return d;
}

} // namespace

// Qt Test runs each _data() slot first, then the slot of the same name once for every row it
// added. The fetched names and types must match the columns.
class tst_ScanFilter : public QObject
{
    Q_OBJECT

private slots:
    void portListed_data();
    void portListed();
    void inRange_data();
    void inRange();
    void decide_data();
    void decide();
};

void tst_ScanFilter::portListed_data()
{
    QTest::addColumn<QString>("ports");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("listed");
    const QString list = QStringLiteral("80,8080-8090,81");
    for (int port : { 80, 81, 8080, 8085, 8090 })
        QTest::addRow("%d in the list", port) << list << port << true;
    // The misses sit right beside the hits: 8079 and 8091 are one outside 8080-8090, while 8080
    // and 8090 themselves count as listed.
    for (int port : { 79, 82, 8079, 8091, 0 })
        QTest::addRow("%d not in the list", port) << list << port << false;
    QTest::newRow("reversed range low end") << "9000-8000" << 8000 << true;
    QTest::newRow("reversed range high end") << "9000-8000" << 9000 << true;
    QTest::newRow("reversed range outside") << "9000-8000" << 9001 << false;
    // A minus in first place does not split a range. If it did, "-80" would read as 0 to 80 and 80
    // would be listed.
    QTest::newRow("leading minus is a number") << "-80" << 80 << false;
    QTest::newRow("leading minus equals itself") << "-80" << -80 << true;
    QTest::newRow("letters read as 0") << "http" << 0 << true;
    QTest::newRow("letters match no real port") << "http" << 80 << false;
    // Letters count as 0 in a range too, so "x-90" is 0 to 90 and holds 45.
    QTest::newRow("range with letters") << "x-90" << 45 << true;
    QTest::newRow("blanks around a number") << " 80 " << 80 << true;
    QTest::newRow("single port") << "554" << 554 << true;
}

void tst_ScanFilter::portListed()
{
    QFETCH(QString, ports);
    QFETCH(int, port);
    QFETCH(bool, listed);
    QCOMPARE(ScanFilter::portListed(ports, port), listed);
}

void tst_ScanFilter::inRange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("inside");
    QTest::newRow("low end") << "192.168.1.100" << "192.168.1.200" << "192.168.1.100" << true;
    QTest::newRow("high end") << "192.168.1.100" << "192.168.1.200" << "192.168.1.200" << true;
    QTest::newRow("below") << "192.168.1.100" << "192.168.1.200" << "192.168.1.99" << false;
    QTest::newRow("reversed") << "192.168.1.200" << "192.168.1.100" << "192.168.1.150" << true;
    QTest::newRow("numeric, not text order") << "10.0.0.9" << "10.0.0.10" << "10.0.0.10" << true;
    QTest::newRow("across octets") << "10.0.0.250" << "10.0.1.5" << "10.0.1.1" << true;
    QTest::newRow("host name is 0") << "0.0.0.0" << "0.0.0.1" << "camera.local" << true;
    QTest::newRow("host name outside") << "10.0.0.1" << "10.0.0.9" << "camera.local" << false;
}

void tst_ScanFilter::inRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, address);
    QFETCH(bool, inside);
    // The port list fills the third field of the range; the call passes an address and no port.
    QCOMPARE(ScanFilter::inRange({ from, to, "80" }, address), inside);
}

void tst_ScanFilter::decide_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("name");
    // The action travels as an int so the column needs no registered enum type. In the row column,
    // -1 means that decide() leaves the row number unchecked.
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("row");
    const int own = ZK_PROTOCOL_PRIVATE;
    const int onvif = ZK_PROTOCOL_ONVIF;
    QTest::newRow("end marker") << 0 << "" << 0 << "search_device_end" << int(ScanFilter::EndOfSearch) << -1;
    QTest::newRow("end marker of a failed search") << 0 << "" << 0 << "search_device_end!" << int(ScanFilter::EndOfSearch) << -1;
    // Port 9999 is in no range's list, yet the result is DropKnown: the known address is tested
    // before the ranges.
    QTest::newRow("in the database, other port") << own << "10.0.0.5" << 9999 << "x" << int(ScanFilter::DropKnown) << -1;
    QTest::newRow("listed over own protocol") << own << "10.0.0.20" << 80 << "x" << int(ScanFilter::DropListed) << 0;
    QTest::newRow("onvif after own protocol") << onvif << "10.0.0.20" << 80 << "x" << int(ScanFilter::DropListed) << 0;
    QTest::newRow("own protocol after onvif") << own << "10.0.0.21" << 80 << "x" << int(ScanFilter::ReplaceRow) << 1;
    QTest::newRow("onvif after onvif") << onvif << "10.0.0.21" << 80 << "x" << int(ScanFilter::DropListed) << 1;
    QTest::newRow("outside every range") << own << "10.0.1.7" << 80 << "x" << int(ScanFilter::DropOutside) << -1;
    QTest::newRow("in a range, port not listed") << own << "10.0.0.30" << 81 << "x" << int(ScanFilter::DropOutside) << -1;
    QTest::newRow("second range") << own << "172.16.0.3" << 8085 << "x" << int(ScanFilter::Add) << -1;
    QTest::newRow("first range") << own << "10.0.0.30" << 80 << "x" << int(ScanFilter::Add) << -1;
}

void tst_ScanFilter::decide()
{
    QFETCH(int, protocol);
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, name);
    QFETCH(int, action);
    QFETCH(int, row);
    ScanFilter filter;
    filter.setKnownAddresses({ "10.0.0.5" });
    filter.setRanges({ { "10.0.0.1", "10.0.0.100", "80" }, { "172.16.0.1", "172.16.0.9", "8080-8090" } });
    // The expected row numbers index this list: 0 is held by the private protocol, 1 by ONVIF.
    // Only the second gives way to a private report.
    const QList<ScanFilter::Row> rows { { "10.0.0.20", ZK_PROTOCOL_PRIVATE }, { "10.0.0.21", ZK_PROTOCOL_ONVIF } };
    const ScanFilter::Decision decision = filter.decide(report(address, protocol, port, name), rows);
    QCOMPARE(int(decision.action), action);
    if (row >= 0)
        QCOMPARE(decision.row, row);

    // Without ranges every new device is taken, whatever its port.
    if (action == ScanFilter::DropOutside) {
        // The same report is decided again with no ranges, on the same filter with its known
        // address still set.
        filter.setRanges({});
        QCOMPARE(int(filter.decide(report(address, protocol, port, name), rows).action), int(ScanFilter::Add));
    }
}

QTEST_MAIN(tst_ScanFilter)
#include "tst_scanfilter.moc"
