// One entry row of the manual road: an address typed with its port, account,
// channel count and driver; marks duplicates of the database or other rows.
#ifndef MANUALTABLEMODEL_H
#define MANUALTABLEMODEL_H

#include "manualdeviceinfo.h"

#include <QWidget>

class CEdit;
class QComboBox;
class QLabel;
class QLineEdit;

class CManualTableModel : public QWidget
{
    Q_OBJECT

public:
    explicit CManualTableModel(QWidget* parent = nullptr);

    // Every field holds acceptable input: address, a port of 1 to 65535,
    // user name, password and a channel count of 1 to 255.
    bool isValid() const { return m_valid; }
    bool isDuplicate() const;
    QString message() const;
    QString address() const;
    QString portText() const;
    Manual_Device_Info entry() const;
    // Compares the address again with the database and the pending rows,
    // without reporting a change.
    void recheckDuplicate();

    CEdit* addressEdit() const { return m_address; }
    QComboBox* driverBox() const { return m_driver; }

signals:
    void clicked();
    void btnState();

public slots:
    void isClicked();
    void strChanged(const QString& text);
    void setChnEnabled(int index);

private:
    void checkDuplicate();

    bool m_valid = false;
    CEdit* m_address;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_driver;
    QLineEdit* m_channels;
    QLabel* m_message;
    int m_clicked = 0;
};

#endif
