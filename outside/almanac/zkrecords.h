// Records and request types shared with the configuration library and the
// client SDK. The layouts are a byte-level interface shared with the
// recording server: every offset is asserted below.
#ifndef ZKRECORDS_H
#define ZKRECORDS_H

#include <cstddef>

// The hundreds pick the record kind and the last digit the operation: 1 add, 2 modify, 3 delete, 4
// get, 5 get all, so 403 deletes a user. Some groups depart from this, as noted at their entries.
// The numbers are written out because they are shared with other programs: a new entry must not
// shift an old one.
enum __enumZkDeviceReqType {
    ZK_REQ_DEVICE_ADD = 1,
    ZK_REQ_DEVICE_MODIFY = 2,
    ZK_REQ_DEVICE_DELETE = 3,
    ZK_REQ_DEVICE_GET = 4,
    // Devices have two get-all codes, 5 in the usual place and 6 beside it. They are distinct
    // values, so a handler for one does not catch the other.
    ZK_REQ_DEVICE_GET_ALL_5 = 5,
    ZK_REQ_DEVICE_GET_ALL = 6,

    ZK_REQ_STORAGE_ADD = 101,
    ZK_REQ_STORAGE_MODIFY = 102,
    ZK_REQ_STORAGE_DELETE = 103,
    ZK_REQ_STORAGE_GET = 104,
    ZK_REQ_STORAGE_GET_ALL = 105,

    ZK_REQ_CHANNEL_SCHEDULE_MODIFY = 202,
    ZK_REQ_CHANNEL_SCHEDULE_GET_ALL = 205,

    ZK_REQ_ONLINE_SCHEDULE_ADD = 301,
    ZK_REQ_ONLINE_SCHEDULE_MODIFY = 302,
    ZK_REQ_ONLINE_SCHEDULE_DELETE = 303,
    ZK_REQ_ONLINE_SCHEDULE_GET_ALL = 305,

    // This group shares the three hundreds with the online schedules, so dividing by 100 does not
    // tell them apart: 301 and 381 both give 3.
    ZK_REQ_RECORD_SCHEDULE_ADD = 381,
    ZK_REQ_RECORD_SCHEDULE_MODIFY = 382,
    ZK_REQ_RECORD_SCHEDULE_DELETE = 383,
    ZK_REQ_RECORD_SCHEDULE_GET_ALL = 385,

    ZK_REQ_USER_ADD = 401,
    ZK_REQ_USER_MODIFY = 402,
    ZK_REQ_USER_DELETE = 403,
    ZK_REQ_USER_GET = 404,
    ZK_REQ_USER_GET_ALL = 405,

    ZK_REQ_RIGHTS_ADD = 501,
    ZK_REQ_RIGHTS_MODIFY = 502,
    ZK_REQ_RIGHTS_DELETE = 503,
    ZK_REQ_RIGHTS_GET = 504,
    ZK_REQ_RIGHTS_GET_ALL = 505,

    ZK_REQ_SERVER_MODIFY = 802,
    ZK_REQ_SERVER_GET_ALL = 805,

    // Here 1 sets and 2 gets, against the usual last digits: 902 reads, while 802 modifies.
    ZK_REQ_NET_PARAM_SET = 901,
    ZK_REQ_NET_PARAM_GET = 902,

    ZK_REQ_ARCHIVE_ADD = 1001,
    ZK_REQ_ARCHIVE_DELETE = 1003,
    ZK_REQ_ARCHIVE_GET_ALL = 1005
};

// The protocol members of the device records are plain ints, so a record can hold a number that is
// not listed here, and a switch over it needs a default.
enum __enumZkProtocol {
    ZK_PROTOCOL_PRIVATE = 13,
    ZK_PROTOCOL_ONVIF = 14
};

