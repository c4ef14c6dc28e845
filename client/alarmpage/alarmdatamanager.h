#ifndef ALARMDATAMANAGER_H
#define ALARMDATAMANAGER_H

#include "alertdesk_global.h"
#include "zkalarmdata.h"

#include <QLoggingCategory>
#include <QObject>
#include <QVector>

#include <list>

// One line per alarm received; off unless asked for ("orvel.alarms.debug=true"
// in QT_LOGGING_RULES), since alarms can come a thousand a second.
ALERTDESK_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcAlarmStore)

// The client's alarms: the newest 200, oldest first. Every change is
// announced with alarmDataChanged(). GUI thread only.
class ALERTDESK_EXPORT AlarmDataManager : public QObject
{
    Q_OBJECT

signals:
    void alarmDataChanged();

public:
    static const int MaxAlarms = 200;

    static AlarmDataManager* instance();
    static void ReleaseInstance();

    explicit AlarmDataManager(QObject* parent = nullptr);
    ~AlarmDataManager() override;

    // A null alarm does nothing.
    void addAlarm(const __tagZkAlarmData* alarm);
    // The stored alarms in arrival order; valid while the store lives.
    QVector<__tagZkAlarmData>* alarmDatas();
    int count() const { return int(m_alarms.size()); }
    // Alarms received since the store was made, the dropped ones included:
    // the last stored alarm is number received(), the first received() - count() + 1.
    quint64 received() const { return m_received; }

private:
    std::list<__tagZkAlarmData> m_alarms;
    QVector<__tagZkAlarmData> m_alarmVector;
    quint64 m_received = 0;
};

#endif
