#ifndef LKNOTIFYRECORDS_H
#define LKNOTIFYRECORDS_H

#include <cstddef>

// The data records of the notifications between the logic and its tool
// bars. Code reads and writes them by field name: with 64-bit pointers the
// command record cannot keep its 32-bit layout.
namespace LK {

// Notification 6. Zero unless a command says otherwise.
struct CommandRecord {
    int command;
    const void* payload; // command 12: a heap QDateTime the receiver owns
    int layoutCode;      // command 2
    int argument;        // command 1: image size
    int reserved[2];
};

enum CommandCode : int {
    COMMAND_IMAGE_SIZE = 1,
    COMMAND_LAYOUT = 2,
    COMMAND_SNAPSHOT = 4,
    COMMAND_CLOSE_ALL = 5,
    COMMAND_OPEN_ALL = 6,
    COMMAND_SEARCH_MOTION = 9,
    COMMAND_SEARCH_BOOKMARKS = 10,
    COMMAND_CREATE_CLIP = 11,
    COMMAND_GO_TO_TIME = 12,
    COMMAND_DEVICE_SEARCH = 13,
    COMMAND_DOWNLOADS = 14,
    COMMAND_ALARM_LIST = 15,
    COMMAND_VIEWS = 16,
    COMMAND_OPTIONS = 17,
    COMMAND_ABOUT = 18
};

// Notification 7.
struct PtzRecord {
    int action; // 1 pressed, 2 released
    int ptzCode;
    int speed;
};
static_assert(sizeof(PtzRecord) == 12, "12-byte PTZ record");
static_assert(offsetof(PtzRecord, ptzCode) == 4 && offsetof(PtzRecord, speed) == 8, "PTZ record layout");

enum PtzAction : int {
    PTZ_PRESSED = 1,
    PTZ_RELEASED = 2
};

// Notification 28: the view the logic shows.
struct ViewStateRecord {
    int viewKind;
    int reserved4;
    int flag;
    int layoutCode;
};
static_assert(offsetof(ViewStateRecord, flag) == 8 && offsetof(ViewStateRecord, layoutCode) == 12,
              "view-state record layout");

// Notification 31.
enum ViewMode : int {
    VIEW_MODE_CAROUSEL = 2,
    VIEW_MODE_FULL_SCREEN = 3
};

} // namespace LK

#endif
