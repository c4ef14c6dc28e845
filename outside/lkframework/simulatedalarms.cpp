/*
 * Makes up alarms from a running counter and hands them to the alarm store, in a batch through
 * emitAlarms() or singly from the timer that start() sets going. The counter carries on between
 * calls, so ids do not repeat.
 */
#include "simulatedalarms.h"

#include "alarmdatamanager.h"

#include <QDateTime>
#include <QTimer>
#include <cstring>

namespace {
void copyText(char* field, std::size_t width, const QByteArray& text)
{
    // Zeroing first and copying at most width - 1 bytes leaves a terminator even when the text is
    // cut.
    std::memset(field, 0, width);
    std::memcpy(field, text.constData(), qMin<std::size_t>(width - 1, std::size_t(text.size())));
}
} // namespace

SimulatedAlarms::SimulatedAlarms(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, [this] { emitAlarms(1); });
}

void SimulatedAlarms::emitAlarms(int count)
{
    static const char* const devices[] = {"Gate recorder", "Lobby camera", "Yard camera"};
    for (int i = 0; i < count; ++i, ++m_next) {
        __tagZkAlarmData alarm;
        std::memset(&alarm, 0, sizeof alarm);
        alarm.id = m_next + 1;
        alarm.status = m_next % 3 == 0 ? 1 : 0;
        // Times run oldest first, a minute apart: a batch of 12 spans from 12 minutes ago to 1
        // minute ago.
        alarm.time = QDateTime::currentSecsSinceEpoch() - 60 * (count - i);
        copyText(alarm.guid, sizeof alarm.guid,
                 QString("5A1C0%1-0000-4000-8000-00000000A1A1").arg(m_next, 3, 10, QChar('0')).toLatin1());
        copyText(alarm.deviceName, sizeof alarm.deviceName, devices[m_next % 3]);
        alarm.alarmType = 1 + m_next % 4;
        copyText(alarm.channelName, sizeof alarm.channelName, QString("Channel %1").arg(1 + m_next % 4).toUtf8());
        AlarmDataManager::instance()->addAlarm(&alarm);
    }
}

void SimulatedAlarms::start(int intervalMs)
{
    m_timer->start(intervalMs);
}
