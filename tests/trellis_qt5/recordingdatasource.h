#ifndef RECORDINGDATASOURCE_H
#define RECORDINGDATASOURCE_H

#include "timelinedatamgrbase.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

// A record-data source for tests: answers from a list of spans and writes
// down every call in order.
class RecordingDataSource : public TimeLineDataMgrBase
{
    Q_OBJECT
public:
    struct Span
    {
        unsigned int from; // first second
        unsigned int to;   // last second
        int type;
        int mode;
        bool flag;          // which flag query reports it
        QByteArray channel; // per-channel queries; empty for any channel
    };
    struct Query
    {
        unsigned int time;
        bool perChannel;
        bool flag;
        bool channelNull;
        QByteArray channel;
        bool insideLock;
    };

    using TimeLineDataMgrBase::TimeLineDataMgrBase;

    bool recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode,
                              unsigned int time, const char* channelGuid) override;
    bool recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode,
                              unsigned int time, bool flag) override;
    bool hasRecordInTimeRange(const QDateTime& from, const QDateTime& to) override;
    void lock() override;
    void unlock() override;

    void clearLog();

    QVector<Span> spans;
    bool rangeAnswer = true;

    QStringList events; // "lock", "range", "query", "unlock" in call order
    QVector<Query> queries;
    QDateTime rangeFrom;
    QDateTime rangeTo;
    int lockDepth = 0;
};

#endif
