/*
 * Initialises the client SDK, registers the plug-ins with it and cleans it up again in the
 * destructor. Registration comes after ZkInitClientSDK.
 */
#include "clientsdkscope.h"

#include "zkclientsdk.h"

namespace {

// Protocol and device kind together pick the file: kind 201 has one entry under 14 and another
// under 13, and several pairs share a file.
struct NetAccessPlugin
{
    int protocol;
    int deviceKind;
    const char* file;
};

// Protocol families: 13 our own, 14 ONVIF. The SDK finds the files itself.
const NetAccessPlugin netAccessPlugins[] = {
    {13, 902, "Partnergate.dll"},   // the recording server
    {13, 50, "Nestgate.dll"},
    {14, 201, "Probegate.dll"},
    {13, 201, "Relaygate.dll"},
    {13, 101, "Relaygate.dll"},
    {13, 208, "Relaygate.dll"},
    {13, 102, "Streamgate.dll"},
    {13, 106, "Streamgate.dll"},
    {13, 108, "Tunnelgate.dll"},    // peer-to-peer
    {13, 110, "Tunnelgate.dll"},
};

} // namespace

ClientSdkScope::ClientSdkScope()
{
    ZkInitClientSDK();
    for (const NetAccessPlugin& plugin : netAccessPlugins)
        ZkSdkRegisterNetAccessPlugin(plugin.protocol, plugin.deviceKind, plugin.file);
    ZkSdkRegisterCodecOutputPlugin(0, 0, "Paintgate.dll");
}

ClientSdkScope::~ClientSdkScope()
{
    ZkClientSDKCleanup();
}
