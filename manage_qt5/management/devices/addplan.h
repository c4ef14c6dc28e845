// What adding the chosen devices writes: device records, their channels named
// "Camera N" with the smallest free numbers, cut off at the installation's
// channel limit.
#ifndef ADDPLAN_H
#define ADDPLAN_H

#include "zkrecords.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class AddPlan
{
public:
    // The channels the installation has: their names and their number.
    AddPlan(const QStringList& takenNames, int channelTotal);
    // Reads them from the configuration database; none when it cannot answer.
    static AddPlan fromDatabase();

    bool full() const;
    int channelTotal() const { return m_total; }
    // Adds the device with as many of its channels as the limit leaves room
    // for; false (and nothing added) when the installation is already full.
    bool addDevice(const __tagZkDeviceParam& device);
    // The record a scanned row is added as: named after its address.
    static __tagZkDeviceParam scannedDevice(const __tagZkDeviceParam& row);

    QString nextChannelName();
    std::vector<__tagZkDeviceParam>& devices() { return m_devices; }
    std::vector<__tagZkChannelParam>& channels() { return m_channels; }

private:
    __tagZkChannelParam channel(const __tagZkDeviceParam& device, int index);

    QSet<QString> m_taken;
    int m_total;
    std::vector<__tagZkDeviceParam> m_devices;
    std::vector<__tagZkChannelParam> m_channels;
};

#endif