// The values have gaps, so they cannot serve as array indexes or be walked by counting up.
enum __enumZkDeviceKind {
    ZK_KIND_DVR = 101,
    ZK_KIND_NVR = 102,
    ZK_KIND_HVR = 106,
    ZK_KIND_XVR = 107,
    ZK_KIND_P2P_108 = 108,
    ZK_KIND_P2P_110 = 110,
    ZK_KIND_IPC = 201,
    ZK_KIND_FISHEYE = 208,
    ZK_KIND_SERVER = 902
};

// A GUID as text takes 36 characters, or 38 with braces, so 48 leaves room for the terminator
// either way. The structures below spell out 48 themselves: changing this macro alone resizes none
// of them.
#define ZK_GUID_LEN 48
// Upper case and without braces; a plain strcmp matches only this exact spelling.
#define ZK_LOCAL_SERVER_GUID "A1640EAB-F375-4F23-B32C-C0D13CFBE433"
// With its terminator the marker takes 18 bytes and fits the 64-byte name. Code that walks search
// results has to test for it before it treats a record as a device.
#define ZK_SEARCH_END_NAME "search_device_end"

// The name field of __tagZkDeviceParam carries the end marker of a search.

struct __tagZkDeviceParam {
    char deviceGuid[48];
    char serverGuid[48];
    int protocol;
    int deviceKind;
    // A number in a member's name, here and in the records below, is its byte offset within its
    // structure: this one lies at 104. Moving such a member makes its name wrong as well as the
    // layout.
    int reserved104;
    char serialNumber[24];
    char name[64];
    char address[1024];
    int port;
    int httpPort;
    int rtspPort;
    char userName[64];
    char password[64];
    char reserved1360[52];
    int channelCount;
    int searchExtra;
    char reserved1420[12];
};
typedef __tagZkDeviceParam ZK_DEVICE_PARAM;

// Not interchangeable with __tagZkDeviceParam: there are no GUIDs, and the common members lie
// elsewhere, serialNumber at 8 here and at 108 there. Values have to be carried over member by
// member, not with one memcpy.
struct __tagZkDeviceNetParam {
    int protocol;
    int deviceKind;
    char serialNumber[24];
    char subnetMask[16];
    char gateway[16];
    char name[64];
    char address[1024];
    int httpPort;
    int rtspPort;
    char dns[32];
    int channelCount;
    unsigned char dhcp;
    // Names the three bytes that bring searchExtra from 1197 to the next multiple of four, 1200.
    // Without this member the compiler would leave the same gap unnamed.
    unsigned char pad1197[3];
    int searchExtra;
    char reserved1204[188];
};
typedef __tagZkDeviceNetParam ZK_DEVICE_NET_PARAM;

struct __tagZkChannelParam {
    char channelGuid[48];
    char deviceGuid[48];
    char name[64];
    int channelIndex;
    int field164;          // 200 for a new channel
    char channelGuidCopy[48];
    int field216;
    // The sense is inverted: a record filled with zeros describes a channel that is not switched
    // off.
    int disabled;          // 1 switched off
    unsigned char withinLimit;
    unsigned char field225;
    unsigned char pad226[2];
    int field228[4];
    char reserved244[32];
};
typedef __tagZkChannelParam ZK_CHANNEL_PARAM;

// Embedded by value in the storage and channel schedule records, so a change to its 2164 bytes
// also moves what follows it there.
struct __tagZkSchedulesInfo {
    char guid[48];
    char name[64];
    char scheduleText[2048];
    int kind;              // 3: a profile the schedule dialog made
};
typedef __tagZkSchedulesInfo ZK_SCHEDULES_INFO;

