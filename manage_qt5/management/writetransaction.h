// Several configuration writes as one: all of them are kept, or none.
#ifndef WRITETRANSACTION_H
#define WRITETRANSACTION_H

#include "deviceoperation_global.h"

#include <cstddef>
#include <functional>
#include <vector>

class CDeviceOperation;
class CSystemInfo;

// While the outermost transaction of a thread is open, every CDeviceOperation
// call on that thread writes inside it, and what those calls would send to
// the recording server waits until the commit: the server never hears of a
// change that is then taken back. Transactions nest; an inner one stands or
// falls with the outer. Whatever is not committed when the object goes (a
// failed step, an early return) is rolled back: no undo code is needed.
class DEVICEOPERATION_EXPORT WriteTransaction
{
public:
    // info null means the configuration library's instance.
    explicit WriteTransaction(CSystemInfo* info = nullptr);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool isOpen() const { return m_open; }

    // 0 kept and every waiting push accepted; -1 nothing kept (the recording
    // server hears nothing); -2 kept, but the recording server refused a push
    // (the others are still sent) or could not be reached (tried once: the
    // rest is not sent).
    int commit();

    // For CDeviceOperation: when an outermost transaction is open on this
    // thread, keeps push for after its commit and returns true.
    using Push = std::function<int(CDeviceOperation&)>;
    static bool defer(Push push);

private:
    // Forgets the pushes of the writes this transaction took back.
    void dropPushes();

    CSystemInfo* m_info;
    bool m_open;
    bool m_outermost;
    std::vector<Push> m_pushes;
    // An inner one: how many pushes the outermost held when it began.
    std::size_t m_mark = 0;
};

#endif
