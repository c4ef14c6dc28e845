#ifndef ZKTYPES_H
#define ZKTYPES_H

#include <cstddef>

struct __tagZkEventInfo;

// The older twins of the LK types, for elements of the IClient interface.
// No value of them is in use; the underlying types are fixed.
namespace ZK {

enum TabType : int {
    TAB_NONE = 0
};

enum StateType : int {
    STATE_NONE = 0
};

enum ModeType : int {
    MODE_NONE = 0
};

struct _NOTIFY_PARAM {
    int type;
    const void* data;
};
typedef _NOTIFY_PARAM NOTIFY_PARAM;

static_assert(offsetof(_NOTIFY_PARAM, type) == 0, "type leads the record");
static_assert(sizeof(void*) != 4 || sizeof(_NOTIFY_PARAM) == 8, "8 bytes with 32-bit pointers");

} // namespace ZK

#endif
