// First page of the manual road: typed addresses and peer-to-peer serials.
#ifndef MANUALADDDEVICE_H
#define MANUALADDDEVICE_H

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

signals:
    void stateChange(bool nextEnabled, bool last);

public slots:
    void btnState(bool state);
    void checkP2P(int state);

private:
    CManualDeviceTable* m_addressTable;
    CP2PTable* m_p2pTable;
};

#endif
