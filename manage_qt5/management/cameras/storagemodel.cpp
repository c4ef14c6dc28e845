#include "storagemodel.h"

#include <QComboBox>

CStorageModel::CStorageModel(const QString& channelGuid, const QString& caption, QTableWidget* table, int,
                             QWidget* parent)
    : CVideoRecordModel(channelGuid, caption, table, parent)
{
}

int CStorageModel::scheduleIndexFor(int) const
{
    QComboBox* schedules = scheduleCombo();
    const int first = schedules->count() > 1 ? 1 : -1;
    if (lastSchedule().isEmpty())
        return first;
    const int chosen = schedules->findText(lastSchedule());
    // A schedule deleted since it was chosen: a motion or timer camera still needs one.
    return chosen > 0 ? chosen : first;
}
