#ifndef SIMGATE_H
#define SIMGATE_H

#include <condition_variable>
#include <functional>
#include <mutex>

// A gate that a test closes to hold callers at a known point and opens, or
// lets a counted number through, to let them on.
class SimGate
{
public:
    void close();
    void open();
    void release(int count);

    // Passes at once while open; otherwise waits for a release, the opening,
    // or cancelled() turning true (then returns false without passing).
    bool pass(const std::function<bool()>& cancelled = {});
    // Makes waiting callers look at their cancellation again.
    void wake();

    int held() const;
    bool waitHeld(int count, int timeoutMs) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_closed = false;
    int m_permits = 0;
    int m_held = 0;
};

#endif
