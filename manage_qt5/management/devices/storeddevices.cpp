/*
 * Builds lookup sets from one snapshot of the stored devices and answers the duplicate checks from
 * memory. read() fills them through add(), and devices added later stay until the next successful
 * read().
 */
#include "storeddevices.h"

#include "hardwareedit.h"
#include "recordfield.h"
#include "storeddevicesnapshot.h"

bool StoredDevices::read()
{
    QVector<__tagZkDeviceParam> devices;
    if (!StoredDeviceSnapshot::readAll(&devices))
        return false;
    // Cleared only once the snapshot is read: a failed read leaves the earlier sets as they were.
    m_names.clear();
    m_serials.clear();
    m_addresses.clear();
    m_namesByAddress.clear();
    for (const __tagZkDeviceParam& device : qAsConst(devices))
        add(device);
    return true;
}

void StoredDevices::add(const __tagZkDeviceParam& device)
{
    m_names.insert(RecordField::text(device.name));
    const QString serial = RecordField::text(device.serialNumber);
    if (!serial.isEmpty())
        m_serials.insert(serial);
    if (!HardwareEdit::isPeerToPeer(device)) {
        m_addresses.insert({ RecordField::text(device.address), device.port });
        // The key has no port, so of several devices at one address the last added gives the name.
        m_namesByAddress.insert(RecordField::text(device.address), RecordField::text(device.name));
    }
}

bool StoredDevices::hasSerial(const QString& serialNumber) const
{
    return !serialNumber.isEmpty() && m_serials.contains(serialNumber);
}

bool StoredDevices::hasAddress(const __tagZkDeviceParam& device) const
{
    return !HardwareEdit::isPeerToPeer(device) && m_addresses.contains({ RecordField::text(device.address), device.port });
}
