// First page of the manual road: typed addresses and peer-to-peer serials.
#ifndef MANUALADDDEVICE_H
#define MANUALADDDEVICE_H

#include "storeddevicesnapshot.h"

#include <QWidget>

class CManualDeviceTable;
class CP2PTable;

class CManualAddDevice : public QWidget
{
    Q_OBJECT

public:
    explicit CManualAddDevice(QWidget* parent = nullptr);

    CManualDeviceTable* addressTable() const { return m_addressTable; }
    CP2PTable* p2pTable() const { return m_p2pTable; }
    // Whether the stored devices could be read when the page opened: the
    // duplicate marks compare with what was read then.
    bool storedDevicesKnown() const { return m_stored.known(); }

signals:
    void stateChange(bool nextEnabled, bool last);

public slots:
    void btnState(bool state);
    void checkP2P(int state);

private:
    // Read before the tables' rows are made: no keystroke waits for the database.
    StoredDeviceSnapshot m_stored;
    CManualDeviceTable* m_addressTable;
    CP2PTable* m_p2pTable;
};

#endif
