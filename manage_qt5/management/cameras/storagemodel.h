// The wizard recording page's template row: the same row editor as the
// recording and storage dialog's, made the way the wizard makes its rows.
#ifndef STORAGEMODEL_H
#define STORAGEMODEL_H

#include "videorecordmodel.h"

class CStorageModel : public CVideoRecordModel
{
    Q_OBJECT

public:
    // The last argument is kept for the callers' row number; the row ignores it.
    CStorageModel(const QString& channelGuid, const QString& caption, QTableWidget* table, int, QWidget* parent = nullptr);

protected:
    // Back to the schedule last chosen, whichever of the two modes it was
    // chosen for; the first schedule when none is.
    int scheduleIndexFor(int mode) const override;
};

#endif
