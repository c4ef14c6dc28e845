// One camera row of the recording-and-archiving tables: what the row shows
// and a copy of the storage row it was read from.
#ifndef RECORDARCHIVEROW_H
#define RECORDARCHIVEROW_H

#include "recordfield.h"
#include "zkrecords.h"

#include <QString>

struct RecordArchiveRow {
    bool applyTemplate = false;
    QString cameraName;
    QString recordPath;
    QString archivePath;
    int streamIndex = 0;
    int retentionMinutes = 0;
    QString openText = QStringLiteral("OPen");
    __tagZkStorageInfo record = RecordField::zeroed<__tagZkStorageInfo>();
};

#endif
