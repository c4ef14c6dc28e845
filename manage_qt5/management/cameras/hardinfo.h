// Drive information page of the recording and storage dialog: the drives'
// sizes and a pie of the chosen drive's used and free space. Read-only.
#ifndef HARDINFO_H
#define HARDINFO_H

#include "drivelist.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

class CHardInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CHardInfo(QWidget* parent = nullptr);
    // With a given drive list instead of the mounted file systems.
    CHardInfo(const QList<DriveInfo>& drives, QWidget* parent = nullptr);

    // One row a drive in a five-column table (drive, path, size, other data,
    // free space), the sizes also as numbers under Qt::UserRole; rows before are dropped.
    static void fillDrives(QTableWidget* table, const QList<DriveInfo>& drives);
    // The pie of one drive: used space red, free space green, clockwise from
    // three o'clock; no slice for a drive of 0 GB.
    // side: the square pixmap's width; the pie fills it but for 10 pixels each way.
    static QPixmap pie(quint64 sizeGb, quint64 usedGb, quint64 freeGb, int side = 185);

public slots:
    void setPieview(QTableWidgetItem* current, QTableWidgetItem* previous);

private:
    void build(const QList<DriveInfo>& drives);

    QTableWidget* m_drives = nullptr;
    QLabel* m_pie = nullptr;
    QLabel* m_size = nullptr;
};

#endif
