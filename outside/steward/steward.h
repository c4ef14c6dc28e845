// Service control: services are registered commands that run as detached
// processes. The registry is "services.ini" in the state folder
// ($ORVEL_STATE_DIR, else $XDG_STATE_HOME/orvel, else ~/.local/state/orvel).
// A service runs in the state folder, as the leader of its own process
// group, with ORVEL_STATE_DIR set to it and its output appended to
// "<name>.log" there.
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
// Non-zero once the service runs and is ready (also when it already ran);
// 0 on failure, and then nothing of it is left running.
STEWARD_API int StartSevice(const char* serviceName);
// SIGTERM to the service's process group, then SIGKILL after the stop
// timeout. Non-zero once it is gone (also when it was not running); 0 for an
// unknown service or one that would not end.
STEWARD_API int StopSevice(const char* serviceName);

// Used by the service programs when run with their install argument.
// program: a full path; arguments: a null-terminated array of texts, or null
// for none. Registering again replaces the command and keeps the rest.
// Non-zero on success, 0 on failure.
STEWARD_API int RegisterService(const char* serviceName, const char* program, const char* const* arguments);
// How a service's start is judged and how long start and stop may take:
//   "ready"            "listen" (default: a process of the service listens on
//                      a TCP port), "listen N" (on port N, and 127.0.0.1:N
//                      accepts a connection), "greets N" (as "listen N", and
//                      the server sends a first byte on a new connection, as
//                      servers that speak first do once they serve) or
//                      "running" (its process still lives a quarter second
//                      after the start);
//   "start_timeout_ms" the wait for ready (default 30000);
//   "stop_timeout_ms"  the wait after SIGTERM before SIGKILL (default 10000).
// Non-zero on success, 0 for an unknown service, key or value.
STEWARD_API int SetServiceOption(const char* serviceName, const char* key, const char* value);
// The state folder, created when missing; null when it cannot be made. The
// text belongs to the library and stays valid until the calling thread's next
// call.
STEWARD_API const char* StewardStateDir();

#endif
