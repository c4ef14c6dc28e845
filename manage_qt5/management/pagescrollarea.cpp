#include "pagescrollarea.h"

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
    const QSize pages = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QSize();
    const int frame = 2 * frameWidth();
    return pages + QSize(frame, frame);
}

QSize PageScrollArea::minimumSizeHint() const
{
    // Room for both scroll bars and a little of the pages.
    const int bars = verticalScrollBar()->sizeHint().width() + horizontalScrollBar()->sizeHint().height();
    return QSize(2 * bars, 2 * bars);
}
