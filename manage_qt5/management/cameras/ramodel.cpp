/*
 * Maps the fields of a RecordArchiveRow to table cells and back. Reading and writing are not
 * symmetric: data gives the stream and the retention as text, while setData takes the list index
 * and the minutes as numbers, so whoever edits these cells has to convert. A write that reaches a
 * field changes the page's row at once and is announced with dataChanged.
 */
#include "ramodel.h"
#include "plaintip.h"

#include "cameratexts.h"

CRAModel::CRAModel(const QStringList& headers, QObject* parent)
    : CameraRowsModel(headers, parent)
{
}

QVariant CRAModel::data(const QModelIndex& index, int role) const
{
    const RecordArchiveRow* row = rowAt(index);
    if (!row)
        return QVariant();
    // Column 0 answers the check state role alone and so shows no text. The other columns return
    // nothing for that role, as a valid value would draw a check box in them.
    if (index.column() == 0)
        return role == Qt::CheckStateRole ? QVariant(row->applyTemplate ? Qt::Checked : Qt::Unchecked) : QVariant();
    // Names and paths may be shown shortened; the tip holds them whole.
    if (role == Qt::ToolTipRole && index.column() >= 1 && index.column() <= 3)
        return plainTip(data(index, Qt::DisplayRole).toString());
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case 1:
        return row->cameraName;
    case 2:
        return row->recordPath;
    case 3:
        return row->archivePath;
    case 4:
        return CameraTexts::stream(row->streamIndex);
    case 5:
        return CameraTexts::retention(row->retentionMinutes);
    case 6:
        return tr("Open");
    default:
        return QVariant();
    }
}

bool CRAModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    RecordArchiveRow* row = rowAt(index);
    if (!row)
        return false;
    if (index.column() == 0) {
        if (role != Qt::CheckStateRole)
            return false;
        // Qt::Checked is 2, so a partly checked value of 1 counts as unchecked.
        row->applyTemplate = value.toInt() == Qt::Checked;
    } else {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return false;
        switch (index.column()) {
        case 1:
            row->cameraName = value.toString();
            break;
        case 2:
            row->recordPath = value.toString();
            break;
        case 3:
            row->archivePath = value.toString();
            break;
        case 4:
            row->streamIndex = value.toInt();
            break;
        case 5:
            row->retentionMinutes = value.toInt();
            break;
        case 6:
            row->openText = value.toString();
            break;
        default:
            return true;
        }
    }
    // The view shows a changed cell at once.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags CRAModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    if (index.column() == 1)
        return Qt::ItemIsEnabled;
    // The folders, stream, retention and "Open" are editable; "Open" counts among them because its
    // button is an editor made by the delegate. No cell is selectable.
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}