struct __tagZkStorageInfo {
    char channelGuid[48];
    char recordPath[256];
    char recordPathNonUnc[256];
    char archivePath[256];
    char archivePathNonUnc[256];
    int field1072;
    int field1076;
    int field1080;
    // Minutes, unlike the pre-record and post-record times below, which are in seconds: one day is
    // 1440 here.
    int retentionMinutes;
    int recordMode;
    unsigned char preRecordEnabled;
    unsigned char postRecordEnabled;
    unsigned char pad1094[2];
    int preRecordSeconds;
    int postRecordSeconds;
    int field1104[4];
    unsigned char flag1120;
    unsigned char flag1121;
    char text1122[48];
    char text1170[48];
    // text1170 ends at 1218, and the schedule contains an int and so needs a multiple of four: two
    // bytes take it to 1220.
    unsigned char pad1218[2];
    __tagZkSchedulesInfo schedule;
    int field3384;
    int streamIndex;
    char reserved3392[16];
};
typedef __tagZkStorageInfo ZK_STORAGE_INFO;

struct __tagZkChannelScheduleInfo {
    char guid[48];
    char channelGuid[48];
    // Separate from the kind inside the embedded schedule: this one lies at 96, the other at 100 +
    // 2160 = 2260. Setting one leaves the other as it was.
    int scheduleKind;
    __tagZkSchedulesInfo schedule;
    char reserved2264[2168];
};
typedef __tagZkChannelScheduleInfo ZK_CHANNEL_SCHEDULE_INFO;

struct __tagZkUserInfo {
    char guid[48];
    char reserved48[96];
    char name[80];
    char password[80];
    int userType;          // 1 super user, 2 administrator, 5 basic user
    char reserved308[96];
    char userGuidCopy[48];
    // Six one-byte flags run from 452 to 457; the two pad bytes then round the record up to 460, a
    // multiple of the four bytes an int is aligned to.
    unsigned char editSharedViews;
    unsigned char editPrivateViews;
    unsigned char liveAccess;
    unsigned char playbackAccess;
    unsigned char editViews;
    unsigned char administratorAccess;
    unsigned char pad458[2];
};
typedef __tagZkUserInfo ZK_USER_INFO;

// Counts the kept bytes too: 7 named flags and 2 + 6 + 4 kept ones, from offset 144 to 162.
#define ZK_RIGHT_FLAG_COUNT 19

// Every member is made of single bytes, so the structure has alignment 1 and no tail padding, and
// array elements lie exactly 163 bytes apart. An int member would round the size up and change
// that stride.
struct __tagZkUserChannelRights {
    char guid[48];
    char channelGuid[48];
    char userGuid[48];
    // Nineteen one-byte right flags from cameraRight on.
    unsigned char cameraRight;
    unsigned char aviExportRight;
    // The kept bytes hold the places between the named flags. Counted from cameraRight as 0,
    // liveRight is flag 4, ptzRight 6, manualRecordRight 13 and subscribeAlarmRight 18; dropping a
    // kept byte would renumber those after it.
    unsigned char kept146[2];
    unsigned char liveRight;
    unsigned char playbackRight;
    unsigned char ptzRight;
    unsigned char kept151[6];
    unsigned char manualRecordRight;
    unsigned char kept158[4];
    unsigned char subscribeAlarmRight;
};
typedef __tagZkUserChannelRights ZK_USER_CHANNEL_RIGHTS;

struct __tagZkServerInfo {
    char guid[48];
    char name[96];
    int localPort;
    unsigned char internetAccess;
    // The odd length makes up for the single byte before it: 149 + 35 = 184, where internetPort is
    // aligned without padding.
    char internetAddress[35];
    int internetPort;
    int maxClients;
};
typedef __tagZkServerInfo ZK_SERVER_INFO;

struct __tagZkArchiveinfo {
    char guid[48];
    char time[16];         // "hh:mm:ss"
};
typedef __tagZkArchiveinfo ZK_ARCHIVE_INFO;

struct WindowContentRecord {
    char guid[48];
    char windowGuid[48];
    char reserved96[1156];
};

struct LayoutWindowRecord {
    char guid[48];
    char layoutGuid[48];
    char reserved96[64];
    int windowIndex;
    int field164;
    // Held by value, so one block of 1420 bytes carries a window together with its content.
    WindowContentRecord content;
};

