// One camera row of the video-recording tables: what the row shows and a
// copy of the storage row it was read from.
#ifndef VIDEORECORDROW_H
#define VIDEORECORDROW_H

#include "recordfield.h"
#include "zkrecords.h"

#include <QString>

struct VideoRecordRow {
    bool applyTemplate = false;
    QString cameraName;
    int recordMode = 1;
    QString scheduleName;            // as shown: "ALWAYS" translated
    bool preRecordEnabled = false;
    int preRecordSeconds = 3;
    bool postRecordEnabled = false;
    int postRecordSeconds = 3;
    QString openText = QStringLiteral("OPen");
    __tagZkStorageInfo record = RecordField::zeroed<__tagZkStorageInfo>();
};

#endif
