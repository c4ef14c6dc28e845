#include "myitemdelegate.h"

MyItemDelegate::MyItemDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void MyItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QItemDelegate::paint(painter, option, index);
}

QSize MyItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // 25 pixels on the row's own height. The option's rectangle is no measure
    // of it: tree views pass an empty one, list views their whole viewport.
    return QSize(0, QItemDelegate::sizeHint(option, index).height() + 25);
}

void MyItemDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
}

void MyItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QItemDelegate::setModelData(editor, model, index);
}
