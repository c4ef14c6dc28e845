/*
 * Ties what is sent to the recording server to the fate of the database writes. The constructor
 * begins a transaction, and the first one open on a thread registers itself in t_outermost, where
 * defer queues pushes from anywhere on that thread. An inner one only remembers how long the queue
 * was, so its failure cuts off just what came later: with 3 waiting at its start and 5 at its
 * rollback, the last 2 go.
 */
#include "writetransaction.h"

#include "deviceoperation.h"
#include "systeminfo.h"

#include <QtDebug>

namespace {
thread_local WriteTransaction* t_outermost = nullptr;
}

WriteTransaction::WriteTransaction(CSystemInfo* info)
    : m_info(info ? info : CSystemInfo::GetInstence())
    , m_open(m_info && m_info->BeginTransaction() == 0)
    , m_outermost(m_open && !t_outermost)
{
    if (m_outermost)
        t_outermost = this;
    else if (m_open && t_outermost)
        m_mark = t_outermost->m_pushes.size();
}

WriteTransaction::~WriteTransaction()
{
    if (m_open) {
        m_info->RollbackTransaction();
        dropPushes();
    }
    if (t_outermost == this)
        t_outermost = nullptr;
}

void WriteTransaction::dropPushes()
{
    if (m_outermost) {
        m_pushes.clear();
    } else if (m_open && t_outermost && t_outermost->m_pushes.size() > m_mark) {
        std::vector<Push>& held = t_outermost->m_pushes;
        held.erase(held.begin() + std::ptrdiff_t(m_mark), held.end());
    }
}

int WriteTransaction::commit()
{
    if (!m_open)
        return -1;
    if (m_info->CommitTransaction() != 0) {
        dropPushes();
        m_open = false;
        return -1;
    }
    m_open = false;
    // Unregistered before the pushes run: a push that calls defer then gets false instead of
    // adding to the vector being walked.
    if (t_outermost == this)
        t_outermost = nullptr;
    if (m_pushes.empty())
        return 0;
    CDeviceOperation operation;
    int result = 0;
    for (const Push& push : m_pushes) {
        if (push(operation) < 0)
            result = -2;
        // A server that did not answer once is not waited for again in this save.
        if (operation.serverUnreachable())
            break;
    }
    m_pushes.clear();
    qDebug().noquote() << QStringLiteral("Configuration write committed; recording server result %1").arg(result);
    return result;
}

bool WriteTransaction::defer(Push push)
{
    if (!t_outermost || !t_outermost->m_open)
        return false;
    t_outermost->m_pushes.push_back(std::move(push));
    return true;
}
