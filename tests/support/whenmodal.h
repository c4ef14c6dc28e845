#ifndef WHENMODAL_H
#define WHENMODAL_H

#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

// Acts once on the first modal window of class T to come up, from the event
// loop the window runs, as a user would once it shows. Polling starts at
// construction and ends with the act.
template <class T>
class WhenModal
{
public:
    explicit WhenModal(std::function<void(T*)> act)
        : m_act(std::move(act))
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!window || m_done)
                return;
            m_poll.stop();
            m_done = true;
            m_act(window);
        });
        m_poll.start();
    }

    // True once the act has run (it may have failed a check inside).
    bool done() const { return m_done; }

private:
    std::function<void(T*)> m_act;
    QTimer m_poll;
    bool m_done = false;
};

#endif
