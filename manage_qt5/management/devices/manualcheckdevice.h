// Second page of the manual road: every ready row under its connection test.
#ifndef MANUALCHECKDEVICE_H
#define MANUALCHECKDEVICE_H

#include "checkpagecredentials.h"
#include "manualdeviceinfo.h"

#include <QVector>
#include <QWidget>

class CManualDeviceTable;
class CP2PCheckTable;
class CP2PTable;
class QLabel;

class CManualCheckDevice : public QWidget
{
    Q_OBJECT

public:
    explicit CManualCheckDevice(QWidget* parent = nullptr);

    // The rows start with the user names and passwords typed on an earlier
    // check page for the same devices, where those still hold.
    void loadDevices(CManualDeviceTable* entryTable, CP2PTable* p2pEntryTable,
                     const CheckPageCredentials& typedBefore = CheckPageCredentials());
    // What the user typed on this page, for the next one.
    void rememberCredentials(CheckPageCredentials* into) const;
    bool checkChannelLimit();
    CManualDeviceTable* addressTable() const { return m_addressTable; }
    CP2PCheckTable* p2pTable() const { return m_p2pTable; }
    int total() const { return m_total; }

signals:
    void stateChange(bool nextEnabled, bool last);

public slots:
    // A check table's rows that passed and are still checked: those that
    // will be added.
    void setCheckCount(int checked);
    void btnState(bool state);

private:
    void showTesting();
    void showCompleted();
    void showCount();
    QString droppedNote() const;

    CManualDeviceTable* m_addressTable;
    CP2PCheckTable* m_p2pTable;
    QLabel* m_title;
    QLabel* m_description;
    QLabel* m_count;
    int m_p2pChosen = 0;
    int m_addressChosen = 0;
    bool m_p2pDone = false;
    bool m_addressDone = false;
    int m_total = 0;
    // The rows as the entry page handed them over, in the check tables' order.
    QVector<Manual_Device_Info> m_handedAddresses;
    QVector<Manual_Device_Info> m_handedP2P;
};

#endif
