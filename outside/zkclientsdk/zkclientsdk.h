// The client SDK: devices and the recording server, as plain C functions over
// the shared records. Results below 0 are failures; handles are >= 0.
// ZkInitClientSDK comes first: before it, and after ZkClientSDKCleanup, every
// call fails. Search messages come on a thread of the SDK's own; for message 8
// *data is null. Set and get calls never call the callback.
#ifndef ZKCLIENTSDK_H
#define ZKCLIENTSDK_H

#include "zkrecords.h"

#if defined(ZKCLIENTSDK_LIBRARY)
#  define ZKCLIENTSDK_API extern "C" __attribute__((visibility("default")))
#else
#  define ZKCLIENTSDK_API extern "C"
#endif

// Message types of the callback.
#define ZK_MSG_SEARCH_DEVICE 7   // *data points at one ZK_DEVICE_NET_PARAM
#define ZK_MSG_SEARCH_END 8      // the search is over

typedef int (*ZkSdkCallback)(int handle, int messageType, void** data, void* user);

ZKCLIENTSDK_API int ZkInitClientSDK();
ZKCLIENTSDK_API int ZkClientSDKCleanup();

ZKCLIENTSDK_API int ZkSdkRegisterNetAccessPlugin(int protocol, int deviceKind, const char* pluginFile);
ZKCLIENTSDK_API int ZkSdkRegisterCodecOutputPlugin(int protocol, int deviceKind, const char* pluginFile);

ZKCLIENTSDK_API int ZkSdkOpenSearchDevice(ZK_DEVICE_PARAM* searchTemplate, int searchOption,
                                          ZkSdkCallback callback, void* user);
ZKCLIENTSDK_API int ZkSdkCloseSearchDevice(int searchHandle);

ZKCLIENTSDK_API int ZkSdkConnectDevice(ZK_DEVICE_PARAM* device, int option);
ZKCLIENTSDK_API int ZkSdkDisConnectDevice(int handle);
ZKCLIENTSDK_API int ZkSdkLoginDevice(int handle);
ZKCLIENTSDK_API int ZkSdkLogoutDevice(int handle);

ZKCLIENTSDK_API int ZkSdkGetNetParam(int handle, int operation, ZK_DEVICE_NET_PARAM* param, int count,
                                     ZkSdkCallback callback, void* user);
ZKCLIENTSDK_API int ZkSdkSetNetParam(int handle, int operation, ZK_DEVICE_NET_PARAM* param, int count,
                                     ZkSdkCallback callback, void* user);

ZKCLIENTSDK_API int ZkSdkSetDeviceParam(int handle, int operation, ZK_DEVICE_PARAM* devices, int deviceCount,
                                        ZK_CHANNEL_PARAM* channels, int channelCount,
                                        ZkSdkCallback callback, void* user);
ZKCLIENTSDK_API int ZkSdkSetStorageParam(int handle, int operation, ZK_STORAGE_INFO* rows, int count,
                                         ZkSdkCallback callback, void* user);
ZKCLIENTSDK_API int ZkSdkSetArchiveParam(int handle, int operation, ZK_ARCHIVE_INFO* rows, int count,
                                         ZkSdkCallback callback, void* user);

#endif
