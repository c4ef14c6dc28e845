// Service control: services are registered commands that run as detached
// processes. The registry is "services.ini" in the state folder
// ($ORVEL_STATE_DIR, else $XDG_STATE_HOME/orvel, else ~/.local/state/orvel).
#ifndef STEWARD_H
#define STEWARD_H

#if defined(STEWARD_LIBRARY)
#  define STEWARD_API extern "C" __attribute__((visibility("default")))
#else
#  define STEWARD_API extern "C"
#endif

// Status codes of CheckServiceStatus.
#define SERVICE_STATUS_ERROR 0
#define SERVICE_STATUS_NOT_INSTALLED 1
#define SERVICE_STATUS_RUNNING 3
#define SERVICE_STATUS_STOPPED 4

STEWARD_API int CheckServiceStatus(const char* serviceName);
// Non-zero on success, 0 on failure.
STEWARD_API int StartSevice(const char* serviceName);
STEWARD_API int StopSevice(const char* serviceName);

// Used by the service programs when run with their install argument.
// arguments: a null-terminated array of texts, or null for none.
// Non-zero on success, 0 on failure.
STEWARD_API int RegisterService(const char* serviceName, const char* program, const char* const* arguments);
// The state folder, created when missing; owned by the library.
STEWARD_API const char* StewardStateDir();

#endif
