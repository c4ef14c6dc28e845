/*
 * Edits an item of a view in a line edit that takes only ASCII letters and digits, 31 at most. The
 * view calls these methods itself: it creates and places the editor, fills it from the model, and
 * writes the text back on commit.
 */
#include "loginconfigdelegate.h"

#include <QLineEdit>
#include <QRegExpValidator>

QLoginConfigDelegate::QLoginConfigDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* QLoginConfigDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    // The editor owns its validator, so both go together when the view drops the editor.
    editor->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("[a-zA-Z0-9]+$"), Qt::CaseSensitive, QRegExp::RegExp), editor));
    editor->setMaxLength(31);
    return editor;
}

void QLoginConfigDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.model()->data(index, Qt::DisplayRole).toString());
}

void QLoginConfigDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}

void QLoginConfigDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    // Keeps the editor exactly over its cell.
    editor->setGeometry(option.rect);
}
