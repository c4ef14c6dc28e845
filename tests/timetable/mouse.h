// Mouse events with the buttons held, as a user's drag delivers them
// (QTest's own move events carry no buttons).
#ifndef TIMETABLE_TEST_MOUSE_H
#define TIMETABLE_TEST_MOUSE_H

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace Mouse {

inline void send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* w, QPoint pos) { send(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
inline void move(QWidget* w, QPoint pos) { send(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
inline void release(QWidget* w, QPoint pos) { send(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }

// Press at from, move in a few steps to to, release there.
inline void drag(QWidget* w, QPoint from, QPoint to)
{
    press(w, from);
    for (int step = 1; step <= 4; ++step)
        move(w, from + (to - from) * step / 4);
    release(w, to);
}

} // namespace Mouse

#endif
