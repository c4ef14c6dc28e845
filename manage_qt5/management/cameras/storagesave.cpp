#include "storagesave.h"

#include "camerarecords.h"
#include "deviceoperation.h"
#include "missingschedule.h"
#include "recordfield.h"
#include "recordingservice.h"
#include "storagemerge.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "writetransaction.h"

#include <QDebug>
#include <QSet>

namespace {

bool edited(const RecordArchiveRow& row)
{
    const __tagZkStorageInfo& read = row.record;
    return row.recordPath != RecordField::text(read.recordPath) || row.archivePath != RecordField::text(read.archivePath)
        || row.retentionMinutes != read.retentionMinutes || row.streamIndex != read.streamIndex;
}

bool edited(const VideoRecordRow& row)
{
    const __tagZkStorageInfo& read = row.record;
    return row.recordMode != read.recordMode
        || row.scheduleName != CameraRecords::shownScheduleName(RecordField::text(read.schedule.name))
        || row.preRecordEnabled != (read.preRecordEnabled != 0) || row.preRecordSeconds != read.preRecordSeconds
        || row.postRecordEnabled != (read.postRecordEnabled != 0) || row.postRecordSeconds != read.postRecordSeconds;
}

} // namespace

QStringList StorageSave::camerasWithoutSchedule(const QVector<RecordArchiveRow*>& paths,
                                                const QVector<VideoRecordRow*>& recording)
{
    QSet<QString> changedChannels;
    for (const RecordArchiveRow* row : paths) {
        if (edited(*row))
            changedChannels.insert(RecordField::text(row->record.channelGuid));
    }
    // A named schedule that is not stored is none: the row keeps what it had.
    bool read = false;
    QSet<QString> stored;
    for (const __tagZkSchedulesInfo& schedule : CameraRecords::recordingSchedules(&read))
        stored.insert(RecordField::text(schedule.name));
    const auto lacksOne = [&](const VideoRecordRow& row) {
        if (MissingSchedule::lacksOne(row.recordMode, row.scheduleName))
            return true;
        return read && row.recordMode >= 2 && !stored.contains(CameraRecords::storedScheduleName(row.scheduleName))
            && RecordField::text(row.record.schedule.name).isEmpty();
    };
    QStringList cameras;
    for (const VideoRecordRow* row : recording) {
        if ((edited(*row) || changedChannels.contains(RecordField::text(row->record.channelGuid))) && lacksOne(*row)
            && !cameras.contains(row->cameraName))
            cameras << row->cameraName;
    }
    return cameras;
}

StorageSave::Outcome StorageSave::write(const QVector<RecordArchiveRow*>& paths,
                                        const QVector<VideoRecordRow*>& recording)
{
    Outcome outcome;
    // From the read to the write one transaction; the recording server hears
    // only of what was kept.
    WriteTransaction transaction;
    if (!transaction.isOpen())
        return outcome;
    bool schedulesRead = false;
    const QList<__tagZkSchedulesInfo> schedules = CameraRecords::recordingSchedules(&schedulesRead);
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfoList* list
        = schedulesRead ? info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 1, false) : nullptr;
    // Without the stored rows nothing can be merged: a failed save, not one without changes.
    if (!list)
        return outcome;
    const std::vector<__tagZkStorageInfo> stored(list->list, list->list + list->count);
    info->ReleaseStorageInfoList(list);

    // Rows are matched by channel, so two cameras of one name keep their own settings.
    const StorageMerge::Result merged = StorageMerge::merge(stored, paths, recording, schedules);
    outcome.tooLongFolder = merged.tooLongFolder;
    if (!merged.tooLongFolder.isEmpty())
        return outcome;
    if (merged.changed.empty()) {
        outcome.result = 0;
        return outcome;
    }
    std::vector<__tagZkStorageInfo> records = merged.changed;
    for (const __tagZkStorageInfo& r : records)
        qDebug().noquote() << "modify storage" << RecordField::text(r.channelGuid) << RecordField::text(r.recordPath);
    CDeviceOperation operation;
    if (operation.modifyStorage(records.data(), int(records.size())) != 0)
        return outcome;
    outcome.result = transaction.commit();
    return outcome;
}

bool StorageSave::save(QWidget* parent, const QVector<RecordArchiveRow*>& paths,
                       const QVector<VideoRecordRow*>& recording)
{
    const QStringList unscheduled = camerasWithoutSchedule(paths, recording);
    if (!unscheduled.isEmpty() && !MissingSchedule::saveAnyway(parent, unscheduled))
        return false;
    // The boxes come after the transaction: none is held open while the user reads.
    const Outcome outcome = write(paths, recording);
    if (!outcome.tooLongFolder.isEmpty()) {
        TextMessageBox::information(parent, tr("Orvel"),
                                    tr("The folder name is too long to be stored: %1").arg(outcome.tooLongFolder),
                                    { tr("OK") });
        return false;
    }
    if (outcome.result == -1) {
        // Nothing was kept: the edits stay on screen, to be saved again.
        TextMessageBox::information(parent, tr("Orvel"), tr("Database error, modify storage failure!"), { tr("OK") });
        return false;
    }
    if (outcome.result == -2) {
        TextMessageBox::information(parent, tr("Orvel"), tr("Server error, restart the server!"), { tr("OK") });
        RecordingService::restart(parent);
    }
    return true;
}
