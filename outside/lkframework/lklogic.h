#ifndef LKLOGIC_H
#define LKLOGIC_H

#include "lkframework_global.h"
#include "lktypes.h"

#include <QList>
#include <QObject>

class IClientUiElement;
class QApplication;

// The client's logic singleton. This stand-in keeps what it was asked, so
// that a host and its tests can see it, and announces every notification
// an element sends while its data is still alive.
class LKLOGIC_EXPORT LkLogic : public QObject
{
    Q_OBJECT

signals:
    // Emitted within the element's notify(): param.data is valid only here.
    void notified(IClientUiElement* element, const LK::_NOTIFY_PARAM& param);
    void exportTaskCountChanged(int count);

public:
    static LkLogic* instance();
    static void releaseInstance();

    // True when there is an application to run in; the stand-in needs no more.
    bool init(QApplication* app);
    int initCalls() const { return m_initCalls; }

    // Records the notification, announces it, then answers it as the
    // client's logic does: the view state after a layout command (28), the
    // image-size state after an image-size command (29), one more pending
    // export after an export (finished a few seconds later), and the
    // date-time of a go-to-time command, which the logic owns, freed.
    void receiveNotify(IClientUiElement* element, const LK::_NOTIFY_PARAM& param);

    // Elements that receive the logic's answers through setNotify.
    void addElement(IClientUiElement* element);
    static void forgetElement(IClientUiElement* element);
    // Milliseconds a simulated export takes; 0 keeps exports pending.
    void setExportDuration(int ms) { m_exportDuration = ms; }
    // Types of the notifications received, oldest first.
    QList<LK::NotifyType> notifiedTypes() const { return m_notifiedTypes; }
    void clearNotified() { m_notifiedTypes.clear(); }

    int exportTaskCount() const { return m_exportTaskCount; }
    void setExportTaskCount(int count);

private:
    LkLogic() = default;

    void answer(const LK::_NOTIFY_PARAM& param);
    void tell(LK::NotifyType type, const void* data);

    QList<IClientUiElement*> m_elements;
    int m_tab = LK::TAB_LIVE;
    int m_exportDuration = 0;
    int m_initCalls = 0;
    int m_exportTaskCount = 0;
    QList<LK::NotifyType> m_notifiedTypes;
};

#endif
