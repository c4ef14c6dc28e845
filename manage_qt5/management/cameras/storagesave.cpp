#include "storagesave.h"

#include "camerarecords.h"
#include "deviceoperation.h"
#include "recordfield.h"
#include "recordingservice.h"
#include "storagemerge.h"
#include "systeminfo.h"
#include "textmessagebox.h"

#include <QDebug>

bool StorageSave::save(QWidget* parent, const QVector<RecordArchiveRow*>& paths,
                       const QVector<VideoRecordRow*>& recording)
{
    bool schedulesRead = false;
    const QList<__tagZkSchedulesInfo> schedules = CameraRecords::recordingSchedules(&schedulesRead);
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfoList* list
        = schedulesRead ? info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 1, false) : nullptr;
    if (!list) {
        // Without the stored rows nothing can be merged; the edits stay on screen.
        TextMessageBox::information(parent, tr("Orvel"), tr("Database error, modify storage failure!"), { tr("OK") });
        return false;
    }
    const std::vector<__tagZkStorageInfo> stored(list->list, list->list + list->count);
    info->ReleaseStorageInfoList(list);

    // Rows are matched by channel, so two cameras of one name keep their own settings.
    const StorageMerge::Result merged = StorageMerge::merge(stored, paths, recording, schedules);
    if (!merged.tooLongFolder.isEmpty()) {
        TextMessageBox::information(parent, tr("Orvel"),
                                    tr("The folder name is too long to be stored: %1").arg(merged.tooLongFolder),
                                    { tr("OK") });
        return false;
    }
    if (merged.changed.empty())
        return true;
    std::vector<__tagZkStorageInfo> records = merged.changed;
    for (const __tagZkStorageInfo& r : records)
        qDebug().noquote() << "modify storage" << RecordField::text(r.channelGuid) << RecordField::text(r.recordPath);
    CDeviceOperation operation;
    const int result = operation.modifyStorage(records.data(), int(records.size()));
    if (result == -1) {
        TextMessageBox::information(parent, tr("Orvel"), tr("Database error, modify storage failure!"), { tr("OK") });
    } else if (result == -2) {
        TextMessageBox::information(parent, tr("Orvel"), tr("Server error, restart the server!"), { tr("OK") });
        RecordingService::restart(parent);
    }
    return true;
}
