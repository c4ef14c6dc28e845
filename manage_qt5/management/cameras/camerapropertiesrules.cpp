#include "camerapropertiesrules.h"

#include <cstring>

void CameraPropertiesRules::mergePaths(__tagZkStorageInfo* into, const __tagZkStorageInfo& paths)
{
    std::memcpy(into->recordPath, paths.recordPath, sizeof into->recordPath);
    std::memcpy(into->archivePath, paths.archivePath, sizeof into->archivePath);
    into->retentionMinutes = paths.retentionMinutes;
}

QStringList CameraPropertiesRules::databaseMessages(int storageResult, int deviceResult)
{
    QStringList boxes;
    if (storageResult != -1 && deviceResult != -1)
        return boxes;
    QString built = tr("Database error ");
    if (storageResult == -1) {
        boxes << tr("Database error modify storage failure!");
        built += tr(",modify storage");
    }
    if (deviceResult == -1)
        built += tr(",modify device device");
    built += tr(" failure!");
    // The two writes are one transaction: a failure of either keeps neither.
    built += QLatin1Char('\n') + tr("Nothing was saved.");
    boxes << built;
    return boxes;
}

bool CameraPropertiesRules::serverFailed(int storageResult, int deviceResult)
{
    return storageResult == -2 || deviceResult == -2;
}

QString CameraPropertiesRules::serverMessage()
{
    return tr("Server error, restart the server!");
}
