#ifndef ALARMDATAMANAGER_H
#define ALARMDATAMANAGER_H

#include "alertdesk_global.h"
#include "zkalarmdata.h"

#include <QObject>
#include <QVector>

#include <list>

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

private:
    std::list<__tagZkAlarmData> m_alarms;
    QVector<__tagZkAlarmData> m_alarmVector;
};

#endif
