/*
 * Creates, fills and reads back the cell editors of the recording table, and toggles its check
 * cells without an editor. The view calls createEditor, then setEditorData, and setModelData when
 * the edit is committed. setEditorData also notes the row's camera name in m_cameraName, which
 * stateChange and chnRASet use later because a signal from an editor carries no index. Whether a
 * row's schedule and pre/post cells can be changed depends on the mode text in column 2.
 */
#include "vrdelegate.h"

#include "boundedintvalidator.h"
#include "cameraproperties.h"
#include "cameratexts.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Applied twice to a camera row: by the validator while typing and by setModelData on commit.
const int kMinSeconds = 3;
const int kMaxSeconds = 255;

QString modeOf(const QModelIndex& index)
{
    return index.sibling(index.row(), 2).data(Qt::DisplayRole).toString();
}
} // namespace

CVRDelegate::CVRDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// "Edit" has to be the first entry, since setModelData takes index 0 as no choice. Editors already
// open keep their old items.
void CVRDelegate::setScheduleList(const QStringList& schedules)
{
    m_schedules = schedules;
}

QWidget* CVRDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    switch (index.column()) {
    case 2: {
        auto* box = new QComboBox(parent);
        box->addItems(CameraTexts::recordModes());
        return box;
    }
    case 3: {
        auto* box = new QComboBox(parent);
        box->addItems(m_schedules);
        // Connected after addItems: filling an empty combo box selects item 0, "Edit", and would
        // otherwise ask for the schedule editor at once.
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVRDelegate::stateChange);
        return box;
    }
    case 5:
    case 7: {
        auto* field = new QLineEdit(parent);
        field->setValidator(new CBoundedIntValidator(kMinSeconds, kMaxSeconds, field));
        return field;
    }
    case 8: {
        auto* button = new QPushButton(tr("Open"), parent);
        connect(button, &QPushButton::clicked, this, &CVRDelegate::chnRASet);
        return button;
    }
    // The check columns 0, 4 and 6 get no editor; editorEvent handles their clicks.
    default:
        return nullptr;
    }
}

void CVRDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    m_cameraName = index.sibling(index.row(), 1).data(Qt::DisplayRole).toString();
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool conditional = CameraTexts::isConditional(modeOf(index));
    switch (index.column()) {
    case 2:
        static_cast<QComboBox*>(editor)->setCurrentIndex(static_cast<QComboBox*>(editor)->findText(text));
        break;
    case 3: {
        auto* box = static_cast<QComboBox*>(editor);
        const QSignalBlocker quiet(box);   // showing the cell is not choosing "Edit"
        box->setCurrentIndex(box->findText(text));
        box->setEnabled(conditional);
        break;
    }
    case 5:
    case 7: {
        auto* field = static_cast<QLineEdit*>(editor);
        field->setText(text);
        // The check box belonging to a seconds cell is one column to its left: 4 for 5, 6 for 7.
        const bool checked = index.sibling(index.row(), index.column() - 1).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        field->setEnabled(checked && conditional);
        break;
    }
    default:
        break;
    }
}

void CVRDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    switch (index.column()) {
    case 2:
        // The index is written as the mode number, though setEditorData looked the cell up by its
        // text; CVRModel turns the number back into text.
        model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::DisplayRole);
        break;
    case 3: {
        auto* box = static_cast<QComboBox*>(editor);
        // Skips "Edit" at 0 and an empty box at -1, so the row keeps the schedule it had.
        if (box->currentIndex() > 0)
            model->setData(index, box->currentText(), Qt::DisplayRole);
        break;
    }
    case 5:
    case 7: {
        // Empty text converts to 0 and is stored as 3, 2 also as 3, and 40 as 40.
        const int seconds = qMax(kMinSeconds, static_cast<QLineEdit*>(editor)->text().toInt());
        model->setData(index, QString::number(seconds), Qt::DisplayRole);
        break;
    }
    default:
        break;
    }
}

void CVRDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

// Toggles on the release, so one click counts once. Column 0 works in any mode; columns 4 and 6
// only in a conditional one.
bool CVRDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                              const QModelIndex& index)
{
    const int column = index.column();
    if (event->type() != QEvent::MouseButtonRelease || (column != 0 && column != 4 && column != 6))
        return false;
    if (column != 0 && !CameraTexts::isConditional(modeOf(index)))
        return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void CVRDelegate::stateChange(int)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (box && box->currentText() == tr("Edit"))
        emit showSchedule(m_cameraName);
}

void CVRDelegate::chnRASet()
{
    // Copied because the dialog runs its own event loop, in which filling another editor could
    // change m_cameraName.
    const QString cameraName = m_cameraName;
    bool stored = false;
    {
        CCameraProperties dialog(cameraName);
        connect(&dialog, &CCameraProperties::dataChange, &dialog, [&stored] { stored = true; });
        dialog.exec();
    }
    // Sent once, after the dialog is destroyed, however many times it reported a change.
    if (stored)
        emit cameraChanged(cameraName);
}
