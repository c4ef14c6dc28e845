// One row of the storage page's camera table: the edited values and a copy
// of the storage row they were read from.
#ifndef CAMERASTORAGEROW_H
#define CAMERASTORAGEROW_H

#include "recordfield.h"
#include "zkrecords.h"

#include <QString>

struct CameraStorageRow {
    QString cameraName;
    int recordMode = 0;
    QString scheduleName;            // as shown: "ALWAYS" translated
    int retentionMinutes = 0;
    QString recordPath;
    QString archivePath;
    __tagZkStorageInfo record = RecordField::zeroed<__tagZkStorageInfo>();
};

#endif
