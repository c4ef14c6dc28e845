// The peer-to-peer check table of the manual road.
#ifndef P2PCHECKTABLE_H
#define P2PCHECKTABLE_H

#include "columnheader.h"
#include "manualdeviceinfo.h"

#include <QList>
#include <QWidget>

class CP2PCheckModel;
class QScrollArea;
class QVBoxLayout;

class CP2PCheckTable : public QWidget
{
    Q_OBJECT

public:
    explicit CP2PCheckTable(QWidget* parent = nullptr);

    int rowCount() const { return m_rows.size(); }
    bool isChecked(int i) const;
    Manual_Device_Info rowEntry(int i) const;
    CP2PCheckModel* row(int i) const { return m_rows.value(i); }

signals:
    // Rows that connected and are checked: the devices to be added.
    void changeCount(int checked);
    void btnState(bool allFinished);

public slots:
    void addItem(Manual_Device_Info device);
    void checkState();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CP2PCheckModel*> m_rows;
    QWidget* m_content;
    QVBoxLayout* m_rowsLayout;
    QScrollArea* m_scroll;
    ColumnHeader m_header;
};

#endif
