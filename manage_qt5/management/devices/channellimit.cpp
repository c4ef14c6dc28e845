#include "channellimit.h"

#include "recordfield.h"
#include "systeminfo.h"

bool ChannelLimit::enable()
{
    if (m_enabled >= maximum)
        return false;
    ++m_enabled;
    return true;
}

void ChannelLimit::disable()
{
    if (m_enabled > 0)
        --m_enabled;
}

int ChannelLimit::countEnabled()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return -1;
    const auto filter = RecordField::zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    if (!list)
        return -1;
    int enabled = 0;
    for (int i = 0; i < list->count; ++i) {
        if (list->list[i].disabled == 0)
            ++enabled;
    }
    info->ReleaseChannelParamList(list);
    return enabled;
}

int ChannelLimit::countStored()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info ? info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false) : nullptr;
    if (!list)
        return 0;
    const int count = list->count;
    info->ReleaseChannelParamList(list);
    return count;
}
