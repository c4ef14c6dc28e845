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
                            std::function<void(const QString& serialNumber, int channelCount)> onReport = {});

    // What a row that passed says when its device reported other channels
    // than typed (the typed count is what is stored); empty when it need
    // say nothing. Going back is offered only where the entry page lets the
    // count be typed for the row's driver.
    static QString channelNote(int reportedChannels, int typedChannels, bool countTypable);

    // Takes effect before the next connect attempt.
    void requestStop() { m_stop = true; }
    bool stopRequested() const { return m_stop; }

signals:
    // A device that logged in tells its serial number and its number of
    // channels (empty and 0 when it would not say) before 1003 is reported:
    // the row needs the serial to tell a device that is stored already, and
    // the channels to tell the user when they are not the ones typed.
    void deviceReport(const QString& serialNumber, int channelCount);
    void connectState(int state);
    void deviceTpye(int deviceKind, int protocol);

protected:
    void run() override;

private:
    void runPeerToPeer();
    void runAddress();
    // Reads what the logged-in device says of itself and reports it.
    void report();

    std::atomic<bool> m_stop { false };
    Manual_Device_Info m_device;
    int m_handle = -1;
};

#endif
