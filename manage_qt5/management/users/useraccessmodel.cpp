/*
 * Serves two tables from one list of rows, with the mode fixed at construction deciding what each
 * column means. flagAt() maps a column to the byte behind its check box, and both data() and
 * setData() go through it, so display and editing agree. An edit emits changeData() before the row
 * is altered and dataChanged() after; a click in the cameras column of either table also emits
 * selectAll(). The model owns its rows, and these must be added and removed through its own
 * methods so that views are told.
 */
#include "useraccessmodel.h"
#include "plaintip.h"

namespace {

QVariant checkState(unsigned char flag)
{
    return flag ? Qt::Checked : Qt::Unchecked;
}

} // namespace

QUserAccessModel::QUserAccessModel(const QStringList& headers, bool cameraMode, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
    , m_cameraMode(cameraMode)
{
}

QUserAccessModel::~QUserAccessModel() = default;

// The table is flat: a valid parent is a cell, and cells have no children.
int QUserAccessModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QUserAccessModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

// The model keeps ownership. The pointer survives insertions and removals of other rows, as each
// row is allocated on its own, but dies with its row.
UserAccessRow* QUserAccessModel::accessRow(int position) const
{
    if (position < 0 || position >= int(m_rows.size()))
        return nullptr;
    return m_rows[std::size_t(position)].get();
}

// The flag behind a check-box column, null for a text-only column.
unsigned char* QUserAccessModel::flagAt(UserAccessRow& row, int column) const
{
    // The two column enums overlap, so the mode must be tested first: column 2 is the live flag in
    // the user table but the PTZ right in the camera table.
    if (m_cameraMode) {
        switch (column) {
        case CameraColumn0: return &row.cameraAccess;
        case CameraLiveColumn: return &row.liveRight;
        case PtzColumn: return &row.ptzRight;
        case ManualRecordColumn: return &row.manualRecordRight;
        case CameraPlaybackColumn: return &row.playbackRight;
        case AviExportColumn: return &row.aviExportRight;
        case SubscribeAlarmColumn: return &row.subscribeAlarmRight;
        default: return nullptr;
        }
    }
    switch (column) {
    case LiveColumn: return &row.live;
    case PlaybackColumn: return &row.playback;
    case EditViewsColumn: return &row.editViews;
    case EditSharedViewsColumn: return &row.editSharedViews;
    case EditPrivateViewsColumn: return &row.editPrivateViews;
    case CamerasColumn: return &row.camerasAccess;
    default: return nullptr;
    }
}

QVariant QUserAccessModel::data(const QModelIndex& index, int role) const
{
    UserAccessRow* row = index.isValid() ? accessRow(index.row()) : nullptr;
    // The header list sets the width: with five headers, columns from 5 on yield nothing even if
    // the row has a flag for them.
    if (!row || index.column() >= columnCount())
        return QVariant();
    const int column = index.column();
    // A name too long for its column is read whole in the tool tip.
    if (role == Qt::ToolTipRole)
        return plainTip(data(index, Qt::DisplayRole).toString());
    if (role == Qt::DisplayRole) {
        if (m_cameraMode)
            return column == CameraColumn0 ? QVariant(row->cameraName) : QVariant();
        switch (column) {
        case UserNameColumn: return row->userName;
        case UserTypeColumn: return row->userTypeText;
        case CamerasColumn: return row->camerasText;
        default: return QVariant();
        }
    }
    if (role == Qt::CheckStateRole) {
        // A text-only column falls through to an empty value, which makes a view draw no check
        // box.
        if (const unsigned char* flag = flagAt(*row, column))
            return checkState(*flag);
    }
    return QVariant();
}

bool QUserAccessModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    UserAccessRow* row = index.isValid() ? accessRow(index.row()) : nullptr;
    if (!row || index.column() >= columnCount())
        return false;
    const int column = index.column();
    // Only state 2 counts as checked; a partially checked 1 is stored as 0.
    const bool checked = value.toInt() == Qt::Checked;

    if (m_cameraMode) {
        unsigned char* target = flagAt(*row, column);
        if (role != Qt::CheckStateRole || !target)
            return false;
        // Emitted ahead of the write, so a directly connected slot still sees the old value. It is
        // also sent when the new value equals the old one.
        emit changeData();
        *target = checked ? 1 : 0;
        emit dataChanged(index, index, { role });
        // Sent after the flag is stored and announced, so a listener reads the row in its new
        // state.
        if (column == CameraColumn0)
            emit selectAll(checked);
        return true;
    }

    // The name and type columns hold text, so they are handled before the flag lookup, which would
    // give null for them.
    if (column == UserNameColumn || column == UserTypeColumn) {
        if (role != Qt::EditRole && role != Qt::DisplayRole)
            return false;
        emit changeData();
        (column == UserNameColumn ? row->userName : row->userTypeText) = value.toString();
        emit dataChanged(index, index);
        return true;
    }
    unsigned char* target = flagAt(*row, column);
    if (role != Qt::CheckStateRole || !target)
        return false;
    emit changeData();
    const unsigned char flag = checked ? 1 : 0;
    if (column == EditViewsColumn) {
        // The shared and private view rights follow the edit-views right.
        row->editViews = flag;
        row->editSharedViews = flag;
        row->editPrivateViews = flag;
        // Columns 4 to 6 are announced together. No role is named, because the two dependent cells
        // change not only their check state but also whether flags() enables them.
        emit dataChanged(index.sibling(index.row(), EditViewsColumn),
                         index.sibling(index.row(), EditPrivateViewsColumn));
        return true;
    }
    *target = flag;
    emit dataChanged(index, index, { role });
    if (column == CamerasColumn)
        emit selectAll(checked);
    return true;
}

