// The manual road's table of typed addresses: entry rows on the entry page,
// check rows with their connection tests on the check page.
#ifndef MANUALDEVICETABLE_H
#define MANUALDEVICETABLE_H

#include "columnheader.h"
#include "manualdeviceinfo.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class CManualCheckModel;
class CManualTableModel;
class QScrollArea;
class QVBoxLayout;

class CManualDeviceTable : public QWidget
{
    Q_OBJECT

public:
    CManualDeviceTable(const QStringList& headers, QWidget* parent = nullptr);

    int rowCount() const { return m_rows.size(); }
    int checkRowCount() const { return m_checkRows.size(); }
    // Entry row i is complete and no duplicate.
    bool isRowValid(int i) const;
    // Some row has been typed into (its address is not empty); some such row is incomplete.
    bool hasEntries() const;
    bool hasIncompleteRow() const;
    // Check row i passed and its box is checked.
    bool isChecked(int i) const;
    Manual_Device_Info rowEntry(int i) const;
    Manual_Device_Info checkRowEntry(int i) const;
    CManualTableModel* row(int i) const { return m_rows.value(i); }
    CManualCheckModel* checkRow(int i) const { return m_checkRows.value(i); }

signals:
    // Check rows that passed and are checked: the devices to be added.
    void changeCount(int checked);
    void btnState(bool state);

public slots:
    void addItem();
    void addItem(Manual_Device_Info device);
    void checkState();
    void checkComplete();
    // Check mode: the pending lists hold every check row but the one asking
    // (rows refused as repeats claim nothing; serials of passed rows only).
    void listOtherCheckRows();
    void removeRow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillPending(const CManualTableModel* except, bool skipEmpty);
    // The columns follow the first row, entry or check row alike.
    void fitColumns(const QVector<int>& cellNeeds, int leading);

    QList<CManualTableModel*> m_rows;
    QList<CManualCheckModel*> m_checkRows;
    QWidget* m_content;
    QVBoxLayout* m_rowsLayout;
    QScrollArea* m_scroll;
    ColumnHeader m_header;
};

#endif
