/*
 * Notifications flow in through receiveNotify(), which logs the type, emits notified() and then
 * answers; answers flow back to the registered elements through tell(). View-state and image-size
 * answers wait for the event loop, so they need it running. The tab stored by a tab change shapes
 * later layout answers.
 */
#include "lklogic.h"

#include "iclientuielement.h"
#include "lknotifyrecords.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

namespace {
LkLogic* g_instance = nullptr;
} // namespace

LkLogic* LkLogic::instance()
{
    if (!g_instance)
        g_instance = new LkLogic;
    return g_instance;
}

// A later instance() call makes a fresh logic with no elements; until then forgetElement() finds a
// null pointer and does nothing.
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
    answer(param);
}

void LkLogic::addElement(IClientUiElement* element)
{
    if (element && !m_elements.contains(element))
        m_elements.append(element);
}

void LkLogic::forgetElement(IClientUiElement* element)
{
    if (g_instance)
        g_instance->m_elements.removeAll(element);
}

void LkLogic::tell(LK::NotifyType type, const void* data)
{
    const LK::_NOTIFY_PARAM param{type, data};
    // Iterates over a copy, so a setNotify() that adds or drops elements cannot upset the loop.
    const QList<IClientUiElement*> elements = m_elements;
    for (IClientUiElement* element : elements)
        element->setNotify(&param);
}

void LkLogic::answer(const LK::_NOTIFY_PARAM& param)
{
    if (param.type == LK::NOTIFY_TAB_CHANGED && param.data) {
        m_tab = *static_cast<const int*>(param.data);
        return;
    }
    if (param.type == LK::NOTIFY_EXPORT) {
        setExportTaskCount(m_exportTaskCount + 1);
        // Each export gets its own timer; the clamp at zero matters when setExportTaskCount() has
        // lowered the count meanwhile.
        if (m_exportDuration > 0)
            QTimer::singleShot(m_exportDuration, this, [this] { setExportTaskCount(qMax(0, m_exportTaskCount - 1)); });
        return;
    }
    if (param.type != LK::NOTIFY_COMMAND || !param.data)
        return;
    const auto* command = static_cast<const LK::CommandRecord*>(param.data);
    switch (command->command) {
    case LK::COMMAND_GO_TO_TIME:
        // Freed only after notified() was emitted, so directly connected slots could still read
        // it.
        delete static_cast<const QDateTime*>(command->payload);
        break;
    case LK::COMMAND_LAYOUT: {
        // On the playback tab, layout code 4 gives view kind 1, flag 1 and code 4. The record is
        // captured by value because it is sent after this call has returned.
        LK::ViewStateRecord state{};
        // The view kind that keeps the tab the user is on.
        state.viewKind = m_tab == LK::TAB_LIVE || m_tab == LK::TAB_PLAYBACK ? 1 : m_tab == LK::TAB_ADMIN ? 2 : 0;
        state.flag = m_tab == LK::TAB_PLAYBACK ? 1 : 0;
        state.layoutCode = command->layoutCode;
        // Answers come from the event loop, after the element's own handling.
        QTimer::singleShot(0, this, [this, state] { tell(LK::NOTIFY_VIEW_STATE, &state); });
        break;
    }
    case LK::COMMAND_IMAGE_SIZE:
        if (command->argument == 0 || command->argument == 1) {
            const int value = command->argument;
            QTimer::singleShot(0, this, [this, value] { tell(LK::NOTIFY_IMAGE_SIZE_STATE, &value); });
        }
        break;
    default:
        break;
    }
}

void LkLogic::setExportTaskCount(int count)
{
    if (count == m_exportTaskCount)
        return;
    m_exportTaskCount = count;
    emit exportTaskCountChanged(count);
}
