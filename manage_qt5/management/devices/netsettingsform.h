// What the device network settings dialog sends: the scan's record with the
// typed settings, and whether the typed settings are complete.
#ifndef NETSETTINGSFORM_H
#define NETSETTINGSFORM_H

#include "zkrecords.h"

#include <QString>

struct NetSettingsForm {
    enum Problem { Complete, IncompleteAddress, MissingPort };

    QString address;
    QString subnetMask;
    QString gateway;
    QString dns;
    QString httpPort;
    QString rtspPort;
    bool dhcp = false;

    static bool isOnvif(const ZK_DEVICE_NET_PARAM& record) { return record.protocol == ZK_PROTOCOL_ONVIF; }
    // A masked address field with nothing typed reads "...".
    static bool isBlankAddress(const QString& text);
    static bool isCompleteAddress(const QString& text);

    // Address and mask must be whole addresses; for other than ONVIF devices
    // the gateway and DNS may be left blank but not half typed, and both
    // ports must be given.
    Problem problem(bool onvif) const;
    // The scan's record with the typed settings written in; ONVIF devices
    // take only the address and the mask.
    ZK_DEVICE_NET_PARAM apply(const ZK_DEVICE_NET_PARAM& scanned) const;
    // The record that connects to the device as the scan reported it.
    static ZK_DEVICE_PARAM connection(const ZK_DEVICE_NET_PARAM& scanned, const QString& user,
                                      const QString& password);
};

#endif
