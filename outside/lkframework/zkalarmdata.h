#ifndef ZKALARMDATA_H
#define ZKALARMDATA_H

#include <cstddef>
#include <cstdint>

// An alarm as the client framework hands it over: 648 bytes, copied whole.
struct __tagZkAlarmData {
    int id;
    int status;            // 0 unsettled, 1 settled, 2 processing, 3 mistake, 4 ignored
    std::int64_t time;     // seconds since 1970
    char reserved16[36];
    char guid[48];         // NUL-terminated unless it fills the field
    char deviceName[56];
    int alarmType;         // 1 motion, 2 video loss, 3 alarm input, 4 disk error
    char channelName[64];
    char reserved224[424];
};
typedef __tagZkAlarmData ZK_ALARM_DATA;

static_assert(sizeof(__tagZkAlarmData) == 648, "648-byte alarm record");
static_assert(offsetof(__tagZkAlarmData, guid) == 52, "GUID at byte 52");
static_assert(offsetof(__tagZkAlarmData, alarmType) == 156, "type at byte 156");

#endif