// Contains a pointer, so its size and the offsets after windows depend on the pointer width:
// windowCount lies at 172 with 4-byte pointers and at 176 with 8-byte ones. That is why the
// trailing reserved bytes carry no offset in their name.
struct ViewLayoutRecord {
    char guid[48];
    char viewGuid[48];
    char name[64];
    int layoutCode;        // 1: 2x2
    int field164;
    // The first of windowCount consecutive records. Assigning the structure copies this pointer,
    // not the windows, so both copies then share one array.
    LayoutWindowRecord* windows;
    int windowCount;
    char reserved[16];
};

// The middle level of a tree: a view group points to its views, a view to its layouts and a layout
// to its windows, each as a pointer with a count. A deep copy has to follow all three levels.
struct GroupViewRecord {
    char guid[48];
    char groupGuid[48];
    char name[112];
    ViewLayoutRecord* layouts;
    int layoutCount;
};

struct __tagZkViewGroup {
    char guid[48];
    char ownerGuid[48];
    unsigned char flag;
    // 67 bytes after the one-byte flag end at 97 + 67 = 164, so the int that follows needs no
    // padding.
    char name[67];
    int field164;
    // Counted in local time, so it differs from a UTC time_t by the zone offset: at two hours east
    // of UTC it is 7200 larger.
    int createTime;        // seconds since 1970-01-01 00:00:00 local time
    char reserved172[48];
    GroupViewRecord* views;
    int viewCount;
};
typedef __tagZkViewGroup ZK_VIEW_GROUP;

// Each list type pairs a count with a pointer to that many consecutive records. The element size
// is the stride, so a list must not be cast to another list type.
struct __tagZkDeviceParamList { int count; __tagZkDeviceParam* list; };
struct __tagZkChannelParamList { int count; __tagZkChannelParam* list; };
struct __tagZkStorageInfoList { int count; __tagZkStorageInfo* list; };
struct __tagZkSchedulesInfoList { int count; __tagZkSchedulesInfo* list; };
struct __tagZkUserInfoList { int count; __tagZkUserInfo* list; };
struct __tagZkUserChannelRightsList { int count; __tagZkUserChannelRights* list; };
struct __tagZkServerInfoList { int count; __tagZkServerInfo* list; };
struct __tagZkArchiveInfoList { int count; __tagZkArchiveinfo* list; };

// Stops the build when a member moves, and names the structure and member in the message through
// the # operator. f may be a path into an embedded structure, such as schedule.name.
#define ZK_ASSERT_AT(T, f, o) static_assert(offsetof(T, f) == (o), #T "::" #f " must lie at " #o)
#define ZK_ASSERT_SIZE(T, s) static_assert(sizeof(T) == (s), #T " must be " #s " bytes")

// In each group the first member goes unchecked, since a standard-layout structure places it at
// offset 0. The size check also catches a change after the last offset checked.
ZK_ASSERT_SIZE(__tagZkDeviceParam, 1432);
ZK_ASSERT_AT(__tagZkDeviceParam, serverGuid, 48);
ZK_ASSERT_AT(__tagZkDeviceParam, protocol, 96);
ZK_ASSERT_AT(__tagZkDeviceParam, deviceKind, 100);
ZK_ASSERT_AT(__tagZkDeviceParam, reserved104, 104);
ZK_ASSERT_AT(__tagZkDeviceParam, serialNumber, 108);
ZK_ASSERT_AT(__tagZkDeviceParam, name, 132);
ZK_ASSERT_AT(__tagZkDeviceParam, address, 196);
ZK_ASSERT_AT(__tagZkDeviceParam, port, 1220);
ZK_ASSERT_AT(__tagZkDeviceParam, httpPort, 1224);
ZK_ASSERT_AT(__tagZkDeviceParam, rtspPort, 1228);
ZK_ASSERT_AT(__tagZkDeviceParam, userName, 1232);
ZK_ASSERT_AT(__tagZkDeviceParam, password, 1296);
ZK_ASSERT_AT(__tagZkDeviceParam, reserved1360, 1360);
ZK_ASSERT_AT(__tagZkDeviceParam, channelCount, 1412);
ZK_ASSERT_AT(__tagZkDeviceParam, searchExtra, 1416);
ZK_ASSERT_AT(__tagZkDeviceParam, reserved1420, 1420);

