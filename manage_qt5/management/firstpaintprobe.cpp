#include "firstpaintprobe.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <cstdio>

FirstPaintProbe::FirstPaintProbe(QDialog* dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dialog && event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        // Queued: runs once this paint is done and handed to the window system.
        QTimer::singleShot(0, this, [this] {
            std::fputs("first paint\n", stdout);
            std::fflush(stdout);
            m_dialog->reject();
        });
    }
    return QObject::eventFilter(watched, event);
}
