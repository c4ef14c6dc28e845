#include "myitemdelegate.h"

MyItemDelegate::MyItemDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void MyItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QItemDelegate::paint(painter, option, index);
}

QSize MyItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(0, option.rect.height() + 25);
}

void MyItemDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
}

void MyItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QItemDelegate::setModelData(editor, model, index);
}
