#ifndef TREENODEINFO_H
#define TREENODEINFO_H

#include "almanac_global.h"
#include "zkrecords.h"

// A node of the client's device and view tree. A node that stands for a
// view holds the view's record.
class ALMANAC_EXPORT CTreeNodeInfo
{
public:
    CTreeNodeInfo();

    // The view of this node; null when the node stands for no view.
    ViewLayoutRecord* GetViewInfo();
    void setViewInfo(const ViewLayoutRecord& view);

private:
    bool m_hasView = false;
    ViewLayoutRecord m_view;
};

#endif
