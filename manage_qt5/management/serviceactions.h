// Stops and starts services through the service-control library, writes one
// log line per action and, when one fails, says so in the user's words with
// what the service itself wrote during that attempt. The calls can take
// seconds: meanwhile the busy box shows and the windows keep painting.
#ifndef SERVICEACTIONS_H
#define SERVICEACTIONS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

class ServiceActions
{
    Q_DECLARE_TR_FUNCTIONS(ServiceActions)
public:
    struct Outcome {
        bool succeeded = true;
        QString message;   // for the user, naming the service; empty on success
        QString detail;    // why, as far as it is known
    };

    // Each waits with the busy box over parent. cause, in English, goes
    // into the log line of the action. While another action runs, none
    // starts: the outcome says so.
    static Outcome start(QWidget* parent, const char* service, const char* cause);
    static Outcome stop(QWidget* parent, const char* service, const char* cause);
    // A stop followed, only when the stop succeeded, by a start.
    static Outcome restart(QWidget* parent, const char* service, const char* cause);

    // The restart, and a warning box over parent when it failed.
    static bool restartAndReport(QWidget* parent, const char* service, const char* cause);

    // True while an action waits for the service-control library; whoever
    // watches the services leaves them alone meanwhile.
    static bool isBusy();

    // The last lines the service wrote to its own log, and where that log
    // is, as the detailed text of a message.
    static QString serviceLogTail(const char* service);

    // The size of the service's own log now, so that what a start adds to
    // it can be told from what was there before.
    static qint64 logSize(const char* service);
    // The last line the service wrote to its own log after offset: its own
    // word on why it did not start. Empty when it wrote none.
    static QString lastMessageSince(const char* service, qint64 offset);

private:
    static Outcome startOnly(QWidget* parent, const char* service);
    static Outcome stopOnly(QWidget* parent, const char* service);
    // The service's own log; empty when the registry's folder is unusable.
    static QString logPath(const char* service);
    // The last count lines the service wrote after from (from the start
    // when the log was replaced meanwhile), as the detailed text.
    static QString logText(const char* service, qint64 from, int count);
    // Up to count last lines of the service's log after from; path is set to it.
    static QStringList logLines(const char* service, qint64 from, int count, QString* path);
    // Runs the service-control call while the busy box says text, and sets
    // result to its answer. False, without a call, while another one runs.
    static bool whileBusy(QWidget* parent, const QString& text, int (*call)(const char*), const char* service,
                          int* result);
    // The outcome of an action not run because another one was under way.
    static Outcome refused(const char* service, const char* action);
};

#endif
