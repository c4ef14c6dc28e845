/*
 * Answers every query with false without touching the type or mode references, and leaves lock()
 * and unlock() empty, so a host that overrides nothing gets grooves without records and drawing
 * that waits for nobody.
 */
#include "timelinedatamgrbase.h"

TimeLineDataMgrBase::TimeLineDataMgrBase(QObject* parent)
    : QObject(parent)
{
}

TimeLineDataMgrBase::~TimeLineDataMgrBase() = default;

bool TimeLineDataMgrBase::recordTypeAtThisTime(__enumZkRecordType&, __enumZkRecordMode&,
                                               unsigned int, const char*)
{
    return false;
}

bool TimeLineDataMgrBase::recordTypeAtThisTime(__enumZkRecordType&, __enumZkRecordMode&,
                                               unsigned int, bool)
{
    return false;
}

bool TimeLineDataMgrBase::hasRecordInTimeRange(const QDateTime&, const QDateTime&)
{
    return false;
}

void TimeLineDataMgrBase::lock()
{
}

void TimeLineDataMgrBase::unlock()
{
}
