#include "storeddevices.h"

#include "hardwareedit.h"
#include "recordfield.h"
#include "systeminfo.h"

bool StoredDevices::read()
{
    m_names.clear();
    m_serials.clear();
    m_addresses.clear();
    m_namesByAddress.clear();
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = RecordField::zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    __tagZkDeviceParamList* list = info ? info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false) : nullptr;
    if (!list)
        return false;
    for (int i = 0; i < list->count && list->list; ++i)
        add(list->list[i]);
    info->ReleaseDeviceParamList(list);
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
