// The found-device table of the scan: a header that sorts, and one row per
// device found, each checking its login on its own. The rows are those of a
// model in a view: the GUI thread's work for a change or a repaint is that
// of the rows in sight, however many were found.
#ifndef DEVICETABLE_H
#define DEVICETABLE_H

#include "deviceoperation.h"

#include <QSet>
#include <QWidget>

class CAutoTableModel;
class FoundDeviceDelegate;
class FoundDeviceView;
class QCheckBox;
class QModelIndex;

class CDeviceTable : public QWidget
{
    Q_OBJECT

public:
    enum SortCode { ByManufacturer = 1000, ByModel, ByChannels, ByAddress, ByPort };

    explicit CDeviceTable(QWidget* parent = nullptr);

    void addDevice(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord);
    void updateDevice(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord, int row);
    ZK_DEVICE_PARAM deviceAt(int row) const;
    bool isChecked(int row) const;
    int rowCount() const;
    // The first row of the device at that address, -1 for none.
    int rowOfAddress(const QString& address) const;
    void clearRows();
    void sortRows(int code);
    // Serial numbers of the devices already stored (see CAutoTableModel).
    void setStoredSerials(const QSet<QString>& serials);

    CAutoTableModel* model() const { return m_model; }
    FoundDeviceView* view() const { return m_view; }
    QCheckBox* selectAllBox() const { return m_selectAll; }

    // Room for every column where the screen has it; less is fine, the view scrolls.
    QSize sizeHint() const override;

signals:
    void changeCount(int delta);

public slots:
    void allSelect();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitColumns();
    void placeSelectAll();
    void showSelectAll();
    void go(const QModelIndex& index);
    void openNetSettings(const QModelIndex& index);

    CAutoTableModel* m_model;
    FoundDeviceView* m_view;
    FoundDeviceDelegate* m_delegate;
    QCheckBox* m_selectAll;
};

#endif
