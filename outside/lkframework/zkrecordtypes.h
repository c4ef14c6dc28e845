#ifndef ZKRECORDTYPES_H
#define ZKRECORDTYPES_H

// Record classification the configuration library reports for a moment of a
// channel's recordings. The numbers are the contract between the record index
// and whoever draws it; the names are only ours. The underlying type is fixed
// so that any number the record index hands over is a valid value.

enum __enumZkRecordType : int {
    ZK_RECORD_TYPE_NONE = 0,
    ZK_RECORD_TYPE_MANUAL = 1,
    ZK_RECORD_TYPE_SCHEDULE = 2,
    ZK_RECORD_TYPE_CONTINUOUS = 5
};

enum __enumZkRecordMode : int {
    ZK_RECORD_MODE_NONE = 0,
    ZK_RECORD_MODE_NORMAL = 1,
    ZK_RECORD_MODE_ALARM = 2
};

#endif
