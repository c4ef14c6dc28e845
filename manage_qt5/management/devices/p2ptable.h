// The peer-to-peer entry table of the manual road.
#ifndef P2PTABLE_H
#define P2PTABLE_H

#include "columnheader.h"
#include "manualdeviceinfo.h"

#include <QList>
#include <QWidget>

class CP2PTableModel;
class QScrollArea;
class QVBoxLayout;

class CP2PTable : public QWidget
{
    Q_OBJECT

public:
    explicit CP2PTable(QWidget* parent = nullptr);

    int rowCount() const { return m_rows.size(); }
    bool isRowValid(int i) const;
    // Some row has been typed into (its serial number is not empty); some such row is incomplete.
    bool hasEntries() const;
    bool hasIncompleteRow() const;
    Manual_Device_Info rowEntry(int i) const;
    CP2PTableModel* row(int i) const { return m_rows.value(i); }

signals:
    void btnState(bool state);

public slots:
    void addItem();
    void checkState();
    void removeRow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillPending(const CP2PTableModel* except, bool skipEmpty);

    QList<CP2PTableModel*> m_rows;
    QWidget* m_content;
    QVBoxLayout* m_rowsLayout;
    QScrollArea* m_scroll;
    ColumnHeader m_header;
};

#endif
