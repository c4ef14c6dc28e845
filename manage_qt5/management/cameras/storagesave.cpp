#include "storagesave.h"

#include "camerarecords.h"
#include "deviceoperation.h"
#include "recordfield.h"
#include "recordingservice.h"
#include "storagemerge.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "writetransaction.h"

#include <QDebug>

StorageSave::Outcome StorageSave::write(const QVector<RecordArchiveRow*>& paths,
                                        const QVector<VideoRecordRow*>& recording, const QSet<QString>& confirmed,
                                        MissingSchedule::Found* found)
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
    *found = merged.unscheduled.unconfirmed(confirmed);
    if (!found->isEmpty())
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
    // The boxes come after the transaction: none is held open while the user reads.
    Outcome outcome;
    if (!MissingSchedule::saveConfirmed(parent, [&](const QSet<QString>& confirmed, MissingSchedule::Found* found) {
            outcome = write(paths, recording, confirmed, found);
        }))
        return false;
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
