// The recording service the camera pages restart when the recording server
// refused a write.
#ifndef RECORDINGSERVICE_H
#define RECORDINGSERVICE_H

class QWidget;

class RecordingService
{
public:
    static const char* const name;   // "Orvel_Server"

    // Stops the service and, only when the stop succeeded, starts it again,
    // with the busy box over parent. True when both succeeded.
    static bool restart(QWidget* parent);
};

#endif
