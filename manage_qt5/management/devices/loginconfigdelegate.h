// Editor of the default credentials table: letters and digits, at most 31.
#ifndef LOGINCONFIGDELEGATE_H
#define LOGINCONFIGDELEGATE_H

#include <QItemDelegate>

// Supplies the cell editor for an item view. The view asks for an editor widget, has it filled
// from the index, placed over the cell and, on commit, written back to the model: one override for
// each step.
class QLoginConfigDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit QLoginConfigDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

#endif
