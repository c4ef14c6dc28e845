/*
 * Filters a window's events and, at its first paint, queues the report and the closing.
 */
#include "firstpaintprobe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

FirstPaintProbe::FirstPaintProbe(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool FirstPaintProbe::installIfAsked(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("ORVEL_EXIT_AT_FIRST_PAINT"))
        return false;
    new FirstPaintProbe(window);
    return true;
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
        // Set before the timer fires, so a second paint in between queues nothing.
        m_seen = true;
        // Queued: runs once this paint is done and handed to the window system.
        QTimer::singleShot(0, this, [this] {
            std::fputs("first paint\n", stdout);
            // Into a pipe stdout is buffered; this hands the line over before the window closes.
            std::fflush(stdout);
            m_window->close();
        });
    }
    // The paint event is passed on, so the window still draws.
    return QObject::eventFilter(watched, event);
}
