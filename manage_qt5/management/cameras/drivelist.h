// The installation's drives: the mounted file systems, with size, used and
// free space in whole gigabytes (truncated, never rounded).
#ifndef DRIVELIST_H
#define DRIVELIST_H

#include <QList>
#include <QString>
#include <QtGlobal>

struct DriveInfo {
    QString root;
    quint64 sizeGb = 0;
    quint64 usedGb = 0;
    quint64 freeGb = 0;
};

class DriveList
{
public:
    // From a file system's byte counts: used is size minus free, both truncated first.
    static DriveInfo fromBytes(const QString& root, quint64 totalBytes, quint64 freeBytes);
    // The mounted file systems that hold data, ordered by their root path.
    static QList<DriveInfo> mounted();
};

#endif
