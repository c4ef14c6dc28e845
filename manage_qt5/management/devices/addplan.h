// What adding the chosen devices writes: device records, their channels named
// "Camera N" with the smallest free numbers, within the installation's
// channel limit. A device is added whole or not at all, never a second time,
// and never under a name another device has.
#ifndef ADDPLAN_H
#define ADDPLAN_H

#include "storeddevices.h"
#include "zkrecords.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class AddPlan
{
public:
    enum Outcome {
        Added,
        NoRoom,        // its channels do not fit within the limit
        Duplicate      // stored already, or already in this plan
    };
    struct LeftOut {
        QString name;
        Outcome reason;
    };
    // A device added under another name than it came with.
    struct Renamed {
        QString name;
        QString storedAs;
    };

    // The channels the installation has (their names and their number) and
    // its devices.
    AddPlan(const QStringList& takenNames, int channelTotal, const StoredDevices& stored = StoredDevices());
    // Reads them from the configuration database; *readable false when it
    // cannot answer.
    static AddPlan fromDatabase(bool* readable);

    int channelTotal() const { return m_total; }
    // Adds the device with all its channels, renamed when another device has
    // its name; a device that does not fit or is already known is left out.
    Outcome addDevice(__tagZkDeviceParam device);
    const QList<LeftOut>& leftOut() const { return m_leftOut; }
    const QList<Renamed>& renamed() const { return m_renamed; }
    // The record a scanned row is added as: named after its address.
    static __tagZkDeviceParam scannedDevice(const __tagZkDeviceParam& row);

    QString nextChannelName();
    std::vector<__tagZkDeviceParam>& devices() { return m_devices; }
    std::vector<__tagZkChannelParam>& channels() { return m_channels; }

private:
    __tagZkChannelParam channel(const __tagZkDeviceParam& device, int index);
    bool nameTaken(const QString& name) const;
    // The device's name, or the first free one of "name:port", "name (2)", ...
    QString freeName(const __tagZkDeviceParam& device) const;

    QSet<QString> m_taken;
    int m_total;
    StoredDevices m_stored;
    StoredDevices m_planned;
    std::vector<__tagZkDeviceParam> m_devices;
    std::vector<__tagZkChannelParam> m_channels;
    QList<LeftOut> m_leftOut;
    QList<Renamed> m_renamed;
};

#endif
