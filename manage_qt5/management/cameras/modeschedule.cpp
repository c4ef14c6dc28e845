#include "modeschedule.h"

#include "recordfield.h"

#include <cstring>

QString ModeSchedule::wanted(int recordMode, const QString& scheduleName)
{
    return recordMode == 0 || recordMode == 1 ? QString() : scheduleName;
}

ModeSchedule::Taken ModeSchedule::take(__tagZkStorageInfo* fresh, int loadedMode, const QString& loadedSchedule,
                                       int editedMode, const QString& editedSchedule,
                                       const QList<__tagZkSchedulesInfo>& schedules)
{
    Taken taken;
    const QString name = wanted(editedMode, editedSchedule);
    if (loadedMode == editedMode && wanted(loadedMode, loadedSchedule) == name)
        return taken;

    const __tagZkSchedulesInfo* found = nullptr;
    for (const __tagZkSchedulesInfo& stored : schedules) {
        if (!name.isEmpty() && RecordField::text(stored.name) == name) {
            found = &stored;
            break;
        }
    }
    if (!name.isEmpty() && !found)
        taken.goneSchedule = name;

    // The same pair stored meanwhile is no change: the row keeps its copy.
    // The copy of a schedule that is gone is not kept: its name would stand
    // for periods that no list shows any more.
    const auto none = RecordField::zeroed<__tagZkSchedulesInfo>();
    const bool same = found ? RecordField::text(fresh->schedule.name) == name
                            : std::memcmp(&fresh->schedule, &none, sizeof none) == 0;
    if (fresh->recordMode == editedMode && same)
        return taken;
    fresh->recordMode = editedMode;
    fresh->schedule = found ? *found : none;
    taken.changed = true;
    return taken;
}