ZK_ASSERT_SIZE(__tagZkDeviceNetParam, 1392);
ZK_ASSERT_AT(__tagZkDeviceNetParam, deviceKind, 4);
ZK_ASSERT_AT(__tagZkDeviceNetParam, serialNumber, 8);
ZK_ASSERT_AT(__tagZkDeviceNetParam, subnetMask, 32);
ZK_ASSERT_AT(__tagZkDeviceNetParam, gateway, 48);
ZK_ASSERT_AT(__tagZkDeviceNetParam, name, 64);
ZK_ASSERT_AT(__tagZkDeviceNetParam, address, 128);
ZK_ASSERT_AT(__tagZkDeviceNetParam, httpPort, 1152);
ZK_ASSERT_AT(__tagZkDeviceNetParam, rtspPort, 1156);
ZK_ASSERT_AT(__tagZkDeviceNetParam, dns, 1160);
ZK_ASSERT_AT(__tagZkDeviceNetParam, channelCount, 1192);
ZK_ASSERT_AT(__tagZkDeviceNetParam, dhcp, 1196);
ZK_ASSERT_AT(__tagZkDeviceNetParam, searchExtra, 1200);
ZK_ASSERT_AT(__tagZkDeviceNetParam, reserved1204, 1204);

ZK_ASSERT_SIZE(__tagZkChannelParam, 276);
ZK_ASSERT_AT(__tagZkChannelParam, deviceGuid, 48);
ZK_ASSERT_AT(__tagZkChannelParam, name, 96);
ZK_ASSERT_AT(__tagZkChannelParam, channelIndex, 160);
ZK_ASSERT_AT(__tagZkChannelParam, field164, 164);
ZK_ASSERT_AT(__tagZkChannelParam, channelGuidCopy, 168);
ZK_ASSERT_AT(__tagZkChannelParam, field216, 216);
ZK_ASSERT_AT(__tagZkChannelParam, disabled, 220);
ZK_ASSERT_AT(__tagZkChannelParam, withinLimit, 224);
ZK_ASSERT_AT(__tagZkChannelParam, field225, 225);
ZK_ASSERT_AT(__tagZkChannelParam, pad226, 226);
ZK_ASSERT_AT(__tagZkChannelParam, field228, 228);
ZK_ASSERT_AT(__tagZkChannelParam, reserved244, 244);

ZK_ASSERT_SIZE(__tagZkSchedulesInfo, 2164);
ZK_ASSERT_AT(__tagZkSchedulesInfo, name, 48);
ZK_ASSERT_AT(__tagZkSchedulesInfo, scheduleText, 112);
ZK_ASSERT_AT(__tagZkSchedulesInfo, kind, 2160);

