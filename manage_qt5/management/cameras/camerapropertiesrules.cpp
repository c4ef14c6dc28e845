/*
 * Merges the dialog's edits into freshly read records and turns the two write results into texts.
 * Each merge compares a page's edited value with the value that page read, and only a difference
 * goes into the fresh record. The functions keep no state and write nothing to the database
 * themselves.
 */
#include "camerapropertiesrules.h"

#include "editmerge.h"
#include "modeschedule.h"
#include "recordfield.h"

QString CameraPropertiesRules::mergeStorage(__tagZkStorageInfo* fresh, const __tagZkStorageInfo& recordRead,
                                            const __tagZkStorageInfo& recordEdited,
                                            const __tagZkStorageInfo& pathsRead, const __tagZkStorageInfo& pathsEdited,
                                            const QList<__tagZkSchedulesInfo>& schedules)
{
    // Mode and schedule go in as one pair, since a mode from one window with a schedule from
    // another could contradict each other.
    const ModeSchedule::Taken pair = ModeSchedule::take(
        fresh, recordRead.recordMode, RecordField::text(recordRead.schedule.name), recordEdited.recordMode,
        RecordField::text(recordEdited.schedule.name), schedules);
    // Three values decide each field: if the page read 5 and still holds 5 while the row now has
    // 10, the 10 stays; had the user entered 8, the 8 would go in.
    EditMerge::take(fresh->preRecordEnabled, recordRead.preRecordEnabled, recordEdited.preRecordEnabled);
    EditMerge::take(fresh->preRecordSeconds, recordRead.preRecordSeconds, recordEdited.preRecordSeconds);
    EditMerge::take(fresh->postRecordEnabled, recordRead.postRecordEnabled, recordEdited.postRecordEnabled);
    EditMerge::take(fresh->postRecordSeconds, recordRead.postRecordSeconds, recordEdited.postRecordSeconds);

    EditMerge::takeText(fresh->recordPath, pathsRead.recordPath, pathsEdited.recordPath);
    EditMerge::takeText(fresh->archivePath, pathsRead.archivePath, pathsEdited.archivePath);
    EditMerge::take(fresh->retentionMinutes, pathsRead.retentionMinutes, pathsEdited.retentionMinutes);
    return pair.goneSchedule;
}

void CameraPropertiesRules::mergeChannel(__tagZkChannelParam* fresh, const __tagZkChannelParam& read,
                                         const __tagZkChannelParam& edited)
{
    EditMerge::takeText(fresh->name, read.name, edited.name);
    EditMerge::take(fresh->disabled, read.disabled, edited.disabled);
}

// Because skipped is also -1, a write that was never tried is reported like a refused one. Results
// -1 and 0 give two boxes, 0 and -1 give one, and 0 and -2 give none.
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

// Looks for -2 alone, so a database refusal of -1 does not lead to a restart of the recording
// server.
bool CameraPropertiesRules::serverFailed(int storageResult, int deviceResult)
{
    return storageResult == -2 || deviceResult == -2;
}

QString CameraPropertiesRules::serverMessage()
{
    return tr("Server error, restart the server!");
}
