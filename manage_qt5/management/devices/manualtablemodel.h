// One entry row of the manual road: an address typed with its port, account,
// channel count and driver; marks duplicates of the database or other rows.
#ifndef MANUALTABLEMODEL_H
#define MANUALTABLEMODEL_H

#include "manualdeviceinfo.h"

#include <QVector>
#include <QWidget>

class CEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TableColumns;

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
    QPushButton* removeButton() const { return m_remove; }

    // The widths its cells need, in column order, and the columns they get.
    QVector<int> cellNeeds() const;
    void setColumnWidths(const TableColumns& columns);
    // Every row the user has started on can be taken out again.
    void setRemovable(bool removable);

signals:
    void clicked();
    void btnState();
    void removeRequested();

public slots:
    void isClicked();
    void strChanged(const QString& text);
    void setChnEnabled(int index);

private:
    void checkDuplicate();
    QList<QWidget*> cells() const;

    bool m_valid = false;
    CEdit* m_address;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_driver;
    QLineEdit* m_channels;
    QLabel* m_message;
    QPushButton* m_remove;
    int m_clicked = 0;
};

#endif
