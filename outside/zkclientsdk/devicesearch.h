#ifndef DEVICESEARCH_H
#define DEVICESEARCH_H

#include "zkclientsdk.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class SimGate;

// One running search: on a thread of its own it reports each device of a
// snapshot (message 7) and then exactly one end message (8).
class DeviceSearch : public std::enable_shared_from_this<DeviceSearch>
{
public:
    using Snapshot = std::function<std::vector<ZK_DEVICE_NET_PARAM>()>;

    DeviceSearch(int handle, ZkSdkCallback callback, void* user, SimGate* gate, Snapshot snapshot);
    ~DeviceSearch();
    DeviceSearch(const DeviceSearch&) = delete;
    DeviceSearch& operator=(const DeviceSearch&) = delete;

    bool start();
    // Stops reporting devices; the end message still comes if it has not.
    // Returns once no further callback can come, except when called from this
    // search's own callback, which cannot wait for itself.
    void close();

private:
    void run();

    const int m_handle;
    const ZkSdkCallback m_callback;
    void* const m_user;
    SimGate* const m_gate;
    const Snapshot m_snapshot;
    std::atomic<bool> m_cancelled{false};
    std::thread m_thread;
    std::mutex m_closeMutex;    // one joiner at a time
};

#endif
