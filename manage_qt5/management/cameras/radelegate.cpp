/*
 * Supplies the editors of the table's cells and moves values between them and the model. The view
 * asks createEditor for a widget, fills it through setEditorData and stores the result through
 * setModelData. Column 0 has no editor: editorEvent toggles its check state directly.
 * setEditorData also notes the camera of the row, which chnRASet needs when the button of column 6
 * is clicked.
 */
#include "radelegate.h"

#include "cameraproperties.h"
#include "cameratexts.h"
#include "editbox.h"
#include "patheditbutton.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>

CRADelegate::CRADelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

CRADelegate::~CRADelegate() = default;

QWidget* CRADelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    switch (index.column()) {
    case 2:
    case 3:
        return new QPathEditButton(QString(), parent);
    case 4: {
        auto* box = new QComboBox(parent);
        box->addItems(CameraTexts::streams());
        return box;
    }
    case 5:
        return new QEditBox(parent);
    case 6: {
        auto* button = new QPushButton(tr("Open"), parent);
        connect(button, &QPushButton::clicked, this, &CRADelegate::chnRASet);
        return button;
    }
    default:
        return nullptr;
    }
}

void CRADelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    m_cameraName = index.sibling(index.row(), 1).data(Qt::DisplayRole).toString();
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
    case 2:
    case 3:
        // A stored folder is shown as it is; only a folder the user picks is checked.
        static_cast<QPathEditButton*>(editor)->setText(text);
        break;
    case 4:
        // A text that is not in the list gives -1, which leaves the box without a selection.
        static_cast<QComboBox*>(editor)->setCurrentIndex(static_cast<QComboBox*>(editor)->findText(text));
        break;
    case 5:
        // The cell shows the retention as display text, so it is turned back into minutes before
        // it is edited.
        static_cast<QEditBox*>(editor)->setText(QString::number(CameraTexts::retentionMinutes(text)));
        break;
    default:
        break;
    }
}

void CRADelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    switch (index.column()) {
    case 2:
    case 3: {
        // An emptied field never replaces the stored folder.
        const QString folder = static_cast<QPathEditButton*>(editor)->text();
        if (!folder.isEmpty())
            model->setData(index, folder, Qt::DisplayRole);
        break;
    }
    case 4:
        // The model keeps the stream as a number: it gets the position in the list, although
        // setEditorData found that position by the text.
        model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::DisplayRole);
        break;
    case 5:
        model->setData(index, static_cast<QEditBox*>(editor)->text().toInt(), Qt::DisplayRole);
        break;
    default:
        break;
    }
}

void CRADelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool CRADelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                              const QModelIndex& index)
{
    // The base class is not called, so a release anywhere in the cell toggles it, not just one on
    // the check mark. A double click has two releases and ends where it began.
    if (event->type() != QEvent::MouseButtonRelease || index.column() != 0)
        return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void CRADelegate::chnRASet()
{
    CCameraProperties dialog(m_cameraName);
    dialog.exec();
}
