// What the recording and storage dialog's OK writes: each stored row merged
// with the two pages' rows of its channel, record mode and schedule as one
// field; only rows that differ are kept.
#ifndef STORAGEMERGE_H
#define STORAGEMERGE_H

#include "camerastoragerow.h"
#include "missingschedule.h"
#include "recordarchiverow.h"
#include "videorecordrow.h"
#include "zkrecords.h"

#include <QList>
#include <QString>
#include <QVector>

#include <vector>

class StorageMerge
{
public:
    struct Result {
        std::vector<__tagZkStorageInfo> changed;   // in the order of the stored rows
        QString tooLongFolder;                     // a folder that does not fit: nothing is to be written
        // Changed rows that would record on motion or by timer without a
        // schedule, with the schedules they wanted that are gone.
        MissingSchedule::Found unscheduled;
    };

    static Result merge(const std::vector<__tagZkStorageInfo>& stored, const QVector<RecordArchiveRow*>& paths,
                        const QVector<VideoRecordRow*>& recording, const QList<__tagZkSchedulesInfo>& schedules);
    // The storage page's rows: folders, record mode, retention and schedule.
    static Result merge(const std::vector<__tagZkStorageInfo>& stored, const QVector<const CameraStorageRow*>& rows,
                        const QList<__tagZkSchedulesInfo>& schedules);
};

#endif