ZK_ASSERT_SIZE(__tagZkStorageInfo, 3408);
ZK_ASSERT_AT(__tagZkStorageInfo, recordPath, 48);
ZK_ASSERT_AT(__tagZkStorageInfo, recordPathNonUnc, 304);
ZK_ASSERT_AT(__tagZkStorageInfo, archivePath, 560);
ZK_ASSERT_AT(__tagZkStorageInfo, archivePathNonUnc, 816);
ZK_ASSERT_AT(__tagZkStorageInfo, field1072, 1072);
ZK_ASSERT_AT(__tagZkStorageInfo, field1076, 1076);
ZK_ASSERT_AT(__tagZkStorageInfo, field1080, 1080);
ZK_ASSERT_AT(__tagZkStorageInfo, retentionMinutes, 1084);
ZK_ASSERT_AT(__tagZkStorageInfo, recordMode, 1088);
ZK_ASSERT_AT(__tagZkStorageInfo, preRecordEnabled, 1092);
ZK_ASSERT_AT(__tagZkStorageInfo, postRecordEnabled, 1093);
ZK_ASSERT_AT(__tagZkStorageInfo, pad1094, 1094);
ZK_ASSERT_AT(__tagZkStorageInfo, preRecordSeconds, 1096);
ZK_ASSERT_AT(__tagZkStorageInfo, postRecordSeconds, 1100);
ZK_ASSERT_AT(__tagZkStorageInfo, field1104, 1104);
ZK_ASSERT_AT(__tagZkStorageInfo, flag1120, 1120);
ZK_ASSERT_AT(__tagZkStorageInfo, flag1121, 1121);
ZK_ASSERT_AT(__tagZkStorageInfo, text1122, 1122);
ZK_ASSERT_AT(__tagZkStorageInfo, text1170, 1170);
ZK_ASSERT_AT(__tagZkStorageInfo, pad1218, 1218);
ZK_ASSERT_AT(__tagZkStorageInfo, schedule, 1220);
// The embedded schedule starts at 1220, so its members lie at 1220 + 48, 1220 + 112 and 1220 +
// 2160.
ZK_ASSERT_AT(__tagZkStorageInfo, schedule.name, 1268);
ZK_ASSERT_AT(__tagZkStorageInfo, schedule.scheduleText, 1332);
ZK_ASSERT_AT(__tagZkStorageInfo, schedule.kind, 3380);
ZK_ASSERT_AT(__tagZkStorageInfo, field3384, 3384);
ZK_ASSERT_AT(__tagZkStorageInfo, streamIndex, 3388);
ZK_ASSERT_AT(__tagZkStorageInfo, reserved3392, 3392);

ZK_ASSERT_SIZE(__tagZkChannelScheduleInfo, 4432);
ZK_ASSERT_AT(__tagZkChannelScheduleInfo, channelGuid, 48);
ZK_ASSERT_AT(__tagZkChannelScheduleInfo, scheduleKind, 96);
ZK_ASSERT_AT(__tagZkChannelScheduleInfo, schedule, 100);

ZK_ASSERT_SIZE(__tagZkUserInfo, 460);
ZK_ASSERT_AT(__tagZkUserInfo, name, 144);
ZK_ASSERT_AT(__tagZkUserInfo, password, 224);
ZK_ASSERT_AT(__tagZkUserInfo, userType, 304);
ZK_ASSERT_AT(__tagZkUserInfo, userGuidCopy, 404);
ZK_ASSERT_AT(__tagZkUserInfo, editSharedViews, 452);
ZK_ASSERT_AT(__tagZkUserInfo, editPrivateViews, 453);
ZK_ASSERT_AT(__tagZkUserInfo, liveAccess, 454);
ZK_ASSERT_AT(__tagZkUserInfo, playbackAccess, 455);
ZK_ASSERT_AT(__tagZkUserInfo, editViews, 456);
ZK_ASSERT_AT(__tagZkUserInfo, administratorAccess, 457);

ZK_ASSERT_SIZE(__tagZkUserChannelRights, 163);
ZK_ASSERT_AT(__tagZkUserChannelRights, channelGuid, 48);
ZK_ASSERT_AT(__tagZkUserChannelRights, userGuid, 96);
ZK_ASSERT_AT(__tagZkUserChannelRights, cameraRight, 144);
ZK_ASSERT_AT(__tagZkUserChannelRights, aviExportRight, 145);
ZK_ASSERT_AT(__tagZkUserChannelRights, liveRight, 148);
ZK_ASSERT_AT(__tagZkUserChannelRights, playbackRight, 149);
ZK_ASSERT_AT(__tagZkUserChannelRights, ptzRight, 150);
ZK_ASSERT_AT(__tagZkUserChannelRights, manualRecordRight, 157);
ZK_ASSERT_AT(__tagZkUserChannelRights, subscribeAlarmRight, 162);

