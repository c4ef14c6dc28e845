/*
 * Supplies do-nothing defaults for the calls an element receives, and funnels both forms of
 * notify() into the logic's receiveNotify(), dropping a null record.
 */
#include "iclientuielement.h"

#include "lklogic.h"

IClientUiElement::IClientUiElement() = default;

IClientUiElement::~IClientUiElement()
{
    // The logic holds raw pointers, so a dying element must leave its list before tell() runs
    // again.
    LkLogic::forgetElement(this);
}

void IClientUiElement::preSetTab() {}
void IClientUiElement::preSetState() {}
void IClientUiElement::setTab(LK::TabType) {}
void IClientUiElement::setState(LK::StateType) {}
void IClientUiElement::setMode(LK::ModeType) {}
void IClientUiElement::init(LK::TabType, LK::StateType, void*) {}
void IClientUiElement::unInit(void*) {}
void IClientUiElement::setNotify(const LK::_NOTIFY_PARAM*) {}
void IClientUiElement::setEvent(const __tagZkEventInfo*, int, int) {}
void IClientUiElement::rightControl() {}

void* IClientUiElement::menu()
{
    return nullptr;
}

void IClientUiElement::notify(LK::NotifyType type, const void* data)
{
    // The record lives on the stack: it is valid only until notify() returns.
    const LK::_NOTIFY_PARAM param{type, data};
    notify(&param);
}

void IClientUiElement::notify(const LK::_NOTIFY_PARAM* param)
{
    if (param)
        LkLogic::instance()->receiveNotify(this, *param);
}
