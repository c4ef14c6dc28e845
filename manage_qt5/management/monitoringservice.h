// Makes sure the database service and the recording service exist and run
// before the program connects to them; every problem becomes a message.
#ifndef MONITORINGSERVICE_H
#define MONITORINGSERVICE_H

#include <QObject>
#include <QString>

class QTimer;

class CMonitoringService : public QObject
{
    Q_OBJECT
public:
    explicit CMonitoringService(QObject* parent = nullptr);
    // The service programs are looked for below programDir rather than the
    // program's own folder.
    CMonitoringService(const QString& programDir, QObject* parent);

    // The recording service: a stopped one is started only if the user agrees.
    void serverStatus();

public slots:
    // The database service: a stopped one is started without asking.
    void MysqlStatus();

private:
    // A failure: warning icon, the reason as detailed text.
    void tell(const QString& text, const QString& detail = QString());
    // A service that would not start: the message, what the service said
    // while starting in plain sight, and its log's last lines as details.
    void tellStartFailed(const QString& text, const char* service, const QString& said);
    // StartSevice with a log line of its result; said is the service's own
    // last word while starting, if any.
    static bool start(const char* service, QString* said);
    // Runs a service program to register its service, with a log line;
    // reason says why it failed.
    static bool registerService(const QString& program, const QStringList& arguments, QString* reason);

    QTimer* m_timer;
    QString m_programDir;
};

#endif
