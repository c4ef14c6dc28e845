#ifndef SERVICEPROCESS_H
#define SERVICEPROCESS_H

#include <string>
#include <vector>

// The processes behind services: start detached, recognise, probe, end.
class ServiceProcess
{
public:
    // Runs program with arguments as the leader of a new session that is not
    // our child, in workDir, with ORVEL_STATE_DIR set to stateDir, standard
    // input from /dev/null and both outputs appended to logPath. Returns the
    // process id, or 0 when it could not be started (errorText says why).
    static long startDetached(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& stateDir, const std::string& logPath,
                              std::string* errorText);

    // Start time of a living process in clock ticks after boot; 0 when there
    // is no such process or it has ended and waits to be reaped.
    static unsigned long long startTicks(long pid);
    static bool isAlive(long pid, unsigned long long started);

    // Whether the service whose main process is pid meets its ready rule.
    static bool isReady(const std::string& rule, long pid);

    // SIGTERM to the process and its group, then after timeoutMs SIGKILL.
    // true when it is gone.
    static bool terminate(long pid, unsigned long long started, int timeoutMs);

    // Ports on which pid or one of its descendants listens for TCP.
    static std::vector<int> listeningPorts(long pid);

    static bool portAnswers(int port);
    // Whether a connection to 127.0.0.1:port gets a first byte from the
    // server within a second: servers that speak first do so only once they
    // serve, while the port accepts connections into its queue before.
    static bool portGreets(int port);
};

#endif
