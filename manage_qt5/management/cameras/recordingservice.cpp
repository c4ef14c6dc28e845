#include "recordingservice.h"

#include "steward.h"

#include <QDebug>

const char* const RecordingService::name = "Orvel_Server";

bool RecordingService::restart()
{
    if (StopSevice(name) == 0) {
        qWarning().noquote() << "Could not stop the recording service; it is not started again";
        return false;
    }
    if (StartSevice(name) == 0) {
        qWarning().noquote() << "Could not start the recording service again";
        return false;
    }
    return true;
}
