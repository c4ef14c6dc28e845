// What the camera properties dialog's OK writes and how it reports: what the
// pages changed since they were read, laid over the records read again, and
// the information boxes the two write results call for.
#ifndef CAMERAPROPERTIESRULES_H
#define CAMERAPROPERTIESRULES_H

#include "zkrecords.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class CameraPropertiesRules
{
    Q_DECLARE_TR_FUNCTIONS(CameraPropertiesRules)

public:
    // A write that could not be made because its record was never loaded.
    static constexpr int skipped = -1;

    // Over the storage row as stored now: what the recording page changed
    // (record mode with its schedule as one, pre- and post-recording) and
    // what the paths page changed (folders, retention), each against the row
    // as that page read it. Another window's values of the fields left alone
    // stay. The schedule comes from schedules, read with fresh; returns the
    // name of the one the page chose when it is no longer stored.
    static QString mergeStorage(__tagZkStorageInfo* fresh, const __tagZkStorageInfo& recordRead,
                                const __tagZkStorageInfo& recordEdited, const __tagZkStorageInfo& pathsRead,
                                const __tagZkStorageInfo& pathsEdited, const QList<__tagZkSchedulesInfo>& schedules);
    // The same for the channel: its name and its switch.
    static void mergeChannel(__tagZkChannelParam* fresh, const __tagZkChannelParam& read,
                             const __tagZkChannelParam& edited);

    // The database failure boxes, in the order shown (none when neither write
    // was refused by the database); the last one says that nothing was kept.
    static QStringList databaseMessages(int storageResult, int deviceResult);
    // The recording server refused either write: report and restart it.
    static bool serverFailed(int storageResult, int deviceResult);
    static QString serverMessage();
};

#endif
