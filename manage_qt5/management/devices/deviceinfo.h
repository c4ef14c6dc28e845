// The hardware summary page: one row per device of the installation.
#ifndef DEVICEINFO_H
#define DEVICEINFO_H

#include "zkrecords.h"

#include <QIcon>
#include <QWidget>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

class CDeviceInfo : public QWidget
{
    Q_OBJECT

public:
    enum Column { NameColumn, ChannelsColumn, AddressColumn, WebColumn, PortColumn, DriverColumn, ColumnCount };

    explicit CDeviceInfo(QWidget* parent = nullptr);
    // Every device for an empty name, else only the first device of that name.
    void initInfo(const QString& itemName);

signals:
    void dataChange();

public slots:
    void setHardware(QTableWidgetItem* item);

private:
    void buildWidgets();
    void appendRow(const __tagZkDeviceParam& device);

    // The same picture in every row, read from its file once.
    QIcon m_webIcon;
    QLabel* m_title;
    QTableWidget* m_table;
};

#endif
