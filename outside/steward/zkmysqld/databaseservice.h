#ifndef DATABASESERVICE_H
#define DATABASESERVICE_H

#include <string>
#include <sys/types.h>

// The configuration database as a service: a private MariaDB server on
// 127.0.0.1 whose files live in one folder of the state folder. On its first
// start it gets the schema and the account the programs log in with.
class DatabaseService
{
public:
    DatabaseService(const std::string& folder, int port);

    // Runs the server until SIGTERM (or SIGINT, SIGHUP) and then stops it.
    // The exit code: 0 after a stop on request, non-zero when the server
    // could not be started or ended on its own.
    int run();

    // The server programs, searched in PATH and the usual system folders;
    // empty when missing.
    static std::string findTool(const char* const* names);
    static bool toolsPresent();

private:
    bool writeConfig();
    bool prepareData();
    pid_t startServer(bool networking);
    // Waits until the server answers on its socket. false when it ended, did
    // not answer in time, or a stop was asked for (then m_stopAsked is set).
    bool waitForAnswer(pid_t server);
    bool runSql(const std::string& sql);
    // SIGTERM, and SIGKILL after waitMs.
    int stopServer(pid_t server, int waitMs);
    bool stopPending(int timeoutMs);

    std::string m_folder;
    int m_port;
    std::string m_user;
    bool m_stopAsked = false;
    // Where the server's error log stood when it was last started.
    long m_errorLogStart = 0;
};

#endif
