// Connection and login test of one manual row, off the GUI thread. It reports
// one state (1001 stopped, 1002 failed, 1003 connected) and deletes itself
// when finished.
#ifndef CONNETTHREAD_H
#define CONNETTHREAD_H

#include "manualdeviceinfo.h"

#include <QPointer>
#include <QThread>

#include <functional>

#include <atomic>

class CConnetThread : public QThread
{
    Q_OBJECT

public:
    enum State { Testing = 1000, Stopped = 1001, Failed = 1002, Connected = 1003 };

    CConnetThread(Manual_Device_Info device, QObject* parent);

    // Starts a test of a row's entry (its kind and protocol left to the test)
    // and makes it the row's current one. Its answers reach the row, queued,
    // only while it is still current: a late answer of a test the row has
    // abandoned must not change the row.
    static void startForRow(Manual_Device_Info entry, QObject* row, QPointer<CConnetThread>* current,
                            std::function<void(int state)> onState,
                            std::function<void(int kind, int protocol)> onType,
                            std::function<void(const QString& serialNumber)> onSerial = {});

    // Takes effect before the next connect attempt.
    void requestStop() { m_stop = true; }
    bool stopRequested() const { return m_stop; }

signals:
    // A typed address that logged in tells its serial number (empty when it
    // would not say) before it reports 1003: the row needs it to tell a
    // device that is stored already.
    void deviceSerial(const QString& serialNumber);
    void connectState(int state);
    void deviceTpye(int deviceKind, int protocol);

protected:
    void run() override;

private:
    void runPeerToPeer();
    void runAddress();

    std::atomic<bool> m_stop { false };
    Manual_Device_Info m_device;
    int m_handle = -1;
};

#endif
