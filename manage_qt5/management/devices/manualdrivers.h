// The drivers a manual row's connection test tries, and the SDK record it
// connects with.
#ifndef MANUALDRIVERS_H
#define MANUALDRIVERS_H

#include "manualdeviceinfo.h"
#include "zkrecords.h"

#include <QList>
#include <QPair>
#include <QString>

class ManualDrivers
{
public:
    // (device kind, protocol family) per attempt, in the order tried; "Auto-detect"
    // (index 0) tries the maker's kinds before ONVIF. Empty for an unknown index.
    static QList<QPair<int, int>> attempts(int driverIndex);
    // Peer-to-peer rows have port 0 and are reached by serial through the relay.
    static bool isPeerToPeer(const Manual_Device_Info& row) { return row.port == 0; }
    static int peerToPeerKind(int driverIndex) { return driverIndex == 0 ? ZK_KIND_P2P_108 : ZK_KIND_P2P_110; }
    // The outside relay's host: "/P2P/HOST" of the settings file, or a default.
    static QString relayHost();
    // The record a test connects with; kind and protocol are set per attempt
    // for typed addresses.
    static ZK_DEVICE_PARAM record(const Manual_Device_Info& row);
};

#endif
