#include "devicesearch.h"

#include "simgate.h"

#include <system_error>

DeviceSearch::DeviceSearch(int handle, ZkSdkCallback callback, void* user, SimGate* gate, Snapshot snapshot)
    : m_handle(handle)
    , m_callback(callback)
    , m_user(user)
    , m_gate(gate)
    , m_snapshot(std::move(snapshot))
{
}

DeviceSearch::~DeviceSearch()
{
    // The last owner may be the search's own thread (closed from its callback).
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}

bool DeviceSearch::start()
{
    try {
        // The thread keeps its search alive until it has sent the end message.
        m_thread = std::thread([self = shared_from_this()] { self->run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void DeviceSearch::close()
{
    m_cancelled = true;
    m_gate->wake();
    std::lock_guard<std::mutex> lock(m_closeMutex);
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void DeviceSearch::run()
{
    if (m_gate->pass([this] { return m_cancelled.load(); })) {
        const std::vector<ZK_DEVICE_NET_PARAM> found = m_snapshot();
        for (const ZK_DEVICE_NET_PARAM& record : found) {
            if (m_cancelled)
                break;
            // Each report gets its own copy; the receiver may keep the pointer only during the call.
            ZK_DEVICE_NET_PARAM copy = record;
            void* data = &copy;
            m_callback(m_handle, ZK_MSG_SEARCH_DEVICE, &data, m_user);
        }
    }
    void* none = nullptr;
    m_callback(m_handle, ZK_MSG_SEARCH_END, &none, m_user);
}
