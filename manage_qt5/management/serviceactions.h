// Stops and starts services through the service-control library, writes one
// log line per action and, when one fails, says so in the user's words.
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

    // A stop followed, only when the stop succeeded, by a start. cause, in
    // English, goes into the log line of the restart.
    static Outcome restart(const char* service, const char* cause);

    // The restart, and a warning box over parent when it failed.
    static bool restartAndReport(QWidget* parent, const char* service, const char* cause);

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
    // The service's own log; empty when the registry's folder is unusable.
    static QString logPath(const char* service);
    // Up to three last lines of the service's own log; path is set to it.
    static QStringList lastLines(const char* service, QString* path);
};

#endif
