#ifndef ICLIENTUIELEMENT_H
#define ICLIENTUIELEMENT_H

#include "lkframework_global.h"
#include "lktypes.h"

// The logic drives its user-interface elements through this interface; an
// element reports a user's command with notify(). The order of the virtual
// operations is part of the contract with the framework.
class LKLOGIC_EXPORT IClientUiElement
{
public:
    IClientUiElement();
    virtual ~IClientUiElement();

    virtual void preSetTab();
    virtual void preSetState();
    virtual void setTab(LK::TabType tab);
    virtual void setState(LK::StateType state);
    virtual void setMode(LK::ModeType mode);
    virtual void init(LK::TabType tab, LK::StateType state, void* data);
    virtual void unInit(void* data);
    virtual void setNotify(const LK::_NOTIFY_PARAM* param);
    virtual void setEvent(const __tagZkEventInfo* event, int first, int second);
    virtual void rightControl();
    virtual void* menu();

    void notify(LK::NotifyType type, const void* data);
    void notify(const LK::_NOTIFY_PARAM* param);

    IClientUiElement(const IClientUiElement&) = delete;
    IClientUiElement& operator=(const IClientUiElement&) = delete;
};

#endif
