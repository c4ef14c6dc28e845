#include "storagemodel.h"

CStorageModel::CStorageModel(const QString& channelGuid, const QString& caption, QTableWidget* table, int,
                             QWidget* parent)
    : CVideoRecordModel(channelGuid, caption, table, parent)
{
}
