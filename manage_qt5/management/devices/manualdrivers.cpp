/*
 * Each test takes two things from here: the list of kind and protocol pairs to try in turn, and
 * one zero-filled record built from the row. Port 0 decides which way that record is filled, by
 * serial through the relay or by typed address.
 */
#include "manualdrivers.h"

#include "recordfield.h"

#include <QSettings>

QList<QPair<int, int>> ManualDrivers::attempts(int driverIndex)
{
    // Position is the driver index minus one, so the order has to follow ManualDriverBox::names().
    static const QList<QPair<int, int>> single {
        { ZK_KIND_IPC, ZK_PROTOCOL_ONVIF },      // 1 onvif IPC
        { ZK_KIND_IPC, ZK_PROTOCOL_PRIVATE },    // 2 the maker's IPC
        { ZK_KIND_DVR, ZK_PROTOCOL_PRIVATE },    // 3 DVR
        { ZK_KIND_NVR, ZK_PROTOCOL_PRIVATE },    // 4 NVR
        { ZK_KIND_HVR, ZK_PROTOCOL_PRIVATE },    // 5 HVR
        { ZK_KIND_FISHEYE, ZK_PROTOCOL_PRIVATE } // 6 fisheye
    };
    // Rotates the list by one: indexes 2 to 6 come first and 1, ONVIF, last.
    if (driverIndex == 0)
        return single.mid(1) + single.mid(0, 1);
    // Index 3 reads position 2, the DVR pair.
    if (driverIndex >= 1 && driverIndex <= single.size())
        return { single.at(driverIndex - 1) };
    return {};
}

QString ManualDrivers::relayHost()
{
    QSettings settings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat);
    const QString host = settings.value(QStringLiteral("/P2P/HOST")).toString();
    // No real relay is known here; the placeholder never resolves.
    return host.isEmpty() ? QStringLiteral("p2p-relay.invalid") : host;
}

ZK_DEVICE_PARAM ManualDrivers::record(const Manual_Device_Info& row)
{
    // Kind and protocol stay zero for a typed address until an attempt fills them in.
    auto device = RecordField::zeroed<ZK_DEVICE_PARAM>();
    const QString text = RecordField::text(row.text);
    if (isPeerToPeer(row)) {
        device.protocol = ZK_PROTOCOL_PRIVATE;
        device.deviceKind = peerToPeerKind(row.driverIndex);
        RecordField::setText(device.serialNumber, text);
        RecordField::setText(device.address, relayHost());
        // The row's own port is 0 here, so it cannot be used.
        device.port = 80;
    } else {
        RecordField::setText(device.address, text);
        device.port = row.port;
    }
    RecordField::setText(device.userName, RecordField::text(row.userName));
    RecordField::setText(device.password, RecordField::text(row.password));
    device.channelCount = row.channelCount;
    return device;
}
