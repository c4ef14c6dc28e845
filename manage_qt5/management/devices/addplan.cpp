#include "addplan.h"

#include "channellimit.h"
#include "recordfield.h"
#include "systeminfo.h"

#include <cstring>

AddPlan::AddPlan(const QStringList& takenNames, int channelTotal)
    : m_taken(takenNames.begin(), takenNames.end())
    , m_total(channelTotal)
{
}

AddPlan AddPlan::fromDatabase()
{
    QStringList names;
    int total = 0;
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkChannelParam>();
    if (__tagZkChannelParamList* list = info ? info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false)
                                             : nullptr) {
        total = list->count;
        for (int i = 0; i < list->count; ++i)
            names << RecordField::text(list->list[i].name);
        info->ReleaseChannelParamList(list);
    }
    return AddPlan(names, total);
}

bool AddPlan::full() const
{
    return m_total >= ChannelLimit::maximum;
}

QString AddPlan::nextChannelName()
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Camera %1").arg(n);
        if (!m_taken.contains(name)) {
            m_taken.insert(name);
            return name;
        }
    }
}

__tagZkChannelParam AddPlan::channel(const __tagZkDeviceParam& device, int index)
{
    auto c = RecordField::zeroed<__tagZkChannelParam>();
    CSystemInfo::GetGuid(c.channelGuid, int(sizeof c.channelGuid));
    std::memcpy(c.deviceGuid, device.deviceGuid, sizeof c.deviceGuid);
    RecordField::setText(c.name, nextChannelName());
    c.channelIndex = index;
    c.field164 = 200;
    std::memcpy(c.channelGuidCopy, c.channelGuid, sizeof c.channelGuidCopy);
    c.withinLimit = 1;
    return c;
}

bool AddPlan::addDevice(const __tagZkDeviceParam& device)
{
    if (full())
        return false;
    m_devices.push_back(device);
    for (int n = 0; n < device.channelCount && !full(); ++n) {
        m_channels.push_back(channel(device, n));
        ++m_total;
    }
    return true;
}

__tagZkDeviceParam AddPlan::scannedDevice(const __tagZkDeviceParam& row)
{
    __tagZkDeviceParam device = row;
    RecordField::setText(device.name, RecordField::text(row.address));
    return device;
}
