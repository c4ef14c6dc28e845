#include "alarmdatamanager.h"

#include <QDebug>
#include <cstring>

Q_LOGGING_CATEGORY(lcAlarmStore, "orvel.alarms", QtInfoMsg)

namespace {
AlarmDataManager* g_instance = nullptr;

// The GUID field is read up to its terminator or its end, never past it.
QByteArray guidText(const __tagZkAlarmData& alarm)
{
    return QByteArray(alarm.guid, int(qstrnlen(alarm.guid, sizeof alarm.guid)));
}
} // namespace

AlarmDataManager* AlarmDataManager::instance()
{
    if (!g_instance)
        g_instance = new AlarmDataManager;
    return g_instance;
}

void AlarmDataManager::ReleaseInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

AlarmDataManager::AlarmDataManager(QObject* parent)
    : QObject(parent)
{
}

AlarmDataManager::~AlarmDataManager()
{
    if (g_instance == this)
        g_instance = nullptr;
}

void AlarmDataManager::addAlarm(const __tagZkAlarmData* alarm)
{
    if (!alarm)
        return;
    qCDebug(lcAlarmStore, "addAlarm(),size:%d,guid:%s,type:%d", int(m_alarms.size()), guidText(*alarm).constData(),
            alarm->alarmType);
    if (int(m_alarms.size()) >= MaxAlarms) {
        m_alarms.pop_front();
        m_alarmVector.removeFirst();
    }
    m_alarms.push_back(*alarm);
    // The page reads the vector: it follows the list, in the list's order.
    m_alarmVector.append(*alarm);
    ++m_received;
    emit alarmDataChanged();
}

QVector<__tagZkAlarmData>* AlarmDataManager::alarmDatas()
{
    return &m_alarmVector;
}
