#ifndef SIMULATEDRECORDS_H
#define SIMULATEDRECORDS_H

#include "timelinedatamgrbase.h"

// A record index made up for the stand-in frame: every hour schedule
// recording from minute 0 to 40, alarm recording from 45 to 50, nothing
// from 12:00 to 13:00.
class SimulatedRecords : public TimeLineDataMgrBase
{
    Q_OBJECT

public:
    explicit SimulatedRecords(QObject* parent = nullptr);

    bool recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode, unsigned int time,
                              const char* channelGuid) override;
    bool recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode, unsigned int time,
                              bool flag) override;
    bool hasRecordInTimeRange(const QDateTime& from, const QDateTime& to) override;
};

#endif
