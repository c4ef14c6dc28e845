/*
 * Answers record queries by scanning the public spans list and logs each call in events, with the
 * details of lookups in queries. A test fills spans and rangeAnswer first, lets the code under
 * test run, then compares the log. lock() and unlock() only count depth, and each lookup notes
 * whether that depth was above zero.
 */
#include "recordingdatasource.h"

bool RecordingDataSource::recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode,
                                               unsigned int time, const char* channelGuid)
{
    const QByteArray channel = channelGuid ? QByteArray(channelGuid) : QByteArray();
    events << QStringLiteral("query");
    // A null guid and an empty one look up the same spans, so channelNull is noted separately to
    // tell them apart.
    queries.append({time, true, false, channelGuid == nullptr, channel, lockDepth > 0});
    for (const Span& s : spans) {
        // Both ends count as inside, and where spans overlap the first in list order wins. On a
        // miss type and mode keep the caller's values.
        if (time >= s.from && time <= s.to && s.channel == channel) {
            type = static_cast<__enumZkRecordType>(s.type);
            mode = static_cast<__enumZkRecordMode>(s.mode);
            return true;
        }
    }
    return false;
}

bool RecordingDataSource::recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode,
                                               unsigned int time, bool flag)
{
    events << QStringLiteral("query");
    queries.append({time, false, flag, true, QByteArray(), lockDepth > 0});
    for (const Span& s : spans) {
        if (time >= s.from && time <= s.to && s.flag == flag) {
            type = static_cast<__enumZkRecordType>(s.type);
            mode = static_cast<__enumZkRecordMode>(s.mode);
            return true;
        }
    }
    return false;
}

bool RecordingDataSource::hasRecordInTimeRange(const QDateTime& from, const QDateTime& to)
{
    events << QStringLiteral("range");
    rangeFrom = from;
    rangeTo = to;
    return rangeAnswer;
}

void RecordingDataSource::lock()
{
    events << QStringLiteral("lock");
    ++lockDepth;
}

void RecordingDataSource::unlock()
{
    events << QStringLiteral("unlock");
    --lockDepth;
}

// Leaves spans, rangeAnswer, the last range and lockDepth alone, so clearing inside a lock keeps
// the count balanced.
void RecordingDataSource::clearLog()
{
    events.clear();
    queries.clear();
}
