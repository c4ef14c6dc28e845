#ifndef LKTYPES_H
#define LKTYPES_H

#include <cstddef>

// An event record of the client framework; its fields are the framework's own.
struct __tagZkEventInfo;

namespace LK {

// The underlying types are fixed, so any number the framework hands over is
// a valid value; only the named ones are in use.
enum NotifyType : int {
    NOTIFY_EXPORT = 4,
    NOTIFY_TAB_CHANGED = 5,
    NOTIFY_COMMAND = 6,
    NOTIFY_PTZ = 7,
    NOTIFY_VIEW_STATE = 28,
    NOTIFY_IMAGE_SIZE_STATE = 29,
    NOTIFY_TREE_NODE = 30,
    NOTIFY_VIEW_MODE = 31
};

enum TabType : int {
    TAB_NONE = 0,
    TAB_LIVE = 1,
    TAB_PLAYBACK = 2,
    TAB_ADMIN = 7,
    TAB_HELP = 8
};

enum StateType : int {
    STATE_NONE = 0
};

enum ModeType : int {
    MODE_NONE = 0
};

// What an element reports to the logic, or the logic to an element. data
// lives only for the call unless the notification says the receiver owns it.
struct _NOTIFY_PARAM {
    NotifyType type;
    const void* data;
};
typedef _NOTIFY_PARAM NOTIFY_PARAM;

static_assert(offsetof(_NOTIFY_PARAM, type) == 0, "type leads the record");
static_assert(sizeof(void*) != 4 || sizeof(_NOTIFY_PARAM) == 8, "8 bytes with 32-bit pointers");

} // namespace LK

#endif
