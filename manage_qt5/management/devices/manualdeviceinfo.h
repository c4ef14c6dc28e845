// One device of the wizard's manual road, as typed (address or peer-to-peer
// serial) and as its connection test found it; passed by value between the
// tables, their rows, the test threads and the add-complete page.
#ifndef MANUALDEVICEINFO_H
#define MANUALDEVICEINFO_H

#include <QMetaType>
#include <QString>

#include <cstddef>

struct Manual_Device_Info {
    char text[1024];       // address, or the peer-to-peer serial
    int port;              // 0 for a peer-to-peer row
    char userName[64];
    char password[64];
    int driverIndex;       // index of the driver list, 0 "Auto-detect"
    int channelCount;
    int deviceKind;        // set by a passed connection test, else 0
    int protocol;          // likewise
};
static_assert(sizeof(Manual_Device_Info) == 1172, "Manual_Device_Info is 1172 bytes");
static_assert(offsetof(Manual_Device_Info, port) == 1024, "port");
static_assert(offsetof(Manual_Device_Info, userName) == 1028, "user name");
static_assert(offsetof(Manual_Device_Info, password) == 1092, "password");
static_assert(offsetof(Manual_Device_Info, driverIndex) == 1156, "driver index");
static_assert(offsetof(Manual_Device_Info, channelCount) == 1160, "channel count");
static_assert(offsetof(Manual_Device_Info, deviceKind) == 1164, "device kind");
static_assert(offsetof(Manual_Device_Info, protocol) == 1168, "protocol family");

Q_DECLARE_METATYPE(Manual_Device_Info)

#endif
