#include "devicerowslayout.h"

#include <QStyle>
#include <QWidget>

DeviceRowsLayout::DeviceRowsLayout(QWidget* parent)
    : QVBoxLayout(parent)
{
}

int DeviceRowsLayout::rowSpacing() const
{
    const int given = spacing();
    if (given >= 0 || !parentWidget())
        return qMax(0, given);
    // As the box asks the style between two plain widgets.
    return qMax(0, parentWidget()->style()->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType,
                                                          Qt::Vertical, nullptr, parentWidget()));
}

void DeviceRowsLayout::setGeometry(const QRect& rect)
{
    // The box's own bookkeeping of its rectangle, without its pass over the rows.
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = rowSpacing();
    int y = area.top();
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        QWidget* row = item->widget();
        // Hidden rows take no room; the stretch takes what is left.
        if (!row || item->isEmpty())
            continue;
        const QRect place(area.left(), y, area.width(), item->sizeHint().height());
        if (row->geometry() != place)
            row->setGeometry(place);
        y += place.height() + gap;
    }
}

QSize DeviceRowsLayout::stacked(bool minimum) const
{
    const int gap = rowSpacing();
    int width = 0;
    int height = 0;
    int rows = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (!item->widget() || item->isEmpty())
            continue;
        const QSize hint = minimum ? item->minimumSize() : item->sizeHint();
        width = qMax(width, hint.width());
        height += hint.height();
        ++rows;
    }
    if (rows > 1)
        height += (rows - 1) * gap;
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize DeviceRowsLayout::sizeHint() const
{
    return stacked(false);
}

QSize DeviceRowsLayout::minimumSize() const
{
    return stacked(true);
}

QSize DeviceRowsLayout::maximumSize() const
{
    // The stretch below the rows takes any height; the rows take any width.
    return QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX);
}

Qt::Orientations DeviceRowsLayout::expandingDirections() const
{
    return Qt::Vertical;
}
