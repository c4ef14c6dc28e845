#ifndef ICLIENT_H
#define ICLIENT_H

#include "lkframework_global.h"
#include "zktypes.h"

// The older element interface: the first eleven operations of
// IClientUiElement with the ZK types, in the same order; no notify.
class TRELLIS_EXPORT IClient
{
public:
    IClient();
    virtual ~IClient();

    virtual void preSetTab();
    virtual void preSetState();
    virtual void setTab(ZK::TabType tab);
    virtual void setState(ZK::StateType state);
    virtual void setMode(ZK::ModeType mode);
    virtual void init(ZK::TabType tab, ZK::StateType state, void* data);
    virtual void unInit(void* data);
    virtual void setNotify(const ZK::_NOTIFY_PARAM* param);
    virtual void setEvent(const __tagZkEventInfo* event, int first, int second);
    virtual void rightControl();

    IClient(const IClient&) = delete;
    IClient& operator=(const IClient&) = delete;
};

#endif
