#include "windowonscreen.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

WindowOnScreen::WindowOnScreen(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void WindowOnScreen::keep(QWidget* window)
{
    if (window && !window->findChild<WindowOnScreen*>(QString(), Qt::FindDirectChildrenOnly))
        new WindowOnScreen(window);
}

QRect WindowOnScreen::fitted(const QRect& frame, const QRect& room)
{
    QRect placed = frame;
    if (placed.right() > room.right())
        placed.moveRight(room.right());
    if (placed.bottom() > room.bottom())
        placed.moveBottom(room.bottom());
    if (placed.left() < room.left())
        placed.moveLeft(room.left());
    if (placed.top() < room.top())
        placed.moveTop(room.top());
    return placed;
}

bool WindowOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize && m_window->isVisible()) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // A window the user made smaller, or dragged partly away, stays where he put it.
        if (resize->size().width() > resize->oldSize().width()
            || resize->size().height() > resize->oldSize().height())
            fit();
    }
    return QObject::eventFilter(watched, event);
}

void WindowOnScreen::fit()
{
    QScreen* screen = m_window->screen();
    if (!screen)
        return;
    const QRect frame = m_window->frameGeometry();
    const QRect placed = fitted(frame, screen->availableGeometry());
    if (placed.topLeft() != frame.topLeft())
        m_window->move(placed.topLeft());
}
