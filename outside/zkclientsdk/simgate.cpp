/*
 * Holds callers of pass() while the gate is closed and lets them on by opening, by permits or by
 * cancellation. All state sits under one mutex, and one condition variable serves both the held
 * callers and waitHeld(), so changes are announced with notify_all().
 */
#include "simgate.h"

#include <chrono>

void SimGate::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    m_permits = 0;
    m_keyPermits.clear();
}

void SimGate::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = false;
    m_permits = 0;
    m_keyPermits.clear();
    m_changed.notify_all();
}

void SimGate::release(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Permits add up and wait for later callers: after release(2) with one caller held, the next
    // one passes too.
    if (count > 0)
        m_permits += count;
    m_changed.notify_all();
}

void SimGate::releaseFor(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keyPermits.insert(key);
    m_changed.notify_all();
}

bool SimGate::pass(const std::function<bool()>& cancelled, const std::string& key)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Runs with the mutex held, so cancelled() must not call back into this gate.
    auto isCancelled = [&] { return cancelled && cancelled(); };
    if (!m_closed)
        return !isCancelled();
    ++m_held;
    // For waitHeld(), which waits on the same condition for m_held to rise.
    m_changed.notify_all();
    const auto ownPermit = [&] { return !key.empty() && m_keyPermits.count(key) > 0; };
    m_changed.wait(lock, [&] { return !m_closed || m_permits > 0 || ownPermit() || isCancelled(); });
    --m_held;
    m_changed.notify_all();
    if (isCancelled())
        return false;
    // A gate that was opened has no permits left to spend; taking one would drive the count to -1.
    if (m_closed) {
        // A permit named for this caller before one for anybody.
        if (ownPermit())
            m_keyPermits.erase(m_keyPermits.find(key));
        else
            --m_permits;
    }
    return true;
}

void SimGate::wake()
{
    // Taking the mutex keeps the notice from falling between a caller's look at its cancellation
    // and its sleep. The flag must be set before this call.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.notify_all();
}

int SimGate::held() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

bool SimGate::waitHeld(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                              [&] { return m_held >= count; });
}
