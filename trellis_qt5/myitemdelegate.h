// Gives list and tree rows 25 pixels of extra height; editors open empty.
#ifndef MYITEMDELEGATE_H
#define MYITEMDELEGATE_H

#include "trellis_qt5_global.h"

#include <QItemDelegate>

// Painting and storing an edit go straight to QItemDelegate. The size hint has width 0, so it asks
// for height alone.
class TRELLIS_QT5_EXPORT MyItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit MyItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Copies nothing from the model into the editor, in place of the base's filling.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

#endif
