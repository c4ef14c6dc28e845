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
}

WriteTransaction::~WriteTransaction()
{
    if (m_open)
        m_info->RollbackTransaction();
    if (t_outermost == this)
        t_outermost = nullptr;
}

int WriteTransaction::commit()
{
    if (!m_open)
        return -1;
    m_open = false;
    if (m_info->CommitTransaction() != 0) {
        m_pushes.clear();
        return -1;
    }
    if (t_outermost == this)
        t_outermost = nullptr;
    if (m_pushes.empty())
        return 0;
    CDeviceOperation operation;
    int result = 0;
    for (const Push& push : m_pushes) {
        if (push(operation) < 0)
            result = -2;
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
