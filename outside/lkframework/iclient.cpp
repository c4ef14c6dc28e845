/*
 * Gives the interface's operations empty default bodies, so a derived element overrides just the
 * calls it reacts to and may ignore the rest.
 */
#include "iclient.h"

IClient::IClient() = default;
IClient::~IClient() = default;

void IClient::preSetTab() {}
void IClient::preSetState() {}
void IClient::setTab(ZK::TabType) {}
void IClient::setState(ZK::StateType) {}
void IClient::setMode(ZK::ModeType) {}
void IClient::init(ZK::TabType, ZK::StateType, void*) {}
void IClient::unInit(void*) {}
void IClient::setNotify(const ZK::_NOTIFY_PARAM*) {}
void IClient::setEvent(const __tagZkEventInfo*, int, int) {}
void IClient::rightControl() {}
