// What OK of the recording and storage dialog and Finish of the set-camera
// wizard write: the stored rows merged with the two pages' rows, saved at once.
#ifndef STORAGESAVE_H
#define STORAGESAVE_H

#include "recordarchiverow.h"
#include "videorecordrow.h"

#include <QCoreApplication>
#include <QVector>

class QWidget;

class StorageSave
{
    Q_DECLARE_TR_FUNCTIONS(StorageSave)

public:
    // Tells the user of every failure in a box over parent. False when the
    // dialog should stay open (nothing could be read, or a folder does not
    // fit); true once the rows were written or their failure was told.
    static bool save(QWidget* parent, const QVector<RecordArchiveRow*>& paths,
                     const QVector<VideoRecordRow*>& recording);
};

#endif
