/*
 * Translates between table cells and the VideoRecordRow behind each table row. data turns a field
 * into text or a check state, setData writes an edit into the row in memory, and flags says which
 * cells can be edited or checked. Columns 0, 4 and 6 speak only the check-state role. The record
 * mode and the schedule name are tied together in setData, so an edit of column 2 can change
 * column 3.
 */
#include "vrmodel.h"
#include "plaintip.h"

#include "camerarecords.h"
#include "cameratexts.h"

CVRModel::CVRModel(const QStringList& headers, QObject* parent)
    : CameraRowsModel(headers, parent)
{
}

static bool isCheckColumn(int column)
{
    return column == 0 || column == 4 || column == 6;
}

QVariant CVRModel::data(const QModelIndex& index, int role) const
{
    const VideoRecordRow* row = rowAt(index);
    if (!row)
        return QVariant();
    const int column = index.column();
    if (isCheckColumn(column)) {
        if (role != Qt::CheckStateRole)
            return QVariant();
        const bool on = column == 0 ? row->applyTemplate : column == 4 ? row->preRecordEnabled : row->postRecordEnabled;
        return on ? Qt::Checked : Qt::Unchecked;
    }
    // The camera's and the schedule's names may be shown shortened; the tip holds them whole.
    if (role == Qt::ToolTipRole && (column == 1 || column == 3))
        return plainTip(data(index, Qt::DisplayRole).toString());
    // EditRole gets no value, so an editor has to read the display text, as CVRDelegate does.
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case 1:
        return row->cameraName;
    case 2:
        // value() gives an empty text for a mode number outside the list instead of failing.
        return CameraTexts::recordModes().value(row->recordMode);
    case 3:
        return row->scheduleName;
    case 5:
        return QString::number(row->preRecordSeconds);
    case 7:
        return QString::number(row->postRecordSeconds);
    case 8:
        return tr("Open");
    default:
        return QVariant();
    }
}

// Stores one edited cell and then reports the whole row as changed, because a new mode may alter
// the schedule and decides whether open editors in other columns are enabled. Seconds are taken as
// given; the delegate applies their range before calling.
bool CVRModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    VideoRecordRow* row = rowAt(index);
    if (!row)
        return false;
    const int column = index.column();
    if (isCheckColumn(column)) {
        if (role != Qt::CheckStateRole)
            return false;
        // Only a full check counts; a partial one is stored as off.
        const bool on = value.toInt() == Qt::Checked;
        (column == 0 ? row->applyTemplate : column == 4 ? row->preRecordEnabled : row->postRecordEnabled) = on;
    } else {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return false;
        switch (column) {
        case 1:
            row->cameraName = value.toString();
            break;
        case 2:
            row->recordMode = value.toInt();
            // Modes 0 and 1 have no schedule. Back in another mode, an empty name is filled from
            // the stored record, or with ALWAYS if that has none. With "Night" stored and "Day"
            // chosen, going to mode 1 and then 2 shows "Night".
            if (row->recordMode == 0 || row->recordMode == 1) {
                row->scheduleName.clear();
            } else if (row->scheduleName.isEmpty()) {
                const QString stored = RecordField::text(row->record.schedule.name);
                row->scheduleName = CameraRecords::shownScheduleName(stored.isEmpty() ? QStringLiteral("ALWAYS") : stored);
            }
            break;
        case 3:
            row->scheduleName = value.toString();
            break;
        case 5:
            row->preRecordSeconds = value.toInt();
            break;
        case 7:
            row->postRecordSeconds = value.toInt();
            break;
        case 8:
            row->openText = value.toString();
            break;
        default:
            return true;
        }
    }
    // The view shows a changed cell at once.
    emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), columnCount() - 1));
    return true;
}

// The mode plays no part here: schedule and seconds cells stay editable, and the delegate disables
// their editors instead.
Qt::ItemFlags CVRModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isCheckColumn(index.column()))
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    if (index.column() == 1)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}
