#ifndef TIMELINEDATAMGRBASE_H
#define TIMELINEDATAMGRBASE_H

#include "trellis_qt5_global.h"
#include "zkrecordtypes.h"

#include <QDateTime>
#include <QObject>

// Where recordings exist, as a time line asks for it. The host derives from
// this and answers from its own record index; the base answers "nothing
// recorded" to everything. Times are seconds since 1970-01-01 UTC.
class TRELLIS_QT5_EXPORT TimeLineDataMgrBase : public QObject
{
    Q_OBJECT
public:
    explicit TimeLineDataMgrBase(QObject* parent = nullptr);
    ~TimeLineDataMgrBase() override;

    // Per-channel query; channelGuid may be null.
    virtual bool recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode,
                                      unsigned int time, const char* channelGuid);
    // Query without a channel; what the flag selects is the implementation's.
    virtual bool recordTypeAtThisTime(__enumZkRecordType& type, __enumZkRecordMode& mode,
                                      unsigned int time, bool flag);
    virtual bool hasRecordInTimeRange(const QDateTime& from, const QDateTime& to);
    // Bracket every drawing of the grooves, so an index filled by another
    // thread can be guarded by the implementation.
    virtual void lock();
    virtual void unlock();
};

#endif
