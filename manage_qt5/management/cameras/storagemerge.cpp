#include "storagemerge.h"

#include "camerarecords.h"
#include "recordfield.h"

#include <QHash>

#include <cstring>

namespace {

// The pages' rows by channel, each key built once per save: finding a
// stored row's page row costs the same at any number of cameras. With two
// rows of one channel the first one counts.
template <typename Row>
class RowsByChannel
{
public:
    template <typename Rows>
    explicit RowsByChannel(const Rows& rows)
    {
        m_rows.reserve(rows.size());
        for (const Row* row : rows) {
            const QString key = RecordField::text(row->record.channelGuid);
            if (!m_rows.contains(key))
                m_rows.insert(key, row);
        }
    }

    const Row* find(const QString& channelGuid) const { return m_rows.value(channelGuid, nullptr); }

private:
    QHash<QString, const Row*> m_rows;
};

template <typename T>
void take(T& field, const T& value, bool* changed)
{
    if (field != value) {
        field = value;
        *changed = true;
    }
}

template <std::size_t N>
bool takeText(char (&field)[N], const QString& value, bool* changed, QString* tooLong)
{
    if (RecordField::text(field) == value)
        return true;
    if (!RecordField::fits(field, value)) {
        *tooLong = value;
        return false;
    }
    RecordField::setText(field, value);
    *changed = true;
    return true;
}

// The schedule a row wants, as stored: none for "Always" and "Never"; a shown
// name has the translated "ALWAYS" standing for "ALWAYS".
QString scheduleWanted(int recordMode, const QString& name, bool shown)
{
    if (recordMode == 0 || recordMode == 1)
        return QString();
    return shown ? CameraRecords::storedScheduleName(name) : name;
}

// The row's wanted schedule put into the record.
void takeSchedule(__tagZkStorageInfo& r, int recordMode, const QString& shown,
                  const QList<__tagZkSchedulesInfo>& schedules, bool* changed)
{
    const QString wanted = scheduleWanted(recordMode, shown, true);
    if (RecordField::text(r.schedule.name) == wanted)
        return;
    if (wanted.isEmpty()) {
        r.schedule = RecordField::zeroed<__tagZkSchedulesInfo>();
        *changed = true;
        return;
    }
    for (const __tagZkSchedulesInfo& schedule : schedules) {
        if (RecordField::text(schedule.name) == wanted) {
            r.schedule = schedule;
            *changed = true;
            return;
        }
    }
}

} // namespace

StorageMerge::Result StorageMerge::merge(const std::vector<__tagZkStorageInfo>& stored,
                                         const QVector<const CameraStorageRow*>& rows,
                                         const QList<__tagZkSchedulesInfo>& schedules)
{
    Result result;
    const RowsByChannel<CameraStorageRow> byChannel(rows);
    for (const __tagZkStorageInfo& original : stored) {
        __tagZkStorageInfo r = original;
        bool changed = false;
        const CameraStorageRow* row = byChannel.find(RecordField::text(r.channelGuid));
        if (!row)
            continue;
        // Only what the user changed since the row was read goes over the
        // stored row: another window may have written the rest meanwhile.
        const __tagZkStorageInfo& read = row->record;
        const bool archiveEdited = RecordField::text(read.archivePath) != row->archivePath;
        const bool recordEdited = RecordField::text(read.recordPath) != row->recordPath;
        if ((archiveEdited && !takeText(r.archivePath, row->archivePath, &changed, &result.tooLongFolder))
            || (recordEdited && !takeText(r.recordPath, row->recordPath, &changed, &result.tooLongFolder))) {
            result.changed.clear();
            return result;
        }
        if (read.recordMode != row->recordMode)
            take(r.recordMode, row->recordMode, &changed);
        if (read.retentionMinutes != row->retentionMinutes)
            take(r.retentionMinutes, row->retentionMinutes, &changed);
        if (scheduleWanted(read.recordMode, RecordField::text(read.schedule.name), false)
            != scheduleWanted(row->recordMode, row->scheduleName, true))
            takeSchedule(r, row->recordMode, row->scheduleName, schedules, &changed);
        if (changed)
            result.changed.push_back(r);
    }
    return result;
}

StorageMerge::Result StorageMerge::merge(const std::vector<__tagZkStorageInfo>& stored,
                                         const QVector<RecordArchiveRow*>& paths,
                                         const QVector<VideoRecordRow*>& recording,
                                         const QList<__tagZkSchedulesInfo>& schedules)
{
    Result result;
    const RowsByChannel<RecordArchiveRow> pathRows(paths);
    const RowsByChannel<VideoRecordRow> recordingRows(recording);
    for (const __tagZkStorageInfo& original : stored) {
        __tagZkStorageInfo r = original;
        bool changed = false;
        const QString guid = RecordField::text(r.channelGuid);

        if (const RecordArchiveRow* row = pathRows.find(guid)) {
            if (!takeText(r.recordPath, row->recordPath, &changed, &result.tooLongFolder)
                || !takeText(r.archivePath, row->archivePath, &changed, &result.tooLongFolder)) {
                result.changed.clear();
                return result;
            }
            take(r.retentionMinutes, row->retentionMinutes, &changed);
            take(r.streamIndex, row->streamIndex, &changed);
        }

        if (const VideoRecordRow* row = recordingRows.find(guid)) {
            take(r.recordMode, row->recordMode, &changed);
            take(r.preRecordEnabled, static_cast<unsigned char>(row->preRecordEnabled ? 1 : 0), &changed);
            take(r.preRecordSeconds, row->preRecordSeconds, &changed);
            take(r.postRecordEnabled, static_cast<unsigned char>(row->postRecordEnabled ? 1 : 0), &changed);
            take(r.postRecordSeconds, row->postRecordSeconds, &changed);
            takeSchedule(r, row->recordMode, row->scheduleName, schedules, &changed);
        }
        if (changed)
            result.changed.push_back(r);
    }
    return result;
}
