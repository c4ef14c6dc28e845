#include "folderprobe.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>

namespace {

// errno of the failed call, or what the disk reports: a disk without room
// fails a write as surely as a folder without rights, for another reason.
bool diskFull(int error, const QString& existing)
{
    if (error == ENOSPC || error == EDQUOT)
        return true;
    const QStorageInfo disk(existing);
    // Pseudo file systems (/proc, /sys) have no size at all: not full.
    return disk.isValid() && disk.isReady() && !disk.isReadOnly() && disk.bytesTotal() > 0
        && disk.bytesAvailable() <= 0;
}

} // namespace

FolderProbe::Result FolderProbe::check(const QString& folder)
{
    if (folder.isEmpty())
        return CannotCreate;
    // The folders still missing, outermost first; those made here go again
    // when the folder is refused.
    QStringList missing;
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo::exists(existing)) {
        missing.prepend(existing);
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        existing = parent;
    }
    QStringList made;
    auto refuse = [&made](Result result) {
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            QDir().rmdir(*it);
        return result;
    };
    for (const QString& path : missing) {
        errno = 0;
        if (!QDir().mkdir(path))
            return refuse(diskFull(errno, existing) ? Full : CannotCreate);
        made << path;
    }
    if (!QFileInfo(folder).isDir())
        return refuse(CannotCreate);

    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".orvel-probe-XXXXXX")));
    errno = 0;
    if (!probe.open())
        return refuse(diskFull(errno, folder) ? Full : NotWritable);
    errno = 0;
    const bool written = probe.write("1", 1) == 1 && probe.flush();
    const int error = errno;
    probe.close();
    if (!written) {
        // Gone before the folders it stands in.
        probe.remove();
        return refuse(diskFull(error, folder) ? Full : NotWritable);
    }
    // The temporary file removes itself when it goes.
    return Writable;
}
