// One row of the found-device table: the device, its login check with the
// default credentials, and fields for credentials of the user's own.
#ifndef AUTOTABLEMODEL_H
#define AUTOTABLEMODEL_H

#include "deviceoperation.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class CAutoCheckThread;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TableColumns;

class CAutoTableModel : public QWidget
{
    Q_OBJECT

public:
    CAutoTableModel(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord, QWidget* parent);
    ~CAutoTableModel() override;

    ZK_DEVICE_PARAM device() const { return m_device; }
    ZK_DEVICE_NET_PARAM searchRecord() const { return m_search; }
    void updateDevice(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord);

    QCheckBox* checkBox() const { return m_checkBox; }
    QLineEdit* userEdit() const { return m_userEdit; }
    QPushButton* goButton() const { return m_goButton; }
    QLabel* statusLabel() const { return m_statusLabel; }

    // The widths its cells need, in column order, and the columns they get.
    QVector<int> cellNeeds() const;
    void setColumnWidths(const TableColumns& columns);
    bool checking() const;
    // Stops listening to a running check, for a row on its way out.
    void detach();
    // Check results taken but not yet shown (they are shown a few at a time).
    static int pendingResults();

signals:
    void changeSelCount(int delta);

public slots:
    void autoStatus(ZK_DEVICE_PARAM device);
    void checkDevice();
    void selChange();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class CheckResultQueue;
    void applyStatus(const ZK_DEVICE_PARAM& device);
    void showTexts();
    void showVerifying();
    void startCheck();
    QList<QWidget*> cells() const;

    ZK_DEVICE_PARAM m_device;
    QCheckBox* m_checkBox;
    QLineEdit* m_userEdit;
    QLineEdit* m_passwordEdit;
    QPushButton* m_goButton;
    ZK_DEVICE_NET_PARAM m_search;
    QLabel* m_addressLabel;
    QLabel* m_modelLabel;
    QLabel* m_countLabel;
    QLabel* m_portLabel;
    QLabel* m_statusLabel;
    // The check whose result this row takes; earlier ones are left to finish alone.
    QPointer<CAutoCheckThread> m_thread;
};

#endif
