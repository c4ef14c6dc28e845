// One entry row of the peer-to-peer table: a serial number with its account,
// device type and channel count; marks serials already known or typed twice.
#ifndef P2PTABLEMODEL_H
#define P2PTABLEMODEL_H

#include "manualdeviceinfo.h"

#include <QWidget>

class CEdit;
class QComboBox;
class QLabel;
class QLineEdit;

class CP2PTableModel : public QWidget
{
    Q_OBJECT

public:
    explicit CP2PTableModel(QWidget* parent = nullptr);

    bool isComplete() const { return m_complete; }
    bool isDuplicate() const;
    QString message() const;
    QString serial() const;
    Manual_Device_Info entry() const;
    void recheckDuplicate();
    CEdit* serialEdit() const { return m_serial; }
    QComboBox* typeBox() const { return m_type; }

signals:
    void clicked();
    void btnState();

public slots:
    void isClicked();
    void strChanged(const QString& text);
    void setChnEnabled(int index);

private:
    void checkDuplicate();

    bool m_complete = false;
    CEdit* m_serial;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_type;
    QLineEdit* m_channels;
    QLabel* m_message;
    int m_clicked = 0;
};

#endif
