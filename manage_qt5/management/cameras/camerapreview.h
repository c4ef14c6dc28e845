// Starting a camera's live picture in a page's video window, the same steps
// wherever a page shows one: a switched-off camera gets the information text
// instead of video.
#ifndef CAMERAPREVIEW_H
#define CAMERAPREVIEW_H

#include "zkrecords.h"

#include <QString>

class VideoWnd;

class CameraPreview
{
public:
    // The camera properties dialog's general page: the page holds the
    // channel; the first device of its list is played, once.
    static void playChannel(VideoWnd* window, const __tagZkChannelParam& channel);
    // The summary and wizard pages: stop what plays, find the camera by its
    // name, and play it for each device of the local server's list. False
    // when no channel has that name.
    static bool playCamera(VideoWnd* window, const QString& cameraName);
    // The same for a channel already read.
    static void playCamera(VideoWnd* window, const __tagZkChannelParam& channel);
};

#endif
