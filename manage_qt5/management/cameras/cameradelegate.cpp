/*
 * Supplies the cell editors of a camera table and moves values between them and the model. Qt
 * calls createEditor, then setEditorData to fill the editor and note the row's camera, and later
 * setModelData to write the value back. A pick in a combo box is committed at once, while picking
 * "Edit" asks for the schedule editor of the noted camera instead. The schedule list must be
 * filled before a schedule cell is opened, since each box copies it on creation.
 */
#include "cameradelegate.h"

#include "camerarecords.h"
#include "cameratexts.h"
#include "editbox.h"
#include "patheditbutton.h"
#include "recordfield.h"

#include <QComboBox>

CCameraDelegate::CCameraDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void CCameraDelegate::setScheduleList(const QStringList& schedules)
{
    m_schedules = schedules;
}

QWidget* CCameraDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    switch (index.column()) {
    case 1: {
        auto* box = new QComboBox(parent);
        box->addItems(CameraTexts::recordModes());
        connect(box, qOverload<int>(&QComboBox::activated), this, &CCameraDelegate::commitChoice);
        return box;
    }
    case 2: {
        auto* box = new QComboBox(parent);
        box->addItems(m_schedules);
        // Connected after addItems, because the first item added to an empty box becomes current
        // and would be reported as a choice of "Edit".
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCameraDelegate::stateChange);
        connect(box, qOverload<int>(&QComboBox::activated), this, &CCameraDelegate::commitChoice);
        return box;
    }
    case 3:
        return new QEditBox(parent);
    case 4:
    case 5:
        return new QPathEditButton(QString(), parent);
    default:
        return nullptr;
    }
}

// Runs when an editor opens and again when the model reports a change to its cell, so a new record
// mode also updates an open schedule box in that row.
void CCameraDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The row opened last is the one a schedule "Edit" concerns.
    const_cast<CCameraDelegate*>(this)->setchnName(index.sibling(index.row(), 0).data(Qt::DisplayRole).toString());
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
    case 1:
        // A text that is not in the list gives -1, which leaves the box without a selection.
        static_cast<QComboBox*>(editor)->setCurrentIndex(static_cast<QComboBox*>(editor)->findText(text));
        break;
    case 2: {
        auto* box = static_cast<QComboBox*>(editor);
        const QSignalBlocker quiet(box);   // showing the cell is not choosing "Edit"
        box->setCurrentIndex(box->findText(text));
        // A schedule can be chosen only while the row's record mode is a conditional one.
        box->setEnabled(CameraTexts::isConditional(index.sibling(index.row(), 1).data(Qt::DisplayRole).toString()));
        break;
    }
    case 3:
        static_cast<QEditBox*>(editor)->setText(QString::number(CameraTexts::retentionMinutes(text)));
        break;
    case 4:
    case 5:
        // A stored folder is shown as it is; only a folder the user picks is checked.
        static_cast<QPathEditButton*>(editor)->setText(text);
        break;
    default:
        break;
    }
}

void CCameraDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    switch (index.column()) {
    case 1:
        // The model takes the mode as its index and turns it into text for display, so the order
        // of recordModes() must match the stored numbers.
        model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::DisplayRole);
        break;
    case 2: {
        auto* box = static_cast<QComboBox*>(editor);
        // Entry 0 is "Edit" in the list initInfo() builds, and -1 is no selection; neither may
        // replace the stored schedule.
        if (box->currentIndex() > 0)
            model->setData(index, box->currentText(), Qt::DisplayRole);
        break;
    }
    case 3:
        model->setData(index, static_cast<QEditBox*>(editor)->text().toInt(), Qt::DisplayRole);
        break;
    case 4:
    case 5: {
        // An emptied field never replaces the stored folder.
        const QString folder = static_cast<QPathEditButton*>(editor)->text();
        if (!folder.isEmpty())
            model->setData(index, folder, Qt::DisplayRole);
        break;
    }
    default:
        break;
    }
}

void CCameraDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void CCameraDelegate::stateChange(int)
{
    // Depends on sender(), so a direct call that no combo box signal caused does nothing.
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    m_lastChosen = box->currentText();
    if (m_lastChosen == tr("Edit"))
        emit showSchedule(m_cameraName);
}

void CCameraDelegate::commitChoice()
{
    // A chosen value is an edit at once, not when the cell loses the focus:
    // the user may leave the camera straight away.
    if (auto* box = qobject_cast<QComboBox*>(sender()))
        emit commitData(box);
}

void CCameraDelegate::initInfo()
{
    // "Edit" has to stay first, as setModelData() skips index 0; a schedule placed there could
    // never be stored.
    QStringList list { tr("Edit") };
    for (const __tagZkSchedulesInfo& schedule : CameraRecords::recordingSchedules())
        list << CameraRecords::shownScheduleName(RecordField::text(schedule.name));
    m_schedules = list;
}

void CCameraDelegate::setchnName(const QString& name)
{
    m_cameraName = name;
}
