// One entry row of the peer-to-peer table: a serial number with its account,
// device type and channel count; marks serials already known or typed twice.
#ifndef P2PTABLEMODEL_H
#define P2PTABLEMODEL_H

#include "manualdeviceinfo.h"

#include <QVector>
#include <QWidget>

class CEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TableColumns;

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

    bool m_complete = false;
    CEdit* m_serial;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_type;
    QLineEdit* m_channels;
    QLabel* m_message;
    QPushButton* m_remove;
    int m_clicked = 0;
};

#endif
