#include "storagemerge.h"

#include "camerarecords.h"
#include "editmerge.h"
#include "modeschedule.h"
#include "recordfield.h"

#include <QHash>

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

// A stored on/off byte as the pages hold it.
unsigned char flag(bool on)
{
    return on ? 1 : 0;
}

// The row's pair of mode and schedule over the stored one, as one field; a
// shown name has the translated "ALWAYS" standing for "ALWAYS".
QString takeModeSchedule(__tagZkStorageInfo& r, const __tagZkStorageInfo& read, int recordMode,
                         const QString& shownSchedule, const QList<__tagZkSchedulesInfo>& schedules, bool* changed)
{
    const ModeSchedule::Taken taken
        = ModeSchedule::take(&r, read.recordMode, RecordField::text(read.schedule.name), recordMode,
                             CameraRecords::storedScheduleName(shownSchedule), schedules);
    *changed |= taken.changed;
    return taken.goneSchedule;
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
        if (!EditMerge::takeText(r.archivePath, RecordField::text(read.archivePath), row->archivePath, &changed,
                                 &result.tooLongFolder)
            || !EditMerge::takeText(r.recordPath, RecordField::text(read.recordPath), row->recordPath, &changed,
                                    &result.tooLongFolder)) {
            result.changed.clear();
            result.unscheduled = MissingSchedule::Found();
            return result;
        }
        changed |= EditMerge::take(r.retentionMinutes, read.retentionMinutes, row->retentionMinutes);
        const QString gone = takeModeSchedule(r, read, row->recordMode, row->scheduleName, schedules, &changed);
        if (changed) {
            result.changed.push_back(r);
            result.unscheduled.add(r, row->cameraName, gone);
        }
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

        // Each page row goes over the stored row with only what the user
        // changed on it since it was read: a value stored meanwhile by
        // another window ("Open" on a row included) stays.
        const RecordArchiveRow* pathRow = pathRows.find(guid);
        if (const RecordArchiveRow* row = pathRow) {
            const __tagZkStorageInfo& read = row->record;
            if (!EditMerge::takeText(r.recordPath, RecordField::text(read.recordPath), row->recordPath, &changed,
                                     &result.tooLongFolder)
                || !EditMerge::takeText(r.archivePath, RecordField::text(read.archivePath), row->archivePath,
                                        &changed, &result.tooLongFolder)) {
                result.changed.clear();
                result.unscheduled = MissingSchedule::Found();
                return result;
            }
            changed |= EditMerge::take(r.retentionMinutes, read.retentionMinutes, row->retentionMinutes);
            changed |= EditMerge::take(r.streamIndex, read.streamIndex, row->streamIndex);
        }

        QString camera = pathRow ? pathRow->cameraName : QString();
        QString gone;
        if (const VideoRecordRow* row = recordingRows.find(guid)) {
            const __tagZkStorageInfo& read = row->record;
            camera = row->cameraName;
            gone = takeModeSchedule(r, read, row->recordMode, row->scheduleName, schedules, &changed);
            changed |= EditMerge::take(r.preRecordEnabled, flag(read.preRecordEnabled), flag(row->preRecordEnabled));
            changed |= EditMerge::take(r.preRecordSeconds, read.preRecordSeconds, row->preRecordSeconds);
            changed |= EditMerge::take(r.postRecordEnabled, flag(read.postRecordEnabled),
                                       flag(row->postRecordEnabled));
            changed |= EditMerge::take(r.postRecordSeconds, read.postRecordSeconds, row->postRecordSeconds);
        }
        if (changed) {
            result.changed.push_back(r);
            result.unscheduled.add(r, camera, gone);
        }
    }
    return result;
}
