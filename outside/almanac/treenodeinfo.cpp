/*
 * Holds one view record by value behind a flag, so a node without a view yields null.
 */
#include "treenodeinfo.h"

#include <cstring>

CTreeNodeInfo::CTreeNodeInfo()
{
    std::memset(static_cast<void*>(&m_view), 0, sizeof m_view);
}

ViewLayoutRecord* CTreeNodeInfo::GetViewInfo()
{
    return m_hasView ? &m_view : nullptr;
}

void CTreeNodeInfo::setViewInfo(const ViewLayoutRecord& view)
{
    // A shallow copy: windows still points at the array of the record passed in.
    m_view = view;
    m_hasView = true;
}
