// Test control of the client SDK's simulation: hold searches and connects at
// gates, count connect attempts, make devices unreachable or operations
// refused, and see the plug-in registrations and open connections. None of it
// sleeps: a test waits for what it needs with ZkSimWaitHeld.
#ifndef ZKSDKSIM_H
#define ZKSDKSIM_H

#include "zkclientsdk.h"

// Failure results of the SDK calls (all below 0).
enum __enumZkSimError {
    ZK_SIM_ERR_NOT_INITIALISED = -1,   // before ZkInitClientSDK or after ZkClientSDKCleanup
    ZK_SIM_ERR_ARGUMENT = -2,          // null record, bad count, operation code of another call
    ZK_SIM_ERR_NO_DEVICE = -3,         // no catalogue device at that address and port (or serial)
    ZK_SIM_ERR_UNREACHABLE = -4,       // the device does not answer
    ZK_SIM_ERR_PROTOCOL = -5,          // the device does not answer on that protocol family and kind
    ZK_SIM_ERR_ACCOUNT = -6,           // user name or password refused (device login or server greeting)
    ZK_SIM_ERR_HANDLE = -7,            // unknown or closed handle
    ZK_SIM_ERR_NOT_LOGGED_IN = -8,
    ZK_SIM_ERR_REFUSED = -9,           // the device or the recording server refused the operation
    ZK_SIM_ERR_SERVER_UNREACHABLE = -10,
    ZK_SIM_ERR_NOT_LOOPBACK = -11,     // the recording server is only ever reached on this machine
    ZK_SIM_ERR_CATALOGUE = -12,        // the device catalogue could not be read or written
    ZK_SIM_ERR_WRONG_TARGET = -13      // a device call on the recording server's handle or the reverse
};

// Where the callers wait.
#define ZK_SIM_GATE_SEARCH 1    // a search, before it reports anything
#define ZK_SIM_GATE_CONNECT 2   // ZkSdkConnectDevice, after counting the attempt

// Opens both gates, forgets attempts, refusals and unreachable marks.
ZKCLIENTSDK_API void ZkSimReset();

// A closed gate holds every caller until it is opened or lets some through.
ZKCLIENTSDK_API int ZkSimCloseGate(int gate);
ZKCLIENTSDK_API int ZkSimOpenGate(int gate);
// Lets that many of the held (or next) callers through while the gate stays closed.
ZKCLIENTSDK_API int ZkSimReleaseGate(int gate, int count);
// Lets through the one caller for this address (peer-to-peer kinds: serial
// number), held or next, while the gate stays closed; the others stay held.
ZKCLIENTSDK_API int ZkSimReleaseGateFor(int gate, const char* addressOrSerial);
// Waits until at least count callers are held; 0, or below 0 after timeoutMs.
ZKCLIENTSDK_API int ZkSimWaitHeld(int gate, int count, int timeoutMs);
ZKCLIENTSDK_API int ZkSimHeld(int gate);

// Connect attempts so far that named this address (peer-to-peer kinds: serial number).
ZKCLIENTSDK_API int ZkSimConnectAttempts(const char* addressOrSerial);
// Marks the devices with this address or serial number unreachable (0) or
// reachable again (1), on top of the catalogue; not written to the catalogue.
ZKCLIENTSDK_API int ZkSimSetReachable(const char* addressOrSerial, int reachable);
// Makes get and set calls with this operation code refuse (1) or work again (0).
ZKCLIENTSDK_API int ZkSimRefuseOperation(int operation, int refuse);

// Plug-in registrations since the last ZkInitClientSDK, in order.
#define ZK_SIM_PLUGIN_NET_ACCESS 1
#define ZK_SIM_PLUGIN_CODEC_OUTPUT 2
ZKCLIENTSDK_API int ZkSimPluginCount();
// Copies registration index; the file name is cut to fileSize - 1 bytes. 0, or below 0.
ZKCLIENTSDK_API int ZkSimPluginAt(int index, int* type, int* protocol, int* deviceKind,
                                  char* file, int fileSize);

// Connections made and not yet disconnected.
ZKCLIENTSDK_API int ZkSimOpenHandles();

#endif