Qt::ItemFlags QUserAccessModel::flags(const QModelIndex& index) const
{
    const UserAccessRow* row = index.isValid() ? accessRow(index.row()) : nullptr;
    if (!row || index.column() >= columnCount())
        return Qt::NoItemFlags;
    // The locked column and the edit-views dependency apply to the user table alone.
    if (m_cameraMode)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    const int column = index.column();
    if (column == UserNameColumn || column == UserTypeColumn)
        return Qt::ItemIsEnabled;
    // The rules below take away only the enabled bit; the cell stays checkable, so its box is
    // still drawn, greyed.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    // Judged per row: each user's own edit-views right governs his two
    // dependent columns.
    if ((column == EditSharedViewsColumn || column == EditPrivateViewsColumn) && !row->editViews)
        result &= ~Qt::ItemIsEnabled;
    // The default of -1 matches no column and so locks none.
    if (column == m_lockedColumn)
        result &= ~Qt::ItemIsEnabled;
    return result;
}

QVariant QUserAccessModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section >= 0 && section < m_headers.size() ? m_headers.at(section) : QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

void QUserAccessModel::insertAccessRow(int position, std::unique_ptr<UserAccessRow> row)
{
    // Out-of-range positions are pulled in: with three rows, 10 becomes 3 and appends, and -1
    // becomes 0. This comes before beginInsertRows(), which must be told the real position.
    position = qBound(0, position, int(m_rows.size()));
    beginInsertRows(QModelIndex(), position, position);
    m_rows.insert(m_rows.begin() + position, std::move(row));
    endInsertRows();
}

void QUserAccessModel::removeAccessRow(int position)
{
    if (position < 0 || position >= int(m_rows.size()))
        return;
    // Views must hear of the removal while the row still exists, so the erase stays between the
    // begin and end calls.
    beginRemoveRows(QModelIndex(), position, position);
    m_rows.erase(m_rows.begin() + position);
    endRemoveRows();
}

void QUserAccessModel::removeAllRows()
{
    // An empty list would announce the range 0 to -1, which is not a valid one.
    if (m_rows.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows.clear();
    endRemoveRows();
}

void QUserAccessModel::reset()
{
    // The rows are left as they are. Views read everything anew and drop their selection, which
    // suits changes made directly through accessRow(), since those emit nothing.
    beginResetModel();
    endResetModel();
}

void QUserAccessModel::setLockedColumn(int column)
{
    // No signal goes out, so a view shows the new lock only when it next asks for the flags.
    m_lockedColumn = column;
}
