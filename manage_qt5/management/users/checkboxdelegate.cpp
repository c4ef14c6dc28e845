/*
 * Decides whether a mouse event on a cell may flip its check box, and if so writes the opposite
 * state through the model's setData(), which settles what else changes. Each failed test returns
 * false and leaves the cell alone.
 */
#include "checkboxdelegate.h"

#include "useraccessmodel.h"

#include <QEvent>

QCheckBoxDelegate::QCheckBoxDelegate(int lower, int upper, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_lower(lower)
    , m_upper(upper)
{
}

void QCheckBoxDelegate::setBlocked(int column, int dependency)
{
    m_blocked = column;
    m_dependency = dependency;
}

bool QCheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                                    const QModelIndex& index)
{
    if (!model || !index.isValid())
        return false;
    const int column = index.column();
    if (column == m_blocked)
        return false;
    // The edit-views state is read from the same row, so one user's setting doesn't affect
    // another's cells.
    if (m_dependency > 0
        && (column == QUserAccessModel::EditSharedViewsColumn || column == QUserAccessModel::EditPrivateViewsColumn)
        && index.sibling(index.row(), QUserAccessModel::EditViewsColumn).data(Qt::CheckStateRole).toInt()
               != Qt::Checked)
        return false;
    // Both bounds are exclusive: lower 1 and upper 8 let columns 2 to 7 toggle.
    if (column <= m_lower || column >= m_upper)
        return false;
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
