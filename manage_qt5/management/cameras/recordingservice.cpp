/*
 * Restarts the recording service by passing its fixed name to the shared service actions.
 */
#include "recordingservice.h"

#include "serviceactions.h"

const char* const RecordingService::name = "Orvel_Server";

bool RecordingService::restart(QWidget* parent)
{
    return ServiceActions::restart(parent, name, "the recording server refused a write").succeeded;
}
