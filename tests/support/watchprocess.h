#ifndef WATCHPROCESS_H
#define WATCHPROCESS_H

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the recording server "Orvel Watch" for one test: on a free loopback
// port chosen by the server itself, with the given state folder (its journal
// lands there). Stopped by stop() or the destructor.
class WatchProcess
{
public:
    // extraArguments: e.g. {"--refuse", "2,103"} or {"--user", "u", "--password", "p"}.
    explicit WatchProcess(const QString& stateDir, const QStringList& extraArguments = {});
    ~WatchProcess();

    WatchProcess(const WatchProcess&) = delete;
    WatchProcess& operator=(const WatchProcess&) = delete;

    // Starts the server and waits until it listens. False with errorText() on failure.
    bool start(int timeoutMs = 10000);
    // SIGTERM, a bounded wait, then SIGKILL. Returns the exit code, or -1 when it had to be killed.
    int stop();
    bool isRunning() const;

    int port() const { return m_port; }
    QString stateDir() const { return m_stateDir; }
    QString errorText() const { return m_error; }
    // Everything the server wrote to its standard error so far.
    QByteArray errorOutput();

    // "$ORVEL_BIN_DIR/Orvel Watch".
    static QString programPath();

private:
    QString m_stateDir;
    QStringList m_extra;
    QProcess m_process;
    QByteArray m_stderr;
    QString m_error;
    int m_port = 0;
};

#endif
