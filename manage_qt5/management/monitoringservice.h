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
    void tell(const QString& text);

    QTimer* m_timer;
    QString m_programDir;
};

#endif
