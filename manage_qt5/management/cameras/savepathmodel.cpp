/*
 * Passes its arguments to the shared row editor, which builds the row.
 */
#include "savepathmodel.h"

CSavePathModel::CSavePathModel(const QString& channelGuid, const QString& caption, QTableWidget* table, int,
                               QWidget* parent)
    : CRecordAndArchiveModel(channelGuid, caption, table, parent)
{
}
