/*
 * Holds one storage row per camera and presents it as a table of name, record mode, schedule,
 * retention and two folders. Views read through data() and editors write through setData(), which
 * changes the row in memory and announces it; nothing is stored from here. The model owns its
 * rows, so pointers from row() are valid only until the rows are removed. Each row also carries
 * the record it was read from, which supplies the stored schedule and the channel GUID.
 */
#include "cameramodel.h"
#include "plaintip.h"

#include "camerarecords.h"
#include "cameratexts.h"

CCameraModel::CCameraModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
{
}

CCameraModel::~CCameraModel() = default;

int CCameraModel::rowCount(const QModelIndex&) const
{
    return int(m_rows.size());
}

int CCameraModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

// Returns null for an index outside the table, which data() relies on.
const CameraStorageRow* CCameraModel::row(int index) const
{
    return index >= 0 && index < rowCount() ? m_rows[std::size_t(index)].get() : nullptr;
}

QVariant CCameraModel::data(const QModelIndex& index, int role) const
{
    const CameraStorageRow* r = index.isValid() ? row(index.row()) : nullptr;
    // A name or folder longer than its column shows shortened: the tip holds it whole.
    if (r && role == Qt::ToolTipRole)
        return plainTip(data(index, Qt::DisplayRole).toString());
    if (!r || role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        return r->cameraName;
    case 1:
        // value() gives an empty string for a mode outside the list, where an index operator would
        // assert.
        return CameraTexts::recordModes().value(r->recordMode);
    case 2:
        return r->scheduleName;
    case 3:
        return CameraTexts::retention(r->retentionMinutes);
    case 4:
        return r->recordPath;
    case 5:
        return r->archivePath;
    default:
        return QVariant();
    }
}

bool CCameraModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only DisplayRole is accepted, the role the delegate passes; a call that leaves the role at
    // Qt's default, EditRole, changes nothing and returns false.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return false;
    CameraStorageRow* r = m_rows[std::size_t(index.row())].get();
    switch (index.column()) {
    case 0:
        r->cameraName = value.toString();
        break;
    case 1:
        r->recordMode = value.toInt();
        // Modes 0 and 1 have no schedule. From mode 2 on an empty one is filled from the stored
        // record, or with "ALWAYS" if that has none. So going from 2 to 0 and back to 2 brings
        // back the stored schedule, not one picked in between.
        if (r->recordMode < 2) {
            r->scheduleName.clear();
        } else if (r->scheduleName.isEmpty()) {
            const QString stored = RecordField::text(r->record.schedule.name);
            r->scheduleName = CameraRecords::shownScheduleName(stored.isEmpty() ? QStringLiteral("ALWAYS") : stored);
        }
        break;
    case 2:
        r->scheduleName = value.toString();
        break;
    case 3:
        r->retentionMinutes = value.toInt();
        break;
    case 4:
        r->recordPath = value.toString();
        break;
    case 5:
        r->archivePath = value.toString();
        break;
    default:
        break;
    }
    // Covers the whole row, because a new record mode can change the schedule cell as well.
    emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), columnCount() - 1));
    emit textChanged();
    return true;
}

QVariant CCameraModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return QVariant();
}

Qt::ItemFlags CCameraModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Column 0 stays read-only, as showSchedule() finds a row by its camera name.
    return index.column() == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// Takes ownership of newRow, so it must come from new and not be deleted by the caller. A position
// past the end appends and a negative one inserts at the top.
bool CCameraModel::insertCameraRow(int position, CameraStorageRow* newRow, const QModelIndex& parent)
{
    position = qBound(0, position, rowCount());
    beginInsertRows(parent, position, position);
    m_rows.insert(m_rows.begin() + position, std::unique_ptr<CameraStorageRow>(newRow));
    endInsertRows();
    return true;
}

bool CCameraModel::removeAllRows(const QModelIndex& parent)
{
    // With no rows the range would run from 0 to -1, which beginRemoveRows() does not allow.
    if (m_rows.empty())
        return true;
    beginRemoveRows(parent, 0, rowCount() - 1);
    m_rows.clear();
    endRemoveRows();
    return true;
}

// Makes attached views read everything again; a reset also drops their selection and closes open
// editors.
void CCameraModel::refresh()
{
    beginResetModel();
    endResetModel();
}

// Adds the row's schedule, channel GUID and mode to the name and sends them with the four-argument
// signal. The first row with that name wins; an unknown name sends nothing.
void CCameraModel::showSchedule(const QString& cameraName)
{
    for (const auto& r : m_rows) {
        if (r->cameraName == cameraName) {
            emit showSchedule(cameraName, r->scheduleName, RecordField::text(r->record.channelGuid), r->recordMode);
            return;
        }
    }
}