ZK_ASSERT_SIZE(__tagZkServerInfo, 192);
ZK_ASSERT_AT(__tagZkServerInfo, name, 48);
ZK_ASSERT_AT(__tagZkServerInfo, localPort, 144);
ZK_ASSERT_AT(__tagZkServerInfo, internetAccess, 148);
ZK_ASSERT_AT(__tagZkServerInfo, internetAddress, 149);
ZK_ASSERT_AT(__tagZkServerInfo, internetPort, 184);
ZK_ASSERT_AT(__tagZkServerInfo, maxClients, 188);

ZK_ASSERT_SIZE(__tagZkArchiveinfo, 64);
ZK_ASSERT_AT(__tagZkArchiveinfo, time, 48);

// The two window records contain no pointers, so their sizes are checked for every pointer width.
ZK_ASSERT_SIZE(WindowContentRecord, 1252);
ZK_ASSERT_AT(WindowContentRecord, windowGuid, 48);
ZK_ASSERT_SIZE(LayoutWindowRecord, 1420);
ZK_ASSERT_AT(LayoutWindowRecord, layoutGuid, 48);
ZK_ASSERT_AT(LayoutWindowRecord, windowIndex, 160);
ZK_ASSERT_AT(LayoutWindowRecord, content, 168);

// From here on the records hold pointers, so only offsets that do not depend on the pointer width
// are checked. windows qualifies: 168 is a multiple of both 4 and 8.
ZK_ASSERT_AT(ViewLayoutRecord, viewGuid, 48);
ZK_ASSERT_AT(ViewLayoutRecord, name, 96);
ZK_ASSERT_AT(ViewLayoutRecord, layoutCode, 160);
ZK_ASSERT_AT(ViewLayoutRecord, field164, 164);
ZK_ASSERT_AT(ViewLayoutRecord, windows, 168);

ZK_ASSERT_AT(GroupViewRecord, groupGuid, 48);
ZK_ASSERT_AT(GroupViewRecord, name, 96);
ZK_ASSERT_AT(GroupViewRecord, layouts, 208);

// The checks stop before views: the reserved bytes end at 220, which suits a 4-byte pointer, while
// an 8-byte one moves on to 224.
ZK_ASSERT_AT(__tagZkViewGroup, ownerGuid, 48);
ZK_ASSERT_AT(__tagZkViewGroup, flag, 96);
ZK_ASSERT_AT(__tagZkViewGroup, name, 97);
ZK_ASSERT_AT(__tagZkViewGroup, field164, 164);
ZK_ASSERT_AT(__tagZkViewGroup, createTime, 168);
ZK_ASSERT_AT(__tagZkViewGroup, reserved172, 172);

#if defined(__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 4
// Compiled only where __SIZEOF_POINTER__ is predefined, as GCC and Clang do, and equals 4. The
// size is then 168 + 4 + 4 + 16 = 192.
ZK_ASSERT_SIZE(ViewLayoutRecord, 192);
ZK_ASSERT_AT(ViewLayoutRecord, windowCount, 172);
ZK_ASSERT_SIZE(GroupViewRecord, 216);
ZK_ASSERT_AT(GroupViewRecord, layoutCount, 212);
// 220 bytes up to views, then 4 for the pointer and 4 for the count.
ZK_ASSERT_SIZE(__tagZkViewGroup, 228);
ZK_ASSERT_AT(__tagZkViewGroup, views, 220);
ZK_ASSERT_AT(__tagZkViewGroup, viewCount, 224);
#endif

#endif
