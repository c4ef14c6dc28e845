#include "clientsdksession.h"

#include "zkclientsdk.h"

namespace {

enum PluginKind { NetAccess, CodecOutput };

struct Plugin {
    PluginKind kind;
    int first;  // protocol family; 0 for display plug-ins
    int second; // device kind; output index for display plug-ins
    const char* file;
};

// Protocol families: 13 our own, 14 ONVIF. Device kinds: 902 recording
// server, 201 IPC, 101 DVR, 102 NVR, 106 HVR, 108 and 110 peer-to-peer,
// 208 fisheye.
const Plugin kPlugins[] = {
    {NetAccess, 13, 902, "Partnergate.dll"},
    {NetAccess, 14, 201, "Probegate.dll"},
    {CodecOutput, 0, 0, "Paintgate.dll"},
    {CodecOutput, 0, 1, "Paintgate.dll"},
    {NetAccess, 13, 201, "Relaygate.dll"},
    {NetAccess, 13, 101, "Relaygate.dll"},
    {NetAccess, 13, 102, "Streamgate.dll"},
    {NetAccess, 13, 106, "Streamgate.dll"},
    {NetAccess, 13, 108, "Tunnelgate.dll"},
    {NetAccess, 13, 110, "Tunnelgate.dll"},
    {NetAccess, 13, 208, "Relaygate.dll"},
};

} // namespace

ClientSdkSession::ClientSdkSession()
{
    // A plug-in that fails to register leaves its devices unreachable; the
    // client still starts, as it would without the device.
    ZkInitClientSDK();
    for (const Plugin& plugin : kPlugins) {
        if (plugin.kind == NetAccess)
            ZkSdkRegisterNetAccessPlugin(plugin.first, plugin.second, plugin.file);
        else
            ZkSdkRegisterCodecOutputPlugin(plugin.first, plugin.second, plugin.file);
    }
}

ClientSdkSession::~ClientSdkSession()
{
    ZkClientSDKCleanup();
}
