/*
 * Steps a count of enabled channels up to the maximum and down to 0, and reads the stored channel
 * records to count them or to ask before too many are added. Both database counts fetch the whole
 * list through CSystemInfo and hand it back once read; they differ in what a failed read yields.
 */
#include "channellimit.h"

#include "recordfield.h"
#include "systeminfo.h"
#include "textmessagebox.h"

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
    // A list that was obtained must go back to CSystemInfo; the early returns above hold none.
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

bool ChannelLimit::confirmAdding(QWidget* parent, int chosenChannels)
{
    // A negative choice counts as 0. With 250 stored, 6 more make 256 and pass without a question;
    // 7 make 257 and ask.
    const int total = countStored() + qMax(chosenChannels, 0);
    if (total <= maximum)
        return true;
    const int answer = TextMessageBox::information(
        parent, tr("Orvel"),
        tr("The chosen devices would bring your system to %1 channels, more than the %2 it can hold.\n"
           "A device is added with all of its channels or not at all: devices whose channels do not fit are left "
           "out. Click Add to add the devices that fit, or Cancel to choose again.")
            .arg(total)
            .arg(maximum),
        { tr("Add"), tr("Cancel") }, 0);
    return answer != 1;
}
