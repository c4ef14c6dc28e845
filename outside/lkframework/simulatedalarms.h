#ifndef SIMULATEDALARMS_H
#define SIMULATEDALARMS_H

#include <QObject>

class QTimer;

// Alarms made up for the stand-in frame, handed to the alarm store as the
// client's logic hands over those of the recording server.
class SimulatedAlarms : public QObject
{
    Q_OBJECT

public:
    explicit SimulatedAlarms(QObject* parent = nullptr);

    // Hands over count alarms at once.
    void emitAlarms(int count);
    // One more alarm every interval.
    void start(int intervalMs);
    int handedOver() const { return m_next; }

private:
    QTimer* m_timer = nullptr;
    int m_next = 0;
};

#endif
