// The hardware summary page: one row per device of the installation.
#ifndef DEVICEINFO_H
#define DEVICEINFO_H

#include <QWidget>

class QTableWidgetItem;

class CDeviceInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CDeviceInfo(QWidget* parent = nullptr);
    void initInfo(const QString& itemName);

signals:
    void dataChange();

public slots:
    void setHardware(QTableWidgetItem* item);
};

#endif
