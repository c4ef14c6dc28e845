/*
 * Invents a recording pattern from the local clock alone, so the same time gives the same answer
 * within one time zone. The range query samples that pattern through the bool overload.
 */
#include "simulatedrecords.h"

SimulatedRecords::SimulatedRecords(QObject* parent)
    : TimeLineDataMgrBase(parent)
{
}

bool SimulatedRecords::recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode, unsigned int time,
                                            const char*)
{
    return recordTypeAtThisTime(type, mode, time, false);
}

bool SimulatedRecords::recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode, unsigned int time,
                                            bool)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    const int hour = local.time().hour();
    const int minute = local.time().minute();
    // Nothing is recorded from 12:00 to 12:59, nor in minutes 40-44 and 50-59 of other hours. So
    // 09:42 is a gap, 09:47 alarm mode and 09:10 normal.
    if (hour == 12 || minute >= 50 || (minute >= 40 && minute < 45)) {
        type = ZK_RECORD_TYPE_NONE;
        mode = ZK_RECORD_MODE_NONE;
        return false;
    }
    type = ZK_RECORD_TYPE_SCHEDULE;
    mode = minute >= 45 ? ZK_RECORD_MODE_ALARM : ZK_RECORD_MODE_NORMAL;
    return true;
}

bool SimulatedRecords::hasRecordInTimeRange(const QDateTime& from, const QDateTime& to)
{
    // Samples once a minute from the start and stops at the first hit; a reversed range gives
    // false.
    for (qint64 t = from.toSecsSinceEpoch(); t <= to.toSecsSinceEpoch(); t += 60) {
        __enumZkRecordType type;
        __enumZkRecordMode mode;
        if (recordTypeAtThisTime(type, mode, static_cast<unsigned int>(t), false))
            return true;
    }
    return false;
}
