#include "pagescrollarea.h"

#include <QScreen>
#include <QScrollBar>

PageScrollArea::PageScrollArea(QWidget* pages, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(pages);
}

QSize PageScrollArea::sizeHint() const
{
    // QScrollArea caps its hint at a size of its font; the pages want theirs.
    const QWidget* pages = widget();
    if (!pages)
        return QScrollArea::sizeHint();
    const QSize wanted = pages->sizeHint().expandedTo(pages->minimumSizeHint()).expandedTo(pages->minimumSize());
    const int frame = 2 * frameWidth();
    return wanted + QSize(frame, frame);
}

QSize PageScrollArea::minimumSizeHint() const
{
    // Room for both scroll bars and a little of the pages.
    const int bars = verticalScrollBar()->sizeHint().width() + horizontalScrollBar()->sizeHint().height();
    return QSize(2 * bars, 2 * bars);
}

void PageScrollArea::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    QWidget* dialog = window();
    // Once, before the window first shows, and only where the program left
    // the window's size to Qt.
    if (m_opened || dialog == this || dialog->testAttribute(Qt::WA_Resized))
        return;
    m_opened = true;
    const QScreen* screen = dialog->screen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size();
    dialog->resize(dialog->sizeHint().boundedTo(room).expandedTo(dialog->minimumSizeHint()));
}
