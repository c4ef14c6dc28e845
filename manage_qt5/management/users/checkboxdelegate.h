// Toggles the check box of a cell on a mouse release anywhere in the cell,
// within a band of columns, leaving out a blocked column and, with the
// dependency on, the shared and private view columns of a row whose
// edit-views column is unticked.
#ifndef CHECKBOXDELEGATE_H
#define CHECKBOXDELEGATE_H

#include <QStyledItemDelegate>

class QCheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Columns strictly between lower and upper toggle.
    QCheckBoxDelegate(int lower, int upper, QObject* parent = nullptr);

    // -1 blocks no column; a dependency above 0 switches it on, -1 off.
    void setBlocked(int column, int dependency);
    int blockedColumn() const { return m_blocked; }
    int dependency() const { return m_dependency; }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    int m_lower;
    int m_upper;
    int m_blocked = -1;
    int m_dependency = -1;
};

#endif
