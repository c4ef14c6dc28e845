// The dialog "Modify Device Configuration Information": sends new network
// settings to a device a scan found, before it is added.
#ifndef MODIFYDEV_H
#define MODIFYDEV_H

#include "zkrecords.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class CModifyDev : public QDialog
{
    Q_OBJECT

public:
    CModifyDev(ZK_DEVICE_NET_PARAM searchRecord, QWidget* parent);

    // Whether the device took the settings sent, and those settings: the
    // device answers there from now on.
    bool settingsTaken() const { return m_taken; }
    ZK_DEVICE_NET_PARAM takenSettings() const { return m_takenSettings; }
    // The account that logged in to send them.
    QString userName() const;
    QString password() const;

public slots:
    void modifyDev();

private:
    void buildWidgets();
    void warn(const QString& text);
    // Settings that put the device on a stored device's address are sent
    // only when the user says so.
    bool confirmAddress(const ZK_DEVICE_NET_PARAM& settings);

    ZK_DEVICE_NET_PARAM m_record;
    bool m_taken = false;
    QString m_confirmedAddress;    // asked about once; another try there asks no more
    ZK_DEVICE_NET_PARAM m_takenSettings;
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_addressEdit = nullptr;
    QLineEdit* m_maskEdit = nullptr;
    QLineEdit* m_gatewayEdit = nullptr;
    QLineEdit* m_dnsEdit = nullptr;
    QLineEdit* m_httpPortEdit = nullptr;
    QLineEdit* m_rtspPortEdit = nullptr;
    QCheckBox* m_dhcpBox = nullptr;
    QLineEdit* m_userEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QPushButton* m_modifyButton = nullptr;
};

#endif
