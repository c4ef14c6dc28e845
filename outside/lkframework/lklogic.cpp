#include "lklogic.h"

#include <QApplication>

namespace {
LkLogic* g_instance = nullptr;
} // namespace

LkLogic* LkLogic::instance()
{
    if (!g_instance)
        g_instance = new LkLogic;
    return g_instance;
}

void LkLogic::releaseInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

bool LkLogic::init(QApplication* app)
{
    ++m_initCalls;
    return app != nullptr;
}

void LkLogic::receiveNotify(IClientUiElement* element, const LK::_NOTIFY_PARAM& param)
{
    m_notifiedTypes.append(param.type);
    emit notified(element, param);
}

void LkLogic::setExportTaskCount(int count)
{
    if (count == m_exportTaskCount)
        return;
    m_exportTaskCount = count;
    emit exportTaskCountChanged(count);
}
