/*
 * Looks up the device records behind a channel and starts its live picture, or shows the
 * information text when the channel's disabled field is not zero. The lookup by name hands its
 * channel to the overload that takes one.
 */
#include "camerapreview.h"

#include "camerarecords.h"
#include "recordfield.h"
#include "videownd.h"

namespace {

void play(VideoWnd* window, __tagZkDeviceParam& device, __tagZkChannelParam& channel)
{
    if (channel.disabled != 0)
        window->showInfoText(VideoWnd::INFO_CHANNEL_DISABLED);
    else
        window->startRealPlay(&device, 1, &channel);
}

} // namespace

void CameraPreview::playChannel(VideoWnd* window, const __tagZkChannelParam& channel)
{
    std::vector<__tagZkDeviceParam> devices = CameraRecords::devicesOf(RecordField::text(channel.deviceGuid));
    if (devices.empty())
        return;
    // play() needs a channel it may change, and the caller's is const.
    __tagZkChannelParam copy = channel;
    play(window, devices.front(), copy);
}

bool CameraPreview::playCamera(VideoWnd* window, const QString& cameraName)
{
    // Stopped before the lookup, so an unknown name does not leave the previous picture running.
    window->autoStop();
    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    if (!CameraRecords::channelByName(cameraName, &channel))
        return false;
    playCamera(window, channel);
    return true;
}

void CameraPreview::playCamera(VideoWnd* window, const __tagZkChannelParam& channel)
{
    window->autoStop();
    __tagZkChannelParam copy = channel;
    std::vector<__tagZkDeviceParam> devices
        = CameraRecords::devicesOf(RecordField::text(channel.deviceGuid), QStringLiteral(ZK_LOCAL_SERVER_GUID));
    // An empty device list starts nothing, yet the call by name still returns true.
    for (__tagZkDeviceParam& device : devices)
        play(window, device, copy);
}
