// What OK of the recording and storage dialog and Finish of the set-camera
// wizard write: what the user changed on the two pages' rows, laid over the
// stored rows read again, saved at once.
#ifndef STORAGESAVE_H
#define STORAGESAVE_H

#include "missingschedule.h"
#include "recordarchiverow.h"
#include "videorecordrow.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QVector>

class QWidget;

class StorageSave
{
    Q_DECLARE_TR_FUNCTIONS(StorageSave)

public:
    // Asks, after reading what is stored now, before a changed camera is
    // saved to record on motion or by timer without a schedule, and tells
    // the user of every failure in a box over parent. False when the dialog
    // should stay open with its edits (the user said "No", nothing could be
    // read, a folder does not fit, the database refused); true once the rows
    // were kept.
    static bool save(QWidget* parent, const QVector<RecordArchiveRow*>& paths,
                     const QVector<VideoRecordRow*>& recording);

private:
    struct Outcome {
        int result = -1;            // as WriteTransaction::commit: 0, -1 nothing kept, -2 kept, server failed
        QString tooLongFolder;      // nothing is written then
    };
    // Writes nothing, and names them in *found, when a merged row would
    // record without a schedule and its camera is not in confirmed.
    static Outcome write(const QVector<RecordArchiveRow*>& paths, const QVector<VideoRecordRow*>& recording,
                         const QSet<QString>& confirmed, MissingSchedule::Found* found);
};

#endif
