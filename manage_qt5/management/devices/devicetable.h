// The found-device table of the scan: a header that sorts, and one row per
// device found, each checking its login on its own.
#ifndef DEVICETABLE_H
#define DEVICETABLE_H

#include "columnheader.h"
#include "deviceoperation.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class CAutoTableModel;
class QCheckBox;
class QLabel;
class QVBoxLayout;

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
    int rowCount() const { return m_rows.size(); }
    CAutoTableModel* row(int index) const { return m_rows.value(index); }
    void clearRows();
    void sortRows(int code);
    QCheckBox* selectAllBox() const { return m_selectAll; }
    QLabel* headerLabel(int code) const { return m_sortLabels.value(code - ByManufacturer); }

signals:
    void changeCount(int delta);

public slots:
    void allSelect();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool moveFocusFrom(int rowIndex);
    void paintBehind(QWidget* row);
    QWidget* makeContent();
    // Deletes one row of an earlier scan; true while more are left.
    bool buryNextRow();
    // Shows one row added since; true while more are left.
    bool showNextRow();

    QList<CAutoTableModel*> m_rows;
    QWidget* m_content;
    QVBoxLayout* m_rowsLayout;
    class QScrollArea* m_scroll;
    QList<QPointer<CAutoTableModel>> m_graveyard;    // cleared rows, out of sight, deleted in slices
    class WorkSlicer* m_burying;
    class WorkSlicer* m_showing;
    QList<QPointer<CAutoTableModel>> m_unshown;
    int m_rowHeight = 0;            // of every row, measured on the first
    QCheckBox* m_selectAll;
    QList<QLabel*> m_sortLabels;
    ColumnHeader m_header;
};

#endif
