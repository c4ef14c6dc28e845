// One row of the users page's tables: a user's access summary in the user
// table, or that user's rights on one camera in the camera table.
#ifndef USERACCESSROW_H
#define USERACCESSROW_H

#include <QString>

struct UserAccessRow {
    // user table
    QString userName;
    QString userTypeText;
    unsigned char live = 1;
    unsigned char playback = 1;
    unsigned char editViews = 1;
    unsigned char editSharedViews = 1;
    unsigned char editPrivateViews = 1;
    unsigned char administratorAccess = 1;
    unsigned char camerasAccess = 1;
    QString camerasText;

    // camera table
    unsigned char cameraAccess = 1;
    QString cameraName;
    unsigned char liveRight = 1;
    unsigned char ptzRight = 1;
    unsigned char manualRecordRight = 1;
    unsigned char playbackRight = 1;
    unsigned char aviExportRight = 1;
    unsigned char subscribeAlarmRight = 1;

    // The records the row was read from: a save writes back to exactly these.
    QString userGuid;
    QString channelGuid;

    // The flags as read, beside the edited ones above: a save writes only
    // what differs between the two, so that what another window stored
    // meanwhile in a flag left alone here is kept.
    struct Loaded {
        unsigned char live = 1;
        unsigned char playback = 1;
        unsigned char editViews = 1;
        unsigned char editSharedViews = 1;
        unsigned char editPrivateViews = 1;
        unsigned char camerasAccess = 1;
        unsigned char cameraAccess = 1;
        unsigned char liveRight = 1;
        unsigned char ptzRight = 1;
        unsigned char manualRecordRight = 1;
        unsigned char playbackRight = 1;
        unsigned char aviExportRight = 1;
        unsigned char subscribeAlarmRight = 1;
    } loaded;
};

#endif
