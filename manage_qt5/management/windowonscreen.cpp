#include "windowonscreen.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

WindowOnScreen::WindowOnScreen(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    if (window)
        window->installEventFilter(this);
}

void WindowOnScreen::keep(QWidget* window)
{
    if (window && !window->findChild<WindowOnScreen*>(QString(), Qt::FindDirectChildrenOnly))
        new WindowOnScreen(window);
}

void WindowOnScreen::keepEveryWindow()
{
    if (!qApp || qApp->findChild<WindowOnScreen*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* watcher = new WindowOnScreen(nullptr);
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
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

// Windows of the program's own, not menus, tool tips or the like.
bool WindowOnScreen::ownWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

bool WindowOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_window) {
        // Spontaneous shows are the window system's (a window restored from
        // the task bar), not the program opening a window.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (ownWindow(widget)) {
                keep(widget);
                if (auto* own = widget->findChild<WindowOnScreen*>(QString(), Qt::FindDirectChildrenOnly))
                    own->fit();
            }
        }
        return QObject::eventFilter(watched, event);
    }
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
    const QRect room = screen->availableGeometry();
    QRect frame = m_window->frameGeometry();
    // Larger than the screen: as small as its layout lets it, so that its
    // buttons stay on the screen and its content scrolls where it can.
    if (frame.width() > room.width() || frame.height() > room.height()) {
        const QSize border = frame.size() - m_window->size();
        const QSize wanted = m_window->size().boundedTo(room.size() - border);
        m_window->resize(wanted.expandedTo(m_window->minimumSizeHint()).expandedTo(m_window->minimumSize()));
        frame = m_window->frameGeometry();
    }
    const QRect placed = fitted(frame, room);
    if (placed.topLeft() != frame.topLeft())
        m_window->move(placed.topLeft());
}
