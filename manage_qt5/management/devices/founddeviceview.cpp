/*
 * Narrows the keyboard's path through the table to cells the user can act on. moveCursor walks the
 * cells for Tab and Backtab, and keyPressEvent turns Space, Return or Enter into goPressed; both
 * ask isStop whether a cell counts. Other moves and keys go to QTableView.
 */
#include "founddeviceview.h"

#include "autotablemodel.h"
#include "founddevicedelegate.h"

#include <QKeyEvent>

FoundDeviceView::FoundDeviceView(QWidget* parent)
    : QTableView(parent)
{
}

bool FoundDeviceView::isStop(const QModelIndex& index) const
{
    const int column = index.column();
    if (column != CAutoTableModel::UserColumn && column != CAutoTableModel::PasswordColumn
        && column != CAutoTableModel::CheckColumn)
        return false;
    if (column == CAutoTableModel::CheckColumn)
        return FoundDeviceDelegate::goEnabled(index.data(CAutoTableModel::StateRole).toInt());
    return index.flags() & Qt::ItemIsEnabled;
}

QModelIndex FoundDeviceView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if ((action != MoveNext && action != MovePrevious) || !model())
        return QTableView::moveCursor(action, modifiers);
    const int rows = model()->rowCount(rootIndex());
    const int columns = model()->columnCount(rootIndex());
    const int cells = rows * columns;
    if (cells == 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    // Without a current cell the walk starts just outside the table, so its first step lands on
    // the first or the last cell.
    int at = current.isValid() ? current.row() * columns + current.column() : (action == MoveNext ? -1 : cells);
    const int step = action == MoveNext ? 1 : -1;
    for (int i = 0; i < cells; ++i) {
        // Adding cells keeps the remainder from going negative: with 12 cells, a step back from 0
        // gives -1 and then 11. After a full round the current cell is tried last, so a lone stop
        // stays current.
        at = ((at + step) % cells + cells) % cells;
        const QModelIndex candidate = model()->index(at / columns, at % columns, rootIndex());
        if (isStop(candidate))
            return candidate;
    }
    return QModelIndex();
}

void FoundDeviceView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (press && current.column() == CAutoTableModel::CheckColumn && isStop(current)) {
        emit goPressed(current);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
