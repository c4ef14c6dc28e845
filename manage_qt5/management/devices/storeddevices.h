// The devices the installation already holds, as the checks that keep a
// device from being stored twice need them: names, serial numbers, and
// address with port.
#ifndef STOREDDEVICES_H
#define STOREDDEVICES_H

#include "zkrecords.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

class StoredDevices
{
public:
    // Reads the local server's devices; false when the database cannot
    // answer (then nothing is known and nothing should be stored).
    bool read();

    // Counts a device as held, so that later ones of the same add see it.
    void add(const __tagZkDeviceParam& device);

    bool hasName(const QString& name) const { return m_names.contains(name); }
    // An empty serial number is no evidence of anything.
    bool hasSerial(const QString& serialNumber) const;
    // Peer-to-peer devices all share the relay's address: they are told
    // apart by serial number only.
    bool hasAddress(const __tagZkDeviceParam& device) const;
    // The name of a device stored at that address, on any port (peer-to-peer
    // devices left out); a null text for none.
    QString nameAtAddress(const QString& address) const { return m_namesByAddress.value(address); }

private:
    QSet<QString> m_names;
    QSet<QString> m_serials;
    QSet<QPair<QString, int>> m_addresses;
    QHash<QString, QString> m_namesByAddress;
};

#endif
