// The wizard paths page's template row: the same row editor as the recording
// and storage dialog's, made the way the wizard makes its rows.
#ifndef SAVEPATHMODEL_H
#define SAVEPATHMODEL_H

#include "recordandarchivemodel.h"

class CSavePathModel : public CRecordAndArchiveModel
{
    Q_OBJECT

public:
    // The last argument is kept for the callers' row number; the row ignores it.
    CSavePathModel(const QString& channelGuid, const QString& caption, QTableWidget* table, int, QWidget* parent = nullptr);
};

#endif
