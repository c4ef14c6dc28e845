/*
 * Lists the mounted file systems that report a size and converts their byte counts to whole
 * gigabytes for display.
 */
#include "drivelist.h"

#include <QStorageInfo>

#include <algorithm>

DriveInfo DriveList::fromBytes(const QString& root, quint64 totalBytes, quint64 freeBytes)
{
    DriveInfo drive;
    drive.root = root;
    // Each division truncates: 10.9 GB in all with 4.2 GB free gives 10 and 4, hence 6 used.
    drive.sizeGb = totalBytes / 1024 / 1024 / 1024;
    drive.freeGb = freeBytes / 1024 / 1024 / 1024;
    // The numbers are unsigned, so a free count above the size would wrap to a huge value.
    drive.usedGb = drive.sizeGb >= drive.freeGb ? drive.sizeGb - drive.freeGb : 0;
    return drive;
}

QList<DriveInfo> DriveList::mounted()
{
    QList<DriveInfo> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Kernel and memory file systems report no size: they are no drives.
        if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0)
            continue;
        drives << fromBytes(volume.rootPath(), quint64(volume.bytesTotal()), quint64(volume.bytesFree()));
    }
    std::sort(drives.begin(), drives.end(), [](const DriveInfo& a, const DriveInfo& b) { return a.root < b.root; });
    return drives;
}
