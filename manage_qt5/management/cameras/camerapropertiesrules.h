// What the camera properties dialog's OK writes and how it reports: the
// paths page's fields merged into the recording page's storage row, and the
// information boxes the two write results call for.
#ifndef CAMERAPROPERTIESRULES_H
#define CAMERAPROPERTIESRULES_H

#include "zkrecords.h"

#include <QCoreApplication>
#include <QStringList>

class CameraPropertiesRules
{
    Q_DECLARE_TR_FUNCTIONS(CameraPropertiesRules)

public:
    // A write that could not be made because its record was never loaded.
    static constexpr int skipped = -1;

    // The folders and the retention time come from the paths page.
    static void mergePaths(__tagZkStorageInfo* into, const __tagZkStorageInfo& paths);

    // The database failure boxes, in the order shown (none when neither write
    // was refused by the database); the last one says that nothing was kept.
    static QStringList databaseMessages(int storageResult, int deviceResult);
    // The recording server refused either write: report and restart it.
    static bool serverFailed(int storageResult, int deviceResult);
    static QString serverMessage();
};

#endif
