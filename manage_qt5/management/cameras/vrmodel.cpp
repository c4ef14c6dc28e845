#include "vrmodel.h"

#include "camerarecords.h"
#include "cameratexts.h"

CVRModel::CVRModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
{
}

int CVRModel::rowCount(const QModelIndex&) const
{
    return m_rows.size();
}

int CVRModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

static bool isCheckColumn(int column)
{
    return column == 0 || column == 4 || column == 6;
}

QVariant CVRModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const VideoRecordRow* row = m_rows.at(index.row());
    const int column = index.column();
    if (isCheckColumn(column)) {
        if (role != Qt::CheckStateRole)
            return QVariant();
        const bool on = column == 0 ? row->applyTemplate : column == 4 ? row->preRecordEnabled : row->postRecordEnabled;
        return on ? Qt::Checked : Qt::Unchecked;
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case 1:
        return row->cameraName;
    case 2:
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

bool CVRModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    VideoRecordRow* row = m_rows[index.row()];
    const int column = index.column();
    if (isCheckColumn(column)) {
        if (role != Qt::CheckStateRole)
            return false;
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

QVariant CVRModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return QVariant();
}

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

bool CVRModel::insertItem(int row, VideoRecordRow* item, const QModelIndex& parent)
{
    row = qBound(0, row, m_rows.size());
    beginInsertRows(parent, row, row);
    m_rows.insert(row, item);
    endInsertRows();
    return true;
}

bool CVRModel::removeAll(const QModelIndex& parent)
{
    if (m_rows.isEmpty())
        return true;
    beginRemoveRows(parent, 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
    return true;
}

void CVRModel::refresh()
{
    beginResetModel();
    endResetModel();
}
