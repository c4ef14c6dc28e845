#ifndef SIMGATE_H
#define SIMGATE_H

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>

// A gate that a test closes to hold callers at a known point and opens, or
// lets a counted number through, to let them on.
class SimGate
{
public:
    void close();
    void open();
    void release(int count);
    // Lets through the one caller (held or next) that passes with this key.
    void releaseFor(const std::string& key);

    // Passes at once while open; otherwise waits for a release, the opening,
    // or cancelled() turning true (then returns false without passing).
    // key names the caller for releaseFor().
    bool pass(const std::function<bool()>& cancelled = {}, const std::string& key = std::string());
    // Makes waiting callers look at their cancellation again.
    void wake();

    int held() const;
    bool waitHeld(int count, int timeoutMs) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_closed = false;
    int m_permits = 0;
    std::multiset<std::string> m_keyPermits;
    int m_held = 0;
};

#endif
